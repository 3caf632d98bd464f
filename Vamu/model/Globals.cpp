#include "Globals.h"

#include <math.h>

#include "KatalogCerpadel.h"
#include "KatalogKapalin.h"
#include "KatalogTrubek.h"
#include "KnihovnaKatalogu.h"
#include "commdef.h"
#include "ptools.h"
#include "trace.h"

int UrciLambda(double k, double d, double Re, double& lambda)
{
    // The refusals are this program's texts; the suite's routine would trace the heating
    // program's information texts instead.
    if (d == 0.0)
    {
        TRACE_ERROR("Vnitrni prumer trubky d = 0");
        return 0;
    }
    if (Re == 0.0)
    {
        TRACE_ERROR("Reynoldsovo cislo Re = 0");
        return 0;
    }
    return VypocetLambda(k, d, Re, lambda);
}

int Dej_dpKv(double kv, double M, double ro)
{
    if (isnan(kv) || isnan(M) || !JeKladneCislo(ro)) return 0;
    if (!(kv > 0.0) || !(M > 0.0) || IsNoValue(kv) || IsNoValue(M)) return 0;
    const double dp = M * M / ro * (100.0 / (kv * kv));
    // The smallest and largest integers stand for an overflowing loss: no loss.
    if (!(dp < 2147483647.0)) return 0;
    return RoundToInt(dp);
}

void UvolniKatalogy()
{
    UvolniKnihovnuKatalogu(HandleKatalogTrubek);
    UvolniKnihovnuKatalogu(HandleKatalogKapalin);
    UvolniKatalogCerpadel();
}
