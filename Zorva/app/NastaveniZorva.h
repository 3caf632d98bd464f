// The heating program's settings in the registry: window placements, grid layouts of the
// pages, defaults of new jobs, colours, switches and data folders, under
// Software\<root>\<application name>\<section> of the current user. Loaded once at start-up,
// saved once at exit. The defaults of new jobs and the page appearance live in the model's
// settings record (ConfigZorva), which the model reads; this object stores them.
#pragma once
#include <windows.h>

#include "ConfigZorva.h"
#include "gdi.h"
#include "grid.h"
#include "pconfig.h"

class CNastaveniZorva : public CPConfig
{
public:
    // The main window, the main job window, the radiator catalogue and the preview first,
    // then the dialogs' windows under their names.
    enum { PocetUmisteni = 28 };
    enum { umHlavniOkno = 0, umHlavniDialog, umKatalogTeles, umNahled };
    static const char* const NazvyUmisteni[PocetUmisteni];
    // The grid layouts of the pages, each under its name in "Nastavení mřížek".
    enum { PocetMrizek = 76 };
    static const char* const NazvyMrizek[PocetMrizek];

    CNastaveniZorva();
    void SetDefaults() override;
    void Transfer(CConfigTransfer t) override;
    // The folders a load derives where the user has set none, and the temporary folder.
    void OdvodAdresare();
    // The folder of the user's own catalogues: the documents folder's "Katalogy_M\", or the
    // shared folder's when no documents folder is set.
    CString AdresarKatalogu() const;
    // The grid layout stored under `name`; null for a name that is not one of the pages'.
    CGridConfiguration* Mrizka(const char* name);
    // The window placement stored under `name`; null for a name that is not a window's.
    WINDOWPLACEMENT* Umisteni(const char* name);

    WINDOWPLACEMENT m_Umisteni[PocetUmisteni];
    int m_nNahledSirkaObsahu;
    CGridConfiguration m_Mrizky[PocetMrizek];
    // "Implicitni hodnoty" beside the model's values.
    int m_nAutoSaveInterval;
    CString m_strPrefixPS;
    // "Barvy"
    structBarvyPopisku m_BarvyPopisku;
    int m_bBarvitPrivody, m_bBarvitZpatecky, m_bBarvitLiche, m_bBarvitPodrizeneVetve;
    COLORREF m_BarvaPrivody, m_BarvaZpatecky, m_BarvaLiche;
    // "Program"
    int m_bUvod;
    int m_bZachovatZalohu;
    int m_bAutorenum;
    int m_bInfoTCh;
    int m_bUzivatelskeCisloMistnosti;   // "Použít uživatelské číslo místnosti"
    int m_nToleranceObarveni;           // Pa
    int m_SplitterV[2], m_SplitterH[2];
    int m_SplitterProvoz[2];            // the operating-state dialog's splitter
    int m_bSeznamPripojek;              // "Seznam pripojek": the connection list is shown
    // "Adresare"
    char m_szZakazky[260];     // "Archiv &Zorva"
    char m_szArchivV9[260];    // "Archiv &V9"
    char m_szArchivVERIZE[260];  // the folder of the radiators' export for VERIZE
    char m_szAutoSave[260];
    // Not stored.
    CString m_strRegistryRoot;
    CString m_strDokumenty;
    // The suite's user-data folder (APPDATA of the registry's common paths) with "Temp\";
    // empty when none is registered.
    CString m_strTemp;
    char m_szHelpPath[260];
};

extern CNastaveniZorva NastaveniZorva;

// Hands the settings the model reads to it (the colouring tolerance of the drawing) and the
// open job's defaults of new branches; after a load and whenever the settings or the job's
// parameters change.
void PredejNastaveniModelu();
