# Runs PROGRAM, which must stop as it starts, and checks that what it wrote holds
# EXPECTED (a regular expression) and not UNEXPECTED.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the program ran to its end:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "the program stopped without the refusal:\n${out}${err}")
endif()
if("${out}${err}" MATCHES "${UNEXPECTED}")
  message(FATAL_ERROR "the program's main ran:\n${out}${err}")
endif()
