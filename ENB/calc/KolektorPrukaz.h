// What the zones and the building balance read of a solar collector: the zone and heat source
// it serves (by their numbers, -1 for none), the hot-water system it serves and its useful
// heat for heating in a month. The collector methods derive from it.
#pragma once

#include "HelpEnergyBase.h"

class CKolektorPrukazBase : public CHelpEnergyBase
{
public:
    int CisloZony = -1;
    int CisloZdroje = -1;
    int CisloSystemuTV = -1;

    // Useful collector heat for heating in month m [kWh].
    virtual double DejTeploMesiceVytapeni(int m, CZakazkaENB* zakazka) = 0;
    CString DejZkratku() const override { return CString("KO"); }
    double DejFaktorRef() const override { return 3.0; }
};
