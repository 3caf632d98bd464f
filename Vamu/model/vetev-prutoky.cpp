// Design flows of the sections: the methods of the Czech standard for water supply inside
// buildings ("A" square root of the sum of squares, "B" by fitting type, "C" simultaneity,
// "+" sum, ">" largest) and the collection of the draw-offs below a section.
#include "Usek.h"

#include <math.h>

#include <vector>

#include "CallStack.h"
#include "KUVytoku.h"
#include "Sablona.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"

namespace {

bool Hodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

double Kor(const CUsek* u)
{
    return Hodnota(u->K) ? u->K : 1.0;
}

// The branch's hot-water mass flow as its first hot-water section carries it.
double HmotnostniPrutokTV(CVetev* vetev)
{
    CUsek* prvni = vetev->Dej_PrvniUsekTV();
    if (prvni && Hodnota(prvni->M)) vetev->MTV = prvni->M;
    return Hodnota(vetev->MTV) ? vetev->MTV : 0.0;
}

// A guard against a broken chain of sub-branches or templates that leads back to itself.
const int MaxHloubka = 64;

void Seber(CUsek* usek, TIndirectArray<CUsek>& seznam, int rezim, int hloubka)
{
    if (hloubka <= 0) return;
    if (usek->Nasledujici.Count > 0)
    {
        for (int i = 0; i < usek->Nasledujici.Count; i++)
            if (usek->Nasledujici.At(i) && usek->Nasledujici.At(i) != usek)
                Seber(usek->Nasledujici.At(i), seznam, rezim, hloubka);
        return;
    }
    if (rezim == 1 && usek->Vetev && usek->Vetev->JeKoncovyUsek(usek))
    {
        seznam.Add(usek);
        return;
    }
    const CSpotrebic* sp = usek->Spotrebic;
    if (!sp) return;
    CVetev* vetev = nullptr;
    if (sp->Druh == CSpotrebic::Vytok)
    {
        seznam.Add(usek);
        return;
    }
    if (sp->Druh == CSpotrebic::Podvetev)
        vetev = sp->Vetev;
    else if (sp->Druh == CSpotrebic::Sablona && sp->Sablona_)
        vetev = sp->Sablona_->DejHlavniVetev();
    if (!vetev) return;
    CUsek* prvni = usek->JeTV() ? vetev->Dej_PrvniUsekTV() : usek->JeCV() ? vetev->Dej_PrvniUsekCV() : vetev->Dej_PrvniUsekSV();
    if (prvni && prvni != usek) Seber(prvni, seznam, 0, hloubka - 1);
}

}  // namespace

void CUsek::SeberKoncoveUseky(TIndirectArray<CUsek>& seznam, int rezim)
{
    Seber(this, seznam, rezim, MaxHloubka);
}

void CUsek::Vypocet_Qu()
{
    CALL_STACK_MESSAGE("CUsek::Vypocet_Qu()");
    Qu = 0.0;
    M = 0.0;
    if (!Vetev) return;
    const double ro = JeSV() ? Vetev->roSV : Vetev->roTV;
    if (!Hodnota(ro)) return;
    const double k = Kor(this);
    if (Nasledujici.Count == 0)
    {
        if (!Spotrebic) return;
        if (JeZdrojTV())
        {
            // The cold water feeding the heater carries the hot-water demand of the branch.
            if (JeSV()) M = HmotnostniPrutokTV(Vetev);
            return;
        }
        Qu = SanitizeDouble(Spotrebic->DejPrutok());
        if (!Hodnota(Qu)) Qu = 0.0;
        M = Qu * 3.6 * k * ro;
        return;
    }
    for (int i = 0; i < Nasledujici.Count; i++)
        if (Nasledujici.At(i) && Nasledujici.At(i) != this) Nasledujici.At(i)->Vypocet_Qu();

    TIndirectArray<CUsek> koncove(16, 16, 0);
    SeberKoncoveUseky(koncove, 0);
    std::vector<CUsek*> seznam;
    std::vector<double> q;
    for (int i = 0; i < koncove.Count; i++)
    {
        CUsek* u = koncove.At(i);
        if (!u || u->JeZdrojTV() || !u->Spotrebic) continue;
        const double p = SanitizeDouble(u->Spotrebic->DejPrutok());
        if (!Hodnota(p) || !(p > 0.0)) continue;
        seznam.push_back(u);
        q.push_back(p);
    }
    koncove.DetachAll();

    switch (Metoda)
    {
    case 0:
    {
        double s = 0.0;
        for (double p : q) s += p * p;
        Qu = sqrt(s);
        M = Qu * 3.6 * ro;
        break;
    }
    case 1:
    {
        // Draw-offs grouped by their fitting's catalogue number "KC", the third number of the
        // catalogue data (PolozkaID), not by its type; a group counts with its first draw-off's flow.
        std::vector<bool> pouzity(seznam.size(), false);
        for (size_t i = 0; i < seznam.size(); i++)
        {
            if (pouzity[i]) continue;
            const CKUVytoku* typ = seznam[i]->Spotrebic->Vyrobek;
            int n = 0;
            for (size_t j = i; j < seznam.size(); j++)
            {
                if (pouzity[j]) continue;
                const CKUVytoku* jiny = seznam[j]->Spotrebic->Vyrobek;
                const bool stejny = j == i || (typ && jiny && jiny->KatUdaje.PolozkaID == typ->KatUdaje.PolozkaID);
                if (!stejny) continue;
                pouzity[j] = true;
                n++;
            }
            Qu += q[i] * sqrt((double)n);
        }
        M = Qu * 3.6 * ro;
        break;
    }
    case 2:
    {
        for (size_t i = 0; i < seznam.size(); i++)
        {
            const CSpotrebic* sp = seznam[i]->Spotrebic;
            if (sp->Druh == CSpotrebic::Vytok && sp->Vyrobek)
                Qu += SanitizeDouble(sp->Vyrobek->q) * SanitizeDouble(sp->Vyrobek->fi) * Kor(seznam[i]);
            else
                Qu += q[i];
        }
        M = Qu * 3.6 * ro;
        // Never less than what one of the following sections carries on its own.
        const CUsek* nejvetsi = nullptr;
        double Mmax = 0.0;
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            const CUsek* f = Nasledujici.At(i);
            if (f && f->M > Mmax)
            {
                Mmax = f->M;
                nejvetsi = f;
            }
        }
        if (nejvetsi && M < Mmax)
        {
            M = nejvetsi->M;
            Qu = nejvetsi->Qu;
        }
        break;
    }
    case 3:
        for (int i = 0; i < Nasledujici.Count; i++)
            if (Nasledujici.At(i)) Qu += Nasledujici.At(i)->Qu * Kor(Nasledujici.At(i));
        M = Qu * 3.6 * k * ro;
        break;
    case 4:
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            const CUsek* f = Nasledujici.At(i);
            if (f && f->Qu * Kor(f) > Qu) Qu = f->Qu * Kor(f);
        }
        M = Qu * 3.6 * k * ro;
        break;
    default:
        break;
    }
}

namespace {

// The circulation mass flow of a sub-branch; worked out from its first circulation section
// when it has none yet.
double PrutokCirkulace(CVetev* pod, int hloubka)
{
    if (!pod) return 0.0;
    if (!(Hodnota(pod->MCV) && pod->MCV > 0.0))
    {
        CUsek* prvni = pod->Dej_PrvniUsekCV();
        if (prvni && hloubka > 0)
        {
            prvni->Vypocet_Mc();
            pod->MCV = prvni->M;
        }
    }
    return Hodnota(pod->MCV) ? pod->MCV : 0.0;
}

CVetev* Podvetev(const CUsek* u)
{
    return u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::Podvetev ? u->Spotrebic->Vetev : nullptr;
}

}  // namespace

void CUsek::Vypocet_Mc()
{
    CALL_STACK_MESSAGE("CUsek::Vypocet_Mc()");
    M = 0.0;
    if ((Priznaky & TV) && (Priznaky & OdbockaCV))
        M = Hodnota(McOdbocky) ? McOdbocky : 0.0;
    else if (Nasledujici.Count == 0)
    {
        if (JeTV())
        {
            if (CVetev* pod = Podvetev(PartnerTV)) M = PrutokCirkulace(pod, MaxHloubka);
        }
        else if (JeCV())
        {
            const CUsek* r = Vetev && (Vetev->Stav & CVetev::SitiShodne) ? Vetev->Dej_UsekTV(Cislo) : PartnerTV;
            if (!r)
            {
                if (CVetev* pod = Podvetev(this)) M = PrutokCirkulace(pod, MaxHloubka);
            }
            else if (r->Priznaky & OdbockaCV)
            {
                if (r->PartnerTV && Hodnota(r->PartnerTV->McOdbocky)) M = r->PartnerTV->McOdbocky;
            }
            else if (CVetev* pod = Podvetev(r))
                M = PrutokCirkulace(pod, MaxHloubka);
        }
    }
    else
    {
        for (int i = 0; i < Nasledujici.Count; i++)
        {
            CUsek* f = Nasledujici.At(i);
            if (!f || f == this) continue;
            f->Vypocet_Mc();
            M += f->M;
        }
    }
    if (M > 0.0 && Uloha && Hodnota(tVody))
    {
        const double ro = Uloha->Kapalina.DejHustotu(tVody);
        const double ni = Uloha->Kapalina.Dej_ni(tVody);
        UrciRychlost(ro);
        UrciR(ro, ni);
    }
}
