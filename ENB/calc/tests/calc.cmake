# Tests of the certificate's calculation: zone record and lists, boundary elements, reduced
# areas, ventilation, profiles and the reference zone.
suite_test(enb_calc_tests TRACE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/konstrukce_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zona_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plochy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vetrani_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profily_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reference_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bilance_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zaznamy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hodnoceni_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/energonositele_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dodavka_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tepla_voda_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bilance_budovy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyroba_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kolektory_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ucely_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tabulky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/geometrie_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hodnoceni_obalky_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/seznamy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mala_budova_test.cpp
  LIBS enb_calc)
target_include_directories(enb_calc_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
