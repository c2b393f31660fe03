# Builds STATIC_DIR against the package installed in PREFIX: the program that links the
# static library with vcl_link_classes reads the form text naming its class; the one
# that links it plainly cannot, and the reader's message says why.
include("${CMAKE_CURRENT_LIST_DIR}/run_step.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" -S "${STATIC_DIR}" -B "${WORK_DIR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_PREFIX_PATH=${PREFIX}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}" --parallel 2)
execute_process(COMMAND "${WORK_DIR}/classes-kept" OUTPUT_VARIABLE kept RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT kept STREQUAL "TMarker 3\n")
  message(FATAL_ERROR "classes-kept did not read its TMarker (${result}): ${kept}")
endif()
execute_process(COMMAND "${WORK_DIR}/classes-dropped" ERROR_VARIABLE dropped RESULT_VARIABLE result)
if(result EQUAL 0 OR NOT dropped MATCHES "unknown class 'TMarker' .*vcl_link_classes")
  message(FATAL_ERROR "classes-dropped did not say why it has no TMarker (${result}): ${dropped}")
endif()
