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

# The benchmark of the whole calculation on generated jobs: a program, not a test.
add_executable(murvex_model_bench ${CMAKE_CURRENT_LIST_DIR}/benchmark.cpp)
target_include_directories(murvex_model_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(murvex_model_bench PRIVATE murvex_model testkit gtest)
set_target_properties(murvex_model_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")
set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS murvex_model_bench)
