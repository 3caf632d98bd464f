// Sections of a branch: lookups, the links rebuilt from the stored numbers, removal and
// renumbering.
#include <stdio.h>

#include <limits.h>

#include <algorithm>
#include <vector>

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

// The sections of one list by their numbers, in list order, so that linking a large branch
// does not search the whole list for every section; a short list is simply searched.
class IndexUseku
{
public:
    explicit IndexUseku(const TIdPtrArray<CUsek>& seznam) : m_seznam(seznam)
    {
        if (seznam.Count < MalySeznam) return;
        for (int i = 0; i < seznam.Count; i++)
            if (const CUsek* u = seznam.Array.At(i))
            {
                m_cislo.push_back(Polozka{u->Cislo, u->CisloPredchoziho, i});
                m_predchozi.push_back(Polozka{u->CisloPredchoziho, 0, i});
            }
        std::sort(m_cislo.begin(), m_cislo.end());
        std::sort(m_predchozi.begin(), m_predchozi.end());
    }
    // The first section of the number, or of the number and preceding number; none.
    CUsek* Najdi(int cislo) const
    {
        if (m_seznam.Count < MalySeznam) return ::Najdi(m_seznam, cislo);
        const int i = Misto(cislo, true);
        return i < 0 ? nullptr : m_seznam.Array.At(i);
    }
    CUsek* Najdi(int cislo, int predchozi) const
    {
        if (m_seznam.Count < MalySeznam) return ::Najdi(m_seznam, cislo, predchozi);
        auto it = std::lower_bound(m_cislo.begin(), m_cislo.end(), Polozka{cislo, predchozi, -1});
        return it != m_cislo.end() && it->a == cislo && it->b == predchozi ? m_seznam.Array.At(it->i) : nullptr;
    }
    // The last section of the number in the list; none.
    CUsek* Posledni(int cislo) const
    {
        if (m_seznam.Count >= MalySeznam)
        {
            const int i = Misto(cislo, false);
            return i < 0 ? nullptr : m_seznam.Array.At(i);
        }
        CUsek* posledni = nullptr;
        for (int i = 0; i < m_seznam.Count; i++)
            if (CUsek* u = m_seznam.Array.At(i))
                if (u->Cislo == cislo) posledni = u;
        return posledni;
    }
    // Every section that follows the number, in list order.
    template <class F>
    void SPredchozim(int cislo, F f) const
    {
        if (m_seznam.Count >= MalySeznam)
        {
            // One key: the entries of the number are in list order.
            for (auto it = std::lower_bound(m_predchozi.begin(), m_predchozi.end(), Polozka{cislo, 0, INT_MIN});
                 it != m_predchozi.end() && it->a == cislo; ++it)
                f(m_seznam.Array.At(it->i));
            return;
        }
        for (int i = 0; i < m_seznam.Count; i++)
            if (CUsek* u = m_seznam.Array.At(i))
                if (u->CisloPredchoziho == cislo) f(u);
    }

private:
    enum { MalySeznam = 48 };
    struct Polozka
    {
        int a, b, i;
        bool operator<(const Polozka& j) const
        {
            return a != j.a ? a < j.a : b != j.b ? b < j.b : i < j.i;
        }
    };
    // The first or the last list place of the number; -1 when it is not there.
    int Misto(int cislo, bool prvni) const
    {
        int vysledek = -1;
        for (auto it = std::lower_bound(m_cislo.begin(), m_cislo.end(), Polozka{cislo, INT_MIN, INT_MIN});
             it != m_cislo.end() && it->a == cislo; ++it)
            if (vysledek < 0 || (prvni ? it->i < vysledek : it->i > vysledek)) vysledek = it->i;
        return vysledek;
    }
    const TIdPtrArray<CUsek>& m_seznam;
    std::vector<Polozka> m_cislo, m_predchozi;
};

// Preceding and following sections of one list, from the numbers: the preceding section is
// the last of the preceding number in the list, the following ones all of that number's
// followers in list order; a section never links to a section of its own number.
void PropojSeznam(TIdPtrArray<CUsek>& seznam)
{
    const IndexUseku index(seznam);
    for (int i = 0; i < seznam.Count; i++)
    {
        CUsek* usek = seznam.Array.At(i);
        if (!usek) continue;
        if (usek->CisloPredchoziho != usek->Cislo) usek->Predchozi = index.Posledni(usek->CisloPredchoziho);
        index.SPredchozim(usek->Cislo, [&](CUsek* jiny) {
            if (jiny->Cislo != usek->Cislo) usek->Nasledujici.Add(jiny);
        });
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

    // The lists keep their sections while they are linked: one index of each serves all
    // the lookups.
    const IndexUseku indexSV(UsekySV), indexTV(UsekyTV), indexCV(UsekyCV), indexCO(UsekyOkruhu);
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
            usek->PartnerTV = indexTV.Najdi(usek->CisloTV);
            if (!usek->PartnerTV) usek->CisloTV = 0;
        }
    }
    PropojSeznam(UsekySV);
    for (int i = 0; i < UsekySV.Count; i++)
        if (UsekySV.Array.At(i)) UsekySV.Array.At(i)->MaTV = indexTV.Najdi(UsekySV.Array.At(i)->Cislo) != nullptr;

    // SV and CV partners of a TV or circuit section by its stored numbers.
    auto partneri = [&](CUsek* usek) {
        usek->PartnerSV = usek->CisloSV > 0 ? indexSV.Najdi(usek->CisloSV) : nullptr;
        if (!usek->PartnerSV) usek->CisloSV = 0;
        usek->PartnerCV = usek->CisloCV > 0 ? indexCV.Najdi(usek->CisloCV) : nullptr;
        if (!usek->PartnerCV) usek->CisloCV = 0;
    };
    if (volby & 2)
    {
        for (int i = 0; i < UsekyTV.Count; i++)
        {
            CUsek* usek = UsekyTV.Array.At(i);
            if (!usek) continue;
            usek->PartnerTV = indexCO.Najdi(usek->Cislo);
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
                usek->PartnerTV = indexTV.Najdi(usek->Cislo);
            else if (usek->CisloTV > 0)
            {
                usek->PartnerTV = indexTV.Najdi(usek->CisloTV);
                if (!usek->PartnerTV) usek->CisloTV = 0;
            }
        }
        PropojSeznam(UsekyCV);
    }
    for (int i = 0; i < UsekyOkruhu.Count; i++)
    {
        CUsek* usek = UsekyOkruhu.Array.At(i);
        if (!usek) continue;
        usek->PartnerTV = indexTV.Najdi(usek->Cislo);
        partneri(usek);
    }
    PropojSeznam(UsekyOkruhu);
    Pata.Vetev = this;
    Pata.NastavVetev();
}

int CVetev::KontrolaSekci() const
{
    const IndexUseku sv(UsekySV), tv(UsekyTV);
    for (int i = 0; i < UsekyTV.Count; i++)
    {
        const CUsek* t = UsekyTV.Array.At(i);
        if (!t) continue;
        const CUsek* s = sv.Najdi(t->Cislo, t->CisloPredchoziho);
        if (!s) return 0;
        if (t->CisloSV > 0 && t->CisloSV != t->Cislo) return 0;
        if ((t->Spotrebic == nullptr) != (s->Spotrebic == nullptr)) return 0;
        if (t->Spotrebic)
        {
            if (t->Spotrebic->Druh != s->Spotrebic->Druh) return 0;
            if (t->Spotrebic->Druh == CSpotrebic::Podvetev && t->Spotrebic->Vetev != s->Spotrebic->Vetev)
                return 0;
            if (t->Spotrebic->Druh == CSpotrebic::Vytok && t->CisloSV > 0 && t->CisloSV != s->Cislo) return 0;
        }
    }
    for (int i = 0; i < UsekyCV.Count; i++)
    {
        const CUsek* cv = UsekyCV.Array.At(i);
        if (cv && !tv.Najdi(cv->Cislo, cv->CisloPredchoziho)) return 0;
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
