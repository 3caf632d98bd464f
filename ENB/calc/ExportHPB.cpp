// The export record: reset, preparation for the page, and its layout checked field by field.
#include "ExportHPB.h"

#include <stddef.h>
#include <string.h>

// The record holds lists with a table pointer, so offsetof is not formally defined for it;
// this compiler lays it out as a plain packed record, which is what the host reads.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#define X_SIZE(T, n) static_assert(sizeof(T) == (n), "size of " #T)
#define X_AT(T, f, o) static_assert(offsetof(T, f) == (o), "offset of " #T "::" #f)

static_assert(sizeof(TIndirectArray<CXKEB_HPB_G1>) == 32, "pointer list");

X_SIZE(CXKEB_HPB_G1, 144);
X_AT(CXKEB_HPB_G1, Nazev, 4);
X_AT(CXKEB_HPB_G1, Zkratka, 24);
X_AT(CXKEB_HPB_G1, PotrebaHB, 32);
X_AT(CXKEB_HPB_G1, DodanaHB, 80);
X_AT(CXKEB_HPB_G1, Pomer, 96);
X_AT(CXKEB_HPB_G1, Trida, 104);
X_AT(CXKEB_HPB_G1, DolniMez, 112);
X_AT(CXKEB_HPB_G1, MernaHB, 136);

X_SIZE(CXKEB_HPB_G2, 168);
X_AT(CXKEB_HPB_G2, Popis, 4);
X_AT(CXKEB_HPB_G2, Uem, 40);
X_AT(CXKEB_HPB_G2, HB, 64);
X_AT(CXKEB_HPB_G2, RBNula, 104);
X_AT(CXKEB_HPB_G2, Pomer, 112);
X_AT(CXKEB_HPB_G2, Trida, 120);
X_AT(CXKEB_HPB_G2, MernaHB, 128);
X_AT(CXKEB_HPB_G2, Odchylka, 152);
X_AT(CXKEB_HPB_G2, Splnuje6, 160);

X_SIZE(CXKEB_HPB_G3, 120);
X_AT(CXKEB_HPB_G3, Popis, 4);
X_AT(CXKEB_HPB_G3, Uem, 40);
X_AT(CXKEB_HPB_G3, HB, 64);
X_AT(CXKEB_HPB_G3, Pomer, 88);
X_AT(CXKEB_HPB_G3, Trida, 96);
X_AT(CXKEB_HPB_G3, MernaHB, 104);
X_AT(CXKEB_HPB_G3, Splnuje6, 112);

X_SIZE(CXKEB_Energonositel, 80);
X_AT(CXKEB_Energonositel, FaktorCelkovy, 8);
X_AT(CXKEB_Energonositel, FaktorNeobnovitelny, 16);
X_AT(CXKEB_Energonositel, ZdrojeTepla, 24);
X_AT(CXKEB_Energonositel, Vyroba, 72);

X_SIZE(CXKEB_HPB, 824);
X_AT(CXKEB_HPB, NazevSouboru, 4);
X_AT(CXKEB_HPB, VariantaVypoctu, 264);
X_AT(CXKEB_HPB, Hodnoceni2015, 276);
X_AT(CXKEB_HPB, DruhBudovy, 280);
X_AT(CXKEB_HPB, ZmenaBudovy, 295);
X_AT(CXKEB_HPB, Varianta, 325);
X_AT(CXKEB_HPB, Plocha, 355);
X_AT(CXKEB_HPB, CelkovaPrE, 425);
X_AT(CXKEB_HPB, NeobnovitelnaPrE, 450);
X_AT(CXKEB_HPB, UemNZU, 475);
X_AT(CXKEB_HPB, SplnujeNZEB, 560);
X_AT(CXKEB_HPB, Radky1, 564);
X_AT(CXKEB_HPB, Radky2, 596);
X_AT(CXKEB_HPB, Radky3, 628);
X_AT(CXKEB_HPB, VypocetNZU, 660);
X_AT(CXKEB_HPB, StavajiciStav, 664);
X_AT(CXKEB_HPB, CisloZadosti, 668);
X_AT(CXKEB_HPB, PlochaAE, 688);
X_AT(CXKEB_HPB, Objem, 696);
X_AT(CXKEB_HPB, PlochaObalky, 704);
X_AT(CXKEB_HPB, Skupiny, 712);
X_AT(CXKEB_HPB, Energonositele, 792);

CXKEB_HPB_G1::CXKEB_HPB_G1() { memset(static_cast<void*>(this), 0, sizeof(*this)); }
CXKEB_HPB_G2::CXKEB_HPB_G2() { memset(static_cast<void*>(this), 0, sizeof(*this)); }
CXKEB_HPB_G3::CXKEB_HPB_G3() { memset(static_cast<void*>(this), 0, sizeof(*this)); }

CXKEB_Energonositel::CXKEB_Energonositel()
{
    memset(static_cast<void*>(this), 0, sizeof(*this));
    Energonositel = -1;
}

CXKEB_HPB::CXKEB_HPB() : Radky1(6, 1, 1), Radky2(4, 1, 1), Radky3(2, 1, 1), Energonositele(16, 4, 1)
{
    Vynuluj();
}

void CXKEB_HPB::Kopiruj(char* cil, int velikost, const char* text)
{
    if (cil == nullptr || velikost <= 0) return;
    int n = 0;
    if (text != nullptr)
        while (n < velikost - 1 && text[n] != '\0') n++;
    if (n > 0) memcpy(cil, text, n);
    memset(cil + n, 0, velikost - n);
}

void CXKEB_HPB::Vynuluj()
{
    Verze = VERZE_XKEB_HPB;
    memset(NazevSouboru, 0, sizeof(NazevSouboru));
    VariantaVypoctu = HodnotitPodle6c = VypocetNZEB = Hodnoceni2015 = 0;
    memset(DruhBudovy, 0, sizeof(DruhBudovy));
    memset(ZmenaBudovy, 0, sizeof(ZmenaBudovy));
    memset(Varianta, 0, sizeof(Varianta));
    memset(Plocha, 0, sizeof(Plocha));
    memset(CelkovaPrE, 0, sizeof(CelkovaPrE));
    memset(NeobnovitelnaPrE, 0, sizeof(NeobnovitelnaPrE));
    memset(UemNZU, 0, sizeof(UemNZU));
    SplnujeNZEB = 0;
    Radky1.DeleteAll();
    Radky2.DeleteAll();
    Radky3.DeleteAll();
    VypocetNZU = 0;
    StavajiciStav = 1;
    memset(CisloZadosti, 0, sizeof(CisloZadosti));
    PlochaAE = Objem = PlochaObalky = 0.0;
    for (int g = 0; g < POCET_SKUPIN_KONSTRUKCI; g++) Skupiny[g].Zateplena = Skupiny[g].Pamatkova = 0.0;
    Energonositele.DeleteAll();
}

void CXKEB_HPB::Priprav(const char* nazevSouboru)
{
    Vynuluj();
    Kopiruj(NazevSouboru, sizeof(NazevSouboru), nazevSouboru);
    for (int i = 1; i <= 6; i++)
    {
        CXKEB_HPB_G1* r = new CXKEB_HPB_G1;
        r->Radek = i;
        Radky1.Add(r);
    }
    for (int i = 1; i <= 4; i++)
    {
        CXKEB_HPB_G2* r = new CXKEB_HPB_G2;
        r->Radek = i;
        Radky2.Add(r);
    }
    for (int i = 1; i <= 2; i++)
    {
        CXKEB_HPB_G3* r = new CXKEB_HPB_G3;
        r->Radek = i;
        Radky3.Add(r);
    }
}
