#include "GlobalsHydraulika.h"

#include <math.h>

#include "commdef.h"
#include "trace.h"

namespace {

// A Newton run that has not settled after this many steps is stopped; for positive k, d
// and Re it settles within a handful.
const int MaxKrokuNewtona = 100;

double NewtonKrok(double x, double A, double B, double ln10, bool& platny)
{
    double s = sqrt(x);
    double argument = A / s + B;
    platny = argument > 0.0;
    if (!platny) return x;
    double f = 1.0 / s + 2.0 * log10(argument);
    double jmenovatel = 2.0 * ln10 * x * s * (A + B * s);
    double derivace = -(ln10 * (A + B * s) + 2.0 * A * s) / jmenovatel;
    double dalsi = x - f / derivace;
    // A step that leaves the positive numbers (a negative roughness can lead there) ends the
    // run on the last usable value instead of taking the root of a negative number.
    platny = !isnan(dalsi) && dalsi > 0.0;
    return platny ? dalsi : x;
}

}  // namespace

int IteraceColebrook(double& lambda, double k, double d, double Re)
{
    const double A = 2.51 / Re;
    const double B = k / (3.71 * d);
    const double ln10 = log(10.0);
    bool platny = true;
    double x = NewtonKrok(0.01, A, B, ln10, platny);
    double predchozi = -10.0;
    int kroky = 1;
    while (platny && fabs(x - predchozi) > 0.001 && kroky < MaxKrokuNewtona)
    {
        predchozi = x;
        x = NewtonKrok(x, A, B, ln10, platny);
        kroky++;
    }
    lambda = x;
    return 1;
}

int VypocetLambda(double k, double d, double Re, double& lambda)
{
    if (d == 0.0)
    {
        TRACE_INFO("Colebrook - Vnitrni prumer trubky d = 0");
        return 0;
    }
    if (Re == 0.0)
    {
        TRACE_INFO("Colebrook - Reynoldsovo cislo Re = 0");
        return 0;
    }
    // Nothing can be computed from a NaN, and comparing it would trap.
    if (isnan(k) || isnan(d) || isnan(Re)) return 0;
    if (Re <= 2300.0)
        lambda = 64.0 / Re;
    else if (Re >= 4000.0)
        IteraceColebrook(lambda, k, d, Re);
    else
    {
        double laminarni = 64.0 / Re;
        double turbulentni = 0.0;
        IteraceColebrook(turbulentni, k, d, 4000.0);
        lambda = laminarni + (turbulentni - laminarni) / 1700.0 * (Re - 2300.0);
    }
    return 1;
}

double Dej_Lambda(double k, double d, double Re)
{
    double lambda = NoValue;
    VypocetLambda(k, d, Re, lambda);
    return lambda;
}

bool JeKladneCislo(double x)
{
    return !isnan(x) && x != NoValue && x > 0.0;
}

double Dej_R(double ro, double ni, double k, double d, double w, double M)
{
    if (!JeKladneCislo(ro) || !JeKladneCislo(ni) || !JeKladneCislo(k) || !JeKladneCislo(d) || !JeKladneCislo(w)) return NoValue;
    double Re = w * d / ni;
    double lambda = Dej_Lambda(k, 1000.0 * d, Re);
    if (lambda == NoValue) return NoValue;
    // 0.8114 is 8 / 3.14², kept as the program has always computed it.
    return M * M / ro * (lambda / pow(d, 5) * 0.8114);
}
