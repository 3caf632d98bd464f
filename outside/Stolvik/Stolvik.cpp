// Stolvik.dll: a small stand-in of the pipe catalogue library. It reads its catalogue
// (Trubky.txt beside the library; its types are marked as examples) and hands a pipe type
// with its sizes to the programs in an XTypTrubky record, without a window.
#include "Stolvik.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "XTypTrubky.h"
#include "afxseams.h"

namespace {

struct Prumer
{
    int id = 0, dn = 0;
    double d1 = 0, s = 0, d2f = 0;
    std::string rozmer;
};

struct Typ
{
    std::string soubor, znacka, zkratka, nazev, kod;
    int kc = 0, id = 0;
    double drsnost = 0, lambda = 0, alfa = 0, pn = 0, tn = 0;
    std::vector<Prumer> prumery;
};

HMODULE modul = NULL;
bool nacteno = false;
std::vector<Typ> katalog;

// The fields of a line between ';', each without its outer blanks.
std::vector<std::string> Pole(const char* radek)
{
    std::vector<std::string> pole(1);
    for (const char* c = radek; *c && *c != '\r' && *c != '\n'; c++)
    {
        if (*c == ';') pole.emplace_back();
        else pole.back() += *c;
    }
    for (std::string& p : pole)
    {
        size_t a = p.find_first_not_of(" \t"), b = p.find_last_not_of(" \t");
        p = a == std::string::npos ? std::string() : p.substr(a, b - a + 1);
    }
    return pole;
}

bool Realne(const std::string& text, double& hodnota)
{
    char* konec = nullptr;
    hodnota = strtod(text.c_str(), &konec);
    return !text.empty() && konec && *konec == 0;
}

bool Cele(const std::string& text, int& hodnota)
{
    double d = 0;
    if (!Realne(text, d) || d != (double)(int)d) return false;
    hodnota = (int)d;
    return true;
}

std::string SlozkaKnihovny()
{
    char cesta[MAX_PATH] = "";
    GetModuleFileNameA(modul, cesta, MAX_PATH);
    char* lomitko = strrchr(cesta, '\\');
    if (lomitko) lomitko[1] = 0; else cesta[0] = 0;
    return cesta;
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

Typ* NajdiTyp(const std::string& soubor, int kc)
{
    for (Typ& t : katalog)
        if (StejnyNazev(t.soubor, soubor) && t.kc == kc) return &t;
    return nullptr;
}

// "TYP file; KC; id; brand; abbreviation; name; code; roughness; λ; α; PN; tn" and
// "PRUMER file; KC; id; DN; d1; s; d2f; size text" (a size follows its type); '#' starts a
// comment; a line that cannot be read is skipped.
void NactiKatalog()
{
    if (nacteno) return;
    nacteno = true;
    FILE* f = fopen((SlozkaKnihovny() + STOLVIK_SOUBOR).c_str(), "r");
    if (!f) return;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, f))
    {
        char* komentar = strchr(buffer, '#');
        if (komentar) *komentar = 0;
        if (strncmp(buffer, "TYP ", 4) == 0)
        {
            std::vector<std::string> p = Pole(buffer + 4);
            Typ t;
            if (p.size() != 12 || !Cele(p[1], t.kc) || !Cele(p[2], t.id) || !Realne(p[7], t.drsnost) ||
                !Realne(p[8], t.lambda) || !Realne(p[9], t.alfa) || !Realne(p[10], t.pn) || !Realne(p[11], t.tn))
                continue;
            t.soubor = p[0];
            t.znacka = p[3];
            t.zkratka = p[4];
            t.nazev = p[5];
            t.kod = p[6];
            katalog.push_back(t);
        }
        else if (strncmp(buffer, "PRUMER ", 7) == 0)
        {
            std::vector<std::string> p = Pole(buffer + 7);
            Prumer r;
            int kc = 0;
            if (p.size() != 8 || !Cele(p[1], kc) || !Cele(p[2], r.id) || !Cele(p[3], r.dn) || !Realne(p[4], r.d1) ||
                !Realne(p[5], r.s) || !Realne(p[6], r.d2f))
                continue;
            r.rozmer = p[7];
            Typ* t = NajdiTyp(p[0], kc);
            if (t) t->prumery.push_back(r);
        }
    }
    fclose(f);
}

void Vypln(const Typ& t, XTypTrubky* z)
{
    z->Inicializuj();
    z->TypID = t.id;
    z->KC = t.kc;
    XNastavText(z->Znacka, t.znacka.c_str());
    XNastavText(z->NazevTypu, t.nazev.c_str());
    XNastavText(z->Kod, t.kod.c_str());
    XNastavText(z->ZkratkaZnacky, t.zkratka.c_str());
    z->Poznamka = "příklad";
    z->Drsnost = t.drsnost;
    z->Lambda = t.lambda;
    z->Alfa = t.alfa;
    z->PN = t.pn;
    z->tn = t.tn;
    for (const Prumer& r : t.prumery)
    {
        XPrumer x;
        x.PrumerID = r.id;
        x.DN = r.dn;
        x.d1 = r.d1;
        x.s = r.s;
        x.d2f = r.d2f;
        XNastavText(x.Rozmer, r.rozmer.c_str());
        z->Prumery.Add(x);
    }
}

// The folder of a catalogue file by its edition, the first letter of its extension: the
// user's catalogues (M), the second set (A) and the supplied ones (P and any other).
std::string CestaKatalogu(const std::string& soubor)
{
    size_t tecka = soubor.rfind('.');
    char edice = tecka == std::string::npos || tecka + 1 >= soubor.size() ? 0 : soubor[tecka + 1];
    const char* slozka = edice == 'M' ? "Katalogy_M\\Trubky\\" : edice == 'A' ? "Katalogy_a\\Trubky\\"
                                                                             : "Katalogy_p\\Trubky\\";
    return SlozkaKnihovny() + slozka + soubor;
}

}  // namespace

extern "C" __declspec(dllexport) int __stdcall DejPolozku(int nepouzito, XTypTrubky* zaznam, const void* prostredi)
{
    (void)nepouzito;
    (void)prostredi;
    if (!zaznam || !XPlatnyZaznam(zaznam)) return 0;
    const std::string soubor = (LPCSTR)XCtiText(zaznam->SouborKat);
    NactiKatalog();
    const Typ* t = NajdiTyp(soubor, zaznam->KC);
    if (!t)
    {
        char text[600];
        snprintf(text, sizeof text, "V souboru:\n%s\nnebyl nalezen typ %d %s.", CestaKatalogu(soubor).c_str(),
                 zaznam->KC, (LPCSTR)XCtiText(zaznam->NazevTypu));
        AfxShowMessageBox(NULL, text, "Katalog trubek", MB_OK | MB_ICONWARNING);
        return 0;
    }
    Vypln(*t, zaznam);
    XNastavText(zaznam->SouborKat, soubor.c_str());
    return 1;
}

extern "C" __declspec(dllexport) int __stdcall DejNazevKatalogu(char* nazev)
{
    if (nazev) strcpy(nazev, "Trubky");
    return 0;
}

extern "C" __declspec(dllexport) int __stdcall Firemni()
{
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD duvod, LPVOID)
{
    if (duvod == DLL_PROCESS_ATTACH) modul = instance;
    return TRUE;
}
