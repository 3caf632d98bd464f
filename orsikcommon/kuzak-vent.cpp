// Presetting of a valve size for a required pressure loss, and the nominal-flow presetting
// of the flow regulators. Compiled into the valve size class of every program that keeps
// valve catalogues (the heating program and the water programs).
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUVentil.h"
#include "kuzak-vent.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

using namespace ventil;

namespace {

const char* const TextBezTypu = "DN ventilu nezna typ";

// The water programs keep 20 characters of a nominal-flow row's type designation (the
// heating program 25), and a presetting limit below the first row of a table leaves them
// without a setting, where the heating program takes the most closed row.
#ifdef KUZAK_VENT_VODA
const int DelkaOznaceniD = 21;
const bool LimitPodPrvnimRadkemBezRadku = true;
#else
const int DelkaOznaceniD = 26;
const bool LimitPodPrvnimRadkemBezRadku = false;
#endif

bool MimoRozsahProduktu(int indexKodu, double M)
{
    return (indexKodu == 22 && M > 3800.0) || (indexKodu == 32 && (M < 90.0 || M > 3750.0));
}

// What a nominal-flow row gives: the loss of the available pressure the valve needs plus
// its kvs loss, the texts, the nominal flow and the setting.
void VyplnZRadkuD(const CNastD* r, double rho, double M, double* Vn, double* Np, double* kvs, CNastD** radek,
                  char* text, char* oznaceni, int* dpVentilu)
{
    if (r->kvs > MinKv && Kladne(rho) && Platne(M))
        *dpVentilu = RoundToInt(1000.0 * r->Fc + M * M / rho * 100.0 / (r->kvs * r->kvs));
    else
        *dpVentilu = RoundToInt(1000.0 * r->Fc);
    if (text) StrCpyN(text, r->Provedeni, 16);
    if (oznaceni) StrCpyN(oznaceni, r->OznaceniTypu, DelkaOznaceniD);
    *Vn = r->Vn;
    *Np = r->Np;
    if (r->kvs >= 0.0) *kvs = r->kvs;
    if (radek) *radek = const_cast<CNastD*>(r);
}

void VycistiD(double* Vn, double* Np, double* kvs, char* text, char* oznaceni, char* znacka, int* dpVentilu)
{
    *Vn = 0.0;
    *Np = 0.0;
    *kvs = 0.0;
    if (text) text[0] = 0;
    if (oznaceni) oznaceni[0] = 0;
    if (znacka) znacka[0] = 0;
    *dpVentilu = 0;
}

void Oznac(char* znacka, char znak)
{
    if (znacka && !znacka[0])
    {
        znacka[0] = znak;
        znacka[1] = 0;
    }
}

}  // namespace

// ---- result of a search -----------------------------------------------------------------

CDNVentilu::Vysledek::Vysledek() : Np(0.0), kv(0.0), Xp(0.0), XpVyp(0.0), XpVypNastaveno(false), dp(0), nalezeno(false)
{
    memset(text, 0, sizeof text);
    memset(znacka, 0, sizeof znacka);
}

void CDNVentilu::Vysledek::Oznac(char znak)
{
    if (!znacka[0]) znacka[0] = znak;
}

void CDNVentilu::Vydej(const Vysledek& v, double* Np, double* kv, double* Xp, double* XpVyp, char* text,
                       char* znacka, int* dpVentilu)
{
    if (Np) *Np = v.Np;
    if (kv) *kv = v.kv;
    if (Xp) *Xp = v.Xp;
    if (XpVyp && v.XpVypNastaveno) *XpVyp = v.XpVyp;
    if (text) StrCpyN(text, v.text, 15);
    if (znacka)
    {
        znacka[0] = v.znacka[0];
        znacka[1] = 0;
    }
    if (dpVentilu) *dpVentilu = v.dp;
}

int CDNVentilu::DpKvsFc(double M, double rho) const
{
    if (!(kvs > MinKv) || !Kladne(rho) || !Platne(M)) return RoundToInt(1000.0 * Fc);
    return RoundToInt(M * M / rho * 100.0 / (kvs * kvs) + 1000.0 * Fc);
}

// ---- presetting for a required pressure loss --------------------------------------------

int CDNVentilu::Dej_Nastaveni(int dpPozad, double NpMin, double rho, double M, double* Np, double* kv, double* Xp,
                              double* XpVyp, char* text, char* znacka, int* dpVentilu) const
{
    CALL_STACK_MESSAGE("CDNVentilu::Dej_Nastaveni(%d, %g, %g)", dpPozad, rho, M);
    return NastaveniProDp(false, dpPozad, NpMin, rho, M, Np, kv, Xp, XpVyp, text, znacka, dpVentilu);
}

int CDNVentilu::NastaveniProDp(bool reference, int dpPozad, double NpMin, double rho, double M, double* Np,
                               double* kv, double* Xp, double* XpVyp, char* text, char* znacka,
                               int* dpVentilu) const
{
    Vysledek v;
    int vysledek = 0;
    if (!Typ)
        TRACE_ERROR(TextBezTypu);
    else
    {
        double kvPozad = KvPozadovane(dpPozad, rho, M);
        if (Kladne(NpMin))
        {
            double np = NpMin;
            const double kvMin = Dej_kvProNastaveni(np);
            if (kvPozad < kvMin)
            {
                kvPozad = kvMin;
                v.Oznac('O');
            }
        }
        Nastaveni(reference, kvPozad, dpPozad, rho, M, v);
        vysledek = 1;
    }
    Vydej(v, Np, kv, Xp, XpVyp, text, znacka, dpVentilu);
    return vysledek;
}

void CDNVentilu::Nastaveni(bool reference, double kvPozad, int dpPozad, double rho, double M, Vysledek& v) const
{
    const int kod = Kod();
    const int n = NastaveniA.Array.Count;
    switch (kod)
    {
    case 110:
        if (n > 0)
        {
            v.Np = A(0)->Np;
            v.kv = A(0)->kv;
            v.nalezeno = true;
        }
        break;
    case 120:
    case 121:
    case 122:
    case 125:
    case 126:
    case 129:
    case 223:
        NastaveniTabulka(reference, kvPozad, dpPozad, rho, M, v);
        break;
    case 130:
    case 138:
    case 148:
    case 158:
        NastaveniXp(reference, kvPozad, v);
        break;
    case 167:
    case 169:
        NastaveniPrutok(rho, M, v);
        return;
    case 201:
    case 202:
    case 203:
        v.kv = kvs;
        v.dp = DpKvsFc(M, rho);
        v.Np = 1.0;
        v.nalezeno = true;
        return;
    case 205:
        v.kv = kvs;
        v.dp = DpKvsFc(M, rho);
        if (Vmax > 0.0 && Kladne(rho) && Platne(M)) v.Np = (M / rho) / Vmax * 100.0;
        v.nalezeno = true;
        return;
    case 211:
        for (int i = 0; i < n; i++)
        {
            if (A(i)->Np > M)
            {
                v.Np = A(i)->Np;
                v.dp = RoundToInt(1000.0 * A(i)->kv);
                v.nalezeno = true;
                break;
            }
        }
        return;
    default:
        return;
    }
    if (v.kv > 0.0) v.dp = Dej_dpKv(v.kv, M, rho);
}

void CDNVentilu::NastaveniTabulka(bool reference, double kvPozad, int dpPozad, double rho, double M, Vysledek& v) const
{
    const int kod = Kod();
    const int n = NastaveniA.Array.Count;
    if (n == 0) return;
    auto vezmi = [&](int i) {
        v.kv = A(i)->kv;
        v.Np = A(i)->Np;
        if (kod == 126) StrCpyN(v.text, A(i)->Pr, sizeof v.text);
        v.nalezeno = true;
    };
    // Walk up to the first row above the required kv, or up to the presetting limit.
    int i = 0;
    bool omezeno = false, prvni = false;
    for (; i < n; i++)
    {
        if (A(i)->Np > NpMax)
        {
            // A limit below the first setting leaves the most closed setting; it is still
            // the limit that decided.
            if (i == 0 && LimitPodPrvnimRadkemBezRadku)
            {
                v = Vysledek();
                return;
            }
            omezeno = true;
            if (i > 0) i--;
            break;
        }
        if (kvPozad < A(i)->kv)
        {
            prvni = i == 0;
            break;
        }
    }
    if (omezeno)
    {
        vezmi(i);
        v.Oznac('X');
        return;
    }
    bool krokZpet = false;
    if (reference && i > 0 && i < n - 1 && Dej_dpKv(A(i)->kv, M, rho) < dpPozad)
    {
        // The more open row would lose less than required: the reference valve takes the
        // row below it.
        i--;
        krokZpet = true;
    }
    if (reference ? i >= n - 1 : i == n)
    {
        vezmi(n - 1);
        v.Oznac('H');
        return;
    }
    if (prvni)
    {
        vezmi(0);
        v.Oznac('D');
        return;
    }
    auto znacky = [&]() {
        if (A(n - 1)->Np <= v.Np) v.Oznac('H');
        if (NpMax <= v.Np) v.Oznac('X');
    };
    if (!reference)
    {
        const CNastA* a = A(i - 1);
        const CNastA* b = A(i);
        switch (kod)
        {
        case 120:
        case 126:
            vezmi(i);
            if (i == n - 1) v.Oznac('H');
            if (NpMax <= v.Np) v.Oznac('X');
            return;
        case 121:
        case 122:
        case 125:
        {
            const double sirka = kod == 121 ? 0.1 : kod == 122 ? 0.2 : 0.5;
            const int s = PocetKrokuZaokrouhlene(b->Np - a->Np, sirka);
            const double krok = (b->kv - a->kv) / s;
            double np = a->Np, k = a->kv;
            for (int j = 0; k < kvPozad && j < s;)
            {
                j++;
                np = Krok(a->Np, b->Np, sirka, j, s);
                k = j >= s ? b->kv : a->kv + j * krok;
            }
            v.Np = np;
            v.kv = k;
            v.nalezeno = true;
            znacky();
            return;
        }
        default:  // 129, 223: the exact kv, the setting interpolated
            v.kv = kvPozad;
            v.Np = b->kv > a->kv ? (kvPozad - a->kv) / (b->kv - a->kv) * (b->Np - a->Np) + a->Np : a->Np;
            v.nalezeno = true;
            return;
        }
    }
    // Reference mode: rᵢ is normally the row just below the required kv.
    switch (kod)
    {
    case 120:
    case 126:
        if (!krokZpet && i > 0) i--;
        vezmi(i);
        if (i == n - 1) v.Oznac('H');
        if (NpMax <= v.Np) v.Oznac('X');
        return;
    case 121:
    case 122:
    case 125:
    {
        const CNastA* a = A(i);
        const CNastA* b = A(i + 1);
        const double sirka = kod == 121 ? 0.1 : kod == 122 ? 0.2 : 0.5;
        const int s = kod == 125 ? PocetKrokuZaokrouhlene(b->Np - a->Np, sirka) : PocetKroku(b->Np - a->Np, sirka);
        const double krok = (b->kv - a->kv) / s;
        double np = a->Np, k = a->kv;
        for (int j = 0; kvPozad < k && j < s;)
        {
            j++;
            np = floor((a->Np - j * sirka) * 1e6 + 0.5) / 1e6;
            k = a->kv - j * krok;
        }
        v.Np = np;
        v.kv = k;
        v.nalezeno = true;
        znacky();
        return;
    }
    default:  // 129, 223
    {
        const CNastA* a = A(i);
        const CNastA* b = A(i + 1);
        v.kv = kvPozad;
        v.Np = b->kv != a->kv ? (kvPozad - a->kv) / (b->kv - a->kv) * (b->Np - a->Np) + a->Np : a->Np;
        v.nalezeno = true;
        return;
    }
    }
}

// XpVyp of a thermostatic row i against the row before it: the control deviation at which
// the exact kv would hold, from 1 K at the row before.
void CDNVentilu::XpVypProti(int i, double kvPozad, Vysledek& v) const
{
    if (kvPozad == Nejvetsi || i <= 0) return;
    const CNastA* p = A(i - 1);
    const CNastA* r = A(i);
    v.XpVyp = p->kv == r->kv ? r->Xp : (kvPozad - p->kv) / (r->kv - p->kv) + 1.0;
    v.XpVypNastaveno = true;
}

// The result of codes 148 and 158 for the chosen rated row b.
void CDNVentilu::VysledekXpRadku(int b, double kvPozad, Vysledek& v) const
{
    const int kod = Kod();
    const int n = NastaveniA.Array.Count;
    const CNastA* r = A(b);
    bool dalsi = false;
    for (int j = b + 1; j < n && !dalsi; j++) dalsi = XpRadekUvnitr(A(j)->Xp);
    v.nalezeno = true;
    if (kod == 148)
    {
        StrCpyN(v.text, r->Pr, sizeof v.text);
        v.Xp = r->Xp;
        v.kv = r->kv;
        XpVypProti(b, kvPozad, v);
        if (!dalsi) v.Oznac('H');
        return;
    }
    if (!VypocetXp)
    {
        v.Xp = r->Xp;
        v.Np = r->Np;
        v.kv = r->kv;
        XpVypProti(b, kvPozad, v);
        if (!dalsi) v.Oznac('H');
        return;
    }
    v.Np = r->Np;
    v.kv = kvPozad;
    if (b >= 1)
    {
        const CNastA* p = A(b - 1);
        v.Xp = p->kv == r->kv ? r->Xp : (kvPozad - p->kv) / (r->kv - p->kv) + p->Xp;
        v.XpVyp = v.Xp;
        v.XpVypNastaveno = true;
    }
    else
        v.Xp = r->Xp;
    if (b >= n - 1) v.Oznac('H');
}

void CDNVentilu::NastaveniXp(bool reference, double kvPozad, Vysledek& v) const
{
    const int kod = Kod();
    const int n = NastaveniA.Array.Count;
    if (n == 0) return;
    if (kod == 130 || (kod == 138 && !VypocetXp))
    {
        for (int i = 0; i < n; i++)
        {
            if (!XpRadekUvnitr(A(i)->Xp)) continue;
            v.Xp = A(i)->Xp;
            v.kv = A(i)->kv;
            v.nalezeno = true;
            if (kod == 138) XpVypProti(i, kvPozad, v);
            return;
        }
        return;
    }
    auto vezmiCely = [&](int i) {
        v.Xp = A(i)->Xp;
        v.Np = A(i)->Np;
        v.kv = A(i)->kv;
        v.nalezeno = true;
    };
    if (kod == 138)  // with the computed control deviation
    {
        if (reference)
        {
            if (n < 2) return;
            vezmiCely(n - 1);
            if (kvPozad != Nejvetsi && A(1)->kv != A(0)->kv)
            {
                v.XpVyp = (kvPozad - A(0)->kv) / (A(1)->kv - A(0)->kv) + 2.0;
                v.XpVypNastaveno = true;
            }
            v.Oznac('H');
            return;
        }
        int i = 0, vybrany = -1;
        bool limit = false;
        for (; i < n; i++)
        {
            const CNastA* r = A(i);
            if (NpMax <= r->Np)
            {
                vezmiCely(i);
                if (kvPozad != Nejvetsi && i > 0)
                {
                    const CNastA* p = A(i - 1);
                    v.XpVyp = p->kv == r->kv ? r->Xp : (kvPozad - p->kv) / (r->kv - p->kv) + p->Xp;
                    v.XpVypNastaveno = true;
                }
                v.Oznac('X');
                limit = true;
                break;
            }
            if (kvPozad < r->kv)
            {
                vybrany = i;
                break;
            }
        }
        if (i == 0 && kvPozad <= A(0)->kv)
        {
            v.kv = A(0)->kv;
            v.Xp = A(0)->Xp;
            v.Np = A(0)->Np;
            v.nalezeno = true;
            v.znacka[0] = 'D';  // the smallest kv decides even where the limit stopped the walk
            return;
        }
        if (limit) return;
        if (vybrany < 0)
        {
            vezmiCely(n - 1);
            v.Oznac('H');
            return;
        }
        const CNastA* r = A(vybrany);
        const CNastA* p = A(vybrany - 1);
        v.Np = r->Np;
        v.kv = kvPozad;
        v.Xp = p->kv == r->kv ? r->Xp : (kvPozad - p->kv) / (r->kv - p->kv) + p->Xp;
        v.XpVyp = v.Xp;
        v.XpVypNastaveno = true;
        v.nalezeno = true;
        if (vybrany >= n - 1) v.Oznac('H');
        return;
    }
    // 148 and 158: the rated rows only. A rated row at the presetting limit is taken whole.
    auto vezmiNaLimitu = [&](int i) {
        vezmiCely(i);
        if (kod == 148) StrCpyN(v.text, A(i)->Pr, sizeof v.text);
        XpVypProti(i, kvPozad, v);
        v.Oznac('X');
    };
    int vybrany = -1;
    if (!reference)
    {
        for (int i = 0; i < n; i++)
        {
            if (!XpRadek(A(i)->Xp)) continue;
            if (NpMax <= A(i)->Np)
            {
                vezmiNaLimitu(i);
                return;
            }
            if (kvPozad < A(i)->kv)
            {
                vybrany = i;
                break;
            }
        }
    }
    else
    {
        // From the most open rated row down: the most open one that does not reach the kv.
        for (int i = n - 1; i >= 1; i--)
        {
            if (!XpRadek(A(i)->Xp)) continue;
            if (NpMax <= A(i)->Np)
            {
                vezmiNaLimitu(i);
                return;
            }
            if (kvPozad <= A(i)->kv) continue;
            vybrany = i;
            break;
        }
    }
    if (vybrany >= 0)
    {
        VysledekXpRadku(vybrany, kvPozad, v);
        return;
    }
    for (int i = n - 1; i >= 1; i--)
    {
        if (!XpRadekUvnitr(A(i)->Xp)) continue;
        if (kod == 148)
        {
            StrCpyN(v.text, A(i)->Pr, sizeof v.text);
            v.Xp = A(i)->Xp;
            v.kv = A(i)->kv;
            v.nalezeno = true;
        }
        else
            vezmiCely(i);
        XpVypProti(i, kvPozad, v);
        v.Oznac('H');
        return;
    }
}

void CDNVentilu::NastaveniPrutok(double rho, double M, Vysledek& v) const
{
    const int m = NastaveniC.Array.Count;
    // Without a density there is no volume flow to look up.
    if (m == 0 || !Kladne(rho) || !Platne(M)) return;
    const double V = 1000.0 * M / rho;
    const bool vetsiVarianta = Typ && Typ->Dej_DN(DN, IndexDN + 1);
    const CNastC* posledni = C(m - 1);
    v.nalezeno = true;
    if (Kod() == 167)
    {
        for (int j = 0; j < m; j++)
        {
            if (V <= C(j)->V)
            {
                StrCpyN(v.text, C(j)->Pr, sizeof v.text);
                v.Np = C(j)->Np;
                v.dp = RoundToInt(1000.0 * C(j)->dpMin);
                if (j == 0 && IndexDN == 0 && V < C(0)->V) v.Oznac('<');
                return;
            }
        }
        StrCpyN(v.text, posledni->Pr, sizeof v.text);
        v.Np = posledni->Np;
        v.dp = RoundToInt(1000.0 * posledni->dpMin);
        if (posledni->V < V && !vetsiVarianta)
            v.znacka[0] = '>';  // too much flow for every variant of the DN
        else
            v.Oznac('H');
        return;
    }
    // 169: the loss interpolated in the flow.
    if (V < C(0)->V)
    {
        v.dp = RoundToInt(1000.0 * C(0)->dpMin);
        v.Np = C(0)->Np;
        if (IndexDN == 0) v.Oznac('?');
        return;
    }
    for (int j = 0; j + 1 < m; j++)
    {
        const CNastC* a = C(j);
        const CNastC* b = C(j + 1);
        if (a->V <= V && V <= b->V)
        {
            const double dp = b->V > a->V ? (V - a->V) / (b->V - a->V) * (b->dpMin - a->dpMin) + a->dpMin : a->dpMin;
            v.dp = RoundToInt(1000.0 * dp);
            v.Np = a->Np;
            return;
        }
    }
    v.dp = RoundToInt(1000.0 * posledni->dpMin);
    v.Np = posledni->Np;
    if (posledni->V < V && !vetsiVarianta) v.Oznac('?');
}

// ---- nominal-flow presetting ------------------------------------------------------------

int CDNVentilu::Dej_Nastaveni_D(double rho, double M, double* Vn, double* Np, double* kvsVystup, CNastD** radek,
                                char* text, char* oznaceni, char* znacka, int* dpVentilu) const
{
    CALL_STACK_MESSAGE("CDNVentilu::Dej_Nastaveni_D(%g, %g)", rho, M);
    VycistiD(Vn, Np, kvsVystup, text, oznaceni, znacka, dpVentilu);
    if (!Kladne(rho))
    {
        TRACE_ERROR("CDNVentilu::Dej_Nastaveni_D(), neni urceno Ro, nastaveni nelze urcit.");
        return 0;
    }
    if (!Typ)
    {
        TRACE_ERROR(TextBezTypu);
        return 0;
    }
    if (!Platne(M)) return 0;
    const double V = 1000.0 * M / rho;
    const int kod = Kod();
    if (kod == 201 || kod == 202 || kod == 203)
    {
        *kvsVystup = kvs;
        *dpVentilu = DpKvsFc(M, rho);
        *Np = 1.0;
        return 1;
    }
    if (kod != 221 && kod != 222 && kod != 225) return 0;
    const bool mimo = MimoRozsahProduktu(Typ->IndexKodu, M);
    for (int i = 0; i < NastaveniD.Array.Count; i++)
    {
        const CNastD* r = NastaveniD.Array.At(i);
        if (r->Vn >= V)
        {
            VyplnZRadkuD(r, rho, M, Vn, Np, kvsVystup, radek, text, oznaceni, dpVentilu);
            if (mimo) Oznac(znacka, '!');
            return 1;
        }
    }
    Oznac(znacka, mimo ? '!' : '?');
    return 0;
}

int CKUVentilu::Dej_NastaveniDN_D(double rho, double M, double* Vn, double* Np, double* kvs, CNastD** radek,
                                  char* text, char* oznaceni, char* znacka, int* dpVentilu) const
{
    CALL_STACK_MESSAGE("CKUVentilu::Dej_NastaveniDN_D(%g, %g)", rho, M);
    VycistiD(Vn, Np, kvs, text, oznaceni, znacka, dpVentilu);
    if (!Kladne(rho) || !Platne(M))
    {
        TRACE_ERROR("CDNVentilu::Dej_Nastaveni_D(), neni urceno Ro, nastaveni nelze urcit.");
        return 0;
    }
    const double V = 1000.0 * M / rho;
    const CNastD* vybrany = nullptr;
    const CNastD* posledni = nullptr;
    for (int i = 0; i < SeznamDN.Array.Count && !vybrany; i++)
    {
        const CDNVentilu* dn = SeznamDN.Array.At(i);
        for (int j = 0; dn && j < dn->NastaveniD.Array.Count; j++)
        {
            posledni = dn->NastaveniD.Array.At(j);
            if (posledni->Vn >= V)
            {
                vybrany = posledni;
                break;
            }
        }
    }
    if (!vybrany) vybrany = posledni;  // the most open row of the largest size
    if (!vybrany)
    {
        Oznac(znacka, '?');
        return 0;
    }
    VyplnZRadkuD(vybrany, rho, M, Vn, Np, kvs, radek, text, oznaceni, dpVentilu);
    if (IndexKodu == 31 && (M < 90.0 || M > 3750.0)) Oznac(znacka, '!');
    return 1;
}

int CKUVentilu::VyberDN_Nastaveni_D(double rho, double M, int dpPa, double* Vn, double* Np, double* kvs,
                                    CDNVentilu** dn, CNastD** radek, char* text, char* oznaceni, char* znacka,
                                    int* dpVentilu) const
{
    CALL_STACK_MESSAGE("CKUVentilu::VyberDN_Nastaveni_D(%g, %g, %d)", rho, M, dpPa);
    if (!Kladne(M) || !Kladne(rho)) return 0;
    const double V = 1000.0 * M / rho;
    CDNVentilu* vybrany = nullptr;
    for (int d = Dej_DalsiDN(0); d != INT_MAX && !vybrany; d = Dej_DalsiDN(d))
    {
        CDNVentilu* velikost = Dej_DNIndexMin(d, dpPa);
        if (velikost && velikost->Vmin < V && V < velikost->Vmax) vybrany = velikost;
    }
    if (!vybrany) return 0;
    if (!vybrany->Dej_Nastaveni_D(rho, M, Vn, Np, kvs, radek, text, oznaceni, znacka, dpVentilu)) return 0;
    if (dn) *dn = vybrany;
    return 1;
}
