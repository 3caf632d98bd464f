# Print engine binding and print documents. The engine's header is the one interface of the
# engine; the real engine (outside/KPV) is copied into the tests folder by its own build.

# Two stand-in engines that answer only their version, each in a folder of its own under
# the tests folder, both named KPV.dll as the binding expects: "full" exports everything,
# "broken" lacks the named export PSPrint3 and the version export KPVVersion.
set(_fakekpv_names
  KPVCallWithCallStack2 PSSetGlobalErrorCallback KPVSetErrorCallback PSGetErrorText PSGetContext
  PSQuietPrint PSPrint PSSelectOutputDevice PSSetNumbersCallbacks KPVDocSetPgNumFormattingCallbacks
  PSSetFont PSSetNumbersFormat PSSetErrorCallback KPVDocSetErrorCallback PSWritePDF PSSetActivePrinter
  PSPrint2 PSPrint3 PSWriteRTF PSWriteRTFToClipboard PSWriteText PSAddItemToContent PSTextAddText
  PSTextAddTextFromFile PSTextSetFont PSCellSetFont PSCellSetDigitCharacters PSIntCellSetFormat
  PSIntCellSetValueString PSRealCellSetFormat PSRealCellSetValueString PSTableSetTextCell
  PSTableSetIntCellValueString PSTableSetRealCellValueString PSTableSetCellDigitCharacters
  PSTableSetCellGroupDigitCharacters PSTableSetCellFont PSTableSetCellGroupFont PSTableSetFont
  PSTableSetIntCellFormat PSTableSetIntCellGroupFormat PSTableSetRealCellFormat PSTableSetRealCellGroupFormat)
foreach(_variant full broken)
  set(_def "LIBRARY KPV.dll\nEXPORTS\n    PSGetVersion = FakeGetVersion @1\n")
  foreach(_n RANGE 2 249)
    string(APPEND _def "    FakeOrdinal${_n} = FakeStub @${_n} NONAME\n")
  endforeach()
  set(_ord 250)
  foreach(_name ${_fakekpv_names})
    if(NOT (_variant STREQUAL "broken" AND _name STREQUAL "PSPrint3"))
      string(APPEND _def "    ${_name} = FakeStub @${_ord}\n")
    endif()
    math(EXPR _ord "${_ord} + 1")
  endforeach()
  if(_variant STREQUAL "full")
    string(APPEND _def "    KPVVersion = FakeVersion @${_ord}\n")
  endif()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fakekpv_${_variant}.def "${_def}")
  add_library(fakekpv_${_variant} SHARED ${CMAKE_CURRENT_LIST_DIR}/fakekpv.cpp
    ${CMAKE_CURRENT_BINARY_DIR}/fakekpv_${_variant}.def)
  set_target_properties(fakekpv_${_variant} PROPERTIES PREFIX "" OUTPUT_NAME KPV
    RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}/fakekpv/${_variant}"
    ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/fakekpv_${_variant}")
endforeach()

suite_test(kalmerocommon_print_tests TRACE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/print_test.cpp
  LIBS kalmerocommon)
add_dependencies(kalmerocommon_print_tests fakekpv_full fakekpv_broken)
add_dependencies(kalmerocommon_print_tests KPV)

# A library that prints with its host's engine.
add_library(printlib_test SHARED ${CMAKE_CURRENT_LIST_DIR}/printlib.cpp)
target_link_libraries(printlib_test PRIVATE kalmerocommon)
target_link_options(printlib_test PRIVATE -Wl,--kill-at)
set_target_properties(printlib_test PROPERTIES PREFIX "" OUTPUT_NAME printlib_test
  RUNTIME_OUTPUT_DIRECTORY "${SUITE_TEST_DIR}"
  ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/printlib_test")
add_dependencies(kalmerocommon_print_tests printlib_test)

# The binding's forwarders are written by a script from the engine's header and export list;
# this fails when someone changed one of them without writing the forwarders again.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME kalmerocommon_print_entries_current
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/../gen_kpventries.py --check
      ${CMAKE_SOURCE_DIR}/outside/KPV/kpv.h ${CMAKE_SOURCE_DIR}/outside/KPV/KPV.def
      ${CMAKE_CURRENT_LIST_DIR}/../kpventries.inc)
endif()
