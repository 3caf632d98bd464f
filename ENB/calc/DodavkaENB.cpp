// The delivery chain of heat and cooling from the need to the source.
#include "DodavkaENB.h"

#include "ZonaENB.h"
#include "commdef.h"

namespace {

double Potreba(double q) { return JeHodnotaBilance(q) ? q : 0.0; }

// q / (a × b × 0.0001) with the efficiencies in per cent; 0 when a product is 0.
double Deleno(double q, double a, double b)
{
    const double u = a * b * 0.0001;
    return u != 0.0 ? q / u : 0.0;
}

}  // namespace

CVstupTepla::CVstupTepla()
    : Potreba(0.0), PodilVZT(0.0), UcinnostSdileni(100.0), UcinnostDistribuce(100.0), UcinnostSdileniVZT(100.0),
      UcinnostDistribuceVZT(100.0), Kolektory(0.0), ZtrataAkumulace(0.0), PodilZdroje(1.0), FaktorVstupu(1.0),
      TepelneCerpadlo(0), FaktorPE(1.0), Ref(0)
{
}

CVstupChladu::CVstupChladu()
    : Potreba(0.0), PodilVZT(0.0), UcinnostSdileni(100.0), UcinnostDistribuce(100.0), UcinnostSdileniVZT(100.0),
      UcinnostDistribuceVZT(100.0), PodilZdroje(1.0), FaktorVstupu(1.0), Absorpcni(0), FaktorPE(1.0),
      VariantaVypoctu(0), Ref(0)
{
}

double ZtrataAkumulaceMesice(int m, int variantaVypoctu, double denniZtrata, double podilPokryti, int ref)
{
    if (ref || variantaVypoctu < 2 || m < 0 || m > 11) return 0.0;
    return TabulkaDniMesice[m] * denniZtrata * podilPokryti / 100.0;
}

CRetezecTepla SpoctiRetezecTepla(const CVstupTepla& v)
{
    CRetezecTepla r;
    const double q = Potreba(v.Potreba);
    const double s = v.PodilVZT;
    r.Soustava = v.Ref ? q * (1.0 - s) / REF_UCINNOST_DODAVKY_H : Deleno(q * (1.0 - s), v.UcinnostSdileni, v.UcinnostDistribuce);
    r.VZT = Deleno(q * s, v.UcinnostSdileniVZT, v.UcinnostDistribuceVZT);
    r.Kolektory = v.Kolektory;
    r.Ztrata = v.ZtrataAkumulace;
    const double pozadavek = r.Ztrata + r.Soustava + r.VZT;
    r.Zdroj = (pozadavek - r.Kolektory) * v.PodilZdroje;
    if (r.Zdroj < 0.0) r.Zdroj = 0.0;
    r.Palivo = v.Ref ? r.Zdroj / REF_UCINNOST_ZDROJE_H : r.Zdroj * v.FaktorVstupu;
    r.OkoliSC = r.Kolektory < pozadavek ? r.Kolektory : pozadavek;
    r.OkoliTC = (v.TepelneCerpadlo && !v.Ref) ? r.Zdroj * (1.0 - v.FaktorVstupu) : 0.0;
    r.Spotreba = v.Ref ? r.Palivo : r.Palivo + r.OkoliSC + r.OkoliTC;
    r.NePrE = r.Palivo * (v.Ref ? REF_FAKTOR_PE_H : v.FaktorPE);
    return r;
}

CRetezecChladu SpoctiRetezecChladu(const CVstupChladu& v)
{
    CRetezecChladu r;
    const double q = Potreba(v.Potreba);
    const double s = v.PodilVZT;
    if (v.Ref)
    {
        r.Soustava = q * (1.0 - s) / REF_UCINNOST_DODAVKY_C;
        r.VZT = q * s / REF_UCINNOST_DODAVKY_C;
    }
    else
    {
        r.Soustava = Deleno(q * (1.0 - s), v.UcinnostSdileni, v.UcinnostDistribuce);
        r.VZT = Deleno(q * s, v.UcinnostSdileniVZT, v.UcinnostDistribuceVZT);
    }
    r.Zdroj = (r.Soustava + r.VZT) * v.PodilZdroje;
    if (r.Zdroj < 0.0) r.Zdroj = 0.0;
    if (v.Ref)
        r.Palivo = r.Zdroj / (v.Absorpcni ? REF_CHLADICI_FAKTOR_ABS : REF_CHLADICI_FAKTOR);
    else
        r.Palivo = r.Zdroj * v.FaktorVstupu;
    r.OkoliTC = (!v.Absorpcni && !v.Ref && v.VariantaVypoctu == 0) ? r.Zdroj - r.Palivo : 0.0;
    r.Spotreba = r.Palivo + r.OkoliTC;
    r.NePrE = r.Palivo * (v.Ref ? REF_FAKTOR_PE_C : v.FaktorPE);
    return r;
}
