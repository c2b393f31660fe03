# Compiles SOURCE with COMPILER and FLAGS (a list) and passes when the compile fails
# with exactly COUNT errors, each of them saying MESSAGE.
execute_process(
  COMMAND ${COMPILER} ${FLAGS} -fsyntax-only ${SOURCE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled; it must not")
endif()
string(REGEX MATCHALL "[^\n]*error:[^\n]*" errors "${output}")
set(saying 0)
foreach(error IN LISTS errors)
  string(FIND "${error}" "${MESSAGE}" at)
  if(at GREATER_EQUAL 0)
    math(EXPR saying "${saying} + 1")
  endif()
endforeach()
list(LENGTH errors found)
if(NOT found EQUAL COUNT OR NOT saying EQUAL COUNT)
  message(FATAL_ERROR "expected ${COUNT} errors saying '${MESSAGE}', got ${found} errors, "
                      "${saying} of them saying it:\n${output}")
endif()
