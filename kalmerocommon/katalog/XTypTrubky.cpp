#include "XTypTrubky.h"

XPrumer::XPrumer()
    : PrumerID(0), Rezerva(0), DN(0), d1(0.0), s(0.0), d2f(0.0), dc(0.0), r1(NoValue), r2(NoValue), w(0.0), m(0.0),
      RezervaReal1(0.0), RezervaReal2(0.0), PotlaceniVyberu(0), Cena(NoValue)
{
    memset(DatumZmeny, 0, sizeof DatumZmeny);
    memset(Specifikace, 0, sizeof Specifikace);
    memset(Rozmer, 0, sizeof Rozmer);
    memset(Mena, 0, sizeof Mena);
    memset(ObjednaciCislo, 0, sizeof ObjednaciCislo);
}

XPrumer::XPrumer(const XPrumer& zdroj) : CObject()
{
    *this = zdroj;
}

XPrumer& XPrumer::operator=(const XPrumer& zdroj)
{
    PrumerID = zdroj.PrumerID;
    Rezerva = zdroj.Rezerva;
    DN = zdroj.DN;
    d1 = zdroj.d1;
    s = zdroj.s;
    d2f = zdroj.d2f;
    dc = zdroj.dc;
    r1 = zdroj.r1;
    r2 = zdroj.r2;
    w = zdroj.w;
    m = zdroj.m;
    RezervaReal1 = zdroj.RezervaReal1;
    RezervaReal2 = zdroj.RezervaReal2;
    PotlaceniVyberu = zdroj.PotlaceniVyberu;
    memcpy(DatumZmeny, zdroj.DatumZmeny, sizeof DatumZmeny);
    memcpy(Specifikace, zdroj.Specifikace, sizeof Specifikace);
    memcpy(Rozmer, zdroj.Rozmer, sizeof Rozmer);
    memcpy(Mena, zdroj.Mena, sizeof Mena);
    Cena = zdroj.Cena;
    memcpy(ObjednaciCislo, zdroj.ObjednaciCislo, sizeof ObjednaciCislo);
    return *this;
}

XPrumer::~XPrumer() {}

XTypTrubky::XTypTrubky() : Pouziti(3, 1), Vrstvy(3, 1), Prumery(5, 2)
{
    Inicializuj();
}

XTypTrubky::~XTypTrubky() {}

void XTypTrubky::Inicializuj()
{
    Velikost = ZNACKA;
    TypID = 0;
    KC = 0;
    memset(Znacka, 0, sizeof Znacka);
    memset(NazevTypu, 0, sizeof NazevTypu);
    memset(KCDos, 0, sizeof KCDos);
    memset(DatumZmeny, 0, sizeof DatumZmeny);
    memset(Kod, 0, sizeof Kod);
    memset(ZkratkaZnacky, 0, sizeof ZkratkaZnacky);
    memset(SouborKat, 0, sizeof SouborKat);
    Poznamka.Empty();
    Drsnost = 1.0;
    Lambda = 0.0;
    Alfa = 0.0;
    PN = 0.0;
    tn = 0.0;
    tMax = NoValue;
    tMin = NoValue;
    C = 0.0;
    SDR = 1.0;
    S = 1.0;
    Konstrukce1 = 0;
    Konstrukce2 = 0;
    KyslikovaBariera = 0;
    Material = 0;
    MSR = -1;
    Rezerva = 0;
    Zivotnost = -1;
    IndexZ = 0;
    ZadavatMSR = 0;
    ZadavatZivotnost = 0;
    ZadavatTmax = 0;
    ZadavatTmin = 0;
    ZadavatSDR = 0;
    ZadavatS = 0;
    Pouziti.DeleteAll();
    Vrstvy.DeleteAll();
    Prumery.DeleteAll();
}

CString XTypTrubky::DejOznaceni() const
{
    return XOznaceni(XCtiText(ZkratkaZnacky), KC);
}

BOOL XPlatnyZaznam(const XTypTrubky* zaznam)
{
    return zaznam == NULL || XZkontrolujZnacku(zaznam->Velikost, XTypTrubky::ZNACKA);
}
