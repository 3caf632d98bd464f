// The insulation of every section of a branch, chosen from the job's insulation types for
// the minimal thickness the cooling calculation designed.
#include "Vetev.h"

#include "CallStack.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUZakKontejner.h"
#include "Uloha.h"
#include "Usek.h"

namespace {

const unsigned USEK_NEIZOLOVAT = 0x2000000;
const unsigned USEK_PEVNA_TLOUSTKA = 0x20;
const unsigned USEK_PEVNY_TYP = 0x80;

// The row with its series: row number, series number and thickness.
void PrevezmiRadek(CUsek& u, const CDNIzolace& r)
{
    u.DNIzolace = r.Radek;
    u.TloustkaIzolace = r.Tloustka;
    if (r.Rada) u.RadaID = r.Rada->KC;
}

// The row alone, the series left as it is.
void PrevezmiRadekBezRady(CUsek& u, const CDNIzolace& r)
{
    u.DNIzolace = r.Radek;
    u.TloustkaIzolace = r.Tloustka;
}

void Vycisti(CUsek& u)
{
    u.RadaID = 0;
    u.TloustkaIzolace = 0.0;
    u.DNIzolace = 0;
}

CKUIzolace* TypZKatalogu(const CIzolace* z)
{
    if (!z || !Uloha) return nullptr;
    return dynamic_cast<CKUIzolace*>(Uloha->KUZak.Najdi(z->KatUdaje));
}

} // namespace

void CVetev::Urceni_Izolace()
{
    CALL_STACK_MESSAGE("CVetev::Urceni_Izolace()");
    for (TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
        {
            CUsek* u = seznam->Array.At(i);
            if (!u || (u->Priznaky & USEK_NEIZOLOVAT) || !u->RozmerTrubky) continue;
            const double D = (double)(int)(u->RozmerTrubky->d1 - 0.0005);
            CKUIzolace* g = u->TypIzolace;
            if (g && (u->Priznaky & USEK_PEVNA_TLOUSTKA))
            {
                CDNIzolace* radek = g->Dej_Radek(u->RadaID, u->DNIzolace);
                if (const CRadaIzolace* rada = g->Dej_Radu(u->RadaID))
                    radek = rada->JeBezPrumeru() ? rada->Dej_RadekProTloustku(u->TloustkaIzolace)
                                                 : rada->Dej_RadekProPrumer(D);
                if (radek)
                    PrevezmiRadekBezRady(*u, *radek);
                else
                    Vycisti(*u);
            }
            else if (g && (u->Priznaky & USEK_PEVNY_TYP))
            {
                if (u->s_miz > 0)
                    if (CDNIzolace* radek = g->Dej_RadekProPrumerATloustku(D, u->s_miz)) PrevezmiRadek(*u, *radek);
            }
            else if (Izolace.Array.Count > 0)
            {
                const bool bezTypu = !u->TypIzolace;
                if (bezTypu && (IzolovatUseky == 0 || (IzolovatUseky == 2 && JeKoncovyUsek(u)))) continue;
                for (int k = 0; k < Izolace.Array.Count; k++)
                {
                    if (u->s_miz <= 0) continue;
                    CKUIzolace* t = TypZKatalogu(Izolace.Array.At(k));
                    if (t)
                    {
                        if (CDNIzolace* radek = t->Dej_RadekProPrumerATloustku(D, u->s_miz))
                        {
                            u->ZaznamIzolace = t->KatUdaje;
                            u->TypIzolace = t;
                            PrevezmiRadek(*u, *radek);
                            break;
                        }
                        u->ZaznamIzolace = structKatUdaje();
                        u->TypIzolace = nullptr;
                        Vycisti(*u);
                    }
                    else if (u->TypIzolace)
                    {
                        if (CDNIzolace* radek = u->TypIzolace->Dej_RadekProPrumerATloustku(D, u->s_miz))
                            PrevezmiRadek(*u, *radek);
                    }
                }
            }
            else if (g && u->s_miz > 0)
            {
                if (CDNIzolace* radek = g->Dej_RadekProPrumerATloustku(D, u->s_miz)) PrevezmiRadek(*u, *radek);
            }
        }
}
