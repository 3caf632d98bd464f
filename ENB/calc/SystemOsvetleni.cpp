#include "SystemOsvetleni.h"

#include <string.h>

#include "HostENB.h"
#include "ProfilUzivani.h"
#include "ZakazkaENB.h"

const double TabulkaRozlozeniOsvetleni[12] = {1.52, 1.25, 1.04, 0.85, 0.70, 0.65, 0.65, 0.70, 0.87, 1.03, 1.24, 1.50};

namespace {

const double HodinRoku = 8760.0;

CZakazkaENB* Zakazka(CZakazkaENB* z) { return z != nullptr ? z : EnbDejZakazku(); }

double Rozlozeni(int m) { return m >= 0 && m < 12 ? TabulkaRozlozeniOsvetleni[m] : 0.0; }

}  // namespace

CSystemOsvetleni::CSystemOsvetleni()
    : VlivObsazenosti(0), VlivDennihoSvetla(0), ProfilProvozu(-1), Osvetlenost(110.0), SoudobeOsvetleni(0.36),
      FaktorZisku(0.85), MernyPrikon(0.05), ZadatMernouSpotrebu(0), MernaSpotreba(0.0), Plocha(0.0), CisloZony(-1),
      ZadatPrikon(0), Prikon(0.0)
{
    memset(Typ, 0, sizeof(Typ));
}

CSystemOsvetleni::CSystemOsvetleni(const CSystemOsvetleni& zdroj) : CHelpEnergyBase() { *this = zdroj; }

CSystemOsvetleni& CSystemOsvetleni::operator=(const CSystemOsvetleni& zdroj)
{
    if (this == &zdroj) return *this;
    memcpy(Typ, zdroj.Typ, sizeof(Typ));
    Typ[sizeof(Typ) - 1] = 0;
    VlivObsazenosti = zdroj.VlivObsazenosti;
    VlivDennihoSvetla = zdroj.VlivDennihoSvetla;
    ProfilProvozu = zdroj.ProfilProvozu;
    Osvetlenost = zdroj.Osvetlenost;
    SoudobeOsvetleni = zdroj.SoudobeOsvetleni;
    FaktorZisku = zdroj.FaktorZisku;
    MernyPrikon = zdroj.MernyPrikon;
    ZadatMernouSpotrebu = zdroj.ZadatMernouSpotrebu;
    MernaSpotreba = zdroj.MernaSpotreba;
    Plocha = zdroj.Plocha;
    CisloZony = zdroj.CisloZony;
    ZadatPrikon = zdroj.ZadatPrikon;
    Prikon = zdroj.Prikon;
    return *this;
}

const ProfilUzivani* CSystemOsvetleni::DejProfil(CZakazkaENB* zakazka) const
{
    if (ProfilProvozu < 0 || ProfilProvozu >= KAPACITA_TABULKY_PROFILU) return nullptr;
    CZakazkaENB* d = Zakazka(zakazka);
    if (d == nullptr || d->TabulkaProfilu == nullptr) return nullptr;
    return &d->TabulkaProfilu[ProfilProvozu];
}

double CSystemOsvetleni::DejHodinyProvozu(int sDennimSvetlem, CZakazkaENB* zakazka) const
{
    const ProfilUzivani* p = DejProfil(zakazka);
    if (p == nullptr) return 0.0;
    const double fo = VlivObsazenosti == 1 ? p->FOA : p->FFOR;
    double fd = p->FDR;
    if (VlivDennihoSvetla == 1)
        fd = p->FDF;
    else if (VlivDennihoSvetla == 2)
        fd = p->FDFS;
    const double x = sDennimSvetlem ? fd : 1.0;
    return fo * p->tD * x + fo * p->tN;
}

double CSystemOsvetleni::DejPrumernyPrikon() const
{
    if (ZadatPrikon) return Prikon;
    return MernyPrikon * Plocha * Osvetlenost * SoudobeOsvetleni;
}

double CSystemOsvetleni::DejMernouSpotrebu(CZakazkaENB* zakazka) const
{
    if (ProfilProvozu < 0) return 0.0;
    CZakazkaENB* d = Zakazka(zakazka);
    const int vv = d != nullptr ? d->VariantaVypoctu : 0;
    if (ZadatMernouSpotrebu && vv < 5) return MernaSpotreba;
    const ProfilUzivani* p = DejProfil(d);
    return p != nullptr ? p->WLA : 0.0;
}

double CSystemOsvetleni::SpotrebaZProfilu(CZakazkaENB* zakazka) const
{
    const double w = ZadatMernouSpotrebu ? MernaSpotreba : DejMernouSpotrebu(zakazka);
    return w * Plocha;
}

double CSystemOsvetleni::SpotrebaZPrikonu(CZakazkaENB* zakazka) const
{
    return DejPrumernyPrikon() * DejHodinyProvozu(1, zakazka) / 1000.0;
}

double CSystemOsvetleni::MesicZProfilu(int m, CZakazkaENB* zakazka) const
{
    return DejHodinMesice(m) * Rozlozeni(m) * SpotrebaZProfilu(zakazka) / HodinRoku;
}

double CSystemOsvetleni::MesicZPrikonu(int m, CZakazkaENB* zakazka) const
{
    return DejHodinMesice(m) * DejHodinyProvozu(0, zakazka) * DejPrumernyPrikon() * Rozlozeni(m) / 1000.0 / HodinRoku;
}

double CSystemOsvetleni::DejSpotrebuZProfilu(int jinyDruh, CZakazkaENB* zakazka) const
{
    return jinyDruh ? SpotrebaZPrikonu(zakazka) : SpotrebaZProfilu(zakazka);
}

double CSystemOsvetleni::DejSpotrebuZPrikonu(int jinyDruh, CZakazkaENB* zakazka) const
{
    return jinyDruh ? SpotrebaZProfilu(zakazka) : SpotrebaZPrikonu(zakazka);
}

double CSystemOsvetleni::DejSpotrebuMesiceZProfilu(int m, int jinyDruh, CZakazkaENB* zakazka) const
{
    return jinyDruh ? MesicZPrikonu(m, zakazka) : MesicZProfilu(m, zakazka);
}

double CSystemOsvetleni::DejSpotrebuMesiceZPrikonu(int m, int jinyDruh, CZakazkaENB* zakazka) const
{
    return jinyDruh ? MesicZProfilu(m, zakazka) : MesicZPrikonu(m, zakazka);
}

double CSystemOsvetleni::DejZiskyZProfilu(int m, int jinyDruh, CZakazkaENB* zakazka) const
{
    return DejSpotrebuMesiceZProfilu(m, jinyDruh, zakazka) * FaktorZisku;
}

double CSystemOsvetleni::DejZiskyZPrikonu(int m, int jinyDruh, CZakazkaENB* zakazka) const
{
    return DejSpotrebuMesiceZPrikonu(m, jinyDruh, zakazka) * FaktorZisku;
}

double CSystemOsvetleni::DejZiskyRokZProfilu(int jinyDruh, CZakazkaENB* zakazka) const
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += DejZiskyZProfilu(m, jinyDruh, zakazka);
    return s;
}

double CSystemOsvetleni::DejZiskyRokZPrikonu(int jinyDruh, CZakazkaENB* zakazka) const
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += DejZiskyZPrikonu(m, jinyDruh, zakazka);
    return s;
}

double CSystemOsvetleni::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref,
                                          int vv8)
{
    (void)energonositel, (void)varianta, (void)vv8;
    CZakazkaENB* d = Zakazka(zakazka);
    const int vv = d != nullptr ? d->VariantaVypoctu : 0;
    const bool zPrikonu = vv < 5 ? ref != 0 : ref == 0;
    return zPrikonu ? MesicZPrikonu(m, d) : MesicZProfilu(m, d);
}

double CSystemOsvetleni::DejMernouSpotrebuZPrikonu(CZakazkaENB* zakazka) const
{
    if (Plocha == 0.0) return 0.0;
    return DejPrumernyPrikon() * DejHodinyProvozu(1, zakazka) / (Plocha * 1000.0);
}

double CSystemOsvetleni::DejMernyPrikonZProfilu(CZakazkaENB* zakazka) const
{
    const double delitel = DejHodinyProvozu(1, zakazka) * Plocha * Osvetlenost * SoudobeOsvetleni;
    if (delitel == 0.0) return 0.0;
    return SpotrebaZProfilu(zakazka) * 1000.0 / delitel;
}

double CSystemOsvetleni::DejPrumernyPrikonZProfilu(CZakazkaENB* zakazka) const
{
    const double t = DejHodinyProvozu(1, zakazka);
    if (t == 0.0) return 0.0;
    return SpotrebaZProfilu(zakazka) * 1000.0 / t;
}

double CSystemOsvetleni::DejMernyPrikonZadany() const
{
    const double delitel = Plocha * Osvetlenost * SoudobeOsvetleni;
    if (!(delitel > 0.0)) return 0.0;
    return Prikon / delitel;
}

namespace {
double Soucet(const TIndirectArray<CRoot>& seznam, int zPrikonu, int jinyDruh, CZakazkaENB* zakazka)
{
    double s = 0.0;
    for (int i = 0; i < seznam.Count; i++)
    {
        const CSystemOsvetleni* o = dynamic_cast<const CSystemOsvetleni*>(seznam.At(i));
        if (o == nullptr) continue;
        s += zPrikonu ? o->DejSpotrebuZPrikonu(jinyDruh, zakazka) : o->DejSpotrebuZProfilu(jinyDruh, zakazka);
    }
    return s;
}
}  // namespace

double SpotrebaOsvetleniZProfilu(const TIndirectArray<CRoot>& seznam, int jinyDruh, CZakazkaENB* zakazka)
{
    return Soucet(seznam, 0, jinyDruh, zakazka);
}

double SpotrebaOsvetleniZPrikonu(const TIndirectArray<CRoot>& seznam, int jinyDruh, CZakazkaENB* zakazka)
{
    return Soucet(seznam, 1, jinyDruh, zakazka);
}

int DavaOsvetleniZiskyZone(const TIndirectArray<CRoot>& seznam, int cisloZony)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        const CSystemOsvetleni* o = dynamic_cast<const CSystemOsvetleni*>(seznam.At(i));
        if (o != nullptr && o->CisloZony == cisloZony) return 1;
    }
    return 0;
}
