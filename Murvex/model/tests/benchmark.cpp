// Benchmark of the whole circulation calculation on generated jobs (not a test): a main
// branch feeding connected end branches, of about 1,000 and 10,000 sections. Prints, per
// job, the sections, the branches, the time of the calculation, the raising cycles and
// passes of the iteration, the searches that reached their bounds, and the coldest and
// warmest end temperatures. The 5000-cycle question is answered Yes and counted. With
// --dump every result of every branch and section follows its job's line, in full precision,
// for comparing two builds.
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
bool vypis = false;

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

void VypisUsek(const char* strana, int i, const CUsek* u)
{
    printf("%s %d %d: DN %d M %.17g w %.17g R %.17g tStred %.17g tVstup %.17g %.17g %.17g tk %.17g %.17g %.17g "
           "Qu %.17g %.17g %.17g tPovrchu %.17g %.17g %.17g %.17g sMin %d dpCesty %d LCesty %.17g Chyba %d",
           strana, i, u->Cislo, u->DN, u->M, u->w, u->R, u->tStred, u->tVstup, u->tVstup_biz, u->tVstup_miz, u->tk,
           u->tk_biz, u->tk_miz, u->Qu, u->Qu_biz, u->Qu_miz, u->tPovrchu, u->tPovrchu2, u->tPovrchuBiz,
           u->tPovrchuZk, u->sMin, u->dpCesty, u->LCesty, u->Chyba);
    if (u->Ventil)
        printf(" valve DN %d %.17g %.17g kv %.17g", u->Ventil->DN, u->Ventil->Nastaveni, u->Ventil->Nastaveni2,
               u->Ventil->kv);
    printf("\n");
}

void Vypis(const CUloha& uloha)
{
    for (int i = 0; i < uloha.SeznamVetvi.Count; i++)
    {
        const CVetev* v = uloha.SeznamVetvi.Array.At(i);
        printf("branch %d %d: tw1 %.17g tw2 %.17g dt %.17g dtVyp %.17g\n", i, v->Cislo, v->tw1, v->tw2, v->dt,
               v->dtVyp);
        for (int k = 0; k < v->UsekyT.Count; k++) VypisUsek(" T", k, v->UsekyT.Array.At(k));
        for (int k = 0; k < v->UsekyC.Count; k++) VypisUsek(" C", k, v->UsekyC.Array.At(k));
    }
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
    if (vypis) Vypis(*uloha);
    fflush(stdout);
    delete uloha;
}

}  // namespace

int main(int argc, char** argv)
{
    AfxMessageBoxHandlerScope odpovedi(Odpoved);
    CKUTrubky* trubka = generator::Trubka();
    // 2 · (2 · 50 + 50 · 8) = 1,000 and 2 · (2 · 250 + 250 · 18) = 10,000 sections.
    bool jenMala = false;
    for (int i = 1; i < argc; i++)
    {
        if (strcmp(argv[i], "--small") == 0) jenMala = true;
        if (strcmp(argv[i], "--dump") == 0) vypis = true;
    }
    Mer(trubka, 50, 8);
    if (!jenMala) Mer(trubka, 250, 18);
    delete trubka;
    return 0;
}
