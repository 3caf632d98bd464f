// A fan (or a group of identical fans) of the certified building: an auxiliary element on
// grid electricity whose power is its specific fan power times its air flow.
#pragma once

#include "HelpEnergyBase.h"

class CVentilatorPrukaz : public CHelpEnergyBase
{
public:
    enum { ClassID = 1144 };

    int Prirazeni;            // purpose 0..4
    int TypVentilatoru;       // speed control 0 continuous, 1 multi-stage, 2 none
    char Umisteni[21];        // "Umístění ventilátoru"
    double Psfp;              // specific fan power P_sfp [W·s/m³]
    double Prutok;            // air flow V_ahu,s [m³/s]
    int PocetKusu;
    double DobaProvozu;       // t_use,t [h/week]
    double fpctl;             // f_p,ctl, kept by the fan dialog
    int Zona;                 // zone number, -1 none
    double PrutokKopie;       // written by the dialog's power handler only
    int ZadaniPrutoku;        // 0 flow entered in m³/h, 1 in m³/s
    int ZadanPrikon;          // the dialog takes the fan power directly
    double PokrytiVetrani;    // share of the ventilation energy covered [%]

    CVentilatorPrukaz();
    CVentilatorPrukaz(const CVentilatorPrukaz& zdroj);
    CVentilatorPrukaz& operator=(const CVentilatorPrukaz& zdroj);
    void Kopiruj(const CVentilatorPrukaz& zdroj) { *this = zdroj; }

    WORD GetClassID() const override { return ClassID; }
    int DejUcel() const override { return Prirazeni; }
    double DejPrikon() const override { return Psfp * Prutok; }
    double DejPodilProvozu() const override { return DobaProvozu / 168.0; }
    int DejPocet() const override { return PocetKusu; }
    // Evaluated building with its own P_sfp and f_p,ctl; the reference building with the
    // reference specific fan power 1750 W·s/m³ and no speed-control factor.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
    CString DejNazev() const override { return CString(Umisteni); }
    CString DejPopis() const override { return CString(Umisteni); }
    int DejCisloZony(CZakazkaENB*) const override { return Zona; }
    CString DejZkratku() const override { return CString("PO"); }
    double DejFaktorRef() const override { return 3.0; }
    double DejFaktorRegulace() const override { return fpctl; }
    double DejProcentoProvozu(int m, int ref) override { return ProcentoProvozuPrvku(Prirazeni, Zona, m, ref); }
};
