// Presetting of a valve size: which setting comes closest to the required kv, the kv and the
// pressure loss it gives, and a one-letter mark when the valve cannot do what is asked.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUVentilu.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool JeXp2(double xp, bool vcetneMezi)
{
    return vcetneMezi ? (xp >= 1.999 && xp <= 2.001) : (xp > 1.999 && xp < 2.001);
}

void NastavZnacku(char* znacka, const char* text, bool jenPrazdnou)
{
    if (!znacka) return;
    if (jenPrazdnou && znacka[0] != 0) return;
    StrCpyN(znacka, text, 2);
}

void NastavText(char* cil, const char* text)
{
    if (cil) StrCpyN(cil, text, 15);
}

// Pressure loss of the kinds with a fixed part: kv law plus the effective pressure.
int ZtrataSCinnymTlakem(double M, double ro, double kvs, int cinnyTlak)
{
    double kvZtrata = 0.0;
    if (ro > 0.0 && kvs > 0.0) kvZtrata = M * M / ro * 100.0 / (kvs * kvs);
    return RoundToInt(kvZtrata + cinnyTlak * 1000.0);
}

double XpProKv(double kvPoz, double kv, double kvPred, double xp)
{
    if (kv == kvPred) return xp;
    return (kvPoz - kvPred) / (kv - kvPred) + 1.0;
}

}  // namespace

int CDNVentilu::Dej_Nastaveni(int dpPozadovane, double nastaveniMin, double ro, double M, double& nastaveni,
                              double& kv, double& xp, double& xpProKv, char* textNastaveni, char* znacka,
                              int& dp) const
{
    CALL_STACK_MESSAGE("CDNVentilu::Dej_Nastaveni(%d, %g, %g, %g)", dpPozadovane, nastaveniMin, ro, M);
    nastaveni = 0.0;
    kv = 0.0;
    xp = 0.0;
    xpProKv = 0.0;
    dp = 0;
    if (textNastaveni) textNastaveni[0] = 0;
    if (znacka) znacka[0] = 0;
    if (!Vlastnik)
    {
        TRACE_ERROR("DN ventilu nezna typ");
        return 0;
    }
    if (!MaHodnotu(M)) M = 0.0;
    const bool maRo = MaHodnotu(ro) && ro > 0.0;

    double kvPoz = BezOmezeni;
    if (dpPozadovane > 0 && maRo) kvPoz = sqrt(100.0 / ((double)dpPozadovane * ro)) * M;
    if (MaHodnotu(nastaveniMin) && nastaveniMin > 0.0)
    {
        double kopie = nastaveniMin;
        double kvMin = Dej_kvProNastaveni(kopie);
        if (kvMin > kvPoz)
        {
            kvPoz = kvMin;
            NastavZnacku(znacka, "O", false);
        }
    }
    const bool kvKonecne = kvPoz < BezOmezeni;

    const TIndirectArray<CNastA>& a = NastA.Array;
    const int n = a.Count;
    const int kod = Vlastnik->Kod;
    switch (kod)
    {
    case 110:
        if (n > 0)
        {
            nastaveni = a.At(0)->Nastaveni;
            kv = a.At(0)->kv;
        }
        break;
    case 120:
    case 121:
    case 122:
    case 125:
    case 126:
    case 129:
    case 223:
    {
        if (n == 0) break;
        int i = 0;
        bool omezeno = false, zastaveno = false;
        for (; i < n; i++)
        {
            if (NpMax < a.At(i)->Nastaveni)
            {
                omezeno = true;
                break;
            }
            if (a.At(i)->kv > kvPoz)
            {
                zastaveno = true;
                break;
            }
        }
        auto vezmi = [&](int r) {
            nastaveni = a.At(r)->Nastaveni;
            kv = a.At(r)->kv;
            if (kod == 126) NastavText(textNastaveni, a.At(r)->Provedeni);
        };
        if (omezeno)
        {
            // The first row already beyond the limit leaves nothing to take but the first.
            vezmi(i > 0 ? i - 1 : 0);
            NastavZnacku(znacka, "X", true);
            break;
        }
        if (!zastaveno)
        {
            vezmi(n - 1);
            NastavZnacku(znacka, "H", true);
            break;
        }
        if (i == 0)
        {
            vezmi(0);
            NastavZnacku(znacka, "D", true);
            break;
        }
        const CNastA* m = a.At(i - 1);
        const CNastA* r = a.At(i);
        if (kod == 120 || kod == 126)
        {
            vezmi(i);
            if (i == n - 1) NastavZnacku(znacka, "H", true);
            if (NpMax <= nastaveni) NastavZnacku(znacka, "X", true);
        }
        else if (kod == 121 || kod == 122 || kod == 125)
        {
            nastaveni = m->Nastaveni;
            kv = m->kv;
            if (kod == 125)
            {
                double dkv = (r->kv - m->kv) / 2.0;
                // Two half steps reach the upper row, whose kv is above the requirement.
                for (int k = 0; kv < kvPoz && k < 2; k++)
                {
                    nastaveni += 0.5;
                    kv += dkv;
                }
            }
            else
            {
                double krok = kod == 121 ? 0.1 : 0.2;
                int k = RoundToInt((r->Nastaveni - m->Nastaveni) / krok);
                if (k < 1) k = 1;
                double dkv = (r->kv - m->kv) / k;
                while (kv < kvPoz && k > 0)
                {
                    nastaveni += krok;
                    kv += dkv;
                    k--;
                }
            }
            if (a.At(n - 1)->Nastaveni <= nastaveni) NastavZnacku(znacka, "H", true);
            if (NpMax <= nastaveni) NastavZnacku(znacka, "X", true);
        }
        else
        {
            double rozdil = r->kv - m->kv;
            nastaveni = rozdil != 0.0 ? m->Nastaveni + (r->Nastaveni - m->Nastaveni) * (kvPoz - m->kv) / rozdil
                                      : r->Nastaveni;
            kv = kvPoz;
        }
        break;
    }
    case 130:
        for (int i = 0; i < n; i++)
            if (JeXp2(a.At(i)->Xp, false))
            {
                xp = a.At(i)->Xp;
                kv = a.At(i)->kv;
                break;
            }
        break;
    case 138:
        for (int i = 0; i < n; i++)
            if (JeXp2(a.At(i)->Xp, false))
            {
                xp = a.At(i)->Xp;
                kv = a.At(i)->kv;
                if (kvKonecne && i > 0) xpProKv = XpProKv(kvPoz, kv, a.At(i - 1)->kv, xp);
                break;
            }
        break;
    case 148:
    case 158:
    {
        auto vezmi = [&](int r) {
            xp = a.At(r)->Xp;
            kv = a.At(r)->kv;
            if (kod == 148)
                NastavText(textNastaveni, a.At(r)->Provedeni);
            else
                nastaveni = a.At(r)->Nastaveni;
            if (kvKonecne && r > 0) xpProKv = XpProKv(kvPoz, kv, a.At(r - 1)->kv, xp);
        };
        int vybrany = -1;
        bool hotovo = false;
        for (int i = 0; i < n && !hotovo; i++)
        {
            const CNastA* r = a.At(i);
            if (!JeXp2(r->Xp, true)) continue;
            if (NpMax <= r->Nastaveni)
            {
                xp = r->Xp;
                nastaveni = r->Nastaveni;
                kv = r->kv;
                NastavZnacku(znacka, "X", false);
                if (kvKonecne && i > 0) xpProKv = XpProKv(kvPoz, kv, a.At(i - 1)->kv, xp);
                hotovo = true;
            }
            else if (r->kv > kvPoz)
                vybrany = i;
            if (vybrany >= 0) break;
        }
        if (hotovo) break;
        if (vybrany >= 0)
        {
            vezmi(vybrany);
            bool dalsi = false;
            for (int j = vybrany + 1; j < n && !dalsi; j++) dalsi = JeXp2(a.At(j)->Xp, false);
            if (!dalsi) NastavZnacku(znacka, "H", true);
            break;
        }
        for (int j = n - 1; j >= 1; j--)
            if (JeXp2(a.At(j)->Xp, false))
            {
                vezmi(j);
                NastavZnacku(znacka, "H", true);
                break;
            }
        break;
    }
    case 167:
    case 169:
    {
        const TIndirectArray<CNastC>& c = NastC.Array;
        const int nc = c.Count;
        if (nc == 0 || !maRo) break;
        const double V = M * 1000.0 / ro;
        const bool dalsiDN = Vlastnik->Dej_DN(DN, IndexDN + 1) != nullptr;
        if (kod == 167)
        {
            int i = 0;
            while (i < nc && c.At(i)->Prutok < V) i++;
            bool nad = i >= nc;
            if (nad) i = nc - 1;
            const CNastC* r = c.At(i);
            NastavText(textNastaveni, r->Provedeni);
            nastaveni = r->Nastaveni;
            dp = RoundToInt(r->dpMin * 1000.0);
            if (nad)
                NastavZnacku(znacka, dalsiDN ? "H" : ">", false);
            else if (i == 0 && IndexDN == 0 && V < r->Prutok)
                NastavZnacku(znacka, "<", false);
            return 1;
        }
        if (V < c.At(0)->Prutok)
        {
            dp = RoundToInt(c.At(0)->dpMin * 1000.0);
            nastaveni = c.At(0)->Nastaveni;
            if (IndexDN == 0) NastavZnacku(znacka, "?", false);
            return 1;
        }
        if (V > c.At(nc - 1)->Prutok)
        {
            dp = RoundToInt(c.At(nc - 1)->dpMin * 1000.0);
            nastaveni = c.At(nc - 1)->Nastaveni;
            if (!dalsiDN) NastavZnacku(znacka, "?", false);
            return 1;
        }
        for (int i = 0; i < nc; i++)
        {
            const CNastC* r0 = c.At(i);
            if (i + 1 >= nc)
            {
                // V equals the last row's flow.
                dp = RoundToInt(r0->dpMin * 1000.0);
                nastaveni = r0->Nastaveni;
                break;
            }
            const CNastC* r1 = c.At(i + 1);
            if (V >= r0->Prutok && V <= r1->Prutok)
            {
                double rozdil = r1->Prutok - r0->Prutok;
                double ztrata = rozdil != 0.0 ? r0->dpMin + (V - r0->Prutok) / rozdil * (r1->dpMin - r0->dpMin)
                                              : r0->dpMin;
                dp = RoundToInt(ztrata * 1000.0);
                nastaveni = r0->Nastaveni;
                break;
            }
        }
        return 1;
    }
    case 201:
    case 202:
    case 203:
        kv = kvs;
        dp = ZtrataSCinnymTlakem(M, maRo ? ro : 0.0, kvs, CinnyTlak);
        nastaveni = 1.0;
        return 1;
    case 205:
        kv = kvs;
        dp = ZtrataSCinnymTlakem(M, maRo ? ro : 0.0, kvs, CinnyTlak);
        if (Vmax > 0.0 && maRo) nastaveni = (M / ro) / Vmax * 100.0;
        return 1;
    case 211:
        for (int i = 0; i < n; i++)
            if (M < a.At(i)->Nastaveni)
            {
                nastaveni = a.At(i)->Nastaveni;
                dp = RoundToInt(a.At(i)->kv * 1000.0);
                break;
            }
        return 1;
    default:
        break;
    }
    if (kv > 0.0) dp = Dej_dpKv(kv, M, ro);
    return 1;
}

int CDNVentilu::Dej_Nastaveni_D(double ro, double M, double& Vn, double& nastaveni, double& kv, CNastD*& radek,
                                char* provedeni, char* oznaceni, char* znacka, int& dp) const
{
    CALL_STACK_MESSAGE("CDNVentilu::Dej_Nastaveni_D(%g, %g)", ro, M);
    Vn = 0.0;
    nastaveni = 0.0;
    kv = 0.0;
    radek = nullptr;
    dp = 0;
    if (provedeni) provedeni[0] = 0;
    if (oznaceni) oznaceni[0] = 0;
    if (znacka) znacka[0] = 0;
    if (!MaHodnotu(ro))
    {
        TRACE_ERROR("CDNVentilu::Dej_Nastaveni_D(), neni urceno Ro, nastaveni nelze urcit.");
        return 0;
    }
    if (!Vlastnik)
    {
        TRACE_ERROR("DN ventilu nezna typ");
        return 0;
    }
    if (!MaHodnotu(M)) M = 0.0;
    const bool maRo = ro > 0.0;
    const int kod = Vlastnik->Kod;
    if (kod == 201 || kod == 202 || kod == 203)
    {
        kv = kvs;
        dp = ZtrataSCinnymTlakem(M, maRo ? ro : 0.0, kvs, CinnyTlak);
        nastaveni = 1.0;
        return 1;
    }
    if (kod != 221 && kod != 222 && kod != 225) return 0;
    // A zero density leaves no volume flow to look for.
    if (!maRo) return 0;
    const double V = M * 1000.0 / ro;
    const int index = Vlastnik->IndexKodu;
    const bool mimoRozsah = (index == 22 && M > 3800.0) || (index == 32 && (M < 90.0 || M > 3750.0));
    for (int i = 0; i < NastD.Count; i++)
    {
        CNastD* r = NastD.Array.At(i);
        if (!r || !(r->Vn >= V)) continue;
        double ztrata = r->dpMin * 1000.0;
        if (r->kv > 0.0) ztrata += M * M / ro * 100.0 / (r->kv * r->kv);
        dp = RoundToInt(ztrata);
        if (provedeni) StrCpyN(provedeni, r->Provedeni, 16);
        if (oznaceni) StrCpyN(oznaceni, r->Oznaceni, 21);
        Vn = r->Vn;
        nastaveni = r->Nastaveni;
        if (r->kv >= 0.0) kv = r->kv;
        radek = r;
        if (mimoRozsah)
            NastavZnacku(znacka, "!", false);
        else if (V > r->Vn)
            NastavZnacku(znacka, "?", false);
        return 1;
    }
    NastavZnacku(znacka, mimoRozsah ? "!" : "?", false);
    return 0;
}
