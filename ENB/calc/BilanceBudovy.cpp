// Grouping of the technical systems by carrier, delivered and primary energy of the building.
#include "BilanceBudovy.h"

#include <string.h>

#include "ExportHPB.h"
#include "HodnoceniENB.h"
#include "ProfilUzivani.h"
#include "KolektorPrukaz.h"
#include "SystemPripravyTV.h"
#include "VyrobaPrukaz.h"
#include "ZakazkaENB.h"
#include "ZdrojePrukaz.h"
#include "ZonaENB.h"

namespace {

template <class T>
void ProZaznamy(TIndirectArray<CRoot>& seznam, T akce)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        CHelpEnergyBase* z = dynamic_cast<CHelpEnergyBase*>(seznam.At(i));
        if (z != nullptr) akce(z);
    }
}

CZdrojTeplaPrukaz* ZdrojTepla(CZakazkaENB& j, int i) { return dynamic_cast<CZdrojTeplaPrukaz*>(j.SeznamZdrojuTepla.At(i)); }
CZdrojChladuPrukaz* ZdrojChladu(CZakazkaENB& j, int i) { return dynamic_cast<CZdrojChladuPrukaz*>(j.SeznamZdrojuChladu.At(i)); }
CSystemPripravyTV* SystemTV(CZakazkaENB& j, int i) { return dynamic_cast<CSystemPripravyTV*>(j.SeznamSystemuTV.At(i)); }

bool PlatnyPodil(const CPodilNaZdroji* p, int cislo) { return p != nullptr && p->Zdroj == cislo && p->Podil > 0 && p->Pouzit; }

double SolarniTVRok(CSystemPripravyTV& s, CZakazkaENB& j)
{
    double q = 0.0;
    for (int m = 0; m < 12; m++) q += s.DejSolarniVyuzite(&j, m);
    return q;
}

// The zone's collector heat counted in the balance for the source over the year (variant 0, HB).
double KolektoryRok(CZakazkaENB& j, CKolektorPrukazBase& k)
{
    CZonaENB* z = j.SeznamZon.DejZonu(k.CisloZony);
    CZdrojTeplaPrukaz* zdroj = NajdiZdrojTepla(j, k.CisloZdroje);
    if (z == nullptr || zdroj == nullptr) return 0.0;
    double q = 0.0;
    for (int m = 0; m < 12; m++)
        q += z->RetezecTepla(m, j.KlimaData.DejHodnotu("T", 0, m), &j.KlimaData, 0, 0, *zdroj, 1.0).OkoliSC;
    return q;
}

bool JeVyroba(const CString& zkratka) { return strcmp((LPCSTR)zkratka, "PV") == 0 || strcmp((LPCSTR)zkratka, "CHP") == 0; }

}  // namespace

namespace {
CBilanceBudovy* g_posledni = nullptr;
}

CBilanceBudovy::CBilanceBudovy(CZakazkaENB& zakazka)
    : Zakazka(zakazka), SkupinyEnergonositelu(16, 4, 1), PodilyZdrojuTeplaZon(10, 10, 1), PodilyZdrojuChladuZon(10, 10, 1)
{
    m_predchozi = g_posledni;
    g_posledni = this;
}

CBilanceBudovy::~CBilanceBudovy()
{
    for (CBilanceBudovy** b = &g_posledni; *b != nullptr; b = &(*b)->m_predchozi)
        if (*b == this)
        {
            *b = m_predchozi;
            break;
        }
}

CBilanceBudovy* CBilanceBudovy::ProZakazku(const CZakazkaENB* zakazka)
{
    for (CBilanceBudovy* b = g_posledni; b != nullptr; b = b->m_predchozi)
        if (&b->Zakazka == zakazka) return b;
    return nullptr;
}

int CBilanceBudovy::Vv8() const { return Zakazka.VariantaVypoctu >= 6 ? 1 : 0; }

void CBilanceBudovy::Prepinac(int prepinac, int hodnota)
{
    if (prepinac) Zakazka.SeznamZon.NastavPrepinacReference(hodnota);
}

void CBilanceBudovy::OznacEnergonositele(int (&p)[16]) const
{
    CZakazkaENB& j = Zakazka;
    for (int& x : p) x = 0;
    if (j.SeznamCerpadel.Count + j.SeznamVentilatoru.Count + j.SeznamOstatnichPrvku.Count + j.SeznamOsvetleni.Count +
            j.SeznamFotovoltaiky.Count + j.SeznamKogenerace.Count > 0)
        p[ENERGONOSITEL_ELEKTRINA] = 1;
    if (j.SeznamFotovoltaiky.Count > 0) p[ENERGONOSITEL_ELEKTRINA_PV] = 1;
    if (j.SeznamKogenerace.Count > 0) p[ENERGONOSITEL_ELEKTRINA_CHP] = 1;
    for (int i = 0; i < j.SeznamZdrojuTepla.Count; i++)
    {
        CZdrojTeplaPrukaz* z = ZdrojTepla(j, i);
        if (z == nullptr) continue;
        if (z->TypEnergonositele >= 0 && z->TypEnergonositele < 16 && JeZdrojTeplaPouzit(j, z->Cislo)) p[z->TypEnergonositele] = 1;
        if (z->JeTepelneCerpadlo) p[ENERGONOSITEL_ENERGIE_OKOLI] = 1;
    }
    for (int i = 0; i < j.SeznamSystemuTV.Count; i++)
    {
        CSystemPripravyTV* s = SystemTV(j, i);
        if (s == nullptr || !(s->DejRocniObjem() > 0.0)) continue;
        const int e = s->DejEnergonositel(&j);
        if (e >= 0 && e < 16) p[e] = 1;
    }
    if (j.SeznamKolektoru.Count > 0) p[ENERGONOSITEL_TEPLO_SC] = 1;
    for (int i = 0; i < j.SeznamZdrojuChladu.Count; i++)
    {
        CZdrojChladuPrukaz* z = ZdrojChladu(j, i);
        if (z == nullptr) continue;
        if (z->TypEnergonositele >= 0 && z->TypEnergonositele < 16 && JeZdrojChladuPouzit(j, z->Cislo)) p[z->TypEnergonositele] = 1;
        if (!z->JeAbsorpcni && j.PriznakEnergieOkoliChlazeni == 0) p[ENERGONOSITEL_ENERGIE_OKOLI] = 1;
    }
}

void CBilanceBudovy::PridejPodilyTepla(CSkupinaEnergonositele& s, CZdrojTeplaPrukaz* zdroj)
{
    for (int i = 0; i < Zakazka.SeznamZon.Count; i++)
    {
        CZonaENB* z = Zakazka.SeznamZon.At(i);
        for (int k = 0; k < z->PodilyTepla.Count; k++)
        {
            CPodilNaZdroji* p = z->PodilyTepla.Array.At(k);
            if (!PlatnyPodil(p, zdroj->Cislo)) continue;
            CPodilZdrojeTeplaZon* r = new CPodilZdrojeTeplaZon(z, zdroj, p);
            PodilyZdrojuTeplaZon.Add(r);
            s.Systemy.Add(r);
        }
    }
}

void CBilanceBudovy::PridejPodilyChladu(CSkupinaEnergonositele& s, CZdrojChladuPrukaz* zdroj)
{
    for (int i = 0; i < Zakazka.SeznamZon.Count; i++)
    {
        CZonaENB* z = Zakazka.SeznamZon.At(i);
        if (!z->ZonaChlazena) continue;
        for (int k = 0; k < z->PodilyChlazeni.Count; k++)
        {
            CPodilNaZdroji* p = z->PodilyChlazeni.Array.At(k);
            if (!PlatnyPodil(p, zdroj->Cislo)) continue;
            CPodilZdrojeChladuZon* r = new CPodilZdrojeChladuZon(z, zdroj, p);
            PodilyZdrojuChladuZon.Add(r);
            s.Systemy.Add(r);
        }
    }
}

void CBilanceBudovy::SestavSkupinyEnergonositelu()
{
    SkupinyEnergonositelu.DeleteAll();
    PodilyZdrojuTeplaZon.DeleteAll();
    PodilyZdrojuChladuZon.DeleteAll();
    CZakazkaENB& j = Zakazka;
    int pouzite[16];
    OznacEnergonositele(pouzite);

    for (int e = 0; e < POCET_ENERGONOSITELU; e++)
    {
        if (!pouzite[e]) continue;
        CSkupinaEnergonositele* s = new CSkupinaEnergonositele(e);
        auto pridej = [s](CHelpEnergyBase* z) { s->Systemy.Add(z); };
        if (e <= ENERGONOSITEL_OSTATNI)
        {
            if (e == ENERGONOSITEL_ELEKTRINA)
            {
                ProZaznamy(j.SeznamCerpadel, pridej);
                ProZaznamy(j.SeznamVentilatoru, pridej);
                ProZaznamy(j.SeznamOstatnichPrvku, pridej);
            }
            for (int i = 0; i < j.SeznamZdrojuTepla.Count; i++)
            {
                CZdrojTeplaPrukaz* z = ZdrojTepla(j, i);
                if (z != nullptr && z->TypEnergonositele == e) PridejPodilyTepla(*s, z);
            }
            for (int i = 0; i < j.SeznamZdrojuChladu.Count; i++)
            {
                CZdrojChladuPrukaz* z = ZdrojChladu(j, i);
                if (z != nullptr && z->TypEnergonositele == e) PridejPodilyChladu(*s, z);
            }
            for (int i = 0; i < j.SeznamSystemuTV.Count; i++)
            {
                CSystemPripravyTV* t = SystemTV(j, i);
                if (t != nullptr && t->DejEnergonositel(&j) == e && t->DejRocniObjem() > 0.0) s->Systemy.Add(t);
            }
            if (e == ENERGONOSITEL_ELEKTRINA)
            {
                ProZaznamy(j.SeznamOsvetleni, pridej);
                ProZaznamy(j.SeznamFotovoltaiky, pridej);
                ProZaznamy(j.SeznamKogenerace, pridej);
            }
        }
        else if (e == ENERGONOSITEL_TEPLO_SC)
        {
            for (int i = 0; i < j.SeznamSystemuTV.Count; i++)
            {
                CSystemPripravyTV* t = SystemTV(j, i);
                if (t != nullptr && SolarniTVRok(*t, j) > 0.0) s->Systemy.Add(t);
            }
            for (int i = 0; i < j.SeznamKolektoru.Count; i++)
            {
                CKolektorPrukazBase* k = dynamic_cast<CKolektorPrukazBase*>(j.SeznamKolektoru.At(i));
                if (k != nullptr && KolektoryRok(j, *k) > 0.0) s->Systemy.Add(k);
            }
        }
        else if (e == ENERGONOSITEL_ENERGIE_OKOLI)
        {
            for (int i = 0; i < j.SeznamZdrojuTepla.Count; i++)
            {
                CZdrojTeplaPrukaz* z = ZdrojTepla(j, i);
                if (z != nullptr && z->JeTepelneCerpadlo) PridejPodilyTepla(*s, z);
            }
            for (int i = 0; i < j.SeznamZdrojuChladu.Count; i++)
            {
                CZdrojChladuPrukaz* z = ZdrojChladu(j, i);
                if (z != nullptr && !z->JeAbsorpcni) PridejPodilyChladu(*s, z);
            }
            for (int i = 0; i < j.SeznamSystemuTV.Count; i++)
            {
                CSystemPripravyTV* t = SystemTV(j, i);
                if (t == nullptr || t->CisloZdroje < 0 || !(t->DejRocniObjem() > 0.0)) continue;
                const CZdrojTeplaPrukaz* z = NajdiZdrojTepla(j, t->CisloZdroje);
                if (z != nullptr && z->JeTepelneCerpadlo) s->Systemy.Add(t);
            }
        }
        else if (e == ENERGONOSITEL_ELEKTRINA_PV)
        {
            for (int i = 0; i < j.SeznamFotovoltaiky.Count; i++)
            {
                CFotovoltaickySystem* pv = dynamic_cast<CFotovoltaickySystem*>(j.SeznamFotovoltaiky.At(i));
                if (pv != nullptr && pv->DejRocniVyrobu(&j) > 0.0) s->Systemy.Add(pv);
            }
        }
        else if (e == ENERGONOSITEL_ELEKTRINA_CHP)
        {
            for (int i = 0; i < j.SeznamKogenerace.Count; i++)
            {
                CKogeneracniSystem* k = dynamic_cast<CKogeneracniSystem*>(j.SeznamKogenerace.At(i));
                if (k != nullptr && k->DejRocniVyrobu() > 0.0) s->Systemy.Add(k);
            }
        }
        if (s->Systemy.Count > 0)
            SkupinyEnergonositelu.Add(s);
        else
            delete s;
    }
}

double CBilanceBudovy::DejSpotrebuElektrinyMesice(int m, int varianta)
{
    double c = 0.0;
    for (int g = 0; g < SkupinyEnergonositelu.Count; g++)
    {
        CSkupinaEnergonositele* s = SkupinyEnergonositelu.At(g);
        if (s->TypEnergonositele != ENERGONOSITEL_ELEKTRINA) continue;
        for (int i = 0; i < s->Systemy.Count; i++)
        {
            CHelpEnergyBase* z = s->Systemy.At(i);
            if (!JeVyroba(z->DejZkratku())) c += z->DejEnergiiMesice(ENERGONOSITEL_ELEKTRINA, m, &Zakazka, varianta, 0, Vv8());
        }
    }
    return c;
}

double CBilanceBudovy::DejUsporuPVMesice(int m, int varianta)
{
    double c = 0.0;
    for (int g = 0; g < SkupinyEnergonositelu.Count; g++)
    {
        CSkupinaEnergonositele* s = SkupinyEnergonositelu.At(g);
        if (s->TypEnergonositele != ENERGONOSITEL_ELEKTRINA) continue;
        for (int i = 0; i < s->Systemy.Count; i++)
        {
            CHelpEnergyBase* z = s->Systemy.At(i);
            if (strcmp((LPCSTR)z->DejZkratku(), "PV") == 0)
                c += z->DejEnergiiMesice(ENERGONOSITEL_ELEKTRINA, m, &Zakazka, varianta, 0, Vv8());
        }
    }
    return c;
}

double CBilanceBudovy::DejDodanouEnergiiSkupiny(const CSkupinaEnergonositele& s, int varianta, int ref)
{
    const int e = s.TypEnergonositele;
    if (ref && e == ENERGONOSITEL_TEPLO_SC) return 0.0;
    double rok = 0.0;
    for (int m = 0; m < 12; m++)
    {
        double mesic = 0.0;
        const double elektrina = e == ENERGONOSITEL_ELEKTRINA_PV ? DejSpotrebuElektrinyMesice(m, varianta) : 0.0;
        for (int i = 0; i < s.Systemy.Count; i++)
        {
            const double q = s.Systemy.At(i)->DejEnergiiMesice(e, m, &Zakazka, varianta, ref, Vv8());
            mesic += q;
            // The first photovoltaic record that covers the month's whole consumption ends it.
            if (e == ENERGONOSITEL_ELEKTRINA_PV && q == elektrina) break;
        }
        if (e == ENERGONOSITEL_ELEKTRINA && mesic < 0.0) mesic = 0.0;
        rok += mesic;
    }
    return rok;
}

double CBilanceBudovy::DejDodanouEnergii(int varianta, int ref, int prepinac)
{
    Prepinac(prepinac, 1);
    SestavSkupinyEnergonositelu();
    double q = 0.0;
    for (int g = 0; g < SkupinyEnergonositelu.Count; g++) q += DejDodanouEnergiiSkupiny(*SkupinyEnergonositelu.At(g), varianta, ref);
    Prepinac(prepinac, 0);
    return q;
}

double CBilanceBudovy::PrimarniSkupiny(const CSkupinaEnergonositele& s, int varianta, int ref, bool celkova)
{
    const int e = s.TypEnergonositele;
    if (ref && e == ENERGONOSITEL_TEPLO_SC) return 0.0;
    const double f = celkova ? FaktorCelkovePrE(e) : FaktorNeobnovitelnePrE(e);
    double rok = 0.0;
    for (int m = 0; m < 12; m++)
    {
        double mesic = 0.0;
        for (int i = 0; i < s.Systemy.Count; i++)
        {
            CHelpEnergyBase* z = s.Systemy.At(i);
            mesic += z->DejEnergiiMesice(e, m, &Zakazka, varianta, ref, Vv8()) * (ref ? z->DejFaktorRef() : f);
        }
        if (e == ENERGONOSITEL_ELEKTRINA && mesic < 0.0) mesic = 0.0;
        rok += mesic;
    }
    return rok;
}

double CBilanceBudovy::DejNePrESkupiny(const CSkupinaEnergonositele& s, int varianta, int ref)
{
    return PrimarniSkupiny(s, varianta, ref, false);
}

double CBilanceBudovy::DejCelkovouPrESkupiny(const CSkupinaEnergonositele& s, int varianta, int ref)
{
    return PrimarniSkupiny(s, varianta, ref, true);
}

double CBilanceBudovy::DejNeobnovitelnouPrimarniEnergii(int varianta, int ref, int prepinac)
{
    Prepinac(prepinac, 1);
    double q = 0.0;
    for (int g = 0; g < SkupinyEnergonositelu.Count; g++) q += DejNePrESkupiny(*SkupinyEnergonositelu.At(g), varianta, ref);
    Prepinac(prepinac, 0);
    return PrimarniEnergieBudovy(q, ref ? 0.0 : DejZapocetExportuNePrE(ExportEnergie, 0));
}

double CBilanceBudovy::DejCelkovouPrimarniEnergii(int varianta, int ref, int prepinac)
{
    Prepinac(prepinac, 1);
    double q = 0.0;
    for (int g = 0; g < SkupinyEnergonositelu.Count; g++) q += DejCelkovouPrESkupiny(*SkupinyEnergonositelu.At(g), varianta, ref);
    Prepinac(prepinac, 0);
    return PrimarniEnergieBudovy(q, DejZapocetExportuPrE(ExportEnergie, ref));
}

void CBilanceBudovy::NaplnEnergonositeleExportu(CXKEB_HPB& zaznam)
{
    SestavSkupinyEnergonositelu();
    zaznam.Energonositele.DeleteAll();
    for (int g = 0; g < SkupinyEnergonositelu.Count; g++)
    {
        CSkupinaEnergonositele* s = SkupinyEnergonositelu.At(g);
        CXKEB_Energonositel* p = new CXKEB_Energonositel;
        const int e = s->TypEnergonositele;
        p->Energonositel = e;
        p->FaktorCelkovy = FaktorCelkovePrE(e);
        p->FaktorNeobnovitelny = FaktorNeobnovitelnePrE(e);
        for (int i = 0; i < s->Systemy.Count; i++)
        {
            CHelpEnergyBase* z = s->Systemy.At(i);
            char kod[5];
            strncpy(kod, (LPCSTR)z->DejZkratku(), 4);
            kod[4] = '\0';
            double* cil = nullptr;
            if (!strcmp(kod, "ZT") || !strcmp(kod, "KO")) cil = &p->ZdrojeTepla;
            else if (!strcmp(kod, "TV")) cil = &p->TeplaVoda;
            else if (!strcmp(kod, "ZC")) cil = &p->ZdrojeChladu;
            else if (!strcmp(kod, "UV")) cil = &p->UpravaVzduchu;
            else if (!strcmp(kod, "OS")) cil = &p->Osvetleni;
            else if (!strcmp(kod, "PO")) cil = &p->PomocneEnergie;
            else if (!strcmp(kod, "PV") || !strcmp(kod, "CHP")) cil = &p->Vyroba;
            if (cil == nullptr) continue;
            for (int m = 0; m < 12; m++) *cil += z->DejEnergiiMesice(e, m, &Zakazka, 0, 0, Vv8());
        }
        zaznam.Energonositele.Add(p);
    }
}

void CBilanceBudovy::ZjistiEnergonositeleStranky(int (&p)[16]) const
{
    OznacEnergonositele(p);
    // Ambient energy again, with the calculation variant 0 in place of the job's cooling flag.
    bool okoli = false;
    for (int i = 0; i < Zakazka.SeznamZdrojuTepla.Count; i++)
    {
        CZdrojTeplaPrukaz* z = ZdrojTepla(Zakazka, i);
        if (z != nullptr && z->JeTepelneCerpadlo) okoli = true;
    }
    for (int i = 0; i < Zakazka.SeznamZdrojuChladu.Count; i++)
    {
        CZdrojChladuPrukaz* z = ZdrojChladu(Zakazka, i);
        if (z != nullptr && !z->JeAbsorpcni && Zakazka.VariantaVypoctu == 0) okoli = true;
    }
    p[ENERGONOSITEL_ENERGIE_OKOLI] = okoli ? 1 : 0;
}

double CBilanceBudovy::DejNePrEZony(int e, int cisloZony, int ref, int varianta)
{
    if (e < 0 || e >= POCET_ENERGONOSITELU) return 0.0;
    CZakazkaENB& j = Zakazka;
    if (ref) j.SeznamZon.NastavPrepinacReference(1);
    TIndirectArray<CHelpEnergyBase> zaznamy(16, 16, 0);
    TIndirectArray<CHelpEnergyBase> podily(8, 8, 1);   // made for the call
    auto zony = [&](CHelpEnergyBase* z) {
        if (z->DejCisloZony(&j) == cisloZony) zaznamy.Add(z);
    };
    CZonaENB* zona = j.SeznamZon.DejZonu(cisloZony);
    auto pridejTeplo = [&](CZdrojTeplaPrukaz* zdroj) {
        if (zona == nullptr) return;
        for (int k = 0; k < zona->PodilyTepla.Count; k++)
            if (PlatnyPodil(zona->PodilyTepla.Array.At(k), zdroj->Cislo))
                podily.Add(new CPodilZdrojeTeplaZon(zona, zdroj, zona->PodilyTepla.Array.At(k)));
    };
    auto pridejChlad = [&](CZdrojChladuPrukaz* zdroj) {
        if (zona == nullptr) return;   // cooled or not
        for (int k = 0; k < zona->PodilyChlazeni.Count; k++)
            if (PlatnyPodil(zona->PodilyChlazeni.Array.At(k), zdroj->Cislo))
                podily.Add(new CPodilZdrojeChladuZon(zona, zdroj, zona->PodilyChlazeni.Array.At(k)));
    };
    for (int i = 0; i < j.SeznamZdrojuTepla.Count; i++)
    {
        CZdrojTeplaPrukaz* z = ZdrojTepla(j, i);
        if (z == nullptr) continue;
        if ((e <= ENERGONOSITEL_OSTATNI && z->TypEnergonositele == e) || (e == ENERGONOSITEL_ENERGIE_OKOLI && z->JeTepelneCerpadlo))
            pridejTeplo(z);
    }
    for (int i = 0; i < j.SeznamZdrojuChladu.Count; i++)
    {
        CZdrojChladuPrukaz* z = ZdrojChladu(j, i);
        if (z == nullptr) continue;
        if ((e <= ENERGONOSITEL_OSTATNI && z->TypEnergonositele == e) || (e == ENERGONOSITEL_ENERGIE_OKOLI && !z->JeAbsorpcni))
            pridejChlad(z);
    }
    if (e == ENERGONOSITEL_ELEKTRINA)
    {
        ProZaznamy(j.SeznamCerpadel, zony);
        ProZaznamy(j.SeznamVentilatoru, zony);
        ProZaznamy(j.SeznamOstatnichPrvku, zony);
        ProZaznamy(j.SeznamOsvetleni, zony);
        ProZaznamy(j.SeznamFotovoltaiky, zony);
        ProZaznamy(j.SeznamKogenerace, zony);
    }
    if (e == ENERGONOSITEL_ELEKTRINA_PV) ProZaznamy(j.SeznamFotovoltaiky, zony);
    if (e == ENERGONOSITEL_ELEKTRINA_CHP) ProZaznamy(j.SeznamKogenerace, zony);
    for (int i = 0; i < j.SeznamSystemuTV.Count; i++)
    {
        CSystemPripravyTV* t = SystemTV(j, i);
        if (t == nullptr || t->DejCisloZony(&j) != cisloZony) continue;
        const CZdrojTeplaPrukaz* zdroj = NajdiZdrojTepla(j, t->CisloZdroje);
        const bool ano = (e <= ENERGONOSITEL_OSTATNI && t->DejEnergonositel(&j) == e && t->DejRocniObjem() > 0.0) ||
                         (e == ENERGONOSITEL_TEPLO_SC && SolarniTVRok(*t, j) > 0.0) ||
                         (e == ENERGONOSITEL_ENERGIE_OKOLI && zdroj != nullptr && zdroj->JeTepelneCerpadlo && t->DejRocniObjem() > 0.0);
        if (ano) zaznamy.Add(t);
    }
    if (e == ENERGONOSITEL_TEPLO_SC)
        for (int i = 0; i < j.SeznamKolektoru.Count; i++)
        {
            CKolektorPrukazBase* k = dynamic_cast<CKolektorPrukazBase*>(j.SeznamKolektoru.At(i));
            if (k != nullptr && k->CisloZony == cisloZony && KolektoryRok(j, *k) > 0.0) zaznamy.Add(k);
        }
    for (int i = 0; i < podily.Count; i++) zaznamy.Add(podily.At(i));

    double q = 0.0;
    for (int i = 0; i < zaznamy.Count; i++)
    {
        CHelpEnergyBase* z = zaznamy.At(i);
        const double f = e == ENERGONOSITEL_TEPLO_SC ? 0.0 : (ref ? z->DejFaktorRef() : FaktorNeobnovitelnePrE(e));
        if (f == 0.0) continue;
        for (int m = 0; m < 12; m++) q += f * z->DejEnergiiMesice(e, m, &j, varianta, ref, Vv8());
    }
    if (ref) j.SeznamZon.NastavPrepinacReference(0);
    return q;
}

double CBilanceBudovy::DejRedukovanouNePrERB(int varianta)
{
    int pouzite[16];
    ZjistiEnergonositeleStranky(pouzite);
    double q = 0.0;
    for (int i = 0; i < Zakazka.SeznamZon.Count; i++)
    {
        CZonaENB* z = Zakazka.SeznamZon.At(i);
        if (z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        double zona = 0.0;
        for (int e = 0; e < POCET_ENERGONOSITELU; e++)
            if (pouzite[e]) zona += DejNePrEZony(e, z->CisloZony, 1, varianta);
        const ProfilUzivani* p = z->DejProfil();
        q += zona * DejFaktorSnizeniZony(Zakazka, KategorieProfilu(p != nullptr ? p->NazevProfilu : nullptr), *z);
    }
    return q;
}

int CBilanceBudovy::VyuzivaEnergiiOkoliVytapeni() const
{
    for (int i = 0; i < Zakazka.SeznamZdrojuTepla.Count; i++)
    {
        CZdrojTeplaPrukaz* z = ZdrojTepla(Zakazka, i);
        if (z != nullptr && z->JeTepelneCerpadlo)
            for (int k = 0; k < Zakazka.SeznamZon.Count; k++)
            {
                const CZonaENB* zona = Zakazka.SeznamZon.At(k);
                for (int p = 0; p < zona->PodilyTepla.Count; p++)
                    if (PlatnyPodil(zona->PodilyTepla.Array.At(p), z->Cislo)) return 1;
            }
    }
    for (int i = 0; i < Zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = dynamic_cast<const CKolektorPrukazBase*>(Zakazka.SeznamKolektoru.At(i));
        if (k != nullptr && k->CisloZdroje >= 0) return 1;
    }
    return 0;
}

int CBilanceBudovy::VyuzivaEnergiiOkoliTV() const
{
    for (int i = 0; i < Zakazka.SeznamSystemuTV.Count; i++)
    {
        CSystemPripravyTV* t = SystemTV(Zakazka, i);
        const CZdrojTeplaPrukaz* z = t != nullptr ? NajdiZdrojTepla(Zakazka, t->CisloZdroje) : nullptr;
        if (z != nullptr && z->JeTepelneCerpadlo) return 1;
    }
    for (int i = 0; i < Zakazka.SeznamKolektoru.Count; i++)
    {
        const CKolektorPrukazBase* k = dynamic_cast<const CKolektorPrukazBase*>(Zakazka.SeznamKolektoru.At(i));
        if (k != nullptr && k->CisloSystemuTV >= 0) return 1;
    }
    return 0;
}

double CBilanceBudovy::DejElektrinuKogenerace()
{
    SestavSkupinyEnergonositelu();
    double q = 0.0;
    for (int i = 0; i < Zakazka.SeznamKogenerace.Count; i++)
    {
        CKogeneracniSystem* k = dynamic_cast<CKogeneracniSystem*>(Zakazka.SeznamKogenerace.At(i));
        if (k == nullptr || k->Dodava != 0) continue;
        for (int m = 0; m < 12; m++) q += k->DejEnergiiMesice(ENERGONOSITEL_ELEKTRINA_CHP, m, &Zakazka, 0, 0, Vv8());
    }
    return q;
}

double CBilanceBudovy::DejElektrinuFotovoltaiky()
{
    SestavSkupinyEnergonositelu();
    double q = 0.0;
    for (int i = 0; i < Zakazka.SeznamFotovoltaiky.Count; i++)
    {
        CHelpEnergyBase* pv = dynamic_cast<CHelpEnergyBase*>(Zakazka.SeznamFotovoltaiky.At(i));
        if (pv == nullptr) continue;
        for (int m = 0; m < 12; m++) q += pv->DejEnergiiMesice(ENERGONOSITEL_ELEKTRINA_PV, m, &Zakazka, 0, 0, Vv8());
    }
    return q;
}

double CBilanceBudovy::DejExportFotovoltaiky() const
{
    double q = 0.0;
    for (int i = 0; i < Zakazka.SeznamFotovoltaiky.Count; i++)
    {
        const CFotovoltaickySystem* pv = dynamic_cast<const CFotovoltaickySystem*>(Zakazka.SeznamFotovoltaiky.At(i));
        if (pv != nullptr) q += pv->DejRocniExport();
    }
    return q;
}

double CBilanceBudovy::DejTeploKogenerace(int varianta)
{
    CZakazkaENB& j = Zakazka;
    double q = 0.0;
    for (int i = 0; i < j.SeznamZdrojuTepla.Count; i++)
    {
        CZdrojTeplaPrukaz* zdroj = ZdrojTepla(j, i);
        if (zdroj == nullptr || zdroj->TypZdroje != CZdrojTeplaPrukaz::TYP_KOGENERACE) continue;
        for (int k = 0; k < j.SeznamZon.Count; k++)
        {
            CZonaENB* z = j.SeznamZon.At(k);
            for (int p = 0; p < z->PodilyTepla.Count; p++)
            {
                const CPodilNaZdroji* podil = z->PodilyTepla.Array.At(p);
                if (!PlatnyPodil(podil, zdroj->Cislo)) continue;
                for (int m = 0; m < 12; m++)
                    q += z->RetezecTepla(m, j.KlimaData.DejHodnotu("T", 0, m), &j.KlimaData, varianta, 0, *zdroj, podil->Podil / 100.0).Palivo;
            }
        }
        for (int t = 0; t < j.SeznamSystemuTV.Count; t++)
        {
            CSystemPripravyTV* s = SystemTV(j, t);
            if (s == nullptr || s->CisloZdroje != zdroj->Cislo) continue;
            for (int m = 0; m < 12; m++) q += s->DejDodanou(&j, m);
        }
    }
    return q;
}
