# The program's settings, job files, main frame, options and start-up in the test's own process.
suite_test(murvex_app_tests WINDOW TRACE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_test.cpp
  LIBS murvex_app
  RC ${CMAKE_CURRENT_SOURCE_DIR}/Murvex.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/murvex_app_tests_Murvex.cp1250.rc APPEND PROPERTY
  OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/toolbar.bmp ${CMAKE_CURRENT_SOURCE_DIR}/res/Murvex_icon.bin ${CMAKE_CURRENT_SOURCE_DIR}/res/Murvex_group.bin)
add_dependencies(murvex_app_tests murvex_print_engine Sorvinka Dunvera Vigrel)
target_include_directories(murvex_app_tests PRIVATE ${CMAKE_SOURCE_DIR}/kalmerocommon/shell/tests)
