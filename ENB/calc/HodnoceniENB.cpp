// Class scale, class bounds and reduction factors of the certificate.
#include "HodnoceniENB.h"

#include <string.h>

#include "ZakazkaENB.h"
#include "ZonaENB.h"

namespace {

// Upper ends of the classes A..F; G is open.
const double kMeze[POCET_TRID] = {0.0, 0.5, 0.75, 1.0, 1.5, 2.0, 2.5};
const char* const kPismena[POCET_TRID] = {"A", "B", "C", "D", "E", "F", "G"};

// Rows: 2015 new building, 2015 change, nearly zero; columns RD, BD, other.
const double kFaktory[3][3] = {{0.9, 0.9, 0.92}, {0.97, 0.97, 0.97}, {0.75, 0.8, 0.9}};

int Sloupec(int kategorie) { return (kategorie == KATEGORIE_RD || kategorie == KATEGORIE_BD) ? kategorie : KATEGORIE_OSTATNI; }

}  // namespace

int DejIndexTridy(double pomer)
{
    if (pomer != pomer || pomer <= 0.0) return -1;  // not a number tested without ordering
    for (int i = 1; i < POCET_TRID; i++)
        if (pomer <= kMeze[i]) return i - 1;
    return POCET_TRID - 1;
}

const char* PismenoTridy(int index) { return (index >= 0 && index < POCET_TRID) ? kPismena[index] : " "; }

const char* TridaKlasifikace(double pomer) { return PismenoTridy(DejIndexTridy(pomer)); }

double SoucinMeze(double a, double b)
{
    volatile double v = a * b;
    return v;
}

double CMezeTridy::Urci(double rb, double hb)
{
    for (int i = 0; i < POCET_TRID - 1; i++)
    {
        const double dolni = SoucinMeze(rb, kMeze[i]);
        const double horni = SoucinMeze(rb, kMeze[i + 1]);
        if (dolni <= hb && hb < horni)
        {
            Dolni = dolni;
            Horni = horni;
            return Dolni;
        }
    }
    Dolni = SoucinMeze(rb, kMeze[POCET_TRID - 1]);
    Horni = -1.0;
    return Dolni;
}

double FaktorRB2015(int kategorie, int zmena) { return kFaktory[zmena ? 1 : 0][Sloupec(kategorie)]; }

double FaktorNZEB(int kategorie) { return kFaktory[2][Sloupec(kategorie)]; }

int KategorieProfilu(const char* nazevProfilu)
{
    if (nazevProfilu == nullptr) return KATEGORIE_OSTATNI;
    if (strncmp(nazevProfilu, "RD", 2) == 0) return KATEGORIE_RD;
    if (strncmp(nazevProfilu, "BD", 2) == 0) return KATEGORIE_BD;
    return KATEGORIE_OSTATNI;
}

double DejFaktorRB2015(const CZakazkaENB& zakazka) { return FaktorRB2015(zakazka.DruhBudovy, zakazka.ZmenaBudovy); }

double DejFaktorNZEB(const CZakazkaENB& zakazka) { return FaktorNZEB(zakazka.DruhBudovy); }

double DejFaktorSnizeniBudovy(const CZakazkaENB& zakazka)
{
    if (zakazka.VypocetNZEB) return DejFaktorNZEB(zakazka);
    if (zakazka.Hodnoceni2015) return DejFaktorRB2015(zakazka);
    return 1.0;
}

double DejFaktorSnizeniZony(const CZakazkaENB& zakazka, int kategorie, const CZonaENB& zona)
{
    if (zakazka.VypocetNZEB) return FaktorNZEB(kategorie);
    if (zakazka.Hodnoceni2015) return FaktorRB2015(kategorie, zona.HodnotitJako >= 2 ? 1 : 0);
    return 1.0;
}

int DejTriduUcelu(double hb, double rb)
{
    if (rb != rb || rb <= 0.0) return -1;
    return DejIndexTridy(hb / rb);
}

int DejTriduChlazeni(double hb, double rb)
{
    if (hb == 0.0 && rb == 0.0) return -2;
    return DejTriduUcelu(hb, rb);
}

int DejTriduVlhceni(double hb) { return hb > 0.0 ? DejIndexTridy(1.0) : -1; }

int SplnujeNZEB(const CZakazkaENB& zakazka, double nePrEHB, double nePrERBNova)
{
    return nePrEHB > DejFaktorNZEB(zakazka) * nePrERBNova ? 0 : 1;
}
