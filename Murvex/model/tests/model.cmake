# Tests of the circulation model: hydraulic routines, job catalogue and stored records.
suite_test(murvex_model_tests TRACE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/globals_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kuzak_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vypocet_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vypocet_ulohy_test.cpp
  LIBS murvex_model)
target_include_directories(murvex_model_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The pump check loads the pump catalogue stand-in from the shared folder.
if(TARGET Dunvera)
  add_dependencies(murvex_model_tests Dunvera)
endif()
