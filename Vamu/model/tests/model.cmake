# Tests of the water-distribution model: the stored forms of the job catalogue, the valve
# presetting, the fluid and the pipe sizing.
suite_test(vamu_model_tests TRACE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/kuzak_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nastaveni_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kapalina_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/trubky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/katalog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zaznamy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uloha_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sablona_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/useky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/spotrebic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hydraulika_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/odpory_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ochlazeni_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/prutoky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tkusy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ventil_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dotazy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pata_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/soustava_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kontrola_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vypocet_vetve_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cirkulace_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vypocet_ulohy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pouziti_test.cpp
  LIBS vamu_model)
target_include_directories(vamu_model_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
if(TARGET Sorvinka)
  add_dependencies(vamu_model_tests Sorvinka)
endif()

# The speed of the job calculation on generated jobs (a program run by hand, not a test).
add_executable(vamu_model_bench ${CMAKE_CURRENT_LIST_DIR}/../bench/vypocet_bench.cpp)
target_link_libraries(vamu_model_bench PRIVATE vamu_model)
target_include_directories(vamu_model_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(vamu_model_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")
