// The radiator circuit of a one-pipe ring: the radiator's share of the ring flow found by
// balancing the radiator path against the bypass, its temperature drop, and the mixed
// temperature handed on along the ring.
#include <math.h>

#include <new>

#include "CallStack.h"
#include "DataTalvek.h"
#include "KUTrubky.h"
#include "KUZak.h"
#include "OdporZ.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "commdef.h"
#include "ptools.h"

namespace {

bool Cislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

const unsigned ZPATECKA = 0x2;
const unsigned OBTOK = 0x10000000;

// The fluid of the ring's branch, else the job's.
const CKapalina* KapalinaOkruhu(const CVetev* v)
{
    if (v && v->Kapalina) return v->Kapalina;
    return Uloha ? &Uloha->Kapalina : nullptr;
}

// Velocity and gradient of a section at t; answers the density used.
double Priprav(CUsek& s, const CKapalina* k, double t)
{
    if (!k) return NoValue;
    const double ro = k->Dej_ro(t);
    const double ni = k->Dej_ni(t);
    s.Vypocet_w(ro);
    s.Spocti_R(ro, ni);
    return ro;
}

// The section's own cooling from t; within the ring nothing is handed on.
void Napajej(CUsek& s, double t)
{
    s.Ochlazeni(t);
}

void PridejOdpor(CUsek& s, int druh)
{
    COdporZ* r = new (std::nothrow) COdporZ(druh);
    if (!r) return;
    r->pocet = 1;
    if (s.Odpory.Array.Add(r) < 0) delete r;
}

} // namespace

void COkruhTelesaJJ::Inicializuj()
{
    usekPrivod.Inicializuj();
    usekZpatecka.Inicializuj();
    usekObtok.Inicializuj();
    usekPrivod.stredni_vyvod_Tkusu = 1;
    usekZpatecka.stredni_vyvod_Tkusu = 1;
    usekPrivod.Protejsi = &usekZpatecka;
    usekZpatecka.Protejsi = &usekPrivod;
    usekZpatecka.Priznaky |= ZPATECKA;
    usekObtok.Priznaky |= OBTOK;
    kruh = nullptr;
}

COkruhTelesaJJ::COkruhTelesaJJ(CUsek* ringSection) : kruh(nullptr)
{
    Inicializuj();
    kruh = ringSection;
    CVetev* b = ringSection ? ringSection->Vetev : nullptr;
    if (!b) return;
    const double t = VychoziVetve.Chlazeni ? b->tw1_C : b->tw1_H;
    for (CUsek* s : {&usekPrivod, &usekZpatecka, &usekObtok})
    {
        s->Vetev = b;
        s->ZaznamTrubky = b->KatTrubky;
        s->TypTrubky = b->Trubka;
        s->tZacatek = s->tk = t;
        s->delka = 0.5;
        s->Lambda0 = b->lambda0;
    }
    usekObtok.ZaznamTrubky = ringSection->ZaznamTrubky;
    usekObtok.TypTrubky = ringSection->TypTrubky;
    usekObtok.RozmerTrubky = ringSection->RozmerTrubky;
    usekObtok.DN = ringSection->DN;
    usekObtok.delka = 1.0;
}

void COkruhTelesaJJ::Vynuluj()
{
    usekPrivod.NulujVysledky();
    usekZpatecka.NulujVysledky();
    usekObtok.NulujVysledky();
    PridejOdpor(usekPrivod, 3);
    PridejOdpor(usekZpatecka, 4);
    PridejOdpor(usekObtok, 1);
    PridejOdpor(usekObtok, 2);
}

void COkruhTelesaJJ::Vypocet()
{
    CALL_STACK_MESSAGE("COkruhTelesaJJ::Vypocet()");
    CUsek* R = kruh;
    CUsek& S1 = usekPrivod;
    CUsek& S2 = usekZpatecka;
    CUsek& S3 = usekObtok;
    CSpotrebic* Sp = S1.Spotrebic;
    if (!R || !Sp) return;
    CVetev* B = R->Vetev;
    const CKapalina* F = KapalinaOkruhu(B);
    const double tR = R->tk;
    const double MR = R->M;
    // Without a ring flow there is no share to find; the branch calculation only calls
    // rings that carry water.
    if (!F || !Cislo(tR) || !Cislo(MR) || !(MR > 0.0)) return;

    // The radiator's temperature drop at the flow M1 from t1, never below the ambient
    // temperature of its supply pipe.
    auto Spad = [&](double t1, double M1) {
        Sp->tw1 = t1;
        const double c = F->Dej_c(t1);
        const int Q = Sp->Dej_Q();
        const double x = M1 * c;
        double dt = (Cislo(x) && x != 0.0) ? Q / x * 3600.0 : 0.0;
        const double ta = Cislo(S1.tOkoli) ? S1.tOkoli : S1.Dej_tOkoli();
        if (Cislo(ta) && ta > t1 - dt) dt = t1 - ta;
        return dt;
    };
    // The two path losses at the bypass's density.
    auto Ztraty = [&](double ro, double M1, int& H, int& I) {
        H = S1.Dej_dpPriHustote(ro) + S1.NavrhniRP(ro) + Sp->Dej_dpPriM(M1, ro) + S2.Dej_dpPriHustote(ro);
        I = S3.Dej_dpPriHustote(ro);
    };

    double step = MR / 100.0;
    double M1 = step;
    S1.M = M1;
    Priprav(S1, F, tR);
    Napajej(S1, tR);
    double t1 = S1.tk;
    double dt = Spad(t1, M1);
    S2.M = M1;
    Priprav(S2, F, t1 - dt);
    Napajej(S2, t1 - dt);
    S3.M = MR - M1;
    // A bypass that has not been calculated yet has no temperature of its own: the ring's.
    double ro = Priprav(S3, F, Cislo(S3.tk) ? S3.tk : tR);
    Napajej(S3, tR);
    int H = 0, I = 0;
    Ztraty(ro, M1, H, I);

    // The share is searched in steps that turn back with a tenth of their size each time the
    // radiator path crosses the bypass, so the search narrows on the balance from both
    // sides; it never leaves the ring's own flow and ends after 100 rounds whatever the
    // difference.
    const double nejmensiKrok = MR * 1e-9;
    for (int kolo = 0; kolo < 100 && H != 0 && I != 0 && abs(H - I) > 5; kolo++)
    {
        if (M1 + step <= 0.0 || M1 + step > MR)
        {
            step /= -10.0;
            if (fabs(step) < nejmensiKrok) break;
            continue;
        }
        M1 += step;
        S1.M = M1;
        Priprav(S1, F, S1.tk);
        Napajej(S1, tR);
        S2.M = M1;
        t1 = S1.tk;
        dt = Spad(t1, M1);
        Priprav(S2, F, t1 - dt);
        Napajej(S2, t1 - dt);
        S3.M = MR - M1;
        ro = Priprav(S3, F, S3.tk);
        Napajej(S3, tR);
        Ztraty(ro, M1, H, I);
        if ((H > I && step > 0.0) || (H < I && step < 0.0))
        {
            step /= -10.0;
            if (fabs(step) < nejmensiKrok) break;
        }
    }

    if (Sp->teleso)
    {
        Sp->teleso->HodnotaI = M1 / MR;
        if (VychoziVetve.Chlazeni)
            Sp->teleso->dt_C = dt;
        else
            Sp->teleso->dt_H = dt;
    }

    S1.OchlazeniPrivod(tR, tR, tR, 1);
    S2.OchlazeniPrivod(t1 - dt, t1 - dt, t1 - dt, 1);
    S3.OchlazeniPrivod(tR, tR, tR, 1);

    // The water of the radiator and of the bypass mixed after the return T-piece.
    auto Smes = [&](double CUsek::*t) {
        double citatel = 0.0, jmenovatel = 0.0;
        for (CUsek* s : {&S2, &S3})
        {
            const double ts = s->*t;
            if (!Cislo(ts)) continue;
            const double c = F->Dej_c(ts);
            if (!Cislo(c)) continue;
            citatel += c * s->M * ts;
            jmenovatel += c * s->M;
        }
        return jmenovatel != 0.0 ? citatel / jmenovatel : 0.0;
    };
    const double Tk = Smes(&CUsek::tk);
    const double Tbiz = Smes(&CUsek::tk_biz);
    const double Tmiz = Smes(&CUsek::tk_miz);
    if (R->Nasledujici.Count > 0 && R->Nasledujici.At(0))
        R->Nasledujici.At(0)->OchlazeniPrivod(Tbiz, Tmiz, Tk, 1);
    else if (S3.Protejsi2 && (S3.Protejsi2->Priznaky & ZPATECKA))
        S3.Protejsi2->OchlazeniPrivod(Tbiz, Tmiz, Tk, 1);
}
