// The operations of every abstract base of the heating model, one X(order, result, name,
// parameters, arguments) per operation, in the order the model's description gives them.
// The probes of the test program and the calls of the test library are made from these lists;
// the arguments name the locals of ZORVA_ARGUMENTY_TESTU.
#pragma once

#include "AbstractModel.h"
#include "afxstr.h"

#define ZORVA_ARGUMENTY_TESTU          \
    int i = 0;                         \
    char c = 0;                        \
    double d = 0.0;                    \
    unsigned u = 0;                    \
    CString s;                         \
    const char* psz = nullptr;         \
    TDirectArray<int> ai(1, 1);        \
    TDirectArray<void*> av(1, 1);      \
    TDirectArray<XVentil*> axv(1, 1);  \
    structParametrySmycky ps = {};     \
    (void)i; (void)c; (void)d; (void)u; (void)psz; (void)ps;

#define OPERACE_CAbstractSpotrebic(X) \
    X(1, void, NastavPlochuSmycky, (double plocha), (d)) \
    X(2, void, NastavPlochu2Smycky, (double plocha), (d)) \
    X(3, void, NastavPripojeniSmycky, (double delka, int privod), (d, i)) \
    X(4, const char*, DejTextMistnosti, (), ()) \
    X(5, const char*, DejText_ti, (), ()) \
    X(6, const char*, DejText_tiMistnost, (), ()) \
    X(7, const char*, DejTextNazev, (), ()) \
    X(8, const char*, DejTextTyp, (), ()) \
    X(9, const char*, DejTextRP1, (int kv), (i)) \
    X(10, const char*, DejTextRP2, (int kv), (i)) \
    X(11, const char*, DejTextRP3, (int kv), (i)) \
    X(12, const char*, DejTextQ, (), ()) \
    X(13, const char*, DejTextPismeno, (), ()) \
    X(14, const char*, DejTextQTp, (), ()) \
    X(15, const char*, DejTextQTr, (), ()) \
    X(16, const char*, DejTextQAs, (), ()) \
    X(17, const char*, DejTextQpr, (), ()) \
    X(18, const char*, DejText_dt, (), ()) \
    X(19, const char*, DejTextM, (), ()) \
    X(20, const char*, DejTextV, (), ()) \
    X(21, const char*, DejTextOdchylka, (), ()) \
    X(22, const char*, DejText_dpS, (), ()) \
    X(23, const char*, DejTextAs, (), ()) \
    X(24, const char*, DejText_dp1max, (), ()) \
    X(25, const char*, DejTextR, (), ()) \
    X(26, int, DejRoztec, (int druha), (i)) \
    X(27, double, DejRozmer1, (), ()) \
    X(28, int, DejRozmer2, (), ()) \
    X(29, int, DejKodTelesa, (), ()) \
    X(30, int, Dej_Status, (), ()) \
    X(31, int, Edituj, (int pozice, CWnd* rodic), (i, nullptr)) \
    X(32, void, NastavCislo, (int cislo), (i)) \
    X(33, int, Link, (), ()) \
    X(34, void, NastavPodlaziUseku, (), ()) \

#define OPERACE_CAbstractSpotrebicPud(X) \
    X(1, void, NastavPlochuSmycky, (double plocha), (d)) \
    X(2, void, NastavPlochu2Smycky, (double plocha), (d)) \
    X(3, void, NastavPripojeniSmycky, (double delka, int privod), (d, i)) \
    X(4, const char*, DejTextMistnosti, (), ()) \
    X(5, const char*, DejText_ti, (), ()) \
    X(6, const char*, DejTextNazev, (), ()) \
    X(7, const char*, DejTextTyp, (), ()) \
    X(8, const char*, DejTextQ, (), ()) \
    X(9, const char*, DejTextPismeno, (), ()) \
    X(10, const char*, DejTextQAs, (), ()) \
    X(11, const char*, DejTextQpr, (), ()) \
    X(12, const char*, DejText_dt, (), ()) \
    X(13, const char*, DejTextAs, (), ()) \
    X(14, double, DejRozmer1, (), ()) \
    X(15, int, DejRozmer2, (), ()) \
    X(16, int, DejKodTelesa, (), ()) \
    X(17, int, Dej_Status, (), ()) \
    X(18, const char*, DejTextR, (), ()) \
    X(19, int, DejRoztec, (int druha), (i)) \
    X(20, void, Edituj, (CWnd* rodic), (nullptr)) \

#define OPERACE_CAbstractPrvek(X) \
    X(1, const char*, DejTyp, (), ()) \
    X(2, const char*, DejDN, (), ()) \
    X(3, const char*, DejProvedeni, (), ()) \
    X(4, const char*, DejNastaveni, (), ()) \
    X(5, const char*, DejDelku, (), ()) \
    X(6, const char*, DejPopisNaVykres, (), ()) \
    X(7, const char*, DejPoznamku, (), ()) \

#define OPERACE_CAbstractPlocha(X) \
    X(1, void, NastavPocetUseku, (int cislo, int druh, int pocet), (i, i, i)) \
    X(2, int, DejPocetUseku, (int cislo, int druh), (i, i)) \
    X(3, void, ZrusUsekSmycky, (int cislo, int druh), (i, i)) \
    X(4, int, NovyUsekSmycky, (int znacka, int druh, double delka), (i, i, d)) \
    X(5, void, NastavDelkuUseku, (int cislo, int druh, double delka), (i, i, d)) \
    X(6, double, Dej_Plochu, (), ()) \
    X(7, void, Nastav_Plochu, (double plocha), (d)) \
    X(8, int, NovaSmycka, (structParametrySmycky smycka, CAbstractUsek* usek), (ps, nullptr)) \
    X(9, int, ZrusSmycku, (int idSmycky), (i)) \
    X(10, int, ZmenSmycku, (structParametrySmycky smycka), (ps)) \
    X(11, void, SetFlags, (unsigned maska, unsigned bity), (u, u)) \
    X(12, int, VyberKonstrukciAPovrch, (), ()) \
    X(13, int, JeUsekSmycky, (int cislo, int druh), (i, i)) \
    X(14, void, DejIDKonstrukceAPovrchu, (int& povrch, int& konstrukce), (i, i)) \

#define OPERACE_CAbstractPodlazi(X) \
    X(1, double, Dej_Cislo, (), ()) \
    X(2, double, Dej_Hk, (), ()) \
    X(3, double, Dej_Hp, (), ()) \
    X(4, double, Dej_VyskuRP, (), ()) \
    X(5, void, SetFlags, (unsigned maska, unsigned bity), (u, u)) \
    X(6, unsigned, GetFlags, (), ()) \

#define OPERACE_CAbstractMistnost(X) \
    X(1, const char*, DejOznaceni, (), ()) \
    X(2, const char*, DejPopis, (), ()) \
    X(3, const char*, DejTextTeploty, (), ()) \
    X(4, CAbstractMistnost*, ZrusPlochuPudorysu, (), ()) \
    X(5, CAbstractMistnost*, NastavCadID, (int id), (i)) \
    X(6, void, OdstranUsekSmycky, (int idUseku, int seznam), (i, i)) \
    X(7, void, NovyUsekSmycky, (int idUseku, int idPripojky, int seznam, double hodnota), (i, i, i, d)) \
    X(8, void, NastavUsekSmycky, (int idUseku, int seznam, double hodnota), (i, i, d)) \
    X(9, double, DejPlochu, (), ()) \
    X(10, CAbstractPlocha*, NajdiPlochu, (int idPlochy, int druh), (i, i)) \
    X(11, void, NastavPlochuPudorysu, (double plocha), (d)) \
    X(12, CAbstractMistnost*, NastavAn1, (double plocha), (d)) \
    X(13, CAbstractPlocha*, DejPlochuSKatalogem, (int idPlochy, int druh, int povrch, int konstrukce), (i, i, i, i)) \
    X(14, CAbstractPlocha*, DejNeboVytvorPlochu, (int idPlochy, int druh), (i, i)) \
    X(15, int, OdstranPrazdnouPlochu, (int idPlochy, int druh), (i, i)) \
    X(16, void, RozdelZatezNaPlochy, (), ()) \
    X(17, void, OdpojPanely, (), ()) \
    X(18, int, PridejPanelZPudorysu, (int idSpotrebice), (i)) \

#define OPERACE_CAbstractUsek(X) \
    X(1, void, NastavCisla, (int cislo, int pcislo), (i, i)) \
    X(2, void, NastavXCislo, (int xcislo), (i)) \
    X(3, void, NastavUdaj1, (int udaj), (i)) \
    X(4, void, NastavTKus, (int vyvod), (i)) \
    X(5, void, NastavPodlazi, (double hodnota), (d)) \
    X(6, void, NastavDelkuZVykresu, (double delka), (d)) \
    X(7, void, NastavKolenaZVykresu, (int pocet), (i)) \
    X(8, void, DejIdentifikaci, (int& cisloVetve, char& pismenoVetve, int& zpatecka, int& cislo, int& pcislo), (i, c, i, i, i)) \
    X(9, int, DejStavKresleni, (), ()) \
    X(10, void, NastavIzolovat, (int izolovat), (i)) \
    X(11, const char*, DejTextDN, (), ()) \
    X(12, double, Dej_di, (), ()) \
    X(13, double, Dej_Delku, (), ()) \
    X(14, const char*, DejNazevTrubky, (int volba), (i)) \
    X(15, const char*, DejRozmerTrubky, (), ()) \
    X(16, const char*, DejDxS, (), ()) \
    X(17, const char*, DejOznaceniIzolace, (), ()) \
    X(18, const char*, DejTextIzolace, (), ()) \
    X(19, const char*, DejPopisIzolace, (), ()) \
    X(20, int, Dej_DTku, (), ()) \
    X(21, double, Dej_w, (), ()) \
    X(22, double, Dej_M, (), ()) \
    X(23, int, Dej_Q, (), ()) \
    X(24, int, Pripoj_Vetev, (CAbstractVetev* vetev, int pripojit), (nullptr, i)) \
    X(25, int, OdpojPodvetev, (), ()) \
    X(26, int, Pripoj_Spotrebic, (CAbstractSpotrebicPud* spotrebic), (static_cast<CAbstractSpotrebicPud*>(nullptr))) \
    X(27, int, Pripoj_Spotrebic, (CAbstractSpotrebic* spotrebic), (static_cast<CAbstractSpotrebic*>(nullptr))) \
    X(28, void, OdpojSpotrebic, (), ()) \
    X(29, CAbstractSpotrebic*, DejSpotrebic, (), ()) \
    X(30, int, OtevriUsek, (int pozice, CWnd* rodic), (i, nullptr)) \
    X(31, int, OtevriRegulaci, (int pozice, CWnd* rodic), (i, nullptr)) \
    X(32, void, NastavZvyrazneni, (int zvyraznit), (i)) \
    X(33, void, KopirujData, (CAbstractUsek* zdroj), (nullptr)) \
    X(34, int, VlozPrvek, (int druh), (i)) \
    X(35, int, OdstranPrvek, (int idPrvku), (i)) \
    X(36, void, OtevriPrvek, (int idPrvku), (i)) \
    X(37, CAbstractPrvek*, NajdiPrvek, (int idPrvku), (i)) \
    X(38, int, OtevriPrvky, (), ()) \
    X(39, CAbstractUsek*, Kopie, (), ()) \

#define OPERACE_CAbstractVetev(X) \
    X(1, int, Dej_Cislo, (), ()) \
    X(2, char, Dej_Index, (), ()) \
    X(3, CAbstractVetev*, Nastav_Priznaky, (unsigned maska, unsigned hodnoty), (u, u)) \
    X(4, unsigned, Dej_Priznaky, (), ()) \
    X(5, CAbstractUsek*, Najdi_Usek, (int cislo, int zpatecka), (i, i)) \
    X(6, CAbstractUsek*, Novy_Usek, (int cislo, int pcislo, unsigned priznaky), (i, i, u)) \
    X(7, CAbstractUsek*, Vyjmi_Usek, (int cislo, int strana), (i, i)) \
    X(8, int, Odeber_Usek, (int cislo, int strana), (i, i)) \
    X(9, int, Pridej_Usek, (CAbstractUsek* usek, int strana), (nullptr, i)) \
    X(10, CAbstractUsek*, Pridej_KopiiUseku, (CAbstractUsek* usek), (nullptr)) \
    X(11, CAbstractVetev*, Inicializuj, (), ()) \
    X(12, int, Nuluj_Vysledky, (), ()) \
    X(13, void, ObnovVazbyUseku, (), ()) \
    X(14, void, OznacNeuplneUseky, (), ()) \
    X(15, int, OtevriParametry, (int argument, CWnd* rodic), (i, nullptr)) \
    X(16, void, OtevriPatu, (CWnd* rodic), (nullptr)) \
    X(17, int, VyberPatu, (int a, int b), (i, i)) \
    X(18, CAbstractVetev*, Nastav_Typ, (int typ), (i)) \
    X(19, CAbstractVetev*, Zrus_PosunCisel, (), ()) \
    X(20, int, Dej_Udaj, (int druh, int& format, double& realne, int& cele, CString& text), (i, i, d, i, s)) \
    X(21, void, UrciTkusy, (), ()) \
    X(22, int, Dej_ZbytekDT, (CAbstractUsek* privod, CAbstractUsek* zpatecka, int& tlak, char& znacka), (nullptr, nullptr, i, c)) \
    X(23, int, Dej_dpMeziUseky, (CAbstractUsek* od, CAbstractUsek* k), (nullptr, nullptr)) \
    X(24, const char*, Dej_TextTw1, (), ()) \
    X(25, const char*, Dej_TextDtVyp, (), ()) \
    X(26, const char*, Dej_TextQ, (), ()) \
    X(27, const char*, Dej_TextM1, (), ()) \
    X(28, const char*, Dej_TextDpmin1, (), ()) \
    X(29, const char*, Dej_TextZadDT1, (), ()) \
    X(30, const char*, Dej_TextPata, (), ()) \
    X(31, CAbstractVetev*, Nastav_IdSestavy, (int idSestavy), (i)) \
    X(32, int, Nastav_VentilySpotrebicu, (XVentil* privod, XDN* dnPrivodu, XVentil* zpatecka, XDN* dnZpatecky), (nullptr, nullptr, nullptr, nullptr)) \
    X(33, void, Nastav_VentilPaty, (XVentil* ventil, XDN* dn), (nullptr, nullptr)) \
    X(34, int, DotazTeplotaSmycek, (CWnd* rodic), (nullptr)) \
    X(35, CAbstractVetev*, Nastav_VyskaRozdelovace, (double vyska), (d)) \

#define OPERACE_CAbstractUloha(X) \
    X(1, void, VypocetSmycek, (), ()) \
    X(2, HMODULE, Dej_ModulPodlahovehoTopeni, (int nenacitat), (i)) \
    X(3, int, TestIDSmycekAPrivodu, (CAbstractMistnost* mistnost, TDirectArray<int>& idSmycek, TDirectArray<int>& idPrivodu, TDirectArray<int>& idZpatecek), (nullptr, ai, ai, ai)) \
    X(4, void, ZobrazitRozteceSmycky, (int parametr), (i)) \
    X(5, CAbstractUloha*, NastavZmeneno, (), ()) \
    X(6, CAbstractUsek*, Dej_Usek, (int cisloVetve, char pismenoVetve, int cisloUseku, int zpatecka), (i, c, i, i)) \
    X(7, CAbstractVetev*, Dej_Vetev, (int cislo, char pismeno), (i, c)) \
    X(8, CAbstractSpotrebicPud*, Dej_SpotrebicPudorysu, (int cislo, int neniSmycka), (i, i)) \
    X(9, CAbstractMistnost*, NajdiMistnost, (const char* oznaceni), ("")) \
    X(10, int, ZrusSpotrebic, (CAbstractSpotrebicPud* spotrebic), (nullptr)) \
    X(11, CAbstractVetev*, NovaVetev, (int cislo, char pismeno, int druh, int znacka, const CAbstractVetev* vzor), (i, c, i, i, nullptr)) \
    X(12, CAbstractVetev*, DuplikujVetev, (int cislo, char pismeno, int druh, CAbstractVetev* zdroj), (i, c, i, nullptr)) \
    X(13, CAbstractVetev*, VyjmiVetev, (int cislo, char pismeno), (i, c)) \
    X(14, int, PridejVetev, (CAbstractVetev* vetev), (nullptr)) \
    X(15, void, ZrusVetev, (int cislo, char pismeno), (i, c)) \
    X(16, CIdPtrArrayBase*, Dej_SpotrebiceMistnosti, (), ()) \
    X(17, void, VypocetSIteraci, (int bezHodnoceni, int zobrazitZpravy), (i, i)) \
    X(18, int, Vypocet_ulohy, (int zobrazitZpravy), (i)) \
    X(19, const char*, Dej_JmenoSouboru, (), ()) \
    X(20, void, FormatKotovani, (), ()) \
    X(21, void, LinkKUZak, (), ()) \
    X(22, void, LinkKUZakVetve, (int cislo, char pismeno), (i, c)) \
    X(23, void, Dej_AdresarDXF, (int druh, const char** vysledek), (i, &psz)) \
    X(24, void, ZobrazVybraneUseky, (), ()) \
    X(25, TIndirectArray<CAbstractPodlazi>*, Dej_SeznamPodlazi, (), ()) \
    X(26, void, PriradPodlaziUsekum, (), ()) \
    X(27, int, VytvorTabulku, (int druh, int parametr), (i, i)) \
    X(28, void, ZrusTabulku, (int druh), (i)) \
    X(29, int, Dej_PolozkuTabulky, (int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky, double* realne, int* cele, CString* text), (i, i, i, i, &u, &d, &i, &s)) \
    X(30, int, VyberUseky, (int druh), (i)) \
    X(31, CAbstractUloha*, NastavChybyVykresu, (int chyby), (i)) \
    X(32, TDirectArray<structOznaceniVetve>*, Dej_OznaceniVetvi, (), ()) \
    X(33, int, SpojUseky, (CAbstractUsek* usek, CAbstractUsek* druhy), (nullptr, nullptr)) \
    X(34, int, VyberPripojku, (CAbstractUsek* usek), (nullptr)) \
    X(35, CAbstractMistnost*, VyberMistnosti, (int a, int b, int c), (i, i, i)) \
    X(36, void, MakeUnDo, (CAbstractGrafModul* kopieVykresu), (nullptr)) \
    X(37, CAbstractGrafModul*, UnDo, (CAbstractGrafModul* kopieVykresu), (nullptr)) \
    X(38, void, DelReDoBuff, (), ()) \
    X(39, void, DelUnDoBuff, (), ()) \
    X(40, void, DelLastUnDo, (), ()) \
    X(41, CAbstractGrafModul*, ReDo, (CAbstractGrafModul* kopieVykresu), (nullptr)) \
    X(42, int, Dej_PocetReDo, (), ()) \
    X(43, int, Dej_PocetUnDo, (), ()) \
    X(44, TDirectArray<void*>*, Dej_SestavyRozdelovacu, (), ()) \
    X(45, CAbstractUloha*, NastavSestavyRozdelovacu, (const TDirectArray<void*>& zaznamy), (av)) \
    X(46, int, Dej_PocetVetviSestavy, (int idSestavy), (i)) \
    X(47, void, VypocetSmyckyObjektu, (CRoot* objekt, int parametr), (nullptr, i)) \
    X(48, int, Dej_NoveIDMistnosti, (), ()) \
    X(49, int, Dej_NoveIDSmycky, (), ()) \
    X(50, int, Dej_NoveIDTelesa, (), ()) \
    X(51, int, Dej_NoveIDUsekuSmycky, (int privod), (i)) \
    X(52, int, OznacPodlazi, (double vyska, int a, int b), (d, i, i)) \
    X(53, int, JeZeZalohy, (), ()) \
    X(54, int, Dej_VentilyKUZak, (TIndirectArray<XVentil>* seznam), (nullptr)) \
    X(55, void, PridejVentilyDoKUZak, (const TDirectArray<XVentil*>& ventily), (axv)) \
    X(56, void, ZpracujNactenou, (int obnovit), (i)) \

#define OPERACE_CAbstractGrafModul(X) \
    X(1, int, JeSpotrebicNaPudorysu, (int idSpotrebice, int teleso), (i, i)) \
    X(2, int, MaOtevrenouVetev, (), ()) \
    X(3, int, MaPopisySpotrebicu, (), ()) \
    X(4, unsigned, GetFlags, (), ()) \
    X(5, int, SetFlags, (unsigned maska, unsigned bity), (u, u)) \
    X(6, void, ObnovPodlazi, (), ()) \
    X(7, void, OverPodlazi, (TIndirectArray<CAbstractPodlazi>* podlazi), (nullptr)) \
    X(8, int, NastavVyskuPodlazi, (double cisloPodlazi, double vyskaNadTerenem), (d, d)) \
    X(9, void, Prekresli, (), ()) \
    X(10, void, NovyVykres, (), ()) \
    X(11, void, ObnovVykres, (), ()) \
    X(12, void, ObnovTextySpotrebice, (CAbstractUsek* usek), (nullptr)) \
    X(13, int, ObnovTeleso, (CAbstractSpotrebicPud* spotrebic), (nullptr)) \
    X(14, void, ObnovOznaceniVetve, (CAbstractVetev* vetev), (nullptr)) \
    X(15, void, ObnovUseky, (), ()) \
    X(16, void, ObnovTabulky, (), ()) \
    X(17, int, ObnovPopisyUseku, (CAbstractUsek* usek), (nullptr)) \
    X(18, void, ObnovVetve, (), ()) \
    X(19, int, ObnovMistnosti, (), ()) \
    X(20, int, ObnovMistnost, (CAbstractMistnost* mistnost), (nullptr)) \
    X(21, void, PrevezmiVyskyPodlazi, (TIndirectArray<CAbstractPodlazi>* podlazi), (nullptr)) \
    X(22, void, ZrusPudorysPodlazi, (double cisloPodlazi), (d)) \
    X(23, void, Nic, (), ()) \
    X(24, int, JeVetevNaVykrese, (int cislo, char pismeno), (i, c)) \
    X(25, int, JeZmenena, (), ()) \
    X(26, void, ObnovSpotrebice, (), ()) \
    X(27, int, NactiVykres, (CIdStream* stream), (nullptr)) \
    X(28, int, UlozVykres, (CIdStream* stream), (nullptr)) \
    X(29, int, NastavVyvodyVetve, (int cisloVetve, int hodnota), (i, i)) \
    X(30, void, ObnovVyvodyRozdelovacu, (), ()) \

// Every base with the number of its operations.
#define ZORVA_ABSTRAKTNI_ZAKLADY(Z) \
    Z(CAbstractSpotrebic, 34) \
    Z(CAbstractSpotrebicPud, 20) \
    Z(CAbstractPrvek, 7) \
    Z(CAbstractPlocha, 14) \
    Z(CAbstractPodlazi, 6) \
    Z(CAbstractMistnost, 18) \
    Z(CAbstractUsek, 39) \
    Z(CAbstractVetev, 35) \
    Z(CAbstractUloha, 56) \
    Z(CAbstractGrafModul, 30) \

