#include "Uloha.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "Perzistence.h"
#include "Spotrebic.h"
#include "commdef.h"
#include "idstream.h"
#include "poznamka.h"
#include "str.h"
#include "trace.h"

CUloha* Uloha = nullptr;
structImplicitniHodnoty ImplicitniHodnoty = { 0, 0, 0.0, 0.0, 0.7, 0.35, 60.0, 5.0, 20.0 };
char VerzeProgramu[20] = "2.1.8";
int ZaviraniHlavnihoOkna = 0;

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// The stored page appearance: the 36 bytes of the record as the program has always written it.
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
    int zrcadlove = v.bZrcadlove, vazbaBokem = v.nVazbaBokem, zdroj = v.nZdroj;
    return st.Write(okraje, sizeof okraje) && st.Write(&vypln, 2) && PisInt(st, zrcadlove) &&
           PisInt(st, vazbaBokem) && st.Write(&orientace, 2) && st.Write(&papir, 2) && st.Write(&delka, 2) &&
           st.Write(&sirka, 2) && PisInt(st, zdroj) && st.Write(&ukazatel, 4);
}

}  // namespace

// ---- CPodlazi -----------------------------------------------------------------------------

CPodlazi::CPodlazi()
{
    Inicializuj();
}

void CPodlazi::Inicializuj()
{
    Cislo1 = 0;
    Rezerva = nullptr;
    Cislo = 1.0;
    Hodnoty[0] = Hodnoty[1] = Hodnoty[2] = 0.0;
    KonstrukcniVyska = 0.0;
    VyskaOsyTelesa = 0.0;
}

BOOL CPodlazi::Load(CIdStream& st, int)
{
    Inicializuj();
    return CtiInt(st, Cislo1) && CtiDouble(st, Cislo) && CtiDouble(st, Hodnoty, 3) &&
           CtiDouble(st, KonstrukcniVyska) && CtiDouble(st, VyskaOsyTelesa);
}

BOOL CPodlazi::Store(CIdStream& st) const
{
    return PisInt(st, Cislo1) && PisDouble(st, Cislo) && PisDouble(st, Hodnoty, 3) &&
           PisDouble(st, KonstrukcniVyska) && PisDouble(st, VyskaOsyTelesa);
}

int RegistracePodlazi(CIdStream& st, int rezim)
{
    if (rezim != 0) return 1;
    return RegistrujTridu<CPodlazi, 0>(st) & 1;
}

// ---- CUloha -------------------------------------------------------------------------------

CUloha::CUloha() : SeznamPodlazi(1, 1, 1), SeznamVetvi(1, 1, 1)
{
    if (!Uloha) Uloha = this;
    Rezerva1.Empty();
    VerzeUlozeni[0] = 0;
    Inicializuj();
}

CUloha::~CUloha()
{
    // The branches go first: the appliances that stand for connected branches unlink themselves.
    SeznamVetvi.Array.DeleteAll();
    if (Uloha == this) Uloha = nullptr;
}

void CUloha::Inicializuj()
{
    CALL_STACK_MESSAGE("CUloha::Inicializuj()");
    Archiv.Empty();
    Rezerva2.Empty();
    Stavba.Empty();
    Misto.Empty();
    Projektant.Empty();
    Zadavatel.Empty();
    Datum.Empty();
    Poznamka.Empty();
    StrCpyN(NazevSouboru, "BezJmena", sizeof NazevSouboru);
    Oteplovani = 0;
    DimN0 = ImplicitniHodnoty.d1;
    DimN1 = ImplicitniHodnoty.d2;
    DimV0 = ImplicitniHodnoty.w1;
    DimV1 = ImplicitniHodnoty.w2;
    u = ImplicitniHodnoty.u;
    U = ImplicitniHodnoty.U;
    tw1 = ImplicitniHodnoty.tw1;
    dt = ImplicitniHodnoty.dt;
    to = ImplicitniHodnoty.to;
    Rezerva5 = 0;
    wVetve = 0.5;
    wlim = 0.5;
    RVetve = 0.0;
    lambda0 = 0.038;
    MetodaIzolace = -1;
    UlozeniPotrubi = -1;
    VzhledStranky = structVzhledStranky();
    VzhledStranky.nOrientace = 2;
    VzhledStrankyVypln = 0;
    VzhledStrankyUkazatel = 0;
    for (int& r : Rezerva6) r = 0;
    VybranaVetev = nullptr;
    VybranyUsek = nullptr;
    SeznamPodlazi.Array.DeleteAll();
    SeznamVetvi.Array.DeleteAll();
    KUZak.Vyprazdni();
    if (!ZaviraniHlavnihoOkna) Kapalina.NastavVodu();
    StrCpyN(VerzeVytvoreni, VerzeProgramu, sizeof VerzeVytvoreni);
    Zmeneno = 0;
    NeplatneVysledky = 0;
    Rezerva3 = 1;
    KoefTKusu = 1;
    Rezerva4 = 0;
    MetodaVypoctu = 0;
    Zobrazit3RP = 0;
    LisovaneSpoje = 0;
    PartnerskyVentil = 1;
    dpPartner = 3000;
    hz = 0.0;
    Rezerva7 = 0.0;
    OptimalizovatM = 1;
}

int CUloha::SetFileName(const char* jmeno)
{
    if (!jmeno || strlen(jmeno) >= sizeof NazevSouboru)
    {
        TRACE_ERROR("Překročena délka řetězce");
        return 0;
    }
    StrCpyN(NazevSouboru, jmeno, sizeof NazevSouboru);
    return 1;
}

BOOL CUloha::NactiTexty(CIdStream& st)
{
    return st.ReadShortString(Rezerva1) && st.ReadShortString(Archiv) && st.ReadShortString(Rezerva2) &&
           st.ReadShortString(Stavba) && st.ReadShortString(Misto) && st.ReadShortString(Projektant) &&
           st.ReadShortString(Zadavatel) && st.ReadShortString(Datum) &&
           st.ReadShortString(VerzeVytvoreni, sizeof VerzeVytvoreni) &&
           st.ReadShortString(VerzeUlozeni, sizeof VerzeUlozeni) && st.ReadString(Poznamka);
}

BOOL CUloha::Load(CIdStream& st, int verze)
{
    CALL_STACK_MESSAGE("CUloha::Load%d()", verze);
    BOOL ok = NactiTexty(st) && CtiVzhled(st, VzhledStranky, VzhledStrankyVypln, VzhledStrankyUkazatel) &&
              CtiInty(st, Rezerva6, 8) && CtiInt(st, Oteplovani) && CtiInt(st, DimN0) && CtiInt(st, DimN1) &&
              CtiDouble(st, DimV0) && CtiDouble(st, DimV1) && CtiDouble(st, u) && CtiDouble(st, U) &&
              CtiDouble(st, tw1) && CtiDouble(st, dt) && CtiDouble(st, to) && CtiDouble(st, hz) &&
              CtiDouble(st, Rezerva7) && CtiInt(st, Rezerva5);
    if (ok && verze <= 3) ok = CtiDouble(st, lambda0);
    ok = ok && CtiDouble(st, wVetve) && CtiDouble(st, RVetve) && CtiInt(st, Rezerva3) && CtiInt(st, Zobrazit3RP);
    if (ok && verze >= 2) ok = CtiInt(st, KoefTKusu);
    if (ok && verze >= 3) ok = CtiInt(st, Rezerva4) && CtiInt(st, LisovaneSpoje);
    if (ok && verze >= 1) ok = CtiDouble(st, wlim);
    if (ok && verze >= 4) ok = CtiDouble(st, lambda0) && CtiInt(st, UlozeniPotrubi) && CtiInt(st, MetodaIzolace);
    if (ok && verze >= 5) ok = CtiInt(st, PartnerskyVentil) && CtiInt(st, dpPartner);
    if (ok && verze >= 6) ok = CtiInt(st, OptimalizovatM);
    if (ok)
    {
        SeznamPodlazi.Array.DeleteAll();
        SeznamVetvi.Array.DeleteAll();
        ok = st.Get(SeznamPodlazi) && st.Get(SeznamVetvi) && st.Get(KUZak) && st.Get(Kapalina);
    }
    if (ok)
    {
        NastavHustoty();
        LinkSpotrebice(*this);
        LinkKUZak();
        LinkPodlazi();
        // The limit for highlighting is the program's, not the file's.
        if (verze >= 1) wlim = 0.5;
    }
    else
        Inicializuj();
    Zmeneno = 0;
    NeplatneVysledky = 1;
    if (verze >= 3) Rezerva4 = 0;
    return ok;
}

BOOL CUloha::LoadInfo(CIdStream& st)
{
    BOOL ok = NactiTexty(st);
    if (!ok) Inicializuj();
    return ok;
}

BOOL CUloha::Store(CIdStream& st) const
{
    return st.WriteShortString(Rezerva1) && st.WriteShortString(Archiv) && st.WriteShortString(Rezerva2) &&
           st.WriteShortString(Stavba) && st.WriteShortString(Misto) && st.WriteShortString(Projektant) &&
           st.WriteShortString(Zadavatel) && st.WriteShortString(Datum) && st.WriteShortString(VerzeVytvoreni) &&
           st.WriteShortString(VerzeUlozeni) && st.WriteString(Poznamka) &&
           PisVzhled(st, VzhledStranky, VzhledStrankyVypln, VzhledStrankyUkazatel) && PisInty(st, Rezerva6, 8) &&
           PisInt(st, Oteplovani) && PisInt(st, DimN0) && PisInt(st, DimN1) && PisDouble(st, DimV0) &&
           PisDouble(st, DimV1) && PisDouble(st, u) && PisDouble(st, U) && PisDouble(st, tw1) && PisDouble(st, dt) &&
           PisDouble(st, to) && PisDouble(st, hz) && PisDouble(st, Rezerva7) && PisInt(st, Rezerva5) &&
           PisDouble(st, wVetve) && PisDouble(st, RVetve) && PisInt(st, Rezerva3) && PisInt(st, Zobrazit3RP) &&
           PisInt(st, KoefTKusu) && PisInt(st, Rezerva4) && PisInt(st, LisovaneSpoje) && PisDouble(st, wlim) &&
           PisDouble(st, lambda0) && PisInt(st, UlozeniPotrubi) && PisInt(st, MetodaIzolace) &&
           PisInt(st, PartnerskyVentil) && PisInt(st, dpPartner) && PisInt(st, OptimalizovatM) &&
           st.Put(SeznamPodlazi) && st.Put(SeznamVetvi) && st.Put(KUZak) && st.Put(Kapalina);
}

CPodlazi* CUloha::Dej_PodlaziVeVysce(double cislo) const
{
    for (int i = 0; i < SeznamPodlazi.Count; i++)
        if (SeznamPodlazi.Array.At(i) && SeznamPodlazi.Array.At(i)->Cislo == cislo) return SeznamPodlazi.Array.At(i);
    return nullptr;
}

CVetev* CUloha::Dej_Vetev(int cislo) const
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->Cislo == cislo) return SeznamVetvi.Array.At(i);
    return nullptr;
}

CVetev* CUloha::Dej_VetevPodleOznaceni(const char* oznaceni) const
{
    if (!oznaceni || (oznaceni[0] != 'V' && oznaceni[0] != 'v')) return nullptr;
    // The leading digits after the letter; a number too long for an int names no branch.
    int cislo = 0;
    const char* p = oznaceni + 1;
    for (; *p >= '0' && *p <= '9'; p++)
    {
        if (cislo > 100000000) return nullptr;
        cislo = cislo * 10 + (*p - '0');
    }
    return Dej_Vetev(cislo);
}

namespace {

template <class Lepsi>
CVetev* KrajniVetev(const TIdPtrArray<CVetev>& vetve, Lepsi lepsi)
{
    CVetev* vybrana = nullptr;
    double nejlepsi = 0.0;
    for (int i = 0; i < vetve.Count; i++)
    {
        CVetev* v = vetve.Array.At(i);
        if (!v || !v->JePripojenaKoncova()) continue;
        const CUsek* prvni = v->UsekyT.Array.At(0);
        if (!prvni || !MaHodnotu(prvni->tk)) continue;
        if (!vybrana || lepsi(prvni->tk, nejlepsi))
        {
            vybrana = v;
            nejlepsi = prvni->tk;
        }
    }
    return vybrana;
}

}  // namespace

CVetev* CUloha::Dej_NejstudenejsiVetev() const
{
    return KrajniVetev(SeznamVetvi, [](double t, double dosud) { return t < dosud; });
}

CVetev* CUloha::Dej_NejteplejsiVetev() const
{
    return KrajniVetev(SeznamVetvi, [](double t, double dosud) { return t > dosud; });
}

void CUloha::UrciUrovne()
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        int uroven = 0;
        const CVetev* w = v;
        // Each step goes one parent up; a chain is never longer than the list of branches, so
        // a damaged chain that loops ends there.
        while ((w->Stav & CVetev::StavPripojena) && w->Pripojeni && w->Pripojeni->Vetev && uroven <= SeznamVetvi.Count)
        {
            w = w->Pripojeni->Vetev;
            uroven++;
        }
        v->Uroven = uroven;
    }
}

int CUloha::Dej_MaxUroven()
{
    UrciUrovne();
    int maximum = 0;
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->Uroven > maximum) maximum = SeznamVetvi.Array.At(i)->Uroven;
    return maximum;
}

int CUloha::JeIzolacePouzitaVeVetvi(const CKUIzolace* polozka) const
{
    if (!polozka) return 0;
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        const CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        for (int j = 0; j < v->Izolace.Count; j++)
            if (v->Izolace.Array.At(j) && v->Izolace.Array.At(j)->KatUdaje == polozka->KatUdaje) return 1;
    }
    return 0;
}

int CUloha::JeTrubkaPouzitaVeVetvi(const CKUTrubky* polozka) const
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->TypTrubky == polozka) return 1;
    return 0;
}

void CUloha::OdstranVetev(CVetev* vetev)
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) == vetev)
        {
            if (VybranaVetev == vetev) VybranaVetev = nullptr;
            SeznamVetvi.Array.Delete(i);
            Zmeneno = 1;
            return;
        }
}

namespace {

// Every supply and then every return section of every branch.
template <class Akce>
void ProKazdyUsek(const TIdPtrArray<CVetev>& vetve, Akce akce)
{
    for (int i = 0; i < vetve.Count; i++)
    {
        CVetev* v = vetve.Array.At(i);
        if (!v) continue;
        for (TIdPtrArray<CUsek>* strana : { &v->UsekyT, &v->UsekyC })
            for (int j = 0; j < strana->Count; j++)
                if (strana->Array.At(j)) akce(strana->Array.At(j));
    }
}

}  // namespace

void CUloha::NastavTeplotuOkoli(double noveTo, int jenShodne)
{
    ProKazdyUsek(SeznamVetvi, [&](CUsek* u) {
        if (!jenShodne || u->tOkoli == to) u->tOkoli = noveTo;
    });
    to = noveTo;
}

void CUloha::NastavHustoty()
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i)) SeznamVetvi.Array.At(i)->Hustota = Kapalina.DejHustotu(SeznamVetvi.Array.At(i)->tw1);
}

void LinkSpotrebice()
{
    if (Uloha) LinkSpotrebice(*Uloha);
}

void LinkSpotrebice(CUloha& uloha)
{
    CALL_STACK_MESSAGE("LinkSpotrebice()");
    for (int i = 0; i < uloha.SeznamVetvi.Count; i++)
    {
        CVetev* v = uloha.SeznamVetvi.Array.At(i);
        if (!v) continue;
        for (int j = 0; j < v->UsekyT.Count; j++)
        {
            CUsek* u = v->UsekyT.Array.At(j);
            if (!u || !u->Spotrebic || u->Spotrebic->Druh != CSpotrebic::PripojenaVetev) continue;
            CVetev* pripojena = uloha.Dej_VetevPodleOznaceni(u->Spotrebic->Oznaceni);
            if (pripojena)
            {
                u->Spotrebic->Vetev = pripojena;
                pripojena->Stav |= CVetev::StavPripojena;
                pripojena->Pripojeni = u;
            }
            else
            {
                TRACE_ERROR("LinkSpotrebice() -- Vetev " << u->Spotrebic->Oznaceni << " nebyla nalezena");
                delete u->Spotrebic;
                u->Spotrebic = nullptr;
            }
        }
    }
}

namespace {

template <class T>
T* NajdiVKatalogu(const CKUZak& zak, const structKatUdaje& udaje)
{
    CRoot* polozka = zak.Najdi(udaje);
    return polozka && polozka->GetClassID() == T::ClassID ? static_cast<T*>(polozka) : nullptr;
}

void LinkUsek(const CKUZak& zak, CUsek* u)
{
    u->TypTrubky = NajdiVKatalogu<CKUTrubky>(zak, u->IdentTrubky);
    u->DNTrubky = u->TypTrubky ? u->TypTrubky->Dej_DN(u->DN) : nullptr;
    u->Izolace = NajdiVKatalogu<CKUIzolace>(zak, u->IdentIzolace);
    u->RadaIzolace = u->Izolace ? u->Izolace->Dej_Radu(u->IdRadyIzolace) : nullptr;
    u->RozmerIzolace = u->Izolace ? u->Izolace->Dej_Radek(u->IdRadyIzolace, u->IdRadkuIzolace) : nullptr;
    if (u->Ventil)
    {
        CVentil* v = u->Ventil;
        v->Typ = NajdiVKatalogu<CKUVentilu>(zak, v->KatUdaje);
        v->Radek = v->Typ ? v->Typ->Dej_DN(v->DN, v->IndexDN) : nullptr;
    }
    if (u->RegSpot && !u->JeCirkulacni())
        for (int k = 0; k < 3; k++)
        {
            CRegSpot* r = u->RegSpot;
            r->Typ[k] = NajdiVKatalogu<CKUVentilu>(zak, r->KatUdaje[k]);
            r->Radek[k] = r->Typ[k] ? r->Typ[k]->Dej_DN(r->DN[k], r->IndexDN[k]) : nullptr;
        }
}

}  // namespace

void CUloha::LinkKUZak()
{
    CALL_STACK_MESSAGE("CUloha::LinkKUZak()");
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        v->TypTrubky = NajdiVKatalogu<CKUTrubky>(KUZak, v->IdentTrubky);
        for (int j = v->Izolace.Count - 1; j >= 0; j--)
        {
            CIzolace* iz = v->Izolace.Array.At(j);
            if (iz) iz->Izolace = NajdiVKatalogu<CKUIzolace>(KUZak, iz->KatUdaje);
            if (!iz || !iz->Izolace) v->Izolace.Array.Delete(j);
        }
        CPataVetve& pata = v->Pata;
        pata.Cerpadlo = NajdiVKatalogu<CKUCerpadla>(KUZak, pata.IdentCerpadla);
        if (pata.Cerpadlo && pata.Cerpadlo->Bod)
        {
            if (!pata.BodCerpadla) pata.BodCerpadla = new CBodOKPV;
            const CBodOKPV* bod = pata.Cerpadlo->Bod;
            pata.BodCerpadla->Text = bod->Text;
            pata.BodCerpadla->Hodnota1 = bod->Hodnota1;
            pata.BodCerpadla->Hodnota2 = bod->Hodnota2;
            pata.BodCerpadla->Cislo1 = bod->Cislo1;
            pata.BodCerpadla->Cislo2 = bod->Cislo2;
        }
        for (int j = 0; j < pata.Prvky.Count; j++)
        {
            CPrvekPatyVetve* p = pata.Prvky.Array.At(j);
            if (!p) continue;
            if (p->Ident.ClassID == CKUVentilu::ClassID)
            {
                p->TypVentilu = NajdiVKatalogu<CKUVentilu>(KUZak, p->Ident);
                p->RadekVentilu = p->TypVentilu ? p->TypVentilu->Dej_DN(p->DN, p->KlicRadku) : nullptr;
            }
            else if (p->Ident.ClassID == CKUTrubky::ClassID)
            {
                p->TypTrubky = NajdiVKatalogu<CKUTrubky>(KUZak, p->Ident);
                p->RadekTrubky = p->TypTrubky ? p->TypTrubky->Dej_DN(p->DN) : nullptr;
            }
        }
        for (int j = 0; j < v->UsekyT.Count; j++)
            if (v->UsekyT.Array.At(j)) LinkUsek(KUZak, v->UsekyT.Array.At(j));
        for (int j = 0; j < v->UsekyC.Count; j++)
            if (v->UsekyC.Array.At(j)) LinkUsek(KUZak, v->UsekyC.Array.At(j));
    }
}

void CUloha::LinkPodlazi()
{
    ProKazdyUsek(SeznamVetvi, [this](CUsek* u) { u->Podlazi = Dej_PodlaziVeVysce(u->CisloPodlazi); });
}

void CUloha::SpocitejMaterial(int jenVybrane)
{
    CALL_STACK_MESSAGE("CUloha::SpocitejMaterial(%d)", jenVybrane);
    for (int i = 0; i < KUZak.Ventily.Count; i++)
    {
        CKUVentilu* t = KUZak.Ventily.Array.At(i);
        if (!t) continue;
        t->PouzitBezDN = 0;
        for (int j = 0; j < t->DNy.Count; j++)
            if (t->DNy.Array.At(j)) t->DNy.Array.At(j)->Pocet = 0;
    }
    for (int i = 0; i < KUZak.Trubky.Count; i++)
    {
        CKUTrubky* t = KUZak.Trubky.Array.At(i);
        for (int j = 0; t && j < t->DNy.Count; j++)
            if (t->DNy.Array.At(j)) t->DNy.Array.At(j)->Delka = 0.0;
    }
    for (int i = 0; i < KUZak.Izolace.Count; i++)
    {
        CKUIzolace* t = KUZak.Izolace.Array.At(i);
        for (int j = 0; t && j < t->Rady.Count; j++)
        {
            CRadaIzolace* r = t->Rady.Array.At(j);
            for (int k = 0; r && k < r->Radky.Count; k++)
                if (r->Radky.Array.At(k)) r->Radky.Array.At(k)->Mnozstvi = 0.0;
        }
    }
    for (int i = 0; i < KUZak.Cerpadla.Count; i++)
        if (KUZak.Cerpadla.Array.At(i)) KUZak.Cerpadla.Array.At(i)->Pocet = 0;

    auto ventil = [](CKUVentilu* typ, CDNVentilu* radek, bool oznacitTyp) {
        if (typ && oznacitTyp) typ->PouzitBezDN = 1;
        if (radek) radek->Pocet++;
    };
    auto trubkaAIzolace = [](const CUsek* u) {
        if (u->DNTrubky && MaHodnotu(u->L)) u->DNTrubky->Delka += u->L;
        if (u->RozmerIzolace && MaHodnotu(u->L))
        {
            if (u->RozmerIzolace->di > 0.0)
                u->RozmerIzolace->Mnozstvi += u->L;
            else if (u->DNTrubky && MaHodnotu(u->DNTrubky->D))
                u->RozmerIzolace->Mnozstvi += u->DNTrubky->D / 1000.0 * 3.14159265358979323846 * u->L;
        }
    };
    static const int ventilovePrvky[] = { 111, 112, 113, 114, 115, 121, 122, 123, 131, 132, 133, 134, 139, 141, 142 };
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v || (jenVybrane && !v->Tisk)) continue;
        for (int j = 0; j < v->Pata.Prvky.Count; j++)
        {
            CPrvekPatyVetve* p = v->Pata.Prvky.Array.At(j);
            if (!p) continue;
            bool jeVentil = false;
            for (int kod : ventilovePrvky) jeVentil = jeVentil || p->Typ == kod;
            if (jeVentil && p->TypVentilu) ventil(p->TypVentilu, p->RadekVentilu, true);
            if (p->Typ == 151 && p->RadekTrubky && MaHodnotu(p->L)) p->RadekTrubky->Delka += p->L;
        }
        for (int j = 0; j < v->UsekyT.Count; j++)
        {
            CUsek* u = v->UsekyT.Array.At(j);
            if (!u) continue;
            trubkaAIzolace(u);
            if (u->Ventil) ventil(u->Ventil->Typ, u->Ventil->Radek, true);
            if (u->RegSpot)
                for (int k = 0; k < 3; k++) ventil(u->RegSpot->Typ[k], u->RegSpot->Radek[k], true);
        }
        for (int j = 0; j < v->UsekyC.Count; j++)
        {
            CUsek* u = v->UsekyC.Array.At(j);
            if (!u) continue;
            trubkaAIzolace(u);
            if (u->Ventil) ventil(u->Ventil->Typ, u->Ventil->Radek, false);
        }
        CKUCerpadla* c = NajdiVKatalogu<CKUCerpadla>(KUZak, v->Pata.IdentCerpadla);
        if (c) c->Pocet++;
    }
}

int RegistraceTrid(CIdStream& st, int rezim)
{
    CALL_STACK_MESSAGE("RegistraceTrid(%d)", rezim);
    if (rezim == 2)
    {
        auto info = [](CRoot* o, CIdStream& s) -> BOOL { return static_cast<CUloha*>(o)->LoadInfo(s); };
        if (!st.RegisterClass(CUloha::ClassID, CUloha::VerzeZapisu, IdStreamNew<CUloha>, info, UlozObjekt<CUloha>))
            return 0;
        for (int verze = CUloha::VerzeZapisu - 1; verze >= 0; verze--)
            if (!st.RegisterLoad(CUloha::ClassID, (WORD)verze, IdStreamNew<CUloha>, info)) return 0;
        return 1;
    }
    if (rezim != 0) return 1;
    return st.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) &&
           RegistrujTridu<CUloha, CUloha::VerzeZapisu>(st) && RegistraceVetve(st, rezim) &&
           RegistraceUseku(st, rezim) && RegistraceSpotrebice(st, rezim) && RegistraceVentilu(st, rezim) &&
           RegistraceRegSpot(st, rezim) && RegistrujTridyKUZak(st, rezim) && RegistracePodlazi(st, rezim) &&
           RegistraceOdporu(st, rezim) && CPoznamka::Register(st);
}
