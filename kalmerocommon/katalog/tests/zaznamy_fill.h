// Records filled with distinct, recognisable values. The test library fills them in its
// own module; the test program fills its own copies the same way and compares field by
// field what arrives from the other module.
#pragma once

#include "XZaznamy.h"

#include <stdio.h>

inline void VyplnNastA(XNastA& r, int i)
{
    r.PC = 10 + i; r.Alfa = 0.25 + i; r.Np = 1.5 + i; r.kv = 0.37 + i; r.Xp = 2.0 + i;
    r.Cislo2 = 20 + i; r.Hodnota6 = 6.5 + i;
    r.Provedeni.Format("přímý %d", i);
}
inline void VyplnNastB(XNastB& r, int i)
{
    r.PC = 30 + i; r.Cislo2 = 31 + i; r.Hodnota1 = 3.25 + i; r.V = 12.5 + i;
}
inline void VyplnNastC(XNastC& r, int i)
{
    r.PC = 40 + i; r.Np = 4.5 + i; r.Provedeni.Format("rohový %d", i); r.Text2 = "Č"; r.dpMin = 3000.0 + i; r.V = 0.75 + i;
}
inline void VyplnNastD(XNastD& r, int i)
{
    r.Cislo1 = 50 + i; r.NastavNastaveni(0.125 + i); r.Provedeni = "závit"; r.Vn = 420.0 + i; r.Typ.Format("RD-%d", i);
    r.Fc = 5000.0; r.FcH = 150000.0; r.kvs = 2.5; r.Cislo2 = 7; r.Hodnota5 = 5.5;
}
inline void VyplnNastE(XNastE& r, int i)
{
    r.Cislo1 = 60 + i; r.DelkaHadice = 300 + i; r.Provedeni = "hadice"; r.Typ = "H1"; r.kvsHAD = 1.75; r.kvsKON = 3.5;
    r.Cislo2 = 8; r.Hodnota3 = 0.5 + i;
}
inline void VyplnDN(XDN& r, int i)
{
    r.DNID = 100 + i; r.IndexDN = i; r.kvs = 1.6 + i; r.Hodnota2 = 2.2; r.Hodnota3 = 3.3; r.Hodnota4 = 4.4;
    r.Hodnota5 = 5.5; r.Hodnota1 = 1.1; r.Hodnota6 = 6.6; r.Vmax = 900.0 + i; r.DN = 15 + 5 * i; r.Cislo2 = 2;
    r.Rozmer.Format("DN %d G1/2\"", 15 + 5 * i); r.Rozmer2 = "G3/4"; r.Poznamka = "poznámka k dimenzi ěščřžýáíé";
    r.IndexV = 9; r.Hodnota7 = 7.7; r.dpSetD = 5; r.dpSetH = 30; r.Fc = 10000; r.Text3 = "A";
}
// A valve type of two sizes; the first size has setting rows of every kind.
inline void VyplnVentil(XVentil& r)
{
    r.VentilID = 4711; r.Hodnota1 = 1.25; r.Hodnota2 = 2.5; r.Kod = 221; r.Cislo2 = 2;
    r.Text1 = "Termostatický ventil s přednastavením"; r.Text2 = "TRV"; r.TypID = "1234"; r.Text3 = "text 3";
    r.Oznaceni = "Ventil přímý DN15"; r.Text4 = "text 4"; r.SouborKat = "VENTILY.P70"; r.ZkratkaZnacky = "ABC";
    r.Text5 = "text 5"; r.Text6 = "text 6"; r.Provedeni = "přímé"; r.Cislo3 = 3; r.Cislo4 = 4;
    r.ModelID.Add(77);
    r.ModelID.Add(78);
    for (int i = 0; i < 2; ++i) {
        XDN* dn = new XDN;
        VyplnDN(*dn, i);
        if (i == 0) {
            for (int k = 0; k < 3; ++k) {
                XNastA* a = new XNastA;
                VyplnNastA(*a, k);
                dn->NastA.Add(a);
            }
            XNastB* b = new XNastB; VyplnNastB(*b, 0); dn->NastB.Add(b);
            XNastC* c = new XNastC; VyplnNastC(*c, 0); dn->NastC.Add(c);
            XNastD* d = new XNastD; VyplnNastD(*d, 0); dn->NastD.Add(d);
            XNastE* e = new XNastE; VyplnNastE(*e, 0); dn->NastE.Add(e);
        }
        r.DNs.Add(dn);
    }
}

inline void VyplnPrumer(XPrumer& r, int i)
{
    r.PrumerID = 200 + i; r.Rezerva = 1; r.DN = 10 + 5 * i; r.d1 = 12.0 + 4 * i; r.s = 1.0 + 0.5 * i;
    r.d2f = 10.0 + i; r.dc = 14.0 + i; r.r1 = 36.0 + i; r.r2 = 48.0 + i; r.w = 1.2; r.m = 0.35 + i;
    r.RezervaReal1 = 9.5; r.RezervaReal2 = 10.5; r.PotlaceniVyberu = i & 1;
    XNastavText(r.DatumZmeny, "1.2.2026");
    XNastavText(r.Specifikace, "EN 1057");
    snprintf(r.Rozmer, sizeof r.Rozmer, "%.2fx%.2f", r.d1, r.s);
    XNastavText(r.Mena, "Kč");
    r.Cena = 123.5 + i;
    XNastavText(r.ObjednaciCislo, "OBJ-77-ž");
}
// A pipe type with three sizes, two usage codes and one layer code.
inline void VyplnTypTrubky(XTypTrubky& r)
{
    r.TypID = 5; r.KC = 321;
    XNastavText(r.Znacka, "Měděné trubky");
    XNastavText(r.NazevTypu, "Cu polotvrdá");
    XNastavText(r.KCDos, "D-17");
    XNastavText(r.DatumZmeny, "3.4.2025");
    XNastavText(r.Kod, "V");
    XNastavText(r.ZkratkaZnacky, "CU");
    XNastavText(r.SouborKat, "TRUBKY.P70");
    r.Poznamka = "Poznámka k typu: řeřicha";
    r.Drsnost = 0.0015; r.Lambda = 380.0; r.Alfa = 0.0168; r.PN = 10.0; r.tn = 95.0; r.tMax = 110.0;
    r.C = 1.5; r.SDR = 11.0; r.S = 5.0; r.Konstrukce1 = 1; r.Konstrukce2 = 2; r.KyslikovaBariera = 3;
    r.Material = 4; r.MSR = 50; r.Rezerva = 6; r.Zivotnost = 25; r.IndexZ = 2; r.ZadavatMSR = 1;
    r.ZadavatZivotnost = 1; r.ZadavatTmax = 1; r.ZadavatSDR = 1; r.ZadavatS = 1;
    r.Pouziti.Add(1);
    r.Pouziti.Add(3);
    r.Vrstvy.Add(9);
    for (int i = 0; i < 3; ++i) {
        XPrumer p;
        VyplnPrumer(p, i);
        r.Prumery.Add(p);
    }
}

inline void VyplnRozmery(XRozmery& r, int i)
{
    r.Rezerva1 = 1; r.Cislo1 = 11 + i; r.Cislo2 = 12; r.Cislo3 = 13; r.Cislo4 = 14; r.Tloustka = 9.0 + 4 * i;
    r.d2 = 22.0 + i; r.Hodnota3 = 3.0; r.Hodnota4 = 4.0; r.Hodnota5 = 5.0;
    XNastavText(r.Text1, "řada 9 mm");
    XNastavText(r.Text2, "pro Cu 22");
    r.Cislo5 = 15; r.Cislo6 = 16; r.Rezerva2 = 2;
}
inline void VyplnIzolace(XIzolace& r, int i)
{
    r.Cislo1 = 1 + i; r.Cislo2 = 2; r.Cislo3 = 3; r.KodTypu = "PEX"; r.Text1 = "Izolace trubek"; r.Text2 = "šedá";
    r.Provedeni = 2; r.PovrchovaUprava = 1; r.Text3 = "text 3"; r.tMax = 105; r.Cislo4 = 4; r.Lambda = 0.038;
    r.tLambda = 40; r.KodZavislosti = XIzolace::BEZ_ZAVISLOSTI; r.Hodnota2 = 2.5; r.Hodnota3 = 3.5;
    r.Text4 = "t4"; r.Text5 = "t5"; r.SouborKat = "IZOLACE.P70"; r.Text6 = "Pěnový polyetylen";
    r.ZkratkaZnacky = i == 0 ? "IZO" : "XYZ";
    for (int k = 0; k < 3; ++k) {
        XRozmery row;
        VyplnRozmery(row, k);
        r.Rozmery.Add(row);
    }
}
inline void VyplnModelIzolace(XModelIzolace& r)
{
    r.SouborKat = "IZOLACE.P70";
    r.ModelID = 42;
    for (int i = 0; i < 2; ++i) {
        XIzolace* iz = new XIzolace;
        VyplnIzolace(*iz, i);
        r.Rady.Add(iz);
    }
}

inline void VyplnTeleso(XTeleso& r)
{
    r.Priznaky = 2; r.CisloZaznamu = 7; r.ModelID = 11; r.RadaID = 12; r.TelesoID = 13;
    XNastavText(r.TOS, "22-600/1000");
    r.Cislo1 = 1500; r.tw1 = 75.0; r.tw2 = 65.0; r.ti = 20.0; r.Hodnota2 = 1.0; r.Hodnota7 = 1.0; r.n = 1.33;
    r.QTn = 1834.0; r.KodKorekce = 3; r.VariantaDat = 4; r.Blok2[0] = 1.5; r.Blok2[1] = 2.0; r.Blok2[2] = 3.0;
    XNastavText(r.Znacka, "Deskové");
    XNastavText(r.Model, "Model K");
    XNastavText(r.ZkratkaZnacky, "DSK");
    XNastavText(r.SouborKat, "TELESA.P70");
    XNastavText(r.Text5, "text pět");
    r.Q_Ch = 300.0;
}

inline void VyplnTvarovka(XTvarovka& r, int i)
{
    r.TvarovkaID = 300 + i; r.Cislo2 = 2; r.DN1 = 15; r.DN2 = 20; r.DN3 = 15; r.DN4 = 0; r.d2f1 = 13.0;
    r.d2f2 = 18.0; r.d2f3 = 13.0; r.d2f4 = 0.0; r.Delka = 40 + i; r.PotlaceniVyberu = 0;
    XNastavText(r.DatumZmeny, "5.6.2024");
    XNastavText(r.Rozmer, "T-kus 15×20×15");
    XNastavText(r.Specifikace, "lisovací");
    XNastavText(r.ObjednaciCislo, "T152015");
    XNastavText(r.Mena, "EUR");
    r.Cena = 4.75 + i;
}
inline void VyplnTypTvarovky(XTypTvarovky& r)
{
    r.Cislo2 = 2; r.KodTypu = 3; r.VybranaTvarovka = 301; r.KC = 55; r.KCModelu = 66; r.Material = 1; r.Pouziti = 2;
    XNastavText(r.Znacka, "Tvarovky s.r.o.");
    XNastavText(r.Model, "Lisovací systém");
    XNastavText(r.Oznaceni, "T-kus redukovaný");
    XNastavText(r.Trubky, "Cu, ocel");
    XNastavText(r.ZkratkaZnacky, "TVS");
    XNastavText(r.SouborKat, "TVAROVKY.M80");
    r.Poznamka = "poznámka";
    for (int i = 0; i < 2; ++i) {
        XTvarovka t;
        VyplnTvarovka(t, i);
        r.Tvarovky.Add(t);
    }
}
