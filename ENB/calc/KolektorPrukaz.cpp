// What every solar collector answers to the building balance.
#include "KolektorPrukaz.h"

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
