// Primary-energy factors, the export credit and the zone checks of the building balance.
#include "EnergonositeleENB.h"

#include "HelpEnergyBase.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"

namespace {

const double kCelkovy[POCET_ENERGONOSITELU] = {1.1, 1.1, 1.1, 1.2, 1.2, 3.2, 1.2, 1.1,
                                                1.1, 1.1, 1.1, 1.2, 1.0, 1.0, 1.0, 1.1};
const double kNeobnovitelny[POCET_ENERGONOSITELU] = {1.1, 1.1, 1.1, 1.2, 1.2, 3.0, 0.2, 0.1,
                                                      0.1, 0.3, 1.0, 1.2, 0.0, 0.0, 0.0, 1.1};

bool Platny(int e) { return e >= 0 && e < POCET_ENERGONOSITELU; }

}  // namespace

const char* const TEXT_PODILY_NEUPLNE =
    "@4Chyba zadání v přiřazení zóny a zdroje tepla na kartě Zdroje tepla. Výpočet je chybný !";

double FaktorCelkovePrE(int energonositel) { return Platny(energonositel) ? kCelkovy[energonositel] : 0.0; }

double FaktorNeobnovitelnePrE(int energonositel) { return Platny(energonositel) ? kNeobnovitelny[energonositel] : 0.0; }

CExportEnergie::CExportEnergie()
{
    for (double& e : Energie) e = 0.0;
    CelkovyExport = CelkovyVyroba = NeobnovitelnyExport = NeobnovitelnyVyroba = 0.0;
}

// Each product is formed on its own, as the credit is defined term by term.
double DejZapocetExportuPrE(const CExportEnergie& e, int ref)
{
    const double* E = e.Energie;
    double z = E[EXPORT_CHP_TEPLO] * 1.1 - E[EXPORT_CHP_TEPLO] * 1.1;
    z += E[EXPORT_CHP_ELEKTRINA] * 1.1 - E[EXPORT_CHP_ELEKTRINA] * 3.2;
    if (!ref) z += E[EXPORT_PV_ELEKTRINA] * 1.0 - E[EXPORT_PV_ELEKTRINA] * 3.2;
    z += E[EXPORT_SOLARNI_TEPLO] * 1.0 - E[EXPORT_SOLARNI_TEPLO] * 1.1;
    z += E[EXPORT_JINE] * (e.CelkovyExport + e.CelkovyVyroba);
    return z;
}

double DejZapocetExportuNePrE(const CExportEnergie& e, int ref)
{
    const double* E = e.Energie;
    double z = E[EXPORT_CHP_TEPLO] * 1.1 - E[EXPORT_CHP_TEPLO] * 1.0;
    z += E[EXPORT_CHP_ELEKTRINA] * 1.1 - E[EXPORT_CHP_ELEKTRINA] * 3.0;
    if (!ref) z += E[EXPORT_PV_ELEKTRINA] * 0.0 - E[EXPORT_PV_ELEKTRINA] * 3.0;
    z += -E[EXPORT_SOLARNI_TEPLO] * 1.0;
    z += E[EXPORT_JINE] * (e.NeobnovitelnyExport + e.NeobnovitelnyVyroba);
    return z;
}

double PrimarniEnergieBudovy(double soucetSkupin, double zapocet)
{
    const double pe = soucetSkupin + zapocet;
    return pe < 0.0 ? 1.0 : pe;
}

int DejPocetHodnocenychZon(const CZakazkaENB& zakazka)
{
    int n = 0;
    for (int i = 0; i < zakazka.SeznamZon.Count; i++)
        if (zakazka.SeznamZon.At(i)->TypZony == TYP_ZONY_POSUZOVANA) n++;
    return n;
}

double DejPlochuAE(const CZakazkaENB& zakazka, int varianta2)
{
    double a = 0.0;
    for (int i = 0; i < zakazka.SeznamZon.Count; i++)
    {
        const CZonaENB* z = zakazka.SeznamZon.At(i);
        if (z->TypZony == TYP_ZONY_POSUZOVANA) a += varianta2 ? z->PlochaAE2 : z->PlochaAE1;
    }
    return a;
}

namespace {

bool ZdrojExistuje(const CZakazkaENB& zakazka, int cislo)
{
    for (int i = 0; i < zakazka.SeznamZdrojuTepla.Count; i++)
        if (zakazka.SeznamZdrojuTepla.At(i)->Cislo == cislo) return true;
    return false;
}

}  // namespace

int JsouPodilyZdrojuUplne(const CZakazkaENB& zakazka)
{
    for (int i = 0; i < zakazka.SeznamZon.Count; i++)
    {
        const CZonaENB* z = zakazka.SeznamZon.At(i);
        if (z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        int pocet = 0, soucet = 0;
        for (int j = 0; j < z->PodilyTepla.Count; j++)
        {
            const CPodilNaZdroji* p = z->PodilyTepla.Array.At(j);
            if (p == nullptr || !p->Pouzit || !ZdrojExistuje(zakazka, p->Zdroj)) continue;
            pocet++;
            soucet += p->Podil;
        }
        if (pocet > 0 && soucet != 100) return 0;
    }
    return 1;
}
