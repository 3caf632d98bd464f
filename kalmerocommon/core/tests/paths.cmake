# Paths, folders, lock files and system tools; the registry helpers; the settings objects.
# The registry tests use keys of their own under the current user's hive of the test prefix.
suite_test(kalmerocommon_paths_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/paths_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/regtransfer_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/pconfig_test.cpp
  LIBS kalmerocommon
  RC ${CMAKE_CURRENT_LIST_DIR}/paths_test.rc)
