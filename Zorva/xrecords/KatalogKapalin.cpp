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

namespace {

// The library's entry, the library loaded on first use; null after the failure was shown.
SorvinkaOtevriKatalog OtevriKatalog()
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
            return nullptr;
        }
    }
    SorvinkaOtevriKatalog otevri =
        reinterpret_cast<SorvinkaOtevriKatalog>(GetProcAddress(HandleKatalogKapalin, SORVINKA_OTEVRI_KATALOG));
    if (!otevri)
    {
        AfxMessageBox("Funkce GetProcAddress-KatalogKapalin-OtevriKatalog nebyla úspěšná", MB_OK);
        FreeLibrary(HandleKatalogKapalin);
        HandleKatalogKapalin = NULL;
    }
    return otevri;
}

}  // namespace

int KatalogKapalin_DejPolozku(XKapalina* zaznam, CWnd* rodic)
{
    SorvinkaOtevriKatalog otevri = OtevriKatalog();
    // The program has no GDI set, colour record or environment record for this library.
    return otevri ? otevri(1, zaznam, nullptr, nullptr, rodic, nullptr) : 0;
}

int KatalogKapalin_Vyber(CWnd* rodic, XKapalina* zaznam)
{
    SorvinkaOtevriKatalog otevri = OtevriKatalog();
    return otevri ? otevri(0, zaznam, nullptr, nullptr, rodic, nullptr) : 0;
}
