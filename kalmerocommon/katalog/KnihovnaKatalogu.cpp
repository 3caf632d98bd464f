#include "KnihovnaKatalogu.h"

#include "afx.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"

void CestaKnihovnyKatalogu(CString slozka, const char* soubor, char* cesta, size_t velikost)
{
    if (!cesta || velikost == 0) return;
    cesta[0] = 0;
    if (slozka.IsEmpty()) return;
    AddBackslashCStr(slozka);
    slozka += soubor;
    StrCpyN(cesta, slozka, (int)velikost);
}

namespace {

HMODULE NactiSystemem(const char* cesta) { return LoadLibraryA(cesta); }
BOOL UvolniSystemem(HMODULE knihovna) { return FreeLibrary(knihovna); }

ZavadecKnihovenKatalogu zavadec = {NactiSystemem, UvolniSystemem};

}  // namespace

ZavadecKnihovenKatalogu NastavZavadecKnihovenKatalogu(const ZavadecKnihovenKatalogu& novy)
{
    ZavadecKnihovenKatalogu dosavadni = zavadec;
    zavadec.Nacti = novy.Nacti ? novy.Nacti : NactiSystemem;
    zavadec.Uvolni = novy.Uvolni ? novy.Uvolni : UvolniSystemem;
    return dosavadni;
}

HMODULE NactiKnihovnuKatalogu(const char* cesta)
{
    return zavadec.Nacti(cesta);
}

BOOL UvolniKnihovnuKatalogu(HMODULE& knihovna)
{
    if (!knihovna) return FALSE;
    const BOOL vysledek = zavadec.Uvolni(knihovna);
    knihovna = NULL;
    return vysledek;
}

void KnihovnaKatalogu::DejCestu(char* cesta, size_t velikost) const
{
    if (!cesta || velikost == 0) return;
    if (m_CestaProTest[0] != 0)
    {
        StrCpyN(cesta, m_CestaProTest, (int)velikost);
        return;
    }
    CestaKnihovnyKatalogu(DejSdilenouSlozku(), m_Soubor, cesta, velikost);
}

void KnihovnaKatalogu::NastavCestuProTest(const char* cesta)
{
    UvolniKnihovnuKatalogu(m_Knihovna);
    StrCpyN(m_CestaProTest, cesta ? cesta : "", sizeof m_CestaProTest);
}

FARPROC KnihovnaKatalogu::DejFunkci(const char* jmeno, const char* textChybi)
{
    if (!m_Knihovna)
    {
        char cesta[MAX_PATH] = "";
        DejCestu(cesta, sizeof cesta);
        m_Knihovna = NactiKnihovnuKatalogu(cesta);
        if (!m_Knihovna)
        {
            CString text = "Spuštění\n";
            text += cesta;
            text += "\nbylo neuspěšné.";
            AfxMessageBox(text, MB_OK);
            return nullptr;
        }
    }
    FARPROC funkce = GetProcAddress(m_Knihovna, jmeno);
    if (!funkce)
    {
        AfxMessageBox(textChybi, MB_OK);
        UvolniKnihovnuKatalogu(m_Knihovna);
    }
    return funkce;
}
