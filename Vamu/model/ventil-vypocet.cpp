// The valve's own calculation: kv and pressure loss at the section's mass flow, by the kind
// of its valve type.
#include "Ventil.h"

#include <math.h>
#include <stdio.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUVentil.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "afxseams.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

namespace {

bool JeHodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Kladne(double x)
{
    return JeHodnota(x) && x > 0.0;
}

int Druh(const CVentil& v)
{
    return v.Typ ? v.Typ->Kod : 0;
}

bool JeHadice(int kod)
{
    return kod >= 261 && kod <= 263;
}

}  // namespace

double CVentil::Dej_roSV() const
{
    return Usek && Usek->Vetev ? Usek->Vetev->roSV : NoValue;
}

double CVentil::Dej_roTw1SV() const
{
    if (!Usek || !Usek->Vetev || !Uloha) return NoValue;
    return Uloha->Kapalina.DejHustotu(Usek->Vetev->tw1SV);
}

double CVentil::Dej_M() const
{
    return Usek ? Usek->M : NoValue;
}

void CVentil::NastaveniRutinou(int dpPozad)
{
    if (!Velikost) return;
    // The routine writes a terminated one-character mark.
    char znacka[2] = {0, 0};
    Velikost->Dej_Nastaveni(dpPozad, NoValue, Dej_roSV(), Dej_M(), &Nastaveni, &kv, &Pracovni1, &Pracovni2,
                            TextNastaveni2, znacka, &dp);
    Znacka = znacka[0];
}

void CVentil::NastaveniD()
{
    if (!Velikost) return;
    Pracovni = 0;
    CNastD* radek = nullptr;
    char znacka[2] = {0, 0};
    Velikost->Dej_Nastaveni_D(Dej_roSV(), Dej_M(), &HodnotaRadku, &Nastaveni, &kv, &radek, TextNastaveni2,
                              TextNastaveni, znacka, &dp);
    Pracovni = radek ? 1 : 0;
    Znacka = znacka[0];
}

void CVentil::Vypocet()
{
    CALL_STACK_MESSAGE("CVentil::Vypocet()");
    if (FixKv)
    {
        kv = kvZadane;
        UrciDp(Dej_roTw1SV(), Dej_M());
        return;
    }
    if (!Velikost) return;
    const int kod = Druh(*this);
    if (kod == 169)
    {
        NastaveniRutinou(0);
        return;
    }
    if (kod == 221)
    {
        NastaveniD();
        return;
    }
    if (!JeHadice(kod) && !FixNastaveni)
    {
        const int a = dpZadane > 0 ? dpZadane : 0;
        if (Velikost->IndexDN > 0)
        {
            IndexDN = 0;
            Velikost = Typ ? Typ->Dej_DN(DN, 0) : nullptr;
        }
        if (!Velikost)
        {
            // A series of variants must start at index 0; the calculation asks for the
            // valve on every query of the section's loss, so the user hears it once.
            if (!ChybaOhlasena)
            {
                ChybaOhlasena = 1;
                char text[160];
                snprintf(text, sizeof text,
                         "V ůseku %d větve %d je chybně zadany ventil.\n Ma-li DN vice indexu, pak musi začínat "
                         "indexem 0",
                         Usek ? Usek->Cislo : 0, Usek && Usek->Vetev ? Usek->Vetev->Cislo : 0);
                AfxMessageBox(text, MB_OK | MB_ICONSTOP);
            }
            return;
        }
        NastaveniRutinou(a);
        while (Znacka == 'H' && Typ)
        {
            CDNVentilu* dalsi = Typ->Dej_DN(DN, IndexDN + 1);
            if (!dalsi) break;
            Velikost = dalsi;
            IndexDN = dalsi->IndexDN;
            NastaveniRutinou(a);
        }
        return;
    }
    double ro = Dej_roTw1SV();
    if (Usek && Uloha && JeHodnota(Usek->tKon[0])) ro = Uloha->Kapalina.DejHustotu(Usek->tKon[0]);
    UrciDp(ro, Dej_M());
}

void CVentil::UrciDp(double ro, double M)
{
    CALL_STACK_MESSAGE("CVentil::UrciDp(double,double)");
    dp = 0;
    int c = 0;
    if (FixKv)
        kv = kvZadane;
    else if (Velikost)
    {
        const int kod = Druh(*this);
        if (kod == 169)
        {
            NastaveniRutinou(0);
            return;
        }
        if (kod == 221)
        {
            NastaveniD();
            return;
        }
        if (JeHadice(kod))
        {
            if (n > 0)
            {
                for (int i = 0; i < Velikost->NastaveniE.Count; i++)
                {
                    const CNastE* r = Velikost->NastaveniE.Array.At(i);
                    if (!r || r->Delka != n) continue;
                    Nastaveni = r->kvsHAD;
                    Hodnota2 = r->kvsKON;
                    StrCpyN(TextNastaveni, r->Provedeni, sizeof TextNastaveni);
                    StrCpyN(TextNastaveni2, r->Typ, sizeof TextNastaveni2);
                    break;
                }
            }
            const double h = kod == 262 ? 1.5 : kod == 263 ? 3.0 : 1.0;
            if (Kladne(Nastaveni) && Kladne(Hodnota2) && Kladne(M))
                dp = RoundToInt(n / 1000.0 * Dej_dpKv(Nastaveni, M, ro) + Dej_dpKv(Hodnota2, M, ro) * h);
            return;
        }
        c = 1000 * Velikost->Fc;
        double np = Nastaveni;
        kv = Velikost->Dej_kvProNastaveni(np);
    }
    if (Kladne(kv)) dp = c + Dej_dpKv(kv, M, ro);
}
