// Sobrak.dll: stand-in of the outside radiator catalogue library. It reads its small
// catalogue (Telesa.txt beside the library; its items are marked as examples) and hands
// radiators to the programs in XTeleso records.
#include "Sobrak.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "XTeleso.h"

namespace {

struct Teleso
{
    std::string soubor, klic, tos, znacka, model, typ, mena;
    int modelID = 0, radaID = 0, telesoID = 0, korekce = 0;
    double tw1 = 0, tw2 = 0, tD = 0, QTn = 0, n = 0, delka = 0, vyska = 0, objem = 0, cena = 0;
};

HMODULE modul = NULL;
bool nacteno = false;
std::vector<Teleso> katalog;

std::string Orizni(const std::string& text)
{
    size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    size_t b = text.find_last_not_of(" \t\r\n");
    return text.substr(a, b - a + 1);
}

std::vector<std::string> Rozdel(const std::string& radek)
{
    std::vector<std::string> pole;
    size_t od = 0;
    for (;;)
    {
        size_t st = radek.find(';', od);
        pole.push_back(Orizni(radek.substr(od, st == std::string::npos ? std::string::npos : st - od)));
        if (st == std::string::npos) break;
        od = st + 1;
    }
    return pole;
}

bool Cislo(const std::string& text, double& hodnota)
{
    if (text.empty()) return false;
    char* konec = nullptr;
    hodnota = strtod(text.c_str(), &konec);
    return konec && *konec == 0;
}

bool CeleCislo(const std::string& text, int& hodnota)
{
    double d = 0;
    if (!Cislo(text, d) || d != (double)(int)d) return false;
    hodnota = (int)d;
    return true;
}

// "TELESO" lines with twenty fields; '#' starts a comment; a line that cannot be read is
// skipped.
void NactiKatalog()
{
    if (nacteno) return;
    nacteno = true;
    char cesta[MAX_PATH] = "";
    GetModuleFileNameA(modul, cesta, MAX_PATH);
    char* lomitko = strrchr(cesta, '\\');
    if (lomitko) lomitko[1] = 0; else cesta[0] = 0;
    std::string soubor = std::string(cesta) + SOBRAK_SOUBOR;
    FILE* f = fopen(soubor.c_str(), "r");
    if (!f) return;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, f))
    {
        std::string radek = buffer;
        size_t komentar = radek.find('#');
        if (komentar != std::string::npos) radek.erase(komentar);
        radek = Orizni(radek);
        if (radek.compare(0, 7, "TELESO ") != 0) continue;
        std::vector<std::string> p = Rozdel(radek.substr(7));
        if (p.size() != 20) continue;
        Teleso t;
        t.soubor = p[0];
        t.klic = p[4];
        t.tos = p[5];
        t.znacka = p[6];
        t.model = p[7];
        t.typ = p[8];
        t.mena = p[19];
        if (!CeleCislo(p[1], t.modelID) || !CeleCislo(p[2], t.radaID) || !CeleCislo(p[3], t.telesoID) ||
            !Cislo(p[9], t.tw1) || !Cislo(p[10], t.tw2) || !Cislo(p[11], t.tD) || !Cislo(p[12], t.QTn) ||
            !Cislo(p[13], t.n) || !CeleCislo(p[14], t.korekce) || !Cislo(p[15], t.delka) ||
            !Cislo(p[16], t.vyska) || !Cislo(p[17], t.objem) || !Cislo(p[18], t.cena))
            continue;
        katalog.push_back(t);
    }
    fclose(f);
}

void Vypln(const Teleso& t, XTeleso* z)
{
    z->Inicializuj();
    z->ModelID = t.modelID;
    z->RadaID = t.radaID;
    z->TelesoID = t.telesoID;
    XNastavText(z->TOS, t.tos.c_str());
    z->tw1 = t.tw1;
    z->tw2 = t.tw2;
    z->ti = t.tD;
    z->Delka1 = t.objem;   // litres
    z->Delka2 = t.delka;   // mm
    z->Delka3 = t.vyska;   // mm
    z->n = t.n;
    z->KodKorekce = t.korekce;
    z->tRef1 = t.tw1;
    z->tRef2 = t.tw2;
    z->Hodnota10 = t.tD;
    z->QTn = t.QTn;
    z->Hodnota11 = t.cena;
    XNastavText(z->TextKod1, t.mena.c_str());
    XNastavText(z->Znacka, t.znacka.c_str());
    XNastavText(z->Model, t.model.c_str());
    XNastavText(z->Text2, t.typ.c_str());
    XNastavText(z->Text3, t.klic.c_str());
    XNastavText(z->SouborKat, t.soubor.c_str());
}

// Names of catalogue files are compared without regard to case, each byte folded by the
// system in its 8-bit code page (as the programs fold them), so Czech letters match too.
bool StejnyNazev(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    std::string x = a, y = b;
    if (!x.empty()) CharLowerBuffA(&x[0], (DWORD)x.size());
    if (!y.empty()) CharLowerBuffA(&y[0], (DWORD)y.size());
    return x == y;
}

// By file and key; with an empty key by file and the three identifiers.
const Teleso* Najdi(const XTeleso* z)
{
    std::string soubor = (LPCSTR)XCtiText(z->SouborKat);
    std::string klic = (LPCSTR)XCtiText(z->Text3);
    for (const Teleso& t : katalog)
    {
        if (!StejnyNazev(t.soubor, soubor)) continue;
        if (!klic.empty())
        {
            if (t.klic == klic) return &t;
        }
        else if (t.modelID == z->ModelID && t.radaID == z->RadaID && t.telesoID == z->TelesoID)
            return &t;
    }
    return nullptr;
}

}  // namespace

extern "C" __declspec(dllexport) int __stdcall DejPolozku(int rezim, XTeleso* zaznam, const void* prostredi)
{
    (void)rezim;
    (void)prostredi;
    if (!zaznam || !XZkontrolujZnacku(zaznam->Delka, XTeleso::DELKA)) return 0;
    NactiKatalog();
    const Teleso* t = Najdi(zaznam);
    if (!t) return 0;
    Vypln(*t, zaznam);
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD duvod, LPVOID)
{
    if (duvod == DLL_PROCESS_ATTACH) modul = instance;
    return TRUE;
}
