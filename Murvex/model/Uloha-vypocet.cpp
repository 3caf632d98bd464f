// The whole calculation of a circulation job: the input check, sizing and minimum pressures
// of every branch, the cooling, the insulation, the iteration of the circulation flows of the
// end branches until the coldest reaches the target temperature, the pump check, and the
// evaluation of the results. It reports through the progress sink and message boxes.
//
// Every search below has a bound. A search that would need more steps (water that warms on
// its way, an appliance whose flow is not a mass flow, a flow that no longer changes the
// temperature) ends there; the calculation goes on with what it reached, the end is traced,
// and the user is told once per calculation.
#include "Uloha.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentilu.h"
#include "Spotrebic.h"
#include "afxseams.h"
#include "commdef.h"
#include "trace.h"

int CyklyNaOtazku = 5000;

namespace {

// No search halves a flow below a gram per hour: less would cool any pipe to its
// surroundings, and the numbers of the cooling would leave the normal range.
const double MinPrutok = 0.001;
// Steps of 0.5 kg/h: up to 10,000 kg/h.
const int MezPridavani = 20000;
// Passes of the circulation iteration (raising, then lowering by ever smaller steps).
const int MezPruchodu = 2000;

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

CUsek* PrvniZeSeznamu(const CVetev* v)
{
    return v && v->UsekyT.Count > 0 ? v->UsekyT.Array.At(0) : nullptr;
}

CSpotrebic* CirkulacniSpotrebic(const CVetev* v)
{
    CUsek* u = PrvniZeSeznamu(v);
    return u ? u->Spotrebic : nullptr;
}

// tw1 less the temperature at the connection of the circulation pipe; NoValue while unknown.
double Pokles(const CVetev* v)
{
    const CUsek* u = PrvniZeSeznamu(v);
    if (!u || !MaHodnotu(u->tk) || !MaHodnotu(v->tw1)) return NoValue;
    return v->tw1 - u->tk;
}

void Prepocitej(CVetev* v)
{
    v->M1 = 0.0;
    v->Update_M(1);
    v->NastavVstupniTeplotu();
    v->Vypocet_Ochlazeni(0);
}

bool JeNepripojenaKoncova(const CVetev* v)
{
    if (!v || (v->Stav & CVetev::StavPripojena) || v->UsekyT.Count == 0) return false;
    return !v->MaPodrizeneVetve();
}

// Every branch of each level from the deepest up to 0, in list order.
template <class Akce>
void PoUrovnich(CUloha& uloha, Akce akce)
{
    for (int uroven = uloha.Dej_MaxUroven(); uroven >= 0; uroven--)
        for (int i = 0; i < uloha.SeznamVetvi.Count; i++)
        {
            CVetev* v = uloha.SeznamVetvi.Array.At(i);
            if (v && v->Uroven == uroven) akce(v);
        }
}

template <class Akce>
void KazdaVetev(CUloha& uloha, Akce akce)
{
    for (int i = 0; i < uloha.SeznamVetvi.Count; i++)
        if (CVetev* v = uloha.SeznamVetvi.Array.At(i)) akce(v);
}

// The end of a search at its bound: traced always, told to the user once per calculation.
struct Meze
{
    structPrubehVypoctu& prubeh;
    bool oznameno = false;
    void Dosazena(const CVetev* v, const char* hledani)
    {
        prubeh.Meze++;
        TRACE_ERROR("Vypocet cirkulace - " << hledani << " skoncilo na mezi, vetev V" << (v ? v->Cislo : 0));
        if (oznameno) return;
        oznameno = true;
        char text[400];
        snprintf(text, sizeof text,
                 "Výpočet cirkulace ve větvi V%d byl ukončen: další změna průtoku již nic nemění.\n"
                 "Výsledky platí pro poslední dosažený průtok.",
                 v ? v->Cislo : 0);
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
};

void Dimenzuj(CUloha& uloha)
{
    if (uloha.MetodaVypoctu == 1)
    {
        KazdaVetev(uloha, [&uloha](CVetev* v) {
            v->Hustota = uloha.Kapalina.DejHustotu(v->tw1);
            v->UrciDN();
            v->PriradDNVentilu();
        });
        KazdaVetev(uloha, [](CVetev* v) {
            if (v->Stav & CVetev::StavPripojena)
                v->dpmin1 = 0;
            else
                v->Vypocet_JakoJednaVetev();
        });
    }
    else
        PoUrovnich(uloha, [](CVetev* v) { v->Vypocet(); });
}

}  // namespace

void CUloha::PripravVypocet()
{
    KazdaVetev(*this, [this](CVetev* v) {
        v->NulujVysledky();
        CSpotrebic* a = CirkulacniSpotrebic(v);
        if (a && a->Druh == CSpotrebic::PodleHmotnosti) a->M = 1.0;
        if (!(v->Stav & CVetev::StavPripojena))
        {
            v->tw1 = tw1;
            v->dt = dt;
        }
    });
}

int CUloha::KontrolaVstupu(int hlasit)
{
    CALL_STACK_MESSAGE("CUloha::KontrolaVstupu(%d)", hlasit);
    if (Kapalina.Kod[0] == 0)
    {
        if (hlasit) AfxMessageBox("Není určena kapalina. Výpočet nelze provést.", MB_OK);
        return 0;
    }
    // A chain of connections that comes back to a branch would have no top and no level.
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        const CVetev* v = SeznamVetvi.Array.At(i);
        const CVetev* w = v;
        int kroky = 0;
        while (w && (w->Stav & CVetev::StavPripojena) && w->Pripojeni && w->Pripojeni->Vetev)
        {
            w = w->Pripojeni->Vetev;
            if (w == v || ++kroky > SeznamVetvi.Count)
            {
                if (hlasit)
                {
                    char text[200];
                    snprintf(text, sizeof text, "Připojení větve V%d se uzavírá do kruhu.\nVýpočet nelze provést.", v->Cislo);
                    AfxMessageBox(text, MB_OK);
                }
                return 0;
            }
        }
    }
    int hlavnich = 0;
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        if (!v->KontrolaVetve(hlasit)) return 0;
        if ((v->Priznaky & CVetev::Nadrazena) && !v->MaPodrizeneVetve())
        {
            bool maPripojenou = false;
            for (int k = 0; k < v->UsekyT.Count && !maPripojenou; k++)
            {
                const CUsek* u = v->UsekyT.Array.At(k);
                maPripojenou = u && u->Spotrebic && u->Spotrebic->Druh == CSpotrebic::PripojenaVetev;
            }
            if (!maPripojenou)
            {
                if (hlasit)
                {
                    char text[200];
                    snprintf(text, sizeof text,
                             "K nadřazené větvi V%d není připojena žádná koncová větev.\nVýpočet nelze provést.", v->Cislo);
                    AfxMessageBox(text, MB_OK);
                }
                return 0;
            }
        }
        if (v->MaPodrizeneVetve() && ++hlavnich == 2)
        {
            if (hlasit) AfxMessageBox("V zakázce je více hlavních větví. Výpočet nelze provést.", MB_OK);
            return 0;
        }
    }
    if (LisovaneSpoje)
        KazdaVetev(*this, [](CVetev* v) {
            for (TIdPtrArray<CUsek>* strana : { &v->UsekyT, &v->UsekyC })
                for (int k = 0; k < strana->Count; k++)
                    if (strana->Array.At(k)) strana->Array.At(k)->UpravLisovaneSpoje();
        });
    if (hlasit)
    {
        double nejnizsi = NoValue, nejvyssi = NoValue;
        int pocet = 0;
        KazdaVetev(*this, [&](CVetev* v) {
            for (TIdPtrArray<CUsek>* strana : { &v->UsekyT, &v->UsekyC })
                for (int k = 0; k < strana->Count; k++)
                {
                    const CUsek* u = strana->Array.At(k);
                    if (!u) continue;
                    const double t = u->Dej_tOkoli();
                    pocet++;
                    if (!MaHodnotu(t)) continue;
                    if (!MaHodnotu(nejnizsi) || t < nejnizsi) nejnizsi = t;
                    if (!MaHodnotu(nejvyssi) || t > nejvyssi) nejvyssi = t;
                }
        });
        if (pocet > 0 && MaHodnotu(nejnizsi) && MaHodnotu(nejvyssi) && nejnizsi != nejvyssi)
        {
            char text[400];
            snprintf(text, sizeof text,
                     "V úloze jsou úseky s rozdílnou teplotou okolí.\nMinimální teplota okolí = %.0f°C\n"
                     "Maximalní teplota okolí = %.0f°C\nTeplota okolí úseků ovlivňuje vypočet ochlazování(oteplování) media.",
                     nejnizsi, nejvyssi);
            AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
        }
    }
    return 1;
}

void CUloha::Vypocet_Ochlazeni()
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_Ochlazeni()");
    KazdaVetev(*this, [](CVetev* v) {
        if (!(v->Stav & CVetev::StavPripojena)) v->NastavVstupniTeplotu();
    });
    PoUrovnich(*this, [](CVetev* v) { v->Vypocet_Ochlazeni(0); });
}

int CUloha::Vypocet_ulohy()
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_ulohy()");
    TRACE_INFO("Vypocet - zacatek");
    PrubehVypoctu = structPrubehVypoctu();
    PripravVypocet();
    if (!KontrolaVstupu(1)) return 0;
    Meze meze = { PrubehVypoctu };

    CProgressScope prubeh("Probíhá výpočet                            ");
    prubeh.SetPos(5);
    TRACE_INFO("Vypocet - 5%");
    UrciUrovne();
    KazdaVetev(*this, [](CVetev* v) {
        v->PropojUseky();
        if (!(v->Stav & CVetev::StavPripojena))
        {
            v->Update_Q();
            v->Update_M(1);
        }
    });
    prubeh.SetText("Určení DN, dPmin1");
    prubeh.SetPos(20);
    Dimenzuj(*this);
    PoUrovnich(*this, [](CVetev* v) { v->Pata.NastavVentily(); });
    prubeh.SetText("Výpočet ochlazení");
    prubeh.SetPos(30);
    Vypocet_Ochlazeni();
    prubeh.SetText("Určení izolace");
    prubeh.SetPos(50);
    KazdaVetev(*this, [](CVetev* v) { v->UrciIzolaciUseku(); });

    const double T = tw1 - dt;
    if (Dej_MaxUroven() > 0)
    {
        TRACE_INFO("Vypocet - 60%");
        prubeh.SetText("Výpočet cirkulace TV");
        prubeh.SetPos(60);
        // Start values: the flow that cools the branch by 1 K, then a quarter of it as step.
        KazdaVetev(*this, [&](CVetev* b) {
            CSpotrebic* a = CirkulacniSpotrebic(b);
            if (!b->JePripojenaKoncova() || !a) return;
            a->M = 10000.0;
            Prepocitej(b);
            for (;;)
            {
                const double p = Pokles(b);
                if (MaHodnotu(p) && !(p < 1.0)) break;
                if (!MaHodnotu(p) || a->M / 2.0 < MinPrutok)
                {
                    meze.Dosazena(b, "hledani pocatecniho prutoku");
                    break;
                }
                a->M /= 2.0;
                Prepocitej(b);
            }
            b->krok = a->M / 4.0;
            a->M = 1.0;
            b->M1 = 0.0;
            b->Update_M(1);
        });
        prubeh.SetPos(70);
        int n = 0;
        bool odmitnuto = false;
        CVetev* W = Dej_NejstudenejsiVetev();
        CVetev* H = W ? W->Dej_HlavniVetevZmenitelna() : nullptr;
        CVetev* V = nullptr;
        double t = NoValue;
        for (int pruchod = 0; W && H; pruchod++)
        {
            if (pruchod >= MezPruchodu)
            {
                meze.Dosazena(V, "iterace cirkulace");
                break;
            }
            PrubehVypoctu.Pruchody++;
            Vypocet_Ochlazeni();
            KazdaVetev(*this, [](CVetev* v) { v->UrciIzolaciUseku(); });
            Vypocet_Ochlazeni();
            W = Dej_NejstudenejsiVetev();
            bool zvyseno = false;
            while (W)
            {
                CUsek* prvni = PrvniZeSeznamu(W);
                if (!prvni || !prvni->Spotrebic || (MaHodnotu(prvni->tk) && prvni->tk >= T)) break;
                CSpotrebic* a = prvni->Spotrebic;
                const double tPred = prvni->tk;
                const double krok = MaHodnotu(W->krok) ? W->krok : 1.0;
                a->M += krok;
                if (MaHodnotu(W->MMin) && W->MMin > a->M) a->M = W->MMin;
                W->M1 = 0.0;
                for (CVetev* x = W; (x->Stav & CVetev::StavPripojena) && x->Pripojeni && x->Pripojeni->Vetev && x != H;)
                {
                    x = x->Pripojeni->Vetev;
                    x->M1 = 0.0;
                }
                H->Update_M(1);
                Vypocet_Ochlazeni();
                H->UrciIzolaciUseku();
                W->UrciIzolaciUseku();
                Vypocet_Ochlazeni();
                CVetev* zvyseny = W;
                zvyseno = true;
                W = Dej_NejstudenejsiVetev();
                n++;
                PrubehVypoctu.Cykly++;
                char text[100];
                snprintf(text, sizeof text, "Mhv = %.0f kg/h; počet cyklů %d", H->M1, n);
                prubeh.SetText(text);
                // A raise that changes nothing at the coldest branch (its appliance takes no
                // mass flow, or its temperature no longer moves) would be repeated for ever.
                if (W == zvyseny && prvni->tk == tPred)
                {
                    meze.Dosazena(W, "zvysovani prutoku");
                    W = nullptr;
                    break;
                }
                if (n > CyklyNaOtazku)
                {
                    char otazka[200];
                    snprintf(otazka, sizeof otazka,
                             "Proběhlo %d cyklů výpočtu cirkulační vody. Výpočet nebyl dokončen.\n"
                             "Pokračovat ve výpočtu dalších %d cyklů?",
                             CyklyNaOtazku, CyklyNaOtazku);
                    if (AfxMessageBox(otazka, MB_YESNO | MB_ICONQUESTION) == IDYES)
                        n = 0;
                    else
                    {
                        odmitnuto = true;
                        break;
                    }
                }
            }
            V = Dej_NejteplejsiVetev();
            t = V ? PrvniZeSeznamu(V)->tk : NoValue;
            if (V) TRACE_INFO("Vmax = " << V->Cislo << ";  tk = " << t << ", krok = " << V->krok);
            if (odmitnuto || !V) break;
            if (MaHodnotu(V->MMin) && V->M1 == V->MMin) break;
            const double odchylka = fabs(T - t);
            if (odchylka <= (OptimalizovatM ? dt / 20.0 : dt)) break;
            // Lowering. The main branch is never an end branch, so every connected end branch
            // is lowered.
            bool zmena = zvyseno;
            KazdaVetev(*this, [&](CVetev* b) {
                CSpotrebic* a = CirkulacniSpotrebic(b);
                if (b == H || !b->JePripojenaKoncova() || !a) return;
                const double krok = MaHodnotu(b->krok) ? b->krok : 1.0;
                const double pred = a->M;
                // A step as large as the flow would stop the circulation: the flow is halved,
                // down to the smallest flow of the searches.
                a->M = a->M - krok > 0.0 ? a->M - krok : a->M / 2.0 < MinPrutok ? a->M : a->M / 2.0;
                if (MaHodnotu(b->MMin) && b->MMin > a->M) a->M = b->MMin;
                if (a->M != pred) zmena = true;
                b->M1 = 0.0;
                b->krok = krok / 5.0 < 1.0 ? 1.0 : krok / 5.0;
                b->Update_M(0);
            });
            // A pass that neither raised nor lowered any flow would be repeated unchanged.
            if (!zmena)
            {
                meze.Dosazena(V, "iterace cirkulace");
                break;
            }
        }
        if (V) TRACE_INFO("Konec vypoctu pro: Vmax = " << V->Cislo << ";  tk = " << t << ", krok = " << V->krok);
    }

    // Flow of each stand-alone end branch: halving from 10 kg/h until the drop reaches dt,
    // then steps of 0.5 until it is not above dt.
    KazdaVetev(*this, [&](CVetev* b) {
        CSpotrebic* a = CirkulacniSpotrebic(b);
        if (!JeNepripojenaKoncova(b) || !a) return;
        a->M = 10.0;
        Prepocitej(b);
        b->UrciIzolaciUseku();
        TRACE_INFO("V" << b->Cislo << ";  tk = " << PrvniZeSeznamu(b)->tk << ", M = " << b->M1);
        for (;;)
        {
            const double p = Pokles(b);
            if (MaHodnotu(p) && !(dt > p)) break;
            if (!MaHodnotu(p) || a->M / 2.0 < MinPrutok)
            {
                meze.Dosazena(b, "hledani prutoku samostatne vetve");
                break;
            }
            a->M /= 2.0;
            Prepocitej(b);
            b->UrciIzolaciUseku();
        }
        for (int kroky = 0;;)
        {
            const double p = Pokles(b);
            if (!MaHodnotu(p) || !(p > dt)) break;
            if (++kroky > MezPridavani)
            {
                meze.Dosazena(b, "zvysovani prutoku samostatne vetve");
                break;
            }
            a->M += 0.5;
            Prepocitej(b);
            b->UrciIzolaciUseku();
            if (Pokles(b) == p)
            {
                meze.Dosazena(b, "zvysovani prutoku samostatne vetve");
                break;
            }
        }
        if (MaHodnotu(b->MMin) && b->MMin > a->M)
        {
            a->M = b->MMin;
            b->Update_M(1);
            b->NastavVstupniTeplotu();
            b->Vypocet_Ochlazeni(0);
            b->UrciIzolaciUseku();
        }
    });

    prubeh.SetText("Určení DN, dPmin1");
    prubeh.SetPos(80);
    PoUrovnich(*this, [](CVetev* v) { v->Update_M(0); });
    if (KoefTKusu) KazdaVetev(*this, [](CVetev* v) { v->Vypocet_TKusu(); });
    Dimenzuj(*this);
    TRACE_INFO("Vypocet - 90%");
    prubeh.SetText("Kontrola prac. bodu čerpadel");
    prubeh.SetPos(90);
    PoUrovnich(*this, [](CVetev* v) {
        v->Pata.NastavVentily();
        v->Pata.KontrolaCerpadla();
    });
    prubeh.SetText("Výpočet ochlazení");
    prubeh.SetPos(95);
    Vypocet_Ochlazeni();
    prubeh.SetPos(100);
    SpocitejMaterial(0);
    TRACE_INFO("Vypocet - konec");
    NeplatneVysledky = 0;
    KontrolaVysledku(1);
    return 1;
}

int CUloha::KontrolaVysledku(int hlasit)
{
    CALL_STACK_MESSAGE("CUloha::KontrolaVysledku(%d)", hlasit);
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && !SeznamVetvi.Array.At(i)->KontrolaPrutokuArmatur(hlasit)) return 0;

    if (!LisovaneSpoje)
    {
        bool nalezeno = false;
        for (int i = 0; i < SeznamVetvi.Count && !nalezeno; i++)
        {
            const CVetev* v = SeznamVetvi.Array.At(i);
            if (!v) continue;
            for (const TIdPtrArray<CUsek>* strana : { &v->UsekyT, &v->UsekyC })
                for (int k = 0; k < strana->Count && !nalezeno; k++)
                {
                    const CUsek* u = strana->Array.At(k);
                    const CDNTrubky* r = u ? u->DNTrubky : nullptr;
                    if (!r) continue;
                    const double dj = r->diFitinku, di = r->Dej_di();
                    nalezeno = MaHodnotu(dj) && dj > 0.0 && MaHodnotu(di) && di - dj > 1e-10;
                }
        }
        if (nalezeno && hlasit)
            AfxMessageBox("V úloze jsou použity trubky u nichž dojde v místě lisovaného spoje ke zmenšení průřezu pro "
                          "průtok teplonosné látky.\nNa kartě Parametry výpočtu je třeba zapnout požadavek \"Zohlednit "
                          "zúžení u lisovaných spojů\".",
                          MB_OK);
    }

    bool konec = false;
    PoUrovnich(*this, [&](CVetev* b) {
        if (konec || !b->Pripojeni || !b->NastavitPartner || !(b->dpPartner > 0)) return;
        if (b->Pata.Typ != 12 && b->Pata.Typ != 13) return;
        CPrvekPatyVetve* P = b->Pata.Dej_Prvek(131);
        if (P && b->Pata.Dej_NastaveniPrvku131() > 0.0)
        {
            const int dp = Dej_dpKv(P->kv, b->Dej_M2(), b->Hustota);
            if (dp < dpPartner)
            {
                const char* nazev = P->TypVentilu ? P->TypVentilu->Text : "";
                const CNastA* prvni = P->RadekVentilu && P->RadekVentilu->NastA.Count > 0 ? P->RadekVentilu->NastA.Array.At(0) : nullptr;
                if (prvni && P->Np == prvni->Nastaveni)
                {
                    char text[400];
                    snprintf(text, sizeof text,
                             "Na partnerském ventilu (vyvažovací ventil %s)u paty větve V%d\nnelze dosáhnout tlakovou ztrátu %d.\n"
                             "Ventil je již nastaven na nejmenší možnou hodnotu kv.",
                             nazev, b->Cislo, dpPartner);
                    if (hlasit) AfxMessageBox(text, MB_OK | MB_ICONWARNING);
                    konec = true;
                    return;
                }
                CVetev* R = b->Pripojeni->Vetev;
                const int N = TlakRozdil(TlakSoucet(dpPartner, R ? R->ZadDT1 : 0), dp);
                structPartnerVent d;
                d.Radky[0].Format("Na partnerském ventilu (vyvažovací ventil %s) u paty větve @tV%d@n je tlaková ztráta menší než @t%d@n Pa",
                                  nazev, b->Cislo, dpPartner);
                d.Radky[1] = "zadaných na kartě Zakázka/Parametry výpočtu";
                d.Radky[2] = "Opatření:";
                d.Radky[3] = "1. Přednostně prověřit možnost použití ventilu s menším DN. Zadat menší DN vyvažovacího ventilu.";
                const bool otazka = P->TypVentilu && P->TypVentilu->Kod == 129 && R;
                if (otazka)
                {
                    d.Informace = 0;
                    d.Radky[4].Format("2. Pokud tento postup nepomůže nebo ho nelze aplikovat, je třeba do vstupního pole @tZadDT1@n nadřízené větve @tV%d@n",
                                      R->Cislo);
                    d.Radky[5].Format("zadat hodnotu @t%d@n Pa.", N);
                    d.Radky[6].Format("Toto navýšení dispozičního tlaku pro nadřazenou větev @tV%d@n vyvolá přestavení vyvažovacích ventilů podřízených větví tak,",
                                      R->Cislo);
                    d.Radky[7] = "aby byl přebytečný dispoziční tlak zpracován. Na posuzovaném ventilu bude dosaženo požadované tlakové ztráty.";
                    d.Radky[8].Format("Zadat do vstupního pole @tZadDT1@n větve @tV%d@n hodnotu @t%d@n Pa?", R->Cislo, N);
                    if (hlasit && AfxDoModal(IDD_PARTNER_VENT, nullptr, &d) == IDYES)
                    {
                        R->ZadDT1 = N;
                        Zmeneno = 1;
                        NeplatneVysledky = 1;
                        konec = true;
                        return;
                    }
                }
                else
                {
                    d.Informace = 1;
                    d.Radky[4] = "2. Pokud tento postup nepomůže nebo ho nelze aplikovat, je třeba do vstupního pole @tZadDT1@n nadřízené větve";
                    d.Radky[5] = "zadat vyšší hodnotu dispozičního tlaku";
                    d.Radky[6].Format("Toto navýšení dispozičního tlaku pro nadřazenou větev @tV%d@n vyvolá přestavení vyvažovacích ventilů podřízených větví.",
                                      R ? R->Cislo : 0);
                    if (hlasit) AfxDoModal(IDD_PARTNER_VENT, nullptr, &d);
                }
            }
        }
        CPrvekPatyVetve* S = b->Pata.Dej_Prvek(132);
        if (S && b->Pata.Dej_NastaveniPrvku132() > 0.0 && Dej_dpKv(S->kv, b->M1, b->Hustota) < dpPartner)
        {
            structPartnerVent d;
            d.Informace = 1;
            d.Radky[0].Format("Na partnerském ventilu (vyvažovací ventil %s ) v sekundárním okruhu paty větve @tV%d@n je tlaková ztráta menší než @t%d@n Pa",
                              S->TypVentilu ? S->TypVentilu->Text : "", b->Cislo, dpPartner);
            d.Radky[1] = "zadaných na kartě Zakázka/Parametry výpočtu";
            d.Radky[2] = "Opatření:";
            d.Radky[3] = "1. Přednostně prověřit možnost použití ventilu s menším DN. Zadat menší DN vyvažovacího ventilu.";
            d.Radky[4] = "2. Pokud tento postup nepomůže nebo ho nelze aplikovat, je třeba vybrat čerpadlo s vyšší dopravní výškou Hv.";
            d.Radky[5] = "Rozdíl (Hv - Hv pož) musí být vyšší než je požadovaná tlaková ztráta na partnerském ventilu.";
            if (hlasit) AfxDoModal(IDD_PARTNER_VENT, nullptr, &d);
        }
    });
    if (konec) return 0;

    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->Pata.Info2 == 5)
        {
            if (hlasit) AfxDoModal(IDD_2INFO_E, nullptr, nullptr);
            break;
        }

    structListBox seznam;
    seznam.Titulek = "Info";
    seznam.Pocet = 0;
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        const CVetev* v = SeznamVetvi.Array.At(i);
        if (!v || !v->Pata.Cerpadlo || v->Pata.StavCerpadla <= 1 || seznam.Pocet >= 64) continue;
        CString duvod;
        if (v->Pata.StavCerpadla == 2)
            duvod.Format("nebyl nalezen soubor \"%s\"", v->Pata.Cerpadlo->KatUdaje.Soubor);
        else if (v->Pata.StavCerpadla == 3)
            duvod.Format("nebylo nalezeno souboru \"%s\"", v->Pata.Cerpadlo->KatUdaje.Soubor);
        CString vetev;
        vetev.Format("V%d", v->Cislo);
        seznam.Radky[seznam.Pocet++].Format("Ve větvi %s nebylo hodnoceno čerpadlo protože %s", (const char*)vetev,
                                             (const char*)duvod);
    }
    if (seznam.Pocet > 0 && hlasit) AfxDoModal(IDD_LISTBOX, nullptr, &seznam);
    return 1;
}
