// Electricity made in the building by photovoltaics and cogeneration.
#include "VyrobaPrukaz.h"

#include <string.h>

#include "BilanceBudovy.h"
#include "ZakazkaENB.h"
#include "commdef.h"

namespace {

const char* const kOrientace[9] = {"J", "JZ", "Z", "SZ", "S", "SV", "V", "JV", "H"};

double BezNoValue(double x) { return (x != x || IsNoValue(x)) ? 0.0 : x; }

bool PlatnyMesic(int m) { return m >= 0 && m < 12; }

double Min(double a, double b) { return a < b ? a : b; }

template <typename T, int N>
void KopirujPole(T (&cil)[N], const T (&zdroj)[N])
{
    for (int i = 0; i < N; i++) cil[i] = zdroj[i];
}

// Texts are copied whole and kept terminated.
template <int N>
void KopirujText(char (&cil)[N], const char (&zdroj)[N])
{
    KopirujPole(cil, zdroj);
    cil[N - 1] = '\0';
}

}  // namespace

const char* KodOrientace(int orientace) { return (orientace >= 0 && orientace < 9) ? kOrientace[orientace] : ""; }

CFotovoltaickySystem::CFotovoltaickySystem()
{
    Nazev[0] = TypZarizeni[0] = UcelZarizeni[0] = '\0';
    Plocha = 0.0;
    CisloZony = -1;
    Dodava = Vypocet = Orientace = Sklon = 0;
    FaktorStineni = 1.0;
    SoucinitelVykonu = SoucinitelIntegrace = 0.0;
    for (int m = 0; m < 12; m++)
    {
        VyuzitiMesice[m] = 1;
        FaktorMesice[m] = 1.0;
        ZadanaVyroba[m] = MimoBudovu[m] = 0.0;
    }
}

CFotovoltaickySystem::CFotovoltaickySystem(const CFotovoltaickySystem& z) : CFotovoltaickySystem() { Kopiruj(z); }

void CFotovoltaickySystem::Kopiruj(const CFotovoltaickySystem& z)
{
    if (this == &z) return;
    KopirujText(Nazev, z.Nazev);
    KopirujText(TypZarizeni, z.TypZarizeni);
    KopirujText(UcelZarizeni, z.UcelZarizeni);
    Plocha = z.Plocha;
    CisloZony = z.CisloZony;
    Dodava = z.Dodava;
    Vypocet = z.Vypocet;
    Orientace = z.Orientace;
    Sklon = z.Sklon;
    FaktorStineni = z.FaktorStineni;
    SoucinitelVykonu = z.SoucinitelVykonu;
    SoucinitelIntegrace = z.SoucinitelIntegrace;
    KopirujPole(VyuzitiMesice, z.VyuzitiMesice);
    KopirujPole(FaktorMesice, z.FaktorMesice);
    KopirujPole(ZadanaVyroba, z.ZadanaVyroba);
    KopirujPole(MimoBudovu, z.MimoBudovu);
}

double CFotovoltaickySystem::DejReferencniVyrobu(int m, const CZakazkaENB* zakazka) const
{
    if (!PlatnyMesic(m)) return 0.0;
    if (!Vypocet) return BezNoValue(ZadanaVyroba[m]);
    if (!VyuzitiMesice[m] || zakazka == nullptr) return 0.0;
    const double h = zakazka->KlimaData.DejHodnotu(KodOrientace(Orientace), Sklon, m);
    if (h != h || IsNoValue(h)) return 0.0;
    return h * Plocha * SoucinitelVykonu * SoucinitelIntegrace / 1000.0;
}

double CFotovoltaickySystem::DejVyrobuDistr(int m, const CZakazkaENB* zakazka) const
{
    if (!PlatnyMesic(m)) return 0.0;
    const double q = FaktorMesice[m] * FaktorStineni * DejReferencniVyrobu(m, zakazka) - BezNoValue(MimoBudovu[m]);
    return q > 0.0 ? q : 0.0;
}

double CFotovoltaickySystem::DejRocniVyrobu(const CZakazkaENB* zakazka) const
{
    double q = 0.0;
    for (int m = 0; m < 12; m++) q += DejVyrobuDistr(m, zakazka) + BezNoValue(MimoBudovu[m]);
    return q;
}

double CFotovoltaickySystem::DejRocniExport() const
{
    double q = 0.0;
    for (double x : MimoBudovu) q += BezNoValue(x);
    return q;
}

// The used production is capped by the month's grid electricity of the other consumers.
double CFotovoltaickySystem::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int)
{
    if (ref || Dodava != 0) return 0.0;
    if (energonositel != ENERGONOSITEL_ELEKTRINA && energonositel != ENERGONOSITEL_ELEKTRINA_PV) return 0.0;
    CBilanceBudovy* b = CBilanceBudovy::ProZakazku(zakazka);
    const double c = b != nullptr ? b->DejSpotrebuElektrinyMesice(m, varianta) : 0.0;
    const double u = Min(DejVyrobuDistr(m, zakazka), c);
    return energonositel == ENERGONOSITEL_ELEKTRINA_PV ? u : -u;
}

CKogeneracniSystem::CKogeneracniSystem()
{
    Nazev[0] = TypZarizeni[0] = UcelZarizeni[0] = '\0';
    Dodava = Vypocet = 0;
    for (int m = 0; m < 12; m++)
    {
        VyuzitiMesice[m] = 1;
        FaktorMesice[m] = 1.0;
        ZadanaVyroba[m] = 0.0;
    }
}

CKogeneracniSystem::CKogeneracniSystem(const CKogeneracniSystem& z) : CKogeneracniSystem() { Kopiruj(z); }

void CKogeneracniSystem::Kopiruj(const CKogeneracniSystem& z)
{
    if (this == &z) return;
    KopirujText(Nazev, z.Nazev);
    KopirujText(TypZarizeni, z.TypZarizeni);
    KopirujText(UcelZarizeni, z.UcelZarizeni);
    Dodava = z.Dodava;
    Vypocet = z.Vypocet;
    KopirujPole(VyuzitiMesice, z.VyuzitiMesice);
    KopirujPole(FaktorMesice, z.FaktorMesice);
    KopirujPole(ZadanaVyroba, z.ZadanaVyroba);
}

double CKogeneracniSystem::DejVyrobuMesice(int m) const
{
    if (!PlatnyMesic(m) || !VyuzitiMesice[m]) return 0.0;
    return BezNoValue(ZadanaVyroba[m]) * FaktorMesice[m];
}

double CKogeneracniSystem::DejRocniVyrobu() const
{
    double q = 0.0;
    for (int m = 0; m < 12; m++) q += DejVyrobuMesice(m);
    return q;
}

// What the photovoltaics left of the month's consumption, capped by the production.
double CKogeneracniSystem::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int)
{
    if (ref || Dodava != 0) return 0.0;
    if (energonositel != ENERGONOSITEL_ELEKTRINA && energonositel != ENERGONOSITEL_ELEKTRINA_CHP) return 0.0;
    CBilanceBudovy* b = CBilanceBudovy::ProZakazku(zakazka);
    const double c = b != nullptr ? b->DejSpotrebuElektrinyMesice(m, varianta) : 0.0;
    const double p = b != nullptr ? b->DejUsporuPVMesice(m, varianta) : 0.0;
    const double r = c > p ? c + p : 0.0;
    const double u = Min(r, DejVyrobuMesice(m));
    return energonositel == ENERGONOSITEL_ELEKTRINA_CHP ? u : -u;
}
