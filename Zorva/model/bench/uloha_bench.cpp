// Benchmark of the whole-job calculation, the save and the read of a job file (a program, not
// a test) on generated jobs of the given numbers of sections (default 1,000, 5,000 and
// 10,000): a main branch with distribution lines feeding risers of ten storeys with two
// radiator circuits each. For each size it prints the time of the generation, of the first
// calculation, of the save, of the read and of the calculation of the job read, the size of
// the file, the process's peak working set, and whether the job read stores to the same bytes
// and calculates to the same results as the job saved. With "--dump N..." it prints instead
// every result of every section after the calculation, so that two builds can be compared
// line by line.
#include <windows.h>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "CallStack.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "afxseams.h"
#include "generator_uloh.h"
#include "idstream.h"

namespace {

int zpravy = 0;
std::string prvniZprava;

int Odpoved(HWND, LPCSTR text, LPCSTR, UINT)
{
    if (zpravy++ == 0 && text)
        prvniZprava = text;
    return IDOK;
}

// Every result of the calculation, exactly: branches, sections, consumers and valves.
std::string Vysledky(CUloha& u)
{
    std::string s;
    char r[512];
    for (int i = 0; i < u.Vetve.Array.Count; i++)
    {
        CVetev* v = u.Vetve.Array.At(i);
        snprintf(r, sizeof r, "V%d%c dpmin1 %d ZadDT1 %d Q %d M %.17g ro %.17g dpmin2 %d ZadDT2 %d\n", v->cislo,
                 v->index ? v->index : ' ', v->dpmin1, v->ZadDT1, v->Q, v->M, v->ro, v->Pata.dpmin2, v->Pata.ZadDT2);
        s += r;
        for (int strana = 0; strana < 2; strana++)
        {
            TIdPtrArray<CUsek>& seznam = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int j = 0; j < seznam.Array.Count; j++)
            {
                CUsek* u = seznam.Array.At(j);
                snprintf(r, sizeof r,
                         " %d %d M %.17g Q %d DN %d w %.17g R %.17g dpC %d LC %.17g DTRS %d DTku %d fl %u tw %.17g tk %.17g\n",
                         strana, u->cislo, u->M, u->Q, u->DN, u->w, u->R, u->dpCesty, u->LCesty, u->DTRS, u->DTku,
                         u->Priznaky, u->tw, u->tk);
                s += r;
                if (CRegSpot* g = u->RegSpot)
                {
                    snprintf(r, sizeof r, "  RP Np %.17g kv %.17g dp %d %d zn %s\n", g->Nastaveni[0], g->kv[0], g->dp[0],
                             g->dp[1], g->Znacka[0]);
                    s += r;
                }
            }
        }
    }
    return s;
}

// The job's record as the save writes it.
std::vector<unsigned char> Zaznam(const CUloha& u, const char* cesta)
{
    {
        CIdStream s;
        RegistrujTridyUlohy(s, 0);
        if (!s.Open(cesta, "wb"))
            return {};
        u.UlozZaznam(s);
        s.Close2();
    }
    std::vector<unsigned char> b;
    FILE* f = fopen(cesta, "rb");
    int c;
    while (f && (c = fgetc(f)) != EOF)
        b.push_back((unsigned char)c);
    if (f)
        fclose(f);
    return b;
}

class Stopky
{
public:
    Stopky()
    {
        QueryPerformanceFrequency(&m_f);
        QueryPerformanceCounter(&m_a);
    }
    double Sekund()
    {
        LARGE_INTEGER b;
        QueryPerformanceCounter(&b);
        const double s = (double)(b.QuadPart - m_a.QuadPart) / (double)m_f.QuadPart;
        m_a = b;
        return s;
    }

private:
    LARGE_INTEGER m_f, m_a;
};

double SpickaMB()
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc))
        return 0.0;
    return (double)pmc.PeakWorkingSetSize / (1024.0 * 1024.0);
}

long Velikost(const char* cesta)
{
    FILE* f = fopen(cesta, "rb");
    if (!f)
        return -1;
    fseek(f, 0, SEEK_END);
    const long n = ftell(f);
    fclose(f);
    return n;
}

bool vypis = false;

void Mer(int useku)
{
    CreateDirectoryA("uloha_bench_files", NULL);
    char soubor[MAX_PATH], z1[MAX_PATH], z2[MAX_PATH];
    snprintf(soubor, sizeof soubor, "uloha_bench_files\\uloha%d.zvw", useku);
    snprintf(z1, sizeof z1, "uloha_bench_files\\zaznam%d_a.tmp", useku);
    snprintf(z2, sizeof z2, "uloha_bench_files\\zaznam%d_b.tmp", useku);

    zpravy = 0;
    prvniZprava.clear();
    Stopky t;
    CUloha* uloha = new CUloha;
    structParametryGeneratoru p;
    p.useku = useku;
    const structGenerovanaUloha g = GenerujUlohu(*uloha, p);
    const double tGen = t.Sekund();
    const int vysledek = uloha->Vypocet_ulohy(1);
    const double tVyp = t.Sekund();
    if (vypis)
    {
        fputs(Vysledky(*uloha).c_str(), stdout);
        printf("result %d messages %d\n", vysledek, zpravy);
        fflush(stdout);
        delete uloha;
        return;
    }
    const int ulozeno = UlozUlohu(soubor, uloha);
    const double tUloz = t.Sekund();

    CUloha* nactena = new CUloha;
    const int precteno = CtiUlohu(soubor, nactena);
    const double tCti = t.Sekund();
    const int vysledek2 = nactena->Vypocet_ulohy(1);
    const double tVyp2 = t.Sekund();

    const bool stejneZaznamy = Zaznam(*uloha, z1) == Zaznam(*nactena, z2);
    const bool stejneVysledky = Vysledky(*uloha) == Vysledky(*nactena);
    printf("sections %d (branches %d, radiators %d): generated %.2f s, calculated %.2f s (result %d), "
           "saved %.2f s (%ld bytes, %d), read %.2f s (%d), read job calculated %.2f s (result %d); "
           "stored record %s, results %s; peak working set %.0f MB; messages %d%s%s\n",
           g.useku, g.vetvi, g.spotrebicu, tGen, tVyp, vysledek, tUloz, Velikost(soubor), ulozeno, tCti, precteno,
           tVyp2, vysledek2, stejneZaznamy ? "equal" : "DIFFERENT", stejneVysledky ? "equal" : "DIFFERENT", SpickaMB(),
           zpravy, zpravy ? ": " : "", prvniZprava.c_str());
    fflush(stdout);
    delete nactena;
    delete uloha;
    DeleteFileA(z1);
    DeleteFileA(z2);
}

} // namespace

int main(int argc, char** argv)
{
    // The main thread's call stack, as the program builds it at start-up: without it every
    // call-stack entry of the calculation would send an error trace and the figures would
    // measure the tracing.
    CallStackSkipBenchmark();
    CCallStack zasobnik;
    AfxMessageBoxHandlerScope odpovedi(Odpoved);
    VychoziVetve.Chlazeni = 0;
    std::vector<int> velikosti;
    for (int i = 1; i < argc; i++)
    {
        if (strcmp(argv[i], "--dump") == 0)
            vypis = true;
        else
            velikosti.push_back(atoi(argv[i]));
    }
    if (velikosti.empty())
        velikosti = {1000, 5000, 10000};
    for (int n : velikosti)
        Mer(n);
    return 0;
}
