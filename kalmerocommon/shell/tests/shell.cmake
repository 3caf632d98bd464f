# The programs' shared shell: main frame with a job window in the test's own program, job
# files, backups and autosave, progress, commands and the recently used files.
suite_test(kalmerocommon_shell_tests WINDOW
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp
  LIBS kalmerocommon
  RC ${CMAKE_CURRENT_LIST_DIR}/shell_test.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/kalmerocommon/kalmerocommon_shell_tests_shell_test.cp1250.rc APPEND PROPERTY
  OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shell_toolbar.bmp)
