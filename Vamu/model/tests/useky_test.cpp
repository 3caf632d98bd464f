// Sections of a branch: links from the stored numbers, lookups, removal, renumbering, the
// tree texts and the queries of the pages.
#include <limits.h>

#include "KUTrubky.h"
#include "vodni_zaznamy.h"

namespace {

class Useky : public VamuTest
{
};

CUsek* Pridej(CVetev& vetev, int druh, int cislo, int predchozi)
{
    CUsek* usek = new CUsek;
    usek->Priznaky = druh;
    usek->Cislo = cislo;
    usek->CisloPredchoziho = predchozi;
    TIdPtrArray<CUsek>& seznam = druh == CUsek::TV ? vetev.UsekyTV : druh == CUsek::CV ? vetev.UsekyCV : vetev.UsekySV;
    usek->Vetev = &vetev;
    seznam.Add(usek);
    return usek;
}

TEST_F(Useky, RetezPetiUsekuSeOcislujeOdPetiDolu)
{
    CVetev vetev;
    CUsek* u[5];
    for (int i = 0; i < 5; i++) u[i] = Pridej(vetev, 0, 11 + i, i == 0 ? 0 : 10 + i);
    BoxRecorder boxy;
    PrecislujVetev(&vetev);
    for (int i = 0; i < 5; i++)
    {
        EXPECT_EQ(5 - i, u[i]->Cislo);
        EXPECT_EQ(i == 0 ? 0 : 6 - i, u[i]->CisloPredchoziho);
    }
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    // The list is sorted again: ascending numbers.
    for (int i = 0; i < 5; i++) EXPECT_EQ(i + 1, vetev.UsekySV.Array.At(i)->Cislo);
}

TEST_F(Useky, UVetveniSeCislujePrvniPozdejsiVetev)
{
    CVetev vetev;
    CUsek* S = Pridej(vetev, 0, 1, 0);
    CUsek* A = Pridej(vetev, 0, 2, 1);
    CUsek* A2 = Pridej(vetev, 0, 3, 2);
    CUsek* B = Pridej(vetev, 0, 4, 1);
    CUsek* B2 = Pridej(vetev, 0, 5, 4);
    vetev.Propoj(6);
    EXPECT_EQ(0, S->Precisluj(5));
    EXPECT_EQ(5, S->Cislo);
    EXPECT_EQ(4, B->Cislo);
    EXPECT_EQ(3, B2->Cislo);
    EXPECT_EQ(2, A->Cislo);
    EXPECT_EQ(1, A2->Cislo);
    EXPECT_EQ(5, A->CisloPredchoziho);
    EXPECT_EQ(4, B2->CisloPredchoziho);
}

TEST_F(Useky, DvaZacatkyNezmeniCislaAOznamiSe)
{
    CVetev vetev;
    CUsek* a = Pridej(vetev, 0, 1, 0);
    CUsek* b = Pridej(vetev, 0, 2, 0);
    BoxRecorder boxy;
    PrecislujVetev(&vetev);
    EXPECT_EQ(1, a->Cislo);
    EXPECT_EQ(2, b->Cislo);
    EXPECT_EQ(1, a->Pocatecni);
    EXPECT_EQ(1, b->Pocatecni);
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_EQ("Sekce SV má víc začátků.\nKoncové úseky jsou zobrazeny tučně.", BoxRecorder::Texts()[0]);
    EXPECT_EQ(nullptr, vetev.Dej_PrvniUsekSV());
    EXPECT_TRUE(vetev.Stav & CVetev::ChybnyZacatek);
}

TEST_F(Useky, ShodneSiteTVACVPrebiraji)
{
    CVetev vetev;
    Pridej(vetev, 0, 7, 0);
    Pridej(vetev, 0, 8, 7);
    CUsek* t7 = Pridej(vetev, CUsek::TV, 7, 0);
    CUsek* t8 = Pridej(vetev, CUsek::TV, 8, 7);
    CUsek* c7 = Pridej(vetev, CUsek::CV, 7, 0);
    PrecislujVetev(&vetev);
    EXPECT_TRUE(vetev.Stav & CVetev::SitiShodne);
    EXPECT_EQ(2, t7->Cislo);
    EXPECT_EQ(1, t8->Cislo);
    EXPECT_EQ(2, t8->CisloPredchoziho);
    EXPECT_EQ(2, c7->Cislo);
}

TEST_F(Useky, TextyStromu)
{
    CVetev vetev;
    CUsek* t3 = Pridej(vetev, CUsek::TV, 3, 0);
    t3->Priznaky |= CUsek::OdbockaCV;
    CUsek* t12 = Pridej(vetev, CUsek::TV, 12, 3);
    CUsek* c7 = Pridej(vetev, CUsek::CV, 7, 0);
    c7->CisloTV = 3;
    vetev.Propoj(6);
    EXPECT_EQ("12T - ?", std::string((const char*)t12->DejTextStromu()));
    EXPECT_EQ("7C <-- 3T", std::string((const char*)c7->DejTextStromu()));
    EXPECT_EQ("3T", std::string((const char*)t3->DejTextStromu()));

    struct Strom : IStromUseku
    {
        std::vector<std::string> polozky;
        void* Vloz(void* rodic, const char* text, CUsek*, bool tucne) override
        {
            polozky.push_back(std::to_string((size_t)rodic) + ":" + text + (tucne ? "!" : ""));
            return (void*)polozky.size();
        }
    } strom;
    t12->Priznaky |= CUsek::Kriticky;
    t3->VlozDoStromu(strom, nullptr);
    ASSERT_EQ(2u, strom.polozky.size());
    EXPECT_EQ("0:3T", strom.polozky[0]);
    EXPECT_EQ("1:12T - ?!", strom.polozky[1]);
}

TEST_F(Useky, PozadovanyTlak)
{
    CVetev vetev;
    CVetev podvetev;
    podvetev.dpmin1CV = 4200;
    CUsek* s1 = Pridej(vetev, 0, 1, 0);
    CUsek* t1 = Pridej(vetev, CUsek::TV, 1, 0);
    CUsek* t2 = Pridej(vetev, CUsek::TV, 2, 1);
    Pridej(vetev, 0, 2, 1);
    CUsek* c1 = Pridej(vetev, CUsek::CV, 1, 0);
    CUsek* c2 = Pridej(vetev, CUsek::CV, 2, 1);
    CSpotrebic* sp = new CSpotrebic;
    sp->Druh = CSpotrebic::Podvetev;
    sp->Vetev = &podvetev;
    t2->Spotrebic = sp;
    sp->Usek = t2;
    CSpotrebic* sp2 = new CSpotrebic(*sp);
    vetev.Dej_UsekSV(2)->Spotrebic = sp2;
    sp2->Usek = vetev.Dej_UsekSV(2);
    vetev.Propoj(6);
    EXPECT_EQ(INT_MIN, s1->Dej_PozadovanyTlak());
    EXPECT_EQ(INT_MIN, c1->Dej_PozadovanyTlak());
    EXPECT_EQ(4200, c2->Dej_PozadovanyTlak());
    (void)t1;
    // The test's own branch outlives nothing: the appliances let go of it before it goes.
    sp->Vetev = nullptr;
    sp2->Vetev = nullptr;
}

TEST_F(Useky, NejmensiPrumerPodleNasledujicich)
{
    CVetev vetev;
    CUsek* s1 = Pridej(vetev, 0, 1, 0);
    CUsek* s2 = Pridej(vetev, 0, 2, 1);
    CUsek* s3 = Pridej(vetev, 0, 3, 1);
    CDNTrubky r16, r20;
    r16.d2 = 0.016;
    r20.d2 = 0.020;
    s2->RadekTrubky = &r16;
    s3->RadekTrubky = &r20;
    vetev.Propoj(6);
    EXPECT_DOUBLE_EQ(0.020, s1->Dej_dMin());
    CSpotrebic* vytok = new CSpotrebic;
    s2->Spotrebic = vytok;
    vytok->Usek = s2;
    EXPECT_EQ(0.0, s2->Dej_dMin());
    s2->RadekTrubky = nullptr;
    s3->RadekTrubky = nullptr;
}

TEST_F(Useky, VyhledaniVolnehoCislaAPartneru)
{
    CVetev vetev;
    Pridej(vetev, 0, 5, 0);
    Pridej(vetev, 0, 6, 5);
    Pridej(vetev, 0, 8, 6);
    EXPECT_EQ(7, CVetev::Dej_VolneCislo(vetev.UsekySV, 5));
    EXPECT_EQ(1, CVetev::Dej_IndexUseku(vetev.UsekySV, 6));
    EXPECT_EQ(-1, CVetev::Dej_IndexUseku(vetev.UsekySV, 7));
    EXPECT_EQ(vetev.Dej_UsekSV(5), vetev.Dej_PrvniUsekSV());

    CUsek* t5 = Pridej(vetev, CUsek::TV, 5, 0);
    t5->CisloSV = 9;
    vetev.Propoj(6);
    EXPECT_EQ(0, t5->CisloSV);
    int cislo = -1;
    EXPECT_EQ(1, vetev.Dej_UsekSV(8)->NajdiZdrojTV(cislo));
    EXPECT_EQ(0, cislo);
}

TEST_F(Useky, OdebraniTVUsekuOdebereOkruhAUvolniCV)
{
    CVetev vetev;
    CUsek* t3 = Pridej(vetev, CUsek::TV, 3, 0);
    t3->CisloCV = 4;
    CUsek* c4 = Pridej(vetev, CUsek::CV, 4, 0);
    c4->CisloTV = 3;
    CUsek* okruh = new CUsek;
    okruh->Priznaky = CUsek::TV | CUsek::KopieVOkruhu;
    okruh->Cislo = 3;
    vetev.UsekyOkruhu.Array.Add(okruh);
    vetev.Propoj(6);
    ASSERT_EQ(c4, t3->PartnerCV);
    vetev.OdeberUsek(t3);
    EXPECT_EQ(0, vetev.UsekyTV.Count);
    EXPECT_EQ(0, vetev.UsekyOkruhu.Count);
    EXPECT_EQ(0, c4->CisloTV);
    EXPECT_EQ(nullptr, c4->PartnerTV);
    CUsek cizi;
    vetev.OdeberUsek(&cizi);
    EXPECT_EQ(1, vetev.UsekyCV.Count);
}

}  // namespace
