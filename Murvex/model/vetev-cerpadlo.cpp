// The check of a branch foot's pump at the working point that the branch needs: a pump given
// by its own working point is compared here, a catalogue pump is judged by the pump catalogue
// library through the programs' bridge.
#include "vetev.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KatalogCerpadel.h"
#include "XCerpadlo.h"
#include "commdef.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

void VyplnZaznam(const CKUCerpadla& c, XCerpadlo& z)
{
    z.CerpadloID = c.KatUdaje.PolozkaID;
    z.ModelID = c.KatUdaje.ModelID;
    z.TypID = c.KatUdaje.TypID;
    z.Cislo3 = c.KatCislo;
    z.Text1 = c.Znacka;
    z.Text2 = c.NazevModelu;
    z.SouborKat = c.KatUdaje.Soubor;
    z.Druh = c.Provedeni2;
    z.Text3 = c.DN;
}

}  // namespace

void CPataVetve::KontrolaCerpadla()
{
    CALL_STACK_MESSAGE("CPataVetve::KontrolaCerpadla()");
    if (Cerpadlo && Vetev)
    {
        const int dp = Vetev->Dej_dpCerpadla();
        const double Hpoz = dp / 1000.0;
        const double H = Hpoz > 0.0 ? Hpoz : 15.0;
        const double ro = Vetev->Hustota;
        const double V = MaHodnotu(ro) && ro > 0.0 && MaHodnotu(Vetev->M1) && Vetev->M1 > 0.0 ? Vetev->M1 / ro : 1.5;
        if (Cerpadlo->Priznaky & CKUCerpadla::PracovniBodPlatny)
        {
            if (BodCerpadla)
            {
                BodCerpadla->Hodnota1 = Cerpadlo->Hv;
                BodCerpadla->Hodnota2 = Cerpadlo->Vv;
                BodCerpadla->Text = Cerpadlo->Text9;
            }
            StavCerpadla = MaHodnotu(Cerpadlo->Hv) && MaHodnotu(Cerpadlo->Vv) && Cerpadlo->Hv >= H &&
                                   Cerpadlo->Vv + 0.01 >= V
                               ? 1
                               : 0;
        }
        else
        {
            // A foot read from an old file may hold a catalogue pump without a working point:
            // it gets an empty one, which the catalogue fills.
            if (!BodCerpadla)
            {
                BodCerpadla = new CBodOKPV;
                BodCerpadla->Hodnota1 = BodCerpadla->Hodnota2 = 0.0;
                BodCerpadla->Cislo1 = BodCerpadla->Cislo2 = 0;
            }
            XCerpadlo z;
            VyplnZaznam(*Cerpadlo, z);
            z.PracovniBod.Cislo1 = BodCerpadla->Cislo1;
            z.PracovniBod.Cislo2 = BodCerpadla->Cislo2;
            z.PracovniBod.Text = BodCerpadla->Text;
            z.PracovniBod.Vyska = BodCerpadla->Hodnota1;
            z.PracovniBod.Prutok = BodCerpadla->Hodnota2;
            z.PozVyska = H;
            z.PozPrutok = V;
            StavCerpadla = KatalogCerpadel_KontrolaPracBodu(&z);
            const double vyska = BodCerpadla->Hodnota1;
            BodCerpadla->Cislo1 = z.PracovniBod.Cislo1;
            BodCerpadla->Cislo2 = z.PracovniBod.Cislo2;
            BodCerpadla->Text = z.PracovniBod.Text;
            BodCerpadla->Hodnota2 = SanitizeDouble(z.PracovniBod.Prutok);
            BodCerpadla->Hodnota1 = vyska;
            // An electronically controlled pump that suits delivers the head asked of it.
            if (!Cerpadlo->Provedeni2.IsEmpty() && Cerpadlo->Provedeni2[0] == 'E' && StavCerpadla == 1 &&
                (!MaHodnotu(BodCerpadla->Hodnota1) || Hpoz > BodCerpadla->Hodnota1))
                BodCerpadla->Hodnota1 = Hpoz;
        }
    }
    UrciInfo2();
}
