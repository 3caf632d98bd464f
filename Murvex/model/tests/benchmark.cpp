// Benchmark of the whole circulation calculation on generated jobs (not a test): a main
// branch feeding connected end branches, of about 1,000 and 10,000 sections. Prints, per
// job, the sections, the branches, the time of the calculation, the raising cycles and
// passes of the iteration, the searches that reached their bounds, and the coldest and
// warmest end temperatures. The 5000-cycle question is answered Yes and counted.
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

#include "KUTrubky.h"
#include "Kapalina.h"
#include "Uloha.h"
#include "afxseams.h"
#include "generator.h"
#include "test_util.h"

namespace {

int otazky = 0;
int jineZpravy = 0;

int Odpoved(HWND, LPCSTR, LPCSTR, UINT styl)
{
    if ((styl & 0xF) == MB_YESNO)
    {
        otazky++;
        return IDYES;
    }
    jineZpravy++;
    return IDOK;
}

void Mer(CKUTrubky* trubka, int vetvi, int useku)
{
    DodavatelKapalin predchozi = NastavDodavateleKapalin(VodaZKatalogu);
    CUloha* uloha = new CUloha;
    NastavDodavateleKapalin(predchozi);
    generator::Sit(*uloha, trubka, vetvi, useku, 2024);
    int useky = 0;
    for (int i = 0; i < uloha->SeznamVetvi.Count; i++)
        useky += uloha->SeznamVetvi.Array.At(i)->UsekyT.Count + uloha->SeznamVetvi.Array.At(i)->UsekyC.Count;
    otazky = jineZpravy = 0;
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&a);
    const int vysledek = uloha->Vypocet_ulohy();
    QueryPerformanceCounter(&b);
    double tMin = 1e9, tMax = -1e9;
    for (int i = 0; i < uloha->SeznamVetvi.Count; i++)
    {
        const CVetev* v = uloha->SeznamVetvi.Array.At(i);
        if (!v->JePripojenaKoncova()) continue;
        const double tk = v->UsekyT.Array.At(0)->tk;
        if (tk < tMin) tMin = tk;
        if (tk > tMax) tMax = tk;
    }
    printf("sections %d, branches %d: result %d, %.2f s, raising cycles %d, passes %d, bounds reached %d, "
           "questions %d, other messages %d, end temperatures %.3f to %.3f C (target 50)\n",
           useky, uloha->SeznamVetvi.Count, vysledek, (double)(b.QuadPart - a.QuadPart) / (double)f.QuadPart,
           uloha->PrubehVypoctu.Cykly, uloha->PrubehVypoctu.Pruchody, uloha->PrubehVypoctu.Meze, otazky, jineZpravy,
           tMin, tMax);
    fflush(stdout);
    delete uloha;
}

}  // namespace

int main(int argc, char** argv)
{
    AfxMessageBoxHandlerScope odpovedi(Odpoved);
    CKUTrubky* trubka = generator::Trubka();
    // 2 · (2 · 50 + 50 · 8) = 1,000 and 2 · (2 · 250 + 250 · 18) = 10,000 sections.
    const bool jenMala = argc > 1 && strcmp(argv[1], "--small") == 0;
    Mer(trubka, 50, 8);
    if (!jenMala) Mer(trubka, 250, 18);
    delete trubka;
    return 0;
}
