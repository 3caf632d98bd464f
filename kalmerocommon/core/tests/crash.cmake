# Call stacks, the crash path, the connector and the program start. The tests start the
# crash child (a small program of the suite with its own entry) and load the test library.
add_library(crash_testlib SHARED ${CMAKE_CURRENT_LIST_DIR}/crash_testlib.cpp)
target_link_libraries(crash_testlib PRIVATE kalmerocommon)
set_target_properties(crash_testlib PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")

add_executable(crash_child ${CMAKE_CURRENT_LIST_DIR}/crash_child.cpp)
target_link_libraries(crash_child PRIVATE kalmerocommon)
# The program's entry runs the common start function before the run-time library starts.
target_link_options(crash_child PRIVATE -Wl,-e,_KalmeroEntry)
set_target_properties(crash_child PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")
set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS crash_child crash_testlib)

suite_test(kalmerocommon_crash_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/crash_test.cpp
  LIBS kalmerocommon
  TIMEOUT 600)
add_dependencies(kalmerocommon_crash_tests crash_child crash_testlib Vigrel)
