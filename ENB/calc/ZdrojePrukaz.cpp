// Heat and cooling source records and the queries of their lists.
#include "ZdrojePrukaz.h"

#include <string.h>

#include "HelpEnergyBase.h"
#include "SystemPripravyTV.h"
#include "ZonaENB.h"

CZdrojTeplaPrukaz::CZdrojTeplaPrukaz(int cislo) : CZdrojPrukazENB(cislo)
{
    Popis[0] = Text[0] = NazevPaliva[0] = '\0';
    TypEnergonositele = 0;
    Ucel = 0;
    FaktorNePrE = FaktorDruhy = 1.2;
    UcinnostVytapeni = UcinnostTV = 80.0;
    SoucinitelProvozuVytapeni = SoucinitelProvozuTV = 1.0;
    JeTepelneCerpadlo = MaAkumulaci = 0;
    MernaZtrataAkumulace = ObjemAkumulace = 0.0;
    TopnyFaktor = 1.0;
    Vykon = 0.0;
    TypZdroje = TYP_KOTEL;
    PodilPokrytiAkumulace = 100;
    TypZdrojeENEX = 0;
}

double CZdrojTeplaPrukaz::DejFaktorVstupuVytapeni() const
{
    if (JeTepelneCerpadlo)
    {
        const double d = TopnyFaktor * SoucinitelProvozuVytapeni;
        return d != 0.0 ? 1.0 / d : 0.0;
    }
    return UcinnostVytapeni != 0.0 ? 100.0 / UcinnostVytapeni : 0.0;
}

double CZdrojTeplaPrukaz::DejDenniZtratuAkumulace() const
{
    return MaAkumulaci ? ObjemAkumulace * MernaZtrataAkumulace * 0.001 : 0.0;
}

double CZdrojTeplaPrukaz::DejFaktorPrimarniEnergie() const
{
    return TypEnergonositele == ENERGONOSITEL_OSTATNI ? FaktorNePrE : FaktorEnergonositele(TypEnergonositele);
}

CZdrojChladuPrukaz::CZdrojChladuPrukaz(int cislo) : CZdrojPrukazENB(cislo)
{
    Popis[0] = NazevPaliva[0] = '\0';
    TypEnergonositele = ENERGONOSITEL_ELEKTRINA;
    Vykon = 0.0;
    ChladiciFaktorC = 2.7;
    ChladiciFaktorH = 0.5;
    UcinnostZdrojeTepla = 80.0;
    JeAbsorpcni = 0;
    TypZdrojeENEX = 0;
    PokrytiPozadavku = 100.0;
}

double CZdrojChladuPrukaz::DejFaktorVstupuChlazeni() const
{
    if (JeAbsorpcni)
    {
        const double d = ChladiciFaktorH * UcinnostZdrojeTepla;
        return d != 0.0 ? 100.0 / d : 0.0;
    }
    return ChladiciFaktorC != 0.0 ? 1.0 / ChladiciFaktorC : 0.0;
}

double CZdrojChladuPrukaz::DejFaktorPrimarniEnergie() const { return FaktorEnergonositele(TypEnergonositele); }

CZdrojTeplaPrukaz* NajdiZdrojTepla(const CZakazkaENB& zakazka, int cislo)
{
    for (int i = 0; i < zakazka.SeznamZdrojuTepla.Count; i++)
    {
        CZdrojPrukazENB* z = zakazka.SeznamZdrojuTepla.At(i);
        if (z != nullptr && z->Cislo == cislo) return dynamic_cast<CZdrojTeplaPrukaz*>(z);
    }
    return nullptr;
}

CZdrojChladuPrukaz* NajdiZdrojChladu(const CZakazkaENB& zakazka, int cislo)
{
    for (int i = 0; i < zakazka.SeznamZdrojuChladu.Count; i++)
    {
        CZdrojPrukazENB* z = zakazka.SeznamZdrojuChladu.At(i);
        if (z != nullptr && z->Cislo == cislo) return dynamic_cast<CZdrojChladuPrukaz*>(z);
    }
    return nullptr;
}

int DalsiCisloZdroje(const TIndirectArray<CZdrojPrukazENB>& seznam)
{
    int max = 0;
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.At(i) != nullptr && seznam.At(i)->Cislo > max) max = seznam.At(i)->Cislo;
    return max + 1;
}

int JeCisloZdrojeVolne(const TIndirectArray<CZdrojPrukazENB>& seznam, int cislo)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.At(i) != nullptr && seznam.At(i)->Cislo == cislo) return 0;
    return 1;
}

int JeNektereTepelneCerpadlo(const CZakazkaENB& zakazka)
{
    for (int i = 0; i < zakazka.SeznamZdrojuTepla.Count; i++)
    {
        const CZdrojTeplaPrukaz* z = dynamic_cast<const CZdrojTeplaPrukaz*>(zakazka.SeznamZdrojuTepla.At(i));
        if (z != nullptr && z->JeTepelneCerpadlo) return 1;
    }
    return 0;
}

namespace {

int JePouzit(const CZakazkaENB& zakazka, int cislo, bool chlad)
{
    for (int i = 0; i < zakazka.SeznamZon.Count; i++)
    {
        const CZonaENB* z = zakazka.SeznamZon.At(i);
        if (z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        const CSeznamZonPodilu& s = chlad ? z->PodilyChlazeni : z->PodilyTepla;
        for (int j = 0; j < s.Count; j++)
        {
            const CPodilNaZdroji* p = s.Array.At(j);
            if (p != nullptr && p->Pouzit && p->Zdroj == cislo && p->Podil > 0) return 1;
        }
    }
    return 0;
}

}  // namespace

int JeZdrojTeplaPouzit(const CZakazkaENB& zakazka, int cislo) { return JePouzit(zakazka, cislo, false); }
int JeZdrojChladuPouzit(const CZakazkaENB& zakazka, int cislo) { return JePouzit(zakazka, cislo, true); }

void ZjistiPouziteEnergonositele(CZakazkaENB& zakazka)
{
    for (int& p : zakazka.PouziteEnergonositele) p = 0;
    for (int i = 0; i < zakazka.SeznamZdrojuTepla.Count; i++)
    {
        const CZdrojTeplaPrukaz* z = dynamic_cast<const CZdrojTeplaPrukaz*>(zakazka.SeznamZdrojuTepla.At(i));
        if (z == nullptr || z->TypEnergonositele < 0 || z->TypEnergonositele >= POCET_ENERGONOSITELU) continue;
        if (JeZdrojTeplaPouzit(zakazka, z->Cislo)) zakazka.PouziteEnergonositele[z->TypEnergonositele] = 1;
    }
    OznacEnergonositeleTV(zakazka);
    if (zakazka.SeznamCerpadel.Count > 0 || zakazka.SeznamVentilatoru.Count > 0 || zakazka.SeznamOstatnichPrvku.Count > 0 ||
        zakazka.SeznamOsvetleni.Count > 0)
        zakazka.PouziteEnergonositele[ENERGONOSITEL_ELEKTRINA] = 1;
}
