// Any other electrically driven auxiliary element of the certified building (control units,
// drives, small motors): its power input, pieces and operating time.
#pragma once

#include "HelpEnergyBase.h"

class COstatniPrvekPrukaz : public CHelpEnergyBase
{
public:
    enum { ClassID = 1147 };

    int Prirazeni;            // purpose 0..5 (5 "Osvětlení")
    char Umisteni[21];        // "Umístění prvku"
    double Prikon;            // average power input [W]
    int PocetKusu;
    double DobaProvozu;       // t_use,t [h/week]
    int Zona;                 // zone number, -1 none

    COstatniPrvekPrukaz();
    COstatniPrvekPrukaz(const COstatniPrvekPrukaz& zdroj);
    COstatniPrvekPrukaz& operator=(const COstatniPrvekPrukaz& zdroj);
    void Kopiruj(const COstatniPrvekPrukaz& zdroj) { *this = zdroj; }

    WORD GetClassID() const override { return ClassID; }
    int DejUcel() const override { return Prirazeni; }
    double DejPrikon() const override { return Prikon; }
    double DejPodilProvozu() const override { return DobaProvozu / 168.0; }
    int DejPocet() const override { return PocetKusu; }
    // The same formula for both buildings; the reference flag reaches only the month's share.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
    CString DejNazev() const override { return CString(Umisteni); }
    CString DejPopis() const override { return CString(Umisteni); }
    int DejCisloZony(CZakazkaENB*) const override { return Zona; }
    CString DejZkratku() const override { return CString("PO"); }
    double DejFaktorRef() const override { return 3.0; }
    double DejProcentoProvozu(int m, int ref) override { return ProcentoProvozuPrvku(Prirazeni, Zona, m, ref); }
};
