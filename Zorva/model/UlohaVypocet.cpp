// The whole-job calculation, the stand-alone cooling calculation, the iterating calculation,
// the loop recalculation and the result reset of the job.
#include "Uloha.h"
#include "UlohaVypocet.h"
#include "UlohaPruchody.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "Podlahovka.h"
#include "Prubeh.h"
#include "afxseams.h"

namespace {

// ---- the program's own branch steps ----

void KrokUpdate_Q(CVetev* v) { v->Update_Q(); }
void KrokUpdate_M(CVetev* v, int vynulovat) { v->Update_M(vynulovat); }
void KrokUpdate_M_Okruhu(CVetev* v) { v->Vypocet_Jednotrubka(); }
void KrokPrizpusobZadDT1(CVetev* v) { v->Nastav_dtPodleZadDT1(); }
void KrokUpdate_dt(CVetev* v, int bezOchlazeni) { v->OchlazeniZpatecky(bezOchlazeni); }
void KrokVypocet_DN(CVetev* v) { v->Urceni_DN(); }
void KrokVypocet_DN_Ventilu(CVetev* v) { v->Urceni_DNVentilu(); }
void KrokDpmin1JednaVetev(CVetev* v) { v->dpmin1 = v->Update_Pmin1_JednaVetev(); }
void KrokVypocet(CVetev* v) { v->Vypocet(); }
int KrokyPaty(CVetev* v) { return v->Pata.KrokyVypoctu(); }
void KrokUpdate_Pmin1(CVetev* v) { v->Update_Pmin1(); }
void KrokPrepocitejSPodrizenymi(CVetev* v) { v->Prepocet(); }
void KrokUrciIzolaci(CVetev* v) { v->Urceni_Izolace(); }
void KrokOchlazeniPrivodu(CVetev* v) { v->OchlazeniPrivodu(); }
void KrokNulujOchlazeniUseku(CVetev* v) { v->NulujZtraty(); }
void KrokIteraceSTT(CVetev* v) { v->Iterace_dtTeles(); }
void KrokFixM(CUloha* u, int rezim) { u->VypocetFixM(rezim); }
void KrokPropojUseky(CVetev* v) { v->ObnovVazbyUseku(); }
void KrokVypocetTkusu(CVetev* v) { v->UrciTkusy(); }
void KrokPrenesBS(CVetev* v) { v->Predej_PrutokyTUV(); }
void KrokUpdate_M_BS(CVetev* v) { v->UrciPrutokyTUV(); }
void KrokVypocet_BS(CVetev* v) { v->Vypocet_BS(); }
void KrokZuzeni_useku(CVetev* v) { v->NastavPripojeniNaTvarovky(); }
void KrokBezOchlazeni(CVetev* v) { v->Update_useku_bez_ochlazeni(); }
void KrokNastavZapocitatQu(CVetev* v, int zapocitat) { v->NastavZapocitatQu(zapocitat); }
// The evaluation dialog works on the job and changes nothing the calculation needs; what it
// answers does not matter here.
void KrokHodnoceni(CUloha* u) { AfxDoModal(IDD_HODNOCENI_VYSLEDKU, NULL, u); }

const structKrokyVypoctu krokyProgramu = {
    KrokPropojUseky,
    KrokVypocetTkusu,
    KrokUpdate_Q,
    KrokUpdate_M,
    KrokUpdate_M_Okruhu,
    KrokPrizpusobZadDT1,
    KrokPrenesBS,
    KrokUpdate_dt,
    KrokUpdate_M_BS,
    KrokVypocet_BS,
    KrokVypocet_DN,
    KrokVypocet_DN_Ventilu,
    KrokZuzeni_useku,
    KrokDpmin1JednaVetev,
    KrokVypocet,
    KrokyPaty,
    KrokUpdate_Pmin1,
    KrokPrepocitejSPodrizenymi,
    KrokBezOchlazeni,
    KrokUrciIzolaci,
    KrokOchlazeniPrivodu,
    KrokNulujOchlazeniUseku,
    KrokIteraceSTT,
    KrokNastavZapocitatQu,
    KrokFixM,
    KrokHodnoceni,
};

const structKrokyVypoctu* kroky = &krokyProgramu;

#define KROK(jmeno, ...)                                                                                      \
    do {                                                                                                      \
        if (KrokyVypoctu().jmeno)                                                                             \
            KrokyVypoctu().jmeno(__VA_ARGS__);                                                                \
    } while (0)

// The wait cursor's calls and how many shows are open.
const structKurzorCekani* kurzorCekani = nullptr;
int hloubkaKurzoru = 0;

} // namespace

const structKurzorCekani* NastavKurzorCekani(const structKurzorCekani* kurzor)
{
    const structKurzorCekani* predchozi = kurzorCekani;
    kurzorCekani = kurzor;
    return predchozi;
}

CKurzorCekani::CKurzorCekani()
{
    if (hloubkaKurzoru++ == 0 && kurzorCekani && kurzorCekani->Zobraz)
        kurzorCekani->Zobraz();
}

CKurzorCekani::~CKurzorCekani()
{
    if (--hloubkaKurzoru == 0 && kurzorCekani && kurzorCekani->Obnov)
        kurzorCekani->Obnov();
}

const structKrokyVypoctu* NastavKrokyVypoctu(const structKrokyVypoctu* nove)
{
    const structKrokyVypoctu* predchozi = kroky;
    kroky = nove ? nove : &krokyProgramu;
    return predchozi;
}

const structKrokyVypoctu& KrokyVypoctu()
{
    return *kroky;
}

// ---- passes over the branches ----

static bool JePripojena(const CVetev* v)
{
    return (v->Stav & 0x4) != 0;
}

// The pressure requirements of the whole job as one branch: the network of a main branch is
// sized as one, a connected branch needs nothing of its own.
void CUloha::Dpmin1JakoJednaVetev()
{
    ProVetve([](CVetev* v) {
        if (!JePripojena(v))
            KROK(Vypocet_dpmin1_JednaVetev, v);
        else
            v->dpmin1 = 0;
    });
}

void CUloha::PozadavekTlakuVetve(CVetev* v)
{
    if (JakoJednaVetev == 1) {
        if (!JePripojena(v))
            KROK(Vypocet_dpmin1_JednaVetev, v);
        else
            v->dpmin1 = 0;
    } else
        KROK(Update_Pmin1, v);
}

// The cooling of the supply lowers the temperatures at the consumers below, which changes
// their flows and with them the cooling: repeated until the flows of the feeding branches
// settle, with at most ten flow checks in all.
void CUloha::IteraceOchlazeniPrutoku()
{
    int n = 0;
    for (;;) {
        ProVetve([](CVetev* v) {
            if (!JePripojena(v))
                KROK(OchlazeniPrivodu, v);
        });
        ProVetvePodleUrovne([](CVetev* v) { KROK(Update_dt, v, 0); });
        bool znovu = false;
        for (int i = 0; i < Vetve.Array.Count && !znovu; i++) {
            CVetev* v = Vetve.Array.At(i);
            if (!v || !v->MaPodrizeneVetve())
                continue;
            const double m0 = v->Dej_M1();
            KROK(Update_M, v, 0);
            const double m1 = v->Dej_M1();
            n++;
            if (fabs(m0 - m1) > m0 / 10000.0 && n < 10)
                znovu = true;
        }
        if (!znovu)
            break;
    }
}

void CUloha::Vypocet_Ochlazeni()
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_Ochlazeni()");
    ProVetvePodleUrovne([](CVetev* v) {
        KROK(Update_Q, v);
        KROK(Update_M, v, 0);
        KROK(Update_dt, v, 1);
    });
    IteraceOchlazeniPrutoku();
}

int CUloha::Vypocet_ulohy(int zobrazitZpravy)
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_ulohy(%d)", zobrazitZpravy);
    VypocetBezi = 0;
    NulujVysledky();
    VypocetBytovychStanic = 0;

    const bool sVykresem = HandleVykresu && GrafModul && !VypocetZGrafModulu;
    if (sVykresem) {
        GrafModul->ObnovUseky();
        GrafModul->ObnovVetve();
    }

    if (!KontrolaPredVypoctem(zobrazitZpravy)) {
        if (VypocetProTisk)
            AfxMessageBox("Výpočet neproběhl. Tisk protokolu není vhodný.", MB_OK);
        return 0;
    }

    VypocetBezi = 1;
    // The sections size their fittings by the job's option of the narrowing at pressed joints.
    CUsek::PouzitD2f = ZuzeniLisovanychSpoju ? 1 : 0;
    PrepocitejSmycky();
    {
        CKurzorCekani kurzor;
        UlozAutomatickouZalohu();
        CPrubehVypoctu prubeh("Probíhá výpočet            ");
        prubeh.Pozice(5);

        NastavUrovneVetvi();
        PriradPodlaziUsekum();

        const int tkusy = TkusySoucinitelOdporu;
        ProVetve([tkusy](CVetev* v) {
            KROK(PropojUseky, v);
            if (tkusy)
                KROK(VypocetTkusu, v);
        });

        VypocetBytovychStanic = (BytoveStanice && MaOhrevTV() == 1) ? 1 : 0;
        const int bs = VypocetBytovychStanic;

        ProVetvePodleUrovne([bs](CVetev* v) {
            KROK(Update_Q, v);
            KROK(Update_M, v, 0);
            if (v->typ == 6 || v->typ == 7) {
                KROK(Update_M_Okruhu, v);
                if (v->ZadDT1 > 0 && v->ZadDT1 != v->dpmin1)
                    KROK(PrizpusobZadDT1, v);
            }
            if (bs == 1)
                KROK(PrenesBS, v);
            KROK(Update_dt, v, 1);
        });
        if (bs == 1)
            ProVetve([](CVetev* v) {
                KROK(Update_M_BS, v);
                KROK(Vypocet_BS, v);
            });

        prubeh.Krok("Určení DN, dPmin1", 10);
        if (JakoJednaVetev == 1) {
            const int zuzeni = ZuzeniLisovanychSpoju;
            ProVetve([zuzeni](CVetev* v) {
                if (v->Kapalina)
                    v->ro = v->Kapalina->Dej_ro(v->tw1);
                KROK(Vypocet_DN, v);
                KROK(Vypocet_DN_Ventilu, v);
                if (zuzeni)
                    KROK(Zuzeni_useku, v);
            });
            Dpmin1JakoJednaVetev();
        } else
            ProVetvePodleUrovne([](CVetev* v) { KROK(Vypocet, v); });

        prubeh.Krok("Kontrola prac. bodu čerpadel", 20);
        int ventilPaty = 0;
        ProVetvePodleUrovne([&ventilPaty](CVetev* v) {
            if (KrokyVypoctu().KrokyPaty && KrokyVypoctu().KrokyPaty(v))
                ventilPaty = 1;
        });
        if (ventilPaty) {
            if (JakoJednaVetev == 1)
                Dpmin1JakoJednaVetev();
            else
                ProVetvePodleUrovne([](CVetev* v) { KROK(Update_Pmin1, v); });
        }

        prubeh.Krok("Výpočet ochlazení", 30);
        if (VypocetOchlazovani) {
            IteraceOchlazeniPrutoku();
            prubeh.Krok("Kontrola prac. bodu čerpadel", 40);
            ProVetvePodleUrovne([this](CVetev* v) {
                KROK(KrokyPaty, v);
                PozadavekTlakuVetve(v);
            });
            ProVetve([](CVetev* v) {
                if (v->MaPodrizeneVetve())
                    KROK(PrepocitejSPodrizenymi, v);
            });
        } else {
            ProVetvePodleUrovne([](CVetev* v) { KROK(Update_dt, v, 1); });
            ProVetve([](CVetev* v) { KROK(Update_useku_bez_ochlazeni, v); });
        }

        prubeh.Krok("Určení izolace", 50);
        ProVetve([](CVetev* v) { KROK(UrciIzolaci, v); });

        prubeh.Krok("Výpočet ochlazení", 70);
        if (VypocetOchlazovani) {
            ProVetve([](CVetev* v) {
                if (!JePripojena(v))
                    KROK(OchlazeniPrivodu, v);
            });
            ProVetvePodleUrovne([](CVetev* v) { KROK(Update_dt, v, 0); });
        } else
            ProVetve([](CVetev* v) { KROK(NulujOchlazeniUseku, v); });

        prubeh.Pozice(100);
        SpocitejMaterial(0);
    }

    if (!KontrolaPoVypoctu(zobrazitZpravy)) {
        VypocetBezi = 0;
        return 0;
    }
    if ((Priznaky & 128) && (RezimVypoctu == 0 || RezimVypoctu == 1))
        KROK(FixM, this, RezimVypoctu);
    ZmenenoProVypocet = 0;
    if (this == Uloha)
        PotrebaPrepoctu = 0;
    if (sVykresem) {
        GrafModul->ObnovVykres();
        GrafModul->ObnovUseky();
        GrafModul->ObnovTabulky();
    }
    VypocetBezi = 0;
    return 1;
}

// ---- the iterating calculation ----

double CUloha::Dej_MHlavnichVetvi()
{
    double m = 0.0;
    ProVetve([&m](CVetev* v) {
        if (v->MaPodrizeneVetve() || v->JeSamostatna())
            m += v->Dej_M1();
    });
    return m;
}

void CUloha::IteraceOchlazeniVetvi()
{
    ProVetve([](CVetev* v) { KROK(IteraceSTT, v); });
}

void CUloha::VypocetSIteraci(int bezHodnoceni, int zobrazitZpravy)
{
    CALL_STACK_MESSAGE("CUloha::VypocetSIteraci(%d, %d)", bezHodnoceni, zobrazitZpravy);
    if (!Vypocet_ulohy(zobrazitZpravy))
        return;
    const bool vazba = ZapocitatQu || StredniTeplotaTelesa;
    {
        CKurzorCekani kurzor;
        int k = 0;
        for (;;) {
            k++;
            double m0 = 0.0;
            if (vazba)
                m0 = Dej_MHlavnichVetvi();
            if (StredniTeplotaTelesa) {
                IteraceOchlazeniVetvi();
                Vypocet_ulohy(0);
            }
            const double q0 = DataTalvek.SumaQTp();
            if (ZapocitatQu)
                DataTalvek.Update_QTp(1);
            const double q1 = DataTalvek.SumaQTp();
            if (q1 != q0) {
                Vypocet_ulohy(0);
                if (StredniTeplotaTelesa) {
                    IteraceOchlazeniVetvi();
                    Vypocet_ulohy(0);
                }
            }
            if (!vazba)
                break;
            const double m1 = Dej_MHlavnichVetvi();
            if (!(fabs(m0 - m1) > m0 / 10000.0 && k < 10))
                break;
        }
        ObnovOknoUlohy((WPARAM)-1, 0);
    }
    if (!bezHodnoceni)
        KROK(Hodnoceni, this);
}

// ---- loops and the result reset ----

// The engine takes the loops' results over; the catalogue links and the totals follow them.
void CUloha::VypocetSmycek()
{
    CALL_STACK_MESSAGE("CUloha::VypocetSmycek()");
    if (::VypocetSmycek(this)) {
        LinkKUZak();
        SpocitejMaterial(0);
    }
}

void CUloha::PrepocitejSmycky()
{
    CALL_STACK_MESSAGE("CUloha::PrepocitejSmycky()");
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            if (u && u->Spotrebic && u->Spotrebic->typ == 6) {
                VypocetSmycek();
                return;
            }
        }
    }
}

void CUloha::NulujVysledky()
{
    TvarovkySpecPracovni.DeleteAll();
    ProVetve([](CVetev* v) {
        // The flows of the last real distribution go with the results. The apartment-station
        // records are handed up afresh by every run; kept, they would be counted twice.
        for (TIdPtrArray<CUsek>* seznam : {&v->PrivodniUseky, &v->ZpatecniUseky})
            for (int i = 0; i < seznam->Array.Count; i++)
                if (CUsek* u = seznam->Array.At(i)) {
                    u->M_Predchozi = 0.0;
                    u->PrutokyTUV.clear();
                }
        v->MinSpotrebic = v->MaxSpotrebic = nullptr;
        v->NulujVysledkyVetve();
    });
}
