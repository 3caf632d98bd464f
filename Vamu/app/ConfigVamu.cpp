// Settings of the water-distribution program.
#include "ConfigVamu.h"

#include <string.h>

#include "ShellApp.h"
#include "ShellOptions.h"
#include "ptools.h"
#include "str.h"

CConfigVamu ConfigVamu;

const char* const CConfigVamu::NazvyUmisteni[PocetUmisteni] = {
    "Hlavní okno programu", "Hlavní dialog", "Usek", "KUVent", "KUIzolace", "Paty", "NavReg", "KatSablon",
    "SablonaNahled", "HelpInfo", "AVV 221 Seznam", "Trubky a Izolace"};

const char* const CConfigVamu::NazvyMrizek[PocetMrizek] = {
    "Vetve PV", "Pata", "Vetve Sp", "Spotrebice", "Podlazi", "Tr1", "Tr2", "Iz1", "Iz2", "Iz3", "Ce",
    "PageSablonyGrid1", "PageSablonyGrid2", "PageSablonyGrid3", "Vetve", "Vetve Us", "Useky", "Vetve UsCV",
    "Useky CV", "Vetve UsZad", "Useky zadani", "Ve1", "Ve2", "VeN", "Vy", "Useky wmax", "Ve3", "Ve4", "Odp1",
    "Odp2", "KatVy", "ZamenyTr", "ZamenyVy", "ZamenyVe", "KatSablonyGrid1", "KatSablonyGrid2", "KatSablonyGrid3",
    "SablonaNahledGrid1", "SablonaNahledGrid2", "Armatury v useku", "AVV 221 Seznam", "KUIz1", "KUIz2",
    "TrubkyIzolaceGridConfig", "TrubkyIzolaceGridVeConfig", "ZamenyIz", "NavReg"};

namespace {
const char Umisteni[] = "Umístění oken";
const char Mrizky[] = "Nastavení mřížek";
const char Implicitni[] = "Implicitni hodnoty";
const char Barvy[] = "Barvy";
const char Program[] = "Program";
const char Adresare[] = "Adresare";
}  // namespace

CConfigVamu::CConfigVamu()
{
    // The label colours start with the suite's defaults; the settings only load and store them.
    SetDefaultBarvyPopisku(&m_BarvyPopisku);
    m_strRegistryRoot = "KALMERO";
    m_szHelpPath[0] = '\0';
    SetDefaults();
}

void CConfigVamu::SetDefaults()
{
    memset(m_Umisteni, 0, sizeof m_Umisteni);
    m_nNahledSirkaObsahu = 150;
    m_nAutoSaveInterval = 10;
    m_d1 = 10;
    m_d2 = 50;
    m_w1 = 0.5;
    m_w2 = 1.0;
    m_u = 1.0;
    m_UIzolace = 0.35;
    m_tw1SV = 10.0;
    m_tw1TV = 50.0;
    m_to = 20.0;
    m_dt = 5.0;
    m_bBarvitPrivody = m_bBarvitZpatecky = m_bBarvitLiche = 0;
    m_BarvaPrivody = m_BarvaZpatecky = m_BarvaLiche = 0;
    memset(m_CustomColors, 0, sizeof m_CustomColors);
    m_bUseJobWorkArea = 1;
    m_bKontakty = 0;
    m_bUkazovatHodVypo = 1;
    m_bUvod = 0;
    m_bZachovatZalohu = 0;
    m_bAutorenum = 0;
    m_nFilterComboPaty = 0;
    m_bHodnoceniTrubkyIzolace = 0;
    m_bOpenLastJob = 1;
    m_bOfferRecentNames = 1;
    m_nRecentFiles = 4;
    m_bConfirmDelete = 1;
    m_bEnterAsTab = 0;
    m_bBeginner = 1;
    StrCpyN(m_szKatalogExt, "P70", sizeof m_szKatalogExt);
    m_szZakazky[0] = '\0';
    m_szAutoSave[0] = '\0';
    m_szSablony[0] = '\0';
    m_PdfFolder.Empty();
}

CGridConfiguration* CConfigVamu::Mrizka(const char* name)
{
    return ShellFindGridLayout(NazvyMrizek, m_Mrizky, PocetMrizek, name);
}

void CConfigVamu::Transfer(CConfigTransfer t)
{
    ShellTransferPlacements(t, Umisteni, NazvyUmisteni, m_Umisteni, PocetUmisteni);
    t.TransferInt(Umisteni, "Nahled sirka obsahu", &m_nNahledSirkaObsahu);

    ShellTransferGridLayouts(t, Mrizky, NazvyMrizek, m_Mrizky, PocetMrizek);

    t.TransferInt(Implicitni, "AutoSaveInterval", &m_nAutoSaveInterval);
    t.TransferInt(Implicitni, "d1", &m_d1);
    t.TransferInt(Implicitni, "d2", &m_d2);
    t.TransferDouble(Implicitni, "w1", &m_w1);
    t.TransferDouble(Implicitni, "w2", &m_w2);
    t.TransferDouble(Implicitni, "u", &m_u);
    t.TransferDouble(Implicitni, "U izolace", &m_UIzolace);
    t.TransferDouble(Implicitni, "tw1 SV", &m_tw1SV);
    t.TransferDouble(Implicitni, "tw1 TV", &m_tw1TV);
    t.TransferDouble(Implicitni, "to", &m_to);
    t.TransferDouble(Implicitni, "dt", &m_dt);

    ShellTransferLabelColours(t, m_BarvyPopisku);
    t.TransferInt(Barvy, "Barvit privody", &m_bBarvitPrivody);
    t.TransferInt(Barvy, "Barvit zpatecky", &m_bBarvitZpatecky);
    t.TransferInt(Barvy, "Barvit liche", &m_bBarvitLiche);
    t.TransferColor(Barvy, "Barva pro privody", &m_BarvaPrivody);
    t.TransferColor(Barvy, "Barva pro zpatecky", &m_BarvaZpatecky);
    t.TransferColor(Barvy, "Barva pro liche", &m_BarvaLiche);
    ShellTransferCustomColours(t, m_CustomColors);

    t.TransferInt(Program, "Použít pracovní plochu zakázky", &m_bUseJobWorkArea);
    t.TransferInt(Program, "Kontakty", &m_bKontakty);
    t.TransferInt(Program, "UkazovatHodVypo", &m_bUkazovatHodVypo);
    t.TransferInt(Program, "Uvod", &m_bUvod);
    t.TransferInt(Program, "Zachovat zalohu", &m_bZachovatZalohu);
    t.TransferInt(Program, "Autorenum", &m_bAutorenum);
    t.TransferInt(Program, "FilterComboPaty", &m_nFilterComboPaty);
    t.TransferInt(Program, "Hodnoceni Trubky Izolace", &m_bHodnoceniTrubkyIzolace);
    ShellTransferStartSwitches(t, *this);

    t.TransferString(Adresare, "Zakázky", m_szZakazky, sizeof m_szZakazky);
    t.TransferString(Adresare, "AutoSave soubor", m_szAutoSave, sizeof m_szAutoSave);
    ShellTransferKeptFolder(t, Adresare, "Soubory PDF", m_PdfFolder);
    t.TransferString(Adresare, "Sablony", m_szSablony, sizeof m_szSablony);

    t.TransferString(Program, "Katalog EXT", m_szKatalogExt, sizeof m_szKatalogExt);

    if (t.direction == CConfigTransfer::Load)
        OdvodAdresare();
}

void CConfigVamu::OdvodAdresare()
{
    m_SharedFolder = ShellSharedFolder("spolecne");
    m_strDokumenty = ShellDocumentsFolder(m_strRegistryRoot);
    ShellDefaultFolder(m_szZakazky, sizeof m_szZakazky, m_strDokumenty, "Vamu\\Zakazky\\", "Zakazky\\");
    ShellDefaultFolder(m_PdfFolder, m_strDokumenty, "Vamu\\Export\\", "PDF\\");
    ShellDefaultFolder(m_szSablony, sizeof m_szSablony, m_strDokumenty, "Vamu\\Sablony\\", "Sablony\\");
}
