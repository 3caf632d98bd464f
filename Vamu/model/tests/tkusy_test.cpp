// T-pieces and crosses: the junction items by outlet positions on the supply and circulation
// sides, the undetermined junctions, the circulation branch-off, the outlet consistency and
// the port sizes.
#include "KUTrubky.h"
#include "tracecapture.h"
#include "vodni_zaznamy.h"

namespace {

class Tkusy : public VamuTest
{
};

CUsek* Usek(CVetev& v, int druh, int cislo, int predchozi, int pozice = 0, int dn = 20)
{
    CUsek* u = new CUsek;
    u->Priznaky = druh;
    u->Cislo = cislo;
    u->CisloPredchoziho = predchozi;
    u->PoziceOdbocky = pozice;
    u->DN = dn;
    u->Vetev = &v;
    (druh == CUsek::TV ? v.UsekyTV : druh == CUsek::CV ? v.UsekyCV : v.UsekySV).Add(u);
    return u;
}

std::vector<int> Druhy(const CUsek* u)
{
    std::vector<int> d;
    for (int i = 0; i < u->Odpory.Count; i++) d.push_back(u->Odpory.Array.At(i)->Druh);
    return d;
}

TEST_F(Tkusy, OdbockaPodleOznaceniNaPrivoduIVratce)
{
    struct Pripad
    {
        int druh, poz0, poz1, pozS;
        std::vector<int> d0, d1;
        int s0, s1, znackaS, znacka0, znacka1;
    } pripady[] = {
        {0, 1, 0, 0, {3}, {1}, 12, 13, 0, CUsek::TKus, 0},
        {0, 0, 3, 0, {1}, {3}, 13, 12, 0, 0, CUsek::TKus},
        {CUsek::TV, 0, 0, 2, {5}, {5}, 22, 23, CUsek::TKusDveOdbocky, 0, 0},
        {CUsek::TV, 1, 1, 3, {5}, {5}, 22, 23, CUsek::TKusDveOdbocky, 0, 0},
        {CUsek::CV, 0, 1, 0, {2}, {4}, 43, 42, 0, 0, CUsek::TKus},
        {CUsek::CV, 1, 0, 0, {4}, {2}, 42, 43, 0, CUsek::TKus, 0},
        {CUsek::CV, 0, 0, 2, {6}, {6}, 32, 33, CUsek::TKusDveOdbocky, 0, 0},
        {0, 0, 0, 0, {}, {}, 0, 0, CUsek::TKusNeurcen, 0, 0},
        {0, 1, 1, 0, {}, {}, 0, 0, CUsek::TKusNeurcen, 0, 0},
    };
    for (const Pripad& p : pripady)
    {
        CVetev v;
        v.Cislo = 4;
        CUsek* s = Usek(v, p.druh, 1, 0, p.pozS);
        CUsek* f0 = Usek(v, p.druh, 2, 1, p.poz0);
        CUsek* f1 = Usek(v, p.druh, 3, 1, p.poz1);
        v.Propoj(6);
        ASSERT_EQ(2, s->Nasledujici.Count);
        ASSERT_EQ(f0, s->Nasledujici.At(0));
        tracecapture::Take();
        s->UrciTkusy();
        const std::string trace = tracecapture::Take();
        EXPECT_EQ(p.d0, Druhy(f0)) << p.druh << " " << p.poz0 << p.poz1 << p.pozS;
        EXPECT_EQ(p.d1, Druhy(f1)) << p.druh << " " << p.poz0 << p.poz1 << p.pozS;
        EXPECT_EQ(p.s0, f0->SchemaTKusu);
        EXPECT_EQ(p.s1, f1->SchemaTKusu);
        EXPECT_EQ(p.znackaS, s->Priznaky & CUsek::ZnackyTKusu);
        EXPECT_EQ(p.znacka0, f0->Priznaky & CUsek::ZnackyTKusu);
        EXPECT_EQ(p.znacka1, f1->Priznaky & CUsek::ZnackyTKusu);
        const bool chyba = p.znackaS == CUsek::TKusNeurcen;
        EXPECT_EQ(chyba, trace.find("Chybně zadané uložení úseků. T-kus nelze určit. Větev=4; úseky=1, 2, 3") !=
                             std::string::npos)
            << trace;
        // The result reset takes the generated items and marks away again.
        s->NulujVysledky();
        f0->NulujVysledky();
        EXPECT_EQ(0, s->Priznaky & CUsek::ZnackyTKusu);
        EXPECT_EQ(0, f0->Odpory.Count);
    }
}

TEST_F(Tkusy, KrizSeDvemaOznacenymiOdbockami)
{
    for (int druh : {0, (int)CUsek::CV})
    {
        CVetev v;
        CUsek* s = Usek(v, druh, 1, 0);
        CUsek* f[3] = {Usek(v, druh, 2, 1, 1), Usek(v, druh, 3, 1, 0), Usek(v, druh, 4, 1, 3)};
        v.Propoj(6);
        s->UrciTkusy();
        EXPECT_EQ(CUsek::Kriz, s->Priznaky & CUsek::ZnackyTKusu);
        if (druh == 0)
        {
            EXPECT_EQ(1, s->SchemaTKusu);
            EXPECT_EQ(std::vector<int>{1}, Druhy(s));
            EXPECT_EQ(std::vector<int>{3}, Druhy(f[0]));
            EXPECT_TRUE(Druhy(f[1]).empty());
            EXPECT_EQ(std::vector<int>{3}, Druhy(f[2]));
        }
        else
        {
            EXPECT_EQ(2, s->SchemaTKusu);
            EXPECT_TRUE(Druhy(s).empty());
            EXPECT_TRUE(Druhy(f[0]).empty());
            EXPECT_EQ(std::vector<int>{4}, Druhy(f[1]));
        }
    }
    // One marked branch-off only: no cross can be told.
    CVetev v;
    v.Cislo = 2;
    CUsek* s = Usek(v, 0, 1, 0);
    Usek(v, 0, 2, 1, 1);
    Usek(v, 0, 3, 1);
    Usek(v, 0, 4, 1);
    v.Propoj(6);
    tracecapture::Take();
    s->UrciTkusy();
    EXPECT_NE(std::string::npos, tracecapture::Take().find("Nejsou označeny odbočky.\nKříž nelze určit. Větev=2; úseky=1, 2, 3, 4"));
    EXPECT_EQ(CUsek::TKusNeurcen, s->Priznaky & CUsek::ZnackyTKusu);
    EXPECT_TRUE(Druhy(s).empty());
}

TEST_F(Tkusy, ZacatekCirkulaceNaOdbocceTV)
{
    CVetev v;
    CUsek* tv = Usek(v, CUsek::TV, 1, 0, 0, 25);
    tv->Priznaky |= CUsek::OdbockaCV;
    CUsek* cv = Usek(v, CUsek::CV, 1, 0, 0, 15);
    cv->PartnerTV = tv;
    cv->UrciTkusy();
    EXPECT_EQ(1, cv->PoziceOdbocky);
    EXPECT_EQ(std::vector<int>{7}, Druhy(cv));
    EXPECT_EQ(CUsek::TKus, cv->Priznaky & CUsek::ZnackyTKusu);
    EXPECT_EQ(12, cv->SchemaTKusu);
    EXPECT_EQ(std::vector<int>{1}, Druhy(tv));
    EXPECT_EQ(11, tv->SchemaTKusu);
    int dn[4] = {-1, -1, -1, -1};
    cv->Dej_DNTkusu(0, dn);
    EXPECT_EQ(25, dn[0]);
    EXPECT_EQ(15, dn[1]);
    EXPECT_EQ(25, dn[2]);
    EXPECT_EQ(-1, dn[3]);
    // A TV section with resistances of its own gets no second item.
    CVetev w;
    CUsek* tv2 = Usek(w, CUsek::TV, 1, 0);
    tv2->Priznaky |= CUsek::OdbockaCV;
    tv2->NastavOdpor(21, 1);
    CUsek* cv2 = Usek(w, CUsek::CV, 1, 0);
    cv2->PartnerTV = tv2;
    cv2->UrciTkusy();
    EXPECT_EQ(std::vector<int>{21}, Druhy(tv2));
    EXPECT_EQ(0, tv2->SchemaTKusu);
    EXPECT_EQ(std::vector<int>{7}, Druhy(cv2));
    cv->PartnerTV = cv2->PartnerTV = nullptr;
}

TEST_F(Tkusy, SouladPoziciVyvodu)
{
    // One following section: "Szk" becomes "Sz" here and "Sk" there.
    CVetev v;
    CUsek* s = Usek(v, 0, 1, 0, 3);
    CUsek* f = Usek(v, 0, 2, 1, 3);
    v.Propoj(6);
    s->UpravPoziceTkusu();
    EXPECT_EQ(1, s->PoziceOdbocky);
    EXPECT_EQ(2, f->PoziceOdbocky);
    // Two following sections: both "Sz" leaves the second one; "Sk" here clears both.
    CVetev w;
    CUsek* t = Usek(w, 0, 1, 0);
    CUsek* a = Usek(w, 0, 2, 1, 1);
    CUsek* b = Usek(w, 0, 3, 1, 1);
    w.Propoj(6);
    t->UpravPoziceTkusu();
    EXPECT_EQ(0, a->PoziceOdbocky);
    EXPECT_EQ(1, b->PoziceOdbocky);
    t->PoziceOdbocky = 2;
    a->PoziceOdbocky = 3;
    t->UpravPoziceTkusu();
    EXPECT_EQ(0, a->PoziceOdbocky);
    EXPECT_EQ(0, b->PoziceOdbocky);
    EXPECT_EQ(2, t->PoziceOdbocky);
    // No following section: the section's own "Sk" goes.
    b->PoziceOdbocky = 2;
    b->UpravPoziceTkusu();
    EXPECT_EQ(0, b->PoziceOdbocky);
}

TEST_F(Tkusy, VelikostiVyvodu)
{
    CVetev v;
    CUsek* s = Usek(v, 0, 1, 0, 0, 32);
    CUsek* f0 = Usek(v, 0, 2, 1, 1, 20);
    CUsek* f1 = Usek(v, 0, 3, 1, 0, 25);
    v.Propoj(6);
    int dn[4] = {0, 0, 0, 0};
    f0->Dej_DNTkusu(CUsek::TKus, dn);
    EXPECT_EQ(32, dn[0]);
    EXPECT_EQ(20, dn[1]);
    EXPECT_EQ(25, dn[2]);
    s->Dej_DNTkusu(CUsek::TKusDveOdbocky, dn);
    EXPECT_EQ(25, dn[0]);  // the wider of the two runs first
    EXPECT_EQ(32, dn[1]);
    EXPECT_EQ(20, dn[2]);
    CUsek* f2 = Usek(v, 0, 4, 1, 3, 40);
    v.Propoj(6);
    s->Dej_DNTkusu(CUsek::Kriz, dn);
    EXPECT_EQ(32, dn[0]);
    EXPECT_EQ(40, dn[1]);
    EXPECT_EQ(25, dn[2]);
    EXPECT_EQ(20, dn[3]);
    int nic[4] = {7, 7, 7, 7};
    s->Dej_DNTkusu(0x80, nic);
    EXPECT_EQ(7, nic[0]);
    s->Dej_DNTkusu(CUsek::TKus, nullptr);

    // The pipe-row form fails when a section of the junction has no size row.
    CKUTrubky typ;
    CDNTrubky* r[4] = {nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(0, s->Dej_TkusTrubky(CUsek::Kriz, r));
    CUsek* vse[4] = {s, f0, f1, f2};
    for (CUsek* u : vse)
    {
        CDNTrubky* radek = new CDNTrubky;
        radek->DN = u->DN;
        typ.Prumery.Array.Add(radek);
        u->RadekTrubky = radek;
    }
    EXPECT_EQ(1, s->Dej_TkusTrubky(CUsek::Kriz, r));
    EXPECT_EQ(32, r[0]->DN);
    EXPECT_EQ(40, r[1]->DN);
    EXPECT_EQ(25, r[2]->DN);
    EXPECT_EQ(20, r[3]->DN);
    EXPECT_EQ(1, s->Dej_TkusTrubky(0x80, r));
}

}  // namespace
