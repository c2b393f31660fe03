# Read by ctest after the discovered tests of qt_tests are defined: they run on Qt's
# offscreen platform, and LeakSanitizer leaves alone what Qt itself keeps until exit
# (see lsan.supp).
if(qt_tests_TESTS)
  set_tests_properties(${qt_tests_TESTS} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()
