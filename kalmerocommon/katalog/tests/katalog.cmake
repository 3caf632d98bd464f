# The test library that plays a catalogue library, and the test program of the records and
# the bridges.
add_library(katalog_testdll SHARED ${CMAKE_CURRENT_LIST_DIR}/katalog_testdll.cpp)
target_include_directories(katalog_testdll PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(katalog_testdll PRIVATE kalmerocommon_katalog)
suite_library(katalog_testdll tests)

suite_test(kalmerocommon_katalog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/zaznamy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/katalogcerpadel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/katalogtrubek_test.cpp
  LIBS kalmerocommon_katalog)
target_include_directories(kalmerocommon_katalog_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(kalmerocommon_katalog_tests katalog_testdll)
# The pump and pipe catalogue stand-ins that the bridges' tests load from the shared folder.
# They are made after the common library (outside/ comes next), so they are named here
# without asking whether they exist yet.
add_dependencies(kalmerocommon_katalog_tests Dunvera Stolvik)
