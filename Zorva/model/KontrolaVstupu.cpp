// The checks of a branch before the calculation (topology, foot, temperatures, valve kinds,
// insulation and sizing parameters) and after it (missing results, armature flow ranges).
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <unordered_map>
#include <vector>

#include "CallStack.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "afx.h"
#include "commdef.h"
#include "ptools.h"

int ImportVERIZE = 0;

namespace {

bool Cislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

bool Jednotrubkova(const CVetev& v)
{
    return v.typ == 6 || v.typ == 7;
}

bool Chlazeni()
{
    return Uloha && Uloha->RezimVypoctu == 1;
}

int Kod(const CKUVentilu* t)
{
    return t ? t->Kod : 0;
}

bool ProJednotrubku(const CKUVentilu* t)
{
    return Kod(t) == 180 || Kod(t) == 181;
}

// Shows the message of a failed rule when asked and answers 0, the answer of every failure.
int Chyba(int zobrazit, const CString& text, UINT styl = MB_OK | MB_ICONERROR)
{
    if (zobrazit) AfxMessageBox(text, styl);
    return 0;
}

// The string class's own formatting: a decimal point whatever the user's settings.
CString Text(const char* format, ...)
{
    char buffer[1024];
    va_list a;
    va_start(a, format);
    vsnprintf(buffer, sizeof buffer, format, a);
    va_end(a);
    buffer[sizeof buffer - 1] = 0;
    return CString(buffer);
}

// The word for a foot circuit in the message of a wrongly assigned element.
const char* SlovoOkruhu(int primSek)
{
    switch (primSek)
    {
    case 1: return "primárního";
    case 2: return "sekundárnáho";
    default: return "";
    }
}

// A chain of previous sections longer than the side has sections runs in a circle. The length
// of the chain above each section is counted once and shared by the sections below it.
bool MaKruh(const TIdPtrArray<CUsek>& seznam)
{
    const int n = seznam.Array.Count;
    // Sections in the chain from the section up to the branch start, the section included;
    // -1 while the section is on the way being counted.
    std::unordered_map<const CUsek*, long long> delka;
    std::vector<const CUsek*> cesta;
    for (int i = 0; i < n; i++)
    {
        const CUsek* s = seznam.Array.At(i);
        if (!s || !s->Predchozi) continue;
        cesta.clear();
        long long nad = 0;
        for (const CUsek* u = s->Predchozi; u; u = u->Predchozi)
        {
            auto it = delka.find(u);
            if (it != delka.end())
            {
                if (it->second < 0) return true; // met the way being counted
                nad = it->second;
                break;
            }
            delka[u] = -1;
            cesta.push_back(u);
        }
        for (size_t j = cesta.size(); j-- > 0;)
            delka[cesta[j]] = ++nad;
        if (nad > n) return true;
    }
    return false;
}

// The first pair in which an earlier section's number is a later section's previous number:
// the later one, or none.
CUsek* NapojeniProtiPoradi(TIdPtrArray<CUsek>& seznam)
{
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        CUsek* s = seznam.Array.At(i);
        if (!s) continue;
        for (int j = 0; j < i; j++)
        {
            const CUsek* d = seznam.Array.At(j);
            if (d && d->cislo == s->pcislo) return s;
        }
    }
    return nullptr;
}

void ZrusVazby(CVetev& v)
{
    for (TIdPtrArray<CUsek>* seznam : {&v.PrivodniUseky, &v.ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
            if (CUsek* u = seznam->Array.At(i))
            {
                u->Protejsi2 = nullptr;
                u->Predchozi = nullptr;
                u->Nasledujici.DetachAll();
            }
}

void OpravDelkuALambdu(CUsek& u, double lambda0)
{
    if (u.delka < 0.0) u.delka = 0.0;
    if (!Cislo(u.Lambda0) || !(u.Lambda0 > 0.0)) u.Lambda0 = lambda0;
}

// The two halves of a two-part armature in 1.RP and 2.RP: 0 in order, 1 the rule of 1.RP
// broken, 2 the rule of 2.RP broken.
int DvoudilnaArmatura(const CKUVentilu* A, const CKUVentilu* B)
{
    if (A && A->IndexKodu == 4)
    {
        if (!B || B->IndexKodu != 5) return 1;
        if (B->KC != A->KC + 1) return 1;
    }
    if (A && A->IndexKodu == 5)
    {
        if (!B || B->IndexKodu != 4) return 1;
        if (A->KC != B->KC + 1) return 1;
    }
    if (B && B->IndexKodu == 4)
    {
        if (!A || A->IndexKodu != 5) return 2;
        if (A->KC != B->KC + 1) return 2;
    }
    if (B && B->IndexKodu == 5)
    {
        if (!A || A->IndexKodu != 4) return 2;
        if (B->KC != A->KC + 1) return 2;
    }
    return 0;
}

} // namespace

int CVetev::MaUzavrenouSmycku()
{
    if (MaKruh(PrivodniUseky)) return 1;
    if (MaKruh(ZpatecniUseky)) return 2;
    return 0;
}

int CVetev::KontrolaPropojeniSekci(int zobrazit)
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        const CUsek* u = PrivodniUseky.Array.At(i);
        if (u && u->Spotrebic && !u->Protejsi2)
            return Chyba(zobrazit, Text("Úsek %dp větve V%d není propojen se zpáteční sekcí.", u->cislo, cislo), MB_OK);
    }
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
    {
        const CUsek* u = ZpatecniUseky.Array.At(i);
        if (u && JeKoncovyUsek(u) && !u->Protejsi2)
            return Chyba(zobrazit, Text("Úsek %dz zpáteční sekce větve V%d není připojen ke spotřebiči", u->cislo, cislo),
                         MB_OK);
    }
    return 1;
}

int CVetev::KontrolaZadani(int zobrazit)
{
    CALL_STACK_MESSAGE("CVetev::KontrolaZadani(%d) V%d", zobrazit, cislo);
    const bool chlazeni = Chlazeni();
    const bool jednotrubka = Jednotrubkova(*this);

    // 1, 2: links and closed loops.
    ObnovVazbyUseku();
    const int smycka = MaUzavrenouSmycku();
    if (smycka)
    {
        TIdPtrArray<CUsek>& seznam = smycka == 1 ? PrivodniUseky : ZpatecniUseky;
        CUsek* s = NapojeniProtiPoradi(seznam);
        if (s)
        {
            CString t;
            if (smycka == 1)
                t = Text("Přívodní sekce větve V%d je chybně zapojena.\nÚsek %d je napojen na úsek %d a tím vzniká "
                         "uzavřená smyčka.\nVýpočet nelze provést.",
                         s->Vetev ? s->Vetev->cislo : cislo, s->cislo, s->pcislo);
            else if (ImportVERIZE)
                t = Text("Zpáteční sekce větve V%d je chybně zapojena.\nÚsek %d je napojen na úsek %d a tím vzniká "
                         "uzavřená smyčka.",
                         s->Vetev ? s->Vetev->cislo : cislo, s->cislo, s->pcislo);
            else
                t = Text("Zpáteční sekce větve V%d je chybně zapojena.\nÚsek %d je napojen na úsek %d a tím vzniká "
                         "uzavřená smyčka.\nVýpočet nelze provést.",
                         s->Vetev ? s->Vetev->cislo : cislo, s->cislo, s->pcislo);
            if (zobrazit) AfxMessageBox(t, smycka == 1 ? MB_OK | MB_ICONERROR : MB_OK | MB_ICONINFORMATION);
            ZrusVazby(*this);
            return 0;
        }
    }

    // 3: a single start on each side.
    Dej_PrvniUsek();
    const bool viceZacatkuPrivodu = (Stav & 0x2) != 0;
    Dej_PrvniUsekZpatecky();
    if (viceZacatkuPrivodu || (Stav & 0x2))
        return Chyba(zobrazit, ImportVERIZE ? Text("Větev V%d má víc začátků.", cislo)
                                            : Text("Větev V%d má víc začátků.\nVýpočet nelze provést.\nJe třeba "
                                                   "opravit číslování úseků na kartě Zadání úseků.",
                                                   cislo));

    // 4: the exchange import only repairs what it can.
    if (ImportVERIZE)
    {
        for (TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
            for (int i = 0; i < seznam->Array.Count; i++)
                if (CUsek* u = seznam->Array.At(i)) OpravDelkuALambdu(*u, lambda0);
        return 1;
    }

    // 5: differential-pressure regulators need the calculation by branches.
    if (Uloha && Uloha->JakoJednaVetev && (Stav & 0x4))
        for (int k = 111; k <= 115; k++)
            if (Pata.ObsahujePrvek(k))
                return Chyba(zobrazit,
                             Text("Na patě větve V%d je instalován regulátor diferenčního tlaku.\nVýpočet lze "
                                  "provádět jen metodou \"po větvích\"",
                                  cislo),
                             MB_OK | MB_ICONINFORMATION);

    // 6: foot elements. These messages show even with messages off.
    for (int i = 0; i < Pata.Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* e = Pata.Prvky.Array.At(i);
        if (!e) continue;
        const int kod = Kod(e->kuVentilu);
        if (kod == 222 && !(e->typ_prvku == 116 && Pata.typ_paty == 13))
            return Chyba(1, Text("Na patě větve V%d je instalován prvek typu \"%s\", kterému je chybně přiřazen "
                                 "ventil s kódem 222.\nVentil s tímto kódem smí být pouze na patě 13 jako typ "
                                 "\"RDT+RM\"\nVypočet nelze provést.\nKontaktujte firmu KALMERO",
                                 cislo, e->Dej_Nazev()));
        if (kod == 225 && !(e->typ_prvku == 117 && Pata.typ_paty == 13))
            return Chyba(1, Text("Na patě větve V%d je instalován prvek typu \"%s\", kterému je chybně přiřazen "
                                 "ventil s kódem 225.\nVentil s tímto kódem smí být pouze na patě 13 jako typ \"RDT "
                                 "225\"\nVypočet nelze provést.\nKontaktujte firmu KALMERO",
                                 cislo, e->Dej_Nazev()));
        const int pt = Pata.typ_paty;
        const bool okruhBezPravidla = (pt >= 21 && pt <= 24) || (pt >= 31 && pt <= 34);
        const int k = e->typ_prvku;
        if (okruhBezPravidla && (k == 141 || k == 142 || k == 149 || k == 151)) continue;
        const int puvodni = e->PrimSek;
        Pata.UrciPrimSek(e);
        if (e->PrimSek != puvodni)
        {
            e->PrimSek = puvodni;
            return Chyba(1, Text("Na patě větve V%d je instalovan %s, který chybně přiřazen do %s "
                                 "okruhu.\nVypočet nelze provést.\nKontaktujte firmu KALMERO",
                                 cislo, e->Dej_Nazev(), SlovoOkruhu(puvodni)));
        }
    }

    // 7: not warmer (in cooling not colder) than the parent branch.
    if (PripojnyUsek && PripojnyUsek->Vetev)
    {
        CVetev* P = PripojnyUsek->Vetev;
        CString t;
        if (!chlazeni && tw1_H > P->tw1_H)
        {
            FormatCString(t, "Vstupní teplota tw1=%.1f°C připojené větve V%d nemůže být vyšší\nnež vstupní teplota "
                             "tw1=%.1f°C nadřízené větve V%d.\nVýpočet nelze provést.",
                          tw1_H, cislo, P->tw1_H, P->cislo);
            return Chyba(zobrazit, t);
        }
        if (chlazeni && P->tw1_C > tw1_C)
        {
            FormatCString(t, "Vstupní teplota tw1=%.1f°C připojené větve V%d nemůže být nižší\nnež vstupní teplota "
                             "tw1=%.1f°C nadřízené větve V%d.\nVýpočet nelze provést.",
                          tw1_C, cislo, P->tw1_C, P->cislo);
            return Chyba(zobrazit, t);
        }
    }

    // 8: consumers of the supply sections.
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic) continue;
        CSpotrebic* s = u->Spotrebic;
        if (jednotrubka)
        {
            const CRegSpot* r = u->RegSpot;
            if (s->teleso && r && r->Typ[0] && !r->Velikost[0] && r->Typ[0]->SeznamDN.Array.Count > 1)
                return Chyba(zobrazit, Text("Spotrebič %s (úsek %d větve V%d) nemá určené DN ventilu.\n Výpočet "
                                            "nelze provést.",
                                            s->Dej_Nazev(), u->cislo, cislo));
            continue;
        }
        if (s->typ == 5)
        {
            CVetev* d = s->vetev;
            if (!d) continue;
            CString t;
            if (!chlazeni && d->tw1_H > tw1_H)
            {
                FormatCString(t, "Vstupní teplota tw1=%.1f°C nadřízené větve V%d nemůže být nižší\nnež vstupní "
                                 "teplota tw1=%.1f°C podřízené větve V%d.\nVýpočet nelze provést.",
                              tw1_H, cislo, d->tw1_H, d->cislo);
                return Chyba(zobrazit, t);
            }
            if (chlazeni && tw1_C > d->tw1_C)
            {
                FormatCString(t, "Vstupní teplota tw1=%.1f°C nadřízené větve V%d nemůže být vyšší\nnež vstupní "
                                 "teplota tw1=%.1f°C podřízené větve V%d.\nVýpočet nelze provést.",
                              tw1_C, cislo, d->tw1_C, d->cislo);
                return Chyba(zobrazit, t);
            }
            continue;
        }
        // The consumer and its emitter take the branch's supply temperature of the mode.
        if (chlazeni)
            s->Nastav_tw1_Ch(tw1_C);
        else
            s->Nastav_tw1_T(tw1_H);
    }

    // 9: return sections paired by number.
    if ((typ == 1 || typ == 2) && !KontrolaPropojeniSekci(zobrazit)) return 0;

    // 10: supply sections.
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u) continue;
        if (u->Spotrebic && u->Spotrebic->smycka)
        {
            CSmycka* s = u->Spotrebic->smycka;
            u->delka = s->Dej_Delku(4);
            if (CUsek* z = u->Protejsi ? u->Protejsi : u->Protejsi2) z->delka = s->Dej_Delku(5);
        }
        if (!jednotrubka && u->VentilUseku && ProJednotrubku(u->VentilUseku->Typ))
            return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Jako ventil v úseku je použit ventil určený pro "
                                        "jednotrubkové soustavy.\n Výpočet nelze provést.",
                                        u->cislo, cislo));
        if (!jednotrubka && u->Nasledujici.Count > 0 && u->RegSpot)
        {
            delete u->RegSpot;
            u->RegSpot = nullptr;
        }
        if (const CRegSpot* r = u->RegSpot)
        {
            const CKUVentilu *A = r->Typ[0], *B = r->Typ[1], *C = r->Typ[2];
            if (!jednotrubka && ProJednotrubku(A))
                return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Jako 1.RP je použit ventil určený pro jednotrubkové "
                                            "soustavy.\n Výpočet nelze provést.",
                                            u->cislo, cislo),
                             MB_OK);
            if (!jednotrubka && ProJednotrubku(B))
                return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Jako 2.RP je použit ventil určený pro jednotrubkové "
                                            "soustavy.\n Výpočet nelze provést.",
                                            u->cislo, cislo));
            if (!jednotrubka && ProJednotrubku(C))
                return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Jako 3.RP je použit ventil určený pro jednotrubkové "
                                            "soustavy.\n Výpočet nelze provést.",
                                            u->cislo, cislo),
                             MB_OK);
            if (Kod(C) == 211)
                return Chyba(zobrazit, Text("Chyba v zadání. Úsek %d větve V%d.\n Ventil AQ firmy Danfoss nelze zadat "
                                            "jako 3.RP.\n Výpočet nelze provést.",
                                            u->cislo, cislo));
            if (A && A->IndexKodu == 3 && B)
                return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Jako 1.RP je použita armatura, jejíž hodnota kv "
                                            "zahrnuje přívodní i zpětnou armaturu.\nVe vstupním poli pro 2.RP nesmí "
                                            "být nic zadáno.\n Výpočet nelze provést.",
                                            u->cislo, cislo));
            if (A && B && B->IndexKodu == 3)
                return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Jako 2.RP je použita armatura, jejíž hodnota kv "
                                            "zahrnuje přívodní i zpětnou armaturu.\nVe vstupním poli pro 1.RP nesmí "
                                            "být nic zadáno.\n Výpočet nelze provést.",
                                            u->cislo, cislo));
            switch (DvoudilnaArmatura(A, B))
            {
            case 1:
                return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Je-li pro 1.RP použita armatura %s, musi být jako "
                                            "2.RP druhá polovina této armatury.",
                                            u->cislo, cislo, A->OznaceniTypu));
            case 2:
                return Chyba(zobrazit, Text("Úsek %d větve V%d.\n Je-li pro 2.RP použita armatura %s, musi být jako "
                                            "1.RP druhá polovina této armatury.",
                                            u->cislo, cislo, B->OznaceniTypu));
            }
        }
        OpravDelkuALambdu(*u, lambda0);
    }

    // 11: return sections.
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
    {
        CUsek* u = ZpatecniUseky.Array.At(i);
        if (!u) continue;
        OpravDelkuALambdu(*u, lambda0);
        if (!jednotrubka && u->VentilUseku && ProJednotrubku(u->VentilUseku->Typ))
            return Chyba(zobrazit, Text("Úsek %dz větve V%d.\n Jako ventil v úseku je použit ventil určený pro "
                                        "jednotrubkové soustavy.\n Výpočet nelze provést.",
                                        u->cislo, cislo));
    }

    // 12: insulation method.
    if (!chlazeni && MetodaIzolace > 2)
        return Chyba(zobrazit, Text("Větev V%d má pro výpočet izolace zvolenou metodu, která je určena pro rozvody "
                                    "chladu.\nV režimu výpočtu \"Vytápění\" tuto metodu nelze použít.\nVýpočet nelze "
                                    "provést.\nMetodu lze nastavit v okně Parametry větve nebo na kartě zakázka.",
                                    cislo));
    if (MetodaIzolace < 0 || (!chlazeni && MetodaIzolace > 0 && UlozeniPotrubi < 0))
        return Chyba(zobrazit, Text("Větev V%d nemá určenou metodu pro výpočet izolace.\nVýpočet nelze "
                                    "provést.\nMetodu lze nastavit v okně Parametry větve nebo na kartě zakázka.",
                                    cislo));

    // 13: parameters of the velocity law over DN.
    if (ZpusobDN == 3)
    {
        static const char* const uvod = "Ve větvi %s je nastaven vypočet DN podle d1, w1, d2, w2.\n";
        const char* zbytek = nullptr;
        if (d1 < 1)
            zbytek = "Hodnota parametru d1 musí tedy být > 0";
        else if (d2 < 1)
            zbytek = "Hodnota parametru d2 musí tedy být > 0";
        else if (!(w1 > 0.0))
            zbytek = "Hodnota parametru w1 musí tedy být > 0";
        else if (!(w2 > 0.0))
            zbytek = "Hodnota parametru w2 musí tedy být > 0";
        else if (d1 == d2)
            zbytek = "Hodnoty parametrů d1 a d2 nesmí být shodné";
        else if (w1 == w2)
            zbytek = "Hodnoty parametrů w1 a w2 nesmí být shodné";
        if (zbytek) return Chyba(zobrazit, Text(uvod, DejOznaceni()) + zbytek);
    }

    // 14: T-piece outlets copied to the partners.
    if (typ == 0 || typ == 3 || typ == 4 || typ == 5)
        for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        {
            CUsek* u = PrivodniUseky.Array.At(i);
            if (u && u->Protejsi) u->Protejsi->stredni_vyvod_Tkusu = u->stredni_vyvod_Tkusu;
        }

    // 15: consumers only on free sections.
    if (!jednotrubka)
        for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        {
            CUsek* u = PrivodniUseky.Array.At(i);
            if (!u || !u->Spotrebic || u->Nasledujici.Count == 0) continue;
            return Chyba(zobrazit, Text("Ve větvi %s mezi úseky %d a %d je chybně připojen%s %s.\nSpotřebiče lze "
                                        "připojovat jen na volný úsek.\nVýpočet nelze provést.",
                                        DejOznaceni(), u->cislo, u->pcislo,
                                        u->Spotrebic->typ == 5 ? "a větev" : " spotřebič", u->Spotrebic->Dej_Nazev()));
        }

    // 16: the mean radiator temperature the calculation is asked for.
    if (Uloha && Uloha->StredniTeplotaTelesa)
    {
        if (!chlazeni && Cislo(STT) && Cislo(tw1_H) && !(STT < tw1_H))
            return Chyba(zobrazit, Text("Ve větvi V%d je teplota tw1=%.1f °C a požadovaná střední teplota těles "
                                        "STT=%.1f °C.\nPožadovaná střední teplota těles STT musí být nižší než "
                                        "tw1.\nVýpočet STT nelze provést.\nHodnotu lze nastavit v okně Parametry "
                                        "větve nebo na kartě zakázka.",
                                        cislo, tw1_H, STT));
        if (chlazeni && Cislo(STT) && Cislo(tw1_C) && !(STT > tw1_C))
            return Chyba(zobrazit, Text("Ve větvi V%d je teplota tw1 %.0f °C a požadovaná střední teplota těles STT "
                                        "%.0f °C.\nPožadovaná střední teplota těles STT musí být vyšší než "
                                        "tw1.\nVýpočet STT nelze provést.\nHodnotu lze nastavit v okně Parametry "
                                        "větve nebo na kartě zakázka.",
                                        cislo, tw1_C, STT));
    }
    return 1;
}

// ---- after the calculation ------------------------------------------------------------------

int CVetev::KontrolaVysledku()
{
    auto Test = [](CUsek& u, const CUsek* smyckaNa) -> int {
        if (!u.RozmerTrubky) return 1;
        if (!(u.Dej_M() > 0.0)) return 2;
        const bool smycka = smyckaNa && smyckaNa->Spotrebic && smyckaNa->Spotrebic->typ == 6;
        if (!smycka && (!Cislo(u.R) || !(u.delka * u.R > 0.0))) return 3;
        return 0;
    };
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
        if (CUsek* u = PrivodniUseky.Array.At(i))
            if (int r = Test(*u, u)) return r;
    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
        if (CUsek* u = ZpatecniUseky.Array.At(i))
            if (int r = Test(*u, u->Protejsi)) return r;
    return 0;
}

namespace {

bool Rozsah221(const CKUVentilu* t)
{
    return t && t->Kod == 221 && (t->IndexKodu == 22 || t->IndexKodu == 32);
}

// The flow bounds of a size of kind 169: the flows of the first and the last presetting row.
bool Meze169(const CDNVentilu* d, double& od, double& po)
{
    const int n = d ? d->NastaveniC.Array.Count : 0;
    if (n == 0 || !d->NastaveniC.Array.At(0) || !d->NastaveniC.Array.At(n - 1)) return false;
    od = d->NastaveniC.Array.At(0)->V;
    po = d->NastaveniC.Array.At(n - 1)->V;
    return true;
}

const char* const TextRozsahuUseku =
    "Úsek %d větve V%d má průtok %.2f l/h.\nV úseku je použita armatura, která vyžaduje průtok v rozsahu %.2f l/h - "
    "%.2f l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu použít.\nPrůtok v úseku lze upravit změnou "
    "teplotního spadu spotřebiče.";
const char* const TextRozsahuZpatecky =
    "Úsek %dz větve V%d má průtok %.2f l/h.\nV úseku je použita armatura, která vyžaduje průtok v rozsahu %.2f l/h - "
    "%.2f l/h.\nPro průtok mimo meze určené výrobcem, nelze armaturu použít.\nPrůtok v úseku lze upravit změnou "
    "teplotního spadu spotřebiče.";
// Shown as it is: it holds a percent sign and no numbers.
const char* const TextAQ =
    "Pokud se výpočtový průtok M spotřebičů s ventilem AQ odchyluje\no více jak 10% od jmenovitého průtoku vybrané "
    "vložky,\nje jmenovitý průtok vybrané vložky zobrazen červeně. Viz sloupec Np.\nU těchto spotřebičů je třeba změnou "
    "požadovaného teplotního spádu dt\nv dialogovém okně  Spotřebič upravit hodnotu výpočtového průtoku M na "
    "hodnotu\nblížící se jmenovitému průtoku vložky zobrazenému ve sloupci Np.";

int MimoRozsah(int zobrazit, const char* format, int usek, int vetev, double V, double od, double po)
{
    if (zobrazit)
    {
        CString t;
        FormatCString(t, format, usek, vetev, V, od, po);
        AfxMessageBox(t, MB_OK);
    }
    return 0;
}

// An AQ insert whose nominal flow lies more than a tenth above the section's flow. Compared
// as a product, so that a section without flow needs no division: any insert above 0 is then
// too large. A flow running backwards gives a ratio below 0, never too large.
bool AQMimo(double N, double M)
{
    if (!Cislo(N) || N < 0.0) return false;
    if (!Cislo(M) || M < 0.0) return false;
    return N > 1.1 * M;
}

} // namespace

int CVetev::KontrolaPrutokuArmatur(int zobrazit)
{
    CALL_STACK_MESSAGE("CVetev::KontrolaPrutokuArmatur(%d) V%d", zobrazit, cislo);
    const double r = Kapalina ? Kapalina->Dej_ro(tw1) : NoValue;
    // Without a positive density no volume flow can be formed, and no range is compared.
    const bool maRo = Cislo(r) && r > 0.0;
    auto Objem = [&](double M) { return M * 1000.0 / r; };

    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u) continue;
        const double M = u->Dej_M();
        const double V = maRo ? Objem(M) : 0.0;
        const char* textPrvku[3] = {TextRozsahuUseku, TextRozsahuZpatecky, TextRozsahuUseku};
        if (CRegSpot* reg = u->RegSpot)
        {
            bool byl169 = false;
            for (int k = 0; k < 3 && !byl169; k++)
            {
                double od, po;
                if (Kod(reg->Typ[k]) != 169 || !reg->Velikost[k]) continue;
                byl169 = true;
                if (maRo && Meze169(reg->Velikost[k], od, po) && (V < od || V > po))
                    return MimoRozsah(zobrazit, textPrvku[k], u->cislo, cislo, V, od, po);
            }
            if (!byl169)
                for (int k = 0; k < 3; k++)
                {
                    const CDNVentilu* d = reg->Velikost[k];
                    if (!Rozsah221(reg->Typ[k]) || !d || !maRo) continue;
                    if (V < d->Vmin || V > d->Vmax)
                        return MimoRozsah(zobrazit, textPrvku[k], u->cislo, cislo, V, d->Vmin, d->Vmax);
                    break;
                }
        }
        if (CVentil* v = u->VentilUseku)
        {
            double od, po;
            if (maRo && Kod(v->Typ) == 169 && v->Velikost && Meze169(v->Velikost, od, po) && (V < od || V > po))
                return MimoRozsah(zobrazit, TextRozsahuUseku, u->cislo, cislo, V, od, po);
            if (maRo && Rozsah221(v->Typ) && v->Velikost && (V < v->Velikost->Vmin || V > v->Velikost->Vmax))
                return MimoRozsah(zobrazit, TextRozsahuUseku, u->cislo, cislo, V, v->Velikost->Vmin, v->Velikost->Vmax);
        }
        bool aq = false;
        if (const CRegSpot* reg = u->RegSpot)
            for (int k = 0; k < 3; k++)
                if (Kod(reg->Typ[k]) == 211 && reg->Velikost[k] && AQMimo(reg->Vn[k], M)) aq = true;
        if (const CVentil* v = u->VentilUseku)
            if (Kod(v->Typ) == 211 && v->Velikost && AQMimo(v->Vn, M)) aq = true;
        if (aq)
        {
            if (zobrazit) AfxMessageBox(TextAQ, MB_OK);
            return 0;
        }
    }

    for (int i = 0; i < ZpatecniUseky.Array.Count; i++)
    {
        CUsek* u = ZpatecniUseky.Array.At(i);
        if (!u || !u->VentilUseku) continue;
        const CVentil* v = u->VentilUseku;
        const double M = u->Dej_M();
        const double V = maRo ? Objem(M) : 0.0;
        double od, po;
        if (maRo && Kod(v->Typ) == 169 && v->Velikost && Meze169(v->Velikost, od, po) && (V < od || V > po))
            return MimoRozsah(zobrazit, TextRozsahuZpatecky, u->cislo, cislo, V, od, po);
        if (Kod(v->Typ) == 211 && v->Velikost && AQMimo(v->Vn, M))
        {
            if (zobrazit) AfxMessageBox(TextAQ, MB_OK);
            return 0;
        }
        if (maRo && Rozsah221(v->Typ) && v->Velikost && (V < v->Velikost->Vmin || V > v->Velikost->Vmax))
            return MimoRozsah(zobrazit, TextRozsahuZpatecky, u->cislo, cislo, V, v->Velikost->Vmin, v->Velikost->Vmax);
    }

    if (maRo)
        for (int i = 0; i < Pata.Prvky.Array.Count; i++)
        {
            const CPrvekPatyVetve* e = Pata.Prvky.Array.At(i);
            if (!e || !e->dnVentilu || !Rozsah221(e->kuVentilu)) continue;
            const double V = Objem(e->PrimSek == 1 ? Dej_M2() : Dej_M1());
            if (V < e->dnVentilu->Vmin || V > e->dnVentilu->Vmax)
            {
                if (zobrazit)
                {
                    CString t;
                    FormatCString(t, "Větev V%d má průtok %.2f l/h.\nNa patě větve je použita armatura, která vyžaduje "
                                     "průtok v rozsahu %.2f l/h - %.2f l/h.\nPro průtok mimo meze určené výrobcem, "
                                     "nelze armaturu použít.",
                                  cislo, V, e->dnVentilu->Vmin, e->dnVentilu->Vmax);
                    AfxMessageBox(t, MB_OK);
                }
                return 0;
            }
        }

    if (VychoziVetve.RezimPudorysu) OznacNeuplneUseky();
    return 1;
}
