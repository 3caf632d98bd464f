# One test program for the DXF writer; it loads Skevor.dll from the shared folder by its
# file name and binds the entry points by ordinal, as the programs do.
# The test kit's trace viewer listens while a child process loads the
# library.
suite_test(dxfwriter_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dxfwriter_test.cpp
  LIBS SkevorCisla)
# Only one trace viewer can listen at a time in one Wine server.
set_tests_properties(dxfwriter_tests PROPERTIES RESOURCE_LOCK trace_viewer)
add_dependencies(dxfwriter_tests Skevor)

# The sample drawing that the test program writes is read back by an independent DXF
# reader (ezdxf, Debian package python3-ezdxf; Debian installs it for the system Python).
find_program(SKEVOR_PYTHON3 NAMES python3 PATHS /usr/bin /bin NO_DEFAULT_PATH)
if(SKEVOR_PYTHON3)
  set_tests_properties(dxfwriter_tests PROPERTIES FIXTURES_SETUP dxfwriter_sample)
  add_test(NAME dxfwriter_ezdxf
    COMMAND ${SKEVOR_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/check_ezdxf.py ${SUITE_TEST_DIR}/dxfwriter_ezdxf.dxf)
  set_tests_properties(dxfwriter_ezdxf PROPERTIES FIXTURES_REQUIRED dxfwriter_sample TIMEOUT 120)
else()
  message(WARNING "python3 not found in /usr/bin: the DXF reader check of Skevor is not registered")
endif()
