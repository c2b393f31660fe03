# Builds SOURCE into a program linked with LIBRARY (headers in INCLUDE_DIR) twice: with
# -DPUBLISHED it must build and run, and without it the build must fail with a message
# that matches EXPECTED.
function(build_program result output)
  execute_process(COMMAND "${CXX_COMPILER}" -std=c++20 -I "${INCLUDE_DIR}" ${ARGN} "${SOURCE}"
                          "${LIBRARY}" "-Wl,-rpath,${LIBRARY_DIR}" -o "${WORK_DIR}/program"
                  OUTPUT_VARIABLE text ERROR_VARIABLE text RESULT_VARIABLE code)
  set(${result} "${code}" PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(LIBRARY_DIR "${LIBRARY}" DIRECTORY)

build_program(result output -DPUBLISHED)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} with -DPUBLISHED does not build:\n${output}")
endif()
execute_process(COMMAND "${WORK_DIR}/program" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} with -DPUBLISHED built a program that failed (${result})")
endif()

build_program(result output)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} builds without its published description")
endif()
if(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "The build of ${SOURCE} failed without '${EXPECTED}':\n${output}")
endif()
