# Configures docs/first-application/home/CMakeLists.txt as a reader's folder holds it:
# the Orvex sources (SOURCE_DIR) in orvex/ and the application (APP_DIR) in thermostat/.
# The configuration must succeed and generate the application's target; building it is
# what the tree's own build does with the same add_subdirectory.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/home")
file(COPY_FILE "${APP_DIR}/home/CMakeLists.txt" "${WORK_DIR}/home/CMakeLists.txt")
file(CREATE_LINK "${SOURCE_DIR}" "${WORK_DIR}/home/orvex" SYMBOLIC)
file(CREATE_LINK "${APP_DIR}" "${WORK_DIR}/home/thermostat" SYMBOLIC)
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK_DIR}/home" -B "${WORK_DIR}/build"
                        -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DORVEX_QT=OFF
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Configuring home/CMakeLists.txt failed (${result}):\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/build" --target help
                OUTPUT_VARIABLE targets RESULT_VARIABLE result)
if(NOT targets MATCHES "thermostat")
  message(FATAL_ERROR "home/CMakeLists.txt has no thermostat target:\n${targets}")
endif()
