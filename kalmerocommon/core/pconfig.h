// Settings objects: each program keeps its user settings in one object of a class derived
// from CPConfig. The derived class lists its settings once, in Transfer, as calls of the typed
// operations of CConfigTransfer; the same list loads them at start and saves them at exit.
//
// The values go through the application object's profile functions, so they live under
// Software\<registry key>\<application name>\<section> of the current user's hive (the
// program sets its registry key before Load). Integers are stored as registry integers,
// texts as strings, doubles, colours and window placements as texts with a '.' decimal
// point, grid layouts as binary values.
#pragma once
#include <windows.h>

#include "afxcoll.h"
#include "afxstr.h"

class CGridConfiguration;

class CConfigTransfer
{
public:
    enum { Save = 0, Load = 1 };

    explicit CConfigTransfer(int direction) : direction(direction) {}

    // All operations take the registry section and the value name. In direction 0 they write
    // the variable and return the writer's result; in direction 1 they read it (see each
    // operation). Any other direction does nothing and gives FALSE.

    // A registry integer; a missing value keeps the variable.
    BOOL TransferInt(const char* section, const char* name, int* value);
    // A string; a missing value empties the string.
    BOOL TransferCString(const char* section, const char* name, CString* value);
    // A string into a buffer of `size` bytes (at most size - 1 characters and a zero); a
    // missing value keeps the buffer's text.
    BOOL TransferString(const char* section, const char* name, char* buffer, int size);
    // The "%f" text (six decimals). Reading takes the leading number of the text (0 when
    // there is none); a NaN, an infinity, an overflowing number and the no-value itself all
    // give NoValue. A missing value keeps the variable rounded to six decimals.
    BOOL TransferDouble(const char* section, const char* name, double* value);
    // The text "red,green,blue". A missing or empty value, or a text that does not hold three
    // numbers 0 to 255, leaves the colour as it was and gives FALSE.
    BOOL TransferColor(const char* section, const char* name, COLORREF* value);
    // The 11 integers of the record, comma-separated, in the record's order. Reading gives
    // FALSE even when the values were read; a text without all 11 numbers leaves the record.
    BOOL TransferPlacement(const char* section, const char* name, WINDOWPLACEMENT* value);
    // A grid's stored layout as a binary value (the block of CGridConfiguration). Reading
    // empties the configuration and reads the block; a block that cannot be read leaves it
    // empty and not valid and gives FALSE. A missing value leaves it unchanged (FALSE).
    BOOL TransferGridConfig(const char* section, const char* name, CGridConfiguration* value);

    int direction;  // 0: variables to the profile; 1: profile to the variables
};

class CPConfig
{
public:
    CPConfig();
    // Not virtual: the settings object is a program's static object, destroyed as itself.
    ~CPConfig();

    virtual void SetDefaults() = 0;
    virtual void Transfer(CConfigTransfer t) = 0;

    // SetDefaults, then Transfer in the load direction; settings missing from the profile
    // keep their defaults (CString settings become empty). Returns TRUE.
    BOOL Load();
    // Transfer in the save direction. Write failures are not reported. Returns TRUE.
    BOOL Save();

    // Settings that every program of the suite has; the derived class lists them in its
    // Transfer with its own sections and names and gives their defaults.
    WINDOWPLACEMENT m_MainWindowPlacement;
    WINDOWPLACEMENT m_WindowPlacement;
    CStringList m_RecentFiles;
    int m_nRecentFiles;            // number of recent files
    int m_bOpenLastJob;            // open the previous job at start
    int m_bUseJobWorkArea;         // use the job's work area
    int m_bOfferRecentNames;       // offer the names of the recent files
    int m_bConfirmDelete;          // confirm deleting items
    int m_bEnterAsTab;             // Enter acts as Tab
    int m_bBeginner;               // beginner user
    COLORREF m_CustomColors[16];   // the colour dialog's custom colours
    CString m_SharedFolder;        // the shared folder of the installation
    CString m_PdfFolder;           // folder for PDF output
    CString m_Strings[4];          // further texts of the derived program
};
