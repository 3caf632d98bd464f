// Stored forms of the panel circuits, grid modules, room panels and their catalogue items,
// written by hand after the layouts the classes document, and read back through the job's
// registrations.
#include "KlimaSystem.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "RegistraceUlohy.h"
#include "commdef.h"
#include "idstream.h"
#include "model_test_util.h"

namespace {

void PutString(Bytes& b, const char* s)
{
    Put16(b, (int)strlen(s));
    b.insert(b.end(), s, s + strlen(s));
}

void PutKatUdaje(Bytes& b, int classId, const char* soubor, int model, int typ, int polozka)
{
    Put32(b, classId);
    PutString(b, soubor);
    Put32(b, model);
    Put32(b, typ);
    Put32(b, polozka);
}

// A ceiling circuit of 12.5 m2 with one grid module 0.6 × 1.2 m (4 pieces), as version 1 or
// 0 writes it, under the given class id.
Bytes KlimaSystem(int classId, int verze)
{
    Bytes b;
    Put16(b, classId);
    Put16(b, verze);
    Put32(b, 0x1);         // Priznaky
    Put32(b, 2);           // Druh
    Put32(b, 77);          // IdKatalogu
    PutString(b, "Strop"); // Nazev
    PutDouble(b, 12.5);    // Plocha
    Put32(b, 1);           // ZpusobSpojeni
    PutDouble(b, 3.0);     // DelkaPripojeni
    PutDouble(b, 8.0);     // DelkaPrivodu
    PutDouble(b, 1.5);     // DelkaSpojek
    PutDouble(b, 0.25);    // PridavekSpojek
    Put32(b, 2);           // TypSpojek
    PutDouble(b, 35.0);    // tw1_H
    PutDouble(b, 5.0);     // dt_H
    Put32(b, 900);         // Qpoz_H
    Put32(b, 950);         // Q_H
    PutDouble(b, 163.4);   // M_H
    if (verze >= 1)
    {
        PutDouble(b, 16.0);  // tw1_C
        PutDouble(b, 2.0);   // dt_C
        Put32(b, 600);       // Qpoz_C
        Put32(b, 610);       // Q_C
        PutDouble(b, 262.3); // M_C
    }
    PutDouble(b, 2.4); // Rozmer1
    Put32(b, 3);       // CisloVetve
    b.push_back('b');  // PismenoVetve
    Put32(b, 7);       // CisloUseku
    Put16(b, 5001);    // Rastry: the common list
    Put16(b, 0);
    Put32(b, 1);
    Put16(b, 14505);
    Put16(b, 0);
    PutDouble(b, 0.6);
    PutDouble(b, 1.2);
    Put32(b, 4);
    return b;
}

class KlimaSystemTest : public ModelTest
{
protected:
    // Reads the one object of a file written from the bytes.
    CRoot* Precti(const Bytes& b, int* status = nullptr)
    {
        std::string cesta = PathOf("klima.zak");
        WriteBytes(cesta, b);
        CIdStream stream;
        EXPECT_TRUE(RegistrujTridyUlohy(stream, 0));
        EXPECT_TRUE(stream.Open(cesta.c_str(), "rb"));
        CRoot* objekt = nullptr;
        stream.GetNew(objekt);
        if (status)
            *status = stream.Status;
        stream.Close2();
        return objekt;
    }
    Bytes Zapis(const CRoot& objekt)
    {
        std::string cesta = PathOf("klima_zapis.zak");
        CIdStream stream;
        EXPECT_TRUE(RegistrujTridyUlohy(stream, 0));
        EXPECT_TRUE(stream.Open(cesta.c_str(), "wb", TRUE));
        EXPECT_TRUE(stream.Put(objekt));
        EXPECT_TRUE(stream.Close2());
        return ReadBytes(cesta);
    }
};

} // namespace

// The current form read back field by field and written again byte for byte.
TEST_F(KlimaSystemTest, CircuitVersion1ReadAndWrittenAgain)
{
    Bytes b = KlimaSystem(14504, 1);
    CRoot* objekt = Precti(b);
    CKlimaSystem* k = dynamic_cast<CKlimaSystem*>(objekt);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Priznaky, 1u);
    EXPECT_EQ(k->Druh, 2);
    EXPECT_EQ(k->IdKatalogu, 77);
    EXPECT_STREQ(k->Nazev, "Strop");
    EXPECT_EQ(k->Plocha, 12.5);
    EXPECT_EQ(k->Q_H, 950);
    EXPECT_EQ(k->Q_C, 610);
    EXPECT_EQ(k->M_C, 262.3);
    EXPECT_EQ(k->PismenoVetve, 'b');
    EXPECT_EQ(k->CisloUseku, 7);
    ASSERT_EQ(k->Rastry.Count, 1);
    EXPECT_EQ(k->Rastry.Array.At(0)->Sirka, 0.6);
    EXPECT_EQ(k->Rastry.Array.At(0)->Delka, 1.2);
    EXPECT_EQ(k->Rastry.Array.At(0)->Pocet, 4);
    EXPECT_STREQ(k->DejSpecifikaci(), "Viduz 12.5 m2");
    EXPECT_EQ(Zapis(*k), b);
    // Unlinked, the circuit has neither catalogue item nor room: its outputs are 0, and are
    // kept so.
    EXPECT_EQ(k->DejQ_H(), 0.0);
    EXPECT_EQ(k->DejQ_C(), 0.0);
    EXPECT_EQ(k->Q_H, 0);
    EXPECT_EQ(k->Q_C, 0);
    delete objekt;
}

// A circuit stored under the former class id, in either version, is read as a circuit and
// written back under the present id; version 0 keeps the cooling values at their defaults.
TEST_F(KlimaSystemTest, FormerClassIdAndVersion0)
{
    for (int verze : {0, 1})
    {
        SCOPED_TRACE(verze);
        CRoot* objekt = Precti(KlimaSystem(14894, verze));
        CKlimaSystem* k = dynamic_cast<CKlimaSystem*>(objekt);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Q_H, 950);
        EXPECT_EQ(k->Q_C, verze == 0 ? 0 : 610);
        EXPECT_TRUE(verze == 1 || IsNoValue(k->tw1_C));
        EXPECT_EQ(k->Rastry.Count, 1);
        Bytes zapsano = Zapis(*k);
        ASSERT_GE(zapsano.size(), 4u);
        EXPECT_EQ(zapsano[0] | (zapsano[1] << 8), 14504);
        EXPECT_EQ(zapsano[2] | (zapsano[3] << 8), 1);
        delete objekt;
    }
}

// A record cut short fails the load and leaves nothing behind.
TEST_F(KlimaSystemTest, TruncatedCircuitFails)
{
    Bytes b = KlimaSystem(14504, 1);
    b.resize(b.size() - 10);
    int status = 0;
    CRoot* objekt = Precti(b, &status);
    EXPECT_EQ(objekt, nullptr);
    EXPECT_NE(status, idsOK);
}

TEST_F(KlimaSystemTest, GridModulesKeepOneOfEachSizeInOrder)
{
    TIdPtrArray<CRastr> rastry(5, 5, 1);
    BoxRecorder boxes;
    auto novy = [](double sirka, double delka) {
        CRastr* r = new CRastr;
        r->Sirka = sirka;
        r->Delka = delka;
        return r;
    };
    EXPECT_EQ(rastry.Add(novy(0.6, 1.2)), 0);
    EXPECT_EQ(rastry.Add(novy(0.3, 2.0)), 0);
    EXPECT_EQ(rastry.Add(novy(0.6, 0.9)), 1);
    CRastr* stejny = novy(0.6, 1.2);
    EXPECT_EQ(rastry.Add(stejny), -1);
    delete stejny;
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Pokus o vlozeni jiz existujiciho prvku");

    CKlimaSystem k;
    for (int i = 0; i < 2; i++)
        k.Rastry.Add(new CRastr(*rastry.Array.At(i)));
    CKlimaSystem kopie(k);
    ASSERT_EQ(kopie.Rastry.Count, 2);
    EXPECT_NE(kopie.Rastry.Array.At(0), k.Rastry.Array.At(0)); // a deep copy
    EXPECT_EQ(kopie.Rastry.Array.At(1)->Delka, 0.9);
}

TEST_F(KlimaSystemTest, SpecificationWithoutAreaValue)
{
    CKlimaSystem k;
    EXPECT_STREQ(k.DejSpecifikaci(), "???");
    k.Plocha = 0.0;
    EXPECT_STREQ(k.DejSpecifikaci(), "???");
    k.Plocha = 3.04;
    EXPECT_STREQ(k.DejSpecifikaci(), "Viduz 3.0 m2");
}

TEST_F(KlimaSystemTest, PanelRoundTripAndArea)
{
    Bytes b;
    Put16(b, 14506);
    Put16(b, 0);
    Put32(b, 0x4); // Priznaky
    Put32(b, 12);  // Id
    Put32(b, 2);   // Cislo
    Put32(b, 1);   // Druh: wall
    PutKatUdaje(b, 14502, "PANELY.KAT", 1, 2, 3);
    PutDouble(b, 40.0);
    PutDouble(b, 55.5);
    PutDouble(b, 16.0);
    PutDouble(b, 80.0);
    Put32(b, 501); // PrvekPudorysu
    Put32(b, 4);
    b.push_back('a');
    Put32(b, 9);
    CRoot* objekt = Precti(b);
    CPanel* p = dynamic_cast<CPanel*>(objekt);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Id, 12);
    EXPECT_EQ(p->DejPismenoDruhu(), 'W');
    EXPECT_STREQ(p->KatUdaje.Soubor, "PANELY.KAT");
    EXPECT_EQ(p->KatUdaje.PolozkaID, 3);
    EXPECT_EQ(p->M_C, 80.0);
    EXPECT_EQ(Zapis(*p), b);

    // 600 × 1200 mm gives 0.72 m2, halved for kind 11; 100 W/m2 heating, none for cooling.
    CKUPanelGIH polozka;
    polozka.Rozmer1 = 600.0;
    polozka.Rozmer2 = 1200.0;
    polozka.q_H = 100.0;
    EXPECT_EQ(p->DejPlochu(), 0.0);
    EXPECT_EQ(p->DejQ_H(), 0.0);
    p->Polozka = &polozka;
    EXPECT_DOUBLE_EQ(p->DejPlochu(), 0.72);
    EXPECT_EQ(p->DejQ_H(), 72.0);
    EXPECT_EQ(p->DejQ_C(), 0.0);
    polozka.Druh = 11;
    EXPECT_DOUBLE_EQ(p->DejPlochu(), 0.36);
    EXPECT_EQ(p->DejQ_H(), 36.0);
    delete objekt;
}

// The catalogue items: the panel of version 0 has no cooling output; the panel system under
// its former id is read as the present class.
TEST_F(KlimaSystemTest, CatalogueItems)
{
    Bytes b;
    Put16(b, 14502);
    Put16(b, 0);
    PutString(b, "Panel 600");
    Put32(b, 1);
    PutDouble(b, 600.0);
    PutDouble(b, 1200.0);
    PutDouble(b, 95.0);
    PutKatUdaje(b, 14502, "P.KAT", 1, 1, 1);
    CRoot* objekt = Precti(b);
    CKUPanelGIH* panel = dynamic_cast<CKUPanelGIH*>(objekt);
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->Nazev, "Panel 600");
    EXPECT_EQ(panel->q_H, 95.0);
    EXPECT_EQ(panel->q_C, 0.0);
    delete objekt;

    Bytes s;
    Put16(s, 14893);
    Put16(s, 0);
    PutString(s, "Viduz");
    PutDouble(s, 6.2);
    PutDouble(s, 1.1);
    PutDouble(s, 5.8);
    PutDouble(s, 1.05);
    PutKatUdaje(s, 14503, "K.KAT", 2, 3, 4);
    objekt = Precti(s);
    CKUKlimaSystem* system = dynamic_cast<CKUKlimaSystem*>(objekt);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->e_C, 1.05);
    Bytes zapsano = Zapis(*system);
    s[0] = 14503 & 0xFF;
    s[1] = 14503 >> 8;
    EXPECT_EQ(zapsano, s);
    delete objekt;
}

// Flows and pressure losses of the circuit of 12.5 m2 above (950 W at 5 K heating, 610 W at
// 2 K cooling, supply lines 8 m, connectors 1.5 m + 0.25 m), computed by hand from the formulas:
// M = Q × 0.86 / Δt; Δp of the area 16.847 × (M/A)^1.2257 × A; Δp of a run M² × 0.1 × L / k².
TEST_F(KlimaSystemTest, FlowsAndPressureLosses)
{
    CRoot* objekt = Precti(KlimaSystem(14504, 1));
    CKlimaSystem* k = dynamic_cast<CKlimaSystem*>(objekt);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->DejM_H(), 0.0); // no catalogue item
    EXPECT_EQ(k->M_H, 0.0);
    CKUKlimaSystem polozka;
    k->Polozka = &polozka;
    EXPECT_NEAR(k->DejM_H(), 163.4, 1e-9);
    EXPECT_NEAR(k->DejM_C(), 262.3, 1e-9);
    EXPECT_EQ(k->DejDpA_H(), 4917);
    EXPECT_EQ(k->DejDpA_C(), 8784);
    k->ZpusobSpojeni = 0; // flexible supply lines
    EXPECT_EQ(k->DejDpPrivody_H(), 7391);
    k->ZpusobSpojeni = 1; // smooth: 2.85 below 200 kg/h, 3.1 above
    EXPECT_EQ(k->DejDpPrivody_H(), 2630);
    EXPECT_EQ(k->DejDpPrivody_C(), 5727);
    EXPECT_EQ(k->DejDpSpojky_H(), 575);
    EXPECT_EQ(k->DejDpSpojky_C(), 1253);

    // A circuit without area or without a temperature difference gives nothing.
    k->Plocha = NoValue;
    EXPECT_EQ(k->DejDpA_H(), 0);
    k->dt_H = 0.0;
    EXPECT_EQ(k->DejM_H(), 0.0);
    k->dt_H = NoValue;
    EXPECT_EQ(k->DejM_H(), 0.0);
    EXPECT_EQ(k->DejDpPrivody_H(), 0);
    delete objekt;
}

// Outputs of a circuit by its catalogue item: c × D^e × A with D the distance of the water's
// mean temperature from the room's, worked out by hand:
//   heating 35/5 K in a room of 20 °C: D = |35 − 2.5 − 20| = 12.5 K,
//     6 × 12.5^1.1 × 12.5 m2 = 6 × 16.0922 × 12.5 = 1206.87 → 1207 W;
//   cooling 16/2 K in a room of 26 °C: D = |16 + 1 − 26| = 9 K, 7 × 9 × 12.5 = 787.5 → 788 W.
TEST_F(KlimaSystemTest, OutputsFromTheCatalogueItemAndTheRoom)
{
    CMistnost m;
    m.ti_H = 20;
    m.ti_C = 26;
    CKUKlimaSystem polozka;
    polozka.c_H = 6;
    polozka.e_H = 1.1;
    polozka.c_C = 7;
    polozka.e_C = 1;
    CKlimaSystem k;
    k.Plocha = 12.5;
    k.tw1_H = 35;
    k.dt_H = 5;
    k.tw1_C = 16;
    k.dt_C = 2;
    k.Polozka = &polozka;
    EXPECT_EQ(k.DejQ_H(), 0.0); // no room: no room temperature
    k.Mistnost = &m;
    EXPECT_EQ(k.DejQ_H(), 1207.0);
    EXPECT_EQ(k.Q_H, 1207);
    EXPECT_EQ(k.DejQ_C(), 788.0);
    EXPECT_EQ(k.Q_C, 788);
    // Water whose mean temperature is the room's gives nothing: 45 − 5/2 = 42.5 = ti.
    m.ti_H = 42.5;
    k.tw1_H = 45;
    EXPECT_EQ(k.DejQ_H(), 0.0);
    // A circuit without an area value, or without its item, gives nothing either.
    k.Plocha = NoValue;
    EXPECT_EQ(k.DejQ_C(), 0.0);
    k.Plocha = 12.5;
    k.Polozka = nullptr;
    EXPECT_EQ(k.DejQ_C(), 0.0);
    EXPECT_EQ(k.Q_C, 0);
}

// The labels of circuits and panels from their room and their place in its lists.
TEST_F(KlimaSystemTest, LabelsOfCircuitsAndPanels)
{
    CMistnost m;
    strcpy(m.Cislo, "12");
    m.Index = 'b';
    strcpy(m.UzivatelskeCislo, "U7");
    CKlimaSystem* stena = new CKlimaSystem;
    CKlimaSystem* strop = new CKlimaSystem;
    stena->Druh = 1;
    strop->Druh = 2;
    m.KlimaSystemy.Array.Add(stena);
    m.KlimaSystemy.Array.Add(strop);
    CKlimaSystem volny;
    EXPECT_STREQ(volny.DejOznaceni(), ""); // no room
    volny.Mistnost = &m;
    EXPECT_STREQ(volny.DejOznaceni(), ""); // not in the room's list
    stena->Mistnost = strop->Mistnost = &m;
    EXPECT_STREQ(stena->DejOznaceni(), "12b-01W-Bk");
    EXPECT_STREQ(strop->DejOznaceni(1), "12b-02C-Bk"); // user numbers only in labels of reports and consumers
    SestavaNeboOznaceniSpotrebice = 1;
    EXPECT_STREQ(strop->DejOznaceni(1), "U7-02C-Bk");
    EXPECT_STREQ(strop->DejOznaceni(0), "12b-02C-Bk");
    SestavaNeboOznaceniSpotrebice = 0;
    strop->Druh = 3;
    m.Index = 0;
    EXPECT_STREQ(strop->DejOznaceni(), "12-02?-Bk");

    CPanel* panel = new CPanel;
    panel->Druh = 2;
    m.Panely.Array.Add(panel);
    EXPECT_STREQ(panel->DejOznaceni(), "");
    panel->Mistnost = &m;
    EXPECT_STREQ(panel->DejOznaceni(), "12-01C");
    m.Index = 'a';
    EXPECT_STREQ(panel->DejOznaceni(1), "12a-01C"); // the user number only in a drawing mode
    RezimVykresu = 1;
    EXPECT_STREQ(panel->DejOznaceni(1), "U7-01C");
    EXPECT_STREQ(panel->DejOznaceni(0), "12a-01C");
    RezimVykresu = 0;
    // A damaged room number stays within the label.
    memset(m.Cislo, '9', sizeof m.Cislo);
    EXPECT_STREQ(panel->DejOznaceni(), "9999999a-01C");
}

// Losses of a circuit at its own flows: the circuit of 12.5 m2 above with 163.4 kg/h heating;
// area 16.847 × (163.4/12.5)^1.2257 × 12.5 = 4917 Pa; smooth supply lines of 8 m below
// 200 kg/h: 163.4² × 0.1 × 8 / 2.85² = 2630 Pa; smooth connectors of 1.5 + 0.25 m:
// 163.4² × 0.1 × 1.75 / 2.85² = 575 Pa.
TEST_F(KlimaSystemTest, LossesAtTheCircuitsOwnFlows)
{
    CRoot* objekt = Precti(KlimaSystem(14504, 1));
    CKlimaSystem* k = dynamic_cast<CKlimaSystem*>(objekt);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->DejDp_H(), 4917);
    EXPECT_EQ(k->DejDpPripojeni_H(), 2630 + 575);
    // 100 kg/h: 16.847 × 8^1.2257 × 12.5 = 2694; 100² × 0.1 × 8 / 2.85² = 985;
    // 100² × 0.1 × 1.75 / 2.85² = 215.
    k->M_C = 100;
    EXPECT_EQ(k->DejDp_C(), 2694);
    EXPECT_EQ(k->DejDpPripojeni_C(), 985 + 215);
    k->M_C = NoValue;
    EXPECT_EQ(k->DejDp_C(), 0);
    EXPECT_EQ(k->DejDpPripojeni_C(), 0);
    delete objekt;
}

// A panel is a piece of panel area: 1000 × 600 mm = 0.6 m2 at 80 kg/h heating gives
// 16.847 × (80/0.6)^1.2257 × 0.6 = 4066 Pa; at 50 kg/h cooling 2286 Pa. The type text is the
// catalogue panel's name.
TEST_F(KlimaSystemTest, PanelLossesAndTypeText)
{
    CKUPanelGIH polozka;
    polozka.Nazev = "Panel 1000";
    polozka.Rozmer1 = 1000;
    polozka.Rozmer2 = 600;
    CPanel p;
    p.M_H = 80;
    p.M_C = 50;
    EXPECT_STREQ(p.DejSpecifikaci(), "???");
    EXPECT_EQ(p.DejDp_H(1000), 0); // no catalogue panel: no area
    p.Polozka = &polozka;
    EXPECT_STREQ(p.DejSpecifikaci(), "Panel 1000");
    EXPECT_EQ(p.DejDp_H(998.2), 4066);
    EXPECT_EQ(p.DejDp_C(999.0), 2286);
    EXPECT_EQ(p.DejDp_H(0), 0);
    EXPECT_EQ(p.DejDp_H(NoValue), 0);
}
