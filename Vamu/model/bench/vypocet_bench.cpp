// Speed of the water-distribution calculation on generated jobs: the whole job calculation
// (cold and hot water, then the circulation iteration) on jobs of about 1,000 and 10,000
// sections, repeated, with the time per job and its growth between the two sizes.
//
//   vamu_model_bench.exe [repetitions]
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>

#include <chrono>
#include <memory>
#include <vector>

#include "CallStack.h"
#include "Uloha.h"
#include "Vychozi.h"
#include "afxseams.h"
#include "generovana_sit.h"

namespace {

int Boxu = 0;

int Odpovez(HWND, LPCSTR, LPCSTR, UINT)
{
    Boxu++;
    return IDNO;
}

struct Velikost
{
    const char* nazev;
    int nezavislych;   // independent circuits
    int podvetvi;      // sub-branches of the one main branch
};

// Counts the cycles of the circulation iteration from its progress captions.
class Cykly : public CProgressSink
{
public:
    void Open(LPCSTR) override {}
    void SetText(LPCSTR text) override
    {
        if (text && strstr(text, "cykl")) pocet++;
    }
    void SetRange(int) override {}
    void SetPos(int) override {}
    void StepIt() override {}
    void Close() override {}
    int pocet = 0;
};

int PocetUseku(const CUloha& uloha)
{
    int n = 0;
    for (int i = 0; i < uloha.SeznamVetvi.Count; i++)
    {
        const CVetev* v = uloha.SeznamVetvi.Array.At(i);
        n += v->UsekySV.Count + v->UsekyTV.Count + v->UsekyCV.Count;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    const int opakovani = argc > 1 ? atoi(argv[1]) : 3;
    CallStackSkipBenchmark();
    std::unique_ptr<CCallStack> zasobnik(new CCallStack);
    AfxMessageBoxHandlerScope boxy(Odpovez);
    // Branches of 40 sections in each network: the job grows by the number of branches.
    const Velikost velikosti[] = {{"1 000", 5, 5}, {"10 000", 52, 52}};
    double casy[2] = {0.0, 0.0};
    int useky[2] = {0, 0};
    for (int k = 0; k < 2; k++)
    {
        const Velikost& vel = velikosti[k];
        double nejlepsi = 1e300, nejlepsiRozvod = 1e300;
        int pocetCyklu = 0;
        for (int r = 0; r < opakovani; r++)
        {
            std::unique_ptr<CUloha> uloha(new CUloha);
            Uloha = uloha.get();
            generator::Sit sit(*uloha, 1000u + k);
            for (int i = 0; i < vel.nezavislych; i++) sit.NezavislyOkruh(40);
            // The main branch needs an end section for each sub-branch.
            sit.Soustava(vel.podvetvi * 4 > 40 ? vel.podvetvi * 4 : 40, vel.podvetvi, 40);
            useky[k] = PocetUseku(*uloha);
            Boxu = 0;
            // The distribution alone first, then the whole calculation from the start.
            auto zacatek = std::chrono::steady_clock::now();
            const int rozvod = uloha->Vypocet_vst(0, 0);
            const double sRozvod = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
            Cykly cykly;
            AfxProgressSinkScope prubeh(&cykly);
            zacatek = std::chrono::steady_clock::now();
            const int vysledek = rozvod && uloha->Vypocet_ulohy();
            pocetCyklu = cykly.pocet;
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
            if (sRozvod < nejlepsiRozvod) nejlepsiRozvod = sRozvod;
            if (!vysledek || Boxu)
            {
                printf("%s sections: calculation failed (result %d, %d message boxes)\n", vel.nazev, vysledek, Boxu);
                return 1;
            }
            if (s < nejlepsi) nejlepsi = s;
            Uloha = nullptr;
        }
        casy[k] = nejlepsi;
        printf("job of %d sections (%d branches): best of %d runs %.3f s, %.1f us per section; the distribution "
               "alone %.3f s; %d cycles of the circulation flows\n",
               useky[k], vel.nezavislych + vel.podvetvi + 1, opakovani, nejlepsi, 1e6 * nejlepsi / useky[k],
               nejlepsiRozvod, pocetCyklu);
    }
    const double rust = casy[1] / casy[0];
    const double pomer = (double)useky[1] / useky[0];
    printf("growth: %.1f x sections, %.1f x time (exponent %.2f)\n", pomer, rust, log(rust) / log(pomer));
    return 0;
}
