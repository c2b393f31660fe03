# Builds a copy of the application of docs/first-application.md (APP_DIR) in WORK_DIR
# with its pkg-config script, against the package installed in PREFIX, and runs its
# session script with --strict: every expect must hold.
include("${CMAKE_CURRENT_LIST_DIR}/run_step.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${APP_DIR}/" DESTINATION "${WORK_DIR}")
run("${CMAKE_COMMAND}" -E env "PREFIX=${PREFIX}" "CXX=${CXX_COMPILER}" sh
    "${WORK_DIR}/build-with-pkg-config.sh" WORKING_DIRECTORY "${WORK_DIR}")
run("${WORK_DIR}/thermostat" --strict --script "${WORK_DIR}/session.script")
