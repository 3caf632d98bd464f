// The building's energy by carrier: every technical-system record of the job is sorted into
// the group of the carrier it works on, the groups' monthly energies are added into the
// delivered energy and weighted into primary energy, with the credit for exported energy.
// The groups and the zone-share records live from one grouping to the next.
#pragma once

#include "EnergonositeleENB.h"
#include "PodilZdrojeZon.h"

class CZakazkaENB;
struct CXKEB_HPB;

class CSkupinaEnergonositele
{
public:
    int TypEnergonositele;
    TIndirectArray<CHelpEnergyBase> Systemy;   // not owned

    explicit CSkupinaEnergonositele(int typ) : TypEnergonositele(typ), Systemy(8, 8, 0) {}
};

class CBilanceBudovy
{
public:
    explicit CBilanceBudovy(CZakazkaENB& zakazka);
    ~CBilanceBudovy();
    CBilanceBudovy(const CBilanceBudovy&) = delete;
    CBilanceBudovy& operator=(const CBilanceBudovy&) = delete;

    // The balance of a job that is alive (the latest made); the photovoltaic and cogeneration
    // records ask it for the month's grid electricity. Null when the job has none.
    static CBilanceBudovy* ProZakazku(const CZakazkaENB* zakazka);

    CZakazkaENB& Zakazka;
    CExportEnergie ExportEnergie;
    TIndirectArray<CSkupinaEnergonositele> SkupinyEnergonositelu;
    TIndirectArray<CPodilZdrojeTeplaZon> PodilyZdrojuTeplaZon;
    TIndirectArray<CPodilZdrojeChladuZon> PodilyZdrojuChladuZon;

    // Marks the carriers in use (16 flags) and rebuilds the groups and the zone shares.
    void SestavSkupinyEnergonositelu();
    void OznacEnergonositele(int (&pouzite)[16]) const;

    double DejDodanouEnergiiSkupiny(const CSkupinaEnergonositele& s, int varianta, int ref);
    // Regroups first.
    double DejDodanouEnergii(int varianta, int ref, int prepinac);
    double DejNePrESkupiny(const CSkupinaEnergonositele& s, int varianta, int ref);
    double DejCelkovouPrESkupiny(const CSkupinaEnergonositele& s, int varianta, int ref);
    // Use the groups of the last grouping; a negative result is 1.0.
    double DejNeobnovitelnouPrimarniEnergii(int varianta, int ref, int prepinac);
    double DejCelkovouPrimarniEnergii(int varianta, int ref, int prepinac);

    // Grid electricity of the month (records of the carrier-5 groups other than PV and CHP),
    // and the photovoltaic offset of the month (the PV records, not above 0).
    double DejSpotrebuElektrinyMesice(int m, int varianta);
    double DejUsporuPVMesice(int m, int varianta);

    // The evaluation page's carrier marks: as the grouping, but a compressor cooling source
    // marks ambient energy when the calculation variant is 0.
    void ZjistiEnergonositeleStranky(int (&pouzite)[16]) const;
    // Non-renewable primary energy of the carrier attributable to one zone: the records of the
    // zone (shares of that zone only, made for the call), factor × energy over the year, the
    // reference building with the records' own factors; no month clamp, no photovoltaic cap.
    double DejNePrEZony(int energonositel, int cisloZony, int ref, int varianta);
    // The reference building's non-renewable primary energy reduced zone by zone.
    double DejRedukovanouNePrERB(int varianta);
    // 1 when a heat pump heats some zone or some collector supports a heat source; for hot
    // water when a heat pump heats some system or some collector serves one.
    int VyuzivaEnergiiOkoliVytapeni() const;
    int VyuzivaEnergiiOkoliTV() const;

    // Production sums: cogeneration electricity supplying the building and photovoltaic
    // electricity used in it (both regroup), photovoltaic electricity supplied outside, and the
    // heat of the cogeneration heat sources for the zones and the hot-water systems.
    double DejElektrinuKogenerace();
    double DejElektrinuFotovoltaiky();
    double DejExportFotovoltaiky() const;
    double DejTeploKogenerace(int varianta);

    // Regroups and fills the record's carrier items.
    void NaplnEnergonositeleExportu(CXKEB_HPB& zaznam);

private:
    CBilanceBudovy* m_predchozi;   // the chain of the living balances
    int Vv8() const;
    void Prepinac(int prepinac, int hodnota);
    double PrimarniSkupiny(const CSkupinaEnergonositele& s, int varianta, int ref, bool celkova);
    void PridejPodilyTepla(CSkupinaEnergonositele& s, CZdrojTeplaPrukaz* zdroj);
    void PridejPodilyChladu(CSkupinaEnergonositele& s, CZdrojChladuPrukaz* zdroj);
};
