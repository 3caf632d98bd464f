# The grid as a window: layout, painting, scrolling, keyboard, mouse, in-cell editing and
# CAD input, driven by messages on the test display; one benchmark prints its figure.
suite_test(kalmerocommon_gridwindow_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gridwindow_test.cpp
  LIBS kalmerocommon
  WINDOW)
