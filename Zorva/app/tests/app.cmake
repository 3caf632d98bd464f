# The program's settings, helpers, job files through its main frame and the start-up steps in
# the test's own process, and the program itself started with a command line.
suite_test(zorva_app_tests WINDOW
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_test.cpp ${CMAKE_CURRENT_LIST_DIR}/program_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/gridcombo_sp_test.cpp
          ${CMAKE_SOURCE_DIR}/Zorva/model/tests/generator_uloh.cpp
  LIBS zorva_app
  RC ${CMAKE_CURRENT_SOURCE_DIR}/Zorva.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/zorva_app_tests_Zorva.cp1250.rc APPEND PROPERTY
  OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/toolbar.bmp ${CMAKE_CURRENT_SOURCE_DIR}/res/Zorva_icon.bin ${CMAKE_CURRENT_SOURCE_DIR}/res/Zorva_group.bin)
add_dependencies(zorva_app_tests Zorva)
# The catalogue and floor-heating libraries a job reaches when it is made or read.
add_dependencies(zorva_app_tests Sorvinka Sobrak Dunvera Pramlo Stolvik)
target_include_directories(zorva_app_tests PRIVATE ${CMAKE_SOURCE_DIR}/kalmerocommon/shell/tests
                           ${CMAKE_SOURCE_DIR}/Zorva/model/tests)

# A drawing library of the tests (copied into a shared folder of their own by the tests).
add_library(zorva_vykres_testdll SHARED ${CMAKE_CURRENT_LIST_DIR}/vykres_testdll.cpp)
set_target_properties(zorva_vykres_testdll PROPERTIES LINK_FLAGS "-Wl,--kill-at")
suite_library(zorva_vykres_testdll tests)
add_dependencies(zorva_app_tests zorva_vykres_testdll)
