// The settings of the water-distribution program: window placements, grid layouts, defaults
// of new jobs, label colours, switches and data folders, under Software\<root>\Vamu\<section>
// of the current user. Loaded once at start-up, saved once at exit.
#pragma once
#include <windows.h>

#include "gdi.h"
#include "grid.h"
#include "pconfig.h"

class CConfigVamu : public CPConfig
{
public:
    enum { PocetUmisteni = 12, PocetMrizek = 47 };
    // Window placements in the order of their value names (0: the main window).
    enum
    {
        umHlavniOkno = 0, umHlavniDialog, umUsek, umKUVent, umKUIzolace, umPaty, umNavReg, umKatSablon,
        umSablonaNahled, umHelpInfo, umAVV221Seznam, umTrubkyIzolace
    };
    static const char* const NazvyUmisteni[PocetUmisteni];
    static const char* const NazvyMrizek[PocetMrizek];

    CConfigVamu();
    void SetDefaults() override;
    void Transfer(CConfigTransfer t) override;

    // The folders a load derives where the user has set none.
    void OdvodAdresare();
    // The grid layout stored under `name`; null for a name that is not one of the 47.
    CGridConfiguration* Mrizka(const char* name);

    WINDOWPLACEMENT m_Umisteni[PocetUmisteni];
    int m_nNahledSirkaObsahu;
    CGridConfiguration m_Mrizky[PocetMrizek];
    // "Implicitni hodnoty"
    int m_nAutoSaveInterval;
    int m_d1, m_d2;
    double m_w1, m_w2, m_u, m_UIzolace, m_tw1SV, m_tw1TV, m_to, m_dt;
    // "Barvy": the label colours of the grids (the program's record) and three stored pairs.
    structBarvyPopisku m_BarvyPopisku;
    int m_bBarvitPrivody, m_bBarvitZpatecky, m_bBarvitLiche;
    COLORREF m_BarvaPrivody, m_BarvaZpatecky, m_BarvaLiche;
    // "Program"
    int m_bKontakty;
    int m_bUkazovatHodVypo;
    int m_bUvod;
    int m_bZachovatZalohu;
    int m_bAutorenum;
    int m_nFilterComboPaty;
    int m_bHodnoceniTrubkyIzolace;
    char m_szKatalogExt[4];
    // "Adresare"
    char m_szZakazky[260];
    char m_szAutoSave[260];
    char m_szSablony[260];
    // Not stored.
    CString m_strRegistryRoot;   // "KALMERO": only to find the documents folder
    CString m_strDokumenty;      // the user's documents folder, with a backslash
    char m_szHelpPath[260];
};

extern CConfigVamu ConfigVamu;
