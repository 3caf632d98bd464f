// Presetting of a branch's reference valve (rounded towards the more closed setting, so that
// the valve consumes at least the pressure asked for) and the presetting for a given kv.
#include <string.h>

#include "CallStack.h"
#include "KUVentil.h"
#include "kuzak-vent.h"
#include "trace.h"

using namespace ventil;

int CDNVentilu::Dej_Nastaveni2(int dpPozad, double NpMin, double rho, double M, double* Np, double* kv, double* Xp,
                               double* XpVyp, char* text, char* znacka, int* dpVentilu) const
{
    CALL_STACK_MESSAGE("CDNVentilu::Dej_Nastaveni2(%d, %g, %g)", dpPozad, rho, M);
    // The mark buffer says on entry whether the reference mode is asked for.
    const bool reference = znacka && znacka[0] == 'R';
    return NastaveniProDp(reference, dpPozad, NpMin, rho, M, Np, kv, Xp, XpVyp, text, znacka, dpVentilu);
}

double CDNVentilu::Dej_NastaveniProKv(double kvPozad) const
{
    CALL_STACK_MESSAGE("CDNVentilu::Dej_NastaveniProKv(%g)", kvPozad);
    if (!Typ)
    {
        TRACE_ERROR("DN ventilu nezna typ");
        return NoValue;
    }
    if (!Platne(kvPozad)) return NoValue;
    const int kod = Kod();
    switch (kod)
    {
    case 110:
    case 120:
    case 121:
    case 122:
    case 125:
    case 129:
    case 223:
    case 148:
    case 158:
        break;
    case 138:
        if (!VypocetXp) return NoValue;
        break;
    case 201:
    case 202:
    case 203:
        return 1.0;
    default:  // 126, 130, 167, 169, 205, 211 and the rest
        return NoValue;
    }
    // The search of the presetting for a pressure loss, fed with the kv itself; the kv, the
    // texts and the marks it works out are dropped.
    Vysledek v;
    Nastaveni(false, kvPozad, 0, 0.0, 0.0, v);
    if (!v.nalezeno) return NoValue;
    if (kod == 148 && v.znacka[0] != 'X') return NoValue;  // rated rows carry texts, not numbers
    return v.Np;
}
