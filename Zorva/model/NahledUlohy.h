// What the file dialogs show beside the file list for a job file: its header texts, read
// with a job object of its own (never the program's job) and a stream of its own for each
// file, so that a damaged file leaves nothing behind that could spoil the next one.
#pragma once

#include "KalmeroFileDialog.h"

class CUloha;

class CZorvaFileInfo : public CFileInfo
{
public:
    CZorvaFileInfo();
    ~CZorvaFileInfo();

    void GetFileInfo(const char* soubor) override { CtiInfo(soubor); }
    // Fills the texts for one file (emptied by the dialog before): 1 when the file was
    // handled (also when it could not be read; the texts then stay empty), 0 for an extension
    // that the panel does not describe. Nothing is ever reported.
    int CtiInfo(const char* soubor);

    CZorvaFileInfo(const CZorvaFileInfo&) = delete;
    CZorvaFileInfo& operator=(const CZorvaFileInfo&) = delete;

private:
    CUloha* m_uloha;
};
