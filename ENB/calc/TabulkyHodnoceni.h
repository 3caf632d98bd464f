// The values of the evaluation tables that depend only on what the tables computed before:
// the reduced reference values by calculation variant, the ratios, the compliance texts, and
// the filling of an upper-table row of the export record. Each answers false (no value) where
// the cell stays empty.
#pragma once

struct CXKEB_HPB_G1;

// Values the lower table keeps between its cells.
struct CHodnotyTabulky
{
    double DodanaHB = 0.0, PrEHB = 0.0, NePrEHB = 0.0;
    double DodanaRB = 0.0, PrERB = 0.0, NePrERB = 0.0, NePrERBNova = 0.0;
    double DodanaRBP = 0.0, PrERBP = 0.0, NePrERBP = 0.0;
    double NePrERB2015 = 0.0, NePrERBNula = 0.0;
    double PlochaAE = 0.0;
};

struct CNastaveniHodnoceni
{
    int VariantaVypoctu = 7;
    int Hodnoceni2015 = 0;
    int VypocetNZEB = 0;
    double FaktorRB2015 = 1.0;
    double FaktorNZEB = 1.0;
    double FaktorSnizeniBudovy = 1.0;
};

// Column "RB2015", row 3: none with the nearly-zero calculation; below VV 3 the 2015 factor ×
// the new reference, VV 3 to 6 × the own-category reference, from VV 7 the reduced value.
bool HodnotaRB2015(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double redukovana, double& vysledek);
// Column "Poměr", row 3 (non-renewable primary energy).
bool PomerNePrE(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& vysledek);
// Column "Splňuje §6", rows 1 and 3: "ANO" or "NE"; row 3 none with the nearly-zero calculation.
const char* Splnuje6Dodana(const CHodnotyTabulky& h);
const char* Splnuje6NePrE(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double rb2015);
// Column "RBnula", row 3: 0 without the nearly-zero calculation; below VV 7 the building's
// reduction factor × the own-category reference, from VV 7 the reduced value.
double HodnotaRBNula(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double redukovana);
// Bottom table, row 1: "RB2015" (VV below 7: 0.9 × the new reference), "RBNula" and "Poměr".
bool SpodniRB2015(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& vysledek);
bool SpodniRBNula(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& vysledek);
bool SpodniPomer(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& vysledek);
// Specific energy per m² of the energy reference area; none for an area of 0 or less.
bool MernaEnergie(double q, double plochaAE, double& vysledek);

// One row of the upper table from the purpose's energies: delivered = auxiliary + consumption,
// ratio, class, bounds, deviation and specific energy, written into the export row.
void VyplnRadekHorni(CXKEB_HPB_G1& radek, double spotrebaHB, double spotrebaRB, double pomocnaHB, double pomocnaRB,
                     double plochaAE);
