// The input check of a branch before the calculation, one fixture per rule, and the result and
// armature-flow checks after it. Every message is answered through the message-box seam.
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KUVentil.h"
#include "KUZak.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "afxseams.h"
#include "commdef.h"
#include "model_test_util.h"
#include "ptools.h"

namespace {

struct Box
{
    std::string text;
    UINT styl;
};

// Records text and style of every message box.
struct Schranka
{
    static std::vector<Box>& Boxy()
    {
        static std::vector<Box> b;
        return b;
    }
    static int Handler(HWND, LPCSTR text, LPCSTR, UINT styl)
    {
        Boxy().push_back({text ? text : "", styl});
        return IDOK;
    }
    Schranka() : m_scope(Handler) { Boxy().clear(); }
    AfxMessageBoxHandlerScope m_scope;
};

const UINT CHYBA = MB_OK | MB_ICONERROR;
const UINT INFO = MB_OK | MB_ICONINFORMATION;
const UINT PROSTY = MB_OK;

// A branch V3 that passes every rule: supply 1 → 2 with a consumer on 2, the same return tree;
// a parent and a child branch and valve types at hand for the rules that need them.
struct Sit
{
    CVetev rodic;
    CVetev dite;
    CKUVentilu typy[8];
    CVetev v;

    Sit()
    {
        v.typ = 0;
        v.cislo = 3;
        v.tw1 = v.tw1_H = 70.0;
        v.tw1_C = 16.0;
        v.lambda0 = 0.04;
        v.MetodaIzolace = 0;
        v.UlozeniPotrubi = 0;
        v.ZpusobDN = 0;
        v.STT = 50.0;
        Privod(1, 0);
        Spotrebic(Privod(2, 1));
        Zpatecka(1, 0);
        Zpatecka(2, 1);
        rodic.cislo = 1;
        rodic.tw1_H = 80.0;
        rodic.tw1_C = 14.0;
        static_cast<CUsek*>(rodic.Novy_Usek(1, 0, 0));
        dite.cislo = 5;
        dite.tw1_H = 60.0;
        dite.tw1_C = 18.0;
    }
    CUsek* Privod(int n, int p) { return static_cast<CUsek*>(v.Novy_Usek(n, p, 0)); }
    CUsek* Zpatecka(int n, int p) { return static_cast<CUsek*>(v.Novy_Usek(n, p, 1)); }
    CUsek* P(int n) { return v.Dej_Usek(n); }
    CUsek* Z(int n) { return v.Dej_UsekZpatecky(n); }
    CSpotrebic* Spotrebic(CUsek* u)
    {
        CSpotrebic* s = new CSpotrebic;
        s->typ = 2;
        s->flags |= SPOTREBIC_TOPI;
        s->NastavOznaceni("S-01");
        s->usek = u;
        u->Spotrebic = s;
        return s;
    }
    CKUVentilu* Typ(int i, int kod, int index = 0, int kc = 0)
    {
        CKUVentilu* t = &typy[i];
        t->Kod = kod;
        t->IndexKodu = index;
        t->KC = kc;
        // The messages name an armature by its type designation, never by its model name.
        snprintf(t->OznaceniTypu, sizeof t->OznaceniTypu, "Armatura %d", i);
        snprintf(t->NazevModelu, sizeof t->NazevModelu, "Model %d", i);
        return t;
    }
    CRegSpot* Regulace(CUsek* u)
    {
        if (!u->RegSpot)
        {
            u->RegSpot = new CRegSpot;
            u->RegSpot->Usek = u;
        }
        return u->RegSpot;
    }
    CVentil* Ventil(CUsek* u, CKUVentilu* t)
    {
        u->VentilUseku = new CVentil;
        u->VentilUseku->Typ = t;
        return u->VentilUseku;
    }
    CPrvekPatyVetve* PrvekPaty(int druh, int primSek)
    {
        CPrvekPatyVetve* e = new CPrvekPatyVetve;
        e->typ_prvku = druh;
        e->PrimSek = primSek;
        e->Pata = &v.Pata;
        v.Pata.Prvky.Array.Add(e);
        return e;
    }
    ~Sit()
    {
        v.PripojnyUsek = nullptr;
        for (int i = 0; i < v.PrivodniUseky.Array.Count; i++)
        {
            CUsek* u = v.PrivodniUseky.Array.At(i);
            if (u && u->Spotrebic && u->Spotrebic->typ == 5) u->Spotrebic->vetev = nullptr;
        }
    }
};

struct Pravidlo
{
    const char* nazev;
    std::function<void(Sit&)> priprav;
    std::function<std::string(Sit&)> text;
    UINT styl;
    bool vzdyZobrazit;  // shown with messages off as well
};

std::string Pevny(const char* t)
{
    return t;
}

// A number as FormatCString writes it: with the user's decimal separator.
std::string D(const char* cele, const char* desetinne)
{
    return std::string(cele) + LocaleDecimalSeparator() + desetinne;
}

class KontrolaVstupuTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        rezim = Uloha->RezimVypoctu;
        jakoJedna = Uloha->JakoJednaVetev;
        stt = Uloha->StredniTeplotaTelesa;
        Uloha->RezimVypoctu = 0;
        Uloha->JakoJednaVetev = 0;
        Uloha->StredniTeplotaTelesa = 0;
        ImportVERIZE = 0;
    }
    void TearDown() override
    {
        Uloha->RezimVypoctu = rezim;
        Uloha->JakoJednaVetev = jakoJedna;
        Uloha->StredniTeplotaTelesa = stt;
        ImportVERIZE = 0;
        ModelTest::TearDown();
    }
    int rezim = 0, jakoJedna = 0, stt = 0;
};

const char* const DN3 = "Ve větvi V3 je nastaven vypočet DN podle d1, w1, d2, w2.\n";

std::vector<Pravidlo> Pravidla()
{
    auto Chlazeni = [] { Uloha->RezimVypoctu = 1; };
    auto DN = [](int d1, int d2, double w1, double w2) {
        return [=](Sit& s) {
            s.v.ZpusobDN = 3;
            s.v.d1 = d1;
            s.v.d2 = d2;
            s.v.w1 = w1;
            s.v.w2 = w2;
        };
    };
    return {
        {"supply loop",
         [](Sit& s) {
             s.P(1)->pcislo = 2;
         },
         [](Sit&) {
             return Pevny("Přívodní sekce větve V3 je chybně zapojena.\nÚsek 2 je napojen na úsek 1 a tím vzniká "
                          "uzavřená smyčka.\nVýpočet nelze provést.");
         },
         CHYBA, false},
        {"return loop",
         [](Sit& s) { s.Z(1)->pcislo = 2; },
         [](Sit&) {
             return Pevny("Zpáteční sekce větve V3 je chybně zapojena.\nÚsek 2 je napojen na úsek 1 a tím vzniká "
                          "uzavřená smyčka.\nVýpočet nelze provést.");
         },
         INFO, false},
        {"several starts",
         [](Sit& s) { s.Privod(4, 0); },
         [](Sit&) {
             return Pevny("Větev V3 má víc začátků.\nVýpočet nelze provést.\nJe třeba opravit číslování úseků na kartě "
                          "Zadání úseků.");
         },
         CHYBA, false},
        {"regulator as one branch",
         [](Sit& s) {
             Uloha->JakoJednaVetev = 1;
             s.v.Stav |= 0x4;
             s.v.Pata.typ_paty = 13;
             s.PrvekPaty(111, -1);
         },
         [](Sit&) {
             return Pevny("Na patě větve V3 je instalován regulátor diferenčního tlaku.\nVýpočet lze provádět jen "
                          "metodou \"po větvích\"");
         },
         INFO, false},
        {"foot valve 222",
         [](Sit& s) {
             s.v.Pata.typ_paty = 12;
             s.PrvekPaty(116, -1)->kuVentilu = s.Typ(0, 222);
         },
         [](Sit&) {
             return Pevny("Na patě větve V3 je instalován prvek typu \"RDT + RM (kód 222)\", kterému je chybně přiřazen "
                          "ventil s kódem 222.\nVentil s tímto kódem smí být pouze na patě 13 jako typ "
                          "\"RDT+RM\"\nVypočet nelze provést.\nKontaktujte firmu KALMERO");
         },
         CHYBA, true},
        {"foot valve 225",
         [](Sit& s) {
             s.v.Pata.typ_paty = 13;
             s.PrvekPaty(116, -1)->kuVentilu = s.Typ(0, 225);
         },
         [](Sit&) {
             return Pevny("Na patě větve V3 je instalován prvek typu \"RDT + RM (kód 222)\", kterému je chybně přiřazen "
                          "ventil s kódem 225.\nVentil s tímto kódem smí být pouze na patě 13 jako typ \"RDT "
                          "225\"\nVypočet nelze provést.\nKontaktujte firmu KALMERO");
         },
         CHYBA, true},
        {"foot circuit",
         [](Sit& s) {
             s.v.Pata.typ_paty = 11;
             s.PrvekPaty(141, 2);
         },
         [](Sit&) {
             return Pevny("Na patě větve V3 je instalovan UA uzavírací armatura, který chybně přiřazen do sekundárnáho "
                          "okruhu.\nVypočet nelze provést.\nKontaktujte firmu KALMERO");
         },
         CHYBA, true},
        {"warmer than the parent",
         [](Sit& s) {
             s.rodic.tw1_H = 65.5;
             s.v.PripojnyUsek = s.rodic.Dej_Usek(1);
         },
         [](Sit&) {
             std::string t = std::string("") + "Vstupní teplota tw1=" + D("70", "0") + "°C připojené větve V3 nemůže být vyšší\nnež vstupní teplota "
                             "tw1=" + D("65", "5") + "°C nadřízené větve V1.\nVýpočet nelze provést.";
             return t;
         },
         CHYBA, false},
        {"colder than the parent in cooling",
         [=](Sit& s) {
             Chlazeni();
             s.rodic.tw1_C = 17.0;
             s.v.PripojnyUsek = s.rodic.Dej_Usek(1);
         },
         [](Sit&) {
             std::string t = std::string("") + "Vstupní teplota tw1=" + D("16", "0") + "°C připojené větve V3 nemůže být nižší\nnež vstupní teplota "
                             "tw1=" + D("17", "0") + "°C nadřízené větve V1.\nVýpočet nelze provést.";
             return t;
         },
         CHYBA, false},
        {"one-pipe valve without DN",
         [](Sit& s) {
             s.v.typ = 7;
             static CTeleso teleso;
             s.P(2)->Spotrebic->teleso = &teleso;
             CKUVentilu* t = s.Typ(0, 180);
             CDNVentilu* a = new CDNVentilu;
             a->DN = 10;
             CDNVentilu* b = new CDNVentilu;
             b->DN = 15;
             t->ZaradDN(a);
             t->ZaradDN(b);
             s.Regulace(s.P(2))->Typ[0] = t;
         },
         [](Sit& s) {
             std::string t = "Spotrebič ";
             t += s.P(2)->Spotrebic->Dej_Nazev();
             s.P(2)->Spotrebic->teleso = nullptr;
             return t + " (úsek 2 větve V3) nemá určené DN ventilu.\n Výpočet nelze provést.";
         },
         CHYBA, false},
        {"child warmer",
         [](Sit& s) {
             s.dite.tw1_H = 72.5;
             CSpotrebic* k = s.P(2)->Spotrebic;
             k->typ = 5;
             k->vetev = &s.dite;
         },
         [](Sit&) {
             std::string t = std::string("") + "Vstupní teplota tw1=" + D("70", "0") + "°C nadřízené větve V3 nemůže být nižší\nnež vstupní teplota "
                             "tw1=" + D("72", "5") + "°C podřízené větve V5.\nVýpočet nelze provést.";
             return t;
         },
         CHYBA, false},
        {"child colder in cooling",
         [=](Sit& s) {
             Chlazeni();
             s.dite.tw1_C = 15.0;
             CSpotrebic* k = s.P(2)->Spotrebic;
             k->typ = 5;
             k->vetev = &s.dite;
         },
         [](Sit&) {
             std::string t = std::string("") + "Vstupní teplota tw1=" + D("16", "0") + "°C nadřízené větve V3 nemůže být vyšší\nnež vstupní teplota "
                             "tw1=" + D("15", "0") + "°C podřízené větve V5.\nVýpočet nelze provést.";
             return t;
         },
         CHYBA, false},
        {"supply not joined to the return",
         [](Sit& s) { s.v.typ = 1; },
         [](Sit&) { return Pevny("Úsek 2p větve V3 není propojen se zpáteční sekcí."); }, PROSTY, false},
        {"return end without consumer",
         [](Sit& s) {
             s.v.typ = 1;
             s.P(2)->xcislo = 2;
             s.Z(2)->xcislo = 2;
             s.Zpatecka(3, 1);
         },
         [](Sit&) { return Pevny("Úsek 3z zpáteční sekce větve V3 není připojen ke spotřebiči"); }, PROSTY, false},
        {"one-pipe section valve",
         [](Sit& s) { s.Ventil(s.P(1), s.Typ(0, 180)); },
         [](Sit&) {
             return Pevny("Úsek 1 větve V3.\n Jako ventil v úseku je použit ventil určený pro jednotrubkové soustavy.\n "
                          "Výpočet nelze provést.");
         },
         CHYBA, false},
        {"one-pipe 1.RP",
         [](Sit& s) { s.Regulace(s.P(2))->Typ[0] = s.Typ(0, 181); },
         [](Sit&) {
             return Pevny("Úsek 2 větve V3.\n Jako 1.RP je použit ventil určený pro jednotrubkové soustavy.\n Výpočet "
                          "nelze provést.");
         },
         PROSTY, false},
        {"one-pipe 2.RP",
         [](Sit& s) { s.Regulace(s.P(2))->Typ[1] = s.Typ(0, 180); },
         [](Sit&) {
             return Pevny("Úsek 2 větve V3.\n Jako 2.RP je použit ventil určený pro jednotrubkové soustavy.\n Výpočet "
                          "nelze provést.");
         },
         CHYBA, false},
        {"one-pipe 3.RP",
         [](Sit& s) { s.Regulace(s.P(2))->Typ[2] = s.Typ(0, 180); },
         [](Sit&) {
             return Pevny("Úsek 2 větve V3.\n Jako 3.RP je použit ventil určený pro jednotrubkové soustavy.\n Výpočet "
                          "nelze provést.");
         },
         PROSTY, false},
        {"AQ as 3.RP",
         [](Sit& s) { s.Regulace(s.P(2))->Typ[2] = s.Typ(0, 211); },
         [](Sit&) {
             return Pevny("Chyba v zadání. Úsek 2 větve V3.\n Ventil AQ firmy Danfoss nelze zadat jako 3.RP.\n Výpočet "
                          "nelze provést.");
         },
         CHYBA, false},
        {"1.RP for both sides with a 2.RP",
         [](Sit& s) {
             s.Regulace(s.P(2))->Typ[0] = s.Typ(0, 150, 3);
             s.Regulace(s.P(2))->Typ[1] = s.Typ(1, 150, 0);
         },
         [](Sit&) {
             return Pevny("Úsek 2 větve V3.\n Jako 1.RP je použita armatura, jejíž hodnota kv zahrnuje přívodní i "
                          "zpětnou armaturu.\nVe vstupním poli pro 2.RP nesmí být nic zadáno.\n Výpočet nelze provést.");
         },
         CHYBA, false},
        {"2.RP for both sides with a 1.RP",
         [](Sit& s) {
             s.Regulace(s.P(2))->Typ[0] = s.Typ(0, 150, 0);
             s.Regulace(s.P(2))->Typ[1] = s.Typ(1, 150, 3);
         },
         [](Sit&) {
             return Pevny("Úsek 2 větve V3.\n Jako 2.RP je použita armatura, jejíž hodnota kv zahrnuje přívodní i "
                          "zpětnou armaturu.\nVe vstupním poli pro 1.RP nesmí být nic zadáno.\n Výpočet nelze provést.");
         },
         CHYBA, false},
        {"first half in 1.RP without its second half",
         [](Sit& s) {
             s.Regulace(s.P(2))->Typ[0] = s.Typ(0, 150, 4, 100);
             s.Regulace(s.P(2))->Typ[1] = s.Typ(1, 150, 5, 102);
         },
         [](Sit&) {
             return Pevny("Úsek 2 větve V3.\n Je-li pro 1.RP použita armatura Armatura 0, musi být jako 2.RP druhá "
                          "polovina této armatury.");
         },
         CHYBA, false},
        {"half in 2.RP without the other half",
         [](Sit& s) { s.Regulace(s.P(2))->Typ[1] = s.Typ(1, 150, 4, 100); },
         [](Sit&) {
             return Pevny("Úsek 2 větve V3.\n Je-li pro 2.RP použita armatura Armatura 1, musi být jako 1.RP druhá "
                          "polovina této armatury.");
         },
         CHYBA, false},
        {"one-pipe return valve",
         [](Sit& s) { s.Ventil(s.Z(1), s.Typ(0, 181)); },
         [](Sit&) {
             return Pevny("Úsek 1z větve V3.\n Jako ventil v úseku je použit ventil určený pro jednotrubkové "
                          "soustavy.\n Výpočet nelze provést.");
         },
         CHYBA, false},
        {"cooling insulation in heating",
         [](Sit& s) { s.v.MetodaIzolace = 4; },
         [](Sit&) {
             return Pevny("Větev V3 má pro výpočet izolace zvolenou metodu, která je určena pro rozvody chladu.\nV "
                          "režimu výpočtu \"Vytápění\" tuto metodu nelze použít.\nVýpočet nelze provést.\nMetodu lze "
                          "nastavit v okně Parametry větve nebo na kartě zakázka.");
         },
         CHYBA, false},
        {"no insulation method",
         [](Sit& s) {
             s.v.MetodaIzolace = 1;
             s.v.UlozeniPotrubi = -1;
         },
         [](Sit&) {
             return Pevny("Větev V3 nemá určenou metodu pro výpočet izolace.\nVýpočet nelze provést.\nMetodu lze "
                          "nastavit v okně Parametry větve nebo na kartě zakázka.");
         },
         CHYBA, false},
        {"d1", DN(0, 25, 0.3, 0.8), [](Sit&) { return std::string(DN3) + "Hodnota parametru d1 musí tedy být > 0"; },
         CHYBA, false},
        {"d2", DN(15, 0, 0.3, 0.8), [](Sit&) { return std::string(DN3) + "Hodnota parametru d2 musí tedy být > 0"; },
         CHYBA, false},
        {"w1", DN(15, 25, 0.0, 0.8), [](Sit&) { return std::string(DN3) + "Hodnota parametru w1 musí tedy být > 0"; },
         CHYBA, false},
        {"w2", DN(15, 25, 0.3, -1.0), [](Sit&) { return std::string(DN3) + "Hodnota parametru w2 musí tedy být > 0"; },
         CHYBA, false},
        {"d1 = d2", DN(15, 15, 0.3, 0.8),
         [](Sit&) { return std::string(DN3) + "Hodnoty parametrů d1 a d2 nesmí být shodné"; }, CHYBA, false},
        {"w1 = w2", DN(15, 25, 0.5, 0.5),
         [](Sit&) { return std::string(DN3) + "Hodnoty parametrů w1 a w2 nesmí být shodné"; }, CHYBA, false},
        {"consumer on an inner section",
         [](Sit& s) { s.Spotrebic(s.P(1)); },
         [](Sit& s) {
             return std::string("Ve větvi V3 mezi úseky 1 a 0 je chybně připojen spotřebič ") +
                    s.P(1)->Spotrebic->Dej_Nazev() +
                    ".\nSpotřebiče lze připojovat jen na volný úsek.\nVýpočet nelze provést.";
         },
         CHYBA, false},
        {"STT not below tw1",
         [](Sit& s) {
             Uloha->StredniTeplotaTelesa = 1;
             s.v.STT = 70.0;
         },
         [](Sit&) {
             return Pevny("Ve větvi V3 je teplota tw1=70.0 °C a požadovaná střední teplota těles STT=70.0 "
                          "°C.\nPožadovaná střední teplota těles STT musí být nižší než tw1.\nVýpočet STT nelze "
                          "provést.\nHodnotu lze nastavit v okně Parametry větve nebo na kartě zakázka.");
         },
         CHYBA, false},
        {"STT not above tw1 in cooling",
         [=](Sit& s) {
             Chlazeni();
             Uloha->StredniTeplotaTelesa = 1;
             s.v.STT = 16.0;
         },
         [](Sit&) {
             return Pevny("Ve větvi V3 je teplota tw1 16 °C a požadovaná střední teplota těles STT 16 "
                          "°C.\nPožadovaná střední teplota těles STT musí být vyšší než tw1.\nVýpočet STT nelze "
                          "provést.\nHodnotu lze nastavit v okně Parametry větve nebo na kartě zakázka.");
         },
         CHYBA, false},
    };
}

} // namespace

TEST_F(KontrolaVstupuTest, ValidBranchPasses)
{
    Schranka schranka;
    Sit s;
    EXPECT_EQ(1, s.v.KontrolaZadani(1));
    EXPECT_TRUE(Schranka::Boxy().empty());
    // The consumer took the branch's supply temperature.
    EXPECT_EQ(70.0, s.P(2)->Spotrebic->tw1);
}

TEST_F(KontrolaVstupuTest, RadiatorTakesTheBranchSupplyTemperatureOfTheMode)
{
    CTeleso teleso;
    teleso.tw1_H = 55.0;
    teleso.tw1_C = 7.0;
    {
        Sit s;
        CSpotrebic* c = s.P(2)->Spotrebic;
        c->typ = 1;
        c->teleso = &teleso;
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
        EXPECT_EQ(70.0, teleso.tw1_H);
        EXPECT_EQ(70.0, c->tw1);
        EXPECT_EQ(7.0, teleso.tw1_C);

        // In cooling only the cooling temperature of the emitter follows.
        Uloha->RezimVypoctu = 1;
        c->tw1 = 33.0;
        teleso.tw1_H = 55.0;
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
        Uloha->RezimVypoctu = 0;
        EXPECT_EQ(16.0, teleso.tw1_C);
        EXPECT_EQ(55.0, teleso.tw1_H);
        EXPECT_EQ(33.0, c->tw1);
        c->teleso = nullptr;
    }
}

TEST_F(KontrolaVstupuTest, EveryRuleStopsWithItsMessage)
{
    const std::vector<Pravidlo> pravidla = Pravidla();
    EXPECT_EQ(35u, pravidla.size());
    for (const Pravidlo& p : pravidla)
    {
        SCOPED_TRACE(p.nazev);
        for (int zobrazit = 1; zobrazit >= 0; zobrazit--)
        {
            Uloha->RezimVypoctu = 0;
            Uloha->JakoJednaVetev = 0;
            Uloha->StredniTeplotaTelesa = 0;
            Schranka schranka;
            Sit s;
            p.priprav(s);
            EXPECT_EQ(0, s.v.KontrolaZadani(zobrazit));
            if (zobrazit || p.vzdyZobrazit)
            {
                ASSERT_EQ(1u, Schranka::Boxy().size());
                EXPECT_EQ(p.text(s), Schranka::Boxy()[0].text);
                EXPECT_EQ(p.styl, Schranka::Boxy()[0].styl);
            }
            else
                EXPECT_TRUE(Schranka::Boxy().empty());
        }
    }
}

TEST_F(KontrolaVstupuTest, ClosedLoopClearsEveryLink)
{
    Schranka schranka;
    Sit s;
    s.P(1)->pcislo = 2;
    s.v.ObnovVazbyUseku();
    EXPECT_EQ(1, s.v.MaUzavrenouSmycku());
    EXPECT_EQ(0, s.v.KontrolaZadani(0));
    for (int n : {1, 2})
    {
        EXPECT_EQ(nullptr, s.P(n)->Predchozi);
        EXPECT_EQ(nullptr, s.P(n)->Protejsi2);
        EXPECT_EQ(0, s.P(n)->Nasledujici.Count);
        EXPECT_EQ(nullptr, s.Z(n)->Predchozi);
    }
    Sit d;
    d.Z(1)->pcislo = 2;
    d.v.ObnovVazbyUseku();
    EXPECT_EQ(2, d.v.MaUzavrenouSmycku());
    Sit bez;
    bez.v.ObnovVazbyUseku();
    EXPECT_EQ(0, bez.v.MaUzavrenouSmycku());
}

TEST_F(KontrolaVstupuTest, EdgeCasesOfTheRules)
{
    Schranka schranka;
    {
        // A branch without sections has neither a loop nor several starts.
        CVetev v;
        v.MetodaIzolace = 0;
        EXPECT_EQ(1, v.KontrolaZadani(1));
    }
    {
        // A shut-off fitting on a foot of type 31 is never compared with the circuit rule.
        Sit s;
        s.v.Pata.typ_paty = 31;
        s.PrvekPaty(141, 2);
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
    }
    {
        // A sub-branch consumer without its branch is neither compared nor given a temperature.
        Sit s;
        s.P(2)->Spotrebic->typ = 5;
        s.P(2)->Spotrebic->tw1 = 33.0;
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
        EXPECT_EQ(33.0, s.P(2)->Spotrebic->tw1);
    }
    {
        // In cooling the cooling insulation methods pass.
        Uloha->RezimVypoctu = 1;
        Sit s;
        s.v.MetodaIzolace = 4;
        s.v.UlozeniPotrubi = -1;
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
        Uloha->RezimVypoctu = 0;
    }
    {
        // With the option off STT is not looked at.
        Sit s;
        s.v.STT = 90.0;
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
    }
    {
        // Repairs on the way: lengths, λ0, inner regulation records, T-piece outlets.
        Sit s;
        s.P(1)->delka = -2.0;
        s.P(1)->Lambda0 = 0.0;
        s.Z(2)->delka = -1.0;
        s.Regulace(s.P(1));
        s.P(2)->stredni_vyvod_Tkusu = 2;
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
        EXPECT_EQ(0.0, s.P(1)->delka);
        EXPECT_EQ(0.04, s.P(1)->Lambda0);
        EXPECT_EQ(0.0, s.Z(2)->delka);
        EXPECT_EQ(nullptr, s.P(1)->RegSpot);
        EXPECT_EQ(2, s.Z(2)->stredni_vyvod_Tkusu);
    }
    {
        // Under the exchange import only the repairs run.
        ImportVERIZE = 1;
        Sit s;
        s.P(1)->delka = -2.0;
        s.v.MetodaIzolace = -1;
        EXPECT_EQ(1, s.v.KontrolaZadani(1));
        EXPECT_EQ(0.0, s.P(1)->delka);
        s.Privod(4, 0);
        EXPECT_EQ(0, s.v.KontrolaZadani(1));
        EXPECT_EQ(std::string("Větev V3 má víc začátků."), Schranka::Boxy().back().text);
        ImportVERIZE = 0;
    }
    EXPECT_EQ(1u, Schranka::Boxy().size());
}

// ---- after the calculation ---------------------------------------------------------------------

TEST_F(KontrolaVstupuTest, MissingResults)
{
    Sit s;
    s.v.ObnovVazbyUseku();
    CDNTrubky radek;
    for (CUsek* u : {s.P(1), s.P(2), s.Z(1), s.Z(2)})
    {
        u->RozmerTrubky = &radek;
        u->M = 100.0;
        u->delka = 2.0;
        u->R = 50.0;
    }
    EXPECT_EQ(0, s.v.KontrolaVysledku());
    s.Z(2)->delka = 0.0;
    EXPECT_EQ(3, s.v.KontrolaVysledku());
    // A return pipe to a floor-heating loop is exempt.
    CSmycka smycka;
    s.P(2)->Spotrebic->typ = 6;
    EXPECT_EQ(0, s.v.KontrolaVysledku());
    s.P(2)->Spotrebic->typ = 2;
    s.P(1)->M = 0.0;
    EXPECT_EQ(2, s.v.KontrolaVysledku());
    s.P(2)->RozmerTrubky = nullptr;
    EXPECT_EQ(2, s.v.KontrolaVysledku());
    s.P(1)->RozmerTrubky = nullptr;
    EXPECT_EQ(1, s.v.KontrolaVysledku());
    for (CUsek* u : {s.P(1), s.P(2), s.Z(1), s.Z(2)}) u->RozmerTrubky = nullptr;
}

TEST_F(KontrolaVstupuTest, ArmatureFlowRanges)
{
    CKapalina voda;
    strcpy(voda.Kod, "999");
    CParametryKapaliny* r = new CParametryKapaliny;
    r->t = 60.0;
    r->ro = 1000.0;
    r->c = 4190.0;
    r->ni = 0.5e-6;
    voda.Parametry.Array.Add(r);

    Sit s;
    s.v.Kapalina = &voda;
    s.P(2)->M = 100.0;  // 100 l/h at ρ = 1000
    CKUVentilu* t221 = s.Typ(0, 221, 22);
    CDNVentilu velikost;
    velikost.Vmin = 150.0;
    velikost.Vmax = 300.0;
    CRegSpot* reg = s.Regulace(s.P(2));
    reg->Typ[1] = t221;
    reg->Velikost[1] = &velikost;
    {
        // A 2.RP outside its range is reported with the return section's number.
        Schranka schranka;
        EXPECT_EQ(0, s.v.KontrolaPrutokuArmatur(1));
        ASSERT_EQ(1u, Schranka::Boxy().size());
        std::string t = std::string("") + "Úsek 2z větve V3 má průtok " + D("100", "00") + " l/h.\nV úseku je použita armatura, která vyžaduje průtok "
                        "v rozsahu " + D("150", "00") + " l/h - " + D("300", "00") + " l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu "
                        "použít.\nPrůtok v úseku lze upravit změnou teplotního spadu spotřebiče.";
        EXPECT_EQ(t, Schranka::Boxy()[0].text);
        EXPECT_EQ(PROSTY, Schranka::Boxy()[0].styl);
    }
    // Kind 221 with index 21 is never compared.
    t221->IndexKodu = 21;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(0));
    reg->Velikost[1] = nullptr;
    reg->Typ[1] = nullptr;

    // AQ insert: 1.1 times the flow passes, above it fails; a section without flow with an
    // insert fails without dividing; a negative or missing nominal flow is not compared.
    CKUVentilu* aq = s.Typ(1, 211);
    CDNVentilu vlozka;
    reg->Typ[0] = aq;
    reg->Velikost[0] = &vlozka;
    reg->Vn[0] = 110.0;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(0));
    reg->Vn[0] = 111.0;
    {
        Schranka schranka;
        EXPECT_EQ(0, s.v.KontrolaPrutokuArmatur(1));
        ASSERT_EQ(1u, Schranka::Boxy().size());
        EXPECT_NE(std::string::npos, Schranka::Boxy()[0].text.find("o více jak 10% od jmenovitého průtoku"));
    }
    reg->Vn[0] = 50.0;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(0));
    s.P(2)->M = 0.0;
    reg->Vn[0] = 50.0;
    EXPECT_EQ(0, s.v.KontrolaPrutokuArmatur(0));
    // 50 / −100 is below 1.1.
    s.P(2)->M = -100.0;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(0));
    s.P(2)->M = 0.0;
    reg->Vn[0] = -1.0;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(0));
    reg->Vn[0] = NoValue;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(0));
    reg->Velikost[0] = nullptr;
    reg->Typ[0] = nullptr;
    s.v.Kapalina = nullptr;
}

TEST_F(KontrolaVstupuTest, ArmatureRangesBySupplySideAndFoot)
{
    CKapalina voda;
    strcpy(voda.Kod, "999");
    CParametryKapaliny* r = new CParametryKapaliny;
    r->t = 60.0;
    r->ro = 1000.0;
    r->c = 4190.0;
    r->ni = 0.5e-6;
    voda.Parametry.Array.Add(r);
    Sit s;
    s.v.Kapalina = &voda;
    s.v.ObnovVazbyUseku();
    s.P(1)->M = 100.0;
    s.P(2)->M = 100.0;  // 100 l/h

    // A kind-169 1.RP within its table (50 to 200 l/h) is the one element compared: a kind-221
    // 2.RP far outside its range then passes.
    CDNVentilu d169;
    for (double V : {50.0, 120.0, 200.0})
    {
        CNastC* c = new CNastC;
        c->PC = (int)V;
        c->V = V;
        d169.NastaveniC.Array.Add(c);
    }
    CDNVentilu d221;
    d221.Vmin = 150.0;
    d221.Vmax = 300.0;
    CRegSpot* reg = s.Regulace(s.P(2));
    reg->Typ[0] = s.Typ(0, 169);
    reg->Velikost[0] = &d169;
    reg->Typ[1] = s.Typ(1, 221, 32);
    reg->Velikost[1] = &d221;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(1));

    // A 1.RP of kind 221 outside its range: the supply section's message.
    reg->Typ[0] = s.Typ(2, 221, 22);
    reg->Velikost[0] = &d221;
    {
        Schranka schranka;
        EXPECT_EQ(0, s.v.KontrolaPrutokuArmatur(1));
        ASSERT_EQ(1u, Schranka::Boxy().size());
        EXPECT_EQ(0u, Schranka::Boxy()[0].text.find("Úsek 2 větve V3 má průtok "));
    }
    for (int i = 0; i < 2; i++)
    {
        reg->Typ[i] = nullptr;
        reg->Velikost[i] = nullptr;
    }

    // A foot valve of kind 221 index 22 on the primary circuit with the branch's 100 l/h.
    CPrvekPatyVetve* e = s.PrvekPaty(121, 1);
    e->kuVentilu = s.Typ(3, 221, 22);
    e->dnVentilu = &d221;
    {
        Schranka schranka;
        EXPECT_EQ(0, s.v.KontrolaPrutokuArmatur(1));
        ASSERT_EQ(1u, Schranka::Boxy().size());
        const std::string t = std::string("Větev V3 má průtok ") + D("100", "00") +
                              " l/h.\nNa patě větve je použita armatura, která vyžaduje průtok v rozsahu " +
                              D("150", "00") + " l/h - " + D("300", "00") +
                              " l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu použít.";
        EXPECT_EQ(t, Schranka::Boxy()[0].text);
    }
    d221.Vmin = 50.0;
    EXPECT_EQ(1, s.v.KontrolaPrutokuArmatur(1));
    e->dnVentilu = nullptr;
    s.v.Kapalina = nullptr;
}
