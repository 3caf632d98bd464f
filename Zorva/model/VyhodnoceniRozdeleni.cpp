// Evaluations of a flow distribution, whole or after one sub-tree changed.
#include "VyhodnoceniRozdeleni.h"

#include <limits.h>

#include <algorithm>
#include <unordered_set>

#include "KUZak.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "commdef.h"

int RozdeleniCelaVyhodnoceni = 0;

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

// Paths longer than this are left to the whole evaluation (the path sums stop there).
const int MAX_USEKU = 90000;

// Density and kinematic viscosity of the branch's fluid at t, as the flow summation takes them.
bool Vlastnosti(CVetev& v, double t, double& ro, double& ni)
{
    if (!v.Kapalina || !Platne(t)) return false;
    ro = v.Kapalina->Dej_ro(t);
    ni = v.Kapalina->Dej_ni(t);
    return Platne(ro) && ro > 0.0 && Platne(ni) && ni > 0.0;
}

void RychlostATreni(CUsek* u, double ro, double ni)
{
    if (!u->TypTrubky || u->DN < 1) return;
    u->Vypocet_w(ro);
    u->Spocti_R(ro, ni);
}

// The sum of a section that feeds others, in the order of its sub-sections.
void Secti(CUsek* u)
{
    u->M = 0.0;
    for (int i = 0; i < u->Nasledujici.Count; i++)
        if (CUsek* n = u->Nasledujici.At(i)) u->M += n->M;
}

} // namespace

CVyhodnoceniRozdeleni::CVyhodnoceniRozdeleni(CVetev& vetev, bool podleM_) : v(vetev), podleM(podleM_)
{
    zrcadlo = Zrcadli();
}

bool CVyhodnoceniRozdeleni::Zrcadli()
{
    const int n = v.PrivodniUseky.Array.Count;
    if (n == 0 || n > MAX_USEKU || v.ZpatecniUseky.Array.Count != n) return false;
    index.reserve(n);
    for (int i = 0; i < n; i++)
    {
        CUsek* s = v.PrivodniUseky.Array.At(i);
        if (!s || !index.emplace(s, i).second) return false;
    }
    std::unordered_map<CUsek*, int> zpatecni;
    for (int i = 0; i < n; i++)
    {
        CUsek* z = v.ZpatecniUseky.Array.At(i);
        // A return section with a consumer would hand its flow to the supply side.
        if (!z || z->Spotrebic || z->Protejsi2 || index.count(z) || !zpatecni.emplace(z, i).second) return false;
    }
    poziceZ.assign(n, -1);
    privod.resize(n);
    zpatecka.resize(n);
    rodic.assign(n, -1);
    std::unordered_set<CUsek*> partneri;
    for (int i = 0; i < n; i++)
    {
        CUsek* s = v.PrivodniUseky.Array.At(i);
        CUsek* z = s->Protejsi;
        if (s->Protejsi2 || !z || !zpatecni.count(z) || !partneri.insert(z).second) return false;
        privod[i] = s;
        zpatecka[i] = z;
        poziceZ[i] = zpatecni[z];
        if (!s->Predchozi)
        {
            if (koren >= 0 || z->Predchozi) return false;
            koren = i;
        }
        else
        {
            auto p = index.find(s->Predchozi);
            if (p == index.end() || z->Predchozi != s->Predchozi->Protejsi) return false;
            rodic[i] = p->second;
        }
        if (z->Nasledujici.Count != s->Nasledujici.Count) return false;
        for (int k = 0; k < s->Nasledujici.Count; k++)
        {
            CUsek* c = s->Nasledujici.At(k);
            if (!c || c->Predchozi != s || !index.count(c) || z->Nasledujici.At(k) != c->Protejsi) return false;
        }
    }
    if (koren < 0) return false;
    // Every section reached once from the start: no cycle, nothing hanging apart.
    poradi.reserve(n);
    std::vector<std::pair<int, int>> zasobnik;
    zasobnik.emplace_back(koren, 0);
    std::vector<char> videny(n, 0);
    videny[koren] = 1;
    while (!zasobnik.empty())
    {
        auto& [i, k] = zasobnik.back();
        CUsek* s = privod[i];
        if (k < s->Nasledujici.Count)
        {
            const int c = index[s->Nasledujici.At(k++)];
            if (videny[c]) return false;
            videny[c] = 1;
            zasobnik.emplace_back(c, 0);
            continue;
        }
        poradi.push_back(i);
        zasobnik.pop_back();
    }
    if ((int)poradi.size() != n) return false;
    sSpotrebicem.assign(n, 0);
    for (int i : poradi)
    {
        CUsek* s = privod[i];
        bool ma = s->Spotrebic != nullptr;
        for (int k = 0; k < s->Nasledujici.Count && !ma; k++) ma = sSpotrebicem[index[s->Nasledujici.At(k)]] != 0;
        sSpotrebicem[i] = ma;
    }
    sTkusem.assign(n, 0);
    for (int i = 0; i < n; i++)
        for (CUsek* u : {privod[i], zpatecka[i]})
            for (int k = 0; k < u->Odpory.Array.Count; k++)
                if (COdporZ* r = u->Odpory.Array.At(k))
                    if (r->typ >= 1 && r->typ <= 6) sTkusem[i] = 1;
    dvojice.assign(n, 0);
    pod.assign(n, INT_MIN);
    nejvetsi.assign(n, INT_MIN);
    return true;
}

// The consumer's own terms of its circuit, as the branch's pressure difference counts them.
int CVyhodnoceniRozdeleni::Mistni(CUsek* s)
{
    int d = 0;
    if (CRegSpot* r = s->RegSpot)
    {
        const double hP = v.Kapalina && Platne(v.tw1) ? v.Kapalina->Dej_ro(v.tw1) : NoValue;
        const double hZ = Platne(v.dt) && v.Kapalina && Platne(v.tw1 - v.dt) ? v.Kapalina->Dej_ro(v.tw1 - v.dt) : NoValue;
        if (Platne(hP) && hP > 0.0) r->VypocetZtraty1(hP, s->M);
        if (Platne(hZ) && hZ > 0.0) r->VypocetZtraty2(hZ, s->M);
        d += (r->Typ[0] ? r->dp[0] : 0) + (r->Typ[1] ? r->dp[1] : 0);
    }
    if (s->Spotrebic->typ == 5 && s->Spotrebic->vetev)
        d += s->Spotrebic->vetev->Pata.ZadDT2;
    else
        d += s->Spotrebic->Dej_dpPriM(s->M);
    d -= s->Dej_dpGrav();
    return d;
}

int CVyhodnoceniRozdeleni::Dvojice(int i)
{
    const int a = privod[i]->Dej_dp();
    return a + zpatecka[i]->Dej_dp();
}

void CVyhodnoceniRozdeleni::Spocitej(int i)
{
    if (!sSpotrebicem[i]) return;
    CUsek* s = privod[i];
    dvojice[i] = Dvojice(i);
    int h = INT_MIN;
    if (s->Spotrebic) h = Mistni(s);
    for (int k = 0; k < s->Nasledujici.Count; k++)
    {
        const int c = index[s->Nasledujici.At(k)];
        if (sSpotrebicem[c]) h = std::max(h, nejvetsi[c]);
    }
    pod[i] = h;
    nejvetsi[i] = dvojice[i] + h;
}

// The sub-tree of the section at k, children before parents.
void CVyhodnoceniRozdeleni::PodstromIndexy(int k, std::vector<int>& strom)
{
    std::vector<std::pair<int, int>> zasobnik;
    zasobnik.emplace_back(k, 0);
    while (!zasobnik.empty())
    {
        auto& [i, j] = zasobnik.back();
        CUsek* s = privod[i];
        if (j < s->Nasledujici.Count)
        {
            const int c = index[s->Nasledujici.At(j++)];
            zasobnik.emplace_back(c, 0);
            continue;
        }
        strom.push_back(i);
        zasobnik.pop_back();
    }
}

bool CVyhodnoceniRozdeleni::Podstrom(CUsek* vrchol, std::vector<CUsek*>& privodni, std::vector<CUsek*>& zpatecni)
{
    if (!zrcadlo || RozdeleniCelaVyhodnoceni) return false;
    auto it = index.find(vrchol);
    if (it == index.end()) return false;
    std::vector<int> strom;
    PodstromIndexy(it->second, strom);
    strom.pop_back();
    std::vector<int> p = strom, z;
    std::sort(p.begin(), p.end());
    for (int i : strom) z.push_back(poziceZ[i]);
    std::sort(z.begin(), z.end());
    privodni.clear();
    zpatecni.clear();
    for (int i : p) privodni.push_back(privod[i]);
    for (int i : z) zpatecni.push_back(v.ZpatecniUseky.Array.At(i));
    return true;
}

double CVyhodnoceniRozdeleni::Cele()
{
    v.Update_wR();
    E = podleM ? v.Dej_M1() : (double)v.Dej_dpvyp();
    platne = false;
    if (!zrcadlo || RozdeleniCelaVyhodnoceni) return E;
    // The same losses again, kept per section (each computed from the same flows).
    if (!podleM)
        for (int i : poradi) Spocitej(i);
    platne = true;
    return E;
}

double CVyhodnoceniRozdeleni::Po(CUsek* zmeneny)
{
    if (!platne || !zrcadlo || RozdeleniCelaVyhodnoceni) return Cele();
    if (!zmeneny) return E;
    auto it = index.find(zmeneny);
    if (it == index.end()) return Cele();
    const int k = it->second;

    std::vector<int> strom;
    PodstromIndexy(k, strom);

    // Flows: the sub-tree as the summation takes it (its consumers hand their flows to the
    // return side), then each section above it; the same on the return side.
    privod[k]->SectiM();
    for (int a = rodic[k]; a >= 0; a = rodic[a]) Secti(privod[a]);
    zpatecka[k]->SectiM();
    for (int a = rodic[k]; a >= 0; a = rodic[a]) Secti(zpatecka[a]);
    v.M = privod[koren]->Dej_M();

    double roP = 0.0, roZ = 0.0, niP = 0.0, niZ = 0.0;
    const bool vlastnostiP = Vlastnosti(v, v.tw1, roP, niP);
    const bool vlastnostiZ = Platne(v.dt) && Vlastnosti(v, v.tw1 - v.dt, roZ, niZ);
    auto rychlosti = [&](int i) {
        if (vlastnostiP) RychlostATreni(privod[i], roP, niP);
        if (vlastnostiZ) RychlostATreni(zpatecka[i], roZ, niZ);
    };
    for (int i : strom) rychlosti(i);
    for (int a = rodic[k]; a >= 0; a = rodic[a]) rychlosti(a);

    if (podleM)
    {
        E = privod[koren]->Dej_M();
        return E;
    }
    // Losses: the sub-tree, then up to the start. The loss of a T-piece depends on the flow of
    // the section before it (unless the coefficients are fixed while the branch distributes),
    // so such a direct sub-section of a changed section is measured again.
    for (int i : strom) Spocitej(i);
    int dole = k;
    for (int a = rodic[k]; a >= 0; dole = a, a = rodic[a])
    {
        CUsek* s = privod[a];
        for (int j = 0; j < s->Nasledujici.Count; j++)
        {
            const int c = index[s->Nasledujici.At(j)];
            if (c == dole || !sSpotrebicem[c] || !sTkusem[c] || (v.Stav & 0x20)) continue;
            dvojice[c] = Dvojice(c);
            nejvetsi[c] = dvojice[c] + pod[c];
        }
        Spocitej(a);
    }
    E = sSpotrebicem[koren] ? (double)nejvetsi[koren] : (double)INT_MIN;
    return E;
}
