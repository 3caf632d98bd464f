// Monthly energy of the source shares of the zones, from the zones' delivery chain.
#include "PodilZdrojeZon.h"

#include "SystemPripravyTV.h"
#include "ZakazkaENB.h"
#include "ZdrojePrukaz.h"
#include "ZonaENB.h"

namespace {

const CSeznamRadku* Klima(CZakazkaENB* zakazka) { return zakazka != nullptr ? &zakazka->KlimaData : nullptr; }

double Teplota(CZakazkaENB* zakazka, int m) { return zakazka != nullptr ? zakazka->KlimaData.DejHodnotu("T", 0, m) : NoValue; }

}  // namespace

CString CPodilZdrojeTeplaZon::DejPopis() const { return Zona != nullptr ? CString(Zona->Nazev) : CString(" "); }
int CPodilZdrojeTeplaZon::DejCisloZdroje() const { return Zdroj != nullptr ? Zdroj->Cislo : -1; }
int CPodilZdrojeTeplaZon::DejCisloZony(CZakazkaENB*) const
{
    if (Zona != nullptr) return Zona->CisloZony;
    return SystemTV != nullptr ? SystemTV->Cislo : -1;
}

double CPodilZdrojeTeplaZon::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int)
{
    if (Zona == nullptr || Zdroj == nullptr || Podil == nullptr) return 0.0;
    const bool palivo = energonositel >= 0 && energonositel <= ENERGONOSITEL_OSTATNI;
    if (!palivo && !(energonositel == ENERGONOSITEL_ENERGIE_OKOLI && !ref)) return 0.0;
    const CRetezecTepla r = Zona->RetezecTepla(m, Teplota(zakazka, m), Klima(zakazka), varianta, ref, *Zdroj, Podil->Podil * 0.01);
    return palivo ? r.Palivo : r.OkoliTC;
}

CString CPodilZdrojeChladuZon::DejPopis() const { return Zona != nullptr ? CString(Zona->Nazev) : CString(" "); }
int CPodilZdrojeChladuZon::DejCisloZdroje() const { return Zdroj != nullptr ? Zdroj->Cislo : -1; }
int CPodilZdrojeChladuZon::DejCisloZony(CZakazkaENB*) const { return Zona != nullptr ? Zona->CisloZony : -1; }

double CPodilZdrojeChladuZon::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int)
{
    if (Zona == nullptr || Zdroj == nullptr || Podil == nullptr) return 0.0;
    const bool palivo = energonositel >= 0 && energonositel <= ENERGONOSITEL_OSTATNI;
    if (!palivo && energonositel != ENERGONOSITEL_ENERGIE_OKOLI) return 0.0;
    const CRetezecChladu r = Zona->RetezecChladu(m, Teplota(zakazka, m), Klima(zakazka), varianta, ref, *Zdroj, Podil->Podil * 0.01);
    return palivo ? r.Palivo : r.OkoliTC;
}
