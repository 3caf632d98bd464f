// Supply temperatures and radiator drops for a building insulated afterwards: each chosen
// branch gets the lowest whole-degree tw1 at which its radiators still meet their design
// outputs, then every radiator's drop dt3 is moved in tenths of a kelvin towards its output.
#include "Uloha.h"
#include "UlohaPruchody.h"
#include "UlohaVypocet.h"

#include <float.h>
#include <stdio.h>

#include <memory>
#include <vector>

#include "CallStack.h"
#include "Globals.h"
#include "commdef.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

bool JeTelesoSeZaznamem(const CUsek* u)
{
    return u && u->Spotrebic && u->Spotrebic->typ == 1 && u->Spotrebic->teleso;
}

// A search in whole degrees never needs more steps than this; a radiator whose output never
// crosses its design output must not keep the search going.
const int MaxKrokuTw1 = 400;
// Steps of 0.1 K between the limits of the drop; the same guard.
const int MaxKrokuDt3 = 10000;

} // namespace

int CUloha::Vypocet_tw1_zto(int novyVyber)
{
    CALL_STACK_MESSAGE("CUloha::Vypocet_tw1_zto(%d)", novyVyber);
    int pocetVetvi = 0;
    ProVetve([&pocetVetvi](CVetev*) { pocetVetvi++; });
    if (pocetVetvi == 0)
        return 0;

    std::unique_ptr<CKurzorCekani> kurzor(new CKurzorCekani);
    CPrubehVypoctu prubeh("Probíhá výpočet tw1  ");
    prubeh.Pozice(1);

    const double dtMin = dt3Min;
    ProVetve([dtMin](CVetev* v) {
        for (int i = 0; i < v->PrivodniUseky.Array.Count; i++) {
            CUsek* u = v->PrivodniUseky.Array.At(i);
            if (JeTelesoSeZaznamem(u))
                u->Spotrebic->Nastav_dt(dtMin);
        }
    });

    // The branches to search, in list order.
    std::vector<CVetev*> vybrane;
    if (novyVyber) {
        ProVetve([](CVetev* v) {
            v->Stav &= ~0x100u;
            v->FixTw1 = 0;
        });
        ProVetve([&vybrane](CVetev* v) {
            if (v->JeSamostatna())
                vybrane.push_back(v);
            else if (v->MaPodrizeneVetve()) {
                TIndirectArray<CVetev> podrizene(8, 8, 0);
                v->Dej_PodrizeneVetve(podrizene);
                bool nizsi = false;
                for (int i = 0; i < podrizene.Count; i++) {
                    CVetev* p = podrizene.At(i);
                    if (p && p != v && p->tw1 < v->tw1) {
                        vybrane.push_back(p);
                        nizsi = true;
                    }
                }
                podrizene.DetachAll();
                if (!nizsi)
                    vybrane.push_back(v);
            }
        });
        for (CVetev* v : vybrane)
            v->Stav |= 0x100u;
    } else
        ProVetve([&vybrane](CVetev* v) {
            if (v->Stav & 0x100u)
                vybrane.push_back(v);
        });

    const bool ochlazovani = VypocetOchlazovani != 0;
    const bool chlazeni = RezimVypoctu == 1;
    auto predej = [ochlazovani](CVetev* v) {
        if (ochlazovani)
            v->OchlazeniPrivoduTw1();
        else
            v->Predej_tw1();
    };
    auto ulozRezim = [chlazeni](CVetev* v) {
        if (chlazeni)
            v->tw1_C = v->tw1;
        else
            v->tw1_H = v->tw1;
    };

    for (CVetev* B : vybrane) {
        if (B->FixTw1) {
            predej(B);
            continue;
        }
        CSpotrebic* R = nullptr;
        double r = B->Dej_PomerVykonu(R);
        if (r == DBL_MAX)
            continue;
        char zprava[512];
        if (R && r > 1.0) {
            const double t = R->Dej_ti();
            bool prerusena = false;
            for (int krok = 0; R && r > 1.0; krok++) {
                B->tw1 -= 1.0;
                if (t + 1.0 >= B->tw1 || krok >= MaxKrokuTw1) {
                    snprintf(zprava, sizeof zprava,
                             "Ve větvi %s je teplota tw1 = %.0f°C.\nSpotřebič %s má příliš vysoký výkon.\n"
                             "Výpočet větve nelze dokončit.",
                             B->DejOznaceni(), B->tw1, R->Dej_Nazev());
                    AfxMessageBox(zprava, MB_OK);
                    prerusena = true;
                    break;
                }
                predej(B);
                // A radiator that no longer gives any output leaves R as it was: the
                // downward search then goes on to its limit.
                r = B->Dej_PomerVykonu(R);
            }
            if (!prerusena) {
                B->tw1 += 1.0;
                ulozRezim(B);
                predej(B);
            }
        } else if (R && r < 1.0) {
            bool prerusena = false;
            while (R && r < 1.0) {
                B->tw1 += 1.0;
                if (B->tw1 >= 99.0) {
                    snprintf(zprava, sizeof zprava,
                             "Ve větvi %s je teplota tw1 = 99°C\nSpotřebič %s má příliš nízký výkon.\n"
                             "Výpočet větve nelze dokončit.",
                             B->DejOznaceni(), R->Dej_Nazev());
                    AfxMessageBox(zprava, MB_OK);
                    prerusena = true;
                    break;
                }
                predej(B);
                // A radiator that no longer gives any output leaves R as it was: the
                // downward search then goes on to its limit.
                r = B->Dej_PomerVykonu(R);
            }
            if (!prerusena) {
                B->tw1 -= 1.0;
                ulozRezim(B);
                predej(B);
            }
        }
    }

    if (ochlazovani)
        Vypocet_ulohy(1);
    UrciDt3();
    Vypocet_ulohy(1);
    if (ochlazovani)
        UrciDt3();

    kurzor.reset();
    prubeh.Pozice(100);
    return 1;
}

void CUloha::UrciDt3()
{
    CALL_STACK_MESSAGE("CUloha::UrciDt3()");
    CProgressSink* sink = AfxGetProgressSink();
    sink->SetRange(Dej_PocetSpotrebicu());
    const bool ochlazovani = VypocetOchlazovani != 0;
    for (int iv = 0; iv < Vetve.Array.Count; iv++) {
        CVetev* v = Vetve.Array.At(iv);
        if (!v)
            continue;
        for (int i = 0; i < v->PrivodniUseky.Array.Count; i++) {
            CUsek* u = v->PrivodniUseky.Array.At(i);
            if (!JeTelesoSeZaznamem(u))
                continue;
            CSpotrebic* s = u->Spotrebic;
            char text[100] = {};
            snprintf(text, sizeof text, "Určení dt3 spotřebiče %s", s->Dej_Nazev());
            sink->SetText(text);
            sink->StepIt();
            if (!ochlazovani)
                u->tZacatek = v->tw1;
            const int qn = s->Dej_Q();
            auto pomer = [s, qn]() {
                const int q = s->Vypocet_Qskut();
                return q > 0 ? (double)q / qn : 0.0;
            };
            if (qn <= 0)
                continue;
            const int qZacatek = s->Vypocet_Qskut();
            if (qZacatek <= 0)
                continue;
            double dt = s->Dej_dt_T();
            if (!Platne(dt))
                continue;
            double q = (double)qZacatek / qn;
            if (q < 1.0) {
                for (int krok = 0; q < 1.0 && dt > dt3Min && krok < MaxKrokuDt3; krok++) {
                    dt -= 0.1;
                    s->Nastav_dt_T(dt);
                    q = pomer();
                }
            } else if (q > 1.0) {
                for (int krok = 0; q > 1.0 && dt3Max > dt && krok < MaxKrokuDt3; krok++) {
                    dt += 0.1;
                    s->Nastav_dt_T(dt);
                    q = pomer();
                }
            }
            if (ochlazovani)
                Vypocet_Ochlazeni();
        }
    }
}
