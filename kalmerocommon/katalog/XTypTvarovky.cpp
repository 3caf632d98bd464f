#include "XTypTvarovky.h"

XTvarovka::XTvarovka()
    : TvarovkaID(0), Cislo2(0), DN1(0), DN2(0), DN3(0), DN4(0), d2f1(0.0), d2f2(0.0), d2f3(0.0), d2f4(0.0), Delka(0),
      PotlaceniVyberu(0), Cena(NoValue)
{
    memset(DatumZmeny, 0, sizeof DatumZmeny);
    memset(Rozmer, 0, sizeof Rozmer);
    memset(Specifikace, 0, sizeof Specifikace);
    memset(ObjednaciCislo, 0, sizeof ObjednaciCislo);
    memset(Mena, 0, sizeof Mena);
}

XTvarovka::XTvarovka(const XTvarovka& zdroj) : CObject()
{
    *this = zdroj;
}

XTvarovka& XTvarovka::operator=(const XTvarovka& zdroj)
{
    TvarovkaID = zdroj.TvarovkaID;
    Cislo2 = zdroj.Cislo2;
    DN1 = zdroj.DN1;
    DN2 = zdroj.DN2;
    DN3 = zdroj.DN3;
    DN4 = zdroj.DN4;
    d2f1 = zdroj.d2f1;
    d2f2 = zdroj.d2f2;
    d2f3 = zdroj.d2f3;
    d2f4 = zdroj.d2f4;
    Delka = zdroj.Delka;
    PotlaceniVyberu = zdroj.PotlaceniVyberu;
    memcpy(DatumZmeny, zdroj.DatumZmeny, sizeof DatumZmeny);
    memcpy(Rozmer, zdroj.Rozmer, sizeof Rozmer);
    memcpy(Specifikace, zdroj.Specifikace, sizeof Specifikace);
    memcpy(ObjednaciCislo, zdroj.ObjednaciCislo, sizeof ObjednaciCislo);
    memcpy(Mena, zdroj.Mena, sizeof Mena);
    Cena = zdroj.Cena;
    return *this;
}

XTvarovka::~XTvarovka() {}

XTypTvarovky::XTypTvarovky() : Tvarovky(5, 2)
{
    Inicializuj();
}

XTypTvarovky::~XTypTvarovky() {}

void XTypTvarovky::Inicializuj()
{
    Verze = ZNACKA;
    Cislo2 = 0;
    KodTypu = 0;
    VybranaTvarovka = -1;
    KC = 0;
    KCModelu = 0;
    Material = 0;
    Pouziti = 0;
    PotlaceniVyberu = 0;
    memset(Znacka, 0, sizeof Znacka);
    memset(Model, 0, sizeof Model);
    memset(Oznaceni, 0, sizeof Oznaceni);
    memset(DatumZmeny, 0, sizeof DatumZmeny);
    memset(Typ, 0, sizeof Typ);
    memset(Text2, 0, sizeof Text2);
    memset(Trubky, 0, sizeof Trubky);
    memset(ZkratkaZnacky, 0, sizeof ZkratkaZnacky);
    memset(SouborKat, 0, sizeof SouborKat);
    memset(GrafDok, 0, sizeof GrafDok);
    memset(TextZnacky, 0, sizeof TextZnacky);
    Poznamka.Empty();
    Tvarovky.DeleteAll();
}

CString XTypTvarovky::DejOznaceni() const
{
    return XOznaceni(XCtiText(ZkratkaZnacky), KC);
}

BOOL XPlatnyZaznam(const XTypTvarovky* zaznam)
{
    return zaznam == NULL || XZkontrolujZnacku(zaznam->Verze, XTypTvarovky::ZNACKA);
}
