#include "XTypPrvkuHS.h"

XPrvekHS::XPrvekHS() : PrvekID(0), Cislo2(0), ID(0), DN(0), PotlaceniVyberu(0), Cena(NoValue)
{
    memset(Nazev, 0, sizeof Nazev);
    memset(Parametry, 0, sizeof Parametry);
    memset(ObjednaciCislo, 0, sizeof ObjednaciCislo);
    memset(Jednotky, 0, sizeof Jednotky);
    memset(Mena, 0, sizeof Mena);
    memset(DatumZmeny, 0, sizeof DatumZmeny);
}

XPrvekHS::XPrvekHS(const XPrvekHS& zdroj) : CObject()
{
    *this = zdroj;
}

XPrvekHS& XPrvekHS::operator=(const XPrvekHS& zdroj)
{
    PrvekID = zdroj.PrvekID;
    Cislo2 = zdroj.Cislo2;
    ID = zdroj.ID;
    DN = zdroj.DN;
    PotlaceniVyberu = zdroj.PotlaceniVyberu;
    Cena = zdroj.Cena;
    memcpy(Nazev, zdroj.Nazev, sizeof Nazev);
    memcpy(Parametry, zdroj.Parametry, sizeof Parametry);
    memcpy(ObjednaciCislo, zdroj.ObjednaciCislo, sizeof ObjednaciCislo);
    memcpy(Jednotky, zdroj.Jednotky, sizeof Jednotky);
    memcpy(Mena, zdroj.Mena, sizeof Mena);
    memcpy(DatumZmeny, zdroj.DatumZmeny, sizeof DatumZmeny);
    return *this;
}

XPrvekHS::~XPrvekHS() {}

XTypPrvkuHS::XTypPrvkuHS() : Prvky(5, 2)
{
    Inicializuj();
}

XTypPrvkuHS::~XTypPrvkuHS() {}

void XTypPrvkuHS::Inicializuj()
{
    Verze = ZNACKA;
    Cislo2 = 0;
    Cislo3 = 0;
    VybranyPrvek = -1;
    KC = 0;
    KCModelu = 0;
    Cislo4 = 0;
    Cislo5 = 0;
    PotlaceniVyberu = 0;
    memset(Znacka, 0, sizeof Znacka);
    memset(Model, 0, sizeof Model);
    memset(Popis, 0, sizeof Popis);
    memset(DatumZmeny, 0, sizeof DatumZmeny);
    memset(Typ, 0, sizeof Typ);
    memset(ZkratkaZnacky, 0, sizeof ZkratkaZnacky);
    memset(SouborKat, 0, sizeof SouborKat);
    memset(GrafDok, 0, sizeof GrafDok);
    memset(TextZnacky, 0, sizeof TextZnacky);
    Poznamka.Empty();
    Prvky.DeleteAll();
}

BOOL XPlatnyZaznam(const XTypPrvkuHS* zaznam)
{
    return zaznam == NULL || XZkontrolujZnacku(zaznam->Verze, XTypPrvkuHS::ZNACKA);
}
