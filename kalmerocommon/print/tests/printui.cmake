# Printer paper data, job-data files and author data, preview exports, the job-data dialog,
# the page setup sheet and the preview window in the MDI test host.
suite_test(kalmerocommon_printui_tests TRACE WINDOW
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/printui_test.cpp ${CMAKE_CURRENT_LIST_DIR}/printui_dialog_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/printui_pagesetup_test.cpp
  LIBS kalmerocommon)
add_dependencies(kalmerocommon_printui_tests KPV)
set_tests_properties(kalmerocommon_printui_tests PROPERTIES FIXTURES_SETUP printui_files)

# The preview's tests need the MDI test host of the test kit, whose folder is configured after
# this one: they join the program once every folder is known.
function(_printui_add_preview_tests)
  if(TARGET testkit_mdihost)
    target_sources(kalmerocommon_printui_tests PRIVATE ${CMAKE_SOURCE_DIR}/kalmerocommon/print/tests/printui_preview_test.cpp)
    target_link_libraries(kalmerocommon_printui_tests PRIVATE testkit_mdihost)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _printui_add_preview_tests)

# The saved files as other programs see them.
add_test(NAME kalmerocommon_printui_outputs
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/printui_outputs.sh ${SUITE_TEST_DIR}/printui)
set_tests_properties(kalmerocommon_printui_outputs PROPERTIES FIXTURES_REQUIRED printui_files TIMEOUT 120)
