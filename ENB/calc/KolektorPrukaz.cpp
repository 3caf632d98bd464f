// What every solar collector answers to the building balance.
#include "KolektorPrukaz.h"

#include <string.h>

#include "VyrobaPrukaz.h"
#include "commdef.h"

#include "ZakazkaENB.h"
#include "ZdrojePrukaz.h"
#include "ZonaENB.h"

double CKolektorPrukazBase::DejEnergiiMesice(int, int m, CZakazkaENB* zakazka, int varianta, int ref, int)
{
    if (zakazka == nullptr) return 0.0;
    CZonaENB* z = zakazka->SeznamZon.DejZonu(CisloZony);
    const CZdrojTeplaPrukaz* zdroj = NajdiZdrojTepla(*zakazka, CisloZdroje);
    if (z == nullptr || zdroj == nullptr) return 0.0;
    const double te = zakazka->KlimaData.DejHodnotu("T", 0, m);
    return z->RetezecTepla(m, te, &zakazka->KlimaData, varianta, ref, *zdroj, 1.0).OkoliSC;
}

namespace {

const char* const OrientaceTNI[4] = {"J0  jih +/-  0° ", "J15 jih +/- 15°", "J30 jih +/- 30°", "J45 jih +/- 45° (JZ,JV)"};

template <typename T, int N>
void KopirujPole(T (&cil)[N], const T (&zdroj)[N])
{
    for (int i = 0; i < N; i++) cil[i] = zdroj[i];
}

CKolektorPrukazBase* Kolektor(const CZakazkaENB& zakazka, int i)
{
    return dynamic_cast<CKolektorPrukazBase*>(zakazka.SeznamKolektoru.At(i));
}

}  // namespace

double CKolektorPrukazBase::DejTeploRok(CZakazkaENB* zakazka)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += DejTeploMesice(m, zakazka);
    return s;
}

double CKolektorPrukazBase::DejTeploRokTV(CZakazkaENB* zakazka)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += DejTeploMesiceTV(m, zakazka);
    return s;
}

double CKolektorPrukazBase::DejTeploRokVytapeni(CZakazkaENB* zakazka)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += DejTeploMesiceVytapeni(m, zakazka);
    return s;
}

double CKolektorPrukazBase::DejDopadSlunceRok(const CZakazkaENB* zakazka) const
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += DejDopadSlunce(m, zakazka);
    return s;
}

void CKolektorPrukazBase::KopirujZaklad(const CKolektorPrukazBase& z)
{
    KopirujPole(VyuzitiMesice, z.VyuzitiMesice);
    KopirujPole(Pole, z.Pole);
    Pole[sizeof(Pole) - 1] = '\0';
    Sklon = z.Sklon;
    Orientace = z.Orientace;
    CisloZony = z.CisloZony;
    CisloSystemuTV = z.CisloSystemuTV;
    CisloZdroje = z.CisloZdroje;
    DelkaRozvodu = z.DelkaRozvodu;
    MernaZtrataRozvodu = z.MernaZtrataRozvodu;
    PrikonCerpadel = z.PrikonCerpadel;
    KopirujPole(PodilTV, z.PodilTV);
}

double CKolektorPrukazBase::DejTeploMesiceTV(int m, CZakazkaENB* zakazka)
{
    if (m < 0 || m > 11) return 0.0;
    return DejTeploMesice(m, zakazka) * PodilTV[m];
}

double CKolektorPrukazBase::DejTeploMesiceVytapeni(int m, CZakazkaENB* zakazka)
{
    if (m < 0 || m > 11) return 0.0;
    return DejTeploMesice(m, zakazka) * (1.0 - PodilTV[m]);
}

CKolektorPrukaz::CKolektorPrukaz()
{
    UcelZarizeni[0] = TypZarizeni[0] = '\0';
    Plocha = 0.0;
    FaktorStineni = KorekceVyuziti = 1.0;
    Ucinnost = 100;
    for (double& q : ZadanyDopad) q = 0.0;
    Vypocet = 1;
}

CKolektorPrukaz::CKolektorPrukaz(const CKolektorPrukaz& z) : CKolektorPrukaz() { Kopiruj(z); }

void CKolektorPrukaz::Kopiruj(const CKolektorPrukaz& z)
{
    if (this == &z) return;
    KopirujZaklad(z);
    KopirujPole(UcelZarizeni, z.UcelZarizeni);
    KopirujPole(TypZarizeni, z.TypZarizeni);
    UcelZarizeni[sizeof(UcelZarizeni) - 1] = TypZarizeni[sizeof(TypZarizeni) - 1] = '\0';
    Plocha = z.Plocha;
    FaktorStineni = z.FaktorStineni;
    KorekceVyuziti = z.KorekceVyuziti;
    Ucinnost = z.Ucinnost;
    KopirujPole(ZadanyDopad, z.ZadanyDopad);
    Vypocet = z.Vypocet;
}

CString CKolektorPrukaz::DejOrientaci() const { return CString(KodOrientace(Orientace)); }

double CKolektorPrukaz::DejOzareni(int m, const CZakazkaENB* zakazka) const
{
    if (zakazka == nullptr) return NoValue;
    return zakazka->KlimaData.DejHodnotu(KodOrientace(Orientace), Sklon, m);
}

double CKolektorPrukaz::DejDopadSlunce(int m, const CZakazkaENB* zakazka) const
{
    if (m < 0 || m > 11 || !VyuzitiMesice[m] || zakazka == nullptr || zakazka->KlimaData.Count == 0) return 0.0;
    if (!Vypocet) return ZadanyDopad[m];
    const double h = zakazka->KlimaData.DejHodnotu(KodOrientace(Orientace), Sklon, m);
    if (h != h || IsNoValue(h)) return 0.0;
    return h * Plocha;
}

double CKolektorPrukaz::DejTeploMesice(int m, CZakazkaENB* zakazka)
{
    return DejDopadSlunce(m, zakazka) * FaktorStineni * KorekceVyuziti * Ucinnost * 0.01;
}

CKolektorTNIPrukaz::CKolektorTNIPrukaz()
{
    UcelTNI = 0;
    TeplotaOtopneVody = 45.0;
    Nepojmenovane1 = 0;
    TypKolektoru[0] = '\0';
    PlochaKolektoru = OptickaUcinnost = SoucinitelA1 = SoucinitelA2 = 0.0;
    PocetKolektoru = 0;
    PotrebaTV = PotrebaVytapeni = 0.0;
    Odchylka = 0;
}

CKolektorTNIPrukaz::CKolektorTNIPrukaz(const CKolektorTNIPrukaz& z) : CKolektorTNIPrukaz() { Kopiruj(z); }

void CKolektorTNIPrukaz::Kopiruj(const CKolektorTNIPrukaz& z)
{
    if (this == &z) return;
    KopirujZaklad(z);
    UcelTNI = z.UcelTNI;
    TeplotaOtopneVody = z.TeplotaOtopneVody;
    Nepojmenovane1 = z.Nepojmenovane1;
    KopirujPole(TypKolektoru, z.TypKolektoru);
    TypKolektoru[sizeof(TypKolektoru) - 1] = '\0';
    PlochaKolektoru = z.PlochaKolektoru;
    OptickaUcinnost = z.OptickaUcinnost;
    SoucinitelA1 = z.SoucinitelA1;
    SoucinitelA2 = z.SoucinitelA2;
    PocetKolektoru = z.PocetKolektoru;
    PotrebaTV = z.PotrebaTV;
    PotrebaVytapeni = z.PotrebaVytapeni;
    Odchylka = z.Odchylka;
}

CString CKolektorTNIPrukaz::DejUcelZarizeni() const
{
    return CString(UcelTNI == 0 ? "Příprava TV" : "Příprava TV a vytápění");
}

CString CKolektorTNIPrukaz::DejOrientaci() const
{
    return CString(Orientace >= 0 && Orientace < 4 ? OrientaceTNI[Orientace] : "");
}

double CKolektorTNIPrukaz::DejEnergiiMesice(int energonositel, int m, CZakazkaENB* zakazka, int varianta, int ref, int vv8)
{
    if (!vv8) return 0.0;
    return CKolektorPrukazBase::DejEnergiiMesice(energonositel, m, zakazka, varianta, ref, vv8);
}

double CKolektorTNIPrukaz::DejCelkovouPlochu() const { return PocetKolektoru * PlochaKolektoru; }

double CKolektorTNIPrukaz::DejStredniTeplotu() const
{
    const double a = DejCelkovouPlochu();
    if (UcelTNI == 0) return PotrebaTV > 0.0 ? a * 11000.0 / PotrebaTV + 25.0 : 25.0;
    const double q = PotrebaTV + PotrebaVytapeni;
    return (q > 0.0 ? a * 8000.0 / q + 35.0 : 35.0) + (TeplotaOtopneVody - 35.0) * 0.2;
}

double CKolektorTNIPrukaz::DejUcinnostKolektoru(double g, double te) const
{
    if (g == 0.0) return 0.0;
    const double dt = DejStredniTeplotu() - te;
    const double eta = OptickaUcinnost - SoucinitelA1 * dt / g - SoucinitelA2 * dt * dt / g;
    return eta < 0.0 ? 0.0 : eta;
}

double CKolektorTNIPrukaz::DejRelativniZtratu() const
{
    const double a = DejCelkovouPlochu();
    if (!(a > 0.0) || !(PotrebaTV > 0.0)) return 0.0;
    return 0.26 / a + 100.0 * a / PotrebaTV;
}

double CKolektorTNIPrukaz::DejTeplo(double g, double te, double h) const
{
    return (1.0 - DejRelativniZtratu()) * DejCelkovouPlochu() * h * DejUcinnostKolektoru(g, te) * 0.9;
}

double CKolektorTNIPrukaz::TeploMesice(int m, const CZakazkaENB* zakazka) const
{
    if (m < 0 || m > 11 || zakazka == nullptr || zakazka->KlimaDataKolektoru == nullptr) return 0.0;
    const CKlimaDataProKolektorTNI& k = *zakazka->KlimaDataKolektoru;
    const double g = k.DejGTm(m, Sklon, Odchylka);
    const double h = k.DejHTm(m, Sklon, Odchylka);
    return DejTeplo(g, k.DejTes(m), h);
}

double CKolektorTNIPrukaz::DejTeploMesice(int m, CZakazkaENB* zakazka) { return TeploMesice(m, zakazka); }

double CKolektorTNIPrukaz::DejDopadSlunce(int m, const CZakazkaENB* zakazka) const { return TeploMesice(m, zakazka); }

// ---------------------------------------------------------------------------------------
// The job's collector list

int JeSystemTVKolektoru(const CZakazkaENB& zakazka, int cisloSystemuTV)
{
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k != nullptr && k->CisloSystemuTV == cisloSystemuTV) return 1;
    }
    return 0;
}

int JeZdrojKolektoru(const CZakazkaENB& zakazka, int cisloZdroje)
{
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k != nullptr && k->CisloZdroje == cisloZdroje) return 1;
    }
    return 0;
}

int DejSystemTVKolektoru(const CZakazkaENB& zakazka, int n)
{
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k == nullptr || k->CisloSystemuTV <= 0) continue;
        if (n-- == 0) return k->CisloSystemuTV;
    }
    return -1;
}

int PocetKolektoruTV(const CZakazkaENB& zakazka)
{
    int n = 0;
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k != nullptr && k->CisloSystemuTV > 0) n++;
    }
    return n;
}

int PocetKolektoruTNI(const CZakazkaENB& zakazka)
{
    int n = 0;
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k != nullptr && k->JeTNI()) n++;
    }
    return n;
}

CString DejPoleKolektoru(const CZakazkaENB& zakazka, int cisloZony, int cisloZdroje)
{
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k != nullptr && k->CisloZony == cisloZony && k->CisloZdroje == cisloZdroje) return CString(k->Pole);
    }
    return CString("");
}

namespace {

enum { CELKEM, PRO_TV, PRO_VYTAPENI };

double TeploMesice(CZakazkaENB& zakazka, int m, int druh)
{
    double s = 0.0;
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k == nullptr) continue;
        s += druh == CELKEM   ? k->DejTeploMesice(m, &zakazka)
             : druh == PRO_TV ? k->DejTeploMesiceTV(m, &zakazka)
                              : k->DejTeploMesiceVytapeni(m, &zakazka);
    }
    return s;
}

double TeploRok(CZakazkaENB& zakazka, int druh)
{
    double s = 0.0;
    for (int m = 0; m < 12; m++) s += TeploMesice(zakazka, m, druh);
    return s;
}

}  // namespace

double DejTeploKolektoruMesice(CZakazkaENB& zakazka, int m) { return TeploMesice(zakazka, m, CELKEM); }
double DejTeploKolektoruMesiceTV(CZakazkaENB& zakazka, int m) { return TeploMesice(zakazka, m, PRO_TV); }
double DejTeploKolektoruMesiceVytapeni(CZakazkaENB& zakazka, int m) { return TeploMesice(zakazka, m, PRO_VYTAPENI); }
double DejTeploKolektoruRok(CZakazkaENB& zakazka) { return TeploRok(zakazka, CELKEM); }
double DejTeploKolektoruRokTV(CZakazkaENB& zakazka) { return TeploRok(zakazka, PRO_TV); }
double DejTeploKolektoruRokVytapeni(CZakazkaENB& zakazka) { return TeploRok(zakazka, PRO_VYTAPENI); }

double DejVyuziteTeploKolektoruVytapeni(CZakazkaENB& zakazka, int varianta)
{
    double s = 0.0;
    for (int i = 0; i < zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = Kolektor(zakazka, i);
        if (k == nullptr) continue;
        const CZdrojTeplaPrukaz* zdroj = NajdiZdrojTepla(zakazka, k->CisloZdroje);
        if (zdroj == nullptr) continue;
        for (int z = 0; z < zakazka.SeznamZon.Count; z++)
        {
            CZonaENB* zona = zakazka.SeznamZon.At(z);
            if (zona == nullptr || zona->TypZony != TYP_ZONY_POSUZOVANA || zona->CisloZony != k->CisloZony) continue;
            for (int p = 0; p < zona->PodilyTepla.Array.Count; p++)
            {
                const CPodilNaZdroji* podil = zona->PodilyTepla.Array.At(p);
                if (podil == nullptr || podil->Zdroj != zdroj->Cislo || podil->Podil <= 0 || !podil->Pouzit) continue;
                for (int m = 0; m < 12; m++)
                {
                    const double te = zakazka.KlimaData.DejHodnotu("T", 0, m);
                    s += zona->RetezecTepla(m, te, &zakazka.KlimaData, varianta, 0, *zdroj, podil->Podil * 0.01).OkoliSC;
                }
            }
        }
    }
    return s;
}
