// The stored record of the branch (every version read, the newest written) and the
// registration of the branch's classes.
#include "Vetev.h"

#include <stdio.h>
#include <string.h>

#include <new>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUZakTridy.h"
#include "Usek.h"
#include "commdef.h"

namespace {

template <class T, int Verze> BOOL NactiVerzi(CRoot* objekt, CIdStream& stream)
{
    return static_cast<T*>(objekt)->Load(stream, Verze);
}

template <class T, int Verze> BOOL RegistrujOdVerze(CIdStream& stream)
{
    if constexpr (Verze == T::Verze)
    {
        if (!stream.RegisterClass(T::ClassID, Verze, IdStreamNew<T>, NactiVerzi<T, Verze>, IdStreamStore<T>))
            return FALSE;
    }
    else if (!stream.RegisterLoad(T::ClassID, Verze, IdStreamNew<T>, NactiVerzi<T, Verze>))
        return FALSE;
    if constexpr (Verze > 0)
        return RegistrujOdVerze<T, Verze - 1>(stream);
    else
        return TRUE;
}

BOOL Preskoc(CIdStream& s, WORD bajtu)
{
    unsigned char odpad[32];
    return s.Read(odpad, bajtu);
}

BOOL NactiBarvy(CIdStream& s, structBarvyBunky& b)
{
    return s.Read(&b.Text, 4) && s.Read(&b.Pozadi, 4) && s.Read(&b.Znacky, 4);
}

BOOL ZapisBarvy(CIdStream& s, const structBarvyBunky& b)
{
    return s.Write(&b.Text, 4) && s.Write(&b.Pozadi, 4) && s.Write(&b.Znacky, 4);
}

} // namespace

BOOL RegistrujTridyVetve(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    // Every job file is read through a fresh registration: assemblies that an earlier read
    // converted and nobody took over (a failed load) must not reach this job.
    VyprazdniKonvertovaneSestavy();
    return RegistrujOdVerze<CVetev, CVetev::Verze>(stream) && RegistrujOdVerze<CPataVetve, CPataVetve::Verze>(stream) &&
           RegistrujOdVerze<CPrvekPatyVetve, CPrvekPatyVetve::Verze>(stream) && RegistrujCIzolace(stream, FALSE) &&
           RegistrujOdVerze<CSestavaRozdelovace, 0>(stream) && RegistrujOdVerze<CKomponentRozdelovace, 0>(stream);
}

BOOL CVetev::Nacti(CIdStream& s, int v)
{
    structKatUdaje izolace;
    BOOL ok = s.Read(&Priznaky, 4) && s.Read(&Zmeneno, 4) && s.Read(&cislo, 4);
    if (ok && v >= 14) ok = s.Read(&index, 1);
    ok = ok && s.Read(&typ, 4);
    if (ok && v >= 12)
        ok = s.Read(&ucel, 4) && NactiBarvy(s, BarvaUcelu) && NactiBarvy(s, BarvaPopisu);
    else if (ok)
        ok = Preskoc(s, 4);
    ok = ok && s.Read(&tw1, 8) && s.Read(&tw2, 8) && s.Read(&dt, 8) && s.Read(&dtVyp, 8);
    if (ok && v >= 21) ok = s.Read(&STT, 8);
    if (ok && v >= 8) ok = s.Read(&d1, 4) && s.Read(&d2, 4) && s.Read(&w1, 8) && s.Read(&w2, 8);
    ok = ok && s.Read(&u, 8) && s.Read(&UdajA, 8) && s.Read(&dpmin1, 4) && s.Read(&ZadDT1, 4) && s.Read(&MzQ, 4) &&
         s.Read(&ZpusobDN, 4) && KatTrubky.Load(s);
    if (ok && v <= 9) ok = izolace.Load(s);
    ok = ok && s.ReadString(popis) && s.Read(&NabidkaPripojky, 4) && s.Read(&UdajB, 1) && s.Read(&DelkaSpolecna, 8);
    if (ok && v <= 3) ok = Preskoc(s, v == 0 ? 4 : 8);
    ok = ok && s.Read(&SkDT1, 4) && s.Read(&lambda0, 8) && s.Read(&wmax, 8) && s.Read(&Rmax, 8) &&
         s.Read(&IzolovatUseky, 4);
    if (ok && v >= 1) ok = s.Read(&KoefZdroje, 8);
    if (ok && v >= 3)
        ok = KatRozdelovac.Load(s) && KatRozdelovac2.Load(s) && s.Read(&IdPdl1, 4) && s.Read(&IdPdl2, 4) &&
             s.Read(&cadID, 4);
    // Bytes that some versions kept after the CAD identifier.
    if (ok)
    {
        WORD mezera = 0;
        if (v == 5)
            mezera = 8;
        else if (v >= 6 && v <= 14)
            mezera = 20;
        else if (v == 15)
            mezera = 12;
        if (mezera) ok = Preskoc(s, mezera);
    }
    if (ok && v >= 7) ok = s.Read(&NastavitPartnerskyVentil, 4) && s.Read(&dpPartnerskyVentil, 4);
    if (ok && v >= 9) ok = s.Read(&MetodaIzolace, 4) && s.Read(&UlozeniPotrubi, 4);
    if (ok && v >= 11) ok = s.Read(&UdajC, 8) && s.Read(&UdajD, 4);
    if (ok && v >= 13) ok = s.Read(&KoefBS, 8);
    if (ok && (v == 17 || v == 18))
    {
        structKatUdaje rozdelovac;
        rozdelovac.Load(s);
        if (s.Status == 0 && !JePrazdnyOdkazNaKatalog(rozdelovac))
        {
            CSestavaRozdelovace* sestava = new (std::nothrow) CSestavaRozdelovace;
            if (sestava)
            {
                CKomponentRozdelovace* k = new (std::nothrow) CKomponentRozdelovace(rozdelovac);
                if (!k)
                    delete sestava;
                else
                {
                    if (sestava->Komponenty.Array.Add(k) < 0) delete k;
                    sestava->Id = NoveIdSestavy();
                    IdSestavy = sestava->Id;
                    char nazev[64];
                    snprintf(nazev, sizeof nazev, "Rozdělovač větve V%d", cislo);
                    sestava->Nazev = nazev;
                    KonvertovaneSestavy.Add(sestava);
                }
            }
        }
        ok = s.Status == 0;
    }
    if (ok && v >= 18)
        ok = KatUdajeKapaliny.Load(s) && s.Read(&tw1_H, 8) && s.Read(&tw1_C, 8) && s.Read(&dt_H, 8) &&
             s.Read(&dt_C, 8);
    if (ok && v >= 19) ok = s.Read(&IdSestavy, 4);
    if (ok && v >= 20) ok = s.Read(&ObjemAkumulatoru, 8);
    if (ok && v >= 22) ok = s.Read(&VyskaRozdelovace, 8);
    ok = ok && s.Get(Pata) && s.Get(PrivodniUseky) && s.Get(ZpatecniUseky);
    if (ok && v >= 10) ok = s.Get(Izolace);
    if (ok)
    {
        ObnovVazbyUseku();
        OznacNeshodnePartnery();
        if (v <= 4) ObnovStredniVyvody();
        if (v <= 9)
        {
            CIzolace* iz = new (std::nothrow) CIzolace;
            if (iz)
            {
                iz->KatUdaje = izolace;
                if (Izolace.Array.Add(iz) < 0) delete iz;
            }
        }
    }
    return ok;
}

BOOL CVetev::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CVetev::Load(, %d)", verze);
    Inicializuj();
    VerzeNactena = verze;
    BOOL ok = Nacti(s, verze);
    if (!ok) Inicializuj();
    return ok;
}

BOOL CVetev::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CVetev::Store");
    return s.Write(&Priznaky, 4) && s.Write(&Zmeneno, 4) && s.Write(&cislo, 4) && s.Write(&index, 1) &&
           s.Write(&typ, 4) && s.Write(&ucel, 4) && ZapisBarvy(s, BarvaUcelu) && ZapisBarvy(s, BarvaPopisu) &&
           s.Write(&tw1, 8) && s.Write(&tw2, 8) && s.Write(&dt, 8) && s.Write(&dtVyp, 8) && s.Write(&STT, 8) &&
           s.Write(&d1, 4) && s.Write(&d2, 4) && s.Write(&w1, 8) && s.Write(&w2, 8) && s.Write(&u, 8) &&
           s.Write(&UdajA, 8) && s.Write(&dpmin1, 4) && s.Write(&ZadDT1, 4) && s.Write(&MzQ, 4) &&
           s.Write(&ZpusobDN, 4) && KatTrubky.Store(s) && s.WriteString(popis) && s.Write(&NabidkaPripojky, 4) &&
           s.Write(&UdajB, 1) && s.Write(&DelkaSpolecna, 8) && s.Write(&SkDT1, 4) && s.Write(&lambda0, 8) &&
           s.Write(&wmax, 8) && s.Write(&Rmax, 8) && s.Write(&IzolovatUseky, 4) && s.Write(&KoefZdroje, 8) &&
           KatRozdelovac.Store(s) && KatRozdelovac2.Store(s) && s.Write(&IdPdl1, 4) && s.Write(&IdPdl2, 4) &&
           s.Write(&cadID, 4) && s.Write(&NastavitPartnerskyVentil, 4) && s.Write(&dpPartnerskyVentil, 4) &&
           s.Write(&MetodaIzolace, 4) && s.Write(&UlozeniPotrubi, 4) && s.Write(&UdajC, 8) && s.Write(&UdajD, 4) &&
           s.Write(&KoefBS, 8) && KatUdajeKapaliny.Store(s) && s.Write(&tw1_H, 8) && s.Write(&tw1_C, 8) &&
           s.Write(&dt_H, 8) && s.Write(&dt_C, 8) && s.Write(&IdSestavy, 4) && s.Write(&ObjemAkumulatoru, 8) &&
           s.Write(&VyskaRozdelovace, 8) && s.Put(Pata) && s.Put(PrivodniUseky) && s.Put(ZpatecniUseky) &&
           s.Put(Izolace);
}

void CVetev::OznacNeshodnePartnery()
{
    if (!(typ == 0 || typ == 3 || typ == 4 || typ == 5)) return;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (s && s->Protejsi && !s->ShodnySPartnerem()) s->Priznaky |= 0x200;
    }
}
