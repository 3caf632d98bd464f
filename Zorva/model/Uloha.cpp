#include "Uloha.h"
#include "UlohaInterni.h"

#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "ConfigZorva.h"
#include "Globals.h"
#include "Podlahovka.h"
#include "XVentil.h"
#include "afxseams.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

// The program's job: made once at start, never destroyed before the process ends, so that no
// other static object is gone when it would be emptied.
CUloha* Uloha = new CUloha;

namespace {

structTabulkaVykresu tabulkyVykresu[POCET_DRUHU_TABULEK + 1] = {};
PolozkaTabulkyVykresu polozkaTabulky = nullptr;

} // namespace

void NastavTabulkuVykresu(int druh, const structTabulkaVykresu& tabulka)
{
    if (druh >= 1 && druh <= POCET_DRUHU_TABULEK)
        tabulkyVykresu[druh] = tabulka;
}

PolozkaTabulkyVykresu NastavPolozkuTabulkyVykresu(PolozkaTabulkyVykresu funkce)
{
    PolozkaTabulkyVykresu predchozi = polozkaTabulky;
    polozkaTabulky = funkce;
    return predchozi;
}

// ---- Construction, reset, copy -----------------------------------------------------------------

CUloha::CUloha()
    : Podlazi(1, 1, 1), Vetve(1, 1, 1), Pripojky(1, 1, 1), SkladTeles(1, 1, 1), ProvozniSkupiny(1, 1, 1),
      TvarovkySpec(1, 1, 1), Vyrobky(1, 1, 1), SpotrebicePudorysu(1, 1, 1), SestavyRozdelovacu(1, 1, 1),
      ZadavaneSpotrebice(1, 1, 1), Spoje(1, 1, 1), TvarovkySpecPracovni(1, 1, 1), SeznamSpotrebicu(1, 1, 1),
      SeznamPodlazi(1, 1, 0), OznaceniVetvi(1, 1)
{
    ArchivniJmeno[0] = 0;
    VerzeZalozeni[0] = 0;
    VerzeUlozeni[0] = 0;
    VzhledStrankyVypln = 0;
    TiskDalsi[0] = TiskDalsi[1] = TiskDalsi[2] = 0;
    GrafModul = nullptr;
    Rusi = 0;
    Inicializuj();
}

CUloha::CUloha(const CUloha& zdroj) : CUloha()
{
    *this = zdroj;
}

CUloha::~CUloha()
{
    Rusi = 1;
    Inicializuj();
    SeznamSpotrebicu.Array.DeleteAll();
}

void CUloha::Inicializuj()
{
    CALL_STACK_MESSAGE("CUloha::Inicializuj()");
    // Header texts; the CAD identifier and the version of the last save stay.
    CisloZakazky.Empty();
    DalsiUdaj.Empty();
    Stavba.Empty();
    Misto.Empty();
    Projektant.Empty();
    Investor.Empty();
    Datum.Empty();
    Poznamka.Empty();
    DoplnkovyText.Empty();
    StrCpyN(ArchivniJmeno, "BezJmena", sizeof ArchivniJmeno);

    Priznaky = 256;
    RezimVypoctu = 0;

    const CConfigZorva& c = ConfigZorva;
    d1 = c.d1;
    d2 = c.d2;
    w1 = c.w1;
    w2 = c.w2;
    u = c.u;
    U = c.U;
    tw1 = c.tw1;
    dt = c.dt;
    to = c.to;
    tStredni = tw1 - dt / 2.0;
    tw1Chlazeni = 18.0;
    dtChlazeni = 2.0;
    toChlazeni = 26.0;

    UrceniDN = 1;
    wMax = 0.5;
    RMax = 0.0;
    wLim = 0.5;
    HodnoceniQssQsp = 90;
    HodnoceniOdchylka = 25;
    UzivatelskeCisloMistnosti = 0;
    ChybyVykresu = 0;

    // Page appearance: the record's own defaults, then the program's page setup; always
    // landscape.
    VzhledStranky = structVzhledStranky();
    VzhledStranky.nOkrajLevy = c.OkrajLevy;
    VzhledStranky.nOkrajPravy = c.OkrajPravy;
    VzhledStranky.nOkrajHorni = c.OkrajHorni;
    VzhledStranky.nOkrajDolni = c.OkrajDolni;
    VzhledStranky.nVazba = c.Vazba;
    VzhledStranky.bZrcadlove = c.Zrcadlove;
    VzhledStranky.nVazbaBokem = c.VazbaBokem;
    VzhledStranky.bObracenePoradi = c.ObracenePoradi;
    VzhledStranky.nOrientace = 2;

    Tisk[0] = 1;
    for (int i = 1; i < PocetTisku; i++)
        Tisk[i] = 0;
    for (int i = 3; i < PocetDalsichTisku; i++)
        TiskDalsi[i] = 0;

    AktualniVetev = nullptr;
    AktualniUsek = nullptr;
    Podlazi.Array.DeleteAll();
    Vetve.Array.DeleteAll();
    Pripojky.Array.DeleteAll();
    SkladTeles.Array.DeleteAll();
    Spoje.Array.DeleteAll();
    ProvozniSkupiny.Array.DeleteAll();
    TvarovkySpec.Array.DeleteAll();
    TvarovkySpecPracovni.DeleteAll();
    Vyrobky.Array.DeleteAll();
    SpotrebicePudorysu.Array.DeleteAll();
    SestavyRozdelovacu.Array.DeleteAll();
    SeznamPodlazi.DeleteAll();
    Podlazi.Array.ResetState();
    Vetve.Array.ResetState();
    Pripojky.Array.ResetState();
    SkladTeles.Array.ResetState();
    Spoje.Array.ResetState();
    ProvozniSkupiny.Array.ResetState();
    TvarovkySpec.Array.ResetState();
    Vyrobky.Array.ResetState();
    SpotrebicePudorysu.Array.ResetState();
    SestavyRozdelovacu.Array.ResetState();

    KUZak.Inicializuj();
    KUPdl.Inicializuj();
    HydraulickyOkruh.Vynuluj();
    Expanze.Vynuluj();

    // A job copy dropped from an undo or redo list owns its copy of the drawing state; the
    // live job keeps the drawing library's object and lets it start an empty drawing.
    if (GrafModul && MazaniUndo) {
        delete GrafModul;
        GrafModul = nullptr;
    }
    if (HandleVykresu && GrafModul && !ImportMistnosti)
        GrafModul->NovyVykres();

    DataTalvek.Inicializuj();
    DataTalvek.RezimVykresu = RezimVykresu ? 1 : 0;

    if (Rusi || UkoncovaniProgramu)
        Kapalina.Inicializuj();
    else if (StartDokoncen && !KopieUndo) {
        Kapalina.NastavVodu();
        CKapalina* kopie = new CKapalina(Kapalina);
        if (!KUZak.Zarad(kopie))
            delete kopie;
    } else
        Kapalina.Inicializuj();

    char verze[64];
    if (RezimVykresu)
        snprintf(verze, sizeof verze, "%s-%s", VerzeProgramu, VerzeVykresu);
    else
        StrCpyN(verze, VerzeProgramu, sizeof verze);
    StrCpyN(VerzeZalozeni, verze, sizeof VerzeZalozeni);

    Zmeneno = 0;
    ZmenenoProVypocet = 0;
    OtevrenaZeZalohy = 0;
    VypocetBezi = 0;
    JakoJednaVetev = 0;
    VypocetBytovychStanic = 0;
    VypocetZGrafModulu = 0;
    FormatKotyIzolace = 0;
    VypocetOchlazovani = 0;
    XpVentilu138a158 = 0;
    ZapocitatQu = 0;
    StredniTeplotaTelesa = 0;
    Zobrazovat3RP = 0;
    NezobrazovatUpozorneniPS = 0;
    NezobrazovatOkoli = 0;
    NezobrazovatPocetBS = 0;
    VolbaA = 1;
    VolbaB = 0;
    VolbaC = 0;
    RezimHodnoceni = 0;
    RegulacniPrvkyVUsecich = 0;
    TkusySoucinitelOdporu = 1;
    ZuzeniLisovanychSpoju = 1;

    tr = 40.0;
    sigma = 5.0;
    tpm = 29.0;
    td = 0.0;
    trChlazeni = 18.0;
    sigmaChlazeni = 2.0;
    tpmChlazeni = 18.0;
    tdChlazeni = 26.0;

    tw1Panelu = 36.0;
    dtPanelu = 2.0;
    tiPanelu = 20.0;
    tw1PaneluChlazeni = 13.0;
    dtPaneluChlazeni = 2.0;
    tiPaneluChlazeni = 26.0;
    VyskaPanelu = 2.7;
    dt3Min = 5.0;
    dt3Max = 30.0;

    NastavitVentilRefSpotrebice = 1;
    NastavitPartnerskyVentil = 1;
    dpVentilRefSpotrebice = 3000;
    dpPartnerskyVentil = 3000;

    CitacIDMistnosti = CitacIDSmycek = CitacIDTeles = CitacIDPrivodu = CitacIDZpatecek = 0;
    DelkaDilatacniPasky = DelkaDilatacniListy = 0.0;
    PomocnaHodnota1 = PomocnaHodnota2 = 0.0;
    NactenaVerze = 2147483647;

    lambda0 = 0.038;
    MetodaIzolace = 0;
    UlozeniPotrubi = -1;
    BytoveStaniceVyrobce = -1;

    KatUdaje1 = structKatUdaje();
    KatUdaje2 = structKatUdaje();
    KatUdajeNovehoUseku = structKatUdaje();
    KatUdaje4 = structKatUdaje();
    KatCislo1 = KatCislo2 = KatCislo3 = 0;

    BytoveStanice = 0;
    Qzdr2 = 0.0;
    dtZasobniku = 25;
    VR = 0;
    Tas = 5;
    DobaSpicky = 20;
    vyska_hz = 0.0;
    DruhaVyska = 0.0;

    UpozornitNaDelkyPrivodu = 1;
}

void CUloha::PredejVychoziVetvi() const
{
    structVychoziVetve& v = VychoziVetve;
    v.Chlazeni = RezimVypoctu == 1 ? 1 : 0;
    v.JakoJednaVetev = JakoJednaVetev;
    v.tw1_H = tw1;
    v.dt_H = dt;
    v.tw1_C = tw1Chlazeni;
    v.dt_C = dtChlazeni;
    v.d1 = d1;
    v.d2 = d2;
    v.w1 = w1;
    v.w2 = w2;
    v.NastavitPartnerskyVentil = NastavitPartnerskyVentil;
    v.dpPartnerskyVentil = dpPartnerskyVentil;
    v.lambda0 = lambda0;
    v.MetodaIzolace = MetodaIzolace;
    v.UlozeniPotrubi = UlozeniPotrubi;
    v.Kapalina = Kapalina.KatUdaje;
    v.RezimKresleni = RezimVykresu ? 1 : 0;
}

// The settings, texts and numbers of a whole-job copy. The mean radiator temperature, its
// switch, the pipe-output switch and the user room numbers are not copied.
void CUloha::KopirujNastaveni(const CUloha& z)
{
    CADID = z.CADID;
    CisloZakazky = z.CisloZakazky;
    DalsiUdaj = z.DalsiUdaj;
    Stavba = z.Stavba;
    Misto = z.Misto;
    Projektant = z.Projektant;
    Investor = z.Investor;
    Datum = z.Datum;
    Poznamka = z.Poznamka;
    DoplnkovyText = z.DoplnkovyText;
    memcpy(VerzeZalozeni, z.VerzeZalozeni, sizeof VerzeZalozeni);
    memcpy(VerzeUlozeni, z.VerzeUlozeni, sizeof VerzeUlozeni);
    memcpy(ArchivniJmeno, z.ArchivniJmeno, sizeof ArchivniJmeno);
    VzhledStranky = z.VzhledStranky;
    memcpy(Tisk, z.Tisk, sizeof Tisk);
    memcpy(TiskDalsi, z.TiskDalsi, sizeof TiskDalsi);

    VypocetOchlazovani = z.VypocetOchlazovani;
    TkusySoucinitelOdporu = z.TkusySoucinitelOdporu;
    NastavitVentilRefSpotrebice = z.NastavitVentilRefSpotrebice;
    NastavitPartnerskyVentil = z.NastavitPartnerskyVentil;
    XpVentilu138a158 = z.XpVentilu138a158;
    dpVentilRefSpotrebice = z.dpVentilRefSpotrebice;
    dpPartnerskyVentil = z.dpPartnerskyVentil;
    Priznaky = z.Priznaky;
    RezimVypoctu = z.RezimVypoctu;
    BytoveStaniceVyrobce = z.BytoveStaniceVyrobce;
    d1 = z.d1;
    d2 = z.d2;
    w1 = z.w1;
    w2 = z.w2;
    u = z.u;
    U = z.U;
    UrceniDN = z.UrceniDN;
    lambda0 = z.lambda0;
    wMax = z.wMax;
    RMax = z.RMax;
    wLim = z.wLim;
    HodnoceniQssQsp = z.HodnoceniQssQsp;
    HodnoceniOdchylka = z.HodnoceniOdchylka;
    ZuzeniLisovanychSpoju = z.ZuzeniLisovanychSpoju;
    MetodaIzolace = z.MetodaIzolace;
    UlozeniPotrubi = z.UlozeniPotrubi;
    tw1 = z.tw1;
    dt = z.dt;
    to = z.to;
    tw1Chlazeni = z.tw1Chlazeni;
    dtChlazeni = z.dtChlazeni;
    toChlazeni = z.toChlazeni;
    tr = z.tr;
    sigma = z.sigma;
    tpm = z.tpm;
    td = z.td;
    trChlazeni = z.trChlazeni;
    sigmaChlazeni = z.sigmaChlazeni;
    tpmChlazeni = z.tpmChlazeni;
    tdChlazeni = z.tdChlazeni;
    BytoveStanice = z.BytoveStanice;
    Zobrazovat3RP = z.Zobrazovat3RP;

    tw1Panelu = z.tw1Panelu;
    dtPanelu = z.dtPanelu;
    tiPanelu = z.tiPanelu;
    tw1PaneluChlazeni = z.tw1PaneluChlazeni;
    dtPaneluChlazeni = z.dtPaneluChlazeni;
    tiPaneluChlazeni = z.tiPaneluChlazeni;
    VyskaPanelu = z.VyskaPanelu;
    dt3Min = z.dt3Min;
    dt3Max = z.dt3Max;
    JakoJednaVetev = z.JakoJednaVetev;
    VypocetBytovychStanic = z.VypocetBytovychStanic;
    VypocetZGrafModulu = z.VypocetZGrafModulu;
    FormatKotyIzolace = z.FormatKotyIzolace;
    vyska_hz = z.vyska_hz;
    DruhaVyska = z.DruhaVyska;
    DelkaDilatacniPasky = z.DelkaDilatacniPasky;
    DelkaDilatacniListy = z.DelkaDilatacniListy;

    Qzdr2 = z.Qzdr2;
    dtZasobniku = z.dtZasobniku;
    VR = z.VR;
    Tas = z.Tas;
    DobaSpicky = z.DobaSpicky;

    NezobrazovatUpozorneniPS = z.NezobrazovatUpozorneniPS;
    NezobrazovatOkoli = z.NezobrazovatOkoli;
    NezobrazovatPocetBS = z.NezobrazovatPocetBS;
    VolbaA = z.VolbaA;
    VolbaB = z.VolbaB;
    VolbaC = z.VolbaC;
    RezimHodnoceni = z.RezimHodnoceni;
}

CUloha& CUloha::operator=(const CUloha& z)
{
    CALL_STACK_MESSAGE("CUloha::operator=()");
    if (this == &z)
        return *this;
    Inicializuj();
    KopirovaniUlohy = 1;
    CVetev::KopieCeleUlohy = 1;

    KopirujNastaveni(z);

    DataTalvek = z.DataTalvek;
    Kapalina = z.Kapalina;
    KUZak.Inicializuj();
    KUZak.KopirujData(z.KUZak);
    KUPdl.Inicializuj();
    KUPdl.KopirujData(z.KUPdl);
    HydraulickyOkruh = z.HydraulickyOkruh;
    Expanze = z.Expanze;

    KopirujSeznam(Podlazi, z.Podlazi, KopiePrirazenim<CPodlazi>);
    KopirujSeznam(Pripojky, z.Pripojky, KopieKonstruktorem<CPripojka>);
    KopirujSeznam(SkladTeles, z.SkladTeles, KopieKonstruktorem<CKUTelesa>);
    KopirujSeznam(ProvozniSkupiny, z.ProvozniSkupiny, KopieKonstruktorem<CProvozniSkupina>);
    KopirujSeznam(Vyrobky, z.Vyrobky, KopieKonstruktorem<CVyrobek>);
    KopirujSeznam(SpotrebicePudorysu, z.SpotrebicePudorysu, KopieKonstruktorem<CSpotrebicPudorysu>);
    KopirujVetveASestavy(z);
    KopirujSpoje(z);

    KatUdaje1 = z.KatUdaje1;
    KatUdaje2 = z.KatUdaje2;
    KatCislo1 = z.KatCislo1;
    KatUdajeNovehoUseku = z.KatUdajeNovehoUseku;
    KatCislo2 = z.KatCislo2;
    KatCislo3 = z.KatCislo3;
    KatUdaje4 = z.KatUdaje4;

    Zmeneno = 1;
    ZmenenoProVypocet = 1;
    CVetev::KopieCeleUlohy = 0;
    KopirovaniUlohy = 0;
    return *this;
}

// ---- The small operations of the job interface -------------------------------------------------

void CUloha::ZobrazitRozteceSmycky(int parametr) { ::ZobrazitRozteceSmycky(this, parametr); }

// The program-wide changed flag is the changed flag of the program's one job; copies of the
// job (undo steps, the file preview) keep theirs to themselves.
CAbstractUloha* CUloha::NastavZmeneno()
{
    Zmeneno = 1;
    if (this == Uloha)
        ZmenaUlohy = 1;
    return this;
}

const char* CUloha::Dej_JmenoSouboru()
{
    return ArchivniJmeno;
}

void CUloha::Dej_AdresarDXF(int druh, const char** vysledek)
{
    if (!vysledek)
        return;
    if (druh == 1)
        *vysledek = ConfigZorva.AdresarDXFVystup;
    else if (druh == 2)
        *vysledek = ConfigZorva.AdresarDXFVstup;
    else
        *vysledek = nullptr;
}

void CUloha::ZobrazVybraneUseky()
{
    AfxDoModal(IDD_USEKY_VYBRANE_VKR, NULL, nullptr);
}

// A changed job is calculated first, quietly towards the drawing library, so that the table
// shows current results.
int CUloha::VytvorTabulku(int druh, int parametr)
{
    CALL_STACK_MESSAGE("CUloha::VytvorTabulku(%d, %d)", druh, parametr);
    if (ZmenenoProVypocet == 1 && !VypocetBezi) {
        VypocetZGrafModulu = 1;
        Vypocet_ulohy(1);
        VypocetZGrafModulu = 0;
    }
    if (druh < 1 || druh > POCET_DRUHU_TABULEK || !tabulkyVykresu[druh].Vytvor)
        return 0;
    return tabulkyVykresu[druh].Vytvor(druh, parametr);
}

// Each kind destroys its own table, once.
void CUloha::ZrusTabulku(int druh)
{
    CALL_STACK_MESSAGE("CUloha::ZrusTabulku(%d)", druh);
    if (druh < 1 || druh > POCET_DRUHU_TABULEK || !tabulkyVykresu[druh].Zrus)
        return;
    tabulkyVykresu[druh].Zrus(druh);
}

int CUloha::Dej_PolozkuTabulky(int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky,
                               double* realne, int* cele, CString* text)
{
    if (!polozkaTabulky)
        return 0;
    return polozkaTabulky(tabulka, radek, sloupec, regulace, priznaky, realne, cele, text);
}

CAbstractUloha* CUloha::NastavChybyVykresu(int chyby)
{
    ChybyVykresu = chyby;
    return this;
}

int CUloha::Dej_NoveIDMistnosti()
{
    return ++CitacIDMistnosti;
}

int CUloha::Dej_NoveIDSmycky()
{
    return ++CitacIDSmycek;
}

int CUloha::Dej_NoveIDTelesa()
{
    return ++CitacIDTeles;
}

int CUloha::Dej_NoveIDUsekuSmycky(int privod)
{
    return privod ? ++CitacIDPrivodu : ++CitacIDZpatecek;
}

// The drawing library marks the storey at a level (bit 8) with its two values; every other
// storey loses the mark and the values. Answers the number of storeys.
int CUloha::OznacPodlazi(double vyska, int a, int b)
{
    int pocet = 0;
    for (int i = 0; i < Podlazi.Array.Count; i++) {
        CPodlazi* p = Podlazi.Array.At(i);
        if (!p)
            continue;
        pocet++;
        if (p->cislo == vyska) {
            p->Priznaky |= 0x8u;
            p->Hodnota1 = a;
            p->Hodnota2 = b;
        } else {
            p->Priznaky &= ~0x8u;
            p->Hodnota1 = 0.0;
            p->Hodnota2 = 0.0;
        }
    }
    return pocet;
}

int CUloha::JeZeZalohy()
{
    return OtevrenaZeZalohy;
}

namespace {

// The rows of one presetting table of a valve size, back in the catalogue's record form.
void VydejRadky(const CDNVentilu& d, XDN& x)
{
    if (d.NastaveniA.Array.Count > 0)
    {
        for (int i = 0; i < d.NastaveniA.Array.Count; i++)
            if (const CNastA* r = d.NastaveniA.Array.At(i))
            {
                XNastA* a = new XNastA;
                a->PC = r->PC;
                a->Alfa = r->Alfa;
                a->Provedeni = r->Pr;
                a->Np = r->Np;
                a->kv = r->kv;
                a->Xp = r->Xp;
                a->Cislo2 = r->Priznak;
                a->Hodnota6 = r->Parametr;
                x.NastA.Add(a);
            }
    }
    else if (d.NastaveniB.Array.Count > 0)
    {
        for (int i = 0; i < d.NastaveniB.Array.Count; i++)
            if (const CNastB* r = d.NastaveniB.Array.At(i))
            {
                XNastB* b = new XNastB;
                b->PC = r->PC;
                b->Cislo2 = r->Cislo;
                b->Hodnota1 = r->Hodnota;
                b->V = r->V;
                x.NastB.Add(b);
            }
    }
    else if (d.NastaveniC.Array.Count > 0)
    {
        for (int i = 0; i < d.NastaveniC.Array.Count; i++)
            if (const CNastC* r = d.NastaveniC.Array.At(i))
            {
                XNastC* c = new XNastC;
                c->PC = r->PC;
                c->Np = r->Np;
                c->Provedeni = r->Pr;
                c->Text2 = r->Text2;
                c->dpMin = r->dpMin;
                c->V = r->V;
                x.NastC.Add(c);
            }
    }
    else if (d.NastaveniD.Array.Count > 0)
    {
        for (int i = 0; i < d.NastaveniD.Array.Count; i++)
            if (const CNastD* r = d.NastaveniD.Array.At(i))
            {
                XNastD* n = new XNastD;
                char text[64];
                snprintf(text, sizeof text, "%.3f", r->Np);
                n->Cislo1 = r->Cislo1;
                n->Nastaveni = text;
                n->Provedeni = r->Provedeni;
                n->Vn = r->Vn;
                n->Typ = r->OznaceniTypu;
                n->Fc = r->Fc;
                n->FcH = r->FcH;
                n->kvs = r->kvs;
                n->Cislo2 = r->Cislo2;
                n->Hodnota5 = r->Hodnota;
                x.NastD.Add(n);
            }
    }
    else
    {
        for (int i = 0; i < d.NastaveniE.Array.Count; i++)
            if (const CNastE* r = d.NastaveniE.Array.At(i))
            {
                XNastE* e = new XNastE;
                e->Cislo1 = r->Cislo1;
                e->DelkaHadice = r->Delka;
                e->Provedeni = r->Provedeni;
                e->Typ = r->Typ;
                e->kvsHAD = r->kvsHAD;
                e->kvsKON = r->kvsKON;
                e->Cislo2 = r->Cislo2;
                e->Hodnota3 = r->Hodnota;
                x.NastE.Add(e);
            }
    }
}

// A valve type of the job catalogue as the catalogue's record: what the take-over from the
// catalogue reads, written back.
XVentil* VydejVentil(const CKUVentilu& t)
{
    XVentil* x = new XVentil;
    char cislo[16];
    snprintf(cislo, sizeof cislo, "%d", t.KC);
    x->SouborKat = t.KatUdaje.Soubor;
    x->ModelID.Add(t.Model);
    x->TypID = cislo;
    x->VentilID = t.KatUdaje.PolozkaID;
    x->Kod = t.Kod;
    x->Cislo2 = t.IndexKodu;
    x->Text2 = t.Zkratka;
    x->Text3 = t.DalsiText;
    x->Text5 = t.Znacka;
    x->Text6 = t.NazevModelu;
    x->Oznaceni = t.OznaceniTypu;
    x->Provedeni = t.Provedeni;
    x->ZkratkaZnacky = t.ZkratkaZnacky;
    x->Text1 = t.Poznamka;
    x->Cislo3 = t.Parametr1;
    x->Cislo4 = t.Parametr2;
    for (int i = 0; i < t.SeznamDN.Array.Count; i++)
    {
        const CDNVentilu* d = t.SeznamDN.Array.At(i);
        if (!d) continue;
        XDN* n = new XDN;
        n->DNID = d->IdPolozky;
        n->DN = d->DN;
        n->IndexDN = d->IndexDN;
        n->kvs = d->kvs;
        n->Hodnota1 = d->Parametr1;
        n->Hodnota2 = d->Parametr2;
        n->Hodnota3 = d->Parametr3;
        n->Hodnota4 = d->Parametr4;
        n->Hodnota5 = d->Parametr5;
        n->Hodnota6 = d->Vmin;
        n->Vmax = d->Vmax;
        n->Cislo2 = d->Parametr6;
        n->Hodnota7 = d->Parametr7;
        n->Fc = d->Fc;
        n->dpSetD = d->SetD;
        n->dpSetH = d->SetH;
        n->IndexV = d->IndexV;
        n->Rozmer = d->Rozmer;
        n->Rozmer2 = d->Text2;
        n->Poznamka = d->Poznamka;
        n->Text3 = d->Text1;
        VydejRadky(*d, *n);
        x->DNs.Add(n);
    }
    return x;
}

} // namespace

int CUloha::Dej_VentilyKUZak(TIndirectArray<XVentil>* seznam)
{
    if (!seznam) return 0;
    seznam->DeleteAll();
    int pocet = 0;
    for (int i = 0; i < KUZak.Ventily.Array.Count; i++)
    {
        const CKUVentilu* t = KUZak.Ventily.Array.At(i);
        if (!t) continue;
        seznam->Add(VydejVentil(*t));
        pocet++;
    }
    return pocet;
}

// ---- Taking branches out and deleting them -----------------------------------------------------

// What the rest of the job keeps of a branch that leaves it: the current branch and section,
// and the sub-branches it feeds, whose parent section goes with it.
void CUloha::OdpojVetev(CVetev* vetev)
{
    if (!vetev)
        return;
    if (AktualniVetev == vetev)
        AktualniVetev = nullptr;
    OdpojOdkazyNaVetev(vetev);
}

CAbstractVetev* CUloha::VyjmiVetev(int cislo, char pismeno)
{
    CALL_STACK_MESSAGE("CUloha::VyjmiVetev(%d, %d)", cislo, (int)pismeno);
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* vetev = Vetve.Array.At(i);
        if (!vetev || vetev->Dej_Cislo() != cislo || (signed char)vetev->Dej_Index() != (signed char)pismeno)
            continue;
        OdpojVetev(vetev);
        Vetve.Array.Detach(i);
        LinkSpotrebice();
        ObnovOknoUlohy(0, 0);
        return vetev;
    }
    return nullptr;
}

int CUloha::PridejVetev(CAbstractVetev* vetev)
{
    CVetev* v = dynamic_cast<CVetev*>(vetev);
    if (!v)
        return 0;
    Vetve.Array.Add(v);
    return 1;
}

void CUloha::ZrusVetev(int cislo, char pismeno)
{
    CALL_STACK_MESSAGE("CUloha::ZrusVetev(%d, %d)", cislo, (int)pismeno);
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* vetev = Vetve.Array.At(i);
        if (!vetev || vetev->Dej_Cislo() != cislo || (signed char)vetev->Dej_Index() != (signed char)pismeno)
            continue;
        OdpojVetev(vetev);
        Vetve.Array.Delete(i);
        Zmeneno = 1;
        LinkSpotrebice();
        ObnovOknoUlohy(0, 0);
        return;
    }
}

void CUloha::OdeberVetev(const CVetev* vetev)
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (v != vetev)
            continue;
        OdpojVetev(v);
        Vetve.Array.Delete(i);
        Zmeneno = 1;
        return;
    }
}
