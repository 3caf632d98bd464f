#include "Globals.h"

#include <math.h>

#include "commdef.h"
#include "ptools.h"
#include "trace.h"

int Dej_dpKv(double kv, double M, double ro)
{
    if (isnan(kv) || isnan(M) || !JeKladneCislo(ro)) return 0;
    if (!(kv > 0.0) || !(M > 0.0) || IsNoValue(kv) || IsNoValue(M)) return 0;
    const double dp = M * M / ro * (100.0 / (kv * kv));
    // The smallest and largest integers stand for an overflowing loss: no loss.
    if (!(dp < 2147483647.0)) return 0;
    return RoundToInt(dp);
}
