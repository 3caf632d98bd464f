// The hydraulic design of one branch: pipe sizes, valve sizes by flow, the minimal pressure
// requirement with its critical consumer, the pressure left for the consumers' regulation
// elements and their presetting.
#include <limits.h>
#include <math.h>
#include <string.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CallStack.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "commdef.h"
#include "ptools.h"

int PonechatNastaveniVentilu = 0;

namespace {

const unsigned ZPATECKA = 0x2;
const unsigned KRITICKY = 0x8;
const unsigned DN_PEVNE = 0x10;

bool Cislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Kladne(double x)
{
    return Cislo(x) && x > 0.0;
}

bool Jednotrubkova(const CVetev* v)
{
    return v && (v->typ == 6 || v->typ == 7);
}

// Saturating sum of pressures, so that a damaged network cannot overflow an int.
int Secti(long long a)
{
    if (a > INT_MAX) return INT_MAX;
    if (a < -INT_MAX) return -INT_MAX;
    return (int)a;
}

double RoVetve(CVetev& v)
{
    if (Kladne(v.ro)) return v.ro;
    return v.Kapalina ? v.Kapalina->Dej_ro(v.tw1) : NoValue;
}

// What the presetting of a section's valves reads of the section and its branch.
structUsekPrvku UdajeProPrvky(CUsek& u, double ro)
{
    structUsekPrvku d = u.DejUdajeProPrvky(ro);
    if (CVetev* v = u.Vetev)
    {
        d.tw1 = v->tw1;
        d.dt = v->dt;
        d.Kapalina = v->Kapalina;
        d.OznaceniVetve = v->DejOznaceni();
    }
    if (u.Spotrebic) d.dtSpotrebice = u.Spotrebic->Dej_dt();
    return d;
}

// The size of a valve type whose flow range holds V (m³/h), walking the sizes in order: the
// first whose lower bound is above V or whose range holds it; else the last.
CDNVentilu* VelikostPodlePrutoku(CKUVentilu* t, double V)
{
    CDNVentilu* posledni = nullptr;
    for (int i = 0; i < t->SeznamDN.Array.Count; i++)
    {
        CDNVentilu* d = t->SeznamDN.Array.At(i);
        if (!d) continue;
        posledni = d;
        if (d->Vmin > V || (d->Vmin <= V && V <= d->Vmax)) return d;
    }
    return posledni;
}

// Chooses the size of one element with a type and no size: by flow for catalogue kind 205,
// else the one matching the pipe DN.
template <class Nastav>
void VyberVelikost(CKUVentilu* typ, bool maVelikost, double M, double ro, const CUsek* dleDN, Nastav nastav)
{
    if (!typ || maVelikost) return;
    if (typ->Kod == 205 && M > 0.0 && Kladne(ro))
    {
        if (CDNVentilu* d = VelikostPodlePrutoku(typ, M / ro)) nastav(d);
        return;
    }
    if (dleDN && dleDN->RozmerTrubky)
        if (CDNVentilu* d = typ->Dej_NejblizsiDN(dleDN->RozmerTrubky->DN)) nastav(d);
}

// The pipe size of one section by the branch's method.
void UrciDN(CVetev& v, CUsek& u, double ro, double ni)
{
    const double m = u.Dej_M() / 3600.0;
    if (u.Priznaky & DN_PEVNE)
    {
        if (u.DN < 1) return;
        u.Vypocet_w(ro);
        u.Spocti_R(ro, ni);
        return;
    }
    if (PonechatNastaveniVentilu || v.ZpusobDN == 0)
    {
        u.Vypocet_w(ro);
        u.Spocti_R(ro, ni);
        return;
    }
    double dmin = u.Dej_MaxDiNasledujicich();
    if (!(dmin > 0.0)) dmin = NoValue;
    int dn = -1;
    double w = NoValue, R = NoValue;
    CDNTrubky* radek = nullptr;
    switch (v.ZpusobDN)
    {
    case 1: radek = u.TypTrubky->NavrhniDN_w(dmin, v.wmax, m, ro, dn, w); break;
    case 2: radek = u.TypTrubky->NavrhniDN_R(dmin, v.Rmax, m, ro, ni, dn, w, R); break;
    case 3: radek = u.TypTrubky->NavrhniDN_wDN(dmin, v.d1, v.d2, v.w1, v.w2, m, ro, dn, w); break;
    default: return;
    }
    if (!radek) return;
    u.RozmerTrubky = radek;
    u.DN = radek->DN;
    u.w = w;
    if (v.ZpusobDN == 2)
    {
        if (Cislo(R)) u.R = R;
    }
    else
        u.Spocti_R(ro, ni);
}

} // namespace

// ---- CUsek ------------------------------------------------------------------------------------

// The least loss the regulation elements can reach: their design at the most open settings.
int CUsek::Dej_dpMinRegulace()
{
    return NavrhniRPVetve();
}

void CUsek::Nastav_Ventily()
{
    CALL_STACK_MESSAGE("CUsek::Nastav_Ventily() %d", cislo);
    if (!Vetev) return;
    const double ro = RoVetve(*Vetev);
    if (!Kladne(ro)) return;
    const double m = Dej_M();
    const structUsekPrvku udaje = UdajeProPrvky(*this, ro);
    if (VentilUseku && VentilUseku->Typ) VentilUseku->Vypocet(udaje);
    if (!RegSpot) return;

    int a = Vetev->dpmin1, z = Vetev->ZadDT1;
    if (Uloha && Uloha->JakoJednaVetev && (Vetev->Stav & 0x4))
        if (CVetev* h = Vetev->Dej_HlavniVetev())
        {
            a = h->dpmin1;
            z = h->ZadDT1;
        }
    CRegSpot& r = *RegSpot;
    if (!(Priznaky & KRITICKY) || a < z || r.MaTypVentilu(167) || r.MaTypVentilu(169) || r.MaTypVentilu(180) ||
        r.MaTypVentilu(181))
    {
        r.Vypocet(udaje);
        return;
    }
    // The critical consumer of a branch without surplus: its valves stay as open as they go.
    if (r.Velikost[0])
    {
        const bool reference = Uloha && Uloha->NastavitVentilRefSpotrebice &&
                               (strcmp(r.Znacka[0], "N") == 0 || strcmp(r.Znacka[0], "D") == 0);
        if (r.FixNastaveni[0])
        {
            r.VypocetZtraty1(ro, m);
            strcpy(r.Znacka[0], "F");
        }
        else if (!reference)
        {
            if (r.Typ[0] && r.Typ[0]->Kod == 221)
                r.Vypocet(udaje);
            else
                r.Velikost[0]->Dej_Nastaveni(0, 0.0, ro, m, &r.Nastaveni[0], &r.kv[0], &r.Xp[0], &r.XpVyp[0],
                                             r.TextNastaveni[0], r.Znacka[0], &r.dp[0]);
        }
    }
    if (r.Velikost[1])
    {
        const double roZ = udaje.Dej_roZpatecky();
        if (r.FixNastaveni[1])
        {
            strcpy(r.Znacka[1], "F");
            r.VypocetZtraty2(Kladne(roZ) ? roZ : ro, m);
        }
        else if (r.Typ[1] && r.Typ[1]->Kod == 221)
            r.Vypocet(udaje);
        else
            r.Velikost[1]->Dej_Nastaveni(0, 0.0, Kladne(roZ) ? roZ : ro, m, &r.Nastaveni[1], &r.kv[1], &r.Xp[1],
                                         &r.XpVyp[1], r.TextNastaveni[1], r.Znacka[1], &r.dp[1]);
    }
}

// ---- CVetev -----------------------------------------------------------------------------------

int CVetev::Vypocet()
{
    CALL_STACK_MESSAGE("CVetev::Vypocet() V%d", cislo);
    ro = Kapalina ? Kapalina->Dej_ro(tw1) : NoValue;
    const int r = Urceni_DN();
    Urceni_DNVentilu();
    NastavPripojeniNaTvarovky();
    Update_Pmin1();
    return r;
}

void CVetev::NastavPripojeniNaTvarovky()
{
    if (!CUsek::PouzitD2f) return;
    for (TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
            if (CUsek* u = seznam->Array.At(i)) u->NastavPripojeniNaTvarovky();
}

int CVetev::Urceni_DN()
{
    CALL_STACK_MESSAGE("CVetev::Urceni_DN() V%d", cislo);
    if (!Kapalina) return 1;
    const double ro1 = Kapalina->Dej_ro(tw1), ni1 = Kapalina->Dej_ni(tw1);
    const double tw2 = Dej_tw2();
    const double ro2 = Kapalina->Dej_ro(tw2), ni2 = Kapalina->Dej_ni(tw2);
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u || !u->TypTrubky) continue;
        UrciDN(*this, *u, ro1, ni1);
    }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
    {
        CUsek* u = ZpatecniUseky.Array.At(i);
        if (!u || !u->TypTrubky) continue;
        CUsek* p = u->Protejsi;
        if (!(u->Priznaky & DN_PEVNE) && ZpusobDN > 0 && p && p->TypTrubky == u->TypTrubky)
        {
            // The return pipe follows its supply partner.
            u->DN = p->DN;
            u->RozmerTrubky = p->RozmerTrubky;
            if (u->RozmerTrubky && Kladne(ro2))
            {
                const double w = u->RozmerTrubky->Dej_w(u->Dej_M() / 3600.0, ro2);
                u->w = Cislo(w) ? w : NoValue;
            }
            u->Spocti_R(ro2, ni2);
            continue;
        }
        UrciDN(*this, *u, ro2, ni2);
    }
    return 1;
}

void CVetev::Urceni_DNVentilu()
{
    CALL_STACK_MESSAGE("CVetev::Urceni_DNVentilu() V%d", cislo);
    const double r = RoVetve(*this);
    auto VlastniVentil = [&](CUsek& u) {
        CVentil* v = u.VentilUseku;
        if (!v || !v->Typ || v->Velikost) return;
        VyberVelikost(v->Typ, false, u.Dej_M(), r, &u, [&](CDNVentilu* d) {
            v->Velikost = d;
            v->DN = d->DN;
            v->IndexDN = d->IndexDN;
        });
    };
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u) continue;
        VlastniVentil(*u);
        CRegSpot* reg = u->RegSpot;
        if (!reg) continue;
        for (int k = 0; k < 3; k++)
        {
            const CUsek* dleDN = u;
            if (k == 1) dleDN = u->Protejsi ? u->Protejsi : u->Protejsi2;
            VyberVelikost(reg->Typ[k], reg->Velikost[k] != nullptr, u->Dej_M(), r, dleDN, [&](CDNVentilu* d) {
                reg->Velikost[k] = d;
                reg->DN[k] = d->DN;
                reg->IndexDN[k] = d->IndexDN;
            });
        }
    }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (CUsek* u = ZpatecniUseky.Array.At(i)) VlastniVentil(*u);
}

namespace {

// The partner's path loss that closes a consumer's circuit (partner2, else partner), within
// one branch for all its consumers at once.
int ZpetnaCesta(CUsek& u, CDpOdZacatkuVetve& cesty)
{
    CUsek* z = u.Protejsi2 ? u.Protejsi2 : u.Protejsi;
    return z ? cesty.Dej(z) : 0;
}

// Sums of the sections' losses from the branch start down to a section and the section itself,
// for many sections of one state of the flows: each section's loss is asked once, a walk up
// stops at a section already summed. Leaves the sections' own results alone.
class CSoucetZtrat
{
public:
    // false when the way up meets itself or runs past the bound of a walk.
    bool Dej(CUsek* s, long long& suma)
    {
        std::vector<CUsek*> cesta;
        std::unordered_set<CUsek*> videne;
        long long nad = 0;
        int hloubka = 0;
        for (CUsek* u = s; u; u = u->Predchozi)
        {
            auto it = znamy.find(u);
            if (it != znamy.end())
            {
                nad = it->second.suma;
                hloubka = it->second.hloubka;
                break;
            }
            if ((int)cesta.size() >= 100000 || !videne.insert(u).second) return false;
            cesta.push_back(u);
        }
        if (hloubka + (int)cesta.size() > 100000) return false;
        for (size_t i = cesta.size(); i-- > 0;)
        {
            nad += cesta[i]->Dej_dp();
            znamy[cesta[i]] = Znamy{nad, ++hloubka};
        }
        suma = nad;
        return true;
    }

private:
    struct Znamy
    {
        long long suma;
        int hloubka;
    };
    std::unordered_map<CUsek*, Znamy> znamy;
};

// The path lengths from the branch start (CUsek::Dej_LOdZacatkuVetve, kept in LCesty) of many
// sections: a walk up stops at a section whose length this pass has set already.
class CDelkyCest
{
public:
    void Nastav(CUsek* s)
    {
        std::vector<CUsek*> cesta;
        std::unordered_set<CUsek*> videne;
        double nad = 0.0;
        for (CUsek* u = s; u; u = u->Predchozi)
        {
            if (hotove.count(u))
            {
                nad = u->LCesty;
                break;
            }
            // A way that meets itself or runs past the bound is left to the section's own walk.
            if (cesta.size() >= 100000 || !videne.insert(u).second)
            {
                s->Dej_LOdZacatkuVetve();
                return;
            }
            cesta.push_back(u);
        }
        for (size_t i = cesta.size(); i-- > 0;)
        {
            if (Cislo(cesta[i]->delka)) nad += cesta[i]->delka;
            cesta[i]->LCesty = nad;
            hotove.insert(cesta[i]);
        }
    }

private:
    std::unordered_set<CUsek*> hotove;
};

// The pressure left at a section (CUsek::Vypocet_DTku) with the path sums shared by all the
// sections of the branch; a way that meets itself is left to the section's own walk.
void VypocetDTku(CUsek& u, CSoucetZtrat& soucty)
{
    if ((u.Priznaky & 0x2) || !u.Vetev || VychoziVetve.JakoJednaVetev)
    {
        u.Vypocet_DTku();
        return;
    }
    CUsek* q = u.DejProtejsi();
    long long privod = 0, zpatecka = 0;
    if (!soucty.Dej(&u, privod) || (q && !soucty.Dej(q, zpatecka)))
    {
        u.Vypocet_DTku();
        return;
    }
    u.DTku = (int)(u.Vetev->ZadDT1 - privod - zpatecka);
}

int ZtrataSpotrebice(const CSpotrebic& s, int MzQ)
{
    return MzQ == 1 ? s.Dej_dpskut() : s.Dej_dp();
}

} // namespace

// Steps shared by both forms of the requirement: the reference valve of the critical consumer,
// the stored requirement and the available pressure.
int CVetev::UlozPozadavek(long long p, CUsek* kriticky)
{
    if (kriticky)
    {
        kriticky->Priznaky |= KRITICKY;
        CRegSpot* r = kriticky->RegSpot;
        if (Uloha && Uloha->NastavitVentilRefSpotrebice && r && !r->FixNastaveni[0] && r->Velikost[0] &&
            !(r->Typ[0] && r->Typ[0]->Kod == 221))
        {
            const double ro1 = RoVetve(*this);
            const double m = kriticky->Dej_M();
            const int P = Uloha->dpVentilRefSpotrebice;
            if (Kladne(ro1))
            {
                const int d = r->Velikost[0]->Dej_dpMin(ro1, m);
                if (d < P)
                {
                    strcpy(r->Znacka[0], "R");
                    r->Velikost[0]->Dej_Nastaveni2(P, 0.0, ro1, m, &r->Nastaveni[0], &r->kv[0], &r->Xp[0],
                                                   &r->XpVyp[0], r->TextNastaveni[0], r->Znacka[0], &r->dp[0]);
                    p += (long long)r->dp[0] - d;
                    if (r->dp[0] >= P) strcpy(r->Znacka[0], "N");
                }
            }
        }
    }
    const int v = p == (long long)INT_MIN ? 0 : Secti(p);
    if (dpmin1 == ZadDT1)
        dpmin1 = ZadDT1 = v;
    else
        dpmin1 = v;
    if (ZadDT1 < v) ZadDT1 = v;
    return v;
}

int CVetev::Update_Pmin1()
{
    CALL_STACK_MESSAGE("CVetev::Update_Pmin1() V%d", cislo);
    long long p = INT_MIN;
    CUsek* kriticky = nullptr;
    if (Jednotrubkova(this))
    {
        if (!Kladne(ro) && Kapalina) ro = Kapalina->Dej_ro(tw1);
        p = Dej_dpJednotrubky();
    }
    else
    {
        // The consumers' paths share their sections near the foot: each section's loss is
        // summed once for all of them (nothing the loop changes enters a section's loss).
        CDpOdZacatkuVetve cesty;
        CDelkyCest delky;
        for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        {
            CUsek* u = PrivodniUseky.Array.At(i);
            if (!u) continue;
            u->Priznaky &= ~KRITICKY;
            if (!u->Spotrebic) continue;
            delky.Nastav(u);
            const long long v = (long long)cesty.Dej(u) + u->Dej_dpMinRegulace() +
                                ZtrataSpotrebice(*u->Spotrebic, MzQ) - u->Dej_dpGrav() + ZpetnaCesta(*u, cesty);
            if (v > p)
            {
                p = v;
                kriticky = u;
            }
        }
    }
    const int vysledek = UlozPozadavek(p, kriticky);
    Pata.ZadDT2 = 0;
    Pata.Update_dpPaty();
    // Every supply section presets its own valve, a consumer section also its regulation.
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u) continue;
        if (u->Spotrebic) u->Vypocet_DTRS(ZadDT1);
        if (!PonechatNastaveniVentilu) u->Nastav_Ventily();
    }
    CSoucetZtrat soucty;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (CUsek* u = PrivodniUseky.Array.At(i)) VypocetDTku(*u, soucty);
    return vysledek;
}

namespace {

// The consumer sections of a branch and, through the consumers that stand for connected
// branches, of all branches below it; each branch once.
void SberUseku(CVetev* v, std::vector<CUsek*>& useky, std::vector<CVetev*>& navstivene)
{
    for (CVetev* n : navstivene)
        if (n == v) return;
    navstivene.push_back(v);
    for (int i = 0; i < v->PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = v->PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic) continue;
        if (u->Spotrebic->typ == 5 && u->Spotrebic->vetev)
            SberUseku(u->Spotrebic->vetev, useky, navstivene);
        else
            useky.push_back(u);
    }
}

} // namespace

int CVetev::Update_Pmin1_JednaVetev()
{
    CALL_STACK_MESSAGE("CVetev::Update_Pmin1_JednaVetev() V%d", cislo);
    if (!MaPodrizeneVetve()) return 0;
    std::vector<CUsek*> useky;
    std::vector<CVetev*> navstivene;
    SberUseku(this, useky, navstivene);
    long long p = INT_MIN;
    CUsek* kriticky = nullptr;
    // The consumers' paths share their sections up to the source: each section's loss and
    // length is summed once for all of them.
    CCestyKZdroji cesty;
    for (CUsek* u : useky)
    {
        u->Priznaky &= ~KRITICKY;
        if (Jednotrubkova(u->Vetev)) continue;
        cesty.Dej_LOdZdroje(u);
        CUsek* z = u->Protejsi2 ? u->Protejsi2 : u->Protejsi;
        long long v = (long long)cesty.Dej_dpCesty(u) + u->Dej_dpMinRegulace() - u->Dej_dpGrav() +
                      (z ? cesty.Dej_dpCesty(z) : 0);
        if (u->Spotrebic->typ != 5) v += ZtrataSpotrebice(*u->Spotrebic, MzQ);
        if (v > p)
        {
            p = v;
            kriticky = u;
        }
    }
    const int vysledek = UlozPozadavek(p, kriticky);
    Pata.Update_dpPaty();
    for (CUsek* u : useky)
    {
        if (Jednotrubkova(u->Vetev)) continue;
        const CUsek* z = u->Protejsi ? u->Protejsi : u->Protejsi2;
        u->DTRS = Secti((long long)ZadDT1 - u->dpCesty - (u->Spotrebic->Dej_dp() - u->Dej_dpGrav()) -
                        (z ? z->dpCesty : 0));
        if (!PonechatNastaveniVentilu) u->Nastav_Ventily();
    }
    return vysledek;
}

void CVetev::Nastav_DT_RS(int P)
{
    CALL_STACK_MESSAGE("CVetev::Nastav_DT_RS(%d) V%d", P, cislo);
    if (Jednotrubkova(this)) return;
    const bool jakoJedna = Uloha && Uloha->JakoJednaVetev;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic) continue;
        if (jakoJedna && u->Spotrebic->typ == 5 && u->Spotrebic->vetev)
        {
            if (u->Spotrebic->vetev != this) u->Spotrebic->vetev->Nastav_DT_RS(P);
            u->DTRS = -1;
            continue;
        }
        CUsek* z = u->Protejsi ? u->Protejsi : u->Protejsi2;
        const double ro1 = RoVetve(*this);
        const int dpS = Kladne(ro1) ? u->Spotrebic->Dej_dpPriM(u->Dej_M(), ro1) : 0;
        long long d = (long long)P + u->Dej_dpGrav() - dpS;
        if (jakoJedna)
            d -= (long long)u->Dej_dpCesty() + (z ? z->Dej_dpCesty() : 0);
        else
            d -= (long long)u->Dej_dpOdZacatkuVetve() + (z ? z->dpCesty : 0);
        u->DTRS = Secti(d);
    }
}

void CVetev::Prepocet()
{
    CALL_STACK_MESSAGE("CVetev::Prepocet() V%d", cislo);
    std::vector<CVetev*> cesta;
    PrepocetVetve(cesta);
}

void CVetev::PrepocetVetve(std::vector<CVetev*>& cesta)
{
    // A branch that is already on the way down would recalculate itself for ever.
    for (CVetev* v : cesta)
        if (v == this) return;
    cesta.push_back(this);
    auto Kolo = [&]() {
        Update_Q();
        Update_M(0);
        Update_Pmin1();
        Pata.KrokyVypoctu();
    };
    Kolo();
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (u && u->Spotrebic && u->Spotrebic->typ == 5 && u->Spotrebic->vetev) u->Spotrebic->vetev->PrepocetVetve(cesta);
    }
    Kolo();
    cesta.pop_back();
}
