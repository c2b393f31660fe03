# Read by ctest once the discovered tests of the Qt programs are defined: they run on Qt's
# offscreen platform, whatever display the machine has.
if(qt_tests_TESTS)
  set_tests_properties(${qt_tests_TESTS} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
if(qt_sweep_tests_TESTS)
  set_tests_properties(${qt_sweep_tests_TESTS} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
if(qt_inspect_tests_TESTS)
  set_tests_properties(${qt_inspect_tests_TESTS} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
