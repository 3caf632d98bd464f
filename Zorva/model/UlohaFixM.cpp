// The Fix M pass: with the consumers' mass flows fixed, each consumer's temperature drop is
// searched so that its output, carried by its fixed flow, gives that flow back.
#include "Uloha.h"
#include "UlohaVypocet.h"

#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "afxseams.h"

namespace {

// What differs between the heating and the cooling pass.
struct structRezimFixM
{
    bool chlazeni;
    bool Ucastni(const CSpotrebic* s) const { return chlazeni ? s->JeChlazeni() : s->JeTopeni(); }
    double tw1Vetve(const CVetev* v) const { return chlazeni ? v->tw1_C : v->tw1_H; }
    double dtMax(const CSpotrebic* s) const
    {
        return chlazeni ? s->Dej_ti_Ch() - s->Dej_tw1_Ch() - 1.0 : s->Dej_tw1_T() - s->Dej_ti_T() - 1.0;
    }
    double dt(const CSpotrebic* s) const { return chlazeni ? s->Dej_dt_Ch() : s->Dej_dt_T(); }
    void Nastav_dt(CSpotrebic* s, double dt) const
    {
        if (chlazeni)
            s->Nastav_dt_Ch(dt);
        else
            s->Nastav_dt_T(dt);
    }
    int Q(const CSpotrebic* s, const CVetev* v) const
    {
        if (v->MzQ)
            return chlazeni ? s->Vypocet_Qskut_Ch() : s->Vypocet_Qskut_T();
        return chlazeni ? s->Dej_Q_Ch() : s->Dej_Q_T();
    }
};

// The flow the consumer's output gives at the drop dt; the last value stands while c × dt is 0.
double PrutokFixM(const structRezimFixM& r, CSpotrebic* s, CVetev* v, double c, double f, double dt, double M)
{
    const double cdt = c * dt;
    if (cdt == 0.0)
        return M;
    return r.Q(s, v) / cdt * f;
}

void HledejDt(const structRezimFixM& r, CSpotrebic* s, CVetev* v, double Mfix, double c, double f)
{
    const double dtMax = r.dtMax(s);
    double krok = 0.1;
    double dt = r.dt(s);
    double M = 0.0;
    for (;;) {
        if (krok < 0.001)
            return;
        M = PrutokFixM(r, s, v, c, f, dt, M);
        if (M == 0.0)
            return;
        if (M < Mfix) {
            // The drop is too large.
            while (M > 0.0 && M < Mfix && dt > 0.5) {
                dt -= krok;
                r.Nastav_dt(s, dt);
                M = PrutokFixM(r, s, v, c, f, dt, M);
            }
            if (dt < 0.5)
                return;
            dt += krok;
            r.Nastav_dt(s, dt);
        } else if (M > Mfix) {
            // The drop is too small.
            while (M > 0.0 && M > Mfix && dtMax > dt) {
                dt += krok;
                r.Nastav_dt(s, dt);
                M = PrutokFixM(r, s, v, c, f, dt, M);
            }
            if (dtMax <= dt)
                return;
            dt -= krok;
            r.Nastav_dt(s, dt);
        } else
            return;
        krok /= 2.0;
    }
}

} // namespace

void CUloha::VypocetFixM(int chlazeni)
{
    CALL_STACK_MESSAGE("CUloha::VypocetFixM(%d)", chlazeni);
    const structRezimFixM r = {chlazeni != 0};
    char text[100] = {0};
    strncpy(text, "Probíhá výpočet pro FixM           ", sizeof text - 1);
    CProgressScope prubeh(text);
    prubeh.SetRange(Dej_PocetSpotrebicu());
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int j = 0; v && j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            CSpotrebic* s = u ? u->Spotrebic : nullptr;
            if (!s || s->typ == 5 || s->typ == 6 || !r.Ucastni(s))
                continue;
            char krok[100] = {0};
            snprintf(krok, sizeof krok, "Určení dt spotřebiče %s pro Fix M", s->Dej_Nazev());
            prubeh.SetText(krok);
            prubeh.StepIt();
            const double tPrivodu = u->tZacatek;
            u->tZacatek = r.tw1Vetve(v);
            const double Mfix = u->M;
            const double f = s->jednotkaM ? 3600.0 : 1.0;
            const double c = v->Dej_c(u->tZacatek);
            HledejDt(r, s, v, Mfix, c, f);
            u->tZacatek = tPrivodu;
        }
    }
}
