// Selection of sections by a catalogue item: the distinct items of one kind that the sections
// use are offered, every section that uses the chosen item gets the selection mark, and the
// marked sections are counted, reported and listed.
#include "Uloha.h"

#include <stdio.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "afxseams.h"

namespace {

const unsigned VYBRANY_USEK = 0x40000;

// An item of the working list: the catalogue item; for kind 4 the insulation type and the
// series with the thickness of the section where the pair was met first.
struct Polozka
{
    void* Prvek;
    CKUIzolace* Izolace;
    CRadaIzolace* Rada;
    double Tloustka;
};

template <class F> void ProjdiUseky(CUloha& u, int jenPrivod, F funkce)
{
    for (int v = 0; v < u.Vetve.Array.Count; v++)
    {
        CVetev* vetev = u.Vetve.Array.At(v);
        if (!vetev) continue;
        for (int i = 0; i < vetev->PrivodniUseky.Array.Count; i++)
            if (vetev->PrivodniUseky.Array.At(i)) funkce(vetev->PrivodniUseky.Array.At(i));
        if (jenPrivod) continue;
        for (int i = 0; i < vetev->ZpatecniUseky.Array.Count; i++)
            if (vetev->ZpatecniUseky.Array.At(i)) funkce(vetev->ZpatecniUseky.Array.At(i));
    }
}

CRadaIzolace* RadaUseku(CUsek* u)
{
    return u->TypIzolace ? u->TypIzolace->Dej_Radu(u->RadaID) : nullptr;
}

// The item of the kind that the section uses, or none.
Polozka PolozkaUseku(CUsek* u, int druh)
{
    Polozka p = {nullptr, nullptr, nullptr, 0.0};
    switch (druh)
    {
    case 1: p.Prvek = u->TypTrubky; break;
    case 2: p.Prvek = u->RozmerTrubky; break;
    case 3: p.Prvek = u->TypIzolace; break;
    case 4:
        p.Rada = RadaUseku(u);
        if (p.Rada && u->TloustkaIzolace > 0.0)
        {
            p.Prvek = p.Rada;
            p.Izolace = u->TypIzolace;
            p.Tloustka = u->TloustkaIzolace;
        }
        break;
    case 5:
    case 6:
    case 7:
        if (u->RegSpot) p.Prvek = u->RegSpot->Velikost[druh - 5];
        break;
    case 8:
    case 9:
        if (u->VentilUseku && u->VentilUseku->Velikost)
        {
            CKUVentilu* typ = u->VentilUseku->Typ;
            if (druh == 8 || (typ && typ->Kod >= 261 && typ->Kod <= 263)) p.Prvek = u->VentilUseku->Velikost;
        }
        break;
    }
    return p;
}

int Shodne(const Polozka& a, const Polozka& b, int druh)
{
    if (druh == 4) return a.Rada == b.Rada && a.Tloustka == b.Tloustka;
    return a.Prvek == b.Prvek;
}

const char* const Titulky[10] = {"",
                                  "Výběr typu trubky",
                                  "",
                                  "Výběr typu izolace",
                                  "Výběr s izolace",
                                  "Výběr 1. RP",
                                  "Výběr 2. RP",
                                  "Výběr 3. RP",
                                  "Výběr ventilu v úseku",
                                  "Výběr tlakových hadic"};

CString TextRadku(const Polozka& p, int druh)
{
    CString text;
    switch (druh)
    {
    case 1:
    {
        CKUTrubky* t = static_cast<CKUTrubky*>(p.Prvek);
        text.Format("%s - %s", (const char*)t->Dej_Oznaceni(), t->NazevTypu);
        break;
    }
    case 3:
    {
        CKUIzolace* i = static_cast<CKUIzolace*>(p.Prvek);
        text.Format("%s; %s", (const char*)i->Dej_Oznaceni(), (const char*)i->NazevModelu);
        break;
    }
    case 4:
        text.Format("%s; %s; s = %.1f mm", p.Izolace ? (const char*)p.Izolace->Dej_Oznaceni() : "",
                    (const char*)p.Rada->OznaceniTypu, p.Tloustka);
        break;
    default:
    {
        CDNVentilu* v = static_cast<CDNVentilu*>(p.Prvek);
        CKUVentilu* typ = v->Typ;
        text.Format("%s - DN %d - i %d - %s", typ ? typ->Dej_Oznaceni() : "", v->DN, v->IndexDN,
                    typ ? typ->OznaceniTypu : "");
        break;
    }
    }
    return text;
}

const char* const ZadnyUsek[10] = {"",
                                   "Žádný úsek v úloze nema určený typ trubky",
                                   "Žádný úsek v úloze nema požadované DN trubky",
                                   "izolaci",
                                   "izolaci",
                                   "1. RP",
                                   "2. RP",
                                   "3. RP",
                                   "ventil v úseku",
                                   "tlakovou hadici"};

const char* const Nalezeno[10] = {"",
                                   "S vybraným typem trubky bylo nalezeno %d úseků",
                                   "S vybraným DN bylo nalezeno %d úseků",
                                   "S vybraným typem izolace bylo nalezeno %d úseků",
                                   "S vybraným s izolace bylo nalezeno %d úseků",
                                   "S vybraným 1. RP bylo nalezeno %d úseků",
                                   "S vybraným 2. RP bylo nalezeno %d úseků",
                                   "S vybraným 3. RP bylo nalezeno %d úseků",
                                   "S vybraným ventilem bylo nalezeno %d úseků",
                                   "Bylo nalezeno %d úseků s tlakovou hadicí"};

}  // namespace

int CUloha::VyberUseky(int druh)
{
    CALL_STACK_MESSAGE("CUloha::VyberUseky(%d)", druh);
    if (druh == 0)
    {
        ProjdiUseky(*this, 0, [](CUsek* u) { u->Priznaky &= ~VYBRANY_USEK; });
        return 0;
    }
    if (druh < 1 || druh > 9) return 0;
    const int jenPrivod = druh >= 5 && druh <= 7;

    if (druh == 2)
    {
        structHledaneDN dn = {this, nullptr, 0};
        if (AfxDoModal(IDD_HLEDANE_DN, NULL, &dn) != IDOK) return 0;
        if (CDNTrubky* zvoleny = dn.Vysledek)
            ProjdiUseky(*this, 0, [&](CUsek* u) {
                CDNTrubky* r = u->RozmerTrubky;
                if (!r) return;
                int shoda = 0;
                if (dn.Porovnani == 0)
                    shoda = r == zvoleny;
                else if (r->Typ == zvoleny->Typ)
                    shoda = dn.Porovnani == 1 ? r->DN >= zvoleny->DN : r->DN <= zvoleny->DN;
                if (shoda) u->Priznaky |= VYBRANY_USEK;
            });
    }
    else
    {
        TDirectArray<Polozka> seznam(16, 16);
        ProjdiUseky(*this, jenPrivod, [&](CUsek* u) {
            Polozka p = PolozkaUseku(u, druh);
            if (!p.Prvek) return;
            for (int i = 0; i < seznam.Count; i++)
                if (Shodne(seznam[i], p, druh)) return;
            seznam.Add(p);
        });
        if (seznam.Count > 0)
        {
            structVyberZeSeznamu vyber;
            vyber.Titulek = Titulky[druh];
            for (int i = 0; i < seznam.Count; i++)
            {
                vyber.Radky.Add(new CString(TextRadku(seznam[i], druh)));
                vyber.Polozky.Add(&seznam[i]);
            }
            if (AfxDoModal(IDD_LIST_BOX, NULL, &vyber) != IDOK) return 0;
            if (const Polozka* zvolena = static_cast<const Polozka*>(vyber.Vysledek))
                ProjdiUseky(*this, jenPrivod, [&](CUsek* u) {
                    Polozka p = PolozkaUseku(u, druh);
                    if (!p.Prvek || !Shodne(p, *zvolena, druh)) return;
                    if (druh != 6)
                        u->Priznaky |= VYBRANY_USEK;
                    else if (u->Protejsi)
                        u->Protejsi->Priznaky |= VYBRANY_USEK;
                    else if (u->Protejsi2)
                        u->Protejsi2->Priznaky |= VYBRANY_USEK;
                });
        }
    }

    int pocet = 0;
    ProjdiUseky(*this, 0, [&](CUsek* u) {
        if (u->Priznaky & VYBRANY_USEK) pocet++;
    });
    char text[200];
    if (pocet == 0)
    {
        if (druh <= 2)
            snprintf(text, sizeof text, "%s", ZadnyUsek[druh]);
        else
            snprintf(text, sizeof text, "Žádný úsek v úloze neobsahuje %s", ZadnyUsek[druh]);
        AfxMessageBox(text, MB_OK);
        return 0;
    }
    snprintf(text, sizeof text, Nalezeno[druh], pocet);
    AfxMessageBox(text, MB_OK);
    if (HandleVykresu && GrafModul)
    {
        GrafModul->ObnovVetve();
        GrafModul->Prekresli();
    }
    AfxDoModal(IDD_USEKY_VYBRANE2_VKR, NULL, nullptr);
    return 1;
}
