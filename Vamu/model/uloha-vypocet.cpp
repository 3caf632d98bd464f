// The calculation of the water distribution over the whole job: the input check, the order of
// the branch steps by level (deepest first), the progress reports, the critical sections and
// the evaluation with its questions and notes.
#include "Uloha.h"

#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUVentil.h"
#include "Spotrebic.h"
#include "VyhodnoceniVypoctu.h"
#include "afxseams.h"
#include "afxwnd.h"
#include "commdef.h"
#include "trace.h"

namespace {

bool Hodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// The progress display: the model reports to the class library's progress sink, which the
// program turns into its main window's progress messages.
void PrubehOtevri(const char* text)
{
    AfxGetProgressSink()->Open(text);
}

void PrubehText(const char* text)
{
    AfxGetProgressSink()->SetText(text);
}

void PrubehPozice(int pozice)
{
    AfxGetProgressSink()->SetPos(pozice);
}

void PrubehZavri()
{
    AfxGetProgressSink()->Close();
}

template <class F>
void ProVetve(const TIdPtrArray<CVetev>& vetve, F f)
{
    for (int i = 0; i < vetve.Count; i++)
        if (CVetev* v = vetve.Array.At(i)) f(v);
}

template <class F>
void ProSeznamy(CVetev* v, F f)
{
    TIdPtrArray<CUsek>* seznamy[3] = {&v->UsekySV, &v->UsekyTV, &v->UsekyCV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
            if (CUsek* u = seznam->Array.At(i)) f(u);
}

bool MaSpotrebicDruhu(const TIdPtrArray<CUsek>& seznam, int druh)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        const CUsek* u = seznam.Array.At(i);
        if (u && u->Spotrebic && u->Spotrebic->Druh == druh) return true;
    }
    return false;
}

bool MaZnacku(const TIdPtrArray<CUsek>& seznam, int znacka)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && (seznam.Array.At(i)->Priznaky & znacka)) return true;
    return false;
}

}  // namespace

// Per level, deepest first: every branch of the level in list order.
template <class F>
void ProUrovne(CUloha& uloha, F f)
{
    const int max = uloha.Dej_MaxUroven();
    for (int L = max; L >= 0; L--)
        ProVetve(uloha.SeznamVetvi, [&](CVetev* v) {
            if (v->Uroven == L) f(v);
        });
}

int CUloha::MaOkruhCV() const
{
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->UsekyCV.Count > 0) return 1;
    return 0;
}

void CUloha::UrciUrovne()
{
    ProVetve(SeznamVetvi, [](CVetev* v) {
        if (v->Stav & (CVetev::PripojenaSV | CVetev::PripojenaTV | CVetev::PripojenaCV))
            v->Dej_Uroven();
        else
            v->Uroven = 0;
    });
}

int CUloha::Dej_MaxUroven()
{
    UrciUrovne();
    int max = 0;
    ProVetve(SeznamVetvi, [&](CVetev* v) {
        if (v->Uroven > max) max = v->Uroven;
    });
    return max;
}

void CUloha::NulujVysledky(int prvky)
{
    ProVetve(SeznamVetvi, [&](CVetev* v) { v->NulujVysledky(prvky); });
    for (int i = 0; i < SeznamSablon.Count; i++)
        if (SeznamSablon.Array.At(i)) SeznamSablon.Array.At(i)->NulujVysledky();
}

int CUloha::Vypocet_ulohy()
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_ulohy()");
    int vysledek;
    if (MaOkruhCV())
        vysledek = Vypocet_vst(1, 0) && Vypocet_vc();
    else
        vysledek = Vypocet_vst(1, 0);
    if (!vysledek) return 0;
    ProVetve(SeznamVetvi, [](CVetev* v) { ProSeznamy(v, [](CUsek* u) { u->Priznaky &= ~CUsek::Kriticky; }); });
    ProVetve(SeznamVetvi, [](CVetev* v) {
        v->OznacKritickyUsek(0);
        v->OznacKritickyUsek(1);
    });
    VyhodnotVysledky();
    return 1;
}

int CUloha::KontrolaVstupu(int zpravy)
{
    CALL_STACK_MESSAGE("CUloha::KontrolaVstupu(%d)", zpravy);
    if (Kapalina.JePrazdna())
    {
        if (zpravy) AfxMessageBox("Není určena kapalina. Výpočet nelze provést.");
        return 0;
    }
    double tmin = DBL_MAX, tmax = -DBL_MAX;
    ProVetve(SeznamVetvi, [&](CVetev* v) {
        for (double t : {v->tw1SV, v->tw1TV})
        {
            if (t < tmin) tmin = t;
            if (t > tmax) tmax = t;
        }
    });
    double fmin = 0.0, fmax = 0.0;
    if (SeznamVetvi.Count > 0 && Kapalina.Dej_RozsahTeplot(fmin, fmax) && (fmin > tmin || tmax > fmax))
    {
        // Outside the fluid's table the properties are guesses: refused even in silence.
        char text[200];
        snprintf(text, sizeof text,
                 "Rozsah výpočtových teplot %.1fC° - %.1fC° je mimo rozsah katalogových údajů vybrané "
                 "kapaliny.\nVýpočet nelze provést.",
                 tmin, tmax);
        AfxMessageBox(text);
        return 0;
    }
    for (int i = 0; i < SeznamVetvi.Count; i++)
    {
        CVetev* v = SeznamVetvi.Array.At(i);
        if (!v) continue;
        if (v->UsekyCV.Count > 0 && !v->Dej_UsekOhrivace() && v->UsekPripojeniTV && !v->UsekPripojeniCV)
        {
            if (zpravy)
            {
                const CVetev* rodic = v->UsekPripojeniTV->Vetev;
                const int n = rodic ? rodic->Cislo : 0;
                char text[600];
                if (rodic && (rodic->Volby & CVetev::Nesymetrie))
                    snprintf(text, sizeof text,
                             "V nadřízené větvi V%d není pokračovaní cirkulacního okruhu z větve V%d.\n"
                             "Protože má nadřízená větev V%d nastavený atribut \"Nesymetrická\",\n"
                             "je třeba pokračovani cirkulačního okruhu v nadřízené větvi zadat.",
                             n, v->Cislo, n);
                else
                    snprintf(text, sizeof text,
                             "V nadřízené větvi V%d není pokračovaní cirkulacního okruhu z větve V%d.\n"
                             "Protože má nadřízená větev nastavený atribut \"Symetrická\",\n"
                             "stačí v nadřízené větvi V%d větev V%d odpojit a znovu připojit a pokračování "
                             "cirkulačího okruhu se samo naváže.",
                             n, v->Cislo, n, v->Cislo);
                AfxMessageBox(text);
            }
            return 0;
        }
        if (!v->KontrolaVypoctu(zpravy)) return 0;
        if (zpravy && v->UsekyCV.Count > 0 && !MaSpotrebicDruhu(v->UsekyCV, CSpotrebic::Podvetev) &&
            !MaZnacku(v->UsekyTV, CUsek::OdbockaCV))
        {
            char text[120];
            snprintf(text, sizeof text, "Ve větvi V%d není v TV sekci určena odbočka do cirkulačního okruhu.", v->Cislo);
            if (AfxMessageBox(text, MB_OKCANCEL) == IDCANCEL) return 0;
        }
    }
    if (LisovaneSpoje) ProVetve(SeznamVetvi, [](CVetev* v) { ProSeznamy(v, [](CUsek* u) { u->DoplnRedukce(); }); });
    if (zpravy)
    {
        double omin = DBL_MAX, omax = -DBL_MAX;
        ProVetve(SeznamVetvi, [&](CVetev* v) {
            ProSeznamy(v, [&](CUsek* u) {
                if (!Hodnota(u->to)) return;
                if (u->to < omin) omin = u->to;
                if (u->to > omax) omax = u->to;
            });
        });
        if (omin != DBL_MAX && omin != omax)
        {
            char text[300];
            snprintf(text, sizeof text,
                     "V úloze jsou úseky s rozdílnou teplotou okolí.\nMinimální teplota okolí = %.0f°C\n"
                     "Maximalní teplota okolí = %.0f°C\nTeplota okolí úseků ovlivňuje vypočet "
                     "ochlazování(oteplování) media.",
                     omin, omax);
            AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
        }
    }
    LinkKUZak();
    LinkSpotrebice(*this);
    LinkPodlazi();
    return 1;
}

int CUloha::Vypocet_vst(int zpravy, int prvky)
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_vst(%d, %d)", zpravy, prvky);
    NulujVysledky(prvky);
    if (!KontrolaVstupu(zpravy)) return 0;
    TRACE_INFO("Probíhá výpočet");
    CWaitCursor kurzor;
    char titulek[40];
    snprintf(titulek, sizeof titulek, "%-27s", "Probíhá výpočet");
    PrubehOtevri(titulek);
    PrubehPozice(5);

    PrubehText("Výpočty v šablonách");
    PrubehPozice(30);
    const double roSV = Kapalina.DejHustotu(tw1SV), roTV = Kapalina.DejHustotu(tw1TV);
    for (int s = 0; s < SeznamSablon.Count; s++)
        if (CSablona* sablona = SeznamSablon.Array.At(s))
            ProVetve(sablona->Vetve, [&](CVetev* v) {
                v->Propoj(6);
                v->roSV = roSV;
                v->roTV = roTV;
                if (KoefTKusu) v->ProvedUseky(CVetev::KrokTkusy);
                v->UrciM();
                v->Vypocet();
            });

    UrciUrovne();
    ProVetve(SeznamVetvi, [&](CVetev* v) {
        v->Propoj(6);
        v->roSV = roSV;
        v->roTV = roTV;
        if (KoefTKusu) v->ProvedUseky(CVetev::KrokTkusy);
    });
    ProUrovne(*this, [](CVetev* v) { v->UrciM(); });

    PrubehText("Určení DN, dPmin1");
    PrubehPozice(40);
    ProUrovne(*this, [](CVetev* v) { v->Vypocet(); });
    ProUrovne(*this, [&](CVetev* v) {
        v->SkDT1SV = v->UsekPripojeniSV ? DTSV - v->UsekPripojeniSV->Dej_dpCestySoustavy() : DTSV;
        v->SkDT1TV = v->UsekPripojeniTV ? DTTV - v->UsekPripojeniTV->Dej_dpCestySoustavy() : DTTV;
    });
    ProVetve(SeznamVetvi, [](CVetev* v) { v->NastavTeploty(); });

    PrubehText("Určení izolace");
    PrubehPozice(70);
    ProVetve(SeznamVetvi, [](CVetev* v) { v->ProvedUseky(CVetev::KrokIzolace); });
    ProVetve(SeznamVetvi, [](CVetev* v) { v->PriradIzolace(); });
    for (int s = 0; s < SeznamSablon.Count; s++)
        if (CSablona* sablona = SeznamSablon.Array.At(s))
        {
            sablona->NastavTeploty();
            sablona->PriradIzolace();
        }
    ProVetve(SeznamVetvi, [](CVetev* v) {
        if (CUsek* ohrivac = v->Dej_UsekOhrivace())
        {
            ohrivac->M = v->Dej_MTV();
            ohrivac->UrciRychlost(v->roSV);
        }
    });

    PrubehPozice(100);
    SpocitejPouziti(0);
    PrubehZavri();
    NeplatneVysledky = 0;
    return 1;
}

void CUloha::VyhodnotVysledky()
{
    CALL_STACK_MESSAGE("CUloha::VyhodnotVysledky()");
    // Partner valves: a balancing valve at a foot that throttles less than the job asks.
    bool konec = false;
    const int max = Dej_MaxUroven();
    for (int L = max; L >= 0 && !konec; L--)
        for (int i = 0; i < SeznamVetvi.Count && !konec; i++)
        {
            CVetev* v = SeznamVetvi.Array.At(i);
            if (!v || v->Uroven != L || !(v->Stav & CVetev::PripojenaCV) || !v->UsekPripojeniCV) continue;
            if (!v->PartnerskyVentil || !(dpPartner > 0) || !(v->Pata.Dej_NastaveniPrvku131() > 0.0)) continue;
            CPrvekPatyVetve* vv = v->Pata.Dej_Prvek(131);
            const CDNVentilu* velikost = vv ? vv->Dej_VelikostVentilu() : nullptr;
            if (!vv || !velikost) continue;
            const int dpv = Dej_dpKv(vv->kv, v->MCV, v->roSV);
            if (!(dpv < dpPartner)) continue;
            CVetev* rodic = v->UsekPripojeniCV->Vetev;
            const char* oznaceni = vv->Ventil ? vv->Ventil->OznaceniTypu : "";
            char text[400];
            if (!Hodnota(vv->Nastaveni))
            {
                snprintf(text, sizeof text,
                         "Na partnerském ventilu (vyvažovací ventil %s)u paty větve V%d\nnení urcena hodnota nastavení.",
                         oznaceni, v->Cislo);
                AfxMessageBox(text, MB_OK | MB_ICONWARNING);
                konec = true;
                break;
            }
            double prvni = NoValue;
            velikost->Dej_TextNastaveni(0, &prvni);
            if (Hodnota(prvni) && vv->Nastaveni == prvni)
            {
                snprintf(text, sizeof text,
                         "Na partnerském ventilu (vyvažovací ventil %s)u paty větve V%d\nnelze dosáhnout tlakovou "
                         "ztrátu %d.\nVentil je již nastaven na nejmenší možnou hodnotu kv.",
                         oznaceni, v->Cislo, dpPartner);
                AfxMessageBox(text, MB_OK | MB_ICONWARNING);
                konec = true;
                break;
            }
            const int rodicCislo = rodic ? rodic->Cislo : 0;
            const int nova = dpPartner + (rodic ? rodic->ZadDT1CV : 0) - dpv;
            structPartnerskyVentil dlg;
            char radek[300];
            snprintf(radek, sizeof radek,
                     "Na partnerském ventilu (vyvažovací ventil %s) u paty větve @tV%d@n je tlaková ztráta menší "
                     "než @t%d@n Pa",
                     oznaceni, v->Cislo, dpPartner);
            dlg.Radky.push_back(radek);
            dlg.Radky.push_back("zadaných na kartě Zakázka/Parametry výpočtu");
            dlg.Radky.push_back("Opatření:");
            dlg.Radky.push_back("1. Přednostně prověřit možnost použití ventilu s menším DN. Zadat menší DN "
                                "vyvažovacího ventilu.");
            snprintf(radek, sizeof radek,
                     "2. Pokud tento postup nepomůže nebo ho nelze aplikovat, je třeba do vstupního pole @tZadDT1@n "
                     "nadřízené větve @tV%d@n",
                     rodicCislo);
            dlg.Radky.push_back(radek);
            if (vv->Ventil && vv->Ventil->Kod == 129)
            {
                snprintf(radek, sizeof radek, "zadat hodnotu @t%d@n Pa.", nova);
                dlg.Radky.push_back(radek);
                snprintf(radek, sizeof radek,
                         "Toto navýšení dispozičního tlaku pro nadřazenou větev @tV%d@n vyvolá přestavení "
                         "vyvažovacích ventilů podřízených větví tak,",
                         rodicCislo);
                dlg.Radky.push_back(radek);
                dlg.Radky.push_back("aby byl přebytečný dispoziční tlak zpracován. Na posuzovaném ventilu bude "
                                    "dosaženo požadované tlakové ztráty.");
                snprintf(radek, sizeof radek, "Zadat do vstupního pole @tZadDT1@n větve @tV%d@n hodnotu @t%d@n Pa?",
                         rodicCislo, nova);
                dlg.Otazka = radek;
                if (AfxDoModal(IDD_VODA_PARTNERSKY_VENTIL, nullptr, &dlg) == IDYES && rodic)
                {
                    rodic->ZadDT1CV = nova;
                    Zmeneno = 1;
                    NeplatneVysledky = NeplatneVysledkyCV = 1;
                    konec = true;
                }
            }
            else
            {
                dlg.Radky.push_back("zadat vyšší hodnotu dispozičního tlaku");
                snprintf(radek, sizeof radek,
                         "Toto navýšení dispozičního tlaku pro nadřazenou větev @tV%d@n vyvolá přestavení "
                         "vyvažovacích ventilů podřízených větví.",
                         rodicCislo);
                dlg.Radky.push_back(radek);
                AfxDoModal(IDD_VODA_PARTNERSKY_VENTIL, nullptr, &dlg);
            }
        }

    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->Pata.Vyhodnoceni == 5)
        {
            AfxDoModal(IDD_VODA_UPOZORNENI, nullptr, nullptr);
            break;
        }

    structSeznamZprav info;
    info.Titulek = "Info";
    ProVetve(SeznamVetvi, [&](CVetev* v) {
        if (!v->Pata.Cerpadlo || v->Pata.CerpadloVyhovuje <= 1) return;
        const char* soubor = v->Pata.KatCerpadlo.Soubor;
        char duvod[360] = "";
        if (v->Pata.CerpadloVyhovuje == 2)
            snprintf(duvod, sizeof duvod, "nebyl nalezen soubor \"%s\"", soubor);
        else if (v->Pata.CerpadloVyhovuje == 3)
            snprintf(duvod, sizeof duvod, "nebylo nalezeno souboru \"%s\"", soubor);
        char radek[420];
        snprintf(radek, sizeof radek, "Ve větvi %s nebylo hodnoceno čerpadlo protože %s", v->DejOznaceni(), duvod);
        info.Radky.push_back(radek);
    });
    if (!info.Radky.empty()) AfxDoModal(IDD_VODA_SEZNAM, nullptr, &info);

    ProVetve(SeznamVetvi, [&](CVetev* v) {
        for (int i = 0; i < v->UsekyCV.Count; i++)
        {
            const CUsek* u = v->UsekyCV.Array.At(i);
            if (!u || !Hodnota(u->tKon[0]) || !(u->tKon[0] < Kapalina.BodTuhnuti)) continue;
            char text[160];
            snprintf(text, sizeof text,
                     "Teplota vody v cirkulačním potrubí větve V%d je nižší než 0°C.\nVýpočet cirkulace není možný.",
                     v->Cislo);
            AfxMessageBox(text, MB_OK | MB_ICONERROR);
            CVetev* w = v;
            for (int krok = 0; w && krok < 1000; krok++)
            {
                w->NulujVysledkyCV(1);
                CUsek* p = w->UsekPripojeniTV;
                w = p && p->Vetev != w ? p->Vetev : nullptr;
            }
            break;
        }
    });
}
