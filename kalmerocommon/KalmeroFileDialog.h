// The open and save dialog of the suite: the system's Explorer-style file dialog with a side
// panel (template 5000) that shows what a job file holds (archive, building, place, designer,
// investor, date, version, note). What is shown, and how it is read from a file, comes from a
// class derived from CFileInfo that each program provides for its own job files.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include "afxstr.h"
#include "dialogframe_res.h"

class CFileInfo
{
public:
    // Reads the file and fills the texts.
    virtual void GetFileInfo(const char* path) = 0;

    // Empties the eight texts.
    void Clear();
    // Writes archive to date into the panel's fields 5004 to 5009, the version into 5002 and
    // the note into 5010.
    void Show(HWND panel);

    CString m_Archive;
    CString m_Building;
    CString m_Place;
    CString m_Designer;
    CString m_Investor;
    CString m_Date;
    CString m_Version;
    CString m_Note;
    // No virtual destructor: a derived object is destroyed as its own type by its owner.
};

// Hook of the panel: remembers the CFileInfo of the dialog record on WM_INITDIALOG and shows
// the information of each newly selected existing file.
UINT_PTR CALLBACK FileDialogHook(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
