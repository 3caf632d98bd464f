// Benchmark of the flow distribution in a branch (a program, not a test) on two generated
// networks of kv resistances, with the given number of sections on both sides together
// (default 1,000):
// - a comb (default): trunk sections each feeding the next one and a consumer section, every
//   trunk section a node, so that the deepest consumer lies below all of them;
// - with "--budova": a building, the branch's first section feeding risers side by side, each
//   riser ten storeys, each storey one radiator section (the depth stays the same whatever the
//   number of risers).
// Prints the sections, the time of one distribution by the available pressure, the resulting
// pressure difference and the messages shown. With "--dump" it prints instead every result of
// each section and consumer after the distribution, so that two builds, or the two ways of
// evaluating ("--cele": every evaluation over the whole branch), can be compared byte for byte.
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "VyhodnoceniRozdeleni.h"
#include "afxseams.h"

namespace {

int zpravy = 0;

int Odpoved(HWND, LPCSTR, LPCSTR, UINT)
{
    zpravy++;
    return IDOK;
}

bool vypis = false;
bool budova = false;

// Every result the distribution leaves in the branch, exactly (to compare two builds).
void Vypis(CVetev& v, int vysledek)
{
    printf("branch result %d dpvyp %d ZadDT1 %d M %.17g\n", vysledek, v.dpvyp, v.ZadDT1, v.M);
    for (int strana = 0; strana < 2; strana++)
    {
        TIdPtrArray<CUsek>& seznam = strana == 0 ? v.PrivodniUseky : v.ZpatecniUseky;
        for (int i = 0; i < seznam.Array.Count; i++)
        {
            CUsek* u = seznam.Array.At(i);
            printf("%d %d p%d M %.17g Mp %.17g kv %.17g dp %d dpC %d LC %.17g zn %d pr %d fl %u n%d\n", strana,
                   u->cislo, u->Predchozi ? u->Predchozi->cislo : -1, u->M, u->M_Predchozi, u->kvVl, u->Dej_dp(),
                   u->dpCesty, u->LCesty, u->ZnackaRadku, u->PriznakVysledku, u->Priznaky, u->Nasledujici.Count);
            if (CSpotrebic* s = u->Spotrebic)
                printf("  consumer MH %.17g V %.17g odpor %u %.17g flags %u zn %d dp %d\n", s->M_H, s->V, s->druhOdporu, s->hodnotaOdporu,
                       s->flags, s->znacka, u->Dej_dpSpotrebice());
        }
    }
    fflush(stdout);
}

void Mer(int useku)
{
    CKapalina kapalina;
    strcpy(kapalina.Kod, "999");
    CParametryKapaliny* r = new CParametryKapaliny;
    r->t = 60.0;
    r->ro = 1000.0;
    r->c = 4190.0;
    r->ni = 0.5e-6;
    kapalina.Parametry.Array.Add(r);

    CVetev v;
    v.typ = 0;
    v.cislo = 1;
    v.Kapalina = &kapalina;
    v.tw1 = v.tw1_H = 70.0;
    v.dt = v.dt_H = 20.0;
    v.u = 0.0;
    auto spotrebic = [&](int vyvod) {
        CUsek* u = v.Dej_Usek(vyvod);
        CSpotrebic* s = new CSpotrebic;
        s->typ = 2;
        s->flags |= SPOTREBIC_TOPI | SPOTREBIC_PEVNE_HODNOTY;
        s->M_H = 50.0;
        s->Q_H = 1000;
        s->tw1 = 70.0;
        s->dt_H = 20.0;
        s->druhOdporu = ODPOR_KV;
        s->hodnotaOdporu = 0.5;
        s->usek = u;
        u->Spotrebic = s;
    };
    if (!budova)
    {
        // Each comb tooth: a trunk section and a consumer section, supply and return: 4 sections.
        const int zubu = useku / 4;
        int predchozi = 0;
        for (int i = 0; i < zubu; i++)
        {
            const int kmen = 2 * i + 1, vyvod = 2 * i + 2;
            for (int strana = 0; strana < 2; strana++)
            {
                // The trunk widens towards the source with the flow it carries.
                static_cast<CUsek*>(v.Novy_Usek(kmen, predchozi, strana))->kvVl = 2.0 * (zubu - i);
                static_cast<CUsek*>(v.Novy_Usek(vyvod, kmen, strana))->kvVl = 1.0;
            }
            spotrebic(vyvod);
            predchozi = kmen;
        }
    }
    else
    {
        // The first section (both sides) and per riser ten storeys of a riser section and a
        // radiator section, both sides: 40 sections a riser.
        const int podlazi = 10;
        const int stoupacek = (useku - 2) / (4 * podlazi);
        for (int strana = 0; strana < 2; strana++)
            static_cast<CUsek*>(v.Novy_Usek(1, 0, strana))->kvVl = 4.0 * stoupacek;
        for (int r = 0; r < stoupacek; r++)
            for (int f = 0; f < podlazi; f++)
            {
                const int st = 2 + 2 * (r * podlazi + f), vyvod = st + 1;
                for (int strana = 0; strana < 2; strana++)
                {
                    static_cast<CUsek*>(v.Novy_Usek(st, f == 0 ? 1 : st - 2, strana))->kvVl = 2.0 * (podlazi - f);
                    static_cast<CUsek*>(v.Novy_Usek(vyvod, st, strana))->kvVl = 1.0;
                }
                spotrebic(vyvod);
            }
    }
    v.ObnovVazbyUseku();
    v.Update_M(0);
    v.ZadDT1 = 20000;
    zpravy = 0;
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&a);
    const int vysledek = v.RozdeleniPrutoku_vetev();
    QueryPerformanceCounter(&b);
    if (vypis)
    {
        Vypis(v, vysledek);
        v.Kapalina = nullptr;
        return;
    }
    printf("sections %d: result %d, %.2f s, dpvyp %d Pa (ZadDT1 %d), messages %d\n",
           v.PrivodniUseky.Array.Count + v.ZpatecniUseky.Array.Count, vysledek,
           (double)(b.QuadPart - a.QuadPart) / (double)f.QuadPart, v.dpvyp, v.ZadDT1, zpravy);
    fflush(stdout);
    v.Kapalina = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    // The main thread's call stack, as the program builds it at start-up: without it every
    // call-stack entry of the calculation would send an error trace and the figures would
    // measure the tracing.
    CallStackSkipBenchmark();
    CCallStack zasobnik;
    AfxMessageBoxHandlerScope odpovedi(Odpoved);
    if (argc < 2)
    {
        Mer(1000);
        return 0;
    }
    for (int i = 1; i < argc; i++)
    {
        if (strcmp(argv[i], "--dump") == 0)
            vypis = true;
        else if (strcmp(argv[i], "--budova") == 0)
            budova = true;
        else if (strcmp(argv[i], "--cele") == 0)
            RozdeleniCelaVyhodnoceni = 1;
        else
            Mer(atoi(argv[i]));
    }
    return 0;
}
