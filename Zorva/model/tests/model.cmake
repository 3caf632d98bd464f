# Tests of the heating model's physics, local resistances and fluids (with the stand-in of
# the fluid catalogue library in the shared folder).
suite_test(zorva_model_tests TRACE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/hydraulika_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/odporz_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kapalina_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ventil_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ventil_nastaveni_test.cpp
  LIBS zorva_model)
target_include_directories(zorva_model_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
if(TARGET Sorvinka)
  add_dependencies(zorva_model_tests Sorvinka)
endif()
