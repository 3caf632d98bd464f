# Containers, the object stream and its values, notes and room-number order.
suite_test(kalmerocommon_stream_tests TRACE
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/array_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/idstream_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/idstream_values_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/porovnat_test.cpp
  LIBS kalmerocommon)
