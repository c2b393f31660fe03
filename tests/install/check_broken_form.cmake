# Builds BROKEN_DIR against the package installed in PREFIX: the build must fail at its
# form file broken.dfm, named relative to the project's folder as the reader names it,
# with the line of the syntax error (3), and must not report the sound form file beside
# it.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${BROKEN_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
                        "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Configuring ${BROKEN_DIR} failed (${result}):\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}"
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "The build with a broken form file succeeded:\n${output}")
endif()
if(NOT output MATCHES "(^|\n)broken\\.dfm:3: [^\n]*'='")
  message(FATAL_ERROR "The build failed without naming broken.dfm:3:\n${output}")
endif()
if(output MATCHES "sound\\.dfm:")
  message(FATAL_ERROR "The build reported the sound form file:\n${output}")
endif()
