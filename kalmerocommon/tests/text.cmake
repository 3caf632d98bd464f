# Text and number tools, path and token routines and the trace client. The trace tests start
# this program a second time as a trace client while a small viewer of their own listens.
suite_test(kalmerocommon_text_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/pathtoken_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trace_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/traceviewer.cpp
  LIBS kalmerocommon
  NO_MAIN)
