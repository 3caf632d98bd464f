// Catalogue references of a branch turned into pointers to the items of a catalogue.
#include "KUZak.h"
#include "Spotrebic.h"
#include "Vetev.h"
#include "str.h"

void CVetev::PripojKUseku(CUsek* usek)
{
    if (!usek) return;
    if (usek->JeTV())
    {
        Stav |= PripojenaTV;
        UsekPripojeniTV = usek;
    }
    else if (usek->JeCV())
    {
        Stav |= PripojenaCV;
        UsekPripojeniCV = usek;
    }
    else
    {
        Stav |= PripojenaSV;
        UsekPripojeniSV = usek;
    }
}

namespace {

template <class T>
T* Najdi(const CKUZak& kuzak, const structKatUdaje& udaje)
{
    return dynamic_cast<T*>(kuzak.Najdi(udaje));
}

void LinkUsek(CUsek* usek, const CKUZak& kuzak)
{
    usek->Trubka = Najdi<CKUTrubky>(kuzak, usek->KatTrubka);
    usek->RadekTrubky = usek->Trubka ? usek->Trubka->Dej_DN(usek->DN) : nullptr;
    usek->Izolace = Najdi<CKUIzolace>(kuzak, usek->KatIzolace);
    usek->ModelIzolace = usek->Izolace ? usek->Izolace->Dej_Radu(usek->IdModeluIzolace) : nullptr;
    usek->RadekIzolace = usek->Izolace ? usek->Izolace->Dej_Radek(usek->IdModeluIzolace, usek->IdRadkuIzolace) : nullptr;
    for (int i = 0; i < usek->Ventily.Count; i++)
    {
        CVentil* ventil = usek->Ventily.Array.At(i);
        if (!ventil) continue;
        ventil->Typ = Najdi<CKUVentilu>(kuzak, ventil->KatUdaje);
        ventil->Velikost = ventil->Typ ? ventil->Typ->Dej_DN(ventil->DN, ventil->IndexDN) : nullptr;
    }
}

}  // namespace

void CVetev::LinkKatalog(const CKUZak& kuzak, int popisy)
{
    Trubka = Najdi<CKUTrubky>(kuzak, KatTrubka);
    for (int i = 0; i < Izolace.Count; i++)
        if (Izolace.Array.At(i)) Izolace.Array.At(i)->Izolace = Najdi<CKUIzolace>(kuzak, Izolace.Array.At(i)->KatUdaje);
    for (int i = Izolace.Count - 1; i >= 0; i--)
        if (!Izolace.Array.At(i) || !Izolace.Array.At(i)->Izolace) Izolace.Array.Delete(i);

    Pata.Cerpadlo = Najdi<CKUCerpadla>(kuzak, Pata.KatCerpadlo);
    if (Pata.Cerpadlo && Pata.Cerpadlo->PracovniBod)
    {
        if (!Pata.PracovniBod) Pata.PracovniBod = new CBodOKPV;
        *Pata.PracovniBod = *Pata.Cerpadlo->PracovniBod;
    }
    for (int i = 0; i < Pata.Prvky.Count; i++)
    {
        CPrvekPatyVetve* prvek = Pata.Prvky.Array.At(i);
        if (!prvek) continue;
        if (prvek->KatUdaje.ClassID == CKUVentilu::ClassID)
        {
            prvek->Ventil = Najdi<CKUVentilu>(kuzak, prvek->KatUdaje);
            prvek->Polozka = prvek->Ventil ? prvek->Ventil->Dej_DN(prvek->Velikost, prvek->Velikost2) : nullptr;
        }
        else if (prvek->KatUdaje.ClassID == CKUTrubky::ClassID)
        {
            prvek->Trubka = Najdi<CKUTrubky>(kuzak, prvek->KatUdaje);
            prvek->Polozka = prvek->Trubka ? prvek->Trubka->Dej_DN(prvek->Velikost) : nullptr;
        }
    }

    TIdPtrArray<CUsek>* seznamy[3] = { &UsekySV, &UsekyTV, &UsekyCV };
    for (int s = 0; s < 3; s++)
        for (int i = 0; i < seznamy[s]->Count; i++)
        {
            CUsek* usek = seznamy[s]->Array.At(i);
            if (!usek) continue;
            CSpotrebic* spotrebic = usek->Spotrebic;
            if (s < 2 && spotrebic && spotrebic->Druh == CSpotrebic::Vytok)
            {
                spotrebic->Vyrobek = Najdi<CKUVytoku>(kuzak, spotrebic->KatUdaje);
                if (!spotrebic->Vyrobek)
                {
                    delete spotrebic;
                    usek->Spotrebic = nullptr;
                }
                else if (popisy && !spotrebic->Popis[0])
                    StrCpyN(spotrebic->Popis, spotrebic->Vyrobek->Popis, sizeof spotrebic->Popis);
            }
            LinkUsek(usek, kuzak);
        }
}
