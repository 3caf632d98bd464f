#include "Globals.h"

#include <math.h>

#include "commdef.h"
#include "ptools.h"
#include "trace.h"

TIndirectArray<structZdrojDat> SeznamZdrojuDat(10, 5, 1);

int Dej_dpKv(double kv, double M, double ro)
{
    if (isnan(kv) || isnan(M) || !JeKladneCislo(ro)) return 0;
    if (!(kv > 0.0) || !(M > 0.0)) return 0;
    return RoundToInt(M * M / ro * (100.0 / (kv * kv)));
}

int IndexZdrojeDat(char kod)
{
    for (int i = 0; i < SeznamZdrojuDat.Count; i++)
    {
        const structZdrojDat* zdroj = SeznamZdrojuDat.At(i);
        if (zdroj && zdroj->Kod == kod) return i;
    }
    return -1;
}

// ---- Program-wide state ---------------------------------------------------------------------

int JazykSestavy = 0;
int& JazykDokumentu = JazykSestavy;
int ZmenaUlohy = 0;
int PotrebaPrepoctu = 0;
int& NutnoSpustitVypocet = PotrebaPrepoctu;

namespace {
ObnovaOknaUlohy ObnovaOkna = nullptr;
}

ObnovaOknaUlohy NastavObnovuOknaUlohy(ObnovaOknaUlohy funkce)
{
    ObnovaOknaUlohy puvodni = ObnovaOkna;
    ObnovaOkna = funkce;
    return puvodni;
}

void ObnovOknoUlohy(WPARAM wParam, LPARAM lParam)
{
    if (ObnovaOkna != nullptr) ObnovaOkna(wParam, lParam);
}
