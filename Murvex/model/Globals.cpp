#include "Globals.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "KnihovnaKatalogu.h"
#include "afx.h"
#include "afxseams.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"

const char PodpisSouboru[] = "MX016";

HMODULE KatalogRezerva = NULL;
HMODULE KatalogIzolaci = NULL;
HMODULE KatalogVentilu = NULL;
// The pipe, fluid and pump catalogues' handles are those of the programs' shared bridges,
// which load them (their headers are not included: they declare functions of these names).
extern HMODULE HandleKatalogTrubek;
extern HMODULE HandleKatalogKapalin;
extern HMODULE HandleKatalogCerpadel;
HMODULE& KatalogTrubek = HandleKatalogTrubek;
HMODULE& KatalogKapalin = HandleKatalogKapalin;
HMODULE& KatalogCerpadel = HandleKatalogCerpadel;

namespace {

// For positive k, d and Re the iteration settles within a handful of steps; a run that has
// not settled after this many is given up rather than left to loop.
const int MaxKrokuColebrook = 100;

bool Kladne(double x)
{
    return !isnan(x) && !IsNoValue(x) && x > 0.0;
}

// One Newton step on F(λ) = 2·log10(g + h/√λ) + 1/√λ; false when λ or the logarithm's
// argument has left the positive numbers.
bool KrokNewtona(double& lambda, double g, double h)
{
    const double ln10 = log(10.0);
    if (!Kladne(lambda)) return false;
    double s = sqrt(lambda);
    double argument = g + h / s;
    if (!(argument > 0.0)) return false;
    double F = 2.0 * log10(argument) + 1.0 / s;
    double jmenovatel = 2.0 * ln10 * g * lambda * lambda + 2.0 * ln10 * h * s * lambda;
    if (!(jmenovatel > 0.0)) return false;
    double derivace = -(ln10 * g * s + ln10 * h + 2.0 * h * s) / jmenovatel;
    if (derivace == 0.0) return false;
    lambda = lambda - F / derivace;
    return Kladne(lambda);
}

}  // namespace

int Dej_LambdaColebrook(double* lambda, double k, double d, double Re)
{
    CALL_STACK_MESSAGE("Dej_LambdaColebrook(, %g, %g, %g)", k, d, Re);
    if (!lambda) return 0;
    *lambda = NoValue;
    if (isnan(k) || !Kladne(d) || !Kladne(Re) || k < 0.0 || k > d / 10.0) return 0;
    const double g = k / (3.71 * d);
    const double h = 2.51 / Re;
    double x = 0.01;
    if (!KrokNewtona(x, g, h)) return 0;
    double predchozi = -10.0;
    int kroky = 1;
    while (fabs(x - predchozi) > 0.001)
    {
        if (kroky >= MaxKrokuColebrook)
        {
            TRACE_ERROR("Colebrook - iterace lambda nekonverguje (k = " << k << ", d = " << d << ", Re = " << Re << ")");
            return 0;
        }
        predchozi = x;
        if (!KrokNewtona(x, g, h))
        {
            TRACE_ERROR("Colebrook - iterace lambda opustila kladna cisla (k = " << k << ", d = " << d << ", Re = " << Re
                                                                             << ")");
            return 0;
        }
        kroky++;
    }
    *lambda = x;
    return 1;
}

int VypoctiLambda(double k, double d, double Re, double* lambda)
{
    CALL_STACK_MESSAGE("VypoctiLambda(%g, %g, %g, )", k, d, Re);
    if (d == 0.0)
    {
        TRACE_ERROR("Vnitrni prumer trubky d = 0");
        return 0;
    }
    if (Re == 0.0)
    {
        TRACE_ERROR("Reynoldsovo cislo Re = 0");
        return 0;
    }
    // Nothing can be computed from a missing number, and an ordered comparison with a NaN
    // would raise the invalid-operation flag.
    if (isnan(k) || IsNoValue(k) || !Kladne(d) || !Kladne(Re)) return 0;
    double vysledek = 0.0;
    if (Re <= 2300.0)
        vysledek = 64.0 / Re;
    else if (Re >= 4000.0)
    {
        if (!Dej_LambdaColebrook(&vysledek, k, d, Re)) return 0;
    }
    else
    {
        double turbulentni = 0.0;
        if (!Dej_LambdaColebrook(&turbulentni, k, d, 4000.0)) return 0;
        double laminarni = 64.0 / Re;
        vysledek = laminarni + (turbulentni - laminarni) / 1700.0 * (Re - 2300.0);
    }
    if (lambda) *lambda = vysledek;
    return 1;
}

double Dej_Lambda(double k, double d, double Re)
{
    double lambda = NoValue;
    if (!VypoctiLambda(k, d, Re, &lambda)) return NoValue;
    return lambda;
}

double Dej_R(double rho, double nu, double k, double d, double w, double M)
{
    CALL_STACK_MESSAGE("Dej_R(%g, %g, %g, %g, %g, %g)", rho, nu, k, d, w, M);
    if (!Kladne(rho) || !Kladne(nu) || !Kladne(k) || !Kladne(d) || !Kladne(w)) return NoValue;
    if (isnan(M) || IsNoValue(M)) return NoValue;
    double lambda = Dej_Lambda(k, 1000.0 * d, d * w / nu);
    // A friction factor that cannot be computed (relative roughness above 1/10) gives no
    // gradient at all, never a number made from the no-value.
    if (IsNoValue(lambda) || isnan(lambda)) return NoValue;
    // 0.8114, not 8/π²: the gradients of this program have always been computed with it.
    return M * M / rho * lambda / pow(d, 5) * 0.8114;
}

int Dej_dpKv(double kv, double M, double rho)
{
    if (isnan(kv) || isnan(M) || !Kladne(rho)) return 0;
    if (!(kv > 0.0) || !(M > 0.0)) return 0;
    // Absurd ratios end at the largest pressure instead of overflowing on the way there.
    if (M / 1e150 > kv) return RoundToInt(1e300);
    double pomer = M / kv;
    double citatel = 100.0 * pomer * pomer;
    if (rho < citatel / 1e300) return RoundToInt(1e300);
    return RoundToInt(citatel / rho);
}

namespace {

// The version number of a signature: its last three characters, all digits; -1 otherwise.
int VerzePodpisu(const char* podpis, size_t delka)
{
    if (delka < 3) return -1;
    int verze = 0;
    for (size_t i = delka - 3; i < delka; i++)
    {
        if (podpis[i] < '0' || podpis[i] > '9') return -1;
        verze = verze * 10 + (podpis[i] - '0');
    }
    return verze;
}

void Oznam(const CString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

int KontrolaHlavicky(const char* podpis, const char* soubor)
{
    CALL_STACK_MESSAGE("KontrolaHlavicky(%s, %s)", podpis ? podpis : "", soubor ? soubor : "");
    const char* text = podpis ? podpis : "";
    size_t delka = strlen(text);
    bool nasPrefix = delka >= 3 && delka - 3 == 2 &&
                     ((text[0] == 'M' && text[1] == 'X') || (text[0] == 'Z' && text[1] == 'V'));
    int verze = VerzePodpisu(text, delka);
    // A signature whose last three characters are not a number is no job file of ours either.
    if (!nasPrefix || verze < 0)
    {
        if (soubor)
        {
            CString zprava;
            zprava.Format("Soubor %s není souborem pro program Murvex.", soubor);
            Oznam(zprava);
        }
        return 0;
    }
    int nase = VerzePodpisu(PodpisSouboru, strlen(PodpisSouboru));
    if (verze > nase)
    {
        if (soubor)
        {
            CString zprava;
            zprava.Format("Pro načtení souboru %s je třeba vyšší verze programu Murvex.\nKontaktujte firmu Kalmero", soubor);
            Oznam(zprava);
        }
        return 0;
    }
    return 1;
}

namespace {

// Through the bridges' loader, which counts in the tests.
void Uvolni(HMODULE& handle, int& vysledek)
{
    if (!handle) return;
    vysledek = UvolniKnihovnuKatalogu(handle) ? 1 : 0;
}

}  // namespace

int UvolniKatalogy()
{
    int vysledek = 0;
    Uvolni(KatalogRezerva, vysledek);
    Uvolni(KatalogTrubek, vysledek);
    Uvolni(KatalogIzolaci, vysledek);
    Uvolni(KatalogKapalin, vysledek);
    Uvolni(KatalogVentilu, vysledek);
    Uvolni(KatalogCerpadel, vysledek);
    return vysledek;
}
