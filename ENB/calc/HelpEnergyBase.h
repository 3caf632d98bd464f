// Technical-system records of the certificate: the common base every record derives from,
// the energy carriers and the month convention. The evaluation asks any record, whatever its
// class, for the energy of one month and one carrier through the base's virtual operations.
#pragma once

#include "array.h"
#include "afxstr.h"

class CZakazkaENB;

// Energy carriers 0..15; 0..11 bought from outside, 12 solar heat, 13 ambient energy, 14 and
// 15 electricity made in the building.
enum
{
    ENERGONOSITEL_ZEMNI_PLYN = 0,
    ENERGONOSITEL_ELEKTRINA = 5,
    ENERGONOSITEL_OSTATNI = 11,
    ENERGONOSITEL_TEPLO_SC = 12,
    ENERGONOSITEL_ENERGIE_OKOLI = 13,
    ENERGONOSITEL_ELEKTRINA_PV = 14,
    ENERGONOSITEL_ELEKTRINA_CHP = 15,
    POCET_ENERGONOSITELU = 16,
};

// Short name (grids and lists), long name (the printed certificate) and non-renewable
// primary-energy factor of a carrier; null and 0.0 outside 0..15.
const char* NazevEnergonositele(int energonositel);
const char* DlouhyNazevEnergonositele(int energonositel);
double FaktorEnergonositele(int energonositel);

// Purposes of an auxiliary element.
enum
{
    UCEL_VYTAPENI = 0,
    UCEL_TEPLA_VODA = 1,
    UCEL_VETRANI = 2,
    UCEL_CHLAZENI = 3,
    UCEL_VLHKOST = 4,
    UCEL_OSVETLENI = 5,
};

// Hours of month m (0..11), February always 672; 0 outside.
int HodinMesice(int m);

class CHelpEnergyBase : public CRoot
{
public:
    CHelpEnergyBase() {}
    ~CHelpEnergyBase() override {}

    virtual int DejHodinMesice(int m) const { return HodinMesice(m); }
    // 0 heating, 1 hot water, 2 ventilation, 3 cooling, 4 humidity treatment.
    virtual int DejUcel() const { return 0; }
    // Electric power input [W].
    virtual double DejPrikon() const { return 0.0; }
    // Operating hours per week divided by 168.
    virtual double DejPodilProvozu() const { return 0.0; }
    virtual int DejPocet() const { return 0; }
    // Energy of month m for the carrier [kWh]. The variant index is handed on to the zones'
    // monthly operations; vv8 is 1 when the job's calculation variant is above 5.
    virtual double DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8)
    {
        (void)energonositel, (void)m, (void)zakazka, (void)varianta, (void)ref, (void)vv8;
        return 0.0;
    }
    virtual CString DejNazev() const { return CString(" "); }
    virtual CString DejPopis() const { return CString(" "); }
    virtual int DejCisloZdroje() const { return -1; }
    // Number of the zone the record belongs to, -1 for the whole building.
    virtual int DejCisloZony(CZakazkaENB* zakazka) const { (void)zakazka; return -1; }
    virtual CString DejZkratku() const { return CString(" "); }
    // Non-renewable primary-energy factor of the record in the reference building.
    virtual double DejFaktorRef() const { return 0.0; }
    // Correction factor of speed control.
    virtual double DejFaktorRegulace() const { return 1.0; }
    // Percentage of month m in which the element runs.
    virtual double DejProcentoProvozu(int m, int ref) { (void)m, (void)ref; return 100.0; }
};

// Share of month m in which an auxiliary element of the purpose that serves the zone runs,
// in per cent: the zone's heating (purpose 0) or cooling (3) fraction of the month; 100 for
// other purposes, without a zone, in calculation variant 0, for a zone number no zone has, or
// when the zone cannot tell the fraction.
double ProcentoProvozuPrvku(int ucel, int cisloZony, int m, int ref);

// Annual energy of the auxiliary elements of one purpose in a list (pumps, fans, other
// elements) [kWh]: every month of every member of that purpose, under carrier 5.
double RocniPomocnaEnergie(const TIndirectArray<CRoot>& seznam, int ucel, int varianta, int ref);
