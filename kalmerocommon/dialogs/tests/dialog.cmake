# Dialog framework: the dialog base and its value transfer, the GDI set with FlexWrite
# drawing, and the small controls. Window tests: every dialog is driven by messages.
suite_test(kalmerocommon_dialog_tests WINDOW
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialog_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/flexwrite_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/pdialog_helpmode_test.cpp
  LIBS kalmerocommon testkit_mdihost
  RC ${CMAKE_CURRENT_LIST_DIR}/dialog_test.rc)
