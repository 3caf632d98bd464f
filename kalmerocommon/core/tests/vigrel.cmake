suite_test(kalmerocommon_vigrel_tests TRACE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vigrel_client_test.cpp
  LIBS kalmerocommon)
