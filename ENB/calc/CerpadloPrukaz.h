// A circulation pump of the certified building: an auxiliary element on grid electricity that
// serves one purpose, possibly for one zone.
#pragma once

#include "HelpEnergyBase.h"

// Speed-control correction factor f_p,ctl by the control type 0 continuous, 1 multi-stage,
// 2 none: the older table (newer = 0) or the newer one.
double FaktorRegulaceCerpadla(int typRegulace, int novejsi);

class CCerpadloPrukaz : public CHelpEnergyBase
{
public:
    enum { ClassID = 1143 };

    int Ucel;                 // 0 "Vytápění" .. 4 "Úprava vlhkosti"
    int TypRegulace;          // 0 "Plynulá regulace", 1 "Vícestupňová regulace", 2 "Bez regulace otáček"
    char Umisteni[21];        // "Umístění čerpadla"
    double Prikon;            // P_pump [W]
    int Pocet;                // "Počet kusů"
    double DobaProvozu;       // t_use,t [h/week]
    double FaktorRegulace;    // f_p,ctl
    int CisloZony;            // -1 none

    CCerpadloPrukaz();
    CCerpadloPrukaz(const CCerpadloPrukaz& zdroj);
    CCerpadloPrukaz& operator=(const CCerpadloPrukaz& zdroj);
    void Kopiruj(const CCerpadloPrukaz& zdroj) { *this = zdroj; }

    WORD GetClassID() const override { return ClassID; }
    int DejUcel() const override { return Ucel; }
    double DejPrikon() const override { return Prikon; }
    double DejPodilProvozu() const override { return DobaProvozu / 168.0; }
    int DejPocet() const override { return Pocet; }
    // The evaluated building first takes f_p,ctl from the table of the host's rules version
    // (and keeps it); the reference building runs without the factor.
    double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8) override;
    CString DejNazev() const override { return CString(Umisteni); }
    CString DejPopis() const override { return CString(Umisteni); }
    int DejCisloZony(CZakazkaENB*) const override { return CisloZony; }
    CString DejZkratku() const override { return CString("PO"); }
    double DejFaktorRef() const override { return 3.0; }
    double DejFaktorRegulace() const override { return FaktorRegulace; }
    double DejProcentoProvozu(int m, int ref) override { return ProcentoProvozuPrvku(Ucel, CisloZony, m, ref); }
};
