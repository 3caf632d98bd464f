// Zone-use profiles: the built-in standard tables and the working table of a job.
#include "ProfilUzivani.h"

#include <string.h>

#include "ZakazkaENB.h"

#include "ProfilyData.inc"

const ProfilUzivani* StandardniProfily(int novejsi) { return novejsi ? g_ProfilyNovejsi : g_ProfilyStarsi; }

namespace {

void VolnyRadek(ProfilUzivani& r)
{
    memset(&r, 0, sizeof(r));
    r.KategorieProfilu = -1;
}

}  // namespace

CTabulkaProfilu::CTabulkaProfilu() : Pocet(POCET_STANDARDNICH_PROFILU)
{
    NactiNovejsiProfily();
    for (int i = POCET_STANDARDNICH_PROFILU; i < KAPACITA_TABULKY_PROFILU; i++) VolnyRadek(Radky[i]);
}

void CTabulkaProfilu::NactiStarsiProfily()
{
    memcpy(Radky, StandardniProfily(0), sizeof(ProfilUzivani) * POCET_STANDARDNICH_PROFILU);
}

void CTabulkaProfilu::NactiNovejsiProfily()
{
    memcpy(Radky, StandardniProfily(1), sizeof(ProfilUzivani) * POCET_STANDARDNICH_PROFILU);
}

void CTabulkaProfilu::Vytvor(CZakazkaENB& zakazka)
{
    Pocet = POCET_STANDARDNICH_PROFILU;
    if (NovejsiProfilyProVariantu(zakazka.VariantaVypoctu))
        NactiNovejsiProfily();
    else
        NactiStarsiProfily();
    // A job with more user profiles than there is room for keeps the first ones.
    for (int i = 0; i < zakazka.UzivatelskeProfily.Count && Pocet < KAPACITA_TABULKY_PROFILU; i++)
    {
        const CUzivatelskyProfilDolvit* p = zakazka.UzivatelskeProfily.At(i);
        if (p != nullptr) Radky[Pocet++] = p->Profil;
    }
    for (int i = Pocet; i < KAPACITA_TABULKY_PROFILU; i++) VolnyRadek(Radky[i]);
    if (zakazka.PocetStandardnichProfilu < POCET_STANDARDNICH_PROFILU)
    {
        zakazka.SeznamZon.PosunProfily(POCET_STANDARDNICH_PROFILU, zakazka.PocetStandardnichProfilu);
        zakazka.PocetStandardnichProfilu = POCET_STANDARDNICH_PROFILU;
        zakazka.Zmeneno = 1;
    }
    zakazka.TabulkaProfilu = Radky;
}

int CTabulkaProfilu::PridejUzivatelskyProfil(const ProfilUzivani& vzor)
{
    if (Pocet >= KAPACITA_TABULKY_PROFILU) return -1;
    Radky[Pocet] = vzor;
    return Pocet++;
}

int CTabulkaProfilu::OdstranUzivatelskyProfil(CZakazkaENB& zakazka, int radek)
{
    if (radek < POCET_STANDARDNICH_PROFILU || radek >= Pocet) return 0;
    // Every zone above the deleted row moves down one, the first user row included (the zone
    // list's own removal leaves the zones alone for row 47, which would leave them on the
    // neighbouring profile).
    zakazka.SeznamZon.PosunProfily(radek, radek + 1);
    for (int i = radek; i < Pocet - 1; i++) Radky[i] = Radky[i + 1];
    Pocet--;
    VolnyRadek(Radky[Pocet]);
    zakazka.Zmeneno = 1;
    return 1;
}

void CTabulkaProfilu::UlozUzivatelskeProfily(CZakazkaENB& zakazka) const
{
    zakazka.UzivatelskeProfily.DeleteAll();
    for (int i = POCET_STANDARDNICH_PROFILU; i < Pocet; i++)
    {
        CUzivatelskyProfilDolvit* p = new CUzivatelskyProfilDolvit(Radky[i]);
        if (zakazka.UzivatelskeProfily.Add(p) < 0) delete p;
    }
}
