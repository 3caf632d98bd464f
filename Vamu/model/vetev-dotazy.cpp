// Small queries of a branch for the pages and the report: velocity and gradient limits, heat
// losses and volume of the circulation circuit, and the summary of local resistances.
#include "Vetev.h"

#include <float.h>
#include <math.h>
#include <string.h>

#include <string>

#include "CallStack.h"
#include "KUTrubky.h"
#include "OdporZ.h"
#include "Sablona.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vychozi.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

namespace {

bool JeHodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// The template a section's appliance hangs there; a template nested in itself is not
// followed again.
const CSablona* SablonaUseku(const CUsek* u)
{
    if (!u || !u->Spotrebic || u->Spotrebic->Druh != CSpotrebic::Sablona) return nullptr;
    return u->Spotrebic->Sablona_;
}

std::string OznaceniTrubky(const CDNTrubky* radek)
{
    const char* text = radek && radek->Typ ? radek->Typ->Dej_Oznaceni() : nullptr;
    return text ? text : "";
}

}  // namespace

double CVetev::Dej_wmax(int dn) const
{
    if (MetodaDN == 1) return wmax;
    if (MetodaDN == 3 && dn > 0 && Uloha)
    {
        const double w1 = Uloha->w1, w2 = Uloha->w2;
        const int d1 = Uloha->d1, d2 = Uloha->d2;
        if (!JeHodnota(w1)) return DBL_MAX;
        // The straight line through the job's two points, not clamped outside them. Equal
        // velocities give that velocity everywhere; two points of one DN give no line, and
        // the velocity of the first point is the limit.
        if (d1 == d2 || !JeHodnota(w2) || w1 == w2) return w1;
        return w1 + (dn - d1) * (w2 - w1) / (double)(d2 - d1);
    }
    return DBL_MAX;
}

double CVetev::Dej_Rmax() const
{
    return MetodaDN == 2 ? Rmax : DBL_MAX;
}

int CVetev::Dej_TZu(int rezim) const
{
    // rezim: 0 circuit and CV with insulation, 1 the same without insulation, 2 circuit
    // sections only, 3 CV sections only.
    double soucet = 0.0;
    const TIdPtrArray<CUsek>* seznamy[2] = {&UsekyOkruhu, &UsekyCV};
    for (int s = 0; s < 2; s++)
    {
        if ((rezim == 2 && s == 1) || (rezim == 3 && s == 0)) continue;
        const TIdPtrArray<CUsek>& seznam = *seznamy[s];
        for (int i = 0; i < seznam.Count; i++)
        {
            const CUsek* u = seznam.Array.At(i);
            if (!u || !JeHodnota(u->Qu) || !(u->Qu > 0.0)) continue;
            const double z = rezim == 1 ? u->ZtratyBezIzolace : u->Ztraty;
            if (JeHodnota(z)) soucet += z;
        }
    }
    return RoundToInt(soucet);
}

double CVetev::Dej_ObjemCV() const
{
    double objem = 0.0;
    for (int i = 0; i < UsekyOkruhu.Count; i++)
        if (UsekyOkruhu.Array.At(i)) objem += UsekyOkruhu.Array.At(i)->Dej_Objem();
    return objem;
}

int CPrvekSouhrnu::Porovnej(const CPrvekSouhrnu& a, const CPrvekSouhrnu& b)
{
    if (a.Kod != b.Kod) return a.Kod < b.Kod ? -1 : 1;
    const int t = strcmp(OznaceniTrubky(a.Radek).c_str(), OznaceniTrubky(b.Radek).c_str());
    if (t != 0) return t < 0 ? -1 : 1;
    const int dnA = a.Radek ? a.Radek->DN : 0, dnB = b.Radek ? b.Radek->DN : 0;
    if (dnA != dnB) return dnA < dnB ? -1 : 1;
    return 0;
}

bool CPrvekSouhrnu::Shodne(const CPrvekSouhrnu& a, const CPrvekSouhrnu& b)
{
    if (a.Kod != b.Kod || !a.Radek || !b.Radek || a.Radek->DN != b.Radek->DN) return false;
    if (a.Radek->Typ == b.Radek->Typ) return true;
    return a.Radek->Typ && b.Radek->Typ && a.Radek->Typ->KatUdaje == b.Radek->Typ->KatUdaje;
}

void CVetev::SectiPrvky(int kod, std::vector<CPrvekSouhrnu>& souhrn) const
{
    CALL_STACK_MESSAGE("CVetev::SectiPrvky(int)");
    for (int i = 0; i < UsekySV.Count; i++)
        if (const CSablona* sablona = SablonaUseku(UsekySV.Array.At(i))) sablona->SectiPrvky(kod, souhrn);
    const TIdPtrArray<CUsek>* seznamy[3] = {&UsekySV, &UsekyTV, &UsekyCV};
    for (const TIdPtrArray<CUsek>* seznam : seznamy)
    {
        for (int i = 0; i < seznam->Count; i++)
        {
            const CUsek* u = seznam->Array.At(i);
            if (!u || !u->RadekTrubky) continue;
            // The section's count of the kind goes in once, however many items carry it.
            const COdporZ* prvni = nullptr;
            for (int j = 0; j < u->Odpory.Count && !prvni; j++)
            {
                const COdporZ* o = u->Odpory.Array.At(j);
                if (o && o->Druh == kod) prvni = o;
            }
            if (!prvni) continue;
            const int pocet = u->Dej_PocetOdporu(kod);
            CPrvekSouhrnu novy;
            novy.Kod = kod;
            novy.Radek = u->RadekTrubky;
            novy.Pocet = pocet;
            StrCpyN(novy.Nazev, prvni->Nazev, sizeof novy.Nazev);
            bool nalezen = false;
            for (CPrvekSouhrnu& p : souhrn)
                if (CPrvekSouhrnu::Shodne(p, novy))
                {
                    p.Pocet += pocet;
                    nalezen = true;
                    break;
                }
            if (nalezen) continue;
            size_t k = 0;
            while (k < souhrn.size() && CPrvekSouhrnu::Porovnej(souhrn[k], novy) <= 0) k++;
            souhrn.insert(souhrn.begin() + k, novy);
        }
    }
}

namespace {

bool NeseSpotrebic(const TIdPtrArray<CUsek>& seznam, int druh)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        const CUsek* u = seznam.Array.At(i);
        if (u && u->Spotrebic && u->Spotrebic->Druh == druh) return true;
    }
    return false;
}

bool MaOdbockuCV(const TIdPtrArray<CUsek>& seznam)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && (seznam.Array.At(i)->Priznaky & CUsek::OdbockaCV)) return true;
    return false;
}

}  // namespace

int CVetev::MaPodrizeneVetve() const
{
    if (Stav & (PripojenaSV | PripojenaTV)) return 0;
    return NeseSpotrebic(UsekySV, CSpotrebic::Podvetev) || NeseSpotrebic(UsekyTV, CSpotrebic::Podvetev);
}

int CVetev::MaPodrizeneVetveCV() const
{
    return !(Stav & PripojenaCV) && NeseSpotrebic(UsekyCV, CSpotrebic::Podvetev);
}

int CVetev::JeSamostatna() const
{
    if (Stav & (PripojenaSV | PripojenaTV)) return 0;
    return !NeseSpotrebic(UsekySV, CSpotrebic::Podvetev) && !NeseSpotrebic(UsekyTV, CSpotrebic::Podvetev);
}

int CVetev::JeSamostatnaCV() const
{
    return !(Stav & PripojenaCV) && !NeseSpotrebic(UsekyCV, CSpotrebic::Podvetev);
}

int CVetev::ObsahujeSablonu() const
{
    return NeseSpotrebic(UsekySV, CSpotrebic::Sablona) || NeseSpotrebic(UsekyTV, CSpotrebic::Sablona);
}

int CVetev::MaVlastniOkruhCV() const
{
    if (JeSamostatna() && UsekyCV.Count > 0) return 1;
    if (MaPodrizeneVetveCV() && UsekyCV.Count > 0)
    {
        if (MaOdbockuCV(UsekyTV)) return 1;
        return !NeseSpotrebic(UsekyCV, CSpotrebic::Podvetev);
    }
    if (UsekyCV.Count == 0 || UsekPripojeniTV || UsekPripojeniCV) return 0;
    return MaOdbockuCV(UsekyTV);
}

CVetev* CVetev::Dej_HlavniVetev(int cv)
{
    // The parent links are followed at most as deep as a job's branches can nest.
    CVetev* v = this;
    for (int krok = 0; krok < 1000; krok++)
    {
        CUsek* p = cv ? ((v->Stav & PripojenaCV) ? v->UsekPripojeniCV : nullptr)
                      : ((v->Stav & PripojenaSV) ? v->UsekPripojeniSV : nullptr);
        if (!p || !p->Vetev || p->Vetev == v) break;
        v = p->Vetev;
    }
    return v;
}

double CVetev::Dej_MSV()
{
    if (CUsek* u = Dej_PrvniUsekSV())
    {
        u->Vypocet_Qu();
        MSV = u->M;
    }
    return MSV;
}

double CVetev::Dej_MTV()
{
    if (CUsek* u = Dej_PrvniUsekTV())
    {
        u->Vypocet_Qu();
        MTV = u->M;
    }
    return MTV;
}

CUsek* CVetev::Dej_OdbockaCV()
{
    CVetev* v = this;
    for (int krok = 0; krok < 1000 && v; krok++)
    {
        if (CUsek* u = [&]() -> CUsek* {
                for (int i = 0; i < v->UsekyTV.Count; i++)
                    if (v->UsekyTV.Array.At(i) && (v->UsekyTV.Array.At(i)->Priznaky & CUsek::OdbockaCV))
                        return v->UsekyTV.Array.At(i);
                return nullptr;
            }())
            return u;
        CUsek* p = v->UsekPripojeniTV;
        if (!p || !p->Vetev || p->Vetev == v) return nullptr;
        v = p->Vetev;
    }
    return nullptr;
}

CUsek* CVetev::Dej_OdbockaCVPodrizene(int hloubka)
{
    if (hloubka <= 0) return nullptr;
    for (int i = 0; i < UsekyTV.Count; i++)
    {
        const CUsek* u = UsekyTV.Array.At(i);
        if (!u || !u->Spotrebic || u->Spotrebic->Druh != CSpotrebic::Podvetev || !u->Spotrebic->Vetev) continue;
        CVetev* p = u->Spotrebic->Vetev;
        if (p == this) continue;
        for (int j = 0; j < p->UsekyTV.Count; j++)
            if (p->UsekyTV.Array.At(j) && (p->UsekyTV.Array.At(j)->Priznaky & CUsek::OdbockaCV))
                return p->UsekyTV.Array.At(j);
        if (CUsek* nalezena = p->Dej_OdbockaCVPodrizene(hloubka - 1)) return nalezena;
    }
    return nullptr;
}

namespace {

int KoncuTvarovky(const CTvarovkaSouhrnu& t)
{
    return t.Konce[3] ? 4 : 3;
}

bool StejnyRadek(const CDNTrubky* a, const CDNTrubky* b)
{
    if (!a || !b) return a == b;
    if (a->DN != b->DN) return false;
    if (a->Typ == b->Typ) return true;
    return a->Typ && b->Typ && a->Typ->KatUdaje == b->Typ->KatUdaje;
}

}  // namespace

int CTvarovkaSouhrnu::Porovnej(const CTvarovkaSouhrnu& a, const CTvarovkaSouhrnu& b)
{
    const int t = strcmp(OznaceniTrubky(a.Konce[0]).c_str(), OznaceniTrubky(b.Konce[0]).c_str());
    if (t != 0) return t < 0 ? -1 : 1;
    for (int i = 0; i < 4; i++)
    {
        const int da = a.Konce[i] ? a.Konce[i]->DN : 0, db = b.Konce[i] ? b.Konce[i]->DN : 0;
        if (da != db) return da < db ? -1 : 1;
    }
    return 0;
}

bool CTvarovkaSouhrnu::Shodne(const CTvarovkaSouhrnu& a, const CTvarovkaSouhrnu& b)
{
    const int n = KoncuTvarovky(a) == 4 && KoncuTvarovky(b) == 4 ? 4 : 3;
    for (int i = 0; i < n; i++)
        if (!StejnyRadek(a.Konce[i], b.Konce[i])) return false;
    return true;
}

void CVetev::SectiTvarovky(std::vector<CTvarovkaSouhrnu>& souhrn) const
{
    CALL_STACK_MESSAGE("CVetev::SectiTvarovky()");
    for (int i = 0; i < UsekySV.Count; i++)
        if (const CSablona* sablona = SablonaUseku(UsekySV.Array.At(i))) sablona->SectiTvarovky(souhrn);
    const TIdPtrArray<CUsek>* seznamy[3] = {&UsekySV, &UsekyTV, &UsekyCV};
    for (int s = 0; s < 3; s++)
    {
        const TIdPtrArray<CUsek>& seznam = *seznamy[s];
        bool konec = false;
        for (int i = 0; i < seznam.Count && !konec; i++)
        {
            const CUsek* u = seznam.Array.At(i);
            if (!u) continue;
            int znacky[2] = {0, 0};
            if (u->Priznaky & CUsek::TKus) znacky[0] = CUsek::TKus;
            if (u->Priznaky & CUsek::TKusDveOdbocky)
                znacky[1] = CUsek::TKusDveOdbocky;
            else if (u->Priznaky & CUsek::Kriz)
                znacky[1] = CUsek::Kriz;
            for (int znacka : znacky)
            {
                if (!znacka) continue;
                CTvarovkaSouhrnu nova;
                if (!u->Dej_TkusTrubky(znacka, nova.Konce))
                {
                    // A junction with a section without pipe size ends this list (the
                    // circulation list ends the whole summary).
                    konec = true;
                    break;
                }
                nova.Pocet = 1;
                bool nalezena = false;
                for (CTvarovkaSouhrnu& t : souhrn)
                    if (CTvarovkaSouhrnu::Shodne(t, nova))
                    {
                        t.Pocet++;
                        nalezena = true;
                        break;
                    }
                if (nalezena) continue;
                size_t k = 0;
                while (k < souhrn.size() && CTvarovkaSouhrnu::Porovnej(souhrn[k], nova) <= 0) k++;
                souhrn.insert(souhrn.begin() + k, nova);
            }
        }
        if (konec && s == 2) return;
    }
}
