# Builds the application of docs/first-application.md (APP_DIR) against the package
# installed in PREFIX with the commands the page prints (CMake's default generator), and
# runs its session script with --strict: every expect must hold.
include("${CMAKE_CURRENT_LIST_DIR}/run_step.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" -S "${APP_DIR}" -B "${WORK_DIR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_PREFIX_PATH=${PREFIX}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}" --parallel 2)
run("${WORK_DIR}/thermostat" --strict --script "${APP_DIR}/session.script")
