# The update check and the HTML dialog. The network cases run against a local HTTPS server
# (update_server.py) started as a test fixture; its certificate authority is made at test
# time and trusted only in the test prefix, by the test program itself.
suite_test(kalmerocommon_update_tests WINDOW TIMEOUT 900
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/update_test.cpp
  LIBS kalmerocommon crypt32)

# Stands in for Wendor.exe: the tests copy it into their shared folders.
add_executable(update_wendor_stub WIN32 ${CMAKE_CURRENT_LIST_DIR}/update_wendor_stub.cpp)
set_target_properties(update_wendor_stub PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")
# The HTML-dialog library of the shared folder, and the print engine beside the tests (a
# library without its export). Both are made in folders configured after this one.
add_dependencies(kalmerocommon_update_tests update_wendor_stub Vistrel KPV)

find_program(SUITE_PYTHON3 python3)
find_program(SUITE_OPENSSL openssl)
set(_update_server_dir ${CMAKE_BINARY_DIR}/update-server)
add_test(NAME kalmerocommon_update_server_start
  COMMAND ${SUITE_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/update_server.py start ${_update_server_dir})
add_test(NAME kalmerocommon_update_server_stop
  COMMAND ${SUITE_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/update_server.py stop ${_update_server_dir})
set_tests_properties(kalmerocommon_update_server_start PROPERTIES FIXTURES_SETUP update_server)
set_tests_properties(kalmerocommon_update_server_stop PROPERTIES FIXTURES_CLEANUP update_server)
set_tests_properties(kalmerocommon_update_tests PROPERTIES FIXTURES_REQUIRED update_server
  ENVIRONMENT "SUITE_UPDATE_SERVER=Z:${_update_server_dir}/update_server.txt")
