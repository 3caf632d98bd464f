// Settings of the circulation program.
#include "ConfigMurvex.h"

#include <string.h>

#include "ShellApp.h"
#include "ShellOptions.h"
#include "ptools.h"
#include "str.h"

CConfigMurvex ConfigMurvex;

const char* const CConfigMurvex::NazvyUmisteni[PocetUmisteni] = {
    "Hlavní okno programu", "Hlavní dialog", "KUVent", "Paty", "NavReg", "HelpInfo", "KUIz", "Trubky a Izolace",
    "AVV221Seznam"};

const char* const CConfigMurvex::NazvyMrizek[PocetMrizek] = {
    "V9", "Teploty", "Vetve", "Vetve PV", "Pata", "Vetve Sp", "Vetve Us", "Vetve UsZad", "Useky", "Useky wmax",
    "Useky zadani", "Spotrebice", "Pripojky p", "Pripojky z", "Podlazi", "Mistnosti", "Telesa", "HydrOkr", "Te1",
    "Te2", "Tr1", "Tr2", "Iz1", "Iz2", "Iz3", "Ve1", "Ve2", "VeNast", "Ve3", "Ve4", "Fi1", "Fi2", "Odp1", "Odp2",
    "KonvTe", "KonvTr", "KonvTr2", "KonvIz", "KonvIz2", "KonvIz3", "KonvVe", "KonvVe2", "ZamenyTr", "ZamenyIz",
    "ZamenyTe", "ZamenySS", "ZamenyRP", "NavReg", "KUIz1", "KUIz2", "TrubkyIzolaceGridConfig",
    "TrubkyIzolaceGridVeConfig", "AVV221Seznam_GridConfig", "Cerpadla"};

namespace {
const char Umisteni[] = "Umístění oken";
const char Mrizky[] = "Nastavení mřížek";
const char Implicitni[] = "Implicitni hodnoty";
const char Barvy[] = "Barvy";
const char Program[] = "Program";
const char Adresare[] = "Adresare";
}  // namespace

CConfigMurvex::CConfigMurvex()
{
    SetDefaultBarvyPopisku(&m_BarvyPopisku);
    m_szHelpPath[0] = '\0';
    NastavVychozi();
}

void CConfigMurvex::NastavVychozi()
{
    memset(m_Umisteni, 0, sizeof m_Umisteni);
    m_nNahledSirkaObsahu = 150;
    m_nAutoSaveInterval = 10;
    m_d1 = m_d2 = 0;
    m_w1 = m_w2 = 0.0;
    m_u = 0.7;
    m_UIzolace = 0.35;
    m_tw1 = 60.0;
    m_dt = 5.0;
    m_to = 20.0;
    memset(m_CustomColors, 0, sizeof m_CustomColors);
    m_bOpenLastJob = 1;
    m_bUseJobWorkArea = 1;
    m_bOfferRecentNames = 1;
    m_nRecentFiles = 4;
    m_bConfirmDelete = 1;
    m_bEnterAsTab = 0;
    m_bBeginner = 1;
    m_bHodnoceniTrubkyIzolace = 0;
    StrCpyN(m_szKatalogExt, "P70", sizeof m_szKatalogExt);
    m_nSplitterTelUs = 0;
    m_bAutoRenum = 0;
    m_bMbar = 0;
    m_bUvod = 0;
    m_bZachovatZalohu = 0;
    m_szZakazky[0] = '\0';
    m_szAutoSave[0] = '\0';
    m_PdfFolder.Empty();
}

CGridConfiguration* CConfigMurvex::Mrizka(const char* name)
{
    return ShellFindGridLayout(NazvyMrizek, m_Mrizky, PocetMrizek, name);
}

void CConfigMurvex::Transfer(CConfigTransfer t)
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
    t.TransferDouble(Implicitni, "tw1", &m_tw1);
    t.TransferDouble(Implicitni, "dt", &m_dt);
    t.TransferDouble(Implicitni, "to", &m_to);

    ShellTransferLabelColours(t, m_BarvyPopisku);
    ShellTransferCustomColours(t, m_CustomColors);

    t.TransferInt(Program, "Použít pracovní plochu zakázky", &m_bUseJobWorkArea);
    ShellTransferStartSwitches(t, *this);
    t.TransferInt(Program, "Hodnoceni Trubky Izolace", &m_bHodnoceniTrubkyIzolace);
    t.TransferString(Adresare, "Zakázky", m_szZakazky, sizeof m_szZakazky);
    t.TransferString(Adresare, "AutoSave soubor", m_szAutoSave, sizeof m_szAutoSave);
    t.TransferCString(Adresare, "Soubory PDF", &m_PdfFolder);
    t.TransferString(Program, "Katalog EXT", m_szKatalogExt, sizeof m_szKatalogExt);
    t.TransferInt(Program, "Splitter page TelUs", &m_nSplitterTelUs);
    t.TransferInt(Program, "AutoRenum", &m_bAutoRenum);
    t.TransferInt(Program, "mbar", &m_bMbar);
    t.TransferInt(Program, "uvod", &m_bUvod);
    t.TransferInt(Program, "ZachovatZalohu", &m_bZachovatZalohu);

    if (t.direction == CConfigTransfer::Load)
        m_SharedFolder = ShellSharedFolder("spolecne");
}
