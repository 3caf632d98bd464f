// Cell values of the evaluation tables.
#include "TabulkyHodnoceni.h"

#include "ExportHPB.h"
#include "HodnoceniENB.h"

bool HodnotaRB2015(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double redukovana, double& v)
{
    if (n.VypocetNZEB) return false;
    if (n.VariantaVypoctu < 3)
        v = n.FaktorRB2015 * h.NePrERB;
    else if (n.VariantaVypoctu < 7)
        v = n.FaktorRB2015 * h.NePrERBP;
    else
        v = redukovana;
    return true;
}

bool PomerNePrE(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& v)
{
    if (!(h.NePrERB > 0.0)) return false;
    if (n.VariantaVypoctu >= 7)
    {
        if (h.NePrERBNova == 0.0) return false;
        v = h.NePrEHB / h.NePrERBNova;
        return true;
    }
    if (n.Hodnoceni2015)
    {
        if (n.FaktorRB2015 == 0.0) return false;
        v = h.NePrEHB / h.NePrERB / n.FaktorRB2015;
    }
    else if (n.VypocetNZEB)
    {
        const double rb = n.FaktorNZEB * h.NePrERB;
        if (rb == 0.0) return false;
        v = h.NePrEHB / rb;
    }
    else
        v = h.NePrEHB / h.NePrERB;
    return true;
}

const char* Splnuje6Dodana(const CHodnotyTabulky& h) { return h.DodanaHB <= h.DodanaRBP ? "ANO" : "NE"; }

const char* Splnuje6NePrE(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double rb2015)
{
    if (n.VypocetNZEB) return nullptr;
    const double ref = n.Hodnoceni2015 ? rb2015 : h.NePrERBP;
    return h.NePrEHB <= ref ? "ANO" : "NE";
}

double HodnotaRBNula(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double redukovana)
{
    if (!n.VypocetNZEB) return 0.0;
    return n.VariantaVypoctu < 7 ? n.FaktorSnizeniBudovy * h.NePrERBP : redukovana;
}

bool SpodniRB2015(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& v)
{
    v = n.VariantaVypoctu < 7 ? h.NePrERB * 0.9 : h.NePrERB2015;
    return v != 0.0;
}

bool SpodniRBNula(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& v)
{
    v = n.VariantaVypoctu < 7 ? n.FaktorNZEB * h.NePrERB : h.NePrERBNula;
    return v != 0.0;
}

bool SpodniPomer(const CNastaveniHodnoceni& n, const CHodnotyTabulky& h, double& v)
{
    if (!(h.NePrERB > 0.0)) return false;
    const double rb = n.VariantaVypoctu < 7 ? n.FaktorNZEB * h.NePrERB : h.NePrERBNova;
    if (rb == 0.0) return false;
    v = h.NePrEHB / rb;
    return true;
}

bool MernaEnergie(double q, double plochaAE, double& v)
{
    if (!(plochaAE > 0.0)) return false;
    v = q / plochaAE;
    return true;
}

void VyplnRadekHorni(CXKEB_HPB_G1& r, double spotrebaHB, double spotrebaRB, double pomocnaHB, double pomocnaRB, double plochaAE)
{
    r.SpotrebaHB = spotrebaHB;
    r.SpotrebaRB = spotrebaRB;
    r.PomocnaHB = pomocnaHB;
    r.PomocnaRB = pomocnaRB;
    r.DodanaHB = pomocnaHB + spotrebaHB;
    r.DodanaRB = pomocnaRB + spotrebaRB;
    r.Pomer = 0.0;
    CXKEB_HPB::Kopiruj(r.Trida, sizeof(r.Trida), "");
    if (r.DodanaRB > 0.0)
    {
        r.Pomer = r.DodanaHB / r.DodanaRB;
        CXKEB_HPB::Kopiruj(r.Trida, 4, TridaKlasifikace(r.Pomer));
    }
    CMezeTridy m;
    r.DolniMez = m.Urci(r.DodanaRB, r.DodanaHB);
    r.HorniMez = m.DejHorni();
    r.Odchylka = m.DejOdchylku(r.DodanaHB);
    double merna = 0.0;
    r.MernaHB = MernaEnergie(r.DodanaHB, plochaAE, merna) ? merna : 0.0;
}
