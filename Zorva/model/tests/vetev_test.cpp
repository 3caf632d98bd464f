// Branch, branch foot, foot elements and distributor assemblies: defaults, the circuit rule,
// the regulator state, copies, queries, section links, and the stored records of every
// version (records built here byte by byte from the record tables).
#include <limits.h>
#include <math.h>
#include <string.h>

#include <string>

#include "DataTalvek.h"
#include "Globals.h"
#include "KlimaSystem.h"
#include "Plocha.h"
#include "Smycka.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "RegistraceUlohy.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "Vetev.h"
#include "afxseams.h"
#include "commdef.h"
#include "hlidanapamet.h"
#include "str.h"
#include "prvky_test_util.h"

namespace {

class VetevTest : public PrvkyTest
{
protected:
    void SetUp() override
    {
        PrvkyTest::SetUp();
        m_vychozi = VychoziVetve;
        VychoziVetve.Chlazeni = 0;
        VychoziVetve.JakoJednaVetev = 0;
        VychoziVetve.tw1_H = 80.0;
        VychoziVetve.dt_H = 20.0;
        VychoziVetve.tw1_C = 7.0;
        VychoziVetve.dt_C = 5.0;
    }
    void TearDown() override
    {
        VychoziVetve = m_vychozi;
        VyprazdniKonvertovaneSestavy();
        PrvkyTest::TearDown();
    }
    static BOOL Reg(CIdStream& s) { return RegistrujTridyUlohy(s, 0); }

    // A supply (or return) section with its numbers, put into the branch's list.
    static CUsek* Usek(CVetev& v, int cislo, int pcislo, bool zpatecka = false)
    {
        CUsek* u = new CUsek;
        u->cislo = cislo;
        u->pcislo = pcislo;
        if (zpatecka) u->Priznaky |= 0x2;
        (zpatecka ? v.ZpatecniUseky : v.PrivodniUseky).Array.Add(u);
        return u;
    }

private:
    structVychoziVetve m_vychozi;
};

// ---- the branch object -----------------------------------------------------------------------

TEST_F(VetevTest, NewBranchHasTheDefaultsOfTheJob)
{
    CVetev v;
    EXPECT_EQ(v.cislo, 1);
    EXPECT_EQ(v.index, 0);
    EXPECT_EQ(v.typ, 0);
    EXPECT_EQ(v.ucel, 0);
    EXPECT_EQ(v.ZpusobDN, 3);
    EXPECT_EQ(v.wmax, 0.5);
    EXPECT_EQ(v.KoefZdroje, 1.05);
    EXPECT_EQ(v.KoefBS, 1.05);
    EXPECT_EQ(v.VyskaRozdelovace, 1.0);
    EXPECT_EQ(v.BarvaRadku, 0xFFFFFF);
    EXPECT_EQ(v.VerzeNactena, INT_MAX);
    EXPECT_EQ(v.Q, -1);
    EXPECT_TRUE(IsNoValue(v.dtVyp));
    EXPECT_TRUE(IsNoValue(v.ro));
    EXPECT_EQ(v.PrivodniUseky.Array.Count, 0);
    EXPECT_EQ(v.ZpatecniUseky.Array.Count, 0);
    EXPECT_EQ(v.Pata.typ_paty, -1);
    EXPECT_EQ(v.Pata.UdajA, 3000);
    EXPECT_EQ(v.Pata.UdajC, -1);
    EXPECT_EQ(v.Pata.Vetev, &v);
    // Heating job 80/20: tw1 80, mean radiator temperature 80 - 20/2.
    EXPECT_EQ(v.tw1, 80.0);
    EXPECT_EQ(v.STT, 70.0);
    EXPECT_STREQ(v.Dej_TextPata(), "Pata = nepřiřazena");

    VychoziVetve.Chlazeni = 1;
    CVetev c;
    EXPECT_EQ(c.tw1, 7.0);
    EXPECT_EQ(c.dt, 5.0);
    EXPECT_EQ(c.STT, 4.5);
}

TEST_F(VetevTest, FlagsMaskAndHighlight)
{
    CVetev v;
    v.Priznaky = 0x40;
    v.Nastav_Priznaky(0x20, 0x60);
    EXPECT_EQ(v.Priznaky, 0x60u);
    v.Zvyrazneni = 1;
    EXPECT_EQ(v.Dej_Priznaky(), 0x61u);
    EXPECT_EQ(v.Priznaky, 0x60u);
}

TEST_F(VetevTest, JobListOrderTakesTheTypeIntoEquality)
{
    CVetev a, b;
    a.cislo = b.cislo = 3;
    a.index = b.index = 'a';
    b.typ = 2;
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(b > a);
    b.index = 'b';
    EXPECT_TRUE(b > a);
}

// ---- foot and foot elements --------------------------------------------------------------------

TEST_F(VetevTest, CircuitRuleOfTheFootElements)
{
    struct Pripad
    {
        int typPaty, druh, ocekavany;
    };
    const Pripad pripady[] = {
        {21, 131, 1}, {21, 132, 2}, {21, 122, 2}, {17, 133, 0}, {12, 121, -1}, {13, 117, 1},
        {32, 134, 0}, {33, 121, 2}, {41, 171, 1}, {53, 171, 1}, {19, 139, 0}, {-1, 141, -1},
        {51, 172, -1}, {16, 115, 1}, {34, 133, -1},
    };
    for (const Pripad& p : pripady)
    {
        CPataVetve pata;
        pata.typ_paty = p.typPaty;
        CPrvekPatyVetve* e = new CPrvekPatyVetve;
        e->typ_prvku = p.druh;
        pata.Prvky.Array.Add(e);
        pata.DoplnPrimSek();
        EXPECT_EQ(e->PrimSek, p.ocekavany) << "foot " << p.typPaty << ", element " << p.druh;
    }
    // An element already assigned keeps its circuit.
    CPataVetve pata;
    pata.typ_paty = 21;
    CPrvekPatyVetve* e = new CPrvekPatyVetve;
    e->typ_prvku = 132;
    e->PrimSek = 0;
    pata.Prvky.Array.Add(e);
    pata.DoplnPrimSek();
    EXPECT_EQ(e->PrimSek, 0);
}

TEST_F(VetevTest, ElementKindTable)
{
    CPrvekPatyVetve e;
    e.typ_prvku = 116;
    EXPECT_STREQ(e.Dej_Nazev(), "RDT + RM (kód 222)");
    EXPECT_STREQ(e.Dej_Zkratka(), "RDT");
    EXPECT_EQ(e.Dej_Skupina(), 13);
    e.typ_prvku = 150;
    EXPECT_STREQ(e.Dej_Nazev(), "");
    EXPECT_EQ(e.Dej_Skupina(), -1);
    EXPECT_EQ(Najdi_DruhPrvku(0), nullptr);
}

TEST_F(VetevTest, RegulatorStateByTheAvailablePressure)
{
    CKUVentilu typ;
    CDNVentilu* dn = new CDNVentilu;
    dn->SetD = 5;   // kPa
    dn->SetH = 30;
    dn->Vmax = 10.0;  // m³/h, far above the branch's flow
    typ.SeznamDN.Array.Add(dn);
    CVetev v;
    CPrvekPatyVetve* r = new CPrvekPatyVetve;
    r->typ_prvku = 112;
    r->dnVentilu = dn;
    v.Pata.Prvky.Array.Add(r);
    v.Pata.NastavVazbyPrvku();

    struct Pripad
    {
        int ZadDT1, stav;
    };
    for (const Pripad& p : {Pripad{3000, 3}, Pripad{10000, 1}, Pripad{40000, 2}, Pripad{0, 3}})
    {
        v.ZadDT1 = p.ZadDT1;
        EXPECT_EQ(v.Pata.Dej_StavRDT(), p.stav) << p.ZadDT1;
    }
    VychoziVetve.JakoJednaVetev = 1;
    v.ZadDT1 = 10000;
    EXPECT_EQ(v.Pata.Dej_StavRDT(), 3);
    VychoziVetve.JakoJednaVetev = 0;

    r->dnVentilu = nullptr;
    EXPECT_EQ(v.Pata.Dej_StavRDT(), 2);
    r->typ_prvku = 141;
    EXPECT_EQ(v.Pata.Dej_StavRDT(), 0);

    r->typ_prvku = 111;
    r->dnVentilu = dn;
    dn->SetD = dn->SetH = 10;
    EXPECT_STREQ(r->Dej_RozsahNastaveni(), "10");
    dn->SetD = 5;
    dn->SetH = 30;
    EXPECT_STREQ(r->Dej_RozsahNastaveni(), "5 - 30");
    r->dnVentilu = nullptr;  // the size belongs to the type
}

TEST_F(VetevTest, SettingsOfTheFirstBalancingValves)
{
    CPataVetve pata;
    EXPECT_EQ(pata.Dej_NastaveniPrvku131(), 0.0);
    for (double n : {2.5, 4.0})
    {
        CPrvekPatyVetve* e = new CPrvekPatyVetve;
        e->typ_prvku = 131;
        e->Nastaveni = n;
        pata.Prvky.Array.Add(e);
    }
    EXPECT_EQ(pata.Dej_NastaveniPrvku131(), 2.5);
    EXPECT_EQ(pata.Dej_NastaveniPrvku132(), 0.0);
}

TEST_F(VetevTest, FootCopyHasItsOwnWorkingPointAndElements)
{
    CVetev a;
    a.Pata.typ_paty = 12;
    a.Pata.BodOKPV = new CBodOKPV;
    a.Pata.BodOKPV->Vyska = 35.0;
    CPrvekPatyVetve* e = new CPrvekPatyVetve;
    e->typ_prvku = 131;
    StrCpyN(e->TypNastaveni, "otacky", sizeof e->TypNastaveni);
    a.Pata.Prvky.Array.Add(e);
    a.Pata.dpmin2 = 4000;

    CVetev b(a);
    ASSERT_NE(b.Pata.BodOKPV, nullptr);
    EXPECT_NE(b.Pata.BodOKPV, a.Pata.BodOKPV);
    EXPECT_EQ(b.Pata.BodOKPV->Vyska, 35.0);
    ASSERT_EQ(b.Pata.Prvky.Array.Count, 1);
    EXPECT_NE(b.Pata.Prvky.Array.At(0), e);
    EXPECT_EQ(b.Pata.Prvky.Array.At(0)->Pata, &b.Pata);
    EXPECT_STREQ(b.Pata.Prvky.Array.At(0)->TypNastaveni, "otacky");
    EXPECT_EQ(b.Pata.dpmin2, 0);
    EXPECT_EQ(b.Pata.Vetev, &b);
}

TEST_F(VetevTest, CopiedAssemblyGetsANewIdentifier)
{
    CSestavaRozdelovace s;
    s.Nazev = "Rozdělovač 1";
    CKomponentRozdelovace* k = new CKomponentRozdelovace;
    k->Pocet = 4;
    s.Komponenty.Array.Add(k);
    CSestavaRozdelovace kopie(s);
    EXPECT_NE(kopie.Id, s.Id);
    EXPECT_NE(kopie.Id, 0);
    EXPECT_EQ(kopie.Nazev, s.Nazev);
    ASSERT_EQ(kopie.Komponenty.Array.Count, 1);
    EXPECT_NE(kopie.Komponenty.Array.At(0), k);
    EXPECT_EQ(kopie.Komponenty.Array.At(0)->Pocet, 4);
}

// ---- queries and links -------------------------------------------------------------------------

TEST_F(VetevTest, StartSectionAndTheLinkMarks)
{
    CVetev v;
    v.ObnovVazbyUseku();
    EXPECT_STREQ(v.Dej_TextPriznaku(), "0");
    CUsek* s1 = Usek(v, 1, 0);
    Usek(v, 2, 1);
    Usek(v, 3, 1);
    EXPECT_EQ(v.Dej_PrvniUsek(), s1);
    EXPECT_STREQ(v.Dej_TextPriznaku(), "");
    EXPECT_EQ(s1->Nasledujici.Count, 2);

    Usek(v, 4, 0);
    EXPECT_EQ(v.Dej_PrvniUsek(), nullptr);
    EXPECT_STREQ(v.Dej_TextPriznaku(), "V");
}

TEST_F(VetevTest, FreeSectionNumbers)
{
    CVetev v;
    Usek(v, 5, 0);
    Usek(v, 6, 5);
    Usek(v, 8, 6);
    EXPECT_EQ(v.Dej_VolneCislo(5), 7);
    EXPECT_EQ(v.Dej_VolneCislo(1), 1);
    CVetev ra;
    ra.typ = 4;
    Usek(ra, 1, 0);
    Usek(ra, 2, 1);
    EXPECT_EQ(ra.Dej_VolneCislo(5), 3);
    EXPECT_EQ(ra.Dej_VolneCisloZpatecky(5), 5);
}

TEST_F(VetevTest, SectionQueriesAndTexts)
{
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    CUsek* z = Usek(v, 1, 0, true);
    EXPECT_EQ(v.Najdi_Usek(1, 0), s);
    EXPECT_EQ(v.Najdi_Usek(1, 1), z);
    EXPECT_EQ(v.Dej_IndexUseku(2), -1);
    EXPECT_STREQ(v.Dej_TextM1(), "M1 = ? kg/h");
    s->M = 800.0;
    EXPECT_STREQ(v.Dej_TextM1(), "M1 = 800.0 kg/h");
    v.Pata.typ_paty = 12;
    EXPECT_STREQ(v.Dej_TextPata(), "Pata = 12");
    EXPECT_STREQ(v.Dej_TextDtVyp(), "dtvyp = ? K");
    EXPECT_STREQ(v.Dej_TextDpmin1(), "dpmin1 = ? Pa");
    v.ZadDT1 = 12000;
    EXPECT_STREQ(v.Dej_TextZadDT1(), "ZadDT1 = 12000 Pa");
    v.ZadDT1 = 0;

    int format = -1, cele = -1;
    double realne = -1.0;
    CString text = "x";
    v.dpmin1 = -5;
    EXPECT_EQ(v.Dej_Udaj(4, format, realne, cele, text), 1);
    EXPECT_EQ(format, 3);
    EXPECT_EQ(cele, -5);
    EXPECT_EQ(v.Dej_Udaj(9, format, realne, cele, text), 1);
    EXPECT_EQ(format, 0);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(VetevTest, ConnectedBranchDrawsMoreFromItsParent)
{
    CVetev hlavni, pod;
    hlavni.cislo = 1;
    pod.cislo = 2;
    CUsek* p = Usek(hlavni, 1, 0);
    CUsek* s = Usek(pod, 1, 0);
    CUsek* z = Usek(pod, 1, 0, true);
    pod.ObnovVazbyUseku();
    hlavni.ObnovVazbyUseku();
    EXPECT_EQ(pod.Dej_HlavniVetev(), &pod);
    ASSERT_EQ(p->PripojVetev(&pod), 1);
    EXPECT_EQ(pod.Dej_HlavniVetev(), &hlavni);
    // M1 800 kg/h, dtVyp 20 K, the branch's own difference 80 - 70 = 10 K: M2 = 1600 kg/h.
    s->M = 800.0;
    pod.dtVyp = 20.0;
    z->tk = 70.0;
    EXPECT_EQ(pod.Dej_M2(), 1600.0);
    EXPECT_TRUE(IsNoValue(hlavni.Dej_Stabilita()));
}

TEST_F(VetevTest, RelinkingTwiceEqualsRelinkingOnce)
{
    auto vypis = [](CVetev& v) {
        std::string t;
        for (TIdPtrArray<CUsek>* l : {&v.PrivodniUseky, &v.ZpatecniUseky})
            for (int i = 0; i < l->Array.Count; i++)
            {
                CUsek* u = l->Array.At(i);
                char r[160];
                snprintf(r, sizeof r, "%d:%d p%d q%d r%d x%d n", u->cislo, (int)(u->Vetev == &v),
                         u->Predchozi ? u->Predchozi->cislo : -1, u->Protejsi ? u->Protejsi->cislo : -1,
                         u->Protejsi2 ? u->Protejsi2->cislo : -1, u->xcislo);
                t += r;
                for (int k = 0; k < u->Nasledujici.Count; k++) t += std::to_string(u->Nasledujici.At(k)->cislo) + ",";
                t += ";";
            }
        return t;
    };
    for (int typ : {0, 1, 7})
    {
        CVetev v;
        v.typ = typ;
        Usek(v, 1, 0);
        Usek(v, 2, 1)->xcislo = 2;
        Usek(v, 3, 1)->xcislo = 5;
        Usek(v, 1, 0, true);
        Usek(v, 2, 1, true)->xcislo = 2;
        Usek(v, 3, 1, true)->xcislo = 7;
        v.ObnovVazbyUseku();
        const std::string jednou = vypis(v);
        v.ObnovVazbyUseku();
        EXPECT_EQ(vypis(v), jednou) << "type " << typ;
        if (typ == 1)
        {
            // Section 2 pairs with return 2; supply 3 names 5, which does not exist.
            EXPECT_EQ(v.Dej_Usek(2)->Protejsi2, v.Dej_UsekZpatecky(2));
            EXPECT_EQ(v.Dej_Usek(3)->xcislo, 0);
        }
        if (typ == 7)
        {
            EXPECT_EQ(v.Dej_Usek(3)->Protejsi2, v.Dej_UsekZpatecky(1));
        }
    }
}

TEST_F(VetevTest, IncompleteSectionMarks)
{
    CVetev v;
    CUsek* s = Usek(v, 1, 0);
    CUsek* z = Usek(v, 1, 0, true);
    v.ObnovVazbyUseku();
    CKUTrubky trubka;
    s->TypTrubky = z->TypTrubky = &trubka;
    s->delka = 5.0;
    z->delka = 0.0;
    v.OznacNeuplneUseky();
    EXPECT_EQ(s->NeuplnyUsek, 1);  // a length without any local loss
    EXPECT_EQ(z->NeuplnyUsek, 1);
    s->zadany_soucinitel_Z = 2.0;
    CSpotrebic* smycka = new CSpotrebic;
    smycka->typ = 6;
    s->Spotrebic = smycka;
    smycka->usek = s;
    v.OznacNeuplneUseky();
    EXPECT_EQ(s->NeuplnyUsek, 0);
    EXPECT_EQ(z->NeuplnyUsek, 0);  // the loop's return needs no length
    v.Priznaky |= 0x10;
    s->zadany_soucinitel_Z = 0.0;
    v.OznacNeuplneUseky();
    EXPECT_EQ(s->NeuplnyUsek, 0);
}

TEST_F(VetevTest, TemporaryBranchNeverDeletesTheSectionsItBorrows)
{
    CHlidanaPamet pamet;
    CVetev B;
    CUsek* s1 = Usek(B, 1, 0);
    CUsek* s2 = Usek(B, 2, 1);
    B.ObnovVazbyUseku();
    CVetev* T = new CVetev;
    T->NastavDocasnou();
    T->PrivodniUseky.Array.Add(s2);
    T->ObnovVazbyUseku();
    EXPECT_EQ(s2->Vetev, T);
    delete T;
    EXPECT_FALSE(pamet.BylUvolnen(s2));
    B.ObnovVazbyUseku();
    EXPECT_EQ(s2->Vetev, &B);
    EXPECT_EQ(s2->Predchozi, s1);
}

TEST_F(VetevTest, PressureLeftBetweenASupplyAndAReturnSection)
{
    // Each section 3 m at 100 Pa/m: 300 Pa.
    CVetev v;
    v.ro = 977.8;
    v.ZadDT1 = 5000;
    CUsek* s[4];
    for (int i = 0; i < 4; i++)
    {
        s[i] = Usek(v, i % 2 + 1, i % 2, i >= 2);
        s[i]->delka = 3.0;
        s[i]->R = 100.0;
        s[i]->M = 50.0;
    }
    v.ObnovVazbyUseku();
    int tlak = -1;
    char znacka = 9;
    EXPECT_EQ(v.Dej_ZbytekDT(s[0], s[1], tlak, znacka), 0);
    EXPECT_EQ(tlak, -1);
    EXPECT_EQ(v.Dej_ZbytekDT(s[1], s[3], tlak, znacka), 1);
    EXPECT_EQ(tlak, 5000 - 4 * 300);
    EXPECT_EQ(znacka, 0);
    v.SkDT1 = 4000;
    EXPECT_EQ(v.Dej_ZbytekDT(s[3], s[0], tlak, znacka), 1);
    EXPECT_EQ(tlak, 5000 - 3 * 300);
    EXPECT_EQ(znacka, 1);
    // Between section 1 and the section below it: the lower one's loss only; a section with
    // itself, or one that is not above, gives 0.
    EXPECT_EQ(v.Dej_dpMeziUseky(s[0], s[1]), 300);
    EXPECT_EQ(v.Dej_dpMeziUseky(s[1], s[1]), 0);
    EXPECT_EQ(v.Dej_dpMeziUseky(s[1], s[0]), 0);
    s[0]->Priznaky |= 0x8;
    EXPECT_EQ(v.Dej_dpJednotrubky(), 4 * 300);
    EXPECT_EQ(s[0]->Priznaky & 0x8u, 0u);
}

TEST_F(VetevTest, ResistanceTotalsOverBranches)
{
    CKUTrubky typ;
    CDNTrubky* dn20 = new CDNTrubky;
    dn20->DN = 20;
    dn20->Typ = &typ;
    CDNTrubky* dn15 = new CDNTrubky;
    dn15->DN = 15;
    dn15->Typ = &typ;
    typ.Prumery.Array.Add(dn15);
    typ.Prumery.Array.Add(dn20);
    CVetev a, b;
    CUsek* a1 = Usek(a, 1, 0);
    CUsek* a2 = Usek(a, 2, 1, true);
    CUsek* b1 = Usek(b, 1, 0);
    CUsek* b2 = Usek(b, 2, 1);
    a1->RozmerTrubky = dn20;
    a2->RozmerTrubky = dn15;
    b1->RozmerTrubky = dn20;
    b2->RozmerTrubky = dn20;
    b2->Priznaky |= 0x400;  // "Ne - výrobky"
    a1->NastavOdpor(21, 2);
    a2->NastavOdpor(21, 1);
    a2->NastavOdpor(23, 4);
    b1->NastavOdpor(21, 3);
    b2->NastavOdpor(21, 5);
    TIndirectArray<SouhrnOdporu> seznam(4, 4, 1);
    a.SectiOdpory(21, seznam, 1);
    b.SectiOdpory(21, seznam, 1);
    ASSERT_EQ(seznam.Count, 2);
    EXPECT_EQ(seznam.At(0)->dnTrubky, dn15);
    EXPECT_EQ(seznam.At(0)->Pocet, 1);
    EXPECT_STREQ(seznam.At(0)->Nazev, "Koleno");
    EXPECT_EQ(seznam.At(1)->dnTrubky, dn20);
    EXPECT_EQ(seznam.At(1)->Pocet, 5);
    b.SectiOdpory(21, seznam, 0);
    EXPECT_EQ(seznam.At(1)->Pocet, 13);
    for (CUsek* u : {a1, a2, b1, b2}) u->RozmerTrubky = nullptr;
}

void ZmenyDialogu(CDialog*, void* data, void* kontext)
{
    structDialogVetve* z = static_cast<structDialogVetve*>(data);
    z->Zmeny = *static_cast<unsigned*>(kontext);
    EXPECT_NE(z->Vetev, nullptr);
}

TEST_F(VetevTest, BranchDialogsAddTheirChangeMarks)
{
    CVetev v;
    unsigned zmeny = 1;
    ZmenaUlohy = PotrebaPrepoctu = 0;
    {
        AfxModalAnswerScope odpoved(IDD_PARAMETRY_VETVE, IDCANCEL, ZmenyDialogu, &zmeny);
        EXPECT_EQ(v.OtevriParametry(2, nullptr), IDCANCEL);
        EXPECT_EQ(ZmenaUlohy, 0);
    }
    {
        AfxModalAnswerScope odpoved(IDD_PARAMETRY_VETVE, IDOK, ZmenyDialogu, &zmeny);
        EXPECT_EQ(v.OtevriParametry(2, nullptr), IDOK);
        EXPECT_EQ(ZmenaUlohy, 1);
        EXPECT_EQ(PotrebaPrepoctu, 1);
    }
    ZmenaUlohy = PotrebaPrepoctu = 0;
    {
        // The foot dialog adds its marks however it ends.
        AfxModalAnswerScope odpoved(IDD_PATA_VETVE, IDCANCEL, ZmenyDialogu, &zmeny);
        v.OtevriPatu(nullptr);
        EXPECT_EQ(odpoved.Count(), 1);
        EXPECT_EQ(ZmenaUlohy, 1);
    }
    ZmenaUlohy = PotrebaPrepoctu = 0;
}

TEST_F(VetevTest, FittingTotalsCountEqualTPiecesOnce)
{
    CKUTrubky typ;
    CDNTrubky* A = new CDNTrubky;
    CDNTrubky* B = new CDNTrubky;
    CDNTrubky* C = new CDNTrubky;
    A->DN = 25;
    B->DN = 20;
    C->DN = 15;
    for (CDNTrubky* r : {C, B, A})
    {
        r->Typ = &typ;
        typ.Prumery.Array.Add(r);
    }
    auto tkus = [&](CVetev& v, unsigned priznak, int pocet) {
        CUsek* s = Usek(v, 1, 0);
        s->RozmerTrubky = A;
        s->Priznaky |= priznak;
        CDNTrubky* rady[3] = {B, C, C};
        for (int i = 0; i < pocet; i++)
        {
            CUsek* f = Usek(v, 2 + i, 1);
            f->RozmerTrubky = rady[i];
            f->stredni_vyvod_Tkusu = (i == 1) ? 0 : 1;
        }
        v.ObnovVazbyUseku();
    };
    CVetev v1, v2, v3;
    tkus(v1, 0x2000, 2);
    tkus(v2, 0x2000, 2);
    tkus(v3, 0x4000, 3);
    TIndirectArray<SouhrnTvarovek> seznam(4, 4, 1);
    v3.SectiTvarovky(seznam);
    v1.SectiTvarovky(seznam);
    v2.SectiTvarovky(seznam);
    ASSERT_EQ(seznam.Count, 2);
    // The T-piece (first row DN 20) before the cross (first row DN 25).
    EXPECT_EQ(seznam.At(0)->Rozmery[0], B);
    EXPECT_EQ(seznam.At(0)->Rozmery[1], A);
    EXPECT_EQ(seznam.At(0)->Rozmery[2], C);
    EXPECT_EQ(seznam.At(0)->Rozmery[3], nullptr);
    EXPECT_EQ(seznam.At(0)->Pocet, 2);
    EXPECT_EQ(seznam.At(1)->Rozmery[0], A);
    EXPECT_NE(seznam.At(1)->Rozmery[3], nullptr);
    EXPECT_EQ(seznam.At(1)->Pocet, 1);

    // A T-piece whose follower has no pipe row ends the supply side; the returns still count.
    CVetev v4;
    tkus(v4, 0x2000, 2);
    v4.Dej_Usek(3)->RozmerTrubky = nullptr;
    CUsek* z = Usek(v4, 1, 0, true);
    z->RozmerTrubky = A;
    z->Priznaky |= 0x2000;
    for (int i = 0; i < 2; i++) Usek(v4, 2 + i, 1, true)->RozmerTrubky = i ? C : B;
    v4.ObnovVazbyUseku();
    v4.SectiTvarovky(seznam);
    EXPECT_EQ(seznam.At(0)->Pocet, 3);
    for (CVetev* v : {&v1, &v2, &v3, &v4})
        for (TIdPtrArray<CUsek>* l : {&v->PrivodniUseky, &v->ZpatecniUseky})
            for (int i = 0; i < l->Array.Count; i++) l->Array.At(i)->RozmerTrubky = nullptr;
}

// ---- copies ----------------------------------------------------------------------------------

TEST_F(VetevTest, BranchCopyKeepsOrderAndOwnConsumers)
{
    CVetev a;
    a.cislo = 7;
    a.popis = "Stoupačka";
    a.Izolace.Array.Add(new CIzolace);
    CUsek* s1 = Usek(a, 1, 0);
    CUsek* s2 = Usek(a, 2, 1);
    Usek(a, 1, 0, true);
    StrCpyN(s2->OznaceniMistnosti, "3b", sizeof s2->OznaceniMistnosti);
    CSpotrebic* vlastni = new CSpotrebic;
    vlastni->typ = 2;
    s1->PripojSpotrebic(vlastni, 0);
    a.ObnovVazbyUseku();

    CVetev b;
    b = a;
    EXPECT_EQ(b.cislo, 7);
    EXPECT_EQ(b.popis, a.popis);
    ASSERT_EQ(b.PrivodniUseky.Array.Count, 2);
    EXPECT_EQ(b.PrivodniUseky.Array.At(0)->cislo, 1);
    EXPECT_EQ(b.PrivodniUseky.Array.At(1)->Predchozi, b.PrivodniUseky.Array.At(0));
    EXPECT_EQ(b.PrivodniUseky.Array.At(0)->Vetev, &b);
    ASSERT_NE(b.PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    EXPECT_NE(b.PrivodniUseky.Array.At(0)->Spotrebic, vlastni);
    EXPECT_STREQ(b.PrivodniUseky.Array.At(1)->OznaceniMistnosti, "3b");
    EXPECT_EQ(b.Izolace.Array.Count, 1);

    // With a room-number offset the designations follow the duplicated rooms: a supply
    // section finds its room by the group letter, a return section by letter and number.
    CDataTalvek mistnosti;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->Cislo = 1;
    skupina->Index = 'a';
    CMistnost* m13b = new CMistnost;
    StrCpyN(m13b->Cislo, "13", sizeof m13b->Cislo);
    m13b->Index = 'b';
    skupina->Mistnosti.Array.Add(m13b);
    mistnosti.ProvozniSkupiny.Array.Add(skupina);
    CDataTalvek* predtim = DataMistnostiUlohy;
    DataMistnostiUlohy = &mistnosti;
    s2->PismenoSkupinyMistnosti = 'a';
    s2->CisloSkupinyMistnosti = 2;
    CUsek* z = a.ZpatecniUseky.Array.At(0);
    StrCpyN(z->OznaceniMistnosti, "3b", sizeof z->OznaceniMistnosti);
    z->PismenoSkupinyMistnosti = 'a';
    z->CisloSkupinyMistnosti = 2;
    a.PosunCisel = 10;
    CVetev c(a);
    EXPECT_STREQ(c.PrivodniUseky.Array.At(1)->OznaceniMistnosti, "13b");
    EXPECT_EQ(c.PrivodniUseky.Array.At(1)->Mistnost, m13b);
    EXPECT_STREQ(c.ZpatecniUseky.Array.At(0)->OznaceniMistnosti, "13b");
    EXPECT_EQ(c.ZpatecniUseky.Array.At(0)->Mistnost, nullptr);  // group 2 has no such room
    z->CisloSkupinyMistnosti = 1;
    CVetev d(a);
    EXPECT_EQ(d.ZpatecniUseky.Array.At(0)->Mistnost, m13b);
    DataMistnostiUlohy = predtim;
}

TEST_F(VetevTest, CopyWithAnOffsetConnectsTheRadiatorOfTheDuplicatedRoom)
{
    CDataTalvek mistnosti;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->Cislo = 1;
    skupina->Index = 'a';
    CTeleso* telesa[2];
    const char* cisla[2] = {"3", "13"};
    for (int i = 0; i < 2; i++)
    {
        CMistnost* m = new CMistnost;
        StrCpyN(m->Cislo, cisla[i], sizeof m->Cislo);
        m->Index = 'b';
        telesa[i] = new CTeleso;
        telesa[i]->Mistnost = m;
        m->Telesa.Array.Add(telesa[i]);
        skupina->Mistnosti.Array.Add(m);
    }
    mistnosti.ProvozniSkupiny.Array.Add(skupina);
    ASSERT_STREQ(telesa[1]->DejOznaceni(), "13b-01");
    CDataTalvek* predtim = DataMistnostiUlohy;
    DataMistnostiUlohy = &mistnosti;

    CVetev a;
    CUsek* s = Usek(a, 4, 0);
    CSpotrebic* k = new CSpotrebic;
    k->usek = s;
    *k = *telesa[0];
    k->cisloSkupiny = 1;
    k->pismenoSkupiny = 'a';
    s->PripojSpotrebic(k, 0);
    ASSERT_STREQ(k->Dej_Nazev(), "3b-01");
    a.PosunCisel = 10;
    {
        CVetev b(a);
        CUsek* c = b.PrivodniUseky.Array.At(0);
        ASSERT_NE(c->Spotrebic, nullptr);
        EXPECT_EQ(c->Spotrebic->teleso, telesa[1]);
        EXPECT_EQ(c->Spotrebic->cislo, 4);
        // That radiator has its consumer now: a second copy does not take it again.
        CVetev d(a);
        EXPECT_EQ(d.PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    }
    // Without an offset radiators are not carried over.
    a.PosunCisel = 0;
    CVetev e(a);
    EXPECT_EQ(e.PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    DataMistnostiUlohy = predtim;
}

TEST_F(VetevTest, CopyWithAnOffsetConnectsTheLoopOfTheDuplicatedRoom)
{
    BoxRecorder boxy;
    CDataTalvek mistnosti;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->Cislo = 1;
    skupina->Index = 'a';
    CSmycka* smycky[2];
    const char* cisla[2] = {"3", "13"};
    for (int i = 0; i < 2; i++)
    {
        CMistnost* m = new CMistnost;
        StrCpyN(m->Cislo, cisla[i], sizeof m->Cislo);
        m->Index = 'b';
        CPlocha* plocha = new CPlocha;
        plocha->Mistnost = m;
        plocha->kod = "p1";
        smycky[i] = new CSmycka;
        smycky[i]->cislo = 2;
        smycky[i]->plocha = plocha;
        plocha->Smycky.Array.Add(smycky[i]);
        m->Plochy.Array.Add(plocha);
        skupina->Mistnosti.Array.Add(m);
    }
    mistnosti.ProvozniSkupiny.Array.Add(skupina);
    ASSERT_STREQ(smycky[1]->Dej_Oznaceni(), "13b-02s/p1");
    CDataTalvek* predtim = DataMistnostiUlohy;
    DataMistnostiUlohy = &mistnosti;

    CVetev a;
    CUsek* s = Usek(a, 4, 0);
    s->PripojSmycku(smycky[0], 0);
    ASSERT_NE(s->Spotrebic, nullptr);
    s->Spotrebic->cisloSkupiny = 1;
    s->Spotrebic->pismenoSkupiny = 'a';
    s->Spotrebic->dpFix = 700;
    ASSERT_STREQ(s->Spotrebic->Dej_Nazev(), "3b-02s/p1");
    a.PosunCisel = 10;
    {
        CVetev b(a);
        CUsek* c = b.PrivodniUseky.Array.At(0);
        ASSERT_NE(c->Spotrebic, nullptr);
        EXPECT_EQ(c->Spotrebic->typ, 6u);
        EXPECT_EQ(c->Spotrebic->smycka, smycky[1]);
        EXPECT_EQ(c->Spotrebic->cislo, 2);  // the loop's number
        EXPECT_EQ(c->Spotrebic->dpFix, 700);
        // That loop has its consumer now: a second copy does not take it again.
        CVetev d(a);
        EXPECT_EQ(d.PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    }
    // The section copy looks in the consumer's group by number and letter too.
    CVetev cil;
    cil.PosunCisel = 10;
    CUsek* k = static_cast<CUsek*>(cil.Pridej_KopiiUseku(s));
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->Spotrebic, nullptr);
    EXPECT_EQ(k->Spotrebic->smycka, smycky[1]);
    s->Spotrebic->cisloSkupiny = 2;
    CVetev cil2;
    cil2.PosunCisel = 10;
    k = static_cast<CUsek*>(cil2.Pridej_KopiiUseku(s));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Spotrebic, nullptr);
    // Without an offset loops are not carried over.
    a.PosunCisel = 0;
    CVetev e(a);
    EXPECT_EQ(e.PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    DataMistnostiUlohy = predtim;
}

TEST_F(VetevTest, CopyWithAnOffsetConnectsThePanelCircuitOfTheDuplicatedRoom)
{
    BoxRecorder boxy;
    CDataTalvek mistnosti;
    CProvozniSkupina* skupina = new CProvozniSkupina;
    skupina->Cislo = 1;
    skupina->Index = 'a';
    // Rooms 3b and 13b with a ceiling circuit first and a wall circuit second.
    CKlimaSystem* okruhy[2][2];
    const char* cisla[2] = {"3", "13"};
    for (int i = 0; i < 2; i++)
    {
        CMistnost* m = new CMistnost;
        StrCpyN(m->Cislo, cisla[i], sizeof m->Cislo);
        m->Index = 'b';
        m->ProvozniSkupina = skupina;
        for (int k = 0; k < 2; k++)
        {
            okruhy[i][k] = new CKlimaSystem;
            okruhy[i][k]->Druh = k ? 1 : 2;
            okruhy[i][k]->Mistnost = m;
            m->KlimaSystemy.Array.Add(okruhy[i][k]);
        }
        skupina->Mistnosti.Array.Add(m);
    }
    mistnosti.ProvozniSkupiny.Array.Add(skupina);
    ASSERT_STREQ(okruhy[1][1]->DejOznaceni(), "13b-02W-Bk");
    CDataTalvek* predtim = DataMistnostiUlohy;
    DataMistnostiUlohy = &mistnosti;

    CVetev a;
    CUsek* s = Usek(a, 4, 0);
    s->PripojKlimaSystem(okruhy[0][1], 0);
    ASSERT_NE(s->Spotrebic, nullptr);
    s->Spotrebic->cisloSkupiny = 1;
    s->Spotrebic->pismenoSkupiny = 'a';
    s->Spotrebic->dpFix = 1500;
    ASSERT_STREQ(s->Spotrebic->Dej_Nazev(), "3b-02W-Bk");
    a.PosunCisel = 10;
    {
        CVetev b(a);
        CUsek* c = b.PrivodniUseky.Array.At(0);
        ASSERT_NE(c->Spotrebic, nullptr);
        EXPECT_EQ(c->Spotrebic->typ, 7u);
        EXPECT_EQ(c->Spotrebic->klimaSystem, okruhy[1][1]);
        EXPECT_EQ(c->Spotrebic->cislo, 2);  // second circuit of room 13b
        EXPECT_EQ(c->Spotrebic->dpFix, 1500);
        // That circuit has its consumer now: a second copy does not take it again.
        CVetev d(a);
        EXPECT_EQ(d.PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    }
    // A section copy does not carry panel circuits over.
    CVetev cil;
    cil.PosunCisel = 10;
    CUsek* k = static_cast<CUsek*>(cil.Pridej_KopiiUseku(s));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Spotrebic, nullptr);
    // Without an offset circuits are not carried over.
    a.PosunCisel = 0;
    CVetev e(a);
    EXPECT_EQ(e.PrivodniUseky.Array.At(0)->Spotrebic, nullptr);
    DataMistnostiUlohy = predtim;
}

TEST_F(VetevTest, LoopOutputsAndTheSavedFlow)
{
    CVetev v;
    EXPECT_EQ(v.Dej_MUlozeny(), 0.0);  // no first section
    CSmycka l1, l2, l3;
    l1.hodnota2 = 120.4;
    l2.hodnota2 = 80.3;
    l3.hodnota2 = NoValue;
    CUsek* s1 = Usek(v, 1, 0);
    CUsek* s2 = Usek(v, 2, 1);
    CUsek* s3 = Usek(v, 3, 2);
    CUsek* s4 = Usek(v, 4, 3);
    s1->PripojSmycku(&l1, 0);
    s2->PripojSmycku(&l2, 0);
    s3->PripojSmycku(&l3, 0);
    CSpotrebic* vlastni = new CSpotrebic;
    vlastni->typ = 2;
    s4->PripojSpotrebic(vlastni, 0);
    v.ObnovVazbyUseku();
    // 120.4 + 80.3 = 200.7 W; a loop without the value and an own consumer add nothing.
    EXPECT_EQ(v.Dej_QSmycek(), 201);
    // The consumers' sum carries the same amount on top of their own outputs.
    const int sLoopy = v.Dej_QSpotrebicu();
    l1.hodnota2 = l2.hodnota2 = 0.0;
    EXPECT_EQ(v.Dej_QSmycek(), 0);
    EXPECT_EQ(sLoopy - v.Dej_QSpotrebicu(), 201);

    s1->M_Predchozi = 640.0;
    s2->M_Predchozi = 320.0;
    EXPECT_DOUBLE_EQ(v.Dej_MUlozeny(), 640.0);
    s1->M_Predchozi = NoValue;
    EXPECT_EQ(v.Dej_MUlozeny(), 0.0);
    for (CUsek* s : {s1, s2, s3}) s->OdpojSpotrebic();
}

TEST_F(VetevTest, CalculatedSupplyAndReturnTemperaturesComeFromTheFirstSections)
{
    CVetev v;
    EXPECT_TRUE(IsNoValue(v.Dej_tw1vyp()));
    EXPECT_TRUE(IsNoValue(v.Dej_tw2vyp()));
    CUsek* s1 = Usek(v, 1, 0);
    CUsek* s2 = Usek(v, 2, 1);
    CUsek* z1 = Usek(v, 1, 0, true);
    v.ObnovVazbyUseku();
    s1->tZacatek = 79.4;
    s2->tZacatek = 78.9;
    z1->tk = 61.2;
    EXPECT_DOUBLE_EQ(v.Dej_tw1vyp(), 79.4);
    EXPECT_DOUBLE_EQ(v.Dej_tw2vyp(), 61.2);
    // Two starts on the supply side: no single first section, no value.
    s2->pcislo = 0;
    v.ObnovVazbyUseku();
    EXPECT_TRUE(IsNoValue(v.Dej_tw1vyp()));
    z1->tk = NoValue;
    EXPECT_TRUE(IsNoValue(v.Dej_tw2vyp()));
}

TEST_F(VetevTest, RoomNumbersThatDoNotFitStayAsTheyWere)
{
    struct Pripad
    {
        const char* puvodni;
        int posun;
        const char* nove;
    };
    const Pripad pripady[] = {
        {"3b", 10, "13b"}, {"7", 10, "17"}, {"A5", 10, "a5"}, {"999999a", 1, "999999a"}, {"9999999", 1, "9999999"},
        {"12", 2147483000, "12"},
    };
    for (const Pripad& p : pripady)
    {
        CUsek u;
        StrCpyN(u.OznaceniMistnosti, p.puvodni, sizeof u.OznaceniMistnosti);
        u.PrecislujMistnost(p.posun);
        EXPECT_STREQ(u.OznaceniMistnosti, p.nove) << p.puvodni << " + " << p.posun;
    }
    char nazev[21];
    EXPECT_TRUE(NovyNazevTelesa("3-01", 10, 0, nazev, sizeof nazev));
    EXPECT_STREQ(nazev, "13-01");
    EXPECT_TRUE(NovyNazevTelesa("3b-01", 10, 'b', nazev, sizeof nazev));
    EXPECT_STREQ(nazev, "13b-01");
    // Eleven characters of radiator and a ten-digit room number do not fit 20 characters.
    EXPECT_FALSE(NovyNazevTelesa("1000000000-ABCDEFGHIJK", 1, 'x', nazev, sizeof nazev));
    EXPECT_FALSE(NovyNazevTelesa("A-01", 10, 0, nazev, sizeof nazev));
}

TEST_F(VetevTest, SectionCopyIntoABranchRenumbersOwnConsumersAndRefusesDuplicates)
{
    BoxRecorder boxy;
    CVetev zdroj, cil;
    CUsek* s = Usek(zdroj, 4, 3);
    CSpotrebic* k = new CSpotrebic;
    k->typ = 3;
    StrCpyN(k->oznaceni, "12", sizeof k->oznaceni);
    s->PripojSpotrebic(k, 0);
    cil.PosunCisel = 10;
    CUsek* c = static_cast<CUsek*>(cil.Pridej_KopiiUseku(s));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->cislo, 4);
    EXPECT_EQ(c->Vetev, &cil);
    ASSERT_NE(c->Spotrebic, nullptr);
    EXPECT_STREQ(c->Spotrebic->oznaceni, "22");
    EXPECT_EQ(cil.Dej_Usek(4), c);

    StrCpyN(k->oznaceni, "12a", sizeof k->oznaceni);
    CVetev cil2;
    cil2.PosunCisel = 10;
    CUsek* c2 = static_cast<CUsek*>(cil2.Pridej_KopiiUseku(s));
    EXPECT_STREQ(c2->Spotrebic->oznaceni, "12a");

    // A designation whose number would not fit its 7 characters stays.
    StrCpyN(k->oznaceni, "9999999", sizeof k->oznaceni);
    CVetev cil3;
    cil3.PosunCisel = 10;
    CUsek* c3 = static_cast<CUsek*>(cil3.Pridej_KopiiUseku(s));
    EXPECT_STREQ(c3->Spotrebic->oznaceni, "9999999");

    // The same number again: refused once, the copy stays the caller's, the list still works.
    CUsek* znovu = static_cast<CUsek*>(cil.Pridej_KopiiUseku(s));
    ASSERT_NE(znovu, nullptr);
    EXPECT_EQ(BoxRecorder::Texts().size(), 1u);
    EXPECT_EQ(BoxRecorder::Texts()[0], "Pokus o vlozeni jiz existujiciho prvku");
    EXPECT_EQ(cil.PrivodniUseky.Array.Count, 1);
    delete znovu;
    CUsek* dalsi = Usek(zdroj, 5, 4);
    EXPECT_NE(cil.Pridej_KopiiUseku(dalsi), nullptr);
    EXPECT_EQ(cil.PrivodniUseky.Array.Count, 2);
}

// ---- records ---------------------------------------------------------------------------------

// What a hand-made branch record holds.
struct UdajeVetve
{
    unsigned priznaky = 0x20;
    int zmeneno = 1, cislo = 3;
    char index = 'b';
    int typ = 0, ucel = 2;
    int barvy[6] = {0x102030, 0xFFFFFF, 1, 0x405060, 0xEEEEEE, 2};
    double tw1 = 75.0, tw2 = 60.0, dt = 15.0, dtVyp = 14.5, STT = 67.5;
    int d1 = 15, d2 = 80;
    double w1 = 0.25, w2 = 1.2, u = 0.4, udajA = 12.5;
    int dpmin1 = 8000, zadDT1 = 20000, mzq = 1, zpusobDN = 2;
    const char* popis = "Větev A";
    int nabidka = 1;
    unsigned char udajB = 7;
    double delkaSpolecna = 2.5;
    int skDT1 = 21000;
    double lambda0 = 0.04, wmax = 0.8, rmax = 120.0;
    int izolovat = 2;
    double koefZdroje = 1.1;
    int idPdl1 = 11, idPdl2 = 12, cadID = 345;
    int partnerVentil = 0, dpPartner = 2500, metoda = 3, ulozeni = 1;
    double udajC = 3.25;
    int udajD = 9;
    double koefBS = 1.2;
    double tw1H = 75.0, tw1C = 8.0, dtH = 15.0, dtC = 4.0;
    int idSestavy = 0x12345678;
    double objem = 0.15, vyska = 0.6;
};

void Kat(Bytes& b, const char* soubor, int model)
{
    PutKatUdaje(b, 14831, soubor, model, 2, 3);
}

// The branch record of version v, field by field as the record table and its version table
// list them; `konec` adds the foot and the lists.
Bytes ZaznamVetve(int v, const UdajeVetve& d, const Bytes& konec, const char* rozdelovac = "ROZDEL.KAT")
{
    Bytes b;
    PutFrame(b, 14100, v);
    Put32(b, (int)d.priznaky);
    Put32(b, d.zmeneno);
    Put32(b, d.cislo);
    if (v >= 14) b.push_back((unsigned char)d.index);
    Put32(b, d.typ);
    if (v >= 12)
    {
        Put32(b, d.ucel);
        for (int i = 0; i < 6; i++) Put32(b, d.barvy[i]);
    }
    else
        Put32(b, 0x5A5A5A5A);  // 4 bytes skipped
    PutDouble(b, d.tw1);
    PutDouble(b, d.tw2);
    PutDouble(b, d.dt);
    PutDouble(b, d.dtVyp);
    if (v >= 21) PutDouble(b, d.STT);
    if (v >= 8)
    {
        Put32(b, d.d1);
        Put32(b, d.d2);
        PutDouble(b, d.w1);
        PutDouble(b, d.w2);
    }
    PutDouble(b, d.u);
    PutDouble(b, d.udajA);
    Put32(b, d.dpmin1);
    Put32(b, d.zadDT1);
    Put32(b, d.mzq);
    Put32(b, d.zpusobDN);
    Kat(b, "TRUBKY.KAT", 1);
    if (v <= 9) PutKatUdaje(b, 14840, "IZOLACE.KAT", 4, 5, 6);
    PutString16(b, d.popis);
    Put32(b, d.nabidka);
    b.push_back(d.udajB);
    PutDouble(b, d.delkaSpolecna);
    if (v == 0) Put32(b, 0x77777777);
    if (v >= 1 && v <= 3)
    {
        Put32(b, 0x66666666);
        Put32(b, 0x66666666);
    }
    Put32(b, d.skDT1);
    PutDouble(b, d.lambda0);
    PutDouble(b, d.wmax);
    PutDouble(b, d.rmax);
    Put32(b, d.izolovat);
    if (v >= 2) PutDouble(b, d.koefZdroje);
    if (v >= 3)
    {
        Kat(b, "VENTIL.KAT", 21);
        Kat(b, "SROUB.KAT", 22);
        Put32(b, d.idPdl1);
        Put32(b, d.idPdl2);
        Put32(b, d.cadID);
    }
    int mezera = 0;
    if (v == 5) mezera = 8;
    if (v >= 6 && v <= 14) mezera = 20;
    if (v == 15) mezera = 12;
    for (int i = 0; i < mezera; i++) b.push_back(0xA5);
    if (v >= 7)
    {
        Put32(b, d.partnerVentil);
        Put32(b, d.dpPartner);
    }
    if (v >= 9)
    {
        Put32(b, d.metoda);
        Put32(b, d.ulozeni);
    }
    if (v >= 11)
    {
        PutDouble(b, d.udajC);
        Put32(b, d.udajD);
    }
    if (v >= 13) PutDouble(b, d.koefBS);
    if (v == 17 || v == 18) PutKatUdaje(b, 14821, rozdelovac, 0, 0, 0);
    if (v >= 18)
    {
        PutKatUdaje(b, 14871, "KAPALINY.KAT", 1, 100, 1);
        PutDouble(b, d.tw1H);
        PutDouble(b, d.tw1C);
        PutDouble(b, d.dtH);
        PutDouble(b, d.dtC);
    }
    if (v >= 19) Put32(b, d.idSestavy);
    if (v >= 20) PutDouble(b, d.objem);
    if (v >= 22) PutDouble(b, d.vyska);
    Append(b, konec);
    return b;
}

// A foot record of version 1 with the elements given, no working point.
Bytes Pata(int typ, const std::vector<Bytes>& prvky)
{
    Bytes b;
    PutFrame(b, 14200, 1);
    Put32(b, 0);
    Put32(b, typ);
    Put32(b, 3000);
    Put32(b, 0);
    PutDouble(b, 0.0);
    PutKatUdaje(b, 0, "", 0, 0, 0);
    Put32(b, -1);
    Append(b, Seznam(prvky));
    PutNull(b);
    return b;
}

// A foot element of version v (fields of the element table, versions of its version table).
Bytes Prvek(int v, int druh, int primSek)
{
    Bytes b;
    PutFrame(b, 14210, v);
    Put32(b, 1);
    Put32(b, druh);
    Put32(b, 0);
    if (v >= 2) Put32(b, primSek);
    PutKatUdaje(b, 14821, "VENTIL.KAT", 3, 4, 5);
    Put32(b, 25);
    if (v >= 1) Put32(b, 2);
    PutDouble(b, 1.5);
    PutDouble(b, 2.0);
    Put32(b, 500);
    Put32(b, 3000);
    if (v >= 3) PutDouble(b, 1.6);
    if (v >= 4) PutShortString(b, "otacky");
    if (v >= 5) PutDouble(b, 0.7);
    if (v >= 6) PutDouble(b, 3.5);
    return b;
}

// A section record of version 14 with no objects; the fields after the numbers as given.
Bytes Usek14(int cislo, int pcislo, bool zpatecka, double delka)
{
    Bytes b;
    PutFrame(b, 14300, 14);
    Put32(b, zpatecka ? 0x2 : 0);
    Put32(b, cislo);
    Put32(b, pcislo);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    PutDouble(b, delka);
    PutDouble(b, 0.0);
    Put32(b, 0);
    PutDouble(b, 0.0);
    PutDouble(b, 0.0);
    PutDouble(b, 20.0);
    Put32(b, 0);
    b.push_back(0);
    PutKatUdaje(b, 0, "", 0, 0, 0);
    PutKatUdaje(b, 0, "", 0, 0, 0);
    for (int i = 0; i < 3; i++) Put32(b, 0);
    PutDouble(b, 0.0);
    PutDouble(b, 1.0);
    Put32(b, 0);
    PutShortString(b, "2a");
    Put32(b, 0);
    b.push_back(0);
    Put32(b, -1);
    Put32(b, -1);
    Put32(b, 0);
    for (int i = 0; i < 5; i++) Put32(b, 0);
    for (int i = 0; i < 5; i++) Put32(b, 0);  // cadID, two counters, two values
    for (int i = 0; i < 4; i++) PutDouble(b, 0.0);
    Put32(b, 100);
    PutDouble(b, 0.0);
    Put32(b, 0);
    PutDouble(b, 0.04);
    for (int i = 0; i < 4; i++) PutNull(b);
    for (int i = 0; i < 3; i++) Append(b, Seznam({}));
    return b;
}

Bytes KonecVetve(int v, const Bytes& pata, const std::vector<Bytes>& privody, const std::vector<Bytes>& zpatecky)
{
    Bytes b = pata;
    Append(b, Seznam(privody));
    Append(b, Seznam(zpatecky));
    if (v >= 10)
    {
        Bytes iz;
        PutFrame(iz, 14844, 0);
        PutKatUdaje(iz, 14840, "IZOLACE.KAT", 4, 5, 6);
        Append(b, Seznam({iz}));
    }
    return b;
}

TEST_F(VetevTest, Version22RoundTripsByteForByte)
{
    UdajeVetve d;
    const Bytes konec = KonecVetve(22, Pata(21, {Prvek(6, 131, 1), Prvek(6, 132, 2)}),
                                   {Usek14(1, 0, false, 4.0), Usek14(2, 1, false, 3.0)},
                                   {Usek14(1, 0, true, 4.0), Usek14(2, 1, true, 3.0)});
    const Bytes zaznam = ZaznamVetve(22, d, konec);
    CVetev v;
    ASSERT_TRUE(Nacti(zaznam, v, Reg));
    EXPECT_EQ(v.VerzeNactena, 22);
    EXPECT_EQ(v.index, 'b');
    EXPECT_EQ(v.STT, 67.5);
    EXPECT_EQ(v.IdSestavy, 0x12345678);
    EXPECT_EQ(v.VyskaRozdelovace, 0.6);
    EXPECT_EQ(v.popis, "Větev A");
    EXPECT_EQ(v.Pata.Prvky.Array.Count, 2);
    EXPECT_EQ(v.Pata.Prvky.Array.At(1)->Nastaveni, 3.5);
    EXPECT_EQ(v.PrivodniUseky.Array.At(1)->Predchozi, v.PrivodniUseky.Array.At(0));
    EXPECT_EQ(v.PrivodniUseky.Array.At(0)->Protejsi, v.ZpatecniUseky.Array.At(0));
    EXPECT_EQ(v.Izolace.Array.Count, 1);
    EXPECT_EQ(Zapis(v, Reg), zaznam);
}

TEST_F(VetevTest, PartnersThatDifferAreMarkedOnLoading)
{
    UdajeVetve d;
    const Bytes konec =
        KonecVetve(22, Pata(-1, {}), {Usek14(1, 0, false, 4.0)}, {Usek14(1, 0, true, 5.0)});
    CVetev v;
    ASSERT_TRUE(Nacti(ZaznamVetve(22, d, konec), v, Reg));
    EXPECT_TRUE(v.PrivodniUseky.Array.At(0)->Priznaky & 0x200);
    d.typ = 1;
    CVetev w;
    ASSERT_TRUE(Nacti(ZaznamVetve(22, d, konec), w, Reg));
    EXPECT_FALSE(w.PrivodniUseky.Array.At(0)->Priznaky & 0x200);
}

// The bytes between the CAD identifier and the next field differ by version; reading the
// wrong number of them would misread every later field.
TEST_F(VetevTest, OlderVersionsSkipTheirOwnBytes)
{
    for (int v : {0, 3, 4, 5, 6, 14, 15, 16, 17, 20, 21})
    {
        UdajeVetve d;
        const Bytes konec = KonecVetve(v, Pata(-1, {}), {Usek14(1, 0, false, 4.0)}, {Usek14(1, 0, true, 4.0)});
        CVetev b;
        ASSERT_TRUE(Nacti(ZaznamVetve(v, d, konec, ""), b, Reg)) << "version " << v;
        EXPECT_EQ(b.VerzeNactena, v);
        EXPECT_EQ(b.cislo, 3);
        EXPECT_EQ(b.SkDT1, 21000) << v;
        EXPECT_EQ(b.IzolovatUseky, 2) << v;
        EXPECT_EQ(b.PrivodniUseky.Array.Count, 1) << v;
        EXPECT_EQ(b.ZpatecniUseky.Array.Count, 1) << v;
        EXPECT_EQ(b.Izolace.Array.Count, 1) << v;
        EXPECT_EQ(b.Izolace.Array.At(0)->KatUdaje.ModelID, 4) << v;
        EXPECT_EQ(b.index, v >= 14 ? 'b' : 0) << v;
        EXPECT_EQ(b.ucel, v >= 12 ? 2 : 0) << v;
        EXPECT_EQ(b.KoefZdroje, v >= 2 ? 1.1 : 1.05) << v;
        EXPECT_EQ(b.cadID, v >= 3 ? 345 : 0) << v;
        EXPECT_EQ(b.dpPartnerskyVentil, v >= 7 ? 2500 : VychoziVetve.dpPartnerskyVentil) << v;
        EXPECT_EQ(b.MetodaIzolace, v >= 9 ? 3 : VychoziVetve.MetodaIzolace) << v;
        EXPECT_EQ(b.UdajD, v >= 11 ? 9 : 0) << v;
        EXPECT_EQ(b.KoefBS, v >= 13 ? 1.2 : 1.05) << v;
        EXPECT_EQ(b.tw1_C, v >= 18 ? 8.0 : 7.0) << v;
        EXPECT_EQ(b.ObjemAkumulatoru, v >= 20 ? 0.15 : 0.0) << v;
        // Until version 21 the mean temperature is the reset one, from the job's defaults.
        EXPECT_EQ(b.STT, v >= 21 ? 67.5 : 70.0) << v;
        EXPECT_EQ(b.VyskaRozdelovace, 1.0) << v;
        EXPECT_EQ(b.IdSestavy, v >= 19 ? 0x12345678 : 0) << v;
    }
}

TEST_F(VetevTest, Version17DistributorBecomesAnAssemblyAndANewLoadForgetsIt)
{
    UdajeVetve d;
    const Bytes konec = KonecVetve(17, Pata(-1, {}), {}, {});
    CVetev prazdna;
    ASSERT_TRUE(Nacti(ZaznamVetve(17, d, konec, ""), prazdna, Reg));
    EXPECT_EQ(prazdna.IdSestavy, 0);
    EXPECT_EQ(KonvertovaneSestavy.Count, 0);

    CVetev v;
    ASSERT_TRUE(Nacti(ZaznamVetve(17, d, konec), v, Reg));
    ASSERT_EQ(KonvertovaneSestavy.Count, 1);
    CSestavaRozdelovace* s = KonvertovaneSestavy.At(0);
    EXPECT_EQ(s->Nazev, "Rozdělovač větve V3");
    EXPECT_EQ(v.IdSestavy, s->Id);
    ASSERT_EQ(s->Komponenty.Array.Count, 1);
    EXPECT_EQ(s->Komponenty.Array.At(0)->Pocet, 1);
    EXPECT_STREQ(s->Komponenty.Array.At(0)->Kat.Soubor, "ROZDEL.KAT");

    // A record cut short after the assembly was made: the load fails, and the next load
    // (a new registration) starts without the orphan.
    Bytes kratky = ZaznamVetve(17, d, konec);
    kratky.resize(kratky.size() - 6);
    CVetev spatna;
    EXPECT_FALSE(Nacti(kratky, spatna, Reg));
    EXPECT_EQ(spatna.cislo, 1);
    EXPECT_GE(KonvertovaneSestavy.Count, 1);
    CIdStream s2;
    ASSERT_TRUE(Reg(s2));
    EXPECT_EQ(KonvertovaneSestavy.Count, 0);
}

TEST_F(VetevTest, OldFootElementsGetTheirKindsAndCircuits)
{
    UdajeVetve d;
    Bytes pata;
    PutFrame(pata, 14200, 0);
    Put32(pata, 0);
    Put32(pata, 17);
    Put32(pata, 3000);
    Put32(pata, 0);
    PutDouble(pata, 0.0);
    PutKatUdaje(pata, 0, "", 0, 0, 0);
    Put32(pata, -1);
    Append(pata, Seznam({Prvek(0, 33, 0), Prvek(1, 31, 0), Prvek(5, 131, 1)}));
    CVetev v;
    ASSERT_TRUE(Nacti(ZaznamVetve(22, d, KonecVetve(22, pata, {}, {})), v, Reg));
    ASSERT_EQ(v.Pata.Prvky.Array.Count, 3);
    const CPrvekPatyVetve* e0 = v.Pata.Prvky.Array.At(0);
    const CPrvekPatyVetve* e1 = v.Pata.Prvky.Array.At(1);
    const CPrvekPatyVetve* e5 = v.Pata.Prvky.Array.At(2);
    EXPECT_EQ(e0->typ_prvku, 133);
    EXPECT_EQ(e0->indexDN, 0);
    EXPECT_EQ(e0->PrimSek, 0);  // bypass of foot 17
    EXPECT_EQ(e1->typ_prvku, 131);
    EXPECT_EQ(e1->indexDN, 2);
    EXPECT_EQ(e1->PrimSek, 1);
    EXPECT_TRUE(IsNoValue(e5->Nastaveni));
    EXPECT_EQ(e5->Vn, 0.7);
    EXPECT_EQ(e0->Pata, &v.Pata);
    EXPECT_EQ(v.Pata.BodOKPV, nullptr);
}

TEST_F(VetevTest, AssemblyRecordKeepsItsIdentifier)
{
    CSestavaRozdelovace s;
    s.UdajA = 5;
    s.Nazev = "Sestava";
    CKomponentRozdelovace* k = new CKomponentRozdelovace;
    k->Pocet = 3;
    s.Komponenty.Array.Add(k);
    Bytes ocekavane;
    PutFrame(ocekavane, 14990, 0);
    Put32(ocekavane, 5);
    Put32(ocekavane, s.Id);
    PutString16(ocekavane, "Sestava");
    Bytes komponenta;
    PutFrame(komponenta, 14991, 0);
    PutKatUdaje(komponenta, 0, "", 0, 0, 0);
    Put32(komponenta, 3);
    Append(ocekavane, Seznam({komponenta}));
    EXPECT_EQ(Zapis(s, Reg), ocekavane);
    CSestavaRozdelovace zpet;
    ASSERT_TRUE(Nacti(ocekavane, zpet, Reg));
    EXPECT_EQ(zpet.Id, s.Id);
    EXPECT_EQ(zpet.Nazev, "Sestava");
    EXPECT_EQ(zpet.Komponenty.Array.At(0)->Pocet, 3);
}

TEST_F(VetevTest, RegistrationOnlyWithModeZero)
{
    // Mode 2 answers success and registers nothing: none of the branch's classes can be
    // written through the stream afterwards. Mode 0 registers them and the same writes succeed.
    CVetev v;
    CSestavaRozdelovace sestava;
    CKomponentRozdelovace komponenta;
    CPrvekPatyVetve prvek;
    const CRoot* objekty[] = {&v, &v.Pata, &prvek, &sestava, &komponenta};
    for (int mode : {2, 0})
        for (const CRoot* o : objekty)
        {
            CIdStream s;
            ASSERT_TRUE(RegistrujSeznam(s));  // the lists the branch's records hold
            EXPECT_TRUE(RegistrujTridyVetve(s, mode)) << mode;
            const std::string cesta = PathOf("vetev_registrace.bin");
            ASSERT_TRUE(s.Open(cesta.c_str(), "wb")) << mode;
            const BOOL zapsano = s.Put(*o);
            s.Close2();
            EXPECT_EQ(mode == 0, zapsano != FALSE) << "mode " << mode << ", class " << o->GetClassID();
        }
}

} // namespace
