# The program's settings, job files, main frame and options in the test's own process, and the
# program itself started with a command line.
suite_test(vamu_app_tests WINDOW
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_test.cpp ${CMAKE_CURRENT_LIST_DIR}/program_test.cpp
  LIBS vamu_app
  RC ${CMAKE_CURRENT_SOURCE_DIR}/Vamu.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/vamu_app_tests_Vamu.cp1250.rc APPEND PROPERTY
  OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/toolbar.bmp ${CMAKE_CURRENT_SOURCE_DIR}/res/Vamu_icon.bin ${CMAKE_CURRENT_SOURCE_DIR}/res/Vamu_group.bin)
add_dependencies(vamu_app_tests Vamu Sorvinka Stolvik Dunvera)
target_include_directories(vamu_app_tests PRIVATE ${CMAKE_SOURCE_DIR}/kalmerocommon/shell/tests)
