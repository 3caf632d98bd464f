#include "Globals.h"

#include <math.h>
#include <stdint.h>

#include "commdef.h"
#include "ptools.h"
#include "trace.h"

TIndirectArray<structZdrojDat> SeznamZdrojuDat(10, 5, 1);

int Dej_dpKv(double kv, double M, double ro)
{
    if (isnan(kv) || isnan(M) || !JeKladneCislo(ro)) return 0;
    if (!(kv > 0.0) || !(M > 0.0)) return 0;
    // Values far out of any physical range (a damaged job) give the loss they tend to, the
    // largest or none, without leaving the range of the numbers on the way.
    if (kv < 1e-100 || M > 1e100 || ro < 1e-6) return INT32_MAX;
    if (M < 1e-100 || kv > 1e100 || ro > 1e100) return 0;
    if (kv < M * 1e-6) return INT32_MAX;
    if (kv > M * 1e50) return 0;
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

int RezimVykresu = 0;
int RezimVykresuPud = 0;
HMODULE HandleVykresu = NULL;
int StartDokoncen = 0;
int UkoncovaniProgramu = 0;
int ImportMistnosti = 0;
int TicheNacitani = 0;
char VerzeProgramu[25] = "";
char VerzeVykresu[25] = "";
double VychoziTeplotaMistnosti = 20.0;
structKatUdaje VychoziKapalina;
int VychoziBarva = 0x8080;
int VypocetProTisk = 0;
int TiskProbiha = 0;
int KopirovaniUlohy = 0;
int KopieUndo = 0;
int MazaniUndo = 0;
int DuplikaceVetve = 0;
int SestavaNeboOznaceniSpotrebice = 0;
int UpozornitNaDelkyPrivodu = 1;

int NajdiDuplicitu(const TDirectArray<int>& seznam, int& hodnota)
{
    for (int i = 0; i < seznam.Count; i++)
        for (int j = i + 1; j < seznam.Count; j++)
            if (seznam.At(i) == seznam.At(j))
            {
                hodnota = seznam.At(i);
                return 1;
            }
    return 0;
}
