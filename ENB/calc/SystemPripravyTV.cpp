// Hot-water preparation: need, losses, solar help, delivered and ambient energy by month.
#include "SystemPripravyTV.h"

#include <string.h>

#include "HostENB.h"
#include "KolektorPrukaz.h"
#include "ZakazkaENB.h"
#include "ZdrojePrukaz.h"
#include "ZonaENB.h"

namespace {

template <int N>
bool KopirujText(char (&cil)[N], const char (&zdroj)[N])
{
    const bool zmena = strncmp(cil, zdroj, N) != 0;
    memcpy(cil, zdroj, N);
    cil[N - 1] = '\0';
    return zmena;
}

template <class T>
bool Kopiruj1(T& cil, const T& zdroj)
{
    const bool zmena = !(cil == zdroj);
    cil = zdroj;
    return zmena;
}

double Max0(double x) { return x > 0.0 ? x : 0.0; }

}  // namespace

CSystemPripravyTV::CSystemPripravyTV(int cislo)
{
    Cislo = cislo;
    CisloZdroje = -1;
    BudovaZona[0] = TypOdberu[0] = '\0';
    PotrebaNaJednotku = 0.0;
    PocetDnu = Nepojmenovane1 = 0;
    PodilZdroje = 1.0;
    ZadatPotrebu = 0;
    ZadanaPotreba = 0.0;
    TeplotaStudeneVody = 10;
    TeplotaTV = 55;
    UcinnostSdileni = UcinnostDistribuce = 100;
    for (int& p : ProvozniMesice) p = 1;
    Nepojmenovane2 = 0;
    ZtrataRozvoduNaMetr = 150.0;
    ObjemZasobniku = 0;
    MernaZtrataZasobniku = 0.0;
    PocetZasobniku = 1;
    ZtrataZUcinnosti = 0;
    PokrytiDilciSpotreby = 100;
    Nepojmenovane4[0] = Nepojmenovane4[1] = 0;
    DelkaRozvodu = JmenovityPrikon = PocetJednotek = 0.0;
    PokrytiZtratRozvodu = PokrytiZtratZasobniku = 100;
    strcpy(TypSystemu, "lokální");
}

CSystemPripravyTV::CSystemPripravyTV(const CSystemPripravyTV& z) : CSystemPripravyTV(z.Cislo) { Kopiruj(z); }

bool CSystemPripravyTV::Kopiruj(const CSystemPripravyTV& z)
{
    bool zmena = false;
    zmena |= Kopiruj1(Cislo, z.Cislo);
    zmena |= Kopiruj1(CisloZdroje, z.CisloZdroje);
    zmena |= KopirujText(BudovaZona, z.BudovaZona);
    zmena |= KopirujText(TypOdberu, z.TypOdberu);
    zmena |= Kopiruj1(PotrebaNaJednotku, z.PotrebaNaJednotku);
    zmena |= Kopiruj1(PocetDnu, z.PocetDnu);
    zmena |= Kopiruj1(Nepojmenovane1, z.Nepojmenovane1);
    zmena |= Kopiruj1(PodilZdroje, z.PodilZdroje);
    zmena |= Kopiruj1(ZadatPotrebu, z.ZadatPotrebu);
    zmena |= Kopiruj1(ZadanaPotreba, z.ZadanaPotreba);
    zmena |= Kopiruj1(TeplotaStudeneVody, z.TeplotaStudeneVody);
    zmena |= Kopiruj1(TeplotaTV, z.TeplotaTV);
    zmena |= Kopiruj1(UcinnostSdileni, z.UcinnostSdileni);
    zmena |= Kopiruj1(UcinnostDistribuce, z.UcinnostDistribuce);
    for (int m = 0; m < 12; m++) zmena |= Kopiruj1(ProvozniMesice[m], z.ProvozniMesice[m]);
    zmena |= Kopiruj1(Nepojmenovane2, z.Nepojmenovane2);
    zmena |= Kopiruj1(ZtrataRozvoduNaMetr, z.ZtrataRozvoduNaMetr);
    zmena |= Kopiruj1(ObjemZasobniku, z.ObjemZasobniku);
    zmena |= Kopiruj1(MernaZtrataZasobniku, z.MernaZtrataZasobniku);
    zmena |= Kopiruj1(PocetZasobniku, z.PocetZasobniku);
    zmena |= Kopiruj1(ZtrataZUcinnosti, z.ZtrataZUcinnosti);
    zmena |= Kopiruj1(PokrytiDilciSpotreby, z.PokrytiDilciSpotreby);
    zmena |= Kopiruj1(Nepojmenovane4[0], z.Nepojmenovane4[0]);
    zmena |= Kopiruj1(Nepojmenovane4[1], z.Nepojmenovane4[1]);
    zmena |= Kopiruj1(DelkaRozvodu, z.DelkaRozvodu);
    zmena |= Kopiruj1(JmenovityPrikon, z.JmenovityPrikon);
    zmena |= Kopiruj1(PocetJednotek, z.PocetJednotek);
    zmena |= Kopiruj1(PokrytiZtratRozvodu, z.PokrytiZtratRozvodu);
    zmena |= Kopiruj1(PokrytiZtratZasobniku, z.PokrytiZtratZasobniku);
    zmena |= KopirujText(TypSystemu, z.TypSystemu);
    return zmena;
}

int CSystemPripravyTV::DejCisloZony(CZakazkaENB* zakazka) const
{
    if (zakazka == nullptr) return -1;
    for (int i = 0; i < zakazka->SeznamZon.Count; i++)
    {
        const CZonaENB* z = zakazka->SeznamZon.At(i);
        for (int j = 0; j < z->PodilyTV.Count; j++)
        {
            const CPodilNaZdroji* p = z->PodilyTV.Array.At(j);
            if (p != nullptr && p->Zdroj == Cislo && p->Pouzit) return z->CisloZony;
        }
    }
    return -1;
}

int CSystemPripravyTV::DejEnergonositel(const CZakazkaENB* zakazka) const
{
    const CZdrojTeplaPrukaz* z = zakazka != nullptr ? NajdiZdrojTepla(*zakazka, CisloZdroje) : nullptr;
    return z != nullptr ? z->TypEnergonositele : 0;
}

int CSystemPripravyTV::PocetProvoznichMesicu() const
{
    int n = 0;
    for (int p : ProvozniMesice)
        if (p) n++;
    return n;
}

double CSystemPripravyTV::Provoz(int m) const { return (m >= 0 && m < 12 && ProvozniMesice[m]) ? 1.0 : 0.0; }

double CSystemPripravyTV::DejRocniObjem() const
{
    if (ZadatPotrebu) return ZadanaPotreba;
    return PodilZdroje * PotrebaNaJednotku * PocetJednotek * PocetDnu * 0.001;
}

double CSystemPripravyTV::DejDenniPotrebu() const
{
    return PodilZdroje * PotrebaNaJednotku * PocetJednotek * 0.001 * 1.16 * (TeplotaTV - TeplotaStudeneVody);
}

double CSystemPripravyTV::DejDenniZtratuRozvodu1() const { return ZtrataRozvoduNaMetr * DelkaRozvodu * 0.001; }

double CSystemPripravyTV::DejDenniZtratuRozvodu2() const { return DejDenniPotrebu() * (1.0 - UcinnostDistribuce / 100.0); }

double CSystemPripravyTV::DejDenniZtratuRozvoduRef() const { return DelkaRozvodu * 150.0 * 0.001; }

double CSystemPripravyTV::DejPotrebuMesice(int m, int variantaVypoctu) const
{
    const int M = PocetProvoznichMesicu();
    if (M == 0) return 0.0;
    const double k = variantaVypoctu >= 3 ? 1.1611 : 1.16;
    return Provoz(m) * (DejRocniObjem() / M) * (TeplotaTV - TeplotaStudeneVody) * k;
}

double CSystemPripravyTV::DejZtratuSdileni(int m, int variantaVypoctu) const
{
    return DejPotrebuMesice(m, variantaVypoctu) * (1.0 - UcinnostSdileni / 100.0);
}

double CSystemPripravyTV::DejZtratuRozvodu(int m, int verze) const
{
    const int M = PocetProvoznichMesicu();
    if (M == 0) return 0.0;
    const double denni = ZtrataZUcinnosti ? DejDenniZtratuRozvodu2() : DejDenniZtratuRozvodu1();
    double z = denni * PocetDnu * Provoz(m) / M;
    if (verze > 1) z *= PokrytiZtratRozvodu / 100.0;
    return z;
}

double CSystemPripravyTV::DejZtratuZasobniku(int m, int verze) const
{
    const int M = PocetProvoznichMesicu();
    if (M == 0) return 0.0;
    double z = PocetZasobniku * MernaZtrataZasobniku * ObjemZasobniku * PocetDnu * 0.001 * Provoz(m) / M;
    if (verze > 1) z *= PokrytiZtratZasobniku / 100.0;
    return z;
}

double CSystemPripravyTV::DejTeploDodat(int m, int variantaVypoctu, int verze) const
{
    return DejPotrebuMesice(m, variantaVypoctu) + DejZtratuZasobniku(m, verze) + DejZtratuRozvodu(m, verze) +
           DejZtratuSdileni(m, variantaVypoctu);
}

double CSystemPripravyTV::DejZtratuRozvoduRef(int m, int verze) const
{
    const int M = PocetProvoznichMesicu();
    if (M == 0) return 0.0;
    double z = DelkaRozvodu * 0.15 * PocetDnu * Provoz(m) / M;
    if (verze > 6) z *= PokrytiZtratRozvodu / 100.0;
    return z;
}

// The reference storage loss drops the fraction of count × volume × days per month on purpose.
double CSystemPripravyTV::DejZtratuZasobnikuRef(int m, int verze) const
{
    const int M = PocetProvoznichMesicu();
    if (M == 0) return 0.0;
    const int n = (PocetZasobniku * ObjemZasobniku * PocetDnu) / M;
    const double q = ObjemZasobniku <= 400 ? 7.0 : 5.0;
    double z = n * q * Provoz(m) * 0.001;
    if (verze > 6) z *= PokrytiZtratZasobniku / 100.0;
    return z;
}

double CSystemPripravyTV::DejTeploDodatRef(int m, int variantaVypoctu, int verze) const
{
    return DejPotrebuMesice(m, variantaVypoctu) + DejZtratuZasobnikuRef(m, verze) + DejZtratuRozvoduRef(m, verze);
}

double CSystemPripravyTV::DejDodanouRef(int m, int variantaVypoctu, int verze) const
{
    return DejTeploDodatRef(m, variantaVypoctu, verze) / 0.85;
}

double CSystemPripravyTV::TeploDodat(const CZakazkaENB* zakazka, int m) const
{
    return DejTeploDodat(m, zakazka != nullptr ? zakazka->VariantaVypoctu : 0, EnbDejVerziVypoctu());
}

double CSystemPripravyTV::DejPomocnou(const CZakazkaENB* zakazka, int m) const
{
    if (zakazka == nullptr || zakazka->VariantaVypoctu >= 2) return 0.0;
    const int M = PocetProvoznichMesicu();
    if (M == 0) return 0.0;
    const CZdrojTeplaPrukaz* z = NajdiZdrojTepla(*zakazka, CisloZdroje);
    if (z == nullptr || !z->MaAkumulaci) return 0.0;
    return z->DejDenniZtratuAkumulace() * PocetDnu * Provoz(m) / M;
}

double CSystemPripravyTV::DejSolarniDodane(CZakazkaENB* zakazka, int m) const
{
    if (zakazka == nullptr || m < 0 || m > 11) return 0.0;
    double s = 0.0;
    for (int i = 0; i < zakazka->SeznamKolektoru.Count; i++)
    {
        CKolektorPrukazBase* k = dynamic_cast<CKolektorPrukazBase*>(zakazka->SeznamKolektoru.At(i));
        if (k != nullptr && k->CisloSystemuTV == Cislo) s += k->DejTeploMesice(m, zakazka) * k->PodilTV[m];
    }
    return s;
}

double CSystemPripravyTV::DejSolarniVyuzite(CZakazkaENB* zakazka, int m) const
{
    const double a = TeploDodat(zakazka, m) + DejPomocnou(zakazka, m);
    const double s = DejSolarniDodane(zakazka, m);
    return s < a ? s : a;
}

double CSystemPripravyTV::DejDodanou(CZakazkaENB* zakazka, int m) const
{
    if (zakazka == nullptr || CisloZdroje <= 0) return 0.0;
    const CZdrojTeplaPrukaz* z = NajdiZdrojTepla(*zakazka, CisloZdroje);
    if (z == nullptr) return 0.0;
    const double e = Max0(TeploDodat(zakazka, m) + DejPomocnou(zakazka, m) - DejSolarniDodane(zakazka, m));
    if (z->JeTepelneCerpadlo)
    {
        const double f = z->TopnyFaktor * z->SoucinitelProvozuTV;
        return f != 0.0 ? e / f : 0.0;
    }
    return z->UcinnostTV > 0.0 ? e * 100.0 / z->UcinnostTV : 0.0;
}

double CSystemPripravyTV::DejOkolni(CZakazkaENB* zakazka, int m) const
{
    const CZdrojTeplaPrukaz* z = zakazka != nullptr ? NajdiZdrojTepla(*zakazka, CisloZdroje) : nullptr;
    if (z == nullptr || !z->JeTepelneCerpadlo) return 0.0;
    return Max0(TeploDodat(zakazka, m) + DejPomocnou(zakazka, m) - DejSolarniDodane(zakazka, m) - DejDodanou(zakazka, m));
}

double CSystemPripravyTV::DejPrimarni(CZakazkaENB* zakazka, int m) const
{
    const CZdrojTeplaPrukaz* z = zakazka != nullptr ? NajdiZdrojTepla(*zakazka, CisloZdroje) : nullptr;
    return z != nullptr ? z->DejFaktorPrimarniEnergie() * DejDodanou(zakazka, m) : 0.0;
}

double CSystemPripravyTV::DejCelkem(CZakazkaENB* zakazka, int m) const
{
    return DejSolarniVyuzite(zakazka, m) + DejDodanou(zakazka, m) + DejOkolni(zakazka, m);
}

double CSystemPripravyTV::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8)
{
    (void)varianta, (void)vv8;
    if (energonositel == ENERGONOSITEL_TEPLO_SC) return DejSolarniVyuzite(zakazka, m);
    if (energonositel == ENERGONOSITEL_ENERGIE_OKOLI) return ref ? 0.0 : DejOkolni(zakazka, m);
    if (ref) return DejDodanouRef(m, zakazka != nullptr ? zakazka->VariantaVypoctu : 0, EnbDejVerziVypoctu());
    return DejDodanou(zakazka, m);
}

// ---------------------------------------------------------------------------------------
// The job's list of hot-water systems

namespace {

CSystemPripravyTV* System(const CZakazkaENB& zakazka, int i)
{
    return dynamic_cast<CSystemPripravyTV*>(zakazka.SeznamSystemuTV.At(i));
}

// Over all systems and months: what the function answers for a system and a month.
template <class F>
double SoucetRok(CZakazkaENB& zakazka, F f)
{
    double s = 0.0;
    for (int i = 0; i < zakazka.SeznamSystemuTV.Count; i++)
    {
        const CSystemPripravyTV* t = System(zakazka, i);
        if (t == nullptr) continue;
        for (int m = 0; m < 12; m++) s += f(*t, m);
    }
    return s;
}

}  // namespace

int JeCisloSystemuTVVolne(const CZakazkaENB& zakazka, int cislo)
{
    for (int i = 0; i < zakazka.SeznamSystemuTV.Count; i++)
    {
        const CSystemPripravyTV* t = System(zakazka, i);
        if (t != nullptr && t->Cislo == cislo) return 0;
    }
    return 1;
}

int DalsiCisloSystemuTV(const CZakazkaENB& zakazka)
{
    int max = 0;
    for (int i = 0; i < zakazka.SeznamSystemuTV.Count; i++)
    {
        const CSystemPripravyTV* t = System(zakazka, i);
        if (t != nullptr && t->Cislo > max) max = t->Cislo;
    }
    return max + 1;
}

double DejPotrebuTVRok(CZakazkaENB& zakazka)
{
    const int vv = zakazka.VariantaVypoctu;
    return SoucetRok(zakazka, [vv](const CSystemPripravyTV& t, int m) { return t.DejPotrebuMesice(m, vv); });
}

double DejCelkemTVRok(CZakazkaENB& zakazka)
{
    CZakazkaENB* z = &zakazka;
    return SoucetRok(zakazka, [z](const CSystemPripravyTV& t, int m) { return t.DejCelkem(z, m); });
}

double DejDodanouTVRefRok(CZakazkaENB& zakazka)
{
    const int vv = zakazka.VariantaVypoctu;
    const int verze = EnbDejVerziVypoctu();
    return SoucetRok(zakazka, [vv, verze](const CSystemPripravyTV& t, int m) { return t.DejDodanouRef(m, vv, verze); });
}

double DejSolarniVyuziteTVRok(CZakazkaENB& zakazka)
{
    CZakazkaENB* z = &zakazka;
    return SoucetRok(zakazka, [z](const CSystemPripravyTV& t, int m) { return t.DejSolarniVyuzite(z, m); });
}

void OznacEnergonositeleTV(CZakazkaENB& zakazka)
{
    for (int i = 0; i < zakazka.SeznamSystemuTV.Count; i++)
    {
        const CSystemPripravyTV* t = System(zakazka, i);
        if (t == nullptr || t->CisloZdroje < 0) continue;
        const CZdrojTeplaPrukaz* z = NajdiZdrojTepla(zakazka, t->CisloZdroje);
        if (z != nullptr && z->TypEnergonositele >= 0 && z->TypEnergonositele < POCET_ENERGONOSITELU)
            zakazka.PouziteEnergonositele[z->TypEnergonositele] = 1;
    }
}
