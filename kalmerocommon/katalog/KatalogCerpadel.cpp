#include "KatalogCerpadel.h"

#include <string.h>

#include "CallStack.h"
#include "Dunvera.h"
#include "KnihovnaKatalogu.h"
#include "afx.h"
#include "afxseams.h"
#include "afxwnd.h"
#include "ptools.h"
#include "str.h"

HMODULE HandleKatalogCerpadel = NULL;

namespace {

bool slozkaNastavena = false;
char slozkaKatalogu[MAX_PATH] = "";

const char* const TextNacteni = "Spuštění " DUNVERA_DLL " bylo neuspěšné.";

// The library's handle, loaded when needed; null after the load failed (reported) or when
// there is no folder (silent). `rodic` decides the kind of box: over a window with the
// caption "Chyba", else the application's box.
HMODULE Nacti(CWnd* rodic, bool sOknem)
{
    if (HandleKatalogCerpadel) return HandleKatalogCerpadel;
    char cesta[MAX_PATH] = "";
    KatalogCerpadel_DejCestu(cesta, sizeof cesta);
    if (!cesta[0]) return NULL;
    HandleKatalogCerpadel = NactiKnihovnuKatalogu(cesta);
    if (!HandleKatalogCerpadel)
    {
        if (sOknem)
            AfxShowMessageBox(rodic ? rodic->GetSafeHwnd() : NULL, TextNacteni, "Chyba", MB_OK);
        else
            AfxMessageBox(TextNacteni, MB_OK);
    }
    return HandleKatalogCerpadel;
}

// The export by name; a missing one is reported and the library freed.
FARPROC Funkce(const char* jmeno, const char* text, CWnd* rodic, bool sOknem)
{
    FARPROC f = GetProcAddress(HandleKatalogCerpadel, jmeno);
    if (f) return f;
    if (sOknem)
        AfxShowMessageBox(rodic ? rodic->GetSafeHwnd() : NULL, text, "Chyba", MB_OK);
    else
        AfxMessageBox(text, MB_OK);
    UvolniKnihovnuKatalogu(HandleKatalogCerpadel);
    return nullptr;
}

}  // namespace

void KatalogCerpadel_NastavSlozku(const char* slozka)
{
    UvolniKatalogCerpadel();
    slozkaNastavena = slozka != nullptr;
    StrCpyN(slozkaKatalogu, slozka ? slozka : "", sizeof slozkaKatalogu);
}

void KatalogCerpadel_DejCestu(char* cesta, size_t velikost)
{
    CestaKnihovnyKatalogu(slozkaNastavena ? CString(slozkaKatalogu) : DejSdilenouSlozku(), DUNVERA_DLL, cesta,
                          velikost);
}

void UvolniKatalogCerpadel()
{
    UvolniKnihovnuKatalogu(HandleKatalogCerpadel);
}

int KatalogCerpadel_KontrolaPracBodu(XCerpadlo* zaznam)
{
    CALL_STACK_MESSAGE("KatalogCerpadel_KontrolaPracBodu()");
    if (!Nacti(nullptr, false)) return 0;
    DunveraKontrolaPracBodu kontrola = reinterpret_cast<DunveraKontrolaPracBodu>(Funkce(
        DUNVERA_KONTROLA_PRAC_BODU, "Funkce GetProcAddress-KatalogCerpadel-KontrolaPracBodu nebyla úspěšná", nullptr, false));
    return kontrola ? kontrola(zaznam) : 0;
}

void KatalogCerpadel(CWnd* rodic, XCerpadlo* zaznam, const int* gdi, const void* barvy)
{
    CALL_STACK_MESSAGE("KatalogCerpadel()");
    if (!Nacti(rodic, true)) return;
    DunveraOtevriKatalog otevri = reinterpret_cast<DunveraOtevriKatalog>(Funkce(
        DUNVERA_OTEVRI_KATALOG, "Funkce GetProcAddress-KatalogCerpadel-OtevriKatalog nebyla úspěšná", rodic, true));
    if (otevri) otevri(0, zaznam, gdi, barvy, rodic, nullptr);
}

void KatalogCerpadel_Edit(CWnd* rodic, const int* gdi, const void* barvy)
{
    CALL_STACK_MESSAGE("KatalogCerpadel_Edit()");
    if (!Nacti(rodic, true)) return;
    DunveraEditujKatalog edituj = reinterpret_cast<DunveraEditujKatalog>(Funkce(
        DUNVERA_EDITUJ_KATALOG, "Funkce GetProcAddress-KatalogCerpadel-EditujKatalog nebyla úspěšná", rodic, true));
    if (edituj) edituj(0, gdi, barvy, rodic, nullptr);
}
