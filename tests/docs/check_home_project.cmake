# Builds docs/first-application/home/CMakeLists.txt as a reader's folder holds it, the
# Orvex sources (SOURCE_DIR) in orvex/ and the application (APP_DIR) in thermostat/, with
# the commands the page prints (CMake's default generator), and runs the application
# where the page says it is with its session script: every expect must hold. The Qt
# back end is left out to keep the build short.
include("${CMAKE_CURRENT_LIST_DIR}/../install/run_step.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/home")
file(COPY_FILE "${APP_DIR}/home/CMakeLists.txt" "${WORK_DIR}/home/CMakeLists.txt")
file(CREATE_LINK "${SOURCE_DIR}" "${WORK_DIR}/home/orvex" SYMBOLIC)
file(CREATE_LINK "${APP_DIR}" "${WORK_DIR}/home/thermostat" SYMBOLIC)
run("${CMAKE_COMMAND}" -S "${WORK_DIR}/home" -B "${WORK_DIR}/build"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DORVEX_QT=OFF)
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 2)
run("${WORK_DIR}/build/thermostat/thermostat" --strict --script
    "${WORK_DIR}/home/thermostat/session.script")
