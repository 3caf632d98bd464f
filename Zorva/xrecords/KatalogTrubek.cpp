#include "KatalogTrubek.h"

#include "Stolvik.h"
#include "afx.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"

HMODULE HandleKatalogTrubek = NULL;

namespace {

char cestaProTest[MAX_PATH] = "";

}  // namespace

void KatalogTrubek_DejCestu(char* cesta, size_t velikost)
{
    if (!cesta || velikost == 0) return;
    cesta[0] = 0;
    if (cestaProTest[0] != 0)
    {
        StrCpyN(cesta, cestaProTest, (int)velikost);
        return;
    }
    CString vysledek = DejSdilenouSlozku();
    if (vysledek.IsEmpty()) return;
    AddBackslashCStr(vysledek);
    vysledek += STOLVIK_DLL;
    StrCpyN(cesta, vysledek, (int)velikost);
}

void KatalogTrubek_NastavCestuProTest(const char* cesta)
{
    if (HandleKatalogTrubek)
    {
        FreeLibrary(HandleKatalogTrubek);
        HandleKatalogTrubek = NULL;
    }
    StrCpyN(cestaProTest, cesta ? cesta : "", sizeof cestaProTest);
}

int KatalogTrubek(XTypTrubky* zaznam)
{
    if (!HandleKatalogTrubek)
    {
        char cesta[MAX_PATH] = "";
        KatalogTrubek_DejCestu(cesta, sizeof cesta);
        HandleKatalogTrubek = LoadLibraryA(cesta);
        if (!HandleKatalogTrubek)
        {
            CString text = "Spuštění\n";
            text += cesta;
            text += "\nbylo neuspěšné.";
            AfxMessageBox(text, MB_OK);
            return 0;
        }
    }
    StolvikDejPolozku dej =
        reinterpret_cast<StolvikDejPolozku>(GetProcAddress(HandleKatalogTrubek, STOLVIK_DEJ_POLOZKU));
    if (!dej)
    {
        AfxMessageBox("Funkce GetProcAddress-KatalogTrubek-DejPolozku nebyla úspěšná", MB_OK);
        FreeLibrary(HandleKatalogTrubek);
        HandleKatalogTrubek = NULL;
        return 0;
    }
    // The program hands no environment record over: the library keeps its own format.
    return dej(0, zaznam, nullptr);
}
