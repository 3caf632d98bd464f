#include "Vetev.h"

#include <limits.h>
#include <new>
#include <stdio.h>

#include "CallStack.h"
#include "KUVerze.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Vychozi.h"
#include "commdef.h"
#include "idstream.h"
#include "trace.h"

CVetev::CVetev()
    : Izolace(1, 1, 1), UsekySV(1, 1, 1), UsekyTV(1, 1, 1), UsekyCV(1, 1, 1), UsekyOkruhu(1, 1, 1),
      UsekPripojeniSV(nullptr), UsekPripojeniTV(nullptr), UsekPripojeniCV(nullptr)
{
    Inicializuj();
}

CVetev::CVetev(const CVetev& zdroj) : CVetev()
{
    *this = zdroj;
}

CVetev::~CVetev()
{
    // No parent keeps an appliance that names a branch which is gone.
    if (!MazaniUlohy)
    {
        CUsek* rodice[3] = { UsekPripojeniSV, UsekPripojeniTV, UsekPripojeniCV };
        UsekPripojeniSV = UsekPripojeniTV = UsekPripojeniCV = nullptr;
        for (CUsek* usek : rodice)
        {
            if (!usek || !usek->Spotrebic) continue;
            CSpotrebic* spotrebic = usek->Spotrebic;
            if (spotrebic->Vetev == this) spotrebic->Vetev = nullptr;
            delete spotrebic;
        }
    }
    UsekySV.Array.DeleteAll();
    UsekyTV.Array.DeleteAll();
    UsekyCV.Array.DeleteAll();
    UsekyOkruhu.Array.DeleteAll();
    Izolace.Array.DeleteAll();
}

void CVetev::Inicializuj()
{
    Volby = Stav = Zmeneno = 0;
    Cislo = 1;
    Text[0] = 0;
    Typ = 0;
    tw1SV = ImplicitniHodnoty.tw1SV;
    tw1TV = ImplicitniHodnoty.tw1TV;
    Faktor = 1.0;
    Rezerva = 0.0;
    dpmin1SV = SkDT1SV = dpmin1TV = SkDT1TV = dpmin1CV = SkDT1CV = 0;
    ZadDT1SV = ZadDT1TV = ZadDT1CV = 0;
    MetodaDN = 1;
    wmax = ImplicitniHodnoty.wmax;
    Rmax = ImplicitniHodnoty.Rmax;
    Izolovat = 1;
    LNabidka = 0.0;
    UsekySV.Array.DeleteAll();
    UsekyTV.Array.DeleteAll();
    UsekyCV.Array.DeleteAll();
    UsekyOkruhu.Array.DeleteAll();
    Izolace.Array.DeleteAll();
    Popis.Empty();
    Pata.Inicializuj();
    UsekPripojeniSV = UsekPripojeniTV = UsekPripojeniCV = nullptr;
    Vzor = Cil = 0;
    DoSouctu = 1;
    Zdroj = nullptr;
    McMin = 0.0;
    lambda0 = ImplicitniHodnoty.lambda0;
    MetodaIzolace = ImplicitniHodnoty.MetodaIzolace;
    UlozeniIzolace = ImplicitniHodnoty.UlozeniIzolace;
    PartnerskyVentil = ImplicitniHodnoty.PartnerskyVentil;
    dpPartner = ImplicitniHodnoty.dpPartner;
    KatTrubka = structKatUdaje();
    Uroven = 0;
    roSV = roTV = 0.0;
    NulujVysledkyZaznamu(0);
    NulujVysledkyCVZaznamu(0);
    Trubka = nullptr;
    Zvyrazneni = nullptr;
}

void CVetev::NulujVysledky(int prvky)
{
    Stav &= ~(BezUseku | ChybnyZacatek | SitiShodne);
    Rezerva = NoValue;
    MSV = MTV = 0.0;
    roSV = roTV = 0.0;
    SkDT1SV = SkDT1TV = 0;
    Zvyrazneni = nullptr;
    // An entered pressure that only repeated the last requirement is worked out again.
    if (dpmin1SV == ZadDT1SV) ZadDT1SV = 0;
    if (dpmin1TV == ZadDT1TV) ZadDT1TV = 0;
    TIdPtrArray<CUsek>* seznamy[3] = { &UsekySV, &UsekyTV, &UsekyOkruhu };
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
            if (seznam->Array.At(i)) seznam->Array.At(i)->NulujVysledky();
    for (int i = 0; i < UsekyCV.Count; i++)
    {
        CUsek* u = UsekyCV.Array.At(i);
        if (!u) continue;
        if (!prvky)
        {
            u->NulujVysledky();
            continue;
        }
        u->SchemaTKusu = 0;
        u->Priznaky &= ~CUsek::ZnackyTKusu;
        for (int j = u->Odpory.Count - 1; j >= 0; j--)
            if (u->Odpory.Array.At(j) && u->Odpory.Array.At(j)->Druh < 10) u->Odpory.Array.Delete(j);
    }
}

void CVetev::NulujVysledkyCV(int dpmin1)
{
    tw1TV2 = NoValue;
    dtTV = NoValue;
    twkTV3 = NoValue;
    MCV = 0.0;
    if (dpmin1) dpmin1CV = INT_MIN;
    SkDT1CV = SkDT2CV = DTVV = INT_MIN;
    Pata.NulujVysledky();
    TIdPtrArray<CUsek>* seznamy[2] = { &UsekyOkruhu, &UsekyCV };
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
            if (seznam->Array.At(i)) seznam->Array.At(i)->NulujPrutok();
}

void CVetev::NulujVysledkyZaznamu(int prvky)
{
    Rezerva = NoValue;
    tw1TV2 = NoValue;
    dtTV = 0.0;
    MSV = MTV = 0.0;
    Zvyrazneni = nullptr;
    if (!prvky) return;
    TIdPtrArray<CUsek>* seznamy[3] = { &UsekySV, &UsekyTV, &UsekyCV };
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
            if (seznam->Array.At(i)) seznam->Array.At(i)->NulujVysledky();
    Pata.NulujVysledky();
}

void CVetev::NulujVysledkyCVZaznamu(int dpmin1)
{
    if (dpmin1) dpmin1CV = 0;
    SkDT2CV = INT_MIN;
    DTVV = INT_MIN;
    MCV = 0.0;
    twkTV3 = NoValue;
}

void CVetev::OdeberIzolaci(CIzolace* izolace)
{
    for (int i = 0; i < Izolace.Count; i++)
    {
        if (Izolace.Array.At(i) != izolace) continue;
        Izolace.Array.Delete(i);
        Zmeneno = 1;
        if (Uloha) Uloha->Zmeneno = 1;
        return;
    }
}

const char* CVetev::DejOznaceni()
{
    snprintf(Text, sizeof Text, "V%d", Cislo);
    return Text;
}

namespace {

// The flow of the single section that starts a network; 0 when there is none.
double PrutokZacatku(const TIdPtrArray<CUsek>& seznam)
{
    const CUsek* zacatek = nullptr;
    for (int i = 0; i < seznam.Count; i++)
    {
        const CUsek* usek = seznam.Array.At(i);
        if (usek && usek->CisloPredchoziho == 0)
        {
            if (zacatek) return 0.0;
            zacatek = usek;
        }
    }
    return zacatek ? SanitizeDouble(zacatek->Qu) : 0.0;
}

}  // namespace

double CVetev::Dej_QSV() const
{
    return PrutokZacatku(UsekySV);
}

double CVetev::Dej_QTV() const
{
    return PrutokZacatku(UsekyTV);
}

CVetev& CVetev::operator=(const CVetev& zdroj)
{
    if (this == &zdroj) return *this;
    Volby = zdroj.Volby;
    Zmeneno = zdroj.Zmeneno;
    Cislo = zdroj.Cislo;
    Typ = zdroj.Typ;
    tw1SV = zdroj.tw1SV;
    tw1TV = zdroj.tw1TV;
    Faktor = zdroj.Faktor;
    Rezerva = zdroj.Rezerva;
    dpmin1SV = zdroj.dpmin1SV;
    SkDT1SV = zdroj.SkDT1SV;
    dpmin1TV = zdroj.dpmin1TV;
    SkDT1TV = zdroj.SkDT1TV;
    dpmin1CV = zdroj.dpmin1CV;
    SkDT1CV = zdroj.SkDT1CV;
    ZadDT1SV = zdroj.ZadDT1SV;
    ZadDT1TV = zdroj.ZadDT1TV;
    wmax = zdroj.wmax;
    Rmax = zdroj.Rmax;
    lambda0 = zdroj.lambda0;
    MetodaIzolace = zdroj.MetodaIzolace;
    UlozeniIzolace = zdroj.UlozeniIzolace;
    MetodaDN = zdroj.MetodaDN;
    KatTrubka = zdroj.KatTrubka;
    Popis = zdroj.Popis;
    LNabidka = zdroj.LNabidka;
    Izolovat = zdroj.Izolovat;
    McMin = zdroj.McMin;
    Trubka = zdroj.Trubka;
    Izolace.Array.DeleteAll();
    for (int i = 0; i < zdroj.Izolace.Count; i++)
    {
        const CIzolace* izolace = zdroj.Izolace.Array.At(i);
        if (!izolace) continue;
        CIzolace* kopie = new (std::nothrow) CIzolace;
        if (!kopie) continue;
        kopie->KatUdaje = izolace->KatUdaje;
        kopie->Izolace = izolace->Izolace;
        Izolace.Array.Add(kopie);
    }
    Pata = zdroj.Pata;
    ZkopirujSeznam(UsekySV, zdroj.UsekySV, false);
    ZkopirujSeznam(UsekyTV, zdroj.UsekyTV, false);
    ZkopirujSeznam(UsekyCV, zdroj.UsekyCV, false);
    ZkopirujSeznam(UsekyOkruhu, zdroj.UsekyOkruhu, true);
    Propoj(6);
    return *this;
}

void CVetev::ZkopirujSeznam(TIdPtrArray<CUsek>& cil, const TIdPtrArray<CUsek>& zdroj, bool okruh)
{
    cil.Array.DeleteAll();
    for (int i = 0; i < zdroj.Count; i++)
    {
        const CUsek* usek = zdroj.Array.At(i);
        if (!usek) continue;
        CUsek* kopie = new (std::nothrow) CUsek(*usek);
        if (!kopie)
        {
            TRACE_ERROR("operátor = CVetev má málo paměti");
            continue;
        }
        kopie->Vetev = this;
        kopie->Cislo = usek->Cislo;
        kopie->CisloPredchoziho = usek->CisloPredchoziho;
        if (!okruh)
        {
            kopie->CisloCV = usek->CisloCV;
            kopie->CisloSV = usek->CisloSV;
            kopie->CisloTV = usek->CisloTV;
            // A sub-branch belongs to the job, not to the copied network.
            if (usek->Spotrebic && usek->Spotrebic->Druh != CSpotrebic::Podvetev)
            {
                CSpotrebic* spotrebic = new (std::nothrow) CSpotrebic(*usek->Spotrebic);
                if (spotrebic)
                {
                    kopie->Spotrebic = spotrebic;
                    spotrebic->Usek = kopie;
                }
            }
        }
        cil.Array.Add(kopie);
    }
}

BOOL CVetev::Load(CIdStream& st, int verze)
{
    CALL_STACK_MESSAGE("CVetev::Load%d()", verze);
    Inicializuj();
    structKatUdaje izolace;
    BOOL ok = st.Read(&Volby, 4) && st.Read(&Zmeneno, 4) && st.Read(&Cislo, 4) && st.Read(&Typ, 4) &&
              st.Read(&tw1SV, 8) && st.Read(&tw1TV, 8) && st.Read(&Faktor, 8) && st.Read(&Rezerva, 8) &&
              st.Read(&dpmin1SV, 4) && st.Read(&ZadDT1SV, 4) && st.Read(&SkDT1SV, 4) && st.Read(&dpmin1TV, 4) &&
              st.Read(&ZadDT1TV, 4) && st.Read(&SkDT1TV, 4) && st.Read(&dpmin1CV, 4) && st.Read(&ZadDT1CV, 4) &&
              st.Read(&SkDT1CV, 4) && st.Read(&MetodaDN, 4) && KatTrubka.Load(st);
    if (ok && verze <= 4) ok = izolace.Load(st);
    ok = ok && st.ReadString(Popis) && st.Read(&LNabidka, 8) && st.Read(&lambda0, 8) && st.Read(&wmax, 8) &&
         st.Read(&Rmax, 8) && st.Read(&Izolovat, 4);
    if (ok && verze >= 1) ok = st.Read(&PartnerskyVentil, 4) && st.Read(&dpPartner, 4);
    if (ok && verze >= 2) ok = st.Read(&MetodaIzolace, 4) && st.Read(&UlozeniIzolace, 4);
    if (ok && verze >= 3) ok = st.Read(&McMin, 8);
    ok = ok && st.Get(Pata) && st.Get(UsekySV) && st.Get(UsekyTV) && st.Get(UsekyCV);
    if (ok && verze >= 1) ok = st.Get(UsekyOkruhu);
    if (ok && verze >= 5) ok = st.Get(Izolace);
    if (!ok)
    {
        Inicializuj();
        return FALSE;
    }
    Faktor = 1.0;
    // A circulation number stored twice keeps its first section only.
    for (int i = 0; i < UsekyCV.Count; i++)
    {
        CUsek* usek = UsekyCV.Array.At(i);
        if (!usek) continue;
        for (int j = 0; j < i; j++)
        {
            CUsek* drivejsi = UsekyCV.Array.At(j);
            if (drivejsi && drivejsi->Cislo == usek->Cislo)
            {
                UsekyCV.Array.Delete(i);
                i--;
                break;
            }
        }
    }
    Propoj(6);
    if (UsekyCV.Count == 0) NulujVysledkyCVZaznamu(1);
    if (verze <= 4)
    {
        CIzolace* polozka = new (std::nothrow) CIzolace;
        if (polozka)
        {
            polozka->KatUdaje = izolace;
            Izolace.Array.Add(polozka);
        }
    }
    return TRUE;
}

BOOL CVetev::Store(CIdStream& st) const
{
    return st.Write(&Volby, 4) && st.Write(&Zmeneno, 4) && st.Write(&Cislo, 4) && st.Write(&Typ, 4) &&
           st.Write(&tw1SV, 8) && st.Write(&tw1TV, 8) && st.Write(&Faktor, 8) && st.Write(&Rezerva, 8) &&
           st.Write(&dpmin1SV, 4) && st.Write(&ZadDT1SV, 4) && st.Write(&SkDT1SV, 4) && st.Write(&dpmin1TV, 4) &&
           st.Write(&ZadDT1TV, 4) && st.Write(&SkDT1TV, 4) && st.Write(&dpmin1CV, 4) && st.Write(&ZadDT1CV, 4) &&
           st.Write(&SkDT1CV, 4) && st.Write(&MetodaDN, 4) && KatTrubka.Store(st) && st.WriteString(Popis) &&
           st.Write(&LNabidka, 8) && st.Write(&lambda0, 8) && st.Write(&wmax, 8) && st.Write(&Rmax, 8) &&
           st.Write(&Izolovat, 4) && st.Write(&PartnerskyVentil, 4) && st.Write(&dpPartner, 4) &&
           st.Write(&MetodaIzolace, 4) && st.Write(&UlozeniIzolace, 4) && st.Write(&McMin, 8) && st.Put(Pata) &&
           st.Put(UsekySV) && st.Put(UsekyTV) && st.Put(UsekyCV) && st.Put(UsekyOkruhu) && st.Put(Izolace);
}

BOOL RegistrujVetev(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return KURegistruj<CVetev>(stream, FALSE) && RegistrujPatuVetve(stream, FALSE) && RegistrujCIzolace(stream, FALSE);
}
