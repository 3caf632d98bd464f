# The grid's model: creation and the parent protocol, items, selection, sorting, physical units
# and value texts, stored layouts and their transfer through the settings. The grids live on
# windows that are never shown.
suite_test(kalmerocommon_grid_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_test.cpp
  LIBS kalmerocommon
  WINDOW)
