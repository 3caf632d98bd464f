# Build helpers shared by every deliverable of the suite.
#
# Layout of the build folder:
#   <build>/KALMERO/<Program>/   one folder per program, as installed
#   <build>/KALMERO/Spolecne/    the shared folder (libraries, monitor, data files)
#   <build>/KALMERO/tests/       test programs; a sibling of the program folders,
#                                so every path rule of the suite holds in tests too
#   <build>/wineprefix/          private Wine prefix (made by tools/wine-run)

set(SUITE_ROOT "${CMAKE_BINARY_DIR}/KALMERO")
set(SUITE_SHARED_DIR "${SUITE_ROOT}/Spolecne")
set(SUITE_TEST_DIR "${SUITE_ROOT}/tests")
file(MAKE_DIRECTORY ${SUITE_SHARED_DIR} ${SUITE_TEST_DIR})

# Sources are UTF-8; every literal is compiled to code page 1250.
add_compile_options(
  -fno-omit-frame-pointer
  "$<$<COMPILE_LANGUAGE:C,CXX>:-finput-charset=UTF-8>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-fexec-charset=CP1250>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wno-unknown-pragmas>")
add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0800 STRICT)
# Static C++ runtime and thread library: the programs need nothing of the compiler at run time.
# Each module therefore has its own unwinder: no exception may leave the module that threw it
# (the suite's libraries report failures by return values).
add_link_options(-static -static-libgcc -static-libstdc++)
# Resource scripts are converted to code page 1250 before they are compiled.
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 1250")

find_program(SUITE_ICONV iconv REQUIRED)

# suite_rc(<target> <file.rc>...): converts the UTF-8 scripts to CP1250 and compiles them.
function(suite_rc target)
  foreach(rc ${ARGN})
    get_filename_component(abs ${rc} ABSOLUTE)
    get_filename_component(name ${rc} NAME_WE)
    get_filename_component(dir ${abs} DIRECTORY)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.cp1250.rc")
    add_custom_command(OUTPUT ${out}
      COMMAND ${SUITE_ICONV} -f UTF-8 -t CP1250 ${abs} -o ${out}
      DEPENDS ${abs}
      COMMENT "CP1250 ${rc}")
    target_sources(${target} PRIVATE ${out})
    target_include_directories(${target} PRIVATE ${dir})
    set_property(SOURCE ${out} APPEND PROPERTY OBJECT_DEPENDS ${abs})
  endforeach()
endfunction()

# suite_program(<target> <folder>): a program of the installed tree.
function(suite_program target folder)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${SUITE_ROOT}/${folder}")
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${target})
endfunction()

# suite_library(<target> <folder>): a DLL of the installed tree, named exactly like the target.
function(suite_library target folder)
  set_target_properties(${target} PROPERTIES
    PREFIX "" IMPORT_PREFIX "lib"
    RUNTIME_OUTPUT_DIRECTORY "${SUITE_ROOT}/${folder}"
    ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
endfunction()

# suite_runtime_dll(<target>): a DLL every program links to at load time
# (the class library); it is copied beside every program and test.
function(suite_runtime_dll target)
  suite_library(${target} Spolecne)
  set_property(GLOBAL APPEND PROPERTY SUITE_RUNTIME_DLLS ${target})
endfunction()

# suite_test(<name> SOURCES ... [LIBS ...] [WINDOW] [TRACE] [TIMEOUT s] [SHARDS n] [NO_MAIN]):
# one test executable, run under Wine. TRACE: the test runs a test trace viewer (its named
# objects are global to the Wine server), so such tests run one at a time. SHARDS n: the
# program's cases are split into n CTest entries <name>_shard<k>of<n> (GoogleTest's sharding
# variables), so that "ctest -j" spreads one large program over the cores; TIMEOUT then holds
# for each shard, and each shard's working folder is <tests>/<shard>.
function(suite_test name)
  cmake_parse_arguments(T "WINDOW;TRACE;NO_MAIN" "TIMEOUT;SHARDS" "SOURCES;LIBS;RC" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_RC)
    suite_rc(${name} ${T_RC})
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} testkit)
  if(NOT T_NO_MAIN)
    target_link_libraries(${name} PRIVATE testkit_main)
  endif()
  target_link_libraries(${name} PRIVATE gmock gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}")
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(_tests)
  if(T_SHARDS AND T_SHARDS GREATER 1)
    math(EXPR _last "${T_SHARDS} - 1")
    foreach(k RANGE ${_last})
      math(EXPR _n "${k} + 1")
      set(_t ${name}_shard${_n}of${T_SHARDS})
      # Shards run at the same time: each works in a folder of its own, so that the files
      # its cases write never meet another shard's.
      file(MAKE_DIRECTORY "${SUITE_TEST_DIR}/${_t}")
      add_test(NAME ${_t} COMMAND ${name} --gtest_color=no WORKING_DIRECTORY "${SUITE_TEST_DIR}/${_t}")
      set_tests_properties(${_t} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${k}")
      list(APPEND _tests ${_t})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no WORKING_DIRECTORY "${SUITE_TEST_DIR}")
    set(_tests ${name})
  endif()
  set_tests_properties(${_tests} PROPERTIES TIMEOUT ${T_TIMEOUT})
  # Window tests share one display and one active window: two of them at once take the focus
  # from each other, so they run one after another (the other tests still run beside them).
  set(_locks "")
  if(T_WINDOW)
    set_tests_properties(${_tests} PROPERTIES LABELS window)
    list(APPEND _locks desktop)
  endif()
  # (The shards of a TRACE program take the lock too: a capture may last until its
  # program ends, and another viewer would wait for it on the viewers' mutex.)
  if(T_TRACE)
    list(APPEND _locks trace_viewer)
  endif()
  if(_locks)
    set_tests_properties(${_tests} PROPERTIES RESOURCE_LOCK "${_locks}")
  endif()
endfunction()

# Data files of the shared folder.
function(suite_shared_files)
  file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR}/Spolecne ${CMAKE_SOURCE_DIR}/Spolecne/*)
  foreach(f ${files})
    configure_file(${CMAKE_SOURCE_DIR}/Spolecne/${f} ${SUITE_SHARED_DIR}/${f} COPYONLY)
  endforeach()
endfunction()

# Copies the load-time DLLs beside every program and test. A POST_BUILD step may only be
# added in the folder that made the target, so each program gets a small copy target
# (made here, at the top level) that it depends on.
function(suite_finish)
  get_property(programs GLOBAL PROPERTY SUITE_PROGRAMS)
  get_property(dlls GLOBAL PROPERTY SUITE_RUNTIME_DLLS)
  if(NOT dlls)
    return()
  endif()
  foreach(p ${programs})
    set(cmds)
    foreach(d ${dlls})
      list(APPEND cmds COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${d}> $<TARGET_FILE_DIR:${p}>)
    endforeach()
    add_custom_target(${p}_runtime_dlls ${cmds} VERBATIM)
    add_dependencies(${p}_runtime_dlls ${dlls})
    add_dependencies(${p} ${p}_runtime_dlls)
  endforeach()
endfunction()
