// The calculation of the hot-water circulation: the circuit lists of the branches, the
// iteration of the circulation flows until every circuit's far end is warm enough, then the
// circulation pipes, pressures, balancing valves, pumps and the evaluation of the feet.
#include "Uloha.h"

#include <limits.h>
#include <math.h>
#include <new>
#include <sstream>
#include <stdio.h>

#include "CallStack.h"
#include "Spotrebic.h"
#include "Vychozi.h"
#include "afxseams.h"
#include "afxwnd.h"
#include "commdef.h"
#include "trace.h"

int DavkaCyklu = 5000;

namespace {

// Below this control flow (kg/h) a circuit carries no water worth the name: a circuit whose
// cooling cannot be brought to the threshold by lowering its flow ends the calculation as a
// circuit whose flow does not change its end temperature.
const double MinRidiciPrutok = 0.001;

bool Hodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

template <class F>
void ProVetve(const TIdPtrArray<CVetev>& vetve, F f)
{
    for (int i = 0; i < vetve.Count; i++)
        if (CVetev* v = vetve.Array.At(i)) f(v);
}

bool MaOkruhVetve(const CVetev* v)
{
    return v->UsekyCV.Count > 0;
}

// The control flow of a circuit lives in its branch-off section.
double& Ridici(CUsek* k)
{
    return k->McOdbocky;
}

void Prubeh(int pozice)
{
    AfxGetProgressSink()->SetPos(pozice);
}

}  // namespace

template <class F>
void ProUrovneCV(CUloha& uloha, int max, bool odHloubky, F f)
{
    for (int i = 0; i <= max; i++)
    {
        const int L = odHloubky ? max - i : i;
        ProVetve(uloha.SeznamVetvi, [&](CVetev* v) {
            if (v->Uroven == L) f(v);
        });
    }
}

void OznacUsekyCO()
{
    CUloha* uloha = Uloha;
    if (!uloha) return;
    if (!uloha->MaOkruhCV())
    {
        TRACE_INFO("OznacUsekyCO - v uloze neni cirkulacni okruh");
        return;
    }
    ProVetve(uloha->SeznamVetvi, [](CVetev* v) {
        if (!MaOkruhVetve(v)) return;
        for (int i = 0; i < v->UsekyTV.Count; i++)
            if (CUsek* u = v->UsekyTV.Array.At(i)) u->Priznaky &= ~CUsek::MaKopiiVOkruhu;
    });
    ProVetve(uloha->SeznamVetvi, [](CVetev* v) {
        if (!MaOkruhVetve(v) || v->UsekyTV.Count == 0) return;
        CUsek* u = nullptr;
        for (int i = 0; i < v->UsekyTV.Count && !u; i++)
            if (v->UsekyTV.Array.At(i) && (v->UsekyTV.Array.At(i)->Priznaky & CUsek::OdbockaCV)) u = v->UsekyTV.Array.At(i);
        // From the branch-off back to the source, through all parents (a bounded walk: links
        // that run in a ring end it).
        for (long krok = 0; u && krok < 1000000; krok++)
        {
            u->Priznaky |= CUsek::MaKopiiVOkruhu;
            if (u->Predchozi)
                u = u->Predchozi;
            else
                u = u->Vetev && u->Vetev->UsekPripojeniTV != u ? u->Vetev->UsekPripojeniTV : nullptr;
        }
    });
}

void CUloha::VytvorOkruhy()
{
    CALL_STACK_MESSAGE("CUloha::VytvorOkruhy()");
    OznacUsekyCO();
    ProVetve(SeznamVetvi, [](CVetev* v) {
        v->UsekyOkruhu.Array.DeleteAll();
        for (int i = 0; i < v->UsekyTV.Count; i++)
        {
            CUsek* tv = v->UsekyTV.Array.At(i);
            if (!tv || !(tv->Priznaky & CUsek::MaKopiiVOkruhu)) continue;
            CUsek* kopie = new (std::nothrow) CUsek(*tv);
            if (!kopie) continue;
            kopie->Cislo = tv->Cislo;
            kopie->CisloPredchoziho = tv->CisloPredchoziho;
            kopie->Priznaky |= CUsek::KopieVOkruhu;
            kopie->Vetev = v;
            kopie->PartnerTV = tv;
            tv->PartnerTV = kopie;
            if (v->UsekyOkruhu.Array.Add(kopie) < 0) delete kopie;
        }
        // No TV section keeps a link to a copy that went with the old list.
        v->Propoj(6);
    });
}

void CUloha::PrepocitejOkruhy()
{
    ProVetve(SeznamVetvi, [](CVetev* v) {
        if (!(v->Stav & CVetev::PripojenaTV)) v->NastavPocatekCO();
    });
    ProUrovneCV(*this, Dej_MaxUroven(), true, [](CVetev* v) { v->NastavTeplotuOkruhu(); });
}

namespace {

CVetev* VetevTk(const CUloha& uloha, bool nejnizsi)
{
    CVetev* vysledek = nullptr;
    double tk = 0.0;
    ProVetve(uloha.SeznamVetvi, [&](CVetev* v) {
        if (v->MaVlastniOkruhCV() || !v->Dej_OdbockaOkruhu()) return;
        const double t = v->Dej_tk();
        if (!Hodnota(t)) return;
        if (!vysledek || (nejnizsi ? t < tk : t > tk))
        {
            vysledek = v;
            tk = t;
        }
    });
    return vysledek;
}

}  // namespace

CVetev* CUloha::Dej_VetevMinTk() const
{
    return VetevTk(*this, true);
}

CVetev* CUloha::Dej_VetevMaxTk() const
{
    return VetevTk(*this, false);
}

int CUloha::Vypocet_vc()
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_vc()");
    if (!MaOkruhCV())
    {
        TRACE_INFO("Vypocet_vc - v uloze neni cirkulacni okruh");
        return 0;
    }
    int hlavnich = 0;
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        if (!v->KontrolaVypoctu(1)) return 0;
        v->NulujVysledkyCV(0);
        for (int j = 0; j < v->UsekyCV.Count; j++)
        {
            CUsek* c = v->UsekyCV.Array.At(j);
            if (!c) continue;
            char text[120];
            if (!(c->L > 0.0))
            {
                snprintf(text, sizeof text, "Není zadána délka úseku %dCV větve V%d. Výpočet nelze provést.", c->Cislo,
                         v->Cislo);
                AfxMessageBox(text);
                return 0;
            }
            CUsek* t = (v->Stav & CVetev::SitiShodne) ? v->Dej_UsekTV(c->Cislo) : c->PartnerTV;
            if (t && !(t->L > 0.0))
            {
                snprintf(text, sizeof text, "Není zadána délka úseku %dTV větve V%d. Výpočet nelze provést.", t->Cislo,
                         t->Vetev ? t->Vetev->Cislo : v->Cislo);
                AfxMessageBox(text);
                return 0;
            }
        }
        if (v->MaPodrizeneVetveCV() && ++hlavnich > 1)
        {
            AfxMessageBox("V zakázce je více hlavních větví. Výpočet nelze provést.");
            return 0;
        }
    }
    TIndirectArray<CVetev> nezavisle(4, 4, 0);
    ProVetve(SeznamVetvi, [&](CVetev* v) {
        if (v->MaVlastniOkruhCV()) nezavisle.Add(v);
    });
    struct Odpojeni
    {
        TIndirectArray<CVetev>& seznam;
        ~Odpojeni() { seznam.DetachAll(); }
    } odpojeni{nezavisle};

    TRACE_INFO("Vypocet - zacatek");
    if (!Vypocet_vst(0, 0)) return 0;
    CWaitCursor kurzor;
    AfxGetProgressSink()->Open("Probíhá výpočet cirkulace TV");
    TRACE_INFO("Vypocet cirkulace - 5%");
    Prubeh(5);
    // The ends that leave the circulation without finishing it: out of date no longer, the
    // progress closed.
    auto konec = [&](int vysledek) {
        NeplatneVysledkyCV = 0;
        AfxGetProgressSink()->Close();
        return vysledek;
    };
    auto chybaZadani = [&](const char* text) {
        TRACE_ERROR(text);
        return konec(1);
    };

    UrciUrovne();
    VytvorOkruhy();
    ProVetve(SeznamVetvi, [](CVetev* v) {
        v->Propoj(6);
        if (!MaOkruhVetve(v)) return;
        for (int i = 0; i < v->UsekyOkruhu.Count; i++)
        {
            CUsek* u = v->UsekyOkruhu.Array.At(i);
            if (!u) continue;
            if ((u->Priznaky & CUsek::OdbockaCV) && u->PartnerTV)
                Ridici(u) = u->PartnerTV->M > v->McMin ? u->PartnerTV->M : v->McMin;
            u->NulujPrutok();
        }
    });

    const int maxUroven = Dej_MaxUroven();
    if (maxUroven > 0)
    {
        TRACE_INFO("Vypocet - 60%");
        Prubeh(60);
        for (int i = 0; i < SeznamVetvi.Count; i++)
        {
            CVetev* v = SeznamVetvi.Array.At(i);
            if (!v || v->UsekyOkruhu.Count == 0 || !MaOkruhVetve(v) || v->MaVlastniOkruhCV()) continue;
            CUsek* K = v->Dej_OdbockaOkruhu();
            if (!K) continue;
            auto prepocet = [&]() {
                v->MCV = 0.0;
                v->UrciMCV();
                v->NastavPocatekCO();
                v->NastavTeplotuOkruhu();
            };
            prepocet();
            const double tk0 = v->Dej_tk();
            while (v->tw1TV - v->Dej_tk() < 1.0)
            {
                Ridici(K) /= 2.0;
                prepocet();
                // Near or above the inlet temperature of the hot water the ambient never
                // cools the circuit by 1 K, however little water runs.
                if (v->Dej_tk() == tk0 || !Hodnota(v->Dej_tk()) || Ridici(K) < MinRidiciPrutok)
                    return chybaZadani("Chyba v zadani. Cirkulace nelze pocitat. Zmena M nevlivnuje tk");
            }
            v->Rezerva = K->M / 4.0;
            K->M = 1.0;
            Ridici(K) = v->McMin > 1.0 ? v->McMin : 1.0;
            v->MCV = 0.0;
            v->UrciMCV();
        }

        TRACE_INFO("Vypocet - 70%");
        Prubeh(70);
        const double tkLimit = tw1TV - dt;
        int c1 = 0, c2 = 0;
        CVetev* G = Dej_VetevMinTk();
        if (!G && nezavisle.Count == 0)
        {
            TRACE_INFO("Vypocet - konec");
            return konec(0);
        }
        if (G)
        {
            CVetev* hlavni = G->Dej_HlavniVetev(1);
            CVetev* H = nullptr;
            bool opusteno = false;
            for (;;)
            {
                ProUrovneCV(*this, maxUroven, true, [](CVetev* v) {
                    if (MaOkruhVetve(v)) v->UrciMCV();
                });
                PrepocitejOkruhy();
                ProVetve(SeznamVetvi, [](CVetev* v) { v->PriradIzolace(); });
                for (int s = 0; s < SeznamSablon.Count; s++)
                    if (SeznamSablon.Array.At(s)) SeznamSablon.Array.At(s)->PriradIzolace();
                PrepocitejOkruhy();
                G = Dej_VetevMinTk();
                while (G)
                {
                    CUsek* K = G->Dej_OdbockaOkruhu();
                    if (!K || G->Dej_tk() >= tkLimit) break;
                    const double novy = Ridici(K) + G->Rezerva;
                    Ridici(K) = novy > G->McMin ? novy : G->McMin;
                    for (CVetev* w = G; w;)
                    {
                        w->MCV = 0.0;
                        CUsek* p = w->UsekPripojeniTV;
                        w = p && p->Vetev != w ? p->Vetev : nullptr;
                    }
                    G->UrciMCV();
                    hlavni->UrciMCV();
                    PrepocitejOkruhy();
                    hlavni->PriradIzolace();
                    G->PriradIzolace();
                    PrepocitejOkruhy();
                    G = Dej_VetevMinTk();
                    c1++;
                    char text[80];
                    snprintf(text, sizeof text, "Mhv = %.0f kg/h; počet cyklů %d", hlavni->Dej_MCV(), c1);
                    AfxGetProgressSink()->SetText(text);
                    if (c1 > DavkaCyklu)
                    {
                        char otazka[200];
                        snprintf(otazka, sizeof otazka,
                                 "Proběhlo %d cyklů výpočtu cirkulační vody. Výpočet nebyl dokončen.\n"
                                 "Pokračovat ve výpočtu dalších %d cyklů?",
                                 DavkaCyklu, DavkaCyklu);
                        if (AfxMessageBox(otazka, MB_YESNO | MB_ICONQUESTION) == IDYES)
                            c1 = 0;
                        else
                            break;
                    }
                }
                H = Dej_VetevMaxTk();
                if (!H || !H->Dej_OdbockaOkruhu()) break;
                {
                    std::ostringstream s;
                    s << "Vmax = " << H->Cislo << ";  tk = " << H->Dej_tk() << ", krok = " << H->Rezerva;
                    TRACE_INFO(s.str().c_str());
                }
                if (c1 > DavkaCyklu || H->MCV == H->McMin)
                {
                    opusteno = true;
                    break;
                }
                const double odchylka = fabs(tkLimit - H->Dej_tk());
                if (!(odchylka > (OptimalizovatM ? dt / 10.0 : dt)))
                {
                    opusteno = true;
                    break;
                }
                bool zmena = false;
                ProVetve(SeznamVetvi, [&](CVetev* J) {
                    if (J == hlavni || !(J->Stav & (CVetev::PripojenaTV | CVetev::PripojenaCV)) || !MaOkruhVetve(J))
                        return;
                    CUsek* K = J->Dej_OdbockaOkruhu();
                    if (!K) return;
                    const double pred = Ridici(K);
                    const double novy = Ridici(K) - J->Rezerva;
                    Ridici(K) = novy > J->McMin ? novy : J->McMin;
                    if (Ridici(K) != pred) zmena = true;
                    J->MCV = 0.0;
                    J->Rezerva = J->Rezerva / 5.0 < 1.0 ? 1.0 : J->Rezerva / 5.0;
                    J->UrciMCV();
                    J->NastavPocatekCO();
                    J->NastavTeplotuOkruhu();
                });
                c2++;
                // With every control flow at its minimum the next cycle would repeat this one.
                if (!zmena) break;
            }
            std::ostringstream s;
            if (opusteno && H)
            {
                s << "Vypocet - 80%, pocet cyklu 2 = " << c2 << ", krok = " << H->Rezerva;
                TRACE_INFO(s.str().c_str());
                s.str("");
            }
            s << "pocet cyklu 1 = " << c1 << ", pocet cyklu 2 = " << c2;
            TRACE_INFO(s.str().c_str());
        }
    }
    else if (nezavisle.Count == 0)
    {
        TRACE_INFO("Vypocet - konec");
        return konec(0);
    }

    for (int i = 0; i < nezavisle.Count; i++)
    {
        CVetev* D = nezavisle.At(i);
        if (!D || D->UsekyTV.Count == 0 || !MaOkruhVetve(D)) continue;
        CUsek* K = D->Dej_OdbockaOkruhu();
        if (!K) continue;
        Ridici(K) = 1.0;
        D->MCV = 0.0;
        D->UrciMCV();
        D->NastavPocatekCO();
        if (D->tw1TV == D->Dej_tk()) return chybaZadani("Chyba v zadani. Cirkulace nelze pocitat. Zmena M neovlivnuje tk");
        auto prepocet = [&](bool dn) {
            D->MCV = 0.0;
            D->UrciMCV();
            if (dn) D->UrciDNCV();
            D->NastavPocatekCO();
            D->NastavTeplotuOkruhu();
        };
        Ridici(K) = 10000.0;
        prepocet(false);
        while (dt > D->tw1TV - D->Dej_tk())
        {
            Ridici(K) /= 2.0;
            prepocet(true);
            if (CUsek* c = D->Dej_PrvniUsekCV())
            {
                std::ostringstream s;
                s << "vmiz  = " << c->w;
                TRACE_INFO(s.str().c_str());
            }
            // An ambient within Δt of the inlet temperature never cools the circuit by Δt.
            if (!Hodnota(D->Dej_tk()) || Ridici(K) < MinRidiciPrutok)
                return chybaZadani("Chyba v zadani. Cirkulace nelze pocitat. Zmena M neovlivnuje tk");
        }
        while (D->tw1TV - D->Dej_tk() > dt)
        {
            Ridici(K) += 0.5;
            prepocet(true);
            if (!Hodnota(D->Dej_tk()))
                return chybaZadani("Chyba v zadani. Cirkulace nelze pocitat. Zmena M neovlivnuje tk");
        }
        if (D->McMin > Ridici(K))
        {
            Ridici(K) = D->McMin;
            prepocet(true);
        }
    }

    AfxGetProgressSink()->SetText("Určení DN, dPmin1");
    Prubeh(80);
    ProUrovneCV(*this, maxUroven, true, [&](CVetev* v) {
        if (!MaOkruhVetve(v)) return;
        v->VypocetCO();
        v->roTV = Kapalina.DejHustotu(v->tw1TV);
        v->UrciMCV();
        v->UrciDNCV();
        v->PriradVentily();
        v->NastavPocatekCO();
        v->NastavTeplotuOkruhu();
        v->Update_Pmin1CV();
        v->Pata.UrciPozadavek();
    });
    // Each branch above started its circuit from its own inlet temperature; a sub-circuit is
    // fed by its parent's circuit, so the temperatures are worked out once more from the
    // sources down, and the circulation back from the deepest level.
    PrepocitejOkruhy();
    AfxGetProgressSink()->SetText("Kontrola prac. bodu čerpadel");
    Prubeh(85);
    AfxGetProgressSink()->SetText("Určení SkDT1, SkDT2");
    Prubeh(90);
    ProUrovneCV(*this, maxUroven, false, [](CVetev* v) {
        if (!MaOkruhVetve(v)) return;
        auto tlaky = [v]() {
            v->UrciSkDT2CV();
            v->UrciDTVV();
            v->Pata.NavrhniVV();
            v->UrciSkDT1CV();
        };
        tlaky();
        if (v->Pata.Druh == 91)
        {
            v->Pata.KontrolaCerpadla();
            tlaky();
        }
        v->Pata.Vyhodnot();
    });

    ProVetve(SeznamVetvi, [&](CVetev* v) {
        if (!MaOkruhVetve(v)) return;
        for (int i = 0; i < v->UsekyOkruhu.Count; i++)
        {
            CUsek* u = v->UsekyOkruhu.Array.At(i);
            if (!u) continue;
            if (u->Priznaky & CUsek::OdbockaCV)
            {
                v->twkTV3 = u->tKon[0];
                v->MCV = u->M;
            }
            if (!u->Predchozi) v->tw1TV2 = u->tZac[0];
        }
        for (int i = 0; i < v->UsekyCV.Count; i++)
        {
            CUsek* c = v->UsekyCV.Array.At(i);
            if (!c) continue;
            const double ro = Hodnota(c->tVody) ? Kapalina.DejHustotu(c->tVody) : NoValue;
            c->Qu = Hodnota(ro) && ro > 0.0 && Hodnota(c->M) ? c->M / (ro * 3.6) : 0.0;
        }
        if (Hodnota(v->tw1TV2) && Hodnota(v->twkTV3)) v->dtTV = v->tw1TV2 - v->twkTV3;
    });
    ProVetve(SeznamVetvi, [](CVetev* v) { v->ZtratyOkruhu(); });

    Prubeh(100);
    SpocitejPouziti(0);
    TRACE_INFO("Vypocet - konec");
    return konec(1);
}
