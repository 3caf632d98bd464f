// A new branch of the job: from a template branch the drawing library already has in the
// job, or from the job's own settings and catalogue.
#include "Uloha.h"

#include <new>

#include "CallStack.h"
#include "Globals.h"

CAbstractVetev* CUloha::NovaVetev(int cislo, char pismeno, int druh, int znacka, const CAbstractVetev* vzorAbs)
{
    CALL_STACK_MESSAGE("CUloha::NovaVetev(%d, %d, %d)", cislo, (int)pismeno, druh);
    CVetev* v = new (std::nothrow) CVetev;
    if (!v)
        return nullptr;
    if (znacka)
        v->Priznaky |= 0x10;
    if (druh == 8) {
        // The request for hot-water heating of an apartment station is a general branch
        // with that purpose.
        v->typ = 0;
        v->ucel = 5;
        v->BarvaUcelu.Text = v->BarvaUcelu.Pozadi = VychoziBarva;
        v->BarvaUcelu.Znacky = 1;
        v->BarvaPopisu = v->BarvaUcelu;
    } else
        v->typ = druh;
    v->cislo = cislo;
    v->index = pismeno;
    v->Stav |= 0x8;

    const CVetev* vzor = dynamic_cast<const CVetev*>(vzorAbs);
    if (vzor) {
        v->Priznaky = vzor->Priznaky;
        v->tw1_H = vzor->tw1_H;
        v->tw1_C = vzor->tw1_C;
        v->dt_H = vzor->dt_H;
        v->dt_C = vzor->dt_C;
        v->tw1 = RezimVypoctu ? v->tw1_C : v->tw1_H;
        v->dt = RezimVypoctu ? v->dt_C : v->dt_H;
        v->tw2 = v->Dej_tw2();
        v->u = vzor->u;
        v->ZpusobDN = vzor->ZpusobDN;
        v->lambda0 = vzor->lambda0;
        v->wmax = vzor->wmax;
        v->Rmax = vzor->Rmax;
        v->KatUdajeKapaliny = vzor->KatUdajeKapaliny;
        v->Kapalina = vzor->Kapalina;
        v->KatTrubky = vzor->KatTrubky;
        v->Trubka = vzor->Trubka;
        v->typ = vzor->typ;
        v->ucel = vzor->ucel;
        v->BarvaUcelu = vzor->BarvaUcelu;
        v->BarvaPopisu = vzor->BarvaPopisu;
        v->popis = vzor->popis;
        v->MetodaIzolace = vzor->MetodaIzolace;
        v->UlozeniPotrubi = vzor->UlozeniPotrubi;
        v->IzolovatUseky = vzor->IzolovatUseky;
        v->KatRozdelovac = vzor->KatRozdelovac;
        v->KatRozdelovac2 = vzor->KatRozdelovac2;
        v->Izolace.Array.DeleteAll();
        for (int i = 0; i < vzor->Izolace.Array.Count; i++) {
            const CIzolace* z = vzor->Izolace.Array.At(i);
            if (!z)
                continue;
            CIzolace* kopie = new (std::nothrow) CIzolace;
            if (!kopie)
                continue;
            kopie->KatUdaje = z->KatUdaje;
            kopie->Cislo = z->Cislo;
            if (v->Izolace.Array.Add(kopie) < 0)
                delete kopie;
        }
        v->Pata = vzor->Pata;
    } else {
        const bool panel = (v->Priznaky & 0x10) != 0;
        if (panel) {
            v->tw1_H = tw1Panelu;
            v->tw1_C = tw1PaneluChlazeni;
        } else if (v->typ == 4 || v->typ == 5) {
            v->tw1_H = tr;
            v->tw1_C = trChlazeni;
        } else {
            v->tw1_H = tw1;
            v->tw1_C = tw1Chlazeni;
        }
        v->dt_H = panel ? dtPanelu : dt;
        v->dt_C = panel ? dtPaneluChlazeni : dtChlazeni;
        if (RezimVypoctu == 0) {
            v->tw1 = v->tw1_H;
            v->dt = v->dt_H;
            v->STT = v->tw1 - v->dt / 2.0;
        } else {
            v->tw1 = v->tw1_C;
            v->dt = v->dt_C;
            v->STT = v->tw1 + v->dt / 2.0;
        }
        v->tw2 = v->Dej_tw2();
        v->u = u;
        v->ZpusobDN = UrceniDN;
        v->lambda0 = lambda0;
        v->wmax = wMax;
        v->Rmax = RMax;
        v->KatUdajeKapaliny = VychoziKapalina;
        v->Kapalina = dynamic_cast<CKapalina*>(KUZak.Najdi(VychoziKapalina));
        if (KUZak.Trubky.Array.Count && KUZak.Trubky.Array.At(0)) {
            v->Trubka = KUZak.Trubky.Array.At(0);
            v->KatTrubky = v->Trubka->KatUdaje;
        }
        v->Izolace.Array.DeleteAll();
        if (KUZak.Izolace.Array.Count && KUZak.Izolace.Array.At(0)) {
            CIzolace* izolace = new (std::nothrow) CIzolace;
            if (izolace) {
                izolace->KatUdaje = KUZak.Izolace.Array.At(0)->KatUdaje;
                if (v->Izolace.Array.Add(izolace) < 0)
                    delete izolace;
            }
        }
    }
    if (Vetve.Array.Add(v) < 0) {
        delete v;
        return nullptr;
    }
    return v;
}
