# Runs PROGRAM with `--script SCRIPT` and checks that it succeeds and that its output
# holds every line of EXPECTED: each line is a literal text looked for anywhere in the
# output, or, after a leading "!", a text that must not be there. Empty lines and lines
# that start with # are skipped.
execute_process(COMMAND "${PROGRAM}" --script "${SCRIPT}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --script ${SCRIPT} failed (${result}):\n${errors}\n${output}")
endif()

file(STRINGS "${EXPECTED}" expected_lines)
set(problems "")
foreach(line IN LISTS expected_lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(line MATCHES "^!(.*)")
    string(FIND "${output}" "${CMAKE_MATCH_1}" at)
    if(NOT at EQUAL -1)
      string(APPEND problems "\n  unwanted: ${CMAKE_MATCH_1}")
    endif()
  else()
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
      string(APPEND problems "\n  missing: ${line}")
    endif()
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "The output of ${SCRIPT} does not fit ${EXPECTED}:${problems}\n"
                      "Output:\n${output}")
endif()
