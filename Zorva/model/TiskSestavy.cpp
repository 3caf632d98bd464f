// Printing of print sets into the main frame's print document.
#include "TiskSestavy.h"

#include "CallStack.h"
#include "printdoc.h"
#include "str.h"

CPolozkaSestavy::CPolozkaSestavy() : Druh(Text), Hodnota(0), Hodnota2(0), Realna(0.0), Skryta(0) {}

CSestavy::CSestavy() : Radek2(nullptr), Souhrn(1), Vzhled(nullptr), Nastaveni(nullptr), Tabulky(1, 1, 1)
{
    Inicializuj();
}

CSestavy::~CSestavy() {}

void CSestavy::Inicializuj()
{
    CALL_STACK_MESSAGE("CSestavy::Inicializuj()");
    Tabulky.DeleteAll();
    Tabulky.ResetState();
    Souhrn = 1;
    Vzhled = nullptr;
    Radek2 = nullptr;
    Nastaveni = nullptr;
}

namespace {

void Orez(char* cil, int velikost, const CString& text)
{
    StrCpyN(cil, (const char*)text, velikost);
}

// The summary block: the job's and the author's data in the heading table and the set's
// description below it.
void TiskniSouhrn(KPVTEXT telo, const CSestavy& sestava)
{
    structPDHlavicka hlavicka;
    NactiUdajeZpracovatele();
    const structUdajeZpracovatele& autor = PDUdajeZpracovatele();
    StrCpyN(hlavicka.szZpracovatel, autor.szZpracovatel, sizeof(hlavicka.szZpracovatel));
    StrCpyN(hlavicka.szWeb, autor.szWeb, sizeof(hlavicka.szWeb));
    StrCpyN(hlavicka.szEmail, autor.szEmail, sizeof(hlavicka.szEmail));
    StrCpyN(hlavicka.szTelefon, autor.szTelefon, sizeof(hlavicka.szTelefon));
    Orez(hlavicka.szStavba, sizeof(hlavicka.szStavba), sestava.Stavba);
    Orez(hlavicka.szMisto, sizeof(hlavicka.szMisto), sestava.Misto);
    Orez(hlavicka.szZadavatel, sizeof(hlavicka.szZadavatel), sestava.Investor);
    Orez(hlavicka.szProjektant, sizeof(hlavicka.szProjektant), sestava.Projektant);
    Orez(hlavicka.szArchiv, sizeof(hlavicka.szArchiv), sestava.Archiv);
    Orez(hlavicka.szDatum, sizeof(hlavicka.szDatum), sestava.Datum);
    Orez(hlavicka.szZakazka, sizeof(hlavicka.szZakazka), sestava.Zakazka);
    // The plain-text form: the heading is no format.
    void (*obsah)(KPVTEXT, const char*) = ObsahDokumentu;
    obsah(telo, "Souhrnné údaje");
    VytvorHlavicku(telo, &hlavicka);
    PDTextFormat(telo, "Popis: %s", (const char*)sestava.Popis);
    PSTextNewLine(telo);
    PSTextNewLine(telo);
}

// One table with its name above it; 0 when the engine gave no table object.
int TiskniTabulku(KPVTEXT telo, const CTabulkaSestavy& tabulka)
{
    const int c = tabulka.PocetSloupcu();
    const int r = tabulka.PocetRadku();
    PSTextMark161(telo);
    PDTextFormat(telo, "@t%s", (const char*)tabulka.Nazev);
    PSTextNewLine(telo);
    PSTextMark162(telo);

    KPVTABLEDESC popis = {c, {r, 2, 0}};
    KPVTABLE t = PSTextAddObject(telo, KPVOBJ_TABLE, &popis);
    if (!t) return 0;
    PSTableOption130(t, 1);

    PSTableSetLines(t, KPVPART_HEADING, 0, 0, c - 1, 1, KPVSIDE_INNER, g_hPDLineNone, 1);
    PSTableSetLines(t, KPVPART_BODY, 0, 0, c - 1, r - 1, KPVSIDE_INNER, g_hPDLineNone, 1);
    PSTableSetLines(t, KPVPART_BODY, 0, 0, c - 1, r - 1, 15, g_hPDLineThick, 1);
    for (int j = 1; j < c; j++)
        PSTableSetLines(t, KPVPART_HEADING, j, 0, j, 1, KPVSIDE_LEFT, g_hPDLineThin, 1);
    PSTableSetLines(t, KPVPART_HEADING, 0, 1, c - 1, 1, KPVSIDE_BOTTOM, g_hPDLineThin, 1);
    for (int j = 1; j < c; j++)
        PSTableSetLines(t, KPVPART_BODY, j, 0, j, r - 1, KPVSIDE_LEFT, g_hPDLineThin, 1);

    PSTableSetPadding(t, KPVPART_BODY, 0, 0, c - 1, r - 1, 3, 3.0);
    PSTableSetAlignment(t, KPVPART_HEADING, 0, 0, c - 1, 1, KPVH_CENTER, KPVV_BOTTOM, 0);

    for (int j = 0; j < c; j++)
    {
        const CSloupecSestavy* sloupec = tabulka.Sloupce.At(j);
        if (!sloupec) continue;
        PDCellFormat(t, KPVPART_HEADING, j, 0, "%s", (const char*)sloupec->Titulek);
        PDCellFormat(t, KPVPART_HEADING, j, 1, "%s", (const char*)sloupec->Titulek2);
        PSTableSetAlignment(t, KPVPART_BODY, j, 0, j, r - 1, sloupec->Zarovnani, KPVV_BOTTOM,
                            sloupec->PriznakZarovnani);
    }

    for (int k = 0; k < r; k++)
    {
        const CRadekSestavy* radek = tabulka.Radky.At(k);
        if (!radek) continue;
        for (int l = 0; l < radek->PocetPolozek() && l < c; l++)
        {
            const CPolozkaSestavy* p = radek->Polozky.At(l);
            if (!p || p->Skryta) continue;
            switch (p->Druh)
            {
            case CPolozkaSestavy::Cele:
                PDCellFormat(t, KPVPART_BODY, l, k, "%d", p->Hodnota);
                break;
            case CPolozkaSestavy::CeleFormat:
                PDCellFormat(t, KPVPART_BODY, l, k, (const char*)p->Format, p->Hodnota);
                break;
            case CPolozkaSestavy::Realne:
                PDCellFormat(t, KPVPART_BODY, l, k, (const char*)p->Format, p->Realna);
                break;
            case CPolozkaSestavy::Text:
                PDCellFormat(t, KPVPART_BODY, l, k, "%s", (const char*)p->Retezec);
                break;
            }
        }
    }
    return 1;
}

}  // namespace

int VytvorSestavu(CSestavy* sestava, KPVDOC dokument)
{
    CALL_STACK_MESSAGE("VytvorSestavu(, )");
    // Without a set, a document or a loaded engine nothing can be printed: the caller must
    // not show an empty preview as if the set had been printed.
    if (!sestava || !dokument || !KPVModule()) return 0;

    PSSetNumbersFormatA(dokument, 0, 2, ',', ' ', ' ', 0, 0, 0);
    if (sestava->Vzhled)
    {
        PDSetPageMargins(dokument, sestava->Vzhled);
        PSDocSetReverseOrder(dokument, sestava->Vzhled->bObracenePoradi);
    }

    structPDHeader zahlavi;
    Orez(zahlavi.szProgram, sizeof(zahlavi.szProgram), sestava->Program);
    Orez(zahlavi.szVerze, sizeof(zahlavi.szVerze), sestava->Verze);
    StrCpyN(zahlavi.szRadek2Levy, sestava->Radek2 ? sestava->Radek2 : "", sizeof(zahlavi.szRadek2Levy));
    Orez(zahlavi.szRadek3Levy, sizeof(zahlavi.szRadek3Levy), sestava->Zakazka);
    Orez(zahlavi.szRadek3Pravy, sizeof(zahlavi.szRadek3Pravy), sestava->Archiv);
    VytvorHeader(dokument, &zahlavi, zahlavi.szProgram, TRUE, nullptr);
    VytvorPaticku(dokument);

    KPVTEXT telo = PSDocGetBody(dokument, 1, 0);
    if (!telo) return 0;
    PDSetTextFont(telo, "Arial", 238, 3.5, 1);

    if (sestava->Souhrn) TiskniSouhrn(telo, *sestava);

    // The last table that prints decides where no page break follows.
    int posledni = -1;
    for (int i = 0; i < sestava->Tabulky.Count; i++)
        if (sestava->Tabulky.At(i) && sestava->Tabulky.At(i)->PocetRadku() > 0) posledni = i;

    int vysledek = 1;
    for (int i = 0; i <= posledni; i++)
    {
        const CTabulkaSestavy* tabulka = sestava->Tabulky.At(i);
        if (!tabulka || tabulka->PocetRadku() <= 0) continue;
        if (!TiskniTabulku(telo, *tabulka)) vysledek = 0;
        PSTextNewLine(telo);
        if (i != posledni) PSTextNewPage(telo);
    }
    return vysledek;
}
