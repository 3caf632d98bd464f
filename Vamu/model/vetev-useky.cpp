// Sections of a branch: lookups, the links rebuilt from the stored numbers, removal and
// renumbering.
#include <stdio.h>

#include "CallStack.h"
#include "Spotrebic.h"
#include "Vetev.h"
#include "afxseams.h"
#include "trace.h"

namespace {

CUsek* Najdi(const TIdPtrArray<CUsek>& seznam, int cislo)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && seznam.Array.At(i)->Cislo == cislo) return seznam.Array.At(i);
    return nullptr;
}

CUsek* Najdi(const TIdPtrArray<CUsek>& seznam, int cislo, int predchozi)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        CUsek* usek = seznam.Array.At(i);
        if (usek && usek->Cislo == cislo && usek->CisloPredchoziho == predchozi) return usek;
    }
    return nullptr;
}

// Preceding and following sections of one list, from the numbers.
void PropojSeznam(TIdPtrArray<CUsek>& seznam)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        CUsek* usek = seznam.Array.At(i);
        if (!usek) continue;
        for (int j = 0; j < seznam.Count; j++)
        {
            CUsek* jiny = seznam.Array.At(j);
            if (!jiny || jiny->Cislo == usek->Cislo) continue;
            if (jiny->Cislo == usek->CisloPredchoziho) usek->Predchozi = jiny;
            if (jiny->CisloPredchoziho == usek->Cislo) usek->Nasledujici.Add(jiny);
        }
    }
}

}  // namespace

CUsek* CVetev::Dej_UsekSV(int cislo) const
{
    return Najdi(UsekySV, cislo);
}

CUsek* CVetev::Dej_UsekTV(int cislo) const
{
    return Najdi(UsekyTV, cislo);
}

CUsek* CVetev::Dej_UsekTV(int cislo, int predchozi) const
{
    return Najdi(UsekyTV, cislo, predchozi);
}

CUsek* CVetev::Dej_UsekCV(int cislo) const
{
    return Najdi(UsekyCV, cislo);
}

CUsek* CVetev::Dej_UsekCV(int cislo, int predchozi) const
{
    return Najdi(UsekyCV, cislo, predchozi);
}

CUsek* CVetev::Dej_UsekCO(int cislo) const
{
    return Najdi(UsekyOkruhu, cislo);
}

int CVetev::Dej_IndexUseku(const TIdPtrArray<CUsek>& seznam, int cislo)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && seznam.Array.At(i)->Cislo == cislo) return i;
    return -1;
}

int CVetev::Dej_VolneCislo(const TIdPtrArray<CUsek>& seznam, int od)
{
    int cislo = od;
    while (Najdi(seznam, cislo)) cislo++;
    return cislo;
}

int CVetev::JeKoncovyUsek(const CUsek* usek) const
{
    if (!usek) return 0;
    const TIdPtrArray<CUsek>& seznam = usek->JeTV() ? UsekyTV : usek->JeCV() ? UsekyCV : UsekySV;
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && seznam.Array.At(i)->CisloPredchoziho == usek->Cislo) return 0;
    return 1;
}

CUsek* CVetev::Dej_PrvniUsek(TIdPtrArray<CUsek>& seznam)
{
    Stav &= ~ChybnyZacatek;
    if (seznam.Count == 0) return nullptr;
    Propoj(6);
    CUsek* zacatek = nullptr;
    int pocet = 0;
    for (int i = 0; i < seznam.Count; i++)
    {
        CUsek* usek = seznam.Array.At(i);
        if (usek && !usek->Predchozi)
        {
            zacatek = usek;
            pocet++;
        }
    }
    if (pocet == 1) return zacatek;
    Stav |= ChybnyZacatek;
    return nullptr;
}

void CVetev::Propoj(int volby)
{
    Stav &= ~SitiShodne;
    if (KontrolaSekci()) Stav |= SitiShodne;
    if (UsekySV.Count == 0 && UsekyTV.Count == 0)
        Stav |= BezUseku;
    else
        Stav &= ~BezUseku;

    TIdPtrArray<CUsek>* seznamy[4] = { &UsekySV, &UsekyTV, &UsekyCV, &UsekyOkruhu };
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
        {
            CUsek* usek = seznam->Array.At(i);
            if (!usek) continue;
            usek->Predchozi = usek->PartnerSV = usek->PartnerTV = usek->PartnerCV = nullptr;
            usek->Nasledujici.DetachAll();
            usek->Vetev = this;
        }

    for (int i = 0; i < UsekySV.Count; i++)
    {
        CUsek* usek = UsekySV.Array.At(i);
        if (!usek) continue;
        if (usek->CisloTV > 0)
        {
            usek->PartnerTV = Dej_UsekTV(usek->CisloTV);
            if (!usek->PartnerTV) usek->CisloTV = 0;
        }
    }
    PropojSeznam(UsekySV);
    for (int i = 0; i < UsekySV.Count; i++)
        if (UsekySV.Array.At(i)) UsekySV.Array.At(i)->MaTV = Dej_UsekTV(UsekySV.Array.At(i)->Cislo) != nullptr;

    // SV and CV partners of a TV or circuit section by its stored numbers.
    auto partneri = [this](CUsek* usek) {
        usek->PartnerSV = usek->CisloSV > 0 ? Dej_UsekSV(usek->CisloSV) : nullptr;
        if (!usek->PartnerSV) usek->CisloSV = 0;
        usek->PartnerCV = usek->CisloCV > 0 ? Dej_UsekCV(usek->CisloCV) : nullptr;
        if (!usek->PartnerCV) usek->CisloCV = 0;
    };
    if (volby & 2)
    {
        for (int i = 0; i < UsekyTV.Count; i++)
        {
            CUsek* usek = UsekyTV.Array.At(i);
            if (!usek) continue;
            usek->PartnerTV = Dej_UsekCO(usek->Cislo);
            partneri(usek);
        }
        PropojSeznam(UsekyTV);
    }
    if (volby & 4)
    {
        for (int i = 0; i < UsekyCV.Count; i++)
        {
            CUsek* usek = UsekyCV.Array.At(i);
            if (!usek) continue;
            if (Stav & SitiShodne)
                usek->PartnerTV = Dej_UsekTV(usek->Cislo);
            else if (usek->CisloTV > 0)
            {
                usek->PartnerTV = Dej_UsekTV(usek->CisloTV);
                if (!usek->PartnerTV) usek->CisloTV = 0;
            }
        }
        PropojSeznam(UsekyCV);
    }
    for (int i = 0; i < UsekyOkruhu.Count; i++)
    {
        CUsek* usek = UsekyOkruhu.Array.At(i);
        if (!usek) continue;
        usek->PartnerTV = Dej_UsekTV(usek->Cislo);
        partneri(usek);
    }
    PropojSeznam(UsekyOkruhu);
    Pata.Vetev = this;
    Pata.NastavVetev();
}

int CVetev::KontrolaSekci() const
{
    for (int i = 0; i < UsekyTV.Count; i++)
    {
        const CUsek* tv = UsekyTV.Array.At(i);
        if (!tv) continue;
        const CUsek* sv = Najdi(UsekySV, tv->Cislo, tv->CisloPredchoziho);
        if (!sv) return 0;
        if (tv->CisloSV > 0 && tv->CisloSV != tv->Cislo) return 0;
        if ((tv->Spotrebic == nullptr) != (sv->Spotrebic == nullptr)) return 0;
        if (tv->Spotrebic)
        {
            if (tv->Spotrebic->Druh != sv->Spotrebic->Druh) return 0;
            if (tv->Spotrebic->Druh == CSpotrebic::Podvetev && tv->Spotrebic->Vetev != sv->Spotrebic->Vetev)
                return 0;
            if (tv->Spotrebic->Druh == CSpotrebic::Vytok && tv->CisloSV > 0 && tv->CisloSV != sv->Cislo) return 0;
        }
    }
    for (int i = 0; i < UsekyCV.Count; i++)
    {
        const CUsek* cv = UsekyCV.Array.At(i);
        if (cv && !Najdi(UsekyTV, cv->Cislo, cv->CisloPredchoziho)) return 0;
    }
    return 1;
}

namespace {

void Odeber(TIdPtrArray<CUsek>& seznam, CUsek* usek)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) == usek)
        {
            seznam.Array.Delete(i);
            return;
        }
}

bool Obsahuje(const TIdPtrArray<CUsek>& seznam, const CUsek* usek)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) == usek) return true;
    return false;
}

}  // namespace

void CVetev::OdeberUsek(CUsek* usek)
{
    if (!usek) return;
    if (usek->JeCV())
    {
        if (!Obsahuje(UsekyCV, usek)) return;
        if (CUsek* tv = usek->PartnerTV)
        {
            tv->CisloCV = 0;
            tv->PartnerCV = nullptr;
            tv->Priznaky &= ~CUsek::OdbockaCV;
        }
        Odeber(UsekyCV, usek);
    }
    else if (usek->JeTV())
    {
        if (!Obsahuje(UsekyTV, usek)) return;
        if (CUsek* cv = usek->PartnerCV)
        {
            cv->CisloTV = 0;
            cv->PartnerTV = nullptr;
        }
        if (CUsek* okruh = Dej_UsekCO(usek->Cislo)) Odeber(UsekyOkruhu, okruh);
        Odeber(UsekyTV, usek);
    }
    else
        Odeber(UsekySV, usek);
}

void CVetev::SetridUseky()
{
    TIdPtrArray<CUsek>* seznamy[3] = { &UsekySV, &UsekyTV, &UsekyCV };
    for (TIdPtrArray<CUsek>* seznam : seznamy)
    {
        int pocet = seznam->Count;
        CUsek** useky = new CUsek*[pocet > 0 ? pocet : 1];
        for (int i = 0; i < pocet; i++) useky[i] = seznam->Array.At(i);
        seznam->Array.DetachAll();
        for (int i = 0; i < pocet; i++)
        {
            if (!useky[i]) continue;
            // An equal section cannot be placed twice; it stays in the list at the end.
            if (seznam->Add(useky[i]) < 0) seznam->Array.Add(useky[i]);
        }
        delete[] useky;
    }
}

void PrecislujVetev(CVetev* vetev)
{
    CALL_STACK_MESSAGE("PrecislujVetev()");
    if (!vetev || vetev->UsekySV.Count == 0) return;
    vetev->Propoj(6);
    CUsek* zacatek = nullptr;
    int pocet = 0;
    for (int i = 0; i < vetev->UsekySV.Count; i++)
    {
        CUsek* usek = vetev->UsekySV.Array.At(i);
        if (!usek) continue;
        usek->Pocatecni = usek->Predchozi == nullptr;
        if (usek->Pocatecni)
        {
            zacatek = usek;
            pocet++;
        }
    }
    if (pocet == 0)
    {
        TRACE_ERROR(" PrecislujVetev - tohle by nemelo nastat");
        return;
    }
    if (pocet > 1)
    {
        AfxMessageBox("Sekce SV má víc začátků.\nKoncové úseky jsou zobrazeny tučně.", MB_OK);
        return;
    }
    zacatek->Pocatecni = 0;
    if (zacatek->Precisluj(vetev->UsekySV.Count) != 0) TRACE_ERROR(" PrecislujVetev - chyba  v seznamu S úseků");
    vetev->SetridUseky();
    vetev->Propoj(6);
}
