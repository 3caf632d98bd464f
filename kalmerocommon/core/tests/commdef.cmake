suite_test(kalmerocommon_commdef_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/commdef_test.cpp
  LIBS kalmerocommon)
