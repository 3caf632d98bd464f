# Tab control and pages, property pages, dialogs in MDI frames, toolbar, splitters, file
# dialog, start-up logo and PCX decoder: one window test program.
suite_test(kalmerocommon_tabs_tests WINDOW TRACE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tabs_pcx_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tabs_splitter_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tabs_filedialog_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tabs_tabctrl_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tabs_mdi_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tabs_toolbar_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tabs_propsheet_test.cpp
  LIBS kalmerocommon testkit_mdihost
  RC ${CMAKE_CURRENT_LIST_DIR}/tabs_test.rc)
