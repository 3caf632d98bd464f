# The utilities of the suite as their callers meet them: separate processes.
suite_test(suite_utilities_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/utilities_test.cpp
  LIBS kalmerocommon
  WINDOW)
add_dependencies(suite_utilities_tests Vigrel Wendor)
