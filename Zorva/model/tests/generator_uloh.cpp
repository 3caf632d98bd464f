#include "generator_uloh.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "DataTalvek.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"

namespace {

// Liquid water at atmospheric pressure: t °C, ρ kg/m³, c J/(kg·K), ν mm²/s, as the common
// engineering property tables give it (values of the international water formulation,
// rounded).
struct RadekVody
{
    double t, ro, c, ni;
};
const RadekVody TabulkaVody[] = {
    {10.0, 999.70, 4192.0, 1.306}, {20.0, 998.21, 4182.0, 1.004}, {30.0, 995.65, 4178.0, 0.801},
    {40.0, 992.22, 4179.0, 0.658}, {50.0, 988.03, 4181.0, 0.553}, {60.0, 983.20, 4185.0, 0.474},
    {70.0, 977.76, 4190.0, 0.413}, {80.0, 971.79, 4197.0, 0.365}, {90.0, 965.31, 4205.0, 0.326},
};

// Steel threaded pipe, medium series: DN, outer diameter and wall, mm.
struct RadekTrubky
{
    int DN;
    double d1, s;
};
const RadekTrubky RozmeryTrubek[] = {
    {10, 17.2, 2.3}, {15, 21.3, 2.6}, {20, 26.9, 2.6}, {25, 33.7, 3.2},  {32, 42.4, 3.2},
    {40, 48.3, 3.2}, {50, 60.3, 3.6}, {65, 76.1, 3.6}, {80, 88.9, 4.0}, {100, 114.3, 4.5},
};

// Presettings 1 to 6 of the thermostatic valve: kv (m³/h) at a control deviation of 2 K.
const double KvNastaveni[] = {0.05, 0.09, 0.15, 0.24, 0.37, 0.55};

structKatUdaje Kat(int classId, const char* soubor, int model, int typ, int polozka)
{
    structKatUdaje k;
    k.ClassID = classId;
    strcpy(k.Soubor, soubor);
    k.ModelID = model;
    k.TypID = typ;
    k.PolozkaID = polozka;
    return k;
}

// The same sequence on every machine.
class Nahoda
{
public:
    explicit Nahoda(unsigned semeno) : m_x(semeno ? semeno : 1u) {}
    unsigned Dalsi()
    {
        m_x = m_x * 1664525u + 1013904223u;
        return m_x >> 8;
    }
    // A whole number from a to b.
    int Mezi(int a, int b) { return a + (int)(Dalsi() % (unsigned)(b - a + 1)); }

private:
    unsigned m_x;
};

class Generator
{
public:
    Generator(CUloha& u, const structParametryGeneratoru& p) : m_u(u), m_p(p), m_nahoda(p.semeno) {}

    structGenerovanaUloha Generuj()
    {
        m_u.JakoJednaVetev = 0;
        m_u.VypocetOchlazovani = 0;
        NastavVoduZTabulky(m_u.Kapalina);
        m_u.KUZak.Zarad(NovaOcelovaTrubka());
        m_u.KUZak.Zarad(NovyTermostatickyVentil());
        if (m_p.mistnosti)
        {
            m_skupina = new CProvozniSkupina;
            m_skupina->Cislo = 1;
            m_skupina->Index = 'a';
            m_u.DataTalvek.ProvozniSkupiny.Array.Add(m_skupina);
        }

        const int podlazi = m_p.podlazi > 0 ? m_p.podlazi : 1;
        const int teles = m_p.telesNaPodlazi > 0 ? m_p.telesNaPodlazi : 1;
        const int naRozvod = m_p.stoupacekNaRozvod > 0 ? m_p.stoupacekNaRozvod : 1;
        // A riser: its storeys' riser sections and radiator sections; on the main branch a
        // trunk and a connection section per riser; each on both sides.
        const int naStoupacku = 2 * podlazi * (1 + teles) + 4;
        int stoupacek = (m_p.useku + naStoupacku / 2) / naStoupacku;
        if (stoupacek < 1) stoupacek = 1;

        CVetev* hlavni = NovaVetev(1);
        hlavni->ZpusobDN = 2;
        hlavni->Rmax = 150.0;
        // The header from the source, then the distribution lines.
        Usek(hlavni, 1, 0, 5.0, 65, 2);
        int cislo = 2;
        int vetev = 2;
        for (int s = 0; s < stoupacek;)
        {
            const int zacatek = cislo++;
            Usek(hlavni, zacatek, 1, 8.0 + m_nahoda.Mezi(0, 8), 50, 2);
            int predchozi = zacatek;
            for (int j = 0; j < naRozvod && s < stoupacek; j++, s++)
            {
                const int kmen = cislo++;
                Usek(hlavni, kmen, predchozi, 4.0 + m_nahoda.Mezi(0, 6), 40, 0);
                const int pripojka = cislo++;
                Usek(hlavni, pripojka, kmen, 1.5, 25, 1);
                CVetev* stoupacka = Stoupacka(vetev++, podlazi, teles);
                CUsek* u = hlavni->Dej_Usek(pripojka);
                u->PripojVetev(stoupacka);
                predchozi = kmen;
            }
        }
        m_u.LinkKUZak();
        for (int i = 0; i < m_u.Vetve.Array.Count; i++)
            m_u.Vetve.Array.At(i)->ObnovVazbyUseku();
        m_u.LinkSpotrebice();
        m_u.NastavUrovneVetvi();

        structGenerovanaUloha g;
        g.vetvi = m_u.Vetve.Array.Count;
        for (int i = 0; i < m_u.Vetve.Array.Count; i++)
        {
            CVetev* v = m_u.Vetve.Array.At(i);
            g.useku += v->PrivodniUseky.Array.Count + v->ZpatecniUseky.Array.Count;
        }
        g.spotrebicu = m_spotrebicu;
        g.vykon = m_vykon;
        return g;
    }

private:
    CVetev* NovaVetev(int cislo)
    {
        CVetev* v = new CVetev;
        v->cislo = cislo;
        v->typ = 0;
        v->tw1 = v->tw1_H = 70.0;
        v->dt = v->dt_H = 20.0;
        v->MzQ = 0;
        v->Kapalina = &m_u.Kapalina;
        v->KatUdajeKapaliny = m_u.Kapalina.KatUdaje;
        m_u.PridejVetev(v);
        return v;
    }

    // A supply section and its return partner of the same pipe and fittings: a number of
    // elbows (kind 21) and an entered ζ of the other fittings.
    void Usek(CVetev* v, int cislo, int predchozi, double delka, int dn, int kolen)
    {
        for (int strana = 0; strana < 2; strana++)
        {
            CUsek* u = static_cast<CUsek*>(v->Novy_Usek(cislo, predchozi, strana));
            u->delka = delka;
            u->tOkoli = 20.0;
            u->ZaznamTrubky = KatUdajeTrubky();
            u->DN = dn;
            u->zadany_soucinitel_Z = 0.5;
            if (kolen > 0) u->NastavOdpor(21, kolen);
        }
    }

    // A riser of `podlazi` storeys; on each storey `teles` radiator circuits branch off.
    CVetev* Stoupacka(int cislo, int podlazi, int teles)
    {
        CVetev* v = NovaVetev(cislo);
        v->ZpusobDN = 2;
        v->Rmax = 150.0;
        int n = 1;
        int patro = 0;
        for (int f = 0; f < podlazi; f++)
        {
            const int stoupaci = n++;
            Usek(v, stoupaci, patro, f == 0 ? 6.0 : 3.0, 25, f == 0 ? 2 : 0);
            for (int t = 0; t < teles; t++)
            {
                const int pripojka = n++;
                Usek(v, pripojka, stoupaci, 1.0 + 0.5 * m_nahoda.Mezi(0, 6), 15, 2);
                Teleso(v, pripojka, cislo * 1000 + f * 10 + t);
            }
            patro = stoupaci;
        }
        return v;
    }

    // A radiator circuit: output from 400 to 2000 W at the branch's temperatures, the
    // radiator's own kv and a thermostatic valve on the supply.
    void Teleso(CVetev* v, int cislo, int mistnost)
    {
        CUsek* u = v->Dej_Usek(cislo);
        CSpotrebic* s = new CSpotrebic;
        if (m_skupina)
        {
            CMistnost* m = new CMistnost;
            snprintf(m->Cislo, sizeof m->Cislo, "%d", mistnost);
            m_skupina->PridejMistnost(m);
            strcpy(s->mistnost, m->Cislo);
            s->cisloSkupiny = m_skupina->Cislo;
            s->pismenoSkupiny = m_skupina->Index;
            for (CUsek* x : {u, v->Dej_UsekZpatecky(cislo)})
            {
                x->CisloSkupinyMistnosti = m_skupina->Cislo;
                x->PismenoSkupinyMistnosti = m_skupina->Index;
            }
        }
        s->typ = 2;
        s->jednotkaM = 1;
        s->Q_H = 100 * m_nahoda.Mezi(4, 20);
        s->ti_H = 20.0;
        s->druhOdporu = ODPOR_KV;
        s->hodnotaOdporu = 1.6;
        snprintf(s->oznaceni, sizeof s->oznaceni, "T%d", ++m_spotrebicu);
        u->PripojSpotrebic(s, 1);
        if (m_skupina)
            strcpy(v->Dej_UsekZpatecky(cislo)->OznaceniMistnosti, s->mistnost);
        m_vykon += s->Q_H;
        CRegSpot* r = u->RegSpot;
        r->KatUdaje[0] = KatUdajeVentilu();
        r->DN[0] = 15;
        r->IndexDN[0] = 0;
    }

    CUloha& m_u;
    structParametryGeneratoru m_p;
    Nahoda m_nahoda;
    int m_spotrebicu = 0;
    long long m_vykon = 0;
    CProvozniSkupina* m_skupina = nullptr;
};

} // namespace

void NastavVoduZTabulky(CKapalina& k)
{
    k.Inicializuj();
    k.KatUdaje = Kat(CKapalina::ClassID, "kapaliny.kat", 0, 901, 901);
    k.PolozkaID = 901;
    strcpy(k.Kod, "901");
    strcpy(k.Nazev, "Voda (tabulka)");
    for (const RadekVody& r : TabulkaVody)
    {
        CParametryKapaliny* p = new CParametryKapaliny;
        p->t = r.t;
        p->ro = r.ro;
        p->c = r.c;
        p->ni = r.ni;
        k.Parametry.Array.Add(p);
    }
}

structKatUdaje KatUdajeTrubky()
{
    return Kat(CKUTrubky::ClassID, "trubky.kat", 1, 1, 0);
}

structKatUdaje KatUdajeVentilu()
{
    return Kat(CKUVentilu::ClassID, "ventily.kat", 1, 1, 1);
}

CKUTrubky* NovaOcelovaTrubka()
{
    CKUTrubky* t = new CKUTrubky;
    t->KatUdaje = KatUdajeTrubky();
    t->TypID = 1;
    t->KC = 1;
    strcpy(t->NazevTypu, "Ocel závitová");
    t->DrsnostKat = t->Drsnost = 0.045;
    for (const RadekTrubky& r : RozmeryTrubek)
    {
        CDNTrubky* d = new CDNTrubky;
        d->DN = r.DN;
        d->d1 = r.d1;
        d->s = r.s;
        // Threaded fittings: the catalogue gives no separate fitting bore (0), as a row fresh from
        // the catalogue does; reading the job back fills in the pipe's own bore.
        d->d2f = 0.0;
        d->Typ = t;
        t->Prumery.Array.Add(d);
    }
    return t;
}

CKUVentilu* NovyTermostatickyVentil()
{
    CKUVentilu* v = new CKUVentilu;
    v->KatUdaje = KatUdajeVentilu();
    v->Kod = 120;
    v->KC = 1;
    strcpy(v->NazevModelu, "TRV");
    CDNVentilu* d = new CDNVentilu;
    d->DN = 15;
    d->IndexDN = 0;
    d->kvs = KvNastaveni[5];
    for (int i = 0; i < 6; i++)
    {
        CNastA* a = new CNastA;
        a->PC = i + 1;
        a->Np = i + 1;
        a->kv = KvNastaveni[i];
        a->Xp = 2.0;
        d->NastaveniA.Array.Add(a);
    }
    v->ZaradDN(d);
    return v;
}

structGenerovanaUloha GenerujUlohu(CUloha& uloha, const structParametryGeneratoru& parametry)
{
    Generator g(uloha, parametry);
    return g.Generuj();
}

// Every result of the calculation, exactly: branches, sections, consumers and valves.
std::string VysledkyUlohy(CUloha& u)
{
    std::string s;
    char r[512];
    for (int i = 0; i < u.Vetve.Array.Count; i++)
    {
        CVetev* v = u.Vetve.Array.At(i);
        snprintf(r, sizeof r, "V%d%c dpmin1 %d ZadDT1 %d Q %d M %.17g ro %.17g dpmin2 %d ZadDT2 %d\n", v->cislo,
                 v->index ? v->index : ' ', v->dpmin1, v->ZadDT1, v->Q, v->M, v->ro, v->Pata.dpmin2, v->Pata.ZadDT2);
        s += r;
        for (int strana = 0; strana < 2; strana++)
        {
            TIdPtrArray<CUsek>& seznam = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int j = 0; j < seznam.Array.Count; j++)
            {
                CUsek* u = seznam.Array.At(j);
                snprintf(r, sizeof r,
                         " %d %d M %.17g Q %d DN %d w %.17g R %.17g dpC %d LC %.17g DTRS %d DTku %d fl %u tw %.17g tk %.17g\n",
                         strana, u->cislo, u->M, u->Q, u->DN, u->w, u->R, u->dpCesty, u->LCesty, u->DTRS, u->DTku,
                         u->Priznaky, u->tw, u->tk);
                s += r;
                if (u->Mistnost)
                {
                    snprintf(r, sizeof r, "  room %s of %d%c\n", u->Mistnost->DejOznaceni(), u->CisloSkupinyMistnosti,
                             u->PismenoSkupinyMistnosti ? u->PismenoSkupinyMistnosti : '-');
                    s += r;
                }
                snprintf(r, sizeof r, "  ts %.17g %.17g %.17g Qu %.17g %.17g s %d\n", u->ts, u->ts_iz, u->ts_biz, u->Qu,
                         u->Qu_biz, u->s_miz);
                s += r;
                if (CRegSpot* g = u->RegSpot)
                {
                    snprintf(r, sizeof r, "  RP Np %.17g kv %.17g dp %d %d zn %s\n", g->Nastaveni[0], g->kv[0], g->dp[0],
                             g->dp[1], g->Znacka[0]);
                    s += r;
                }
            }
        }
    }
    return s;
}
