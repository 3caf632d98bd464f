// Job-wide updates: new loop identifiers of copied rooms, and refreshed radiator catalogue
// data carried into the rooms' radiators.
#include "Uloha.h"

#include <stdlib.h>

#include <new>

#include "CallStack.h"
#include "KUVentil.h"
#include "XVentil.h"
#include "str.h"
#include "Plocha.h"
#include "Smycka.h"

// Only rooms made by the copy (identifiers from odId on) are touched: the rooms that existed
// before keep their loop sections as they are.
void CUloha::ZamenIDSmycky(int odId, int stareId, int noveId)
{
    for (int g = 0; g < DataTalvek.ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(g);
        for (int m = 0; skupina && m < skupina->Mistnosti.Array.Count; m++) {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (!mistnost || mistnost->cadID < odId)
                continue;
            for (int p = 0; p < mistnost->Plochy.Array.Count; p++) {
                CPlocha* plocha = mistnost->Plochy.Array.At(p);
                if (!plocha)
                    continue;
                for (int i = 0; i < plocha->Useky1.Array.Count; i++)
                    if (CUsekSmy* us = plocha->Useky1.Array.At(i))
                        if (us->IDSmycky == stareId)
                            us->IDSmycky = noveId;
                for (int i = 0; i < plocha->Useky0.Array.Count; i++)
                    if (CUsekSmy* us = plocha->Useky0.Array.At(i))
                        if (us->IDSmycky == stareId)
                            us->IDSmycky = noveId;
            }
        }
    }
}

void CUloha::AktualizujKatalogTeles(int idTridy)
{
    CALL_STACK_MESSAGE("CUloha::AktualizujKatalogTeles(%d)", idTridy);
    if (idTridy != CKUTelesa::ClassID)
        return;
    KUZak.AktualizujTelesa(idTridy);
    // A changed catalogue file name reaches the rooms' radiators.
    for (int g = 0; g < DataTalvek.ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(g);
        for (int m = 0; skupina && m < skupina->Mistnosti.Array.Count; m++) {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            for (int t = 0; mistnost && t < mistnost->Telesa.Array.Count; t++) {
                CTeleso* teleso = mistnost->Telesa.Array.At(t);
                if (teleso && teleso->KatPolozka)
                    teleso->KatUdaje = teleso->KatPolozka->KatUdaje;
            }
        }
    }
    Zmeneno = 1;
}

// Valve types handed over by the drawing library join the job catalogue once each.
void CUloha::PridejVentilyDoKUZak(const TDirectArray<XVentil*>& ventily)
{
    CALL_STACK_MESSAGE("CUloha::PridejVentilyDoKUZak()");
    for (int i = 0; i < ventily.Count; i++) {
        const XVentil* x = ventily.At(i);
        if (!x)
            continue;
        structKatUdaje k;
        k.ClassID = CKUVentilu::ClassID;
        StrCpyN(k.Soubor, (const char*)x->SouborKat, sizeof k.Soubor);
        k.ModelID = x->DejModel();
        k.TypID = x->DejKC(kuventil::ZnakyKC);
        k.PolozkaID = x->VentilID;
        if (KUZak.Najdi(k))
            continue;
        CKUVentilu* typ = new (std::nothrow) CKUVentilu;
        if (!typ)
            continue;
        typ->NastavZKatalogu(*x);
        if (!KUZak.Zarad(typ))
            delete typ;
    }
}
