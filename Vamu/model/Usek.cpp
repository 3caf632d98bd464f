#include "Usek.h"

#include <string.h>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUVerze.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

CUsek::CUsek() : Spotrebic(nullptr), Ventily(1, 1, 1), Odpory(1, 1, 1), Nasledujici(1, 1, 0)
{
    Inicializuj();
}

CUsek::CUsek(const CUsek& zdroj) : CUsek()
{
    *this = zdroj;
}

CUsek::~CUsek()
{
    delete Spotrebic;
    Spotrebic = nullptr;
    Nasledujici.DetachAll();
    Odpory.Array.DeleteAll();
    Ventily.Array.DeleteAll();
}

void CUsek::Inicializuj()
{
    Priznaky = 0;
    Cislo = CisloPredchoziho = 0;
    CisloCV = CisloSV = CisloTV = 0;
    SpotrebicNastaven = 0;
    L = 0.0;
    Zp = 0.0;
    to = ImplicitniHodnoty.to;
    Podlazi_ = NoValue;
    Rezerva = 0;
    Qu = 0.0;
    K = 1.0;
    Metoda = 3;
    CisloMistnosti[0] = 0;
    PoziceOdbocky = 0;
    BarvaTextu = BarvaPozadi = -1;
    Pocatecni = 0;
    MaTV = 0;
    Rezerva2 = 0;
    KatTrubka = structKatUdaje();
    KatIzolace = structKatUdaje();
    DN = 0;
    IdRadkuIzolace = IdModeluIzolace = 0;
    s = 0.0;
    StavIzolace = 100;
    delete Spotrebic;
    Spotrebic = nullptr;
    Ventily.Array.DeleteAll();
    Odpory.Array.DeleteAll();
    M = 0.0;
    Vetev = nullptr;
    Predchozi = PartnerSV = PartnerTV = PartnerCV = nullptr;
    Podlazi = nullptr;
    Nasledujici.DetachAll();
    Trubka = nullptr;
    RadekTrubky = nullptr;
    Izolace = nullptr;
    ModelIzolace = nullptr;
    RadekIzolace = nullptr;
    McOdbocky = 0.0;
    NulujVysledky();
    NulujPrutok();
}

void CUsek::NulujVysledky()
{
    Priznaky &= ~Kriticky;
    for (int i = 0; i < 3; i++) tZac[i] = NoValue;
    tVody = NoValue;
    tKon[0] = Vetev ? Vetev->tw1SV : NoValue;
    tKon[1] = tKon[2] = NoValue;
    tOkoliPracovni = NoValue;
    for (int i = 0; i < 4; i++) tPovrch[i] = NoValue;
    sMin = 0;
    R = NoValue;
    w = NoValue;
    dpCesty = 0;
    LCesty = 0.0;
    Ztraty = ZtratyBezIzolace = 0.0;
    Zvyrazneni = 0;
    if (Spotrebic) Spotrebic->Znacka = 0;
    for (int i = 0; i < Ventily.Count; i++)
        if (Ventily.Array.At(i)) Ventily.Array.At(i)->NulujVysledky();
    SchemaTKusu = 0;
    Priznaky &= ~ZnackyTKusu;
    for (int i = Odpory.Count - 1; i >= 0; i--)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh < 10) Odpory.Array.Delete(i);
}

void CUsek::NulujPrutok()
{
    Qu = 0.0;
    Rezerva3 = NoValue;
    DTKonec = 0;
    DTSpotrebic = -1;
}

CUsek& CUsek::operator=(const CUsek& zdroj)
{
    CALL_STACK_MESSAGE("CUsek::operator=(CUsek)");
    if (this == &zdroj) return *this;
    Cislo = 0;
    CisloPredchoziho = 0;
    Priznaky = zdroj.Priznaky;
    L = zdroj.L;
    KatTrubka = zdroj.KatTrubka;
    KatIzolace = zdroj.KatIzolace;
    DN = zdroj.DN;
    RadekTrubky = zdroj.RadekTrubky;
    IdRadkuIzolace = zdroj.IdRadkuIzolace;
    IdModeluIzolace = zdroj.IdModeluIzolace;
    s = zdroj.s;
    RadekIzolace = zdroj.RadekIzolace;
    to = zdroj.to;
    Zp = zdroj.Zp;
    R = zdroj.R;
    tVody = zdroj.tVody;
    for (int i = 0; i < 3; i++)
    {
        tZac[i] = zdroj.tZac[i];
        tKon[i] = zdroj.tKon[i];
    }
    tOkoliPracovni = zdroj.tOkoliPracovni;
    for (int i = 0; i < 4; i++) tPovrch[i] = zdroj.tPovrch[i];
    sMin = zdroj.sMin;
    Rezerva = zdroj.Rezerva;
    w = zdroj.w;
    dpCesty = zdroj.dpCesty;
    LCesty = zdroj.LCesty;
    K = zdroj.K;
    Ztraty = zdroj.Ztraty;
    ZtratyBezIzolace = zdroj.ZtratyBezIzolace;
    Podlazi_ = zdroj.Podlazi_;
    Metoda = zdroj.Metoda;
    PoziceOdbocky = zdroj.PoziceOdbocky;
    StrCpyN(CisloMistnosti, zdroj.CisloMistnosti, sizeof CisloMistnosti);
    BarvaTextu = zdroj.BarvaTextu;
    BarvaPozadi = zdroj.BarvaPozadi;
    Pocatecni = zdroj.Pocatecni;
    MaTV = zdroj.MaTV;
    Rezerva2 = zdroj.Rezerva2;
    StavIzolace = zdroj.StavIzolace;
    Vetev = zdroj.Vetev;
    Predchozi = nullptr;
    // The user's resistances are replaced by the source's; the generated ones stay.
    for (int i = Odpory.Count - 1; i >= 0; i--)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh >= 10) Odpory.Array.Delete(i);
    for (int i = 0; i < zdroj.Odpory.Count; i++)
    {
        const COdporZ* odpor = zdroj.Odpory.Array.At(i);
        if (odpor && odpor->Druh >= 10) Odpory.Array.Add(new COdporZ(*odpor));
    }
    Ventily.Array.DeleteAll();
    for (int i = 0; i < zdroj.Ventily.Count; i++)
    {
        const CVentil* ventil = zdroj.Ventily.Array.At(i);
        if (!ventil) continue;
        CVentil* kopie = new CVentil(*ventil);
        kopie->Usek = this;
        Ventily.Array.Add(kopie);
    }
    Trubka = zdroj.Trubka;
    Izolace = zdroj.Izolace;
    ModelIzolace = zdroj.ModelIzolace;
    Podlazi = zdroj.Podlazi;
    return *this;
}

void CUsek::KopirujVse(const CUsek* zdroj)
{
    if (!zdroj) return;
    *this = *zdroj;
    Cislo = zdroj->Cislo;
    CisloPredchoziho = zdroj->CisloPredchoziho;
    CisloCV = zdroj->CisloCV;
    CisloSV = zdroj->CisloSV;
    CisloTV = zdroj->CisloTV;
}

namespace {

int CisloVetve(const CUsek& usek)
{
    return usek.Vetev ? usek.Vetev->Cislo : 0;
}

}  // namespace

int CUsek::operator==(const CUsek& jiny) const
{
    return CisloVetve(*this) == CisloVetve(jiny) && Cislo == jiny.Cislo && Druh() == jiny.Druh();
}

int CUsek::operator>(const CUsek& jiny) const
{
    if (CisloVetve(*this) != CisloVetve(jiny)) return CisloVetve(*this) > CisloVetve(jiny);
    if (Cislo != jiny.Cislo) return Cislo > jiny.Cislo;
    return Druh() > jiny.Druh();
}

void CUsek::PripojSpotrebic(CSpotrebic* spotrebic)
{
    if (Spotrebic && Spotrebic != spotrebic)
    {
        CSpotrebic* stary = Spotrebic;
        Spotrebic = nullptr;
        delete stary;
    }
    Spotrebic = spotrebic;
    if (!spotrebic) return;
    spotrebic->Usek = this;
    spotrebic->NastavTeplotuSV(Vetev ? Vetev->tw1SV : NoValue);
    StrCpyN(CisloMistnosti, spotrebic->DejCisloMistnosti(), sizeof CisloMistnosti);
    Qu = spotrebic->DejPrutok();
    SpotrebicNastaven = 1;
}

void CUsek::PripojVytok(CKUVytoku* vytok)
{
    if (!vytok) return;
    CSpotrebic* novy = new CSpotrebic;
    *novy = *vytok;
    novy->Vyrobek = vytok;
    if (Spotrebic)
    {
        StrCpyN(novy->CisloVytoku, Spotrebic->CisloVytoku, sizeof novy->CisloVytoku);
        novy->NastavCisloMistnosti(Spotrebic->CisloMistnosti);
    }
    if (!Spotrebic || vytok->Popis[0]) StrCpyN(novy->Popis, vytok->Popis, sizeof novy->Popis);
    PripojSpotrebic(novy);
    if (Trubka)
    {
        RadekTrubky = Trubka->Dej_DNOd(vytok->DN);
        if (RadekTrubky) DN = RadekTrubky->DN;
    }
    SpotrebicNastaven = 1;
}

BOOL CUsek::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = st.Read(&Priznaky, 4) && st.Read(&Cislo, 4) && st.Read(&CisloPredchoziho, 4);
    if (ok && verze >= 1) ok = st.Read(&CisloCV, 4) && st.Read(&CisloSV, 4) && st.Read(&CisloTV, 4);
    ok = ok && st.Read(&SpotrebicNastaven, 4) && st.Read(&L, 8) && st.Read(&Qu, 8) && st.Read(&K, 8) &&
         st.Read(&M, 8) && st.Read(&Zp, 8) && st.Read(&to, 8) && st.Read(&Rezerva, 4) && KatTrubka.Load(st) &&
         KatIzolace.Load(st) && st.Read(&DN, 4) && st.Read(&IdRadkuIzolace, 4) && st.Read(&IdModeluIzolace, 4) &&
         st.Read(&s, 8) && st.Read(&Podlazi_, 8) && st.Read(&Metoda, 4) && st.Read(&PoziceOdbocky, 4) &&
         st.ReadShortString(CisloMistnosti, sizeof CisloMistnosti) && st.Read(&BarvaTextu, 4) &&
         st.Read(&BarvaPozadi, 4) && st.Read(&Pocatecni, 4) && st.Read(&MaTV, 4) && st.Read(&Rezerva2, 4);
    if (ok && verze >= 2) ok = st.Read(&StavIzolace, 4);
    if (ok)
    {
        CRoot* objekt = nullptr;
        BOOL prazdny = FALSE;
        ok = st.GetNew(objekt, &prazdny);
        if (ok && objekt)
        {
            Spotrebic = dynamic_cast<CSpotrebic*>(objekt);
            if (!Spotrebic)
            {
                delete objekt;
                st.SetStatus(idsRegistration, 0);
                ok = FALSE;
            }
        }
    }
    ok = ok && st.Get(Ventily) && st.Get(Odpory);
    if (Spotrebic) Spotrebic->Usek = this;
    for (int i = 0; i < Ventily.Count; i++)
        if (Ventily.Array.At(i)) Ventily.Array.At(i)->Usek = this;
    Priznaky &= ~Pracovni;
    if (!ok) Inicializuj();
    return ok;
}

BOOL CUsek::Store(CIdStream& st) const
{
    return st.Write(&Priznaky, 4) && st.Write(&Cislo, 4) && st.Write(&CisloPredchoziho, 4) && st.Write(&CisloCV, 4) &&
           st.Write(&CisloSV, 4) && st.Write(&CisloTV, 4) && st.Write(&SpotrebicNastaven, 4) && st.Write(&L, 8) &&
           st.Write(&Qu, 8) && st.Write(&K, 8) && st.Write(&M, 8) && st.Write(&Zp, 8) && st.Write(&to, 8) &&
           st.Write(&Rezerva, 4) && KatTrubka.Store(st) && KatIzolace.Store(st) && st.Write(&DN, 4) &&
           st.Write(&IdRadkuIzolace, 4) && st.Write(&IdModeluIzolace, 4) && st.Write(&s, 8) &&
           st.Write(&Podlazi_, 8) && st.Write(&Metoda, 4) && st.Write(&PoziceOdbocky, 4) &&
           st.WriteShortString(CisloMistnosti) && st.Write(&BarvaTextu, 4) && st.Write(&BarvaPozadi, 4) &&
           st.Write(&Pocatecni, 4) && st.Write(&MaTV, 4) && st.Write(&Rezerva2, 4) && st.Write(&StavIzolace, 4) &&
           st.PutPtr(Spotrebic) && st.Put(Ventily) && st.Put(Odpory);
}

BOOL RegistrujUsek(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CUsek>(stream, skip);
}
