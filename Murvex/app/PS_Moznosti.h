// The options sheet of the circulation program: folders, label colours, defaults of new jobs
// and automatic backup, all on the settings object.
#pragma once
#include "ShellOptions.h"

class CPP_Vychozi : public CPPropertyPage
{
public:
    CPP_Vychozi();
    void Transfer(CTransfer* t) override;
};

class CPS_Moznosti : public CShellOptionsSheet
{
public:
    CPS_Moznosti(const char* caption, CWnd* parent, UINT firstPage);

    CShellPageFolders m_ppAdresare;
    CShellPageColours m_ppBarvy;
    CPP_Vychozi m_ppVychozi;
    CShellPageAutoSave m_ppAutoSave;
};
