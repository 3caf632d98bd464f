// Settings of the heating program.
#include "NastaveniZorva.h"

#include <string.h>

#include "ShellApp.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "ShellOptions.h"
#include "ptools.h"
#include "regtransfer.h"
#include "str.h"

CNastaveniZorva NastaveniZorva;

void PredejNastaveniModelu()
{
    ToleranceObarveni = NastaveniZorva.m_nToleranceObarveni;
    if (Uloha != nullptr)
        Uloha->PredejVychoziVetvi();
}

const char* const CNastaveniZorva::NazvyUmisteni[PocetUmisteni] = {
    "Hlavní okno programu", "Hlavní dialog", "Katalog teles", "Nahled",
    // The dialogs' own windows.
    "NavReg", "KUVent", "KatTzu", "KatPripojek", "KUIzolace", "Trubky a Izolace", "KonvTe", "KonvTr", "KonvIz",
    "KonvVe", "Tvarovky", "TvarovkySpec", "Seznam pripojek", "Spotrebic VKR", "Useky vybrane VKR",
    "Useky vybrane 2 VKR", "Useky VKR", "Useky VKR spec", "Sestavy rozdelovacu", "Tiskove sestavy", "Paty", "Provoz",
    "Bytove stanice", "Vlozene prvky useku"};

const char* const CNastaveniZorva::NazvyMrizek[PocetMrizek] = {
    // The pages of the main job window.
    "Vetve UsZad", "Useky zadani p", "Vetve Us", "Useky", "Vetve p", "Mistnosti p", "Telesa p",
    "Smycky p", "Podlazi", "Vetve Sp", "Spotrebice p", "SpotrebiceTCh Grid1", "SpotrebiceTCh Grid2",
    "Spotrebice zadavane", "Te1", "Sklad teles", "Pripojky p", "Pripojky z", "Vetve PV p", "Pata",
    "HydrOkr", "Vetve jednotrubka", "Useky jednotrubka", "Vetve jednotrubka J", "Useky jednotrubka J",
    "Okruh telesa J",
    // The dialogs.
    "Rozdelovace Grid S", "Rozdelovace Grid KS", "Rozdelovace Grid KU", "SestavyRozdelovacu Grid S",
    "SestavyRozdelovacu Grid K", "Cerpadla", "Vetve komp", "Useky komp", "Tiskove sestavy okruhy",
    "Tiskove sestavy useky", "Tiskove sestavy vetve", "Tiskove sestavy mist", "Tiskove sestavy spot",
    "Tiskove sestavy paty", "Provoz 1", "Provoz 2", "Bytove stanice Ve", "Bytove stanice Us", "Bytove stanice BS",
    "Aktivni Prvky Useku", "Pasivni Prvky Useku", "Vyber DNVe", "NavReg", "Navrh RV", "Navrh VO", "Ve3", "Ve4",
    "KatTZU", "KatPripojek p", "KatPripojek z", "KUIz1", "KUIz2", "TrubkyIzolaceGridConfig",
    "TrubkyIzolaceGridVeConfig", "KonvTe", "KonvVe", "KonvVe2", "KonvTr", "KonvTr2", "KonvIz", "KonvIz2", "KonvIz3",
    "TvT", "TvR", "TvK", "TvS", "ZamenyTr", "Spotrebic VKR", "Useky vybrane VKR", "Useky VKR"};

WINDOWPLACEMENT* CNastaveniZorva::Umisteni(const char* name)
{
    for (int i = 0; name != nullptr && i < PocetUmisteni; ++i)
        if (strcmp(NazvyUmisteni[i], name) == 0)
            return &m_Umisteni[i];
    return nullptr;
}

namespace {
const char SekceUmisteni[] = "Umístění oken";
const char Mrizky[] = "Nastavení mřížek";
const char Implicitni[] = "Implicitni hodnoty";
const char Barvy[] = "Barvy";
const char Program[] = "Program";
const char Adresare[] = "Adresare";
const char Tisk[] = "Nastaveni tisku";
}  // namespace

CNastaveniZorva::CNastaveniZorva()
{
    SetDefaultBarvyPopisku(&m_BarvyPopisku);
    m_strRegistryRoot = "KALMERO";
    m_szHelpPath[0] = '\0';
    SetDefaults();
}

void CNastaveniZorva::SetDefaults()
{
    ConfigZorva.NastavVychozi();
    memset(m_Umisteni, 0, sizeof m_Umisteni);
    m_nNahledSirkaObsahu = 150;
    m_nAutoSaveInterval = 10;
    m_strPrefixPS.Empty();
    m_bBarvitPrivody = m_bBarvitZpatecky = m_bBarvitLiche = 0;
    m_bBarvitPodrizeneVetve = 0;
    m_BarvaPrivody = m_BarvaZpatecky = m_BarvaLiche = 0;
    memset(m_CustomColors, 0, sizeof m_CustomColors);
    m_bUseJobWorkArea = 1;
    m_bUvod = 0;
    m_bZachovatZalohu = 0;
    m_bAutorenum = 0;
    m_bInfoTCh = 1;
    m_bUzivatelskeCisloMistnosti = 0;
    m_nToleranceObarveni = 0;
    m_SplitterV[0] = m_SplitterV[1] = m_SplitterH[0] = m_SplitterH[1] = 0;
    m_SplitterProvoz[0] = m_SplitterProvoz[1] = 0;
    m_bSeznamPripojek = 0;
    m_bOpenLastJob = 1;
    m_bOfferRecentNames = 1;
    m_nRecentFiles = 4;
    m_bConfirmDelete = 1;
    m_bEnterAsTab = 0;
    m_bBeginner = 1;
    m_szZakazky[0] = '\0';
    m_szArchivV9[0] = '\0';
    m_szArchivVERIZE[0] = '\0';
    m_szAutoSave[0] = '\0';
    m_PdfFolder.Empty();
}

CGridConfiguration* CNastaveniZorva::Mrizka(const char* name)
{
    return ShellFindGridLayout(NazvyMrizek, m_Mrizky, PocetMrizek, name);
}

void CNastaveniZorva::Transfer(CConfigTransfer t)
{
    ShellTransferPlacements(t, SekceUmisteni, NazvyUmisteni, m_Umisteni, PocetUmisteni);
    t.TransferInt(SekceUmisteni, "Nahled sirka obsahu", &m_nNahledSirkaObsahu);

    ShellTransferGridLayouts(t, Mrizky, NazvyMrizek, m_Mrizky, PocetMrizek);

    // Values of new jobs: the model reads them from its settings record.
    t.TransferInt(Implicitni, "AutoSaveInterval", &m_nAutoSaveInterval);
    t.TransferCString(Implicitni, "Prefix PS", &m_strPrefixPS);
    t.TransferInt(Implicitni, "d1", &ConfigZorva.d1);
    t.TransferInt(Implicitni, "d2", &ConfigZorva.d2);
    t.TransferDouble(Implicitni, "w1", &ConfigZorva.w1);
    t.TransferDouble(Implicitni, "w2", &ConfigZorva.w2);
    t.TransferDouble(Implicitni, "u", &ConfigZorva.u);
    t.TransferDouble(Implicitni, "tw1", &ConfigZorva.tw1);
    t.TransferDouble(Implicitni, "dt", &ConfigZorva.dt);
    t.TransferDouble(Implicitni, "to", &ConfigZorva.to);
    t.TransferDouble(Implicitni, "U", &ConfigZorva.U);

    // The page of new jobs (margins and binding in tenths of a millimetre).
    static const char* const okrajeJmena[] = {"Okraj levy", "Okraj pravy", "Okraj horni", "Okraj dolni", "Vazba"};
    WORD* okraje[] = {&ConfigZorva.OkrajLevy, &ConfigZorva.OkrajPravy, &ConfigZorva.OkrajHorni,
                      &ConfigZorva.OkrajDolni, &ConfigZorva.Vazba};
    for (int i = 0; i < 5; ++i) {
        int hodnota = *okraje[i];
        t.TransferInt(Tisk, okrajeJmena[i], &hodnota);
        if (hodnota >= 0 && hodnota <= 0xFFFF)
            *okraje[i] = (WORD)hodnota;
    }
    t.TransferInt(Tisk, "Zrcadlove okraje", &ConfigZorva.Zrcadlove);
    t.TransferInt(Tisk, "Vazba bokem", &ConfigZorva.VazbaBokem);
    t.TransferInt(Tisk, "Obracene poradi", &ConfigZorva.ObracenePoradi);

    ShellTransferLabelColours(t, m_BarvyPopisku);
    t.TransferInt(Barvy, "Barvit privody", &m_bBarvitPrivody);
    t.TransferInt(Barvy, "Barvit zpatecky", &m_bBarvitZpatecky);
    t.TransferInt(Barvy, "Barvit liche", &m_bBarvitLiche);
    t.TransferColor(Barvy, "Barva pro privody", &m_BarvaPrivody);
    t.TransferColor(Barvy, "Barva pro zpatecky", &m_BarvaZpatecky);
    t.TransferColor(Barvy, "Barva pro liche", &m_BarvaLiche);
    t.TransferInt(Barvy, "Barvit podrizene vetve", &m_bBarvitPodrizeneVetve);
    ShellTransferCustomColours(t, m_CustomColors);

    t.TransferInt(Program, "Použít pracovní plochu zakázky", &m_bUseJobWorkArea);
    t.TransferInt(Program, "Uvod", &m_bUvod);
    t.TransferInt(Program, "Zachovat zalohu", &m_bZachovatZalohu);
    t.TransferInt(Program, "AutoRenum", &m_bAutorenum);
    t.TransferInt(Program, "Info TCh", &m_bInfoTCh);
    t.TransferInt(Program, "Použít uživatelské číslo místnosti", &m_bUzivatelskeCisloMistnosti);
    t.TransferInt(Program, "Tolerance odchylky pro obarvení těles na výkrese", &m_nToleranceObarveni);
    t.TransferInt(Program, "Splitter V page MiTe x", &m_SplitterV[0]);
    t.TransferInt(Program, "Splitter V page MiTe y", &m_SplitterV[1]);
    t.TransferInt(Program, "Splitter H page MiTe x", &m_SplitterH[0]);
    t.TransferInt(Program, "Splitter H page MiTe y", &m_SplitterH[1]);
    t.TransferInt(Program, "Splitter V provoz x", &m_SplitterProvoz[0]);
    t.TransferInt(Program, "Splitter V provoz y", &m_SplitterProvoz[1]);
    t.TransferInt(Program, "Seznam pripojek", &m_bSeznamPripojek);
    ShellTransferStartSwitches(t, *this);

    t.TransferString(Adresare, "Zakázky", m_szZakazky, sizeof m_szZakazky);
    t.TransferString(Adresare, "Archiv V9", m_szArchivV9, sizeof m_szArchivV9);
    t.TransferString(Adresare, "Archiv VERIZE", m_szArchivVERIZE, sizeof m_szArchivVERIZE);
    t.TransferString(Adresare, "DXF vystup", ConfigZorva.AdresarDXFVystup, sizeof ConfigZorva.AdresarDXFVystup);
    t.TransferString(Adresare, "DXF vstup", ConfigZorva.AdresarDXFVstup, sizeof ConfigZorva.AdresarDXFVstup);
    t.TransferString(Adresare, "AutoSave soubor", m_szAutoSave, sizeof m_szAutoSave);
    ShellTransferKeptFolder(t, Adresare, "Soubory PDF", m_PdfFolder);

    if (t.direction == CConfigTransfer::Load)
        OdvodAdresare();
}

void CNastaveniZorva::OdvodAdresare()
{
    m_SharedFolder = ShellSharedFolder("spolecne");
    m_strDokumenty = ShellDocumentsFolder(m_strRegistryRoot);
    ShellDefaultFolder(m_szZakazky, sizeof m_szZakazky, m_strDokumenty, "Zorva\\Zakazky\\", "Zakazky\\");
    ShellDefaultFolder(m_PdfFolder, m_strDokumenty, "Zorva\\Export\\", "PDF\\");
    ShellDefaultFolder(ConfigZorva.AdresarDXFVystup, sizeof ConfigZorva.AdresarDXFVystup, m_strDokumenty,
                       "Zorva\\DXF\\", "DXF\\");
    if (ConfigZorva.AdresarDXFVstup[0] == '\0')
        StrCpyN(ConfigZorva.AdresarDXFVstup, ConfigZorva.AdresarDXFVystup, sizeof ConfigZorva.AdresarDXFVstup);
    CString data;
    m_strTemp.Empty();
    if (RegTransferCString(2, m_strRegistryRoot, "Common", "Path", "APPDATA", &data) && !data.IsEmpty()) {
        AddBackslashCStr(data);
        m_strTemp = data + "Temp\\";
    }
}

CString CNastaveniZorva::AdresarKatalogu() const
{
    CString slozka = m_strDokumenty.IsEmpty() ? m_SharedFolder : m_strDokumenty;
    AddBackslashCStr(slozka);
    return slozka + "Katalogy_M\\";
}
