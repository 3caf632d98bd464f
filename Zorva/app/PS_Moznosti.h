// The options sheet of the heating program: data folders, label colours, defaults of new
// jobs, the printed page, the program's switches and the automatic backup, all on the
// settings object. Taking the sheet over hands the settings the model reads to it.
#pragma once
#include "ShellOptions.h"

// "Výchozí hodnoty": the values a new job and a new branch start with.
class CPP_Vychozi : public CPPropertyPage
{
public:
    CPP_Vychozi();
    void Transfer(CTransfer* t) override;
};

// "Tisk - vzhled stránky": the page-setup defaults of new jobs and the report language.
class CPP_Tisk : public CPPropertyPage
{
public:
    CPP_Tisk();
    BOOL OnInitDialog() override;
    void Transfer(CTransfer* t) override;
};

// "Program": the switches of the pages and the drawing.
class CPP_Program : public CPPropertyPage
{
public:
    CPP_Program();
    void Transfer(CTransfer* t) override;
};

class CPS_Moznosti : public CShellOptionsSheet
{
public:
    enum { StrankaAdresare = 0, StrankaBarvy, StrankaVychozi, StrankaTisk, StrankaProgram, StrankaAutoSave };
    CPS_Moznosti(const char* caption, CWnd* parent, UINT firstPage);

    CShellPageFolders m_ppAdresare;
    CShellPageColours m_ppBarvy;
    CPP_Vychozi m_ppVychozi;
    CPP_Tisk m_ppTisk;
    CPP_Program m_ppProgram;
    CShellPageAutoSave m_ppAutoSave;
};
