// Benchmark of the whole-job calculation, the save and the read of a job file (a program, not
// a test) on generated jobs of the given numbers of sections (default 1,000, 5,000 and
// 10,000): a main branch with distribution lines feeding risers of ten storeys with two
// radiator circuits each. For each size it prints the time of the generation, of the first
// calculation, of the save, of the read and of the calculation of the job read, the size of
// the file, the process's peak working set, whether the job read keeps its stored record
// through a further save and read, and whether it calculates to the results of the saved job
// calculated once more (the counts of differing fields when not). With "--dump N..." it prints instead
// every result of every section after the calculation, so that two builds can be compared
// line by line. "--cooling" calculates with the cooling of the water in the pipes,
// "--onebranch" the network as one branch; "--steps" prints the time of each step of the
// first calculation; "--rooms" puts each radiator into a room of its own, "--storeys N",
// "--radiators N" (of a storey) and "--risers N" (of a distribution line) change the shape of
// the jobs.
#include <windows.h>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <ctype.h>

#include <map>
#include <string>
#include <vector>

#include "CallStack.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "UlohaVypocet.h"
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

// With "--steps": the time spent in each step of the calculation, through a step table that
// times the program's own steps.
bool kroky = false;
double casKroku[32];
const char* const nazvyKroku[32] = {"PropojUseky", "VypocetTkusu", "Update_Q", "Update_M", "Update_M_Okruhu",
                                    "PrizpusobZadDT1", "PrenesBS", "Update_dt", "Update_M_BS", "Vypocet_BS",
                                    "Vypocet_DN", "Vypocet_DN_Ventilu", "Zuzeni_useku",
                                    "Vypocet_dpmin1_JednaVetev", "Vypocet", "KrokyPaty", "Update_Pmin1",
                                    "PrepocitejSPodrizenymi", "Update_useku_bez_ochlazeni", "UrciIzolaci",
                                    "OchlazeniPrivodu", "NulujOchlazeniUseku", "IteraceSTT", "NastavZapocitatQu",
                                    "FixM", "Hodnoceni"};

double Ted()
{
    LARGE_INTEGER f, a;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&a);
    return (double)a.QuadPart / (double)f.QuadPart;
}

template <int N, typename R, typename... A> struct Merene
{
    static R (*&Puvodni())(A...)
    {
        static R (*f)(A...) = nullptr;
        return f;
    }
    static R Volej(A... a)
    {
        const double t0 = Ted();
        struct Konec
        {
            double t0;
            ~Konec() { casKroku[N] += Ted() - t0; }
        } konec{t0};
        return Puvodni()(a...);
    }
};

template <int N, typename R, typename... A> void Obal(R (*&krok)(A...))
{
    if (!krok)
        return;
    Merene<N, R, A...>::Puvodni() = krok;
    krok = &Merene<N, R, A...>::Volej;
}

structKrokyVypoctu MereneKroky()
{
    structKrokyVypoctu k = KrokyVypoctu();
    Obal<0>(k.PropojUseky);
    Obal<1>(k.VypocetTkusu);
    Obal<2>(k.Update_Q);
    Obal<3>(k.Update_M);
    Obal<4>(k.Update_M_Okruhu);
    Obal<5>(k.PrizpusobZadDT1);
    Obal<6>(k.PrenesBS);
    Obal<7>(k.Update_dt);
    Obal<8>(k.Update_M_BS);
    Obal<9>(k.Vypocet_BS);
    Obal<10>(k.Vypocet_DN);
    Obal<11>(k.Vypocet_DN_Ventilu);
    Obal<12>(k.Zuzeni_useku);
    Obal<13>(k.Vypocet_dpmin1_JednaVetev);
    Obal<14>(k.Vypocet);
    Obal<15>(k.KrokyPaty);
    Obal<16>(k.Update_Pmin1);
    Obal<17>(k.PrepocitejSPodrizenymi);
    Obal<18>(k.Update_useku_bez_ochlazeni);
    Obal<19>(k.UrciIzolaci);
    Obal<20>(k.OchlazeniPrivodu);
    Obal<21>(k.NulujOchlazeniUseku);
    Obal<22>(k.IteraceSTT);
    Obal<23>(k.NastavZapocitatQu);
    Obal<24>(k.FixM);
    Obal<25>(k.Hodnoceni);
    return k;
}

void VypisKroky()
{
    printf("  steps:");
    for (int i = 0; i < 26; i++)
        if (casKroku[i] >= 0.005)
            printf(" %s %.2f s", nazvyKroku[i], casKroku[i]);
    printf("\n");
}

structParametryGeneratoru tvar;
int ochlazovani = 0;
int jakoJedna = 0;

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
    structParametryGeneratoru p = tvar;
    p.useku = useku;
    const structGenerovanaUloha g = GenerujUlohu(*uloha, p);
    uloha->VypocetOchlazovani = ochlazovani;
    uloha->JakoJednaVetev = jakoJedna;
    const double tGen = t.Sekund();
    memset(casKroku, 0, sizeof casKroku);
    const int vysledek = uloha->Vypocet_ulohy(1);
    const double tVyp = t.Sekund();
    if (kroky)
    {
        VypisKroky();
        // The parts of the calculation around the branch steps, each once more on its own.
        const double a = Ted();
        uloha->KontrolaPredVypoctem(0);
        const double b = Ted();
        uloha->NulujVysledky();
        const double c = Ted();
        uloha->SpocitejMaterial(0);
        const double d = Ted();
        uloha->KontrolaPoVypoctu(0);
        const double e = Ted();
        printf("  input check %.2f s, result reset %.2f s, material totals %.2f s, result check %.2f s\n", b - a,
               c - b, d - c, e - d);
        uloha->Vypocet_ulohy(1);
        t.Sekund();
    }
    if (vypis)
    {
        fputs(VysledkyUlohy(*uloha).c_str(), stdout);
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
    // The reading completes a job (the fluid joins the job's catalogue, the pipe sizes get
    // their fittings' diameter): from then on a job read stores what the job saved stored.
    char soubor2[MAX_PATH];
    snprintf(soubor2, sizeof soubor2, "uloha_bench_files\\uloha%d_b.zvw", useku);
    UlozUlohu(soubor2, nactena);
    CUloha* treti = new CUloha;
    CtiUlohu(soubor2, treti);
    const std::vector<unsigned char> za = Zaznam(*nactena, z1), zb = Zaznam(*treti, z2);
    delete treti;
    // The calculation modes are the program's choices for the run, not data of the file.
    nactena->VypocetOchlazovani = ochlazovani;
    nactena->JakoJednaVetev = jakoJedna;
    t.Sekund();
    const int vysledek2 = nactena->Vypocet_ulohy(1);
    const double tVyp2 = t.Sekund();
    // The pipe sizing starts from the sizes the job holds, so the job read is compared with
    // the saved job calculated once more.
    uloha->Vypocet_ulohy(1);

    const bool stejneZaznamy = za == zb;
    const std::string va = VysledkyUlohy(*uloha), vb = VysledkyUlohy(*nactena);
    const bool stejneVysledky = va == vb;
    if (!stejneZaznamy)
    {
        size_t i = 0;
        while (i < za.size() && i < zb.size() && za[i] == zb[i])
            i++;
        printf("stored records: %u and %u bytes, first difference at %u\n", (unsigned)za.size(), (unsigned)zb.size(),
               (unsigned)i);
    }
    if (!stejneVysledky)
    {
        size_t i = 0;
        while (i < va.size() && i < vb.size() && va[i] == vb[i])
            i++;
        const size_t a = va.rfind('\n', i) == std::string::npos ? 0 : va.rfind('\n', i) + 1;
        // Lines that differ, by the fields that differ in them.
        std::map<std::string, int> pole;
        size_t pa = 0, pb = 0;
        int radku = 0;
        while (pa < va.size() && pb < vb.size())
        {
            const size_t ka = va.find('\n', pa), kb = vb.find('\n', pb);
            const std::string ra = va.substr(pa, ka - pa), rb = vb.substr(pb, kb - pb);
            if (ra != rb)
            {
                radku++;
                // Fields are "name value" pairs after the numbers of the line.
                size_t i = 0, j = 0;
                std::string jmeno;
                while (i < ra.size() && j < rb.size())
                {
                    const size_t ki = ra.find(' ', i + 1), kj = rb.find(' ', j + 1);
                    const std::string ta = ra.substr(i, ki - i), tb = rb.substr(j, kj - j);
                    if (ta != tb)
                        pole[jmeno]++;
                    else if (!ta.empty() && isalpha((unsigned char)ta[ta[0] == ' ' ? 1 : 0]))
                        jmeno = ta;
                    if (ki == std::string::npos || kj == std::string::npos)
                        break;
                    i = ki;
                    j = kj;
                }
            }
            if (ka == std::string::npos || kb == std::string::npos)
                break;
            pa = ka + 1;
            pb = kb + 1;
        }
        printf("%d result lines differ; first:\n%s\n%s\nfields:", radku, va.substr(a, va.find('\n', a) - a).c_str(),
               vb.substr(a, vb.find('\n', a) - a).c_str());
        for (const auto& x : pole)
            printf(" %s %d", x.first.c_str(), x.second);
        printf("\n");
    }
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
        else if (strcmp(argv[i], "--steps") == 0)
            kroky = true;
        else if (strcmp(argv[i], "--rooms") == 0)
            tvar.mistnosti = true;
        else if (strcmp(argv[i], "--cooling") == 0)
            ochlazovani = 1;
        else if (strcmp(argv[i], "--onebranch") == 0)
            jakoJedna = Uloha->JakoJednaVetev = VychoziVetve.JakoJednaVetev = 1;
        else if (strcmp(argv[i], "--storeys") == 0 && i + 1 < argc)
            tvar.podlazi = atoi(argv[++i]);
        else if (strcmp(argv[i], "--radiators") == 0 && i + 1 < argc)
            tvar.telesNaPodlazi = atoi(argv[++i]);
        else if (strcmp(argv[i], "--risers") == 0 && i + 1 < argc)
            tvar.stoupacekNaRozvod = atoi(argv[++i]);
        else
            velikosti.push_back(atoi(argv[i]));
    }
    structKrokyVypoctu mereni;
    if (kroky)
    {
        mereni = MereneKroky();
        NastavKrokyVypoctu(&mereni);
    }
    if (velikosti.empty())
        velikosti = {1000, 5000, 10000};
    for (int n : velikosti)
        Mer(n);
    return 0;
}
