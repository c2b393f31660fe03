# Runs PROGRAM with `--script SCRIPT` and checks that it succeeds and that its output
# holds every line of EXPECTED: each line is a literal text looked for anywhere in the
# output, or, after a leading "!", a text that must not be there. Empty lines and lines
# that start with # are skipped. EXPECTED_ERRORS, when given, holds such lines for what
# the program writes to standard error.
execute_process(COMMAND "${PROGRAM}" --script "${SCRIPT}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --script ${SCRIPT} failed (${result}):\n${errors}\n${output}")
endif()

# Appends to `problems` what `text` lacks or holds against the lines of `file`.
function(check_lines text file)
  file(STRINGS "${file}" expected_lines)
  set(found "")
  foreach(line IN LISTS expected_lines)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(line MATCHES "^!(.*)")
      string(FIND "${text}" "${CMAKE_MATCH_1}" at)
      if(NOT at EQUAL -1)
        string(APPEND found "\n  unwanted: ${CMAKE_MATCH_1}")
      endif()
    else()
      string(FIND "${text}" "${line}" at)
      if(at EQUAL -1)
        string(APPEND found "\n  missing: ${line}")
      endif()
    endif()
  endforeach()
  set(problems "${problems}${found}" PARENT_SCOPE)
endfunction()

set(problems "")
check_lines("${output}" "${EXPECTED}")
if(problems)
  message(FATAL_ERROR "The output of ${SCRIPT} does not fit ${EXPECTED}:${problems}\n"
                      "Output:\n${output}")
endif()
if(EXPECTED_ERRORS)
  check_lines("${errors}" "${EXPECTED_ERRORS}")
  if(problems)
    message(FATAL_ERROR "The errors of ${SCRIPT} do not fit ${EXPECTED_ERRORS}:${problems}\n"
                        "Errors:\n${errors}")
  endif()
endif()
