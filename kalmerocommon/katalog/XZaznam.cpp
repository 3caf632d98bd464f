#include "XZaznam.h"

#include <stdio.h>

const char* const XTEXT_SPATNA_VERZE = "Nesprávná verze EXE nebo DLL ";

void XNastavText(char* cil, size_t kapacita, LPCSTR zdroj)
{
    if (!cil || kapacita == 0) return;
    size_t delka = zdroj ? strnlen(zdroj, kapacita - 1) : 0;
    memcpy(cil, zdroj ? zdroj : "", delka);
    memset(cil + delka, 0, kapacita - delka);
}

CString XCtiText(const char* zdroj, size_t kapacita)
{
    if (!zdroj) return CString();
    return CString(zdroj, (int)strnlen(zdroj, kapacita));
}

CString XOrizni(LPCSTR text, int maxZnaku)
{
    if (!text || maxZnaku <= 0) return CString();
    return CString(text, (int)strnlen(text, (size_t)maxZnaku));
}

CString XOznaceni(LPCSTR zkratkaZnacky, int cislo)
{
    CString text;
    text.Format("%3s %d", zkratkaZnacky ? zkratkaZnacky : "", cislo);
    return text;
}

BOOL XZkontrolujZnacku(int znackaZaznamu, int ocekavanaZnacka)
{
    if (znackaZaznamu == ocekavanaZnacka) return TRUE;
    AfxMessageBox(XTEXT_SPATNA_VERZE, MB_OK);
    return FALSE;
}
