// What the certificate calculation tests share: the floating-point check, message boxes
// recorded, a job document that answers the host messages, and a small builder of zones,
// definitions and boundary elements.
#pragma once

#include <gtest/gtest.h>

#include "HostENB.h"
#include "ProfilUzivani.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"
#include "boxrecorder.h"
#include "fpcheck.h"
#include "str.h"

namespace enbtest {

// A heat or cooling source of the job with its number.
class TestovaciZdroj : public CZdrojPrukazENB
{
public:
    explicit TestovaciZdroj(int cislo) : CZdrojPrukazENB(cislo) {}
    WORD GetClassID() const override { return 1; }
};

// The host of a test: a job document that UM_DEJ_ZAKAZKU answers, and the version that
// UM_VERZE_VYPOCTU answers; counts the questions.
struct Host
{
    static CZakazkaENB*& Zakazka()
    {
        static CZakazkaENB* z = nullptr;
        return z;
    }
    static int& Verze()
    {
        static int v = 7;
        return v;
    }
    static int& DotazyNaZakazku()
    {
        static int n = 0;
        return n;
    }
    static LRESULT Obsluha(UINT zprava, WPARAM, LPARAM)
    {
        if (zprava == UM_DEJ_ZAKAZKU)
        {
            DotazyNaZakazku()++;
            return reinterpret_cast<LRESULT>(Zakazka());
        }
        if (zprava == UM_VERZE_VYPOCTU) return Verze();
        return 0;
    }
};

class EnbTest : public testkit::FpCheckedTest
{
protected:
    void SetUp() override
    {
        testkit::FpCheckedTest::SetUp();
        m_zakazka = new CZakazkaENB;
        Host::Zakazka() = m_zakazka;
        Host::DotazyNaZakazku() = 0;
        m_predchozi = EnbNastavObsluhuHosta(&Host::Obsluha);
        m_tabulka.Vytvor(*m_zakazka);
    }
    void TearDown() override
    {
        EnbNastavObsluhuHosta(m_predchozi);
        Host::Zakazka() = nullptr;
        delete m_zakazka;
        testkit::FpCheckedTest::TearDown();
    }

    // A zone of the job (appended to its zone list, knowing its document).
    CZonaENB* Zona(int cislo, int typ = TYP_ZONY_POSUZOVANA)
    {
        CZonaENB* z = m_zakazka->SeznamZon.DejNeboVytvorZonu(cislo);
        z->TypZony = typ;
        z->Dokument = m_zakazka;
        return z;
    }
    // A definition of the job: druh 1 carrying construction, 2 fill.
    CDefKonstrukce* Definice(const char* oznaceni, int druh, double u1, double u2 = -1.0, double un20 = 0.0)
    {
        CDefKonstrukce* d = new CDefKonstrukce;
        strncpy(d->Oznaceni, oznaceni, sizeof(d->Oznaceni) - 1);
        d->Druh = druh;
        d->UV1 = u1;
        d->UAlternativni = u1;
        d->UV2 = u2 < 0.0 ? u1 : u2;
        d->UN20 = un20;
        m_zakazka->SeznamTypuKonstrukci.Add(d);
        return d;
    }
    // A fill definition with its piece dimensions (both variants alike).
    CDefKonstrukce* DefiniceVyplne(const char* oznaceni, double x, double y, double u, double un20 = 0.0)
    {
        CDefKonstrukce* d = Definice(oznaceni, 2, u, u, un20);
        d->Rozmer[0] = d->Rozmer[2] = x;
        d->Rozmer[1] = d->Rozmer[3] = y;
        return d;
    }
    // A carrying construction x × y in the zone (both variants alike).
    static CKonstrukceZonyENB* Stena(CZonaENB* z, CDefKonstrukce* d, double x, double y, int prostredi = PROSTREDI_VNEJSI,
                                     int typ = TYP_STENA)
    {
        CKonstrukceZonyENB* k = new CKonstrukceZonyENB;
        k->NastavOznaceni(d ? d->Oznaceni : "");
        k->NastavKonstrukciBudovy(d);
        k->XV1 = k->XV2 = x;
        k->YV1 = k->YV2 = y;
        k->Prostredi = prostredi;
        k->Typ = typ;
        z->Konstrukce.Array.Add(k);
        return k;
    }
    // A fill of `pocet` pieces in the zone.
    static CKonstrukceZonyENB* Vypln(CZonaENB* z, CDefKonstrukce* d, int pocet, int prostredi = PROSTREDI_VNEJSI,
                                     int typ = TYP_PRUSVITNA_VYPLN)
    {
        CKonstrukceZonyENB* k = Stena(z, d, 0.0, 0.0, prostredi, typ);
        k->PocetVyplniV1 = k->PocetVyplniV2 = pocet;
        return k;
    }
    static CVazbaENB* Vazba(CZonaENB* z, CDefKonstrukce* d, double delka, int prostredi = PROSTREDI_VNEJSI)
    {
        CVazbaENB* v = new CVazbaENB(d);
        v->Delka = delka;
        v->Prostredi = prostredi;
        z->Konstrukce.Array.Add(v);
        return v;
    }

    CZakazkaENB* m_zakazka = nullptr;
    CTabulkaProfilu m_tabulka;
    EnbHostHandler m_predchozi = nullptr;
};

}  // namespace enbtest
