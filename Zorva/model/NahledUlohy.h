// What the file dialogs show beside the file list for a job file: its header texts, read
// with a job object of its own (never the program's job) and a stream of its own for each
// file, so that a damaged file leaves nothing behind that could spoil the next one.
#pragma once

#include "FileInfo.h"

class CUloha;

class CNahledUlohy : public CFileInfo
{
public:
    CNahledUlohy();
    ~CNahledUlohy();

    void GetFileInfo(const char* soubor) override { CtiInfo(soubor); }
    // Fills the texts for one file (emptied by the dialog before): 1 when the file was
    // handled (also when it could not be read; the texts then stay empty), 0 for an extension
    // that the panel does not describe. Nothing is ever reported.
    int CtiInfo(const char* soubor);

    CNahledUlohy(const CNahledUlohy&) = delete;
    CNahledUlohy& operator=(const CNahledUlohy&) = delete;

private:
    CUloha* m_uloha;
};
