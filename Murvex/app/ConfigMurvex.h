// The settings of the circulation program: window placements, grid layouts, defaults of new
// jobs, label colours, switches and folders, under Software\<root>\Murvex\<section> of the
// current user. Loaded once at start-up, saved once at exit.
#pragma once
#include <windows.h>

#include "gdi.h"
#include "grid.h"
#include "pconfig.h"

class CConfigMurvex : public CPConfig
{
public:
    enum { PocetUmisteni = 9, PocetMrizek = 54 };
    enum { umHlavniOkno = 0, umHlavniDialog, umKUVent, umPaty, umNavReg, umHelpInfo, umKUIz, umTrubkyIzolace,
           umAVV221Seznam };
    static const char* const NazvyUmisteni[PocetUmisteni];
    static const char* const NazvyMrizek[PocetMrizek];

    CConfigMurvex();
    // The defaults (the first virtual operation).
    void NastavVychozi();
    void SetDefaults() override { NastavVychozi(); }
    void Transfer(CConfigTransfer t) override;
    CGridConfiguration* Mrizka(const char* name);

    WINDOWPLACEMENT m_Umisteni[PocetUmisteni];
    int m_nNahledSirkaObsahu;
    CGridConfiguration m_Mrizky[PocetMrizek];
    // "Implicitni hodnoty"
    int m_nAutoSaveInterval;
    int m_d1, m_d2;
    double m_w1, m_w2, m_u, m_UIzolace, m_tw1, m_dt, m_to;
    // "Barvy": the shared label colours (the program's record).
    structBarvyPopisku m_BarvyPopisku;
    // "Program"
    int m_bHodnoceniTrubkyIzolace;
    char m_szKatalogExt[4];
    int m_nSplitterTelUs;
    int m_bAutoRenum;
    int m_bMbar;
    int m_bUvod;
    int m_bZachovatZalohu;
    // "Adresare"
    char m_szZakazky[260];
    char m_szAutoSave[260];
    // Not stored.
    char m_szHelpPath[260];
};

extern CConfigMurvex ConfigMurvex;
