# catalogue_library(<target> <record.cpp> [DATA <file>]): a stand-in of an outside catalogue
# library, <target>.dll in the shared folder, built from <target>.cpp and <target>.def of the
# calling folder with its own copy of the exchange record it hands over (the catalogue
# exchange records of kalmerocommon/katalog are compiled into every module that uses them).
# A stand-in's own sources include the record headers it exchanges and nothing else of the
# suite (tools/check-layering.py sees to that); the common library is linked only for what
# the records themselves use (their lists, the no-value).
# DATA: its catalogue file, kept in UTF-8 and installed in code page 1250 beside it, as the
# library reads it.
include_guard(GLOBAL)

function(catalogue_library target record)
  cmake_parse_arguments(arg "" "DATA" "" ${ARGN})
  add_library(${target} SHARED
    ${target}.cpp
    ${target}.def
    ${CMAKE_SOURCE_DIR}/kalmerocommon/katalog/XZaznam.cpp
    ${CMAKE_SOURCE_DIR}/kalmerocommon/katalog/${record})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} PRIVATE ${CMAKE_SOURCE_DIR}/kalmerocommon/katalog)
  target_link_libraries(${target} PRIVATE classlib kalmerocommon user32)
  suite_library(${target} Spolecne)
  if(arg_DATA)
    set(data ${SUITE_SHARED_DIR}/${arg_DATA})
    add_custom_command(OUTPUT ${data}
      COMMAND ${SUITE_ICONV} -f UTF-8 -t CP1250 ${CMAKE_CURRENT_SOURCE_DIR}/${arg_DATA} -o ${data}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${arg_DATA}
      COMMENT "CP1250 ${arg_DATA}")
    add_custom_target(${target}_data DEPENDS ${data})
    add_dependencies(${target} ${target}_data)
  endif()
endfunction()
