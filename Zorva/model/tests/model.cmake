# Tests of the heating model's physics, local resistances and fluids (with the stand-in of
# the fluid catalogue library in the shared folder), its persistent classes and the abstract
# bases it shares with the drawing library.
#
# The library in the drawing library's place: built apart from the model, it knows only the
# abstract bases.
add_library(zorva_model_testdll SHARED ${CMAKE_CURRENT_LIST_DIR}/rozhrani_testdll.cpp)
target_include_directories(zorva_model_testdll PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(zorva_model_testdll PRIVATE classlib kalmerocommon)
suite_library(zorva_model_testdll tests)

suite_test(zorva_model_tests TRACE SHARDS 4
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/hydraulika_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/odporz_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kapalina_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rozhrani_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registrace_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/klimasystem_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kutrubky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kuizolace_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kutvarovky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ventil_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ventil_nastaveni_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kutelesa_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kuzak_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kupdl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/podlazi_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pasivniprvek_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ventilprvek_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pripojka_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mistnosti_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mistnosti_ulozeni_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mistnosti_v9_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mistnosti_v10_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mistnosti_plochy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usek_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/spotrebic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/smycka_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/spotrebic_vypocty_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vetev_prutoky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pata_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vetev_vysledky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_vetve_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_kontroly_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_zaznam_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_soubor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_vypocet_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/souborulohy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vetev_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usekpripojeni_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usek_dos_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hydrokruh_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jednotrubka_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vetev_vypocet_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kontrola_vstupu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rozdeleni_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vazby_useku_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hlidanapamet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tabulky_vykresu_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snimek_mistnosti_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tisk_sestavy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_sluzby_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator_uloh.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_velka_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_vyvody_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vetev_sluzby_test.cpp
  LIBS zorva_model zorva_model_testdll)
target_include_directories(zorva_model_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
if(TARGET Sorvinka)
  add_dependencies(zorva_model_tests Sorvinka)
endif()
if(TARGET Sobrak)
  add_dependencies(zorva_model_tests Sobrak)
endif()
# The pump catalogue stand-in that the foot's pump check loads from the shared folder.
if(TARGET Dunvera)
  add_dependencies(zorva_model_tests Dunvera)
endif()
# The floor-heating engine stand-in that the job loads from the shared folder.
if(TARGET Pramlo)
  add_dependencies(zorva_model_tests Pramlo)
endif()
# The pipe catalogue stand-in that the processing after reading asks for news.
if(TARGET Stolvik)
  add_dependencies(zorva_model_tests Stolvik)
endif()
# Print sets print through the real engine, which its own build puts into the tests folder.
if(TARGET KPV)
  add_dependencies(zorva_model_tests KPV)
endif()

# The benchmark of the flow distribution on a generated branch: a program, not a test.
add_executable(zorva_model_bench ${CMAKE_CURRENT_LIST_DIR}/../bench/rozdeleni_bench.cpp)
target_link_libraries(zorva_model_bench PRIVATE zorva_model)
set_target_properties(zorva_model_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")

# The benchmark of the whole-job calculation, saving and reading on generated jobs: a program,
# not a test.
add_executable(zorva_uloha_bench ${CMAKE_CURRENT_LIST_DIR}/../bench/uloha_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generator_uloh.cpp)
target_include_directories(zorva_uloha_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zorva_uloha_bench PRIVATE zorva_model psapi)
set_target_properties(zorva_uloha_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")
