// The checks of the whole job before and after its calculation. Each answers 1 to go on and
// 0 to stop; its findings are message boxes and dialogs, through the seams.
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "Uloha.h"
#include "afxseams.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

const char* Oznaceni(CVetev* v)
{
    return v ? v->DejOznaceni() : "";
}

// "QR": flows from the radiators' real output; "QP": from the required output.
const char* ZakladPrutoku(const CVetev* v)
{
    return v->MzQ ? "QR" : "QP";
}

bool ZuzujeSe(const CUsek* u)
{
    const CDNTrubky* r = u ? u->RozmerTrubky : nullptr;
    return r && r->ZuzujiTvarovky();
}

// Apartment stations with hot water fed through the branch's first supply section.
int PocetStanicTV(CVetev* v)
{
    CUsek* prvni = v ? v->Dej_PrvniUsek() : nullptr;
    return prvni ? (int)prvni->PrutokyTUV.size() : 0;
}

} // namespace

int CUloha::MaOhrevTV()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int j = 0; v && j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            if (u && u->Spotrebic && (u->Spotrebic->flags & 0x20))
                return 1;
        }
    }
    return 0;
}

void CUloha::KontrolaPripojek()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        for (int strana = 0; strana < 2; strana++) {
            TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int j = 0; j < useky.Array.Count; j++) {
                CUsek* u = useky.Array.At(j);
                if (!u || !(u->PismenoPripojky & 0x7F))
                    continue;
                // A matching section keeps whatever mark it has: only a mismatch is marked here.
                if (u->OdpovidaPripojce(Dej_Pripojku((char)(u->PismenoPripojky & 0x7F))))
                    continue;
                u->PismenoPripojky |= (char)0x80;
                CUsek* partner = u->Protejsi ? u->Protejsi : u->Protejsi2;
                if (partner)
                    partner->PismenoPripojky |= (char)0x80;
            }
        }
    }
}

int CUloha::KontrolaPredVypoctem(int zobrazit)
{
    CALL_STACK_MESSAGE("CUloha::KontrolaPredVypoctem(%d)", zobrazit);
    CString text;

    if (JePrazdnyOdkazNaKatalog(Kapalina.KatUdaje)) {
        if (zobrazit)
            AfxMessageBox("Není určena kapalina. Výpočet nelze provést.", MB_OK | MB_ICONSTOP);
        return 0;
    }

    if (RezimVykresu && GrafModul) {
        GrafModul->Nic();
        if (ChybyVykresu) {
            AfxMessageBox(
                "Na výkrese jsou chyby v zadání.\nÚlohu lze načíst do programu VOVAZA a výpočet dokončit v "
                "programu VOVAZA.",
                MB_OK | MB_ICONSTOP);
            return 0;
        }
    }

    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        if (!v->Kapalina) {
            CKapalina* k = static_cast<CKapalina*>(KUZak.Najdi(Kapalina.KatUdaje));
            v->Kapalina = k ? k : &Kapalina;
            v->KatUdajeKapaliny = Kapalina.KatUdaje;
            v->ro = v->Kapalina->Dej_ro(v->tw1);
        }
        double tMin = 0.0, tMax = 0.0;
        if (v->Kapalina->Dej_RozsahTeplot(tMin, tMax) && (v->tw1 < tMin || v->tw1 > tMax)) {
            if (zobrazit) {
                text.Format(
                    "Větev %s má vstupní teplotu tw1 %.0f°C.\nTeplonosná látka má rozsah pracovních teplot "
                    "%.0f°C  ÷  %.0f°C.\nVýpočet nelze provést!",
                    Oznaceni(v), v->tw1, tMin, tMax);
                AfxMessageBox(text, MB_OK | MB_ICONSTOP);
            }
            return 0;
        }
        // What only the branch itself can judge: its links, foot elements and valves.
        if (!v->KontrolaZadani(zobrazit))
            return 0;
    }

    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        CVetev* hlavni = v ? v->Dej_HlavniVetev() : nullptr;
        if (!hlavni || hlavni->Pata.typ_paty <= 50)
            continue;
        for (int j = 0; j < hlavni->PrivodniUseky.Array.Count; j++) {
            CUsek* u = hlavni->PrivodniUseky.Array.At(j);
            CVetev* podrizena = u && u->Spotrebic && u->Spotrebic->typ == 5 ? u->Spotrebic->vetev : nullptr;
            if (!podrizena || podrizena->Pata.typ_paty < 1 || podrizena->Pata.typ_paty > 29)
                continue;
            if (zobrazit)
                AfxMessageBox(
                    "V soustavě, kde má hlavní větev přiřazen zdroj 51 ÷ 53,\nlze větvím přímo napojeným na "
                    "hlavní větev přiřadit jen paty 31 ÷ 34.\nVětve na vyšších úrovním pak mohou mít jen "
                    "paty "
                    "11 ÷ 24.",
                    MB_OK | MB_ICONSTOP);
            return 0;
        }
    }

    if (JakoJednaVetev && !JeJednaHlavniVetev()) {
        JakoJednaVetev = 0;
        if (zobrazit)
            AfxMessageBox("Úlohu nelze počítat jako jednu větev.", MB_OK);
        return 0;
    }

    // Radiators without their record cannot give QTr; the warning shows whatever the flag.
    int teles = 0, vetvi = 0;
    CVetev* prvni = nullptr;
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || !v->MzQ)
            continue;
        int veVetvi = 0;
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            CSpotrebic* s = u ? u->Spotrebic : nullptr;
            if (s && s->typ != 5 && s->teleso && !s->teleso->KatPolozka)
                veVetvi++;
        }
        if (veVetvi) {
            if (!prvni)
                prvni = v;
            teles += veVetvi;
            vetvi++;
        }
    }
    if (vetvi == 1) {
        text.Format(
            "Ve větvi %s není u %d %s přiřazena specifikace a nelze tedy u něj vypočítat hodnotu QTr.\nVětev "
            "má "
            "nastaven požadavek, aby hmotnostní průtok byl počítán z QTr.\nTělesům je třeba přiřadit "
            "specifikaci nebo v okně Parametry větve změnit požadavek pro výpočet hmotnostního průtoku.",
            Oznaceni(prvni), teles, teles == 1 ? "tělesa" : "těles");
        AfxMessageBox(text, MB_OK);
    } else if (vetvi > 1) {
        text.Format(
            "V %d větvích není u %d těles přiřazena specifikace a nelze tedy u nich vypočítat hodnotu "
            "QTr.\nVětve "
            "mají nastaven požadavek, aby hmotnostní průtok byl počítán z QTr.\nTělesům je třeba přiřadit "
            "specifikaci nebo v okně Parametry větve změnit požadavek pro výpočet hmotnostního průtoku.",
            vetvi, teles);
        AfxMessageBox(text, MB_OK);
    }

    KontrolaPripojek();

    if (zobrazit && VypocetOchlazovani && !NezobrazovatOkoli) {
        double tMin = DBL_MAX, tMax = -DBL_MAX;
        for (int i = 0; i < Vetve.Array.Count; i++) {
            CVetev* v = Vetve.Array.At(i);
            for (int strana = 0; v && strana < 2; strana++) {
                TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
                for (int j = 0; j < useky.Array.Count; j++) {
                    if (!useky.Array.At(j))
                        continue;
                    const double t = useky.Array.At(j)->Dej_tOkoli();
                    if (!MaHodnotu(t))
                        continue;
                    if (t < tMin)
                        tMin = t;
                    if (t > tMax)
                        tMax = t;
                }
            }
        }
        if (tMin != DBL_MAX && tMax != -DBL_MAX && tMin != tMax) {
            structOznameni oznameni;
            oznameni.Text.Format(
                "V úloze jsou úseky s rozdílnou teplotou okolí.\nMinimální teplota okolí = "
                "%.0f°C\nMaximalní teplota okolí = %.0f°C\nTeplota okolí úseků ovlivňuje vypočet "
                "ochlazování(oteplování) media.\nZásadní vliv na tento výpočet má tloušťka a kvalita "
                "izolace.",
                tMin, tMax);
            oznameni.Nezobrazovat = 0;
            AfxDoModal(IDD_OZNAMENI_CHB, NULL, &oznameni);
            if (oznameni.Nezobrazovat)
                NezobrazovatOkoli = 1;
        }
    }

    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        v->tw1 = RezimVypoctu == 1 ? v->tw1_C : v->tw1_H;
        v->dt = RezimVypoctu == 1 ? v->dt_C : v->dt_H;
        if (!MaHodnotu(v->tw1)) {
            if (zobrazit) {
                text.Format("Větev %s nemá zadanou teplotu tw1.\nVýpočet nelze provést.", Oznaceni(v));
                AfxMessageBox(text, MB_OK | MB_ICONSTOP);
            }
            return 0;
        }
        for (int strana = 0; strana < 2; strana++) {
            TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int j = 0; j < useky.Array.Count; j++) {
                CUsek* u = useky.Array.At(j);
                if (!u || MaHodnotu(u->Dej_tOkoli()))
                    continue;
                if (zobrazit) {
                    text.Format("Úsek %d větve %s nemá zadanou teplotu to.\nVýpočet nelze provést.", u->cislo,
                                Oznaceni(v));
                    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
                }
                return 0;
            }
        }
    }

    if (zobrazit && BytoveStaniceVyrobce == -1 && MaOhrevTV())
        AfxMessageBox(
            "Do systému je pripojena nejméně 1 BS TV a je nastaven výpočet bez TV.\nVýpočet bude proveden "
            "pouze s tělesy a příkon ohřev TV nebude započítán!\nVýrobce (metodu výpočtu) vyberete na kartě "
            "Parametry výpočtu.",
            MB_OK | MB_ICONINFORMATION);

    // The same flow basis in the whole system; asked also without messages, once.
    const int maxUroven = Dej_MaxUrovenVetvi();
    bool potvrzeno = false;
    for (int uroven = maxUroven; uroven >= 0 && !potvrzeno; uroven--)
        for (int i = 0; i < Vetve.Array.Count && !potvrzeno; i++) {
            CVetev* v = Vetve.Array.At(i);
            if (!v || v->Uroven != uroven || !(v->Stav & 0x4) || !v->PripojnyUsek || !v->PripojnyUsek->Vetev)
                continue;
            CVetev* nadrazena = v->PripojnyUsek->Vetev;
            if (!v->MzQ == !nadrazena->MzQ)
                continue;
            text.Format(
                "Větev %s má nastaven výpočet M podle %s.\nVětev %s má nastaven výpočet M podle %s.\nPro "
                "korektní výpočet je nutné, aby celá soustava měla výpočet M nastavený shodně.\n\nVýpočet "
                "přesto spustit?",
                Oznaceni(v), ZakladPrutoku(v), Oznaceni(nadrazena), ZakladPrutoku(nadrazena));
            if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return 0;
            potvrzeno = true;
        }

    LinkMistnostiUseku();
    return 1;
}

int CUloha::KontrolaPoVypoctu(int zobrazit)
{
    CALL_STACK_MESSAGE("CUloha::KontrolaPoVypoctu(%d)", zobrazit);
    CString text;

    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        const int kod = v->KontrolaVysledku();
        if (kod <= 0 || !TiskProbiha)
            continue;
        static const char* const duvody[] = {"", "Ve větvi V%d jsou úseky bez určeného DN.",
                                             "Ve větvi V%d jsou úseky s M = 0.",
                                             "Ve větvi V%d jsou úseky s R.L = 0."};
        CString duvod;
        duvod.Format(duvody[kod], v->cislo);
        text = "Výpočet zřejmě neproběhl korektně. Tisk protokolu není vhodný.\n";
        text += duvod;
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // The flows against the ranges the makers allow for the branch's armatures.
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (v && !v->KontrolaPrutokuArmatur(zobrazit))
            return 0;
    }

    if (!ZuzeniLisovanychSpoju) {
        for (int i = 0; i < Vetve.Array.Count; i++) {
            CVetev* v = Vetve.Array.At(i);
            if (!v)
                continue;
            bool nalezeno = false;
            for (int strana = 0; strana < 2 && !nalezeno; strana++) {
                TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
                for (int j = 0; j < useky.Array.Count && !nalezeno; j++)
                    nalezeno = ZuzujeSe(useky.Array.At(j));
            }
            if (nalezeno) {
                AfxMessageBox(
                    "V úloze jsou použity trubky u nichž dojde v místě lisovaného spoje ke zmenšení průřezu "
                    "pro průtok teplonosné látky.\nNa kartě Parametry výpočtu je třeba zapnout požadavek "
                    "\"Zohlednit zúžení u lisovaných spojů\".",
                    MB_OK | MB_ICONEXCLAMATION);
                break;
            }
        }
    }

    if (!JakoJednaVetev) {
        for (int uroven = Dej_MaxUrovenVetvi(); uroven >= 0; uroven--)
            for (int i = 0; i < Vetve.Array.Count; i++) {
                CVetev* v = Vetve.Array.At(i);
                if (!v || v->Uroven != uroven || !v->PripojnyUsek || !v->PripojnyUsek->Vetev)
                    continue;
                if (!v->NastavitPartnerskyVentil || v->dpPartnerskyVentil <= 0)
                    continue;
                const int pata = v->Pata.typ_paty;
                if (!(pata == 12 || pata == 13 || (pata >= 21 && pata <= 39)))
                    continue;
                CVetev* nadrazena = v->PripojnyUsek->Vetev;
                const int pozadovano = v->dpPartnerskyVentil;

                CPrvekPatyVetve* p131 = v->Pata.Dej_Prvek(131);
                if (p131 && v->Pata.Dej_NastaveniPrvku131() > 0.0) {
                    const int dp = Dej_dpKv(p131->kv, v->Dej_M2(), v->ro);
                    if (dp < pozadovano) {
                        const char* oznaceni = p131->TypNastaveni;
                        if (!MaHodnotu(p131->Nastaveni)) {
                            text.Format(
                                "Na partnerském ventilu (vyvažovací ventil %s)u paty větve %s\nnení určena "
                                "hodnota nastavení.",
                                oznaceni, Oznaceni(v));
                            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
                            return 0;
                        }
                        CDNVentilu* r = p131->dnVentilu;
                        if (r && r->NastaveniA.Array.Count > 0 && r->NastaveniA.Array.At(0) &&
                            r->NastaveniA.Array.At(0)->Np == p131->Nastaveni) {
                            text.Format(
                                "Na partnerském ventilu (vyvažovací ventil %s)u paty větve %s\nnelze "
                                "dosáhnout tlakovou ztrátu %d.\nVentil je již nastaven na nejmenší možnou "
                                "hodnotu kv.",
                                oznaceni, Oznaceni(v), pozadovano);
                            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
                            return 0;
                        }
                        const int navrh = pozadovano + nadrazena->ZadDT1 - dp;
                        CString vetev = Oznaceni(v);
                        CString rodic = Oznaceni(nadrazena);
                        structPartnerskyVentil dlg;
                        dlg.Radky[0].Format(
                            "Na partnerském ventilu (vyvažovací ventil %s) u paty větve @t%s@n je "
                            "tlaková ztráta menší než @t%d@n Pa",
                            oznaceni, (const char*)vetev, pozadovano);
                        dlg.Radky[1] = "zadaných na kartě Zakázka/Parametry výpočtu";
                        dlg.Radky[2] = "Opatření:";
                        dlg.Radky[3] =
                            "1. Přednostně prověřit možnost použití ventilu s menším DN. Zadat menší DN "
                            "vyvažovacího ventilu.";
                        dlg.Radky[4].Format(
                            "2. Pokud tento postup nepomůže nebo ho nelze aplikovat, je třeba do "
                            "vstupního pole @tZadDT1@n nadřízené větve @t%s@n",
                            (const char*)rodic);
                        if (p131->kuVentilu && p131->kuVentilu->Kod == 129) {
                            dlg.Radky[5].Format("zadat hodnotu @t%d@n Pa.", navrh);
                            dlg.Radky[6].Format(
                                "Toto navýšení dispozičního tlaku pro nadřazenou větev @t%s@n vyvolá "
                                "přestavení vyvažovacích ventilů podřízených větví tak,",
                                (const char*)rodic);
                            dlg.Radky[7] =
                                "aby byl přebytečný dispoziční tlak zpracován. Na posuzovaném ventilu bude "
                                "dosaženo požadované tlakové ztráty.";
                            dlg.Radky[8].Format(
                                "Zadat do vstupního pole @tZadDT1@n větve @t%s@n hodnotu @t%d@n Pa?",
                                (const char*)rodic, navrh);
                            dlg.Informace = 0;
                            if (AfxDoModal(IDD_PARTNER_VENT, NULL, &dlg) == IDYES) {
                                nadrazena->ZadDT1 = navrh;
                                Zmeneno = ZmenenoProVypocet = 1;
                                return 0;
                            }
                        } else {
                            dlg.Radky[5] = "zadat vyšší hodnotu dispozičního tlaku";
                            dlg.Radky[6].Format(
                                "Toto navýšení dispozičního tlaku pro nadřazenou větev @t%s@n vyvolá "
                                "přestavení vyvažovacích ventilů podřízených větví.",
                                (const char*)rodic);
                            dlg.Informace = 1;
                            AfxDoModal(IDD_PARTNER_VENT, NULL, &dlg);
                        }
                    }
                }

                CPrvekPatyVetve* p132 = v->Pata.Dej_Prvek(132);
                if (p132 && v->Pata.Dej_NastaveniPrvku132() > 0.0) {
                    const int dp = Dej_dpKv(p132->kv, v->Dej_M1(), v->ro);
                    if (dp < pozadovano) {
                        structPartnerskyVentil dlg;
                        dlg.Radky[0].Format(
                            "Na partnerském ventilu (vyvažovací ventil %s ) v sekundárním okruhu paty "
                            "větve @t%s@n je tlaková ztráta menší než @t%d@n Pa",
                            p132->TypNastaveni, Oznaceni(v), pozadovano);
                        dlg.Radky[1] = "zadaných na kartě Zakázka/Parametry výpočtu";
                        dlg.Radky[2] = "Opatření:";
                        dlg.Radky[3] =
                            "1. Přednostně prověřit možnost použití ventilu s menším DN. Zadat menší DN "
                            "vyvažovacího ventilu.";
                        dlg.Radky[4] =
                            "2. Pokud tento postup nepomůže nebo ho nelze aplikovat, je třeba vybrat "
                            "čerpadlo s vyšší dopravní výškou Hv.";
                        dlg.Radky[5] =
                            "Rozdíl (Hv - Hv pož) musí být vyšší než je požadovaná tlaková ztráta na "
                            "partnerském ventilu.";
                        dlg.Informace = 1;
                        AfxDoModal(IDD_PARTNER_VENT, NULL, &dlg);
                    }
                }
            }
    }

    // dp1max of the first regulating elements that kept part of the pressure.
    if (zobrazit) {
        CUsek* nejvetsi = nullptr;
        int prebytek = 0;
        for (int i = 0; i < Vetve.Array.Count; i++) {
            CVetev* v = Vetve.Array.At(i);
            if (!v || v->typ == 6 || v->typ == 7)
                continue;
            for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
                CUsek* u = v->PrivodniUseky.Array.At(j);
                CRegSpot* r = u ? u->RegSpot : nullptr;
                if (!r || r->dp[0] <= 0 || r->dp[0] < r->dpMax1)
                    continue;
                const int x = u->DTRS - r->dp[0];
                if (x > prebytek) {
                    prebytek = x;
                    nejvetsi = u;
                }
            }
        }
        if (nejvetsi) {
            CString nazev = nejvetsi->Spotrebic ? nejvetsi->Spotrebic->DejTextNazev() : "";
            text.Format(
                "V úloze jsou na pozici 1.RP (první regulační prvek spotřebiče) ventily,které neodregulovaly "
                "celý dispoziční tlak okruhu spotřebiče,protože je u nich nastavena hodnota přípustné "
                "tlakové "
                "ztráty dp1max menší než je dispoziční tlak,který je třeba v okruhu spotřebiče "
                "odregulovat.\n\nNejvyšší rozdíl je u spotřebiče %s, který má hodnotu dp1max nastavenou na "
                "%d "
                "Pa,ale je třeba odregulovat %d Pa.\n\nStisknete-li tlačítko ANO, upraví program hodnoty "
                "dp1max u všech dotčených 1.RP tak,aby u nich zadaná hodnota dp1max nebyla na překážku "
                "odregulování dispozičních tlaků v okruhu spotřebičů.\n\nMusíte zvážit, zda zvýšení "
                "přípustné "
                "tlakové ztráty na 1.RP nemůže vyvolatnepříznivé zvukové efekty v otopné soustavě.Hodnotu "
                "dp1max u jednotlivých spotřebičů lze upravit v okně Regulace spotřebiče (viz místní nabídka "
                "karty Úseky).Po ukončení tohoto výpočtu je třeba dát povel k opakování výpočtu.\n\nUpravit "
                "hodnoty dp1max?",
                (const char*)nazev, nejvetsi->RegSpot->dpMax1, nejvetsi->DTRS - nejvetsi->RegSpot->dp[1]);
            if (AfxShowMessageBox(NULL, text, "Nastavení dp1max", MB_YESNO | MB_SYSTEMMODAL) == IDYES) {
                for (int i = 0; i < Vetve.Array.Count; i++) {
                    CVetev* v = Vetve.Array.At(i);
                    for (int j = 0; v && j < v->PrivodniUseky.Array.Count; j++) {
                        CUsek* u = v->PrivodniUseky.Array.At(j);
                        CRegSpot* r = u ? u->RegSpot : nullptr;
                        if (r && r->dp[0] > 0 && r->dpMax1 < u->DTRS) {
                            r->dpMax1 = u->DTRS;
                            // An input changed: the job has to be saved and calculated again.
                            NastavZmeneno();
                            ZmenenoProVypocet = 1;
                        }
                    }
                }
                return 0;
            }
        }
    }

    // Branch pumps left without evaluation.
    structSeznamTextu seznam;
    seznam.Titulek = "Info";
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || JePrazdnyOdkazNaKatalog(v->Pata.KatCerpadlo))
            continue;
        const char* duvod = nullptr;
        switch (v->Pata.StavCerpadla) {
        case 2:
            duvod = "nebyl nalezen soubor \"%s\"";
            break;
        case 3:
            duvod = "nebylo nalezeno v souboru \"%s\"";
            break;
        case 4:
            duvod = "mohla nastat změna v parametrech čerpadla \"%s\"";
            break;
        default:
            continue;
        }
        CString proc, radek;
        proc.Format(duvod, v->Pata.KatCerpadlo.Soubor);
        radek.Format("Ve větvi %s nebylo hodnoceno čerpadlo protože %s", Oznaceni(v), (const char*)proc);
        seznam.Radky.Add(new CString(radek));
    }
    if (seznam.Radky.Count > 0)
        AfxDoModal(IDD_LIST_BOX, NULL, &seznam);

    // The makers give their simultaneity tables for at most 200 stations with hot water.
    const int trida = Dej_Rezim();
    if ((trida == 0 || trida == 3) && !NezobrazovatPocetBS) {
        for (int i = 0; i < Vetve.Array.Count; i++) {
            CVetev* v = Vetve.Array.At(i);
            if (!v || !v->MaPodrizeneVetve() || PocetStanicTV(v) <= 200)
                continue;
            structOznameni oznameni;
            oznameni.Text = "Počet připojených BS TV převyšuje maximalní počet (200) uváděný výrobcem.\n"
                            "Kontaktujte, prosím, Kalmero s r.o.";
            oznameni.Nezobrazovat = 0;
            AfxDoModal(IDD_INFO, NULL, &oznameni);
            if (oznameni.Nezobrazovat)
                NezobrazovatPocetBS = 1;
            break;
        }
    }

    // The hot water of apartment stations is calculated for one system only.
    if (MaOhrevTV()) {
        int soustav = 0;
        for (int i = 0; i < Vetve.Array.Count; i++) {
            CVetev* v = Vetve.Array.At(i);
            if (!v || v->PripojnyUsek || v->ucel == 3 || v->ucel == 4 || v->ucel == 5)
                continue;
            if (PocetStanicTV(v) >= 1)
                soustav++;
        }
        if (soustav > 1) {
            if (zobrazit)
                AfxMessageBox("V úloze je více samostatných soustav s bytovymi stanicemi.\nVýpočet lze provést "
                              "pouze s 1 soustavou.",
                              MB_OK | MB_ICONSTOP);
            return 0;
        }
    }

    return 1;
}

// ---- Temperatures of imported groups and branches ----------------------------------------------

TIndirectArray<structRadekTeplot> RadkyTeplot(8, 8, 1);

namespace {

const char* ZkratkaProgramu()
{
    if (RezimVykresuPud)
        return "VKRP";
    if (RezimVykresu)
        return "VKR";
    return "Zorva";
}

structRadekTeplot* PridejRadek(const char* nazev, const char* oznaceni, double tw1, double dt)
{
    structRadekTeplot* r = new structRadekTeplot;
    StrCpyN(r->Nazev, nazev, sizeof r->Nazev);
    StrCpyN(r->Oznaceni, oznaceni, sizeof r->Oznaceni);
    r->tw1 = tw1;
    r->dt = dt;
    RadkyTeplot.Add(r);
    return r;
}

bool MaRadekOznaceni(const char* oznaceni)
{
    for (int i = 0; i < RadkyTeplot.Count; i++)
        if (strcmp(RadkyTeplot.At(i)->Oznaceni, oznaceni) == 0)
            return true;
    return false;
}

// The branch's heating temperatures: those the job's row and the groups hold.
void PridejVetevLisiciSe(CVetev* v, const CProvozniSkupina* s)
{
    if (!v || (v->tw1_H == s->tw1_H && v->dt_H == s->dt_H))
        return;
    CString oznaceni = v->DejOznaceni();
    if (!MaRadekOznaceni(oznaceni))
        PridejRadek("Větev", oznaceni, v->tw1_H, v->dt_H);
}

void PrevezmiTeplotyUlohy(CVetev* v, const CUloha& u)
{
    if (!v)
        return;
    v->tw1_H = u.tw1;
    v->dt_H = u.dt;
    // The current values follow in heating; a cooling job keeps its own.
    if (u.RezimVypoctu != 1) {
        v->tw1 = u.tw1;
        v->dt = u.dt;
    }
}

} // namespace

void CUloha::KontrolaTeplot(CVetev* vetev)
{
    CALL_STACK_MESSAGE("CUloha::KontrolaTeplot()");
    RadkyTeplot.DeleteAll();
    CString nazev;
    nazev.Format("%s - zakázka", ZkratkaProgramu());
    PridejRadek(nazev, "", tw1, dt);

    TIdPtrArray<CProvozniSkupina>& skupiny = DataTalvek.ProvozniSkupiny;
    for (int i = 0; i < skupiny.Array.Count; i++) {
        CProvozniSkupina* s = skupiny.Array.At(i);
        if (!s || (s->tw1_H == tw1 && s->dt_H == dt))
            continue;
        CString oznaceni;
        oznaceni.Format("PS %3d %c", s->Cislo, s->Index);
        PridejRadek(s->Nazev, oznaceni, s->tw1_H, s->dt_H);
    }
    for (int i = 0; i < skupiny.Array.Count; i++) {
        CProvozniSkupina* s = skupiny.Array.At(i);
        if (!s)
            continue;
        if (vetev)
            PridejVetevLisiciSe(vetev, s);
        else
            for (int j = 0; j < Vetve.Array.Count; j++)
                PridejVetevLisiciSe(Vetve.Array.At(j), s);
    }

    if (RadkyTeplot.Count > 1) {
        structKontrolaTeplot kontrola = {&RadkyTeplot, -1};
        if (AfxDoModal(IDD_TEPLOTY, NULL, &kontrola) == IDOK && kontrola.Volba == 0) {
            for (int i = 0; i < skupiny.Array.Count; i++) {
                CProvozniSkupina* s = skupiny.Array.At(i);
                if (!s)
                    continue;
                s->tw1_H = tw1;
                s->dt_H = dt;
                s->tw2_H = tw1 - dt;
                for (int j = 0; j < s->Mistnosti.Array.Count; j++) {
                    CMistnost* m = s->Mistnosti.Array.At(j);
                    for (int k = 0; m && k < m->Telesa.Array.Count; k++) {
                        CTeleso* t = m->Telesa.Array.At(k);
                        if (!t)
                            continue;
                        t->dt_H = dt;
                        if (!(t->Flags & 0x40))
                            t->tw1_H = tw1;
                    }
                }
            }
            if (vetev)
                PrevezmiTeplotyUlohy(vetev, *this);
            else
                for (int j = 0; j < Vetve.Array.Count; j++)
                    PrevezmiTeplotyUlohy(Vetve.Array.At(j), *this);
        }
    }
    RadkyTeplot.DeleteAll();
}
