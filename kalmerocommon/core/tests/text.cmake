# Text and number tools, path and token routines and the trace client. The trace tests start
# this program a second time as a trace client while a small viewer of their own listens.
suite_test(kalmerocommon_text_tests TRACE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/pathtoken_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trace_test.cpp
  LIBS kalmerocommon
  NO_MAIN)

# A trace viewer that prints what it receives; a developer's tool, built beside the tests.
add_executable(traceviewer_test_tool ${CMAKE_CURRENT_LIST_DIR}/traceviewer_tool.cpp)
target_link_libraries(traceviewer_test_tool PRIVATE testkit)
set_target_properties(traceviewer_test_tool PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")
