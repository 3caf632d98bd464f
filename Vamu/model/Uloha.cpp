#include "Uloha.h"

#include <math.h>
#include <new>
#include <string.h>

#include "CallStack.h"
#include "KUVerze.h"
#include "Spotrebic.h"
#include "Vychozi.h"
#include "afxseams.h"
#include "commdef.h"
#include "idstream.h"
#include "poznamka.h"
#include "str.h"
#include "trace.h"

const char HlavickaUlohy[] = "VM016";

namespace {

const int VerzeProgramu = 16;

BOOL CtiInt(CIdStream& st, int& hodnota)
{
    return st.Read(&hodnota, 4);
}

BOOL PisInt(CIdStream& st, int hodnota)
{
    return st.Write(&hodnota, 4);
}

// The page appearance as the program has always written it: 36 bytes of the record with
// 16-bit margins, orientation and paper fields.
BOOL CtiVzhled(CIdStream& st, structVzhledStranky& v, WORD& vypln, DWORD& ukazatel)
{
    WORD okraje[5];
    WORD orientace = 0, papir = 0, delka = 0, sirka = 0;
    int zrcadlove = 0, vazbaBokem = 0, zdroj = 0;
    BOOL ok = st.Read(okraje, sizeof okraje) && st.Read(&vypln, 2) && CtiInt(st, zrcadlove) &&
              CtiInt(st, vazbaBokem) && st.Read(&orientace, 2) && st.Read(&papir, 2) && st.Read(&delka, 2) &&
              st.Read(&sirka, 2) && CtiInt(st, zdroj) && st.Read(&ukazatel, 4);
    if (!ok) return FALSE;
    v.nOkrajLevy = okraje[0];
    v.nOkrajPravy = okraje[1];
    v.nOkrajHorni = okraje[2];
    v.nOkrajDolni = okraje[3];
    v.nVazba = okraje[4];
    v.bZrcadlove = zrcadlove;
    v.nVazbaBokem = vazbaBokem;
    v.nOrientace = orientace;
    v.nPapir = papir;
    v.nDelkaPapiru = delka;
    v.nSirkaPapiru = sirka;
    v.nZdroj = zdroj;
    return TRUE;
}

BOOL PisVzhled(CIdStream& st, const structVzhledStranky& v, WORD vypln, DWORD ukazatel)
{
    WORD okraje[5] = { v.nOkrajLevy, v.nOkrajPravy, v.nOkrajHorni, v.nOkrajDolni, v.nVazba };
    WORD orientace = (WORD)v.nOrientace, papir = (WORD)v.nPapir, delka = (WORD)v.nDelkaPapiru,
         sirka = (WORD)v.nSirkaPapiru;
    return st.Write(okraje, sizeof okraje) && st.Write(&vypln, 2) && PisInt(st, v.bZrcadlove) &&
           PisInt(st, v.nVazbaBokem) && st.Write(&orientace, 2) && st.Write(&papir, 2) && st.Write(&delka, 2) &&
           st.Write(&sirka, 2) && PisInt(st, v.nZdroj) && st.Write(&ukazatel, 4);
}

// The documents of the seven print flags of version 1, by their place in document order.
const int TiskyVerze1[7] = { 0, 1, 3, 4, 5, 6, 7 };

}  // namespace

CUloha::CUloha() : SeznamPodlazi(1, 1, 1), SeznamVetvi(1, 1, 1), SeznamSablon(1, 1, 1)
{
    VerzeText[0] = 0;
    UlozenoVerzi[0] = 0;
    StavStranky3 = 1;
    Zmeneno = 0;
    NeplatneVysledky = NeplatneVysledkyCV = 0;
    Inicializuj();
}

CUloha::~CUloha()
{
    Inicializuj();
    if (Uloha == this) Uloha = nullptr;
}

void CUloha::Inicializuj()
{
    CALL_STACK_MESSAGE("CUloha::Inicializuj()");
    MazaniUlohy = 1;
    Archiv.Empty();
    TextB.Empty();
    Stavba.Empty();
    Misto.Empty();
    Projektant.Empty();
    Zadavatel.Empty();
    Datum.Empty();
    Poznamka.Empty();
    StrCpyN(NazevSouboru, "BezJmena", sizeof NazevSouboru);
    tw1SV = ImplicitniHodnoty.tw1SV;
    tw1TV = ImplicitniHodnoty.tw1TV;
    to = ImplicitniHodnoty.to;
    dt = ImplicitniHodnoty.dt;
    Rezerva2 = 1.0;
    Rezerva1 = 0.35;
    hPodlazi = 0.0;
    MetodaDN = 1;
    d1 = ImplicitniHodnoty.d1;
    d2 = ImplicitniHodnoty.d2;
    w1 = ImplicitniHodnoty.w1;
    w2 = ImplicitniHodnoty.w2;
    LisovaneSpoje = 1;
    KoefTKusu = 1;
    lambda0 = 0.038;
    MetodaIzolace = -1;
    UlozeniIzolace = -1;
    w = 0.8;
    wCV = 0.8;
    R = 0.0;
    wlim = 0.8;
    DTSV = DTTV = 0;
    PartnerskyVentil = 1;
    dpPartner = 3000;
    StavStranky1 = StavStranky2 = 0;
    VzhledStranky = structVzhledStranky();
    VzhledStranky.nOrientace = 2;
    VzhledStrankyVypln = 0;
    VzhledStrankyUkazatel = 0;
    for (int i = 0; i < PocetTisku; i++)
    {
        Tisk[i] = 0;
        NovaStrana[i] = 1;
    }
    KUZak.Vyprazdni();
    if (!UkonceniProgramu) Kapalina.NastavVodu();
    SeznamPodlazi.Array.DeleteAll();
    SeznamVetvi.Array.DeleteAll();
    SeznamSablon.Array.DeleteAll();
    MazaniUlohy = 0;
    OptimalizovatM = 1;
}

BOOL CUloha::CtiTexty(CIdStream& st)
{
    return st.ReadShortString(TextA) && st.ReadShortString(Archiv) && st.ReadShortString(TextB) &&
           st.ReadShortString(Stavba) && st.ReadShortString(Misto) && st.ReadShortString(Projektant) &&
           st.ReadShortString(Zadavatel) && st.ReadShortString(Datum) &&
           st.ReadShortString(VerzeText, sizeof VerzeText) && st.ReadShortString(UlozenoVerzi, sizeof UlozenoVerzi) &&
           st.ReadString(Poznamka);
}

BOOL CUloha::CtiHlavicku(CIdStream& st)
{
    if (CtiTexty(st)) return TRUE;
    Inicializuj();
    return FALSE;
}

BOOL CUloha::Load(CIdStream& st, int verze)
{
    CALL_STACK_MESSAGE("CUloha::Load%d()", verze);
    if (!CtiTexty(st))
    {
        Inicializuj();
        return FALSE;
    }
    BOOL ok = st.Read(&tw1SV, 8) && st.Read(&tw1TV, 8) && st.Read(&dt, 8) && st.Read(&to, 8) &&
              st.Read(&Rezerva1, 8) && st.Read(&lambda0, 8) && st.Read(&Rezerva2, 8) && st.Read(&hPodlazi, 8) &&
              CtiInt(st, MetodaDN) && CtiInt(st, d1) && CtiInt(st, d2) && st.Read(&w1, 8) && st.Read(&w2, 8) &&
              st.Read(&w, 8) && st.Read(&wCV, 8) && st.Read(&wlim, 8) && st.Read(&R, 8) && CtiInt(st, LisovaneSpoje) &&
              CtiInt(st, DTSV) && CtiInt(st, DTTV);
    if (ok && verze == 1)
        for (int i = 0; ok && i < 7; i++) ok = CtiInt(st, Tisk[TiskyVerze1[i]]);
    if (ok && verze >= 2)
        for (int i = 0; ok && i < PocetTisku; i++) ok = CtiInt(st, Tisk[i]);
    if (ok && verze >= 3) ok = CtiInt(st, PartnerskyVentil) && CtiInt(st, dpPartner);
    if (ok && verze >= 4) ok = CtiInt(st, MetodaIzolace) && CtiInt(st, UlozeniIzolace);
    if (ok && verze >= 5) ok = CtiInt(st, OptimalizovatM);
    ok = ok && CtiVzhled(st, VzhledStranky, VzhledStrankyVypln, VzhledStrankyUkazatel) && st.Get(KUZak) &&
         st.Get(Kapalina) && st.Get(SeznamPodlazi) && st.Get(SeznamVetvi) && st.Get(SeznamSablon);
    if (!ok)
    {
        Inicializuj();
        return FALSE;
    }
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* vetev = SeznamVetvi.Array.At(i);
        if (!vetev) continue;
        vetev->roSV = Kapalina.DejHustotu(vetev->tw1SV);
        bool maTV = !isnan(vetev->tw1TV) && !IsNoValue(vetev->tw1TV) && vetev->tw1TV > 0.0;
        vetev->roTV = Kapalina.DejHustotu(maTV ? vetev->tw1TV : tw1TV);
    }
    LinkSpotrebice(*this);
    LinkKUZak();
    LinkPodlazi();
    NeplatneVysledky = 1;
    return TRUE;
}

BOOL CUloha::Store(CIdStream& st) const
{
    BOOL ok = st.WriteShortString(TextA) && st.WriteShortString(Archiv) && st.WriteShortString(TextB) &&
              st.WriteShortString(Stavba) && st.WriteShortString(Misto) && st.WriteShortString(Projektant) &&
              st.WriteShortString(Zadavatel) && st.WriteShortString(Datum) && st.WriteShortString(VerzeText) &&
              st.WriteShortString(UlozenoVerzi) && st.WriteString(Poznamka) && st.Write(&tw1SV, 8) &&
              st.Write(&tw1TV, 8) && st.Write(&dt, 8) && st.Write(&to, 8) && st.Write(&Rezerva1, 8) &&
              st.Write(&lambda0, 8) && st.Write(&Rezerva2, 8) && st.Write(&hPodlazi, 8) && PisInt(st, MetodaDN) &&
              PisInt(st, d1) && PisInt(st, d2) && st.Write(&w1, 8) && st.Write(&w2, 8) && st.Write(&w, 8) &&
              st.Write(&wCV, 8) && st.Write(&wlim, 8) && st.Write(&R, 8) && PisInt(st, LisovaneSpoje) &&
              PisInt(st, DTSV) && PisInt(st, DTTV);
    for (int i = 0; ok && i < PocetTisku; i++) ok = PisInt(st, Tisk[i]);
    return ok && PisInt(st, PartnerskyVentil) && PisInt(st, dpPartner) && PisInt(st, MetodaIzolace) &&
           PisInt(st, UlozeniIzolace) && PisInt(st, OptimalizovatM) &&
           PisVzhled(st, VzhledStranky, VzhledStrankyVypln, VzhledStrankyUkazatel) && st.Put(KUZak) &&
           st.Put(Kapalina) && st.Put(SeznamPodlazi) && st.Put(SeznamVetvi) && st.Put(SeznamSablon);
}

int CUloha::NastavNazevSouboru(const char* nazev)
{
    if (!nazev) nazev = "";
    if (strlen(nazev) >= sizeof NazevSouboru)
    {
        TRACE_ERROR("Překročena délka řetězce");
        return 0;
    }
    StrCpyN(NazevSouboru, nazev, sizeof NazevSouboru);
    return 1;
}

void CUloha::OdeberVetev(CVetev* vetev)
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) == vetev)
        {
            SeznamVetvi.Array.Delete(i);
            Zmeneno = 1;
            return;
        }
}

CRoot* VytvorUlohu()
{
    return new (std::nothrow) CUloha;
}

int KontrolaHlavicky(const char* hlavicka, const char* soubor)
{
    CALL_STACK_MESSAGE("KontrolaHlavicky(%s, %s)", hlavicka ? hlavicka : "", soubor ? soubor : "");
    const char* text = hlavicka ? hlavicka : "";
    size_t delka = strlen(text);
    bool nase = delka == 5 && text[0] == 'V' && text[1] == 'M';
    if (!nase)
    {
        if (soubor)
        {
            CString zprava;
            zprava.Format("Soubor %s není souborem pro program Vamu.", soubor);
            AfxMessageBox(zprava, MB_OK | MB_ICONINFORMATION);
        }
        return 0;
    }
    int verze = 0;
    for (const char* p = text + 2; *p >= '0' && *p <= '9'; p++) verze = verze * 10 + (*p - '0');
    if (verze > VerzeProgramu)
    {
        if (soubor)
        {
            CString zprava;
            zprava.Format("Pro načtení souboru %s je třeba vyšší verze programu Vamu.\nKontaktujte firmu Kalmero",
                          soubor);
            AfxMessageBox(zprava, MB_OK | MB_ICONINFORMATION);
        }
        return 0;
    }
    return 1;
}

namespace {

BOOL NactiUlohu(CRoot* objekt, CIdStream& st, int verze)
{
    return static_cast<CUloha*>(objekt)->Load(st, verze);
}
template <int Verze>
BOOL NactiUlohuVerze(CRoot* objekt, CIdStream& st)
{
    return NactiUlohu(objekt, st, Verze);
}
BOOL CtiHlavickuUlohy(CRoot* objekt, CIdStream& st)
{
    return static_cast<CUloha*>(objekt)->CtiHlavicku(st);
}

}  // namespace

int RegistraceTrid(CIdStream& st, int rezim)
{
    if (rezim == 2)
    {
        if (!st.RegisterClass(CUloha::ClassID, 5, VytvorUlohu, CtiHlavickuUlohy, IdStreamStore<CUloha>)) return 0;
        for (int verze = 4; verze >= 0; verze--)
            if (!st.RegisterLoad(CUloha::ClassID, (WORD)verze, VytvorUlohu, CtiHlavickuUlohy)) return 0;
        return 1;
    }
    if (rezim != 0) return 1;
    return st.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) &&
           st.RegisterClass(CUloha::ClassID, 5, VytvorUlohu, NactiUlohuVerze<5>, IdStreamStore<CUloha>) &&
           st.RegisterLoad(CUloha::ClassID, 4, VytvorUlohu, NactiUlohuVerze<4>) &&
           st.RegisterLoad(CUloha::ClassID, 3, VytvorUlohu, NactiUlohuVerze<3>) &&
           st.RegisterLoad(CUloha::ClassID, 2, VytvorUlohu, NactiUlohuVerze<2>) &&
           st.RegisterLoad(CUloha::ClassID, 1, VytvorUlohu, NactiUlohuVerze<1>) &&
           st.RegisterLoad(CUloha::ClassID, 0, VytvorUlohu, NactiUlohuVerze<0>) && RegistrujTridyKUZak(st, FALSE) &&
           RegistrujVetev(st, FALSE) && RegistrujUsek(st, FALSE) && RegistrujOdporZ(st, FALSE) &&
           RegistrujVentil(st, FALSE) && RegistrujSpotrebic(st, FALSE) && RegistrujPodlazi(st, FALSE) &&
           RegistrujSablonu(st, FALSE) && CPoznamka::Register(st);
}
