// Water-distribution jobs made up by a seeded generator for the tests of the job calculation
// and for the benchmark: trees of cold- and hot-water sections with draw-offs at their ends,
// and circulation pipes back from a branch-off in each circuit. A job is either a set of
// independent circuits (branches with their own circulation) or one main branch whose end
// sections carry sub-branches, each with its own branch-off.
#pragma once

#include <stdio.h>

#include <map>
#include <vector>

#include "KUTrubky.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "str.h"

namespace generator {

// A small linear-congruential generator, the same sequence on every platform.
class Nahoda
{
public:
    explicit Nahoda(unsigned seed) : m_stav(seed) {}
    unsigned Dalsi()
    {
        m_stav = m_stav * 1664525u + 1013904223u;
        return m_stav >> 8;
    }
    int Cele(int n) { return n > 0 ? (int)(Dalsi() % (unsigned)n) : 0; }
    double Realne(double od, double po) { return od + (po - od) * (Dalsi() % 10000u) / 10000.0; }

private:
    unsigned m_stav;
};

struct Nastaveni
{
    double tw1SV = 10.0, tw1TV = 55.0, dt = 5.0;
    double to = 20.0;        // °C around every section
    double McMin = 0.0;      // kg/h
};

class Sit
{
public:
    Sit(CUloha& uloha, unsigned seed, const Nastaveni& n = Nastaveni()) : m_uloha(uloha), m_nahoda(seed), m_n(n)
    {
        m_uloha.tw1SV = n.tw1SV;
        m_uloha.tw1TV = n.tw1TV;
        m_uloha.dt = n.dt;
        m_uloha.to = n.to;
        m_uloha.DTSV = 400000;
        m_uloha.DTTV = 400000;
        m_uloha.KoefTKusu = 0;
        m_uloha.LisovaneSpoje = 0;
        m_trubka = new CKUTrubky;
        m_trubka->KatUdaje.PolozkaID = 1;
        m_trubka->Drsnost = 0.0015;
        m_trubka->Lambda = 50.0;
        const int dn[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};
        const double D[] = {21.3, 26.9, 33.7, 42.4, 48.3, 60.3, 76.1, 88.9, 114.3, 139.7, 168.3};
        const double s[] = {2.65, 2.65, 3.25, 3.25, 3.25, 3.65, 3.65, 4.05, 4.5, 4.85, 4.85};
        for (int i = 0; i < 11; i++)
        {
            CDNTrubky* r = new CDNTrubky;
            r->DN = dn[i];
            r->D = D[i];
            r->s = s[i];
            r->d2 = (D[i] - 2.0 * s[i]) / 1000.0;
            r->Cislo1 = i;
            r->Typ = m_trubka;
            m_trubka->Prumery.Array.Add(r);
        }
        m_uloha.KUZak.Trubky.Array.Add(m_trubka);
        m_vytok = new CKUVytoku;
        m_vytok->KatUdaje.PolozkaID = 2;
        StrCpyN(m_vytok->Oznaceni, "UM", sizeof m_vytok->Oznaceni);
        m_vytok->q = 0.2;
        m_vytok->p = 0.05;
        m_vytok->DN = 15;
        m_vytok->Smesovaci = 1;
        m_uloha.KUZak.Vytoky.Array.Add(m_vytok);
    }

    // A branch of its own circulation with about n SV sections (and as many TV, fewer CV).
    CVetev* NezavislyOkruh(int n)
    {
        CVetev* v = NovaVetev();
        std::vector<int> konce = Strom(v, n);
        for (int k : konce) Vytok(v, k);
        Odbocka(v, konce);
        return v;
    }

    // A main branch of about n sections whose end sections carry `podvetvi` sub-branches of
    // about m sections each, every sub-branch with its own branch-off.
    CVetev* Soustava(int n, int podvetvi, int m)
    {
        CVetev* hlavni = NovaVetev();
        std::vector<int> konce = Strom(hlavni, n);
        std::vector<int> pod;
        for (size_t i = 0; i < konce.size(); i++)
            if ((int)pod.size() < podvetvi && (i % 2 == 0 || konce.size() - i <= (size_t)(podvetvi - pod.size())))
                pod.push_back(konce[i]);
            else
                Vytok(hlavni, konce[i]);
        std::vector<std::vector<int>> cesty;
        std::vector<CVetev*> podvetve;
        for (int k : pod)
        {
            CVetev* v = NovaVetev();
            std::vector<int> kv = Strom(v, m);
            for (int k2 : kv) Vytok(v, k2);
            Odbocka(v, kv);
            Pripoj(hlavni, k, v);
            cesty.push_back(Cesta(hlavni, k));
            podvetve.push_back(v);
        }
        CvPodleCest(hlavni, cesty);
        // The circulation of each sub-branch returns through the parent's CV section at the
        // sub-branch's end section.
        for (size_t i = 0; i < pod.size(); i++)
            Pripoj(hlavni->Dej_UsekCV(pod[i]), podvetve[i]);
        return hlavni;
    }

    CKUTrubky* Trubka() const { return m_trubka; }
    CKUVytoku* Vyrobek() const { return m_vytok; }

private:
    CVetev* NovaVetev()
    {
        CVetev* v = new CVetev;
        v->Cislo = ++m_cislo;
        v->tw1SV = m_n.tw1SV;
        v->tw1TV = m_n.tw1TV;
        v->MetodaDN = 1;
        v->wmax = 1.0;
        v->MetodaIzolace = 0;
        v->Izolovat = 0;
        v->McMin = m_n.McMin;
        v->PartnerskyVentil = 0;
        v->KatTrubka = m_trubka->KatUdaje;
        v->Trubka = m_trubka;
        m_uloha.SeznamVetvi.Array.Add(v);
        return v;
    }

    CUsek* Usek(CVetev* v, TIdPtrArray<CUsek>& seznam, int priznaky, int cislo, int predchozi, double L)
    {
        CUsek* u = new CUsek;
        u->Priznaky = priznaky;
        u->Cislo = cislo;
        u->CisloPredchoziho = predchozi;
        u->L = L;
        u->to = m_n.to;
        u->Metoda = 0;
        u->Vetev = v;
        u->KatTrubka = m_trubka->KatUdaje;
        u->Trubka = m_trubka;
        seznam.Array.Add(u);
        return u;
    }

    // SV and TV trees of n sections numbered 1..n; answers the end sections.
    std::vector<int> Strom(CVetev* v, int n)
    {
        if (n < 2) n = 2;
        std::vector<int> predchozi(n + 1, 0);
        std::vector<int> deti(n + 1, 0);
        for (int i = 2; i <= n; i++)
        {
            // Mostly a chain with side branches: the parent is one of the last few sections.
            const int od = i - 4 < 1 ? 1 : i - 4;
            predchozi[i] = od + m_nahoda.Cele(i - od);
            deti[predchozi[i]]++;
        }
        for (int i = 1; i <= n; i++)
        {
            const double L = m_nahoda.Realne(1.0, 8.0);
            Usek(v, v->UsekySV, 0, i, predchozi[i], L);
            Usek(v, v->UsekyTV, CUsek::TV, i, predchozi[i], L);
        }
        m_predchozi[v] = predchozi;
        std::vector<int> konce;
        for (int i = 2; i <= n; i++)
            if (deti[i] == 0) konce.push_back(i);
        return konce;
    }

    void Vytok(CVetev* v, int cislo)
    {
        for (CUsek* u : {v->Dej_UsekSV(cislo), v->Dej_UsekTV(cislo)})
        {
            CSpotrebic* sp = new CSpotrebic;
            sp->Druh = CSpotrebic::Vytok;
            sp->KatUdaje = m_vytok->KatUdaje;
            sp->Vyrobek = m_vytok;
            u->PripojSpotrebic(sp);
        }
    }

    std::vector<int> Cesta(CVetev* v, int cislo)
    {
        std::vector<int> cesta;
        const std::vector<int>& p = m_predchozi[v];
        for (int c = cislo; c != 0; c = p[c]) cesta.push_back(c);
        return cesta;
    }

    // CV sections on the paths from the start to the given sections.
    void CvPodleCest(CVetev* v, const std::vector<std::vector<int>>& cesty)
    {
        std::vector<bool> ma(m_predchozi[v].size(), false);
        for (const std::vector<int>& cesta : cesty)
            for (int c : cesta) ma[c] = true;
        for (size_t c = 1; c < ma.size(); c++)
            if (ma[c])
            {
                const CUsek* tv = v->Dej_UsekTV((int)c);
                Usek(v, v->UsekyCV, CUsek::CV, (int)c, tv->CisloPredchoziho, tv->L);
            }
    }

    // The branch-off on the parent of the last end section, with the CV path back to the start.
    void Odbocka(CVetev* v, const std::vector<int>& konce)
    {
        const int konec = konce.back();
        const int k = m_predchozi[v][konec];
        v->Dej_UsekTV(k)->Priznaky |= CUsek::OdbockaCV;
        CvPodleCest(v, {Cesta(v, k)});
    }

    // The sub-branch hangs on the SV and TV end sections of the parent.
    void Pripoj(CVetev* rodic, int cislo, CVetev* podvetev)
    {
        Pripoj(rodic->Dej_UsekSV(cislo), podvetev);
        Pripoj(rodic->Dej_UsekTV(cislo), podvetev);
    }

    void Pripoj(CUsek* u, CVetev* podvetev)
    {
        CSpotrebic* sp = new CSpotrebic;
        sp->Druh = CSpotrebic::Podvetev;
        snprintf(sp->Odkaz, sizeof sp->Odkaz, "V%d", podvetev->Cislo);
        u->PripojSpotrebic(sp);
        sp->Vetev = podvetev;
        podvetev->PripojKUseku(u);
    }

    CUloha& m_uloha;
    Nahoda m_nahoda;
    Nastaveni m_n;
    CKUTrubky* m_trubka = nullptr;
    CKUVytoku* m_vytok = nullptr;
    int m_cislo = 0;
    std::map<CVetev*, std::vector<int>> m_predchozi;
};

}  // namespace generator
