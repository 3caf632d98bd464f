#include "XTeleso.h"

#include <math.h>
#include <stddef.h>

XTeleso::XTeleso()
{
    Delka = DELKA;
    Verze = VERZE;
    Inicializuj();
}

void XTeleso::Inicializuj()
{
    // Everything after the length and the version, padding and the whole of every text
    // included, so that a reused record keeps nothing of its previous radiator.
    memset(reinterpret_cast<char*>(this) + offsetof(XTeleso, Priznaky), 0,
           sizeof(XTeleso) - offsetof(XTeleso, Priznaky));
    Hodnota8 = 1.0;
    KorekceVykonu = 1.0;
    Hodnota9 = NoValue;
    tw1_Ch = 12.0;
    tw2_Ch = 18.0;
    ti_Ch = 26.0;
    n_Ch = 1.0;
}

namespace {
bool Zadano(double x)
{
    return !isnan(x) && !IsNoValue(x);
}
}  // namespace

BOOL XTeleso::MuzeChladit() const
{
    if (!Zadano(Q_Ch) || !(Q_Ch > 0.0)) return FALSE;
    if (!Zadano(n_Ch) || !(n_Ch > 0.0)) return FALSE;
    if (!Zadano(tw1_Ch) || !Zadano(tw2_Ch) || tw1_Ch == tw2_Ch) return FALSE;
    if (!Zadano(ti_Ch) || ti_Ch == 0.0) return FALSE;
    return TRUE;
}
