# Installs the build tree BUILD_DIR into a fresh prefix under WORK_DIR, builds the
# separate project CONSUMER_DIR against it through find_package(Orvex) with CMake's
# default generator, as its users build it, then runs the program with SCRIPT and checks
# its output against EXPECTED (check_script_output.cmake). Of the inspector package only
# its public header and what that includes are installed.
include("${CMAKE_CURRENT_LIST_DIR}/run_step.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
file(GLOB_RECURSE orvex_headers RELATIVE "${WORK_DIR}/prefix/include/orvex"
     "${WORK_DIR}/prefix/include/orvex/*")
list(SORT orvex_headers)
if(NOT orvex_headers STREQUAL "VesOrvex.h;component/veskorvex.h")
  message(FATAL_ERROR "the inspector's installed headers are not its public ones: ${orvex_headers}")
endif()
run("${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${WORK_DIR}/build"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --parallel 2)

set(PROGRAM "${WORK_DIR}/build/orvex-consumer")
include("${CHECK_SCRIPT_OUTPUT}")
