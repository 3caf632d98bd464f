#include "KatalogTeles.h"

#include <string.h>

#include "Sobrak.h"
#include "afx.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"

HMODULE HandleKatalogTeles = NULL;

namespace {

char cestaProTest[MAX_PATH] = "";
CteniUKatalogu cteniUKatalogu = nullptr;

}  // namespace

void KatalogTeles_DejCestu(char* cesta, size_t velikost)
{
    if (!cesta || velikost == 0) return;
    cesta[0] = 0;
    if (cestaProTest[0] != 0)
    {
        StrCpyN(cesta, cestaProTest, (int)velikost);
        return;
    }
    char program[MAX_PATH] = "";
    DWORD delka = GetModuleFileNameA(NULL, program, MAX_PATH);
    if (delka == 0 || delka >= MAX_PATH) return;
    char slozka[MAX_PATH] = "";
    char nadrazena[MAX_PATH] = "";
    GetFileDirectory(program, slozka);
    GetFileDirectory(slozka, nadrazena);
    CString vysledek = nadrazena;
    AddBackslashCStr(vysledek);
    vysledek += "Spolecne\\" SOBRAK_DLL;
    StrCpyN(cesta, vysledek, (int)velikost);
}

void KatalogTeles_NastavCestuProTest(const char* cesta)
{
    if (HandleKatalogTeles)
    {
        FreeLibrary(HandleKatalogTeles);
        HandleKatalogTeles = NULL;
    }
    StrCpyN(cestaProTest, cesta ? cesta : "", sizeof cestaProTest);
}

int KatalogTeles_ZVD(int /*nepouzito*/, XTeleso* zaznam)
{
    if (!HandleKatalogTeles)
    {
        char cesta[MAX_PATH] = "";
        KatalogTeles_DejCestu(cesta, sizeof cesta);
        HandleKatalogTeles = LoadLibraryA(cesta);
        if (!HandleKatalogTeles)
        {
            CString text = "Spuštění\n";
            text += cesta;
            text += "\nbylo neuspěšné.";
            AfxMessageBox(text, MB_OK);
            return 0;
        }
    }
    SobrakDejPolozku dej =
        reinterpret_cast<SobrakDejPolozku>(GetProcAddress(HandleKatalogTeles, SOBRAK_DEJ_POLOZKU));
    if (!dej)
    {
        AfxMessageBox("Funkce GetProcAddress-KatalogTeles-DejPolozku nebyla úspěšná", MB_OK);
        FreeLibrary(HandleKatalogTeles);
        HandleKatalogTeles = NULL;
        return 0;
    }
    return dej(1, zaznam, nullptr);
}

CteniUKatalogu NastavCteniUKatalogu(CteniUKatalogu funkce)
{
    CteniUKatalogu predchozi = cteniUKatalogu;
    cteniUKatalogu = funkce;
    return predchozi;
}

int NactiTelesoZUKatalogu(XTeleso* zaznam)
{
    return cteniUKatalogu && zaznam ? cteniUKatalogu(zaznam) : 0;
}
