#include "KatalogKapalin.h"

#include <string.h>

#include "Sorvinka.h"
#include "afx.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"

HMODULE HandleKatalogKapalin = NULL;

namespace {

char cestaProTest[MAX_PATH] = "";

}  // namespace

void KatalogKapalin_DejCestu(char* cesta, size_t velikost)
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
    vysledek += SORVINKA_DLL;
    StrCpyN(cesta, vysledek, (int)velikost);
}

void KatalogKapalin_NastavCestuProTest(const char* cesta)
{
    if (HandleKatalogKapalin)
    {
        FreeLibrary(HandleKatalogKapalin);
        HandleKatalogKapalin = NULL;
    }
    StrCpyN(cestaProTest, cesta ? cesta : "", sizeof cestaProTest);
}

int KatalogKapalin_DejPolozku(XKapalina* zaznam, CWnd* rodic)
{
    if (!HandleKatalogKapalin)
    {
        char cesta[MAX_PATH] = "";
        KatalogKapalin_DejCestu(cesta, sizeof cesta);
        HandleKatalogKapalin = LoadLibraryA(cesta);
        if (!HandleKatalogKapalin)
        {
            CString text = "Spuštění\n";
            text += cesta;
            text += "\nbylo neuspěšné.";
            AfxMessageBox(text, MB_OK);
            return 0;
        }
    }
    SorvinkaOtevriKatalog otevri =
        reinterpret_cast<SorvinkaOtevriKatalog>(GetProcAddress(HandleKatalogKapalin, SORVINKA_OTEVRI_KATALOG));
    if (!otevri)
    {
        AfxMessageBox("Funkce GetProcAddress-KatalogKapalin-OtevriKatalog nebyla úspěšná", MB_OK);
        FreeLibrary(HandleKatalogKapalin);
        HandleKatalogKapalin = NULL;
        return 0;
    }
    // The program has no GDI set, colour record or environment record for this library.
    return otevri(1, zaznam, nullptr, nullptr, rodic, nullptr);
}
