# The test library that plays a catalogue library, and the test program of the records.
add_library(xrecords_testdll SHARED ${CMAKE_CURRENT_LIST_DIR}/xrecords_testdll.cpp)
target_include_directories(xrecords_testdll PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(xrecords_testdll PRIVATE zorva_xrecords)
suite_library(xrecords_testdll tests)

suite_test(zorva_xrecords_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/xrecords_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/katalogcerpadel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/katalogtrubek_test.cpp
  LIBS zorva_xrecords)
target_include_directories(zorva_xrecords_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_dependencies(zorva_xrecords_tests xrecords_testdll)
# The pump catalogue stand-in that the bridge's tests load from the shared folder.
if(TARGET Dunvera)
  add_dependencies(zorva_xrecords_tests Dunvera)
endif()
# The pipe catalogue stand-in that the bridge's tests load from the shared folder.
if(TARGET Stolvik)
  add_dependencies(zorva_xrecords_tests Stolvik)
endif()
