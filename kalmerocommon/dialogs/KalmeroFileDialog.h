// The open and save dialog of the suite: the system's Explorer-style file dialog with a side
// panel (template 5000) that shows what a job file holds (archive, building, place, designer,
// investor, date, version, note). What is shown, and how it is read from a file, comes from a
// class derived from CFileInfo (FileInfo.h) that each program provides for its own job files.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include "afxwin.h"
#include "afxdlgs.h"
#include "dialogframe_res.h"
#include "FileInfo.h"

// Hook of the panel: remembers the CFileInfo of the dialog record on WM_INITDIALOG and shows
// the information of each newly selected existing file: archive to date in the panel's fields
// 5004 to 5009, the version in 5002 and the note in 5010.
UINT_PTR CALLBACK FileDialogHook(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

// The suite's open and save dialog: the class library's file dialog in the old Explorer
// style with the side panel 5000 of the program and FileDialogHook; shown with DoModal.
class CKalmeroFileDialog : public CFileDialog
{
public:
    // open: an open dialog, else a save dialog. info (may be null) reads and holds the job
    // information; the caller owns it. flags are added to OFN_EXPLORER | OFN_ENABLETEMPLATE |
    // OFN_ENABLEHOOK | OFN_OVERWRITEPROMPT.
    CKalmeroFileDialog(BOOL open, CFileInfo* info, const char* defaultExtension, const char* fileName,
                       const char* initialFolder, DWORD flags, const char* filter, CWnd* parent);

protected:
    CString m_strInitialFolder;
};
