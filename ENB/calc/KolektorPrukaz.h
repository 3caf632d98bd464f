// What the zones and the building balance read of a solar collector: the zone and heat source
// it serves (by their numbers, -1 for none), the hot-water system it serves with the monthly
// share of its heat for hot water, and its useful heat. The collector methods derive from it.
#pragma once

#include "HelpEnergyBase.h"

class CKolektorPrukazBase : public CHelpEnergyBase
{
public:
    int CisloZony = -1;
    int CisloZdroje = -1;
    int CisloSystemuTV = -1;

    // Share of the collector heat of each month that goes to hot water.
    double PodilTV[12] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

    // Useful collector heat in month m [kWh], and its parts for hot water and for heating.
    virtual double DejTeploMesice(int m, CZakazkaENB* zakazka) = 0;
    double DejTeploMesiceTV(int m, CZakazkaENB* zakazka);
    double DejTeploMesiceVytapeni(int m, CZakazkaENB* zakazka);
    CString DejZkratku() const override { return CString("KO"); }
    // The heat of the collectors of this zone and source counted in the zone's balance
    // (whatever the carrier asked); 0.0 when the zone or the source no longer exists.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
    double DejFaktorRef() const override { return 3.0; }
};
