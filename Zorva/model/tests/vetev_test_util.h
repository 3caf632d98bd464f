// What the tests of the branch calculation on hand-built networks share: water of constant
// properties, consumers whose loss is that of a kv, and a fixture that keeps the job settings
// which would change the network out of the way.
#pragma once
#include <string.h>

#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "model_test_util.h"

// Water as one table row at 60 °C: ρ = 1000 kg/m³, c = 4190 J/(kg·K), ν = 0.5·10⁻⁶ m²/s.
inline void Voda60(CKapalina& k)
{
    strcpy(k.Kod, "999");
    CParametryKapaliny* r = new CParametryKapaliny;
    r->t = 60.0;
    r->ro = 1000.0;
    r->c = 4190.0;
    r->ni = 0.5e-6;
    k.Parametry.Array.Add(r);
}

// A heating consumer on the section with a fixed design flow M (kg/h) whose loss is that of
// the kv; 1000 W at 70 °C supply and a 20 K drop.
inline CSpotrebic* SpotrebicKv(CUsek* u, double M, double kv)
{
    CSpotrebic* s = new CSpotrebic;
    s->typ = 2;
    s->flags |= SPOTREBIC_TOPI | SPOTREBIC_PEVNE_HODNOTY;
    s->M_H = M;
    s->Q_H = 1000;
    s->tw1 = 70.0;
    s->dt_H = 20.0;
    s->druhOdporu = ODPOR_KV;
    s->hodnotaOdporu = kv;
    s->usek = u;
    u->Spotrebic = s;
    return s;
}

// The water above in `kapalina`; new branches heat only, the job sets no flat-station mode
// and no reference valve of the consumers (each put back after the test).
class VetevKvTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Voda60(kapalina);
        chlazeni = VychoziVetve.Chlazeni;
        VychoziVetve.Chlazeni = 0;
        puvodniRezim = Uloha->BytoveStaniceVyrobce;
        Uloha->BytoveStaniceVyrobce = -1;
        reference = Uloha->NastavitVentilRefSpotrebice;
        Uloha->NastavitVentilRefSpotrebice = 0;
    }
    void TearDown() override
    {
        VychoziVetve.Chlazeni = chlazeni;
        Uloha->BytoveStaniceVyrobce = puvodniRezim;
        Uloha->NastavitVentilRefSpotrebice = reference;
        ModelTest::TearDown();
    }
    // The branch's fluid and temperatures: 70 °C supply, 20 K drop, sizes not chosen.
    void Pripoj(CVetev& v)
    {
        v.Kapalina = &kapalina;
        v.tw1 = v.tw1_H = 70.0;
        v.dt = v.dt_H = 20.0;
        v.ZpusobDN = 0;
    }
    CKapalina kapalina;
    int chlazeni = 0, puvodniRezim = -1, reference = 0;
};
