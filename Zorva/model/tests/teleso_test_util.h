// Radiators of a round output for the tests of the consumers and the job calculation.
#pragma once

#include "DataTalvek.h"
#include "KUTelesa.h"

// A catalogue radiator of 1000 W at 75/65 °C in a room of 20 °C with the exponent n, its
// output neither scaled nor corrected.
inline void KatalogTeleso1000W(CKUTelesa& kat, double n)
{
    kat.QTn = 1000;
    kat.tw1 = 75;
    kat.tw2 = 65;
    kat.tD = 20;
    kat.n = n;
    kat.FaktorVykonu = 1.0;
    kat.KorekceVykonu = 1.0;
}

// A radiator of the catalogue item in the room, at 70 °C with a 10 K drop, every output factor 1.
inline void TelesoNa70(CTeleso& teleso, CKUTelesa* kat, CMistnost* mistnost, int flags)
{
    teleso.Mistnost = mistnost;
    teleso.KatPolozka = kat;
    teleso.f1 = teleso.f2 = teleso.f3 = 1.0;
    teleso.dt_H = 10;
    teleso.tw1_H = 70;
    teleso.Flags = flags;
}
