// What every solar collector answers to the building balance.
#include "KolektorPrukaz.h"

#include <string.h>

#include "VyrobaPrukaz.h"
#include "commdef.h"

#include "ZakazkaENB.h"
#include "ZdrojePrukaz.h"
#include "ZonaENB.h"

double CKolektorPrukazBase::DejEnergiiMesice(int, int m, CZakazkaENB* zakazka, int varianta, int ref, int)
{
    if (zakazka == nullptr) return 0.0;
    CZonaENB* z = zakazka->SeznamZon.DejZonu(CisloZony);
    const CZdrojTeplaPrukaz* zdroj = NajdiZdrojTepla(*zakazka, CisloZdroje);
    if (z == nullptr || zdroj == nullptr) return 0.0;
    const double te = zakazka->KlimaData.DejHodnotu("T", 0, m);
    return z->RetezecTepla(m, te, &zakazka->KlimaData, varianta, ref, *zdroj, 1.0).OkoliSC;
}

double CKolektorPrukazBase::DejTeploMesiceTV(int m, CZakazkaENB* zakazka)
{
    if (m < 0 || m > 11) return 0.0;
    return DejTeploMesice(m, zakazka) * PodilTV[m];
}

double CKolektorPrukazBase::DejTeploMesiceVytapeni(int m, CZakazkaENB* zakazka)
{
    if (m < 0 || m > 11) return 0.0;
    return DejTeploMesice(m, zakazka) * (1.0 - PodilTV[m]);
}

CKolektorPrukaz::CKolektorPrukaz()
{
    UcelZarizeni[0] = TypZarizeni[0] = '\0';
    Plocha = 0.0;
    FaktorStineni = KorekceVyuziti = 1.0;
    Ucinnost = 100;
    for (double& q : ZadanyDopad) q = 0.0;
    Vypocet = 1;
}

double CKolektorPrukaz::DejDopadSlunce(int m, const CZakazkaENB* zakazka) const
{
    if (m < 0 || m > 11 || !VyuzitiMesice[m] || zakazka == nullptr || zakazka->KlimaData.Count == 0) return 0.0;
    if (!Vypocet) return ZadanyDopad[m];
    const double h = zakazka->KlimaData.DejHodnotu(KodOrientace(Orientace), Sklon, m);
    if (h != h || IsNoValue(h)) return 0.0;
    return h * Plocha;
}

double CKolektorPrukaz::DejTeploMesice(int m, CZakazkaENB* zakazka)
{
    return DejDopadSlunce(m, zakazka) * FaktorStineni * KorekceVyuziti * Ucinnost * 0.01;
}

CKolektorTNIPrukaz::CKolektorTNIPrukaz()
{
    UcelTNI = 0;
    TeplotaOtopneVody = 45.0;
    Nepojmenovane1 = 0;
    TypKolektoru[0] = '\0';
    PlochaKolektoru = OptickaUcinnost = SoucinitelA1 = SoucinitelA2 = 0.0;
    PocetKolektoru = 0;
    PotrebaTV = PotrebaVytapeni = 0.0;
    Odchylka = 0;
}

double CKolektorTNIPrukaz::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8)
{
    if (!vv8) return 0.0;
    return CKolektorPrukazBase::DejEnergiiMesice(energonositel, m, zakazka, varianta, ref, vv8);
}

double CKolektorTNIPrukaz::DejCelkovouPlochu() const { return PocetKolektoru * PlochaKolektoru; }

double CKolektorTNIPrukaz::DejStredniTeplotu() const
{
    const double a = DejCelkovouPlochu();
    if (UcelTNI == 0) return PotrebaTV > 0.0 ? a * 11000.0 / PotrebaTV + 25.0 : 25.0;
    const double q = PotrebaTV + PotrebaVytapeni;
    return (q > 0.0 ? a * 8000.0 / q + 35.0 : 35.0) + (TeplotaOtopneVody - 35.0) * 0.2;
}

double CKolektorTNIPrukaz::DejUcinnostKolektoru(double g, double te) const
{
    if (g == 0.0) return 0.0;
    const double dt = DejStredniTeplotu() - te;
    const double eta = OptickaUcinnost - SoucinitelA1 * dt / g - SoucinitelA2 * dt * dt / g;
    return eta < 0.0 ? 0.0 : eta;
}

double CKolektorTNIPrukaz::DejRelativniZtratu() const
{
    const double a = DejCelkovouPlochu();
    if (!(a > 0.0) || !(PotrebaTV > 0.0)) return 0.0;
    return 0.26 / a + 100.0 * a / PotrebaTV;
}

double CKolektorTNIPrukaz::DejTeplo(double g, double te, double h) const
{
    return (1.0 - DejRelativniZtratu()) * DejCelkovouPlochu() * h * DejUcinnostKolektoru(g, te) * 0.9;
}

double CKolektorTNIPrukaz::DejTeploMesice(int, CZakazkaENB*) { return 0.0; }
