# Runs PROGRAM with `--script SCRIPT` and checks that it succeeds and that its output
# holds every line of EXPECTED (each a literal text, looked for anywhere in the output;
# empty lines and lines starting with # are skipped).
execute_process(COMMAND "${PROGRAM}" --script "${SCRIPT}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --script ${SCRIPT} failed (${result}):\n${errors}\n${output}")
endif()

file(STRINGS "${EXPECTED}" expected_lines)
set(missing "")
foreach(line IN LISTS expected_lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    string(APPEND missing "\n  ${line}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The output lacks:${missing}\nOutput:\n${output}")
endif()
