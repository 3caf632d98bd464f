// Classification of the certificate: the class scale A to G of the ratio of the evaluated to
// the reference building, the bounds of a class for the tables, and the reduction factors
// that the 2015 rules and the nearly-zero-energy building apply to the reference building.
#pragma once

class CZakazkaENB;
class CZonaENB;

enum { POCET_TRID = 7 };

// Class index 0..6 ("A".."G") of the ratio; -1 when the ratio is 0 or less or not a number.
// The intervals are closed at the top: 0.5 is still "A".
int DejIndexTridy(double pomer);
// Letter of the class of the ratio, " " (one blank) without a class.
const char* TridaKlasifikace(double pomer);
// Letter of a class index, " " for any index outside 0..6.
const char* PismenoTridy(int index);

// The product as a stored double. Class bounds are compared in this form: the x87 unit would
// otherwise compare a product of extended precision, and a value lying exactly on a bound
// could fall into the class below it.
double SoucinMeze(double a, double b);

// Bounds of the class of an HB value b against the RB value a, closed at the bottom (so
// b = 0.5 a has the bounds of "B" though its letter is "A"). Above 2.5 a (or below 0) the
// lower bound is 2.5 a and the class has no upper bound (Horni -1.0).
struct CMezeTridy
{
    double Dolni;
    double Horni;

    CMezeTridy() : Dolni(0.0), Horni(0.0) {}
    // Stores the bounds and returns the lower one.
    double Urci(double rb, double hb);
    // The upper bound as the tables show it: 0.0 when the class has none.
    double DejHorni() const { return Horni < 0.0 ? 0.0 : Horni; }
    double DejOdchylku(double hb) const { return hb - Dolni; }
};

// Building categories of the reduction factors.
enum { KATEGORIE_RD = 0, KATEGORIE_BD = 1, KATEGORIE_OSTATNI = 2 };

// Reduction factor of the 2015 rules for a new building (zmena 0) or the change of a completed
// one (zmena 1), and of the nearly-zero-energy building; categories outside 0..2 count as 2.
double FaktorRB2015(int kategorie, int zmena);
double FaktorNZEB(int kategorie);

// Category of a zone by the name of its use profile: "RD" 0, "BD" 1, anything else 2.
int KategorieProfilu(const char* nazevProfilu);

// The job's factors by its DruhBudovy and ZmenaBudovy.
double DejFaktorRB2015(const CZakazkaENB& zakazka);
double DejFaktorNZEB(const CZakazkaENB& zakazka);
// The factor in force for the whole building: nearly-zero-energy first, then the 2015 rules,
// otherwise 1.0.
double DejFaktorSnizeniBudovy(const CZakazkaENB& zakazka);
// The factor in force for one zone of category `kategorie`: the 2015 factor follows the
// zone's own evaluation (HodnotitJako 0 and 1 new, 2 and more a change).
double DejFaktorSnizeniZony(const CZakazkaENB& zakazka, int kategorie, const CZonaENB& zona);

// Partial class of a purpose from its annual HB and RB delivered energy: -1 when RB is 0 or
// less. Cooling answers -2 when both are exactly 0 (no cooling at all); humidity treatment is
// always "C" when the building treats humidity at all.
int DejTriduUcelu(double hb, double rb);
int DejTriduChlazeni(double hb, double rb);
int DejTriduVlhceni(double hb);

// The nearly-zero-energy test: 1 unless the HB non-renewable primary energy exceeds the
// job's nearly-zero factor times the new reference building's value.
int SplnujeNZEB(const CZakazkaENB& zakazka, double nePrEHB, double nePrERBNova);
