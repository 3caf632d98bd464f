# The grid's export, header menu, layout dialogs and in-cell list; the grids live on windows
# that are never shown, modal dialogs are answered by timers of the test.
suite_test(kalmerocommon_gridextra_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/gridextra_test.cpp
  LIBS kalmerocommon
  WINDOW)
set_tests_properties(kalmerocommon_gridextra_tests PROPERTIES FIXTURES_SETUP gridextra_files)
# The exported workbooks as other programs read them: xlrd and LibreOffice Calc.
add_test(NAME kalmerocommon_gridextra_readers
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/gridextra_check.sh ${CMAKE_BINARY_DIR}/screenshots/gridextra)
set_tests_properties(kalmerocommon_gridextra_readers PROPERTIES
  FIXTURES_REQUIRED gridextra_files SKIP_RETURN_CODE 77 TIMEOUT 300)
