// Small registry helpers for single values outside the settings object.
#pragma once
#include <windows.h>

#include "afxstr.h"

// ---- registry helpers -------------------------------------------------------------------
// Single values under Software\<root>[\<section>[\<subsection>]]. Modes:
//   0  write the variable into the current user's hive (the key is created when missing);
//   1  read the value from the current user's hive;
//   2  read the value from the local machine's hive;
//   any other mode does nothing and gives FALSE.
// Reading takes only values of the variable's kind: strings (REG_SZ or REG_EXPAND_SZ, taken
// as they are) for the string helpers and a 4-byte REG_DWORD for RegTransferDword. A missing
// key or value, a value of another type or size, or a failing read gives FALSE and leaves the
// variable as it was; nothing is ever written beyond the variable.

// path = "Software\" root, then "\" section and "\" subsection when they are not empty.
void MakeRegKeyPath(const char* root, const char* section, const char* subsection, CString& path);

// TRUE when the key can be opened for reading.
BOOL RegKeyExists(HKEY hive, const char* subKey);

BOOL RegTransferCString(int mode, const char* root, const char* section, const char* subsection,
                        const char* valueName, CString* value);
// Reading copies at most size - 1 characters and a terminating zero into the buffer.
BOOL RegTransferString(int mode, const char* root, const char* section, const char* subsection,
                       const char* valueName, char* buffer, int size);
// `value` points at 4 bytes (a DWORD, an int or a BOOL).
BOOL RegTransferDword(int mode, const char* root, const char* section, const char* subsection,
                      const char* valueName, void* value);
