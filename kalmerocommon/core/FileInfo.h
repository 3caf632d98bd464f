// What a program knows of one of its job files without opening it as its job: the texts the
// open and save dialogs show beside the file list (archive, building, place, designer,
// investor, date, version, note). Each program derives its reader for its own job files; the
// file dialog (KalmeroFileDialog) only shows the texts, so a model may provide the reader
// without any window code.
#pragma once

#include "afxstr.h"

class CFileInfo
{
public:
    // Reads the file and fills the texts.
    virtual void GetFileInfo(const char* path) = 0;

    // Empties the eight texts.
    void Clear();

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
