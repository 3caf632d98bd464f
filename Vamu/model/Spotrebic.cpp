#include "Spotrebic.h"

#include <string.h>

#include "KUVerze.h"
#include "KUVytoku.h"
#include "Sablona.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "ptools.h"
#include "idstream.h"
#include "str.h"

CSpotrebic::CSpotrebic()
{
    Inicializuj();
}

CSpotrebic::CSpotrebic(const CSpotrebic& zdroj)
{
    Inicializuj();
    *this = zdroj;
}

CSpotrebic::~CSpotrebic()
{
    // A sub-branch forgets the section that carried it, unless the whole job goes anyway.
    if (Druh == Podvetev && Vetev && !MazaniUlohy)
    {
        if (Usek)
        {
            if (Usek->JeTV())
                Vetev->UsekPripojeniTV = nullptr;
            else if (Usek->JeCV())
                Vetev->UsekPripojeniCV = nullptr;
            else
                Vetev->UsekPripojeniSV = nullptr;
        }
        if (!Vetev->UsekPripojeniSV && !Vetev->UsekPripojeniTV && !Vetev->UsekPripojeniCV)
            Vetev->Stav &= ~(CVetev::PripojenaSV | CVetev::PripojenaTV);
    }
    if (Usek && Usek->Spotrebic == this) Usek->Spotrebic = nullptr;
}

void CSpotrebic::Inicializuj()
{
    Priznaky = 0;
    Naplneno = 0;
    KatUdaje = structKatUdaje();
    Druh = Vytok;
    CisloVytoku[0] = Odkaz[0] = Oznaceni[0] = Popis[0] = CisloMistnosti[0] = PopisMistnosti[0] = 0;
    tOkoli = NoValue;
    HodnotaB = 0.0;
    tSV = NoValue;
    HodnotaD = NoValue;
    HodnotaF = -1;
    HodnotaE = NoValue;
    Znacka = 0;
    Usek = nullptr;
    Vetev = nullptr;
    Vyrobek = nullptr;
    Sablona_ = nullptr;
}

CSpotrebic& CSpotrebic::operator=(const CSpotrebic& zdroj)
{
    if (this == &zdroj) return *this;
    Priznaky = zdroj.Priznaky;
    Naplneno = zdroj.Naplneno;
    KatUdaje = zdroj.KatUdaje;
    Druh = zdroj.Druh;
    StrCpyN(CisloVytoku, zdroj.CisloVytoku, sizeof CisloVytoku);
    StrCpyN(Odkaz, zdroj.Odkaz, sizeof Odkaz);
    StrCpyN(Oznaceni, zdroj.Oznaceni, sizeof Oznaceni);
    StrCpyN(Popis, zdroj.Popis, sizeof Popis);
    StrCpyN(CisloMistnosti, zdroj.CisloMistnosti, sizeof CisloMistnosti);
    StrCpyN(PopisMistnosti, zdroj.PopisMistnosti, sizeof PopisMistnosti);
    tOkoli = zdroj.tOkoli;
    HodnotaB = zdroj.HodnotaB;
    tSV = zdroj.tSV;
    HodnotaD = zdroj.HodnotaD;
    HodnotaF = zdroj.HodnotaF;
    HodnotaE = zdroj.HodnotaE;
    Vetev = zdroj.Vetev;
    Vyrobek = zdroj.Vyrobek;
    Sablona_ = zdroj.Sablona_;
    Znacka = 0;
    Usek = nullptr;
    return *this;
}

CSpotrebic& CSpotrebic::operator=(const CKUVytoku& vytok)
{
    Naplneno = 1;
    Druh = Vytok;
    KatUdaje = vytok.KatUdaje;
    Znacka = 0;
    if (!Popis[0]) StrCpyN(Popis, vytok.Popis, sizeof Popis);
    return *this;
}

CSpotrebic& CSpotrebic::operator=(CSablona& sablona)
{
    Naplneno = 1;
    Druh = Sablona;
    KatUdaje = structKatUdaje();
    StrCpyN(Odkaz, sablona.Oznaceni, sizeof Odkaz);
    StrCpyN(KatUdaje.Soubor, sablona.NazevSouboru, sizeof KatUdaje.Soubor);
    Znacka = 0;
    Sablona_ = &sablona;
    return *this;
}

namespace {

int CisloVetve(const CUsek* usek)
{
    return usek && usek->Vetev ? usek->Vetev->Cislo : 0;
}

int CisloUseku(const CUsek* usek)
{
    return usek ? usek->Cislo : 0;
}

}  // namespace

int CSpotrebic::operator==(const CSpotrebic& jiny) const
{
    if (Priznaky & PodleCislaVytoku) return strcmp(CisloVytoku, jiny.CisloVytoku) == 0;
    return CisloVetve(Usek) == CisloVetve(jiny.Usek) && CisloUseku(Usek) == CisloUseku(jiny.Usek);
}

int CSpotrebic::operator>(const CSpotrebic& jiny) const
{
    if (Priznaky & PodleCislaVytoku) return lstrcmpA(CisloVytoku, jiny.CisloVytoku) > 0;
    int a = CisloVetve(Usek), b = CisloVetve(jiny.Usek);
    if (a != b) return a > b;
    return CisloUseku(Usek) > CisloUseku(jiny.Usek);
}

void CSpotrebic::NastavCisloMistnosti(const char* text)
{
    StrCpyN(CisloMistnosti, text ? text : "", sizeof CisloMistnosti);
}

void CSpotrebic::NastavPopisMistnosti(const char* text)
{
    StrCpyN(PopisMistnosti, text ? text : "", sizeof PopisMistnosti);
}

const char* CSpotrebic::DejOznaceni() const
{
    if (Druh == Podvetev && Vetev) return Vetev->DejOznaceni();
    if (Druh == Vytok && Vyrobek) return Vyrobek->Oznaceni;
    return Odkaz;
}

double CSpotrebic::DejPrutok() const
{
    switch (Druh)
    {
    case Vytok:
        if (!Vyrobek) return 0.0;
        if (Vyrobek->ZdrojTUV) return Usek && Usek->Vetev ? Usek->Vetev->Dej_QTV() : 0.0;
        return SanitizeDouble(Vyrobek->q);
    case Podvetev:
        if (!Vetev || !Usek || Usek->JeCV()) return 0.0;
        return Usek->JeTV() ? Vetev->Dej_QTV() : Vetev->Dej_QSV();
    case Sablona:
    {
        CVetev* prvni = Sablona_ && Sablona_->Vetve.Count > 0 ? Sablona_->Vetve.Array.At(0) : nullptr;
        if (!prvni || !Usek || Usek->JeCV()) return 0.0;
        return Usek->JeTV() ? prvni->Dej_QTV() : prvni->Dej_QSV();
    }
    default:
        return 0.0;
    }
}

int CSpotrebic::DejPozadovanyTlak() const
{
    switch (Druh)
    {
    case Vytok:
        return Vyrobek ? RoundToInt(SanitizeDouble(Vyrobek->p) * 1000000.0) : 0;
    case Podvetev:
        if (!Vetev || !Usek) return 0;
        if (Usek->JeTV()) return Vetev->dpmin1TV;
        if (Usek->JeCV()) return Vetev->dpmin1CV;
        return Vetev->dpmin1SV;
    case Sablona:
    {
        CVetev* prvni = Sablona_ && Sablona_->Vetve.Count > 0 ? Sablona_->Vetve.Array.At(0) : nullptr;
        if (!prvni || !Usek || Usek->JeCV()) return 0;
        return Usek->JeTV() ? prvni->ZadDT1TV : prvni->ZadDT1SV;
    }
    default:
        return 0;
    }
}

BOOL CSpotrebic::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = st.Read(&Priznaky, 4) && st.Read(&Naplneno, 4) && KatUdaje.Load(st) && st.Read(&Druh, 4) &&
              st.ReadShortString(CisloVytoku, sizeof CisloVytoku) && st.ReadShortString(Odkaz, sizeof Odkaz);
    if (ok && verze >= 1) ok = st.ReadShortString(Popis, sizeof Popis);
    ok = ok && st.ReadShortString(Oznaceni, sizeof Oznaceni) &&
         st.ReadShortString(CisloMistnosti, sizeof CisloMistnosti) &&
         st.ReadShortString(PopisMistnosti, sizeof PopisMistnosti) && st.Read(&HodnotaB, 8) &&
         st.Read(&tOkoli, 8) && st.Read(&tSV, 8) && st.Read(&HodnotaD, 8) && st.Read(&HodnotaE, 8) &&
         st.Read(&HodnotaF, 4);
    if (!ok) Inicializuj();
    return ok;
}

BOOL CSpotrebic::Store(CIdStream& st) const
{
    return st.Write(&Priznaky, 4) && st.Write(&Naplneno, 4) && KatUdaje.Store(st) && st.Write(&Druh, 4) &&
           st.WriteShortString(CisloVytoku) && st.WriteShortString(Odkaz) && st.WriteShortString(Popis) &&
           st.WriteShortString(Oznaceni) && st.WriteShortString(CisloMistnosti) &&
           st.WriteShortString(PopisMistnosti) && st.Write(&HodnotaB, 8) && st.Write(&tOkoli, 8) &&
           st.Write(&tSV, 8) && st.Write(&HodnotaD, 8) && st.Write(&HodnotaE, 8) && st.Write(&HodnotaF, 4);
}

BOOL RegistrujSpotrebic(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CSpotrebic>(stream, skip);
}
