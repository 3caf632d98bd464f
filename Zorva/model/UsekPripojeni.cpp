// The pipe section in its network: consumers and sub-branches connected to it, copies of its
// design data, T-pieces and the section tree, and the pressure losses summed along the
// network.
#include "Usek.h"

#include <ctype.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <unordered_set>
#include <vector>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "KlimaSystem.h"
#include "Smycka.h"
#include "Plocha.h"
#include "Podlazi.h"
#include "Pripojka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Vetev.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

const unsigned ZPATECKA = 0x2;
const int BEZ_VYSLEDKU = (int)0x80000000;

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

// No walk along a chain of sections or branches goes further than this: a damaged chain
// that closes on itself ends instead of running for ever.
const int MAX_KROKU = 100000;

char TextProvedeni[64];

// The branch label of a number and letter, as the messages show it.
CString OznaceniVetve(int cislo, char pismeno)
{
    CString t;
    if (pismeno)
        t.Format("V%d%c", cislo, pismeno);
    else
        t.Format("V%d", cislo);
    return t;
}

} // namespace

CVentil* CUsek::PosledniVentil = nullptr;
CPasivniPrvek* CUsek::PosledniPasivni = nullptr;

// ---- room designation and consumers of copies -------------------------------------------------------

namespace {

CMistnost* NajdiMistnostUseku(const char* oznaceni, int cislo, char pismeno, bool triCasti)
{
    if (!DataMistnostiUlohy) return nullptr;
    if (triCasti) return DataMistnostiUlohy->NajdiMistnost(oznaceni, cislo, pismeno);
    for (int g = 0; g < DataMistnostiUlohy->ProvozniSkupiny.Count; g++)
    {
        CProvozniSkupina* ps = DataMistnostiUlohy->ProvozniSkupiny.Array.At(g);
        if (!ps || ps->Index != pismeno) continue;
        for (int i = 0; i < ps->Mistnosti.Count; i++)
        {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (m && strcmp(m->DejOznaceni(), oznaceni) == 0) return m;
        }
    }
    return nullptr;
}

} // namespace

void CUsek::PrecislujMistnost(int posun, bool triCasti)
{
    if (!OznaceniMistnosti[0]) return;
    for (char* p = OznaceniMistnosti; *p; p++) *p = (char)tolower((unsigned char)*p);
    const size_t n = strlen(OznaceniMistnosti);
    const char pismeno = OznaceniMistnosti[n - 1];
    const int c = isdigit((unsigned char)OznaceniMistnosti[0]) ? atoi(OznaceniMistnosti) : 0;
    if (c <= 0) return;
    char nove[sizeof OznaceniMistnosti];
    const int delka = (pismeno >= 'a' && pismeno <= 'z') ? snprintf(nove, sizeof nove, "%d%c", c + posun, pismeno)
                                                         : snprintf(nove, sizeof nove, "%d", c + posun);
    // A designation that does not fit the field would be cut into another room's name.
    if (delka < 0 || delka >= (int)sizeof nove) return;
    StrCpyN(OznaceniMistnosti, nove, sizeof OznaceniMistnosti);
    Mistnost = NajdiMistnostUseku(OznaceniMistnosti, CisloSkupinyMistnosti, PismenoSkupinyMistnosti, triCasti);
}

bool NovyNazevTelesa(const char* nazev, int posun, char pismeno, char* cil, size_t velikost)
{
    char mistnost[12], teleso[12];
    const char* pomlcka = strchr(nazev, '-');
    if (!pomlcka) return false;
    size_t n = (size_t)(pomlcka - nazev);
    if (n > 11) n = 11;
    memcpy(mistnost, nazev, n);
    mistnost[n] = 0;
    StrCpyN(teleso, pomlcka + 1, sizeof teleso);
    const int c = isdigit((unsigned char)mistnost[0]) ? atoi(mistnost) : 0;
    if (c <= 0) return false;
    const int delka = pismeno ? snprintf(cil, velikost, "%d%c-%s", c + posun, pismeno, teleso)
                              : snprintf(cil, velikost, "%d-%s", c + posun, teleso);
    return delka >= 0 && delka < (int)velikost;
}

// The first emitter that the test picks in the rooms of the operating groups of the letter,
// and of the number too when asked.
template <class T, class Test>
static T* NajdiVeSkupinach(int cisloSkupiny, char pismenoSkupiny, bool sCislem, Test test)
{
    if (!DataMistnostiUlohy) return nullptr;
    for (int g = 0; g < DataMistnostiUlohy->ProvozniSkupiny.Count; g++)
    {
        CProvozniSkupina* ps = DataMistnostiUlohy->ProvozniSkupiny.Array.At(g);
        if (!ps || ps->Index != pismenoSkupiny || (sCislem && ps->Cislo != cisloSkupiny)) continue;
        for (int i = 0; i < ps->Mistnosti.Count; i++)
        {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (T* nalezeny = m ? test(*m) : nullptr) return nalezeny;
        }
    }
    return nullptr;
}

// The loop of a name in the operating groups of the letter, and of the number too when asked.
static CSmycka* NajdiSmyckuSkupiny(const char* nazev, int cisloSkupiny, char pismenoSkupiny, bool sCislem)
{
    return NajdiVeSkupinach<CSmycka>(cisloSkupiny, pismenoSkupiny, sCislem, [nazev](CMistnost& m) -> CSmycka* {
        for (int p = 0; p < m.Plochy.Count; p++)
        {
            CPlocha* plocha = m.Plochy.Array.At(p);
            for (int k = 0; plocha && k < plocha->Smycky.Count; k++)
            {
                CSmycka* l = plocha->Smycky.Array.At(k);
                if (l && StrICmp(l->Dej_Oznaceni(), nazev) == 0) return l;
            }
        }
        return nullptr;
    });
}

// The panel circuit of a name in the operating groups of the letter, with its position in its
// room's list (from 1).
static CKlimaSystem* NajdiKlimaSystemSkupiny(const char* nazev, char pismenoSkupiny, int& poradi)
{
    return NajdiVeSkupinach<CKlimaSystem>(0, pismenoSkupiny, false, [nazev, &poradi](CMistnost& m) -> CKlimaSystem* {
        for (int k = 0; k < m.KlimaSystemy.Count; k++)
        {
            CKlimaSystem* ks = m.KlimaSystemy.Array.At(k);
            if (ks && StrICmp(ks->DejOznaceni(), nazev) == 0)
            {
                poradi = k + 1;
                return ks;
            }
        }
        return nullptr;
    });
}

void CUsek::PrevezmiSpotrebicKopie(const CUsek& s, int posun, bool kopieUseku)
{
    const CSpotrebic* zs = s.Spotrebic;
    if (zs && (zs->typ == 2 || zs->typ == 3))
    {
        CSpotrebic* kopie = new (std::nothrow) CSpotrebic(*zs);
        if (!kopie) return;
        PripojSpotrebic(kopie, 1);
        if (kopieUseku && posun != 0 && kopie->oznaceni[0])
        {
            bool cislice = true;
            for (const char* p = kopie->oznaceni; *p; p++)
                if (!isdigit((unsigned char)*p)) cislice = false;
            char nove[8];
            const int delka = snprintf(nove, sizeof nove, "%d", atoi(kopie->oznaceni) + posun);
            // The designation holds 7 characters; a number that does not fit stays as it was.
            if (cislice && delka > 0 && delka < (int)sizeof nove) StrCpyN(kopie->oznaceni, nove, sizeof kopie->oznaceni);
        }
        PodlaziHodnota = s.PodlaziHodnota;
        if (RegSpot && s.RegSpot) *RegSpot = *s.RegSpot;
        return;
    }
    if (posun == 0) return;
    if (!zs)
    {
        PrecislujMistnost(posun, kopieUseku);
        return;
    }
    // A radiator: the radiator of the renumbered name in the duplicated rooms, unless a
    // consumer stands for that one already.
    if (zs->typ == 1 && DataMistnostiUlohy)
    {
        char pismeno = 0;
        if (zs->teleso && zs->teleso->Mistnost && zs->teleso->Mistnost->Index > 0) pismeno = zs->teleso->Mistnost->Index;
        char nazev[sizeof zs->oznaceni];
        if (NovyNazevTelesa(zs->Dej_Nazev(), posun, pismeno, nazev, sizeof nazev))
        {
            CTeleso* t = nullptr;
            if (kopieUseku)
                t = DataMistnostiUlohy->NajdiTeleso(nazev, zs->cisloSkupiny, zs->pismenoSkupiny);
            else
                for (int g = 0; g < DataMistnostiUlohy->ProvozniSkupiny.Count && !t; g++)
                {
                    CProvozniSkupina* ps = DataMistnostiUlohy->ProvozniSkupiny.Array.At(g);
                    if (!ps || ps->Index != zs->pismenoSkupiny) continue;
                    for (int i = 0; i < ps->Mistnosti.Count && !t; i++)
                    {
                        CMistnost* m = ps->Mistnosti.Array.At(i);
                        for (int k = 0; m && k < m->Telesa.Count && !t; k++)
                        {
                            CTeleso* kandidat = m->Telesa.Array.At(k);
                            if (kandidat && StrICmp(kandidat->DejOznaceni(), nazev) == 0) t = kandidat;
                        }
                    }
                }
            if (t && !(t->Flags & (TELESO_ZNACKA_40 | TELESO_ZNACKA_200)))
            {
                PripojTeleso(t);
                if (Spotrebic) Spotrebic->cislo = cislo;
                if (RegSpot && s.RegSpot) *RegSpot = *s.RegSpot;
            }
        }
    }
    // A floor-heating loop: the loop of the renumbered name in the duplicated rooms, unless
    // a consumer stands for it already.
    if (zs->typ == 6 && zs->smycka)
    {
        const CMistnost* m = zs->smycka->plocha ? zs->smycka->plocha->Mistnost : nullptr;
        const char pismeno = m && m->Index > 0 ? m->Index : 0;
        char nazev[sizeof zs->oznaceni + 24];
        if (NovyNazevTelesa(zs->Dej_Nazev(), posun, pismeno, nazev, sizeof nazev))
        {
            CSmycka* l = NajdiSmyckuSkupiny(nazev, zs->cisloSkupiny, zs->pismenoSkupiny, kopieUseku);
            if (l && l != zs->smycka && !(l->flags & (SMYCKA_SPOTREBIC | SMYCKA_SPOTREBIC_PUDORYSU)))
            {
                PripojSmycku(l, 1);
                if (Spotrebic) Spotrebic->cislo = l->cislo;
                if (RegSpot && s.RegSpot) *RegSpot = *s.RegSpot;
            }
        }
    }
    // A panel circuit, in a whole-branch copy only: the circuit of the renumbered name in the
    // duplicated rooms, unless a consumer stands for it already. A circuit's number is its
    // position in its room.
    if (zs->typ == 7 && zs->klimaSystem && !kopieUseku)
    {
        const CMistnost* m = zs->klimaSystem->Mistnost;
        const char pismeno = m && m->Index > 0 ? m->Index : 0;
        char nazev[sizeof zs->oznaceni + 24];
        if (NovyNazevTelesa(zs->Dej_Nazev(), posun, pismeno, nazev, sizeof nazev))
        {
            int poradi = 0;
            CKlimaSystem* k = NajdiKlimaSystemSkupiny(nazev, zs->pismenoSkupiny, poradi);
            if (k && k != zs->klimaSystem && !(k->Priznaky & CKlimaSystem::PRIPOJEN))
            {
                PripojKlimaSystem(k, 1);
                if (Spotrebic) Spotrebic->cislo = poradi;
                if (RegSpot && s.RegSpot) *RegSpot = *s.RegSpot;
            }
        }
    }
    // The fixed extra loss follows the consumer.
    if (Spotrebic) Spotrebic->dpFix = zs->dpFix;
}

// ---- connecting consumers and sub-branches --------------------------------------------------------------

void CUsek::VyberRadekJednotrubky(CSpotrebic* s)
{
    // A one-pipe valve (kind 181) is set by the row whose flow-in coefficient matches the
    // radiator's share of the ring flow in percent; without such a row the first row holds and
    // the radiator takes its share from it.
    if (!RegSpot || !RegSpot->Typ[0] || RegSpot->Typ[0]->Kod != 181) return;
    CDNVentilu* dn = RegSpot->Velikost[0];
    if (!dn || dn->NastaveniA.Array.Count < 2) return;
    CTeleso* t = s ? s->teleso : nullptr;
    const int cil = t && Platne(t->HodnotaI) ? RoundToInt(100.0 * t->HodnotaI) : 0;
    int vybrany = -1;
    for (int i = 0; i < dn->NastaveniA.Array.Count && vybrany < 0; i++)
    {
        const CNastA* r = dn->NastaveniA.Array.At(i);
        if (r && Platne(r->Alfa) && RoundToInt(r->Alfa) == cil) vybrany = i;
    }
    const bool nalezen = vybrany >= 0;
    if (!nalezen) vybrany = 0;
    CNastA* radek = dn->NastaveniA.Array.At(vybrany);
    if (!radek) return;
    RegSpot->PoziceRadku1 = vybrany;
    RegSpot->RadekNastaveni[0] = radek;
    RegSpot->kv[0] = radek->kv;
    if (!nalezen && t) t->HodnotaI = radek->Alfa / 100.0;
}

void CUsek::PripojSpotrebic(CSpotrebic* s, int prevzit)
{
    CALL_STACK_MESSAGE("CUsek::PripojSpotrebic");
    if (!s) return;
    // The consumer the section holds already stays: deleting it first would leave the caller
    // with a freed consumer.
    if (Spotrebic && Spotrebic != s)
    {
        CSpotrebic* stary = Spotrebic;
        if (stary->typ == 5) OdpojVetev();
        else
        {
            Spotrebic = nullptr;
            stary->usek = nullptr;
            delete stary;
        }
    }
    // The exchange-file import connects many consumers; the job window is refreshed after it.
    if (!ImportVERIZE) ObnovOknoUlohy(123, 0);
    Spotrebic = s;
    s->usek = this;
    const bool chlazeni = VychoziVetve.Chlazeni != 0;
    s->flags |= chlazeni ? SPOTREBIC_CHLADI : SPOTREBIC_TOPI;
    if (!RegSpot)
    {
        RegSpot = new (std::nothrow) CRegSpot;
        if (RegSpot) RegSpot->Usek = this;
    }
    else
        VyberRadekJednotrubky(s);
    if (prevzit && Vetev)
    {
        s->Nastav_tw1_T(Vetev->tw1_H);
        s->Nastav_tw1_Ch(Vetev->tw1_C);
        // A radiator specified from the catalogue keeps its own temperature difference.
        const bool vlastniDt = s->typ == 1 && (!s->teleso || s->teleso->KatPolozka);
        if (!vlastniDt)
        {
            s->Nastav_dt_T(Vetev->dt_H);
            s->Nastav_dt_Ch(Vetev->dt_C);
        }
    }
    StrCpyN(OznaceniMistnosti, s->mistnost, sizeof OznaceniMistnosti);
    const double ti = s->Dej_ti();
    if (Platne(ti)) tOkoli = ti;
    const bool skut = Vetev && Vetev->MzQ;
    Q = skut ? s->Dej_Qskut() : s->Dej_Q();
    const double Ms = chlazeni ? s->M_C : s->M_H;
    if (s->flags & SPOTREBIC_OHREV_TV)
        M_TUV = Platne(Ms) ? Ms : 0.0;
    else
        M = Platne(Ms) ? Ms : 0.0;
    PodlaziHodnota = s->DejPodlazi();
    Podlazi = Uloha ? Uloha->Dej_PodlaziVeVysce(PodlaziHodnota) : nullptr;
    Udaj2 = 1;
    // The drawing shows the section's consumer in the plan: it redraws that section's objects.
    if (HandleVykresu && Uloha && Uloha->GrafModul) Uloha->GrafModul->ObnovTextySpotrebice(this);
}

int CUsek::InfoDelkySmycek = 1;

namespace {

// The two temperature warnings show every point of the finished text as a comma.
void UkazVarovaniTeploty(CString text)
{
    text.Replace('.', ',');
    AfxMessageBox(text, MB_OK);
}

} // namespace

int CUsek::NezobrazovatUpozorneniTW1 = 0;

void CUsek::PripojTeleso(CTeleso* t)
{
    if (!t) return;
    CSpotrebic* s = new (std::nothrow) CSpotrebic;
    if (!s) return;
    if (!(Priznaky & USEK_SPOTREBIC_V_PUDORYSU)) t->Flags &= ~(unsigned)(TELESO_ZNACKA_200 | TELESO_ZNACKA_400);
    const bool chlazeni = VychoziVetve.Chlazeni != 0;
    const double tSpec = chlazeni ? t->tw1_C : t->tw1_H;
    const double dtSpec = chlazeni ? t->dt_C : t->dt_H;
    t->Flags |= chlazeni ? 0x2000 : 0x1000;
    s->usek = this;
    *s = *t;
    // A radiator without its own output takes what the room still lacks.
    if (!(Platne(t->QTp_H) && t->QTp_H > 50.0) && t->Mistnost)
        s->Nastav_Q_T(RoundToInt(t->Mistnost->DejQPozadovany() - t->Mistnost->SumaQTr()));
    // The consumer's outputs are the radiator's own (its setters write them there).
    if (!(Platne(t->QTp_H) && t->QTp_H >= 50.0)) s->Nastav_Q_T(50);
    if (!(Platne(t->QTp_C) && t->QTp_C >= 20.0)) s->Nastav_Q_Ch(20);
    PripojSpotrebic(s, 1);
    if (!NezobrazovatUpozorneniTW1 && Vetev && t->KatPolozka)
    {
        const double tVetve = chlazeni ? Vetev->tw1_C : Vetev->tw1;
        if (tSpec != tVetve)
        {
            structUpozorneniTW1 upozorneni;
            upozorneni.Nezobrazovat = 0;
            FormatCString(upozorneni.Text,
                          "Specifikace tělesa byla provedenena pro teploty %.0f/%.0f\nTěleso je připojováno na větev která "
                          "má teploty %.0f/%.0f.\nRedukovaný výkon QTr tělesa bude přepočítán na teploty větve.\nZměnu "
                          "teplotního spádu dt tělesa můžete provést z karty Spotřebiče v okně Parametry spotřebiče.",
                          tSpec, chlazeni ? tSpec + dtSpec : tSpec - dtSpec, tVetve, Vetev->Dej_tw2());
            AfxDoModal(IDD_UPOZORNENI_TW1, nullptr, &upozorneni);
            NezobrazovatUpozorneniTW1 = upozorneni.Nezobrazovat;
        }
    }
    Udaj2 = 1;
}

void CUsek::PripojSmycku(CSmycka* l, int varovat)
{
    if (!l) return;
    CSpotrebic* s = new (std::nothrow) CSpotrebic;
    if (!s) return;
    if (InfoDelkySmycek)
    {
        auto jina = [](const CUsek* u, double d) { return u && u->delka > 0.0 && u->delka != d; };
        const bool rozdil = jina(this, l->Dej_Delku(4)) || (Protejsi && Protejsi->Spotrebic && jina(Protejsi, l->Dej_Delku(5))) ||
                            (Protejsi2 && Protejsi2->Spotrebic && jina(Protejsi2, l->Dej_Delku(5)));
        if (rozdil)
        {
            AfxMessageBox("Délky přívodů ke smyčce budou při výpočtu nahrazeny hodnotami Lpu a Lzu zadanými na kartě Návrh "
                          "smyček.",
                          MB_OK | MB_ICONINFORMATION);
            InfoDelkySmycek = 0;
        }
    }
    if (!(Priznaky & USEK_SPOTREBIC_V_PUDORYSU)) l->flags &= ~0x60u;
    s->usek = this;
    *s = *l;
    const bool chlazeni = VychoziVetve.Chlazeni != 0;
    l->flags |= chlazeni ? 0x400 : 0x800;
    if (varovat && Vetev)
    {
        const double tv = chlazeni ? Vetev->tw1_C : Vetev->tw1_H;
        const double ts = chlazeni ? l->tw1_C : l->tw1;
        if (tv != ts)
        {
            CString t;
            FormatCString(t, "Větev %s má zadánu teplotu tw1 = %.1f °C,\nsmyčka %s byla navržena pro teplotu rozdělovače tr = %.1f °C",
                          Vetev->DejOznaceni(), tv, s->Dej_Nazev(), ts);
            UkazVarovaniTeploty(t);
        }
    }
    PripojSpotrebic(s, 1);
    Udaj2 = 1;
}

void CUsek::PripojKlimaSystem(CKlimaSystem* k, int varovat)
{
    if (!k) return;
    CSpotrebic* s = new (std::nothrow) CSpotrebic;
    if (!s) return;
    s->usek = this;
    *s = *k;
    if (varovat && Vetev)
    {
        const bool chlazeni = VychoziVetve.Chlazeni != 0;
        const double tv = chlazeni ? Vetev->tw1_C : Vetev->tw1_H;
        const double ts = chlazeni ? k->tw1_C : k->tw1_H;
        if (tv != ts)
        {
            CString t;
            FormatCString(t, "Větev %s má zadánu teplotu tw1 = %.1f °C,\nklima systém %s byl navržen pro teplotu tw1 = %.1f °C",
                          Vetev->DejOznaceni(), tv, s->Dej_Nazev(), ts);
            UkazVarovaniTeploty(t);
        }
    }
    PripojSpotrebic(s, 1);
    Udaj2 = 1;
}

int CVetev::MaPanely()
{
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = PrivodniUseky.Array.At(i);
        if (s && s->Spotrebic && s->Spotrebic->typ == 8) return 1;
    }
    return 0;
}

int CVetev::KontrolaPaty(CVetev* q)
{
    if (!q) return 0;
    if (q->Pata.typ_paty <= 0) return 1;
    CVetev* h = Dej_HlavniVetev();
    if (!h) return 1;
    CString text;
    const int th = h->Pata.typ_paty, tq = q->Pata.typ_paty;
    if (th > 50 && tq < 30)
        text.Format("Připojovaná větev %s má typ paty %d.\nHlavní větev soustavy %s má typ paty %d.\nV soustavě se zdrojem "
                    "51 - 53 smí mít podřízená větev jen patu 31 - 34.",
                    (const char*)OznaceniVetve(q->cislo, q->index), tq, (const char*)OznaceniVetve(h->cislo, h->index), th);
    else if (th < 50 && tq > 30)
        text.Format("Připojovaná větev %s má typ paty %d.\nHlavní větev soustavy %s má typ paty %d.\nVětev s patou 31 - 34 smí "
                    "být připojená pouze k\nsoustavě se zdrojem 51 - 53.",
                    (const char*)OznaceniVetve(q->cislo, q->index), tq, (const char*)OznaceniVetve(h->cislo, h->index), th);
    else
        return 1;
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return 0;
}

int CUsek::PripojVetev(int n, char c)
{
    if (!JeVolny())
    {
        CString t;
        t.Format("Pokoušíte se připojit větev %s mezi úseky %d a %d\nVětev lze připojit jen na volný úsek.",
                 (const char*)OznaceniVetve(n, c), cislo, pcislo);
        AfxMessageBox(t, MB_OK | MB_ICONERROR);
        return 0;
    }
    CVetev* q = Uloha ? dynamic_cast<CVetev*>(Uloha->Dej_Vetev(n, c)) : nullptr;
    if (!q) return 1;
    return PripojVetev(q);
}

int CUsek::PripojVetev(CVetev* q)
{
    CALL_STACK_MESSAGE("CUsek::PripojVetev");
    if (!q) return 0;
    if (!JeVolny())
    {
        CString t;
        t.Format("Pokoušíte se připojit větev %s mezi úseky %d a %d\nVětev lze připojit jen na volný úsek.",
                 q->DejOznaceni(), cislo, pcislo);
        AfxMessageBox(t, MB_OK | MB_ICONERROR);
        return 0;
    }
    // The own branch, and any branch this section already hangs below, would close the tree
    // into a ring that every walk over it would follow for ever.
    bool kruh = (q == Vetev);
    if (!kruh && Vetev)
    {
        CVetev* v = Vetev;
        for (int krok = 0; v && krok < MAX_KROKU; krok++)
        {
            if (v == q)
            {
                kruh = true;
                break;
            }
            if (!(v->Stav & 0x4) || !v->PripojnyUsek) break;
            v = v->PripojnyUsek->Vetev;
        }
    }
    if (kruh)
    {
        AfxMessageBox("Nepovolená vazba.", MB_OK | MB_ICONERROR);
        return 0;
    }
    if (Vetev && q->tw1 > Vetev->tw1)
    {
        CString qOzn = q->DejOznaceni();
        CString t;
        t.Format("Vstupní teplota tw1 připojované větve %s je vyšší než vstupní teplota tw1 nadřízené větve "
                 "%s.\nVětev nelze pripojit.",
                 (const char*)qOzn, Vetev->DejOznaceni());
        AfxMessageBox(t, MB_OK | MB_ICONERROR);
        return 0;
    }
    if (Vetev && !Vetev->KontrolaPaty(q)) return 0;
    if ((q->Stav & 0x4) && q->PripojnyUsek)
    {
        CUsek* stary = q->PripojnyUsek;
        if (stary == this && Spotrebic && Spotrebic->typ == 5 && Spotrebic->vetev == q) return 1;
        CString qOzn = q->DejOznaceni();
        CString t;
        t.Format("Odpojit větev %s od úseku %d větve %s?", (const char*)qOzn, stary->cislo,
                 stary->Vetev ? stary->Vetev->DejOznaceni() : "");
        if (AfxMessageBox(t, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
        stary->OdpojVetev();
    }
    // A panel sub-branch of a branch with the special pipe set is fed in its own pipe size: the
    // section takes it, and both sides lose the fixed size, the user's length and elbows, and
    // its bends of r/d 2,5; the return side keeps its own pipe.
    if (Vetev && (Vetev->Priznaky & 0x10) && q->MaPanely())
    {
        CUsek* prvni = q->Dej_PrvniUsek();
        if (prvni && prvni->RozmerTrubky)
        {
            DN = prvni->DN;
            RozmerTrubky = prvni->RozmerTrubky;
            for (CUsek* u : {this, Protejsi})
            {
                if (!u) continue;
                u->Priznaky &= ~(0x10u | 0x8000000u);
                u->NastavOdpor(23, 0);
                if (u->delka != u->DelkaVykres) u->delka = u->DelkaVykres;
            }
        }
    }
    CSpotrebic* s = new (std::nothrow) CSpotrebic;
    if (!s) return 1;
    s->typ = 5;
    StrCpyN(s->oznaceni, q->DejOznaceni(), sizeof s->oznaceni);
    PripojSpotrebic(s, 1);
    s->vetev = q;
    q->PripojnyUsek = this;
    q->Stav |= 0x4;
    delete RegSpot;
    RegSpot = nullptr;
    return 1;
}

int CUsek::OdpojVetev()
{
    if (!Spotrebic || Spotrebic->typ != 5) return 0;
    CSpotrebic* s = Spotrebic;
    if (s->vetev)
    {
        s->vetev->PripojnyUsek = nullptr;
        s->vetev->Stav &= ~0x4u;
        s->vetev = nullptr;
    }
    Spotrebic = nullptr;
    s->usek = nullptr;
    delete s;
    return 1;
}

int CUsek::Pripoj_Vetev(CAbstractVetev* vetev, int pripojit)
{
    if (!pripojit) return OdpojVetev();
    return PripojVetev(dynamic_cast<CVetev*>(vetev));
}

int CUsek::OdpojPodvetev()
{
    return OdpojVetev();
}

namespace {

// In these branch types the return section has the pipe of its supply section.
bool ZpateckaJakoPrivod(const CVetev* v)
{
    return v && (v->typ == 0 || v->typ == 3 || v->typ == 4 || v->typ == 5);
}

// A loop brings the pipe of its heated area's floor; the return partner takes the section's
// pipe where the branch type pairs them.
void PrevezmiTrubkuSpotrebice(CUsek& u)
{
    const CSpotrebic* s = u.Spotrebic;
    CDNTrubky* radek = (s && s->typ == 6 && s->smycka) ? s->smycka->Dej_RozmerTrubky() : nullptr;
    if (radek)
    {
        u.RozmerTrubky = radek;
        u.DN = radek->DN;
        u.TypTrubky = radek->Typ;
        if (radek->Typ) u.ZaznamTrubky = radek->Typ->KatUdaje;
        u.Priznaky |= 0x10;
    }
    CUsek* z = u.Protejsi;
    if (ZpateckaJakoPrivod(u.Vetev) && z)
    {
        z->RozmerTrubky = u.RozmerTrubky;
        z->DN = u.DN;
        z->TypTrubky = u.TypTrubky;
        z->ZaznamTrubky = u.ZaznamTrubky;
        if (u.RozmerTrubky) z->Priznaky |= 0x10;
    }
}

} // namespace

int CUsek::Pripoj_Spotrebic(CAbstractSpotrebic* abstraktni)
{
    CALL_STACK_MESSAGE("CUsek::Pripoj_Spotrebic");
    CSpotrebic* s = dynamic_cast<CSpotrebic*>(abstraktni);
    if (!s) return 0;
    TRACE_INFO("CUsek::Pripoj_Spotrebic");
    if (!JeVolny())
    {
        CString t;
        t.Format("Pokoušíte se připojit spotřebič %s mezi úseky %d a %d\nSpotřebič lze připojit jen na volný úsek.",
                 s->Dej_Nazev(), cislo, pcislo);
        AfxMessageBox(t, MB_OK | MB_ICONERROR);
        return 0;
    }
    PripojSpotrebic(s, 1);
    PrevezmiTrubkuSpotrebice(*this);
    return 1;
}

void CUsek::OdpojSpotrebic()
{
    if (!Spotrebic) return;
    CSpotrebic* s = Spotrebic;
    // A loop drawn in the plan exists only for its consumer: it leaves its heated area's list
    // of loops with it, and the plan consumers let go of it.
    if (s->typ == 6 && s->smycka && (s->smycka->flags & SMYCKA_Z_VYKRESU) && s->smycka->plocha)
    {
        CSmycka* smycka = s->smycka;
        TIndirectArray<CSmycka>& smycky = smycka->plocha->Smycky.Array;
        for (int i = 0; i < smycky.Count; i++)
        {
            if (smycky.At(i) != smycka) continue;
            s->smycka = nullptr;
            s->typ = 0;
            for (int k = 0; Uloha && k < Uloha->SpotrebicePudorysu.Count; k++)
            {
                CSpotrebicPudorysu* sp = Uloha->SpotrebicePudorysu.Array.At(k);
                if (sp && sp->smycka == smycka) sp->smycka = nullptr;
            }
            smycky.Delete(i);
            break;
        }
    }
    // A room's panel goes with its consumer; the room's other panels are labelled anew.
    if (s->typ == 8 && s->panel && s->panel->Mistnost)
    {
        CPanel* panel = s->panel;
        s->panel = nullptr;
        s->typ = 0;
        panel->Mistnost->OdeberPanel(panel);
    }
    if (s->typ == 5)
        OdpojVetev();
    else
    {
        Spotrebic = nullptr;
        s->usek = nullptr;
        // Own consumers wait in the job's list of released consumers; without a job they go.
        if ((s->typ == 2 || s->typ == 3) && Uloha && Uloha->Dej_SpotrebiceMistnosti())
        {
            if (Uloha->Dej_SpotrebiceMistnosti()->AddLoaded(s) < 0) delete s;
        }
        else
            delete s;
    }
    OznaceniMistnosti[0] = 0;
    Q = 0;
    xcislo = 0;
    tOkoli = 20.0;
    if (Protejsi2)
    {
        Protejsi2->xcislo = 0;
        if (Protejsi2->Protejsi2 == this) Protejsi2->Protejsi2 = nullptr;
        Protejsi2 = nullptr;
    }
    delete RegSpot;
    RegSpot = nullptr;
    ZmenaUlohy = PotrebaPrepoctu = 1;
}

int CUsek::Pripoj_Spotrebic(CAbstractSpotrebicPud* abstraktni)
{
    CALL_STACK_MESSAGE("CUsek::Pripoj_Spotrebic");
    CSpotrebicPudorysu* p = dynamic_cast<CSpotrebicPudorysu*>(abstraktni);
    if (!p) return 0;
    if (!JeVolny())
    {
        CString t;
        t.Format("Pokoušíte se připojit spotřebič %s mezi úseky %d a %d\nSpotřebič lze připojit jen na volný úsek.",
                 p->oznaceni, cislo, pcislo);
        AfxMessageBox(t, MB_OK | MB_ICONERROR);
        return 0;
    }
    CSpotrebic* s = new (std::nothrow) CSpotrebic(*p);
    if (!s) return 0;
    const char kod = p->pismenoPripojky;
    // The plan consumer no longer waits for a section. The object the caller handed in stays
    // the caller's even when it is the one in the list: it is only taken out of it.
    if (Uloha)
    {
        TIndirectArray<CSpotrebicPudorysu>& cekajici = Uloha->SpotrebicePudorysu.Array;
        for (int i = 0; i < cekajici.Count; i++)
        {
            CSpotrebicPudorysu* c = cekajici.At(i);
            if (!c || c->idPrvku != p->idPrvku) continue;
            if (c == p)
                cekajici.Detach(i);
            else
                cekajici.Delete(i);
            break;
        }
    }
    p = nullptr;
    PripojSpotrebic(s, 1);
    const bool par = ZpateckaJakoPrivod(Vetev);
    if (kod == 0)
    {
        PismenoPripojky = 0;
        if (!(Vetev && (Vetev->Priznaky & 0x10))) Priznaky &= ~0x10u;
        if (RegSpot) RegSpot->Inicializuj();
        Odpory.Array.DeleteAll();
        if (par && Protejsi)
        {
            Protejsi->PismenoPripojky = 0;
            if (!(Priznaky & 0x10)) Protejsi->Priznaky &= ~0x10u;
            Protejsi->Odpory.Array.DeleteAll();
        }
    }
    else
    {
        CPripojka* c = Uloha ? Uloha->Dej_Pripojku((char)toupper((unsigned char)kod)) : nullptr;
        if (c)
        {
            const bool jednotrubka = Vetev && (Vetev->typ == 6 || Vetev->typ == 7);
            const bool ventilJednotrubky = (c->TypRP1 && (c->TypRP1->Kod == 180 || c->TypRP1->Kod == 181)) ||
                                           (c->TypRP2 && (c->TypRP2->Kod == 180 || c->TypRP2->Kod == 181));
            if (ventilJednotrubky && !jednotrubka)
                AfxMessageBox("Ve vybrané přípojce je ventil určený pouze pro jednotrubkové systémy.\nV jiném systému (než "
                              "jednotrubka) nebude přiřazen.",
                              MB_OK);
            *this = *c;
            if (!(Priznaky & ZPATECKA) && Protejsi) *Protejsi = *c;
        }
        else
        {
            PismenoPripojky = 0;
            if (par && Protejsi) Protejsi->PismenoPripojky = 0;
        }
    }
    if (par && !(Priznaky & ZPATECKA) && Protejsi && !ShodnySPartnerem()) Priznaky |= 0x200;
    PotrebaPrepoctu = 1;
    PrevezmiTrubkuSpotrebice(*this);
    return 1;
}

CAbstractSpotrebic* CUsek::DejSpotrebic()
{
    return Spotrebic;
}

// ---- copies and small operations ----------------------------------------------------------------------

namespace {

void NahradZadaneOdpory(TIdPtrArray<COdporZ>& cil, const TIdPtrArray<COdporZ>& zdroj)
{
    for (int i = 0; i < cil.Array.Count;)
    {
        const COdporZ* r = cil.Array.At(i);
        if (r && r->typ >= 10)
            cil.Array.Delete(i);
        else
            i++;
    }
    for (int i = 0; i < zdroj.Array.Count; i++)
    {
        const COdporZ* r = zdroj.Array.At(i);
        if (!r || r->typ < 10) continue;
        COdporZ* kopie = new (std::nothrow) COdporZ(*r);
        if (kopie && cil.Array.Add(kopie) < 0) delete kopie;
    }
}

void KopirujHodnoty(CUsek& c, const CUsek& z, bool sKv)
{
    c.delka = z.delka;
    c.ZaznamTrubky = z.ZaznamTrubky;
    c.ZaznamIzolace = z.ZaznamIzolace;
    c.DN = z.DN;
    c.DNIzolace = z.DNIzolace;
    c.RadaID = z.RadaID;
    c.TloustkaIzolace = z.TloustkaIzolace;
    c.tOkoli = z.tOkoli;
    c.zadany_soucinitel_Z = z.zadany_soucinitel_Z;
    c.Udaj3 = z.Udaj3;
    c.dpVl = z.dpVl;
    if (sKv) c.kvVl = z.kvVl;
    c.PismenoPripojky = z.PismenoPripojky;
    c.PodlaziHodnota = z.PodlaziHodnota;
    c.stredni_vyvod_Tkusu = z.stredni_vyvod_Tkusu;
    StrCpyN(c.OznaceniMistnosti, z.OznaceniMistnosti, sizeof c.OznaceniMistnosti);
    c.CisloSkupinyMistnosti = z.CisloSkupinyMistnosti;
    c.PismenoSkupinyMistnosti = z.PismenoSkupinyMistnosti;
    c.BarvaRadku = z.BarvaRadku;
    c.BarvaRadku2 = z.BarvaRadku2;
    c.ZnackaRadku = z.ZnackaRadku;
    for (int i = 0; i < 5; i++) c.Udaj7[i] = z.Udaj7[i];
    if (sKv)
    {
        c.VybranDoKompenzatoru = z.VybranDoKompenzatoru;
        c.BodX = z.BodX;
        c.Lupr = z.Lupr;
        c.Udaj12[0] = z.Udaj12[0];
        c.Udaj12[1] = z.Udaj12[1];
    }
    c.cadID = z.cadID;
    c.R = z.R;
    c.w = z.w;
    c.tw = z.tw;
    c.tZacatek = z.tZacatek;
    c.tZacatek_biz = z.tZacatek_biz;
    c.tZacatek_miz = z.tZacatek_miz;
    c.tk = z.tk;
    c.tk_biz = z.tk_biz;
    c.tk_miz = z.tk_miz;
    c.Qu = z.Qu;
    c.Qu_biz = z.Qu_biz;
    c.Qu_miz = z.Qu_miz;
    c.ts = z.ts;
    c.ts_iz = z.ts_iz;
    c.ts_biz = z.ts_biz;
    c.ts_miz = z.ts_miz;
    c.s_miz = z.s_miz;
    c.dpCesty = z.dpCesty;
    c.LCesty = z.LCesty;
}

void KopirujVentil(CUsek& c, const CUsek& z)
{
    delete c.VentilUseku;
    c.VentilUseku = nullptr;
    if (z.VentilUseku)
    {
        c.VentilUseku = new (std::nothrow) CVentil;
        if (c.VentilUseku)
        {
            *c.VentilUseku = static_cast<const CAbstractPrvek&>(*z.VentilUseku);
            c.VentilUseku->Usek = &c;
        }
    }
}

void KopirujOdkazy(CUsek& c, const CUsek& z)
{
    c.TypTrubky = z.TypTrubky;
    c.RozmerTrubky = z.RozmerTrubky;
    c.TypIzolace = z.TypIzolace;
    c.Podlazi = z.Podlazi;
}

} // namespace

void CUsek::KopirujData(CAbstractUsek* abstraktni)
{
    CALL_STACK_MESSAGE("CUsek::KopirujData(CUsek)");
    const CUsek* z = dynamic_cast<const CUsek*>(abstraktni);
    if (!z || z == this) return;
    KopirujHodnoty(*this, *z, true);
    if (z->RegSpot && !RegSpot)
    {
        RegSpot = new (std::nothrow) CRegSpot(*z->RegSpot);
        if (RegSpot) RegSpot->Usek = this;
    }
    else if (z->RegSpot)
        *RegSpot = *z->RegSpot;
    else
    {
        delete RegSpot;
        RegSpot = nullptr;
    }
    NahradZadaneOdpory(Odpory, z->Odpory);
    KopirujVentil(*this, *z);
    KopirujOdkazy(*this, *z);
}

void CUsek::PrevezmiData(CUsek* z)
{
    // A section taking over its own data would delete its regulation before moving it.
    if (!z || z == this) return;
    Priznaky = z->Priznaky;
    KopirujHodnoty(*this, *z, false);
    StavIzolace = z->StavIzolace;
    Vetev = z->Vetev;
    Predchozi = nullptr;
    Protejsi = nullptr;
    NahradZadaneOdpory(Odpory, z->Odpory);
    KopirujVentil(*this, *z);
    delete RegSpot;
    RegSpot = z->RegSpot;
    z->RegSpot = nullptr;
    if (RegSpot) RegSpot->Usek = this;
    KopirujOdkazy(*this, *z);
}

CUsek* CUsek::Duplikuj()
{
    CUsek* c = new (std::nothrow) CUsek(*this);
    if (!c) return nullptr;
    c->cislo = cislo;
    c->pcislo = pcislo;
    c->xcislo = xcislo;
    if (Spotrebic)
    {
        CSpotrebic* s = new (std::nothrow) CSpotrebic(*Spotrebic);
        if (s)
        {
            // The copy stands for no emitter and no branch; it must not release theirs.
            s->teleso = nullptr;
            s->smycka = nullptr;
            s->vetev = nullptr;
            s->usek = c;
            c->Spotrebic = s;
        }
    }
    return c;
}

CAbstractUsek* CUsek::Kopie()
{
    return Duplikuj();
}

int CUsek::DejRegulacniPrvky() const
{
    int maska = 0;
    if (RegSpot)
    {
        if (RegSpot->Typ[0]) maska |= 1;
        if (RegSpot->Typ[2]) maska |= 2;
    }
    else if (Priznaky & ZPATECKA)
    {
        if (Protejsi && Protejsi->RegSpot && Protejsi->RegSpot->Typ[1])
            maska |= 1;
        else if (Protejsi2 && Protejsi2->RegSpot && Protejsi2->RegSpot->Typ[1])
            maska |= 1;
    }
    if (VentilUseku && VentilUseku->Typ) maska |= 4;
    return maska;
}

int CUsek::MaZadaneOdpory() const
{
    for (int i = 0; i < Odpory.Array.Count; i++)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->typ >= 10) return 1;
    return 0;
}

int CUsek::EditujPrvky()
{
    structPrvkyUseku zaznam = {this, 0};
    AfxDoModal(IDD_PRVKY_USEKU, nullptr, &zaznam);
    if (zaznam.Zmena) ZmenaUlohy = PotrebaPrepoctu = 1;
    return zaznam.Zmena;
}

int CUsek::OdeberPrvek(unsigned id)
{
    if (id <= 65535)
    {
        for (int i = 0; i < AktivniPrvky.Array.Count; i++)
            if (AktivniPrvky.Array.At(i) && (unsigned)AktivniPrvky.Array.At(i)->CisloPrvku == id)
            {
                AktivniPrvky.Array.Delete(i);
                return 1;
            }
        return 0;
    }
    for (int i = 0; i < PasivniPrvky.Array.Count; i++)
        if (PasivniPrvky.Array.At(i) && (unsigned)PasivniPrvky.Array.At(i)->CisloPrvku == id)
        {
            PasivniPrvky.Array.Delete(i);
            return 1;
        }
    return 0;
}

int CUsek::OdstranPrvek(int id)
{
    return OdeberPrvek((unsigned)id);
}

CAbstractPrvek* CUsek::NajdiPrvek(int id)
{
    if (id <= 65535)
    {
        for (int i = 0; i < AktivniPrvky.Array.Count; i++)
            if (AktivniPrvky.Array.At(i) && AktivniPrvky.Array.At(i)->CisloPrvku == id) return AktivniPrvky.Array.At(i);
        return nullptr;
    }
    for (int i = 0; i < PasivniPrvky.Array.Count; i++)
        if (PasivniPrvky.Array.At(i) && PasivniPrvky.Array.At(i)->CisloPrvku == id) return PasivniPrvky.Array.At(i);
    return nullptr;
}

void CUsek::NastavOdTohoto(int barva)
{
    std::vector<CUsek*> zasobnik(1, this);
    std::unordered_set<CUsek*> hotove;
    while (!zasobnik.empty() && (int)hotove.size() < MAX_KROKU)
    {
        CUsek* u = zasobnik.back();
        zasobnik.pop_back();
        if (!hotove.insert(u).second) continue;
        u->BarvaRadku = barva;
        for (int i = u->Nasledujici.Count - 1; i >= 0; i--) zasobnik.push_back(u->Nasledujici.At(i));
    }
}

void CUsek::NastavIzolaci(int priznaky)
{
    if (priznaky & 0x10)
    {
        Priznaky &= ~0x2000000u;
        return;
    }
    Priznaky |= 0x2000000;
    ZaznamIzolace = structKatUdaje();
    TypIzolace = nullptr;
    RadaID = DNIzolace = 0;
    TloustkaIzolace = 0.0;
}

// Dialogs of the inserted elements, by their templates.
enum
{
    IDD_TLAKOVA_HADICE = 326,
    IDD_VENTIL = 327,
    IDD_PASIVNI_PRVEK = 328,
};

namespace {

// An element the user confirmed: the section takes it, and a copy of its own is remembered
// for the next "the same again".
template <class T> int PrijmiPrvek(T* prvek, TIdPtrArray<T>& seznam, CVentil* ventilKopie, CPasivniPrvek* pasivniKopie)
{
    ZmenaUlohy = PotrebaPrepoctu = 1;
    if (ventilKopie || pasivniKopie)
    {
        delete CUsek::PosledniVentil;
        delete CUsek::PosledniPasivni;
        CUsek::PosledniVentil = ventilKopie;
        CUsek::PosledniPasivni = pasivniKopie;
    }
    const int cislo = prvek->CisloPrvku;
    if (seznam.Array.Add(prvek) < 0)
    {
        delete prvek;
        return -1;
    }
    return cislo;
}

} // namespace

int CUsek::VlozPrvek(int druh)
{
    CVentil* ventil = new (std::nothrow) CVentil;
    if (!ventil)
    {
        TRACE_ERROR("Malo pameti");
        return -1;
    }
    if (druh == -1 && PosledniVentil && !PosledniPasivni)
        *ventil = *PosledniVentil;
    else if (druh != -1)
        ventil->Druh = druh;
    ventil->Usek = this;
    const int k = (druh == -1) ? (PosledniPasivni ? 0 : ventil->Druh) : druh;
    if (k >= 1 && k <= 6)
    {
        ventil->CisloPrvku = ++Udaj8;
        INT_PTR vysledek;
        if (k == 2)
        {
            ventil->Druh = 2;
            ventil->Velikost = nullptr;
            vysledek = AfxDoModal(IDD_TLAKOVA_HADICE, nullptr, ventil);
        }
        else
            vysledek = AfxDoModal(IDD_VENTIL, nullptr, ventil);
        const bool uplny = ventil->Velikost && (k != 2 || ventil->Delka > 0);
        if (vysledek == IDOK && uplny)
            return PrijmiPrvek(ventil, AktivniPrvky, new (std::nothrow) CVentil(*ventil), nullptr);
        delete ventil;
        return -1;
    }
    delete ventil;
    CPasivniPrvek* p = new (std::nothrow) CPasivniPrvek;
    if (!p)
    {
        TRACE_ERROR("Malo pameti");
        return -1;
    }
    if (druh == -1 && PosledniPasivni) *p = *PosledniPasivni;
    Udaj9++;
    p->CisloPrvku = (Udaj9 & 0xFFFF) + 0x10000;
    p->Usek = this;
    const INT_PTR vysledek = AfxDoModal(IDD_PASIVNI_PRVEK, nullptr, p);
    if (vysledek == IDOK && !JePrazdnyOdkazNaKatalog(p->KatUdaje))
        return PrijmiPrvek(p, PasivniPrvky, nullptr, new (std::nothrow) CPasivniPrvek(*p));
    delete p;
    return -1;
}

// ---- T-pieces and the section tree -----------------------------------------------------------------------

namespace {

void PridejOdpor(CUsek* u, int druh)
{
    COdporZ* r = new (std::nothrow) COdporZ(druh);
    if (!r) return;
    r->pocet = 1;
    if (u->Odpory.Array.Add(r) < 0) delete r;
}

bool Oznaceny(const CUsek* u)
{
    return u->stredni_vyvod_Tkusu == 1 || u->stredni_vyvod_Tkusu == 3;
}

void UrciTkusUseku(CUsek* u)
{
    const bool rozdelovaci = !(u->Priznaky & ZPATECKA);
    const int n = u->Nasledujici.Count;
    if (n == 2)
    {
        CUsek* F0 = u->Nasledujici.At(0);
        CUsek* F1 = u->Nasledujici.At(1);
        if (u->stredni_vyvod_Tkusu == 2 || u->stredni_vyvod_Tkusu == 3)
        {
            u->Priznaky |= 0x2000;
            PridejOdpor(F0, rozdelovaci ? 5 : 6);
            PridejOdpor(F1, rozdelovaci ? 5 : 6);
            F0->SymbolTKusu = rozdelovaci ? 22 : 32;
            F1->SymbolTKusu = rozdelovaci ? 23 : 33;
        }
        else if (Oznaceny(F0) != Oznaceny(F1))
        {
            CUsek* odbocka = Oznaceny(F0) ? F0 : F1;
            CUsek* pruchod = Oznaceny(F0) ? F1 : F0;
            PridejOdpor(pruchod, rozdelovaci ? 1 : 2);
            PridejOdpor(odbocka, rozdelovaci ? 3 : 4);
            odbocka->Priznaky |= 0x1000;
            odbocka->SymbolTKusu = rozdelovaci ? 12 : 42;
            pruchod->SymbolTKusu = rozdelovaci ? 13 : 43;
        }
        else
        {
            CVetev* v = u->Vetev;
            char t[256];
            snprintf(t, sizeof t, "Chybně zadané uložení úseků. T-kus nelze určit. Větev=%s; úseky=%d, %d, %d",
                     v ? v->DejOznaceni() : "", u->cislo, F0->cislo, F1->cislo);
            TRACE_INFO(t);
            u->Priznaky |= 0x8000;
        }
    }
    else if (n == 3)
    {
        int oznacenych = 0;
        for (int i = 0; i < 3; i++) oznacenych += Oznaceny(u->Nasledujici.At(i)) ? 1 : 0;
        if (oznacenych == 2)
        {
            u->Priznaky |= 0x4000;
            if (rozdelovaci)
            {
                u->SymbolTKusu = 1;
                PridejOdpor(u, 1);
                for (int i = 0; i < 3; i++)
                    if (Oznaceny(u->Nasledujici.At(i))) PridejOdpor(u->Nasledujici.At(i), 3);
            }
            else
            {
                u->SymbolTKusu = 2;
                for (int i = 0; i < 3; i++)
                    if (!Oznaceny(u->Nasledujici.At(i))) PridejOdpor(u->Nasledujici.At(i), 4);
            }
        }
        else
        {
            CVetev* v = u->Vetev;
            char t[256];
            snprintf(t, sizeof t, "Nejsou označeny odbočky.\nKříž nelze určit. Větev=%s; úseky=%d, %d, %d, %d",
                     v ? v->DejOznaceni() : "", u->cislo, u->Nasledujici.At(0)->cislo, u->Nasledujici.At(1)->cislo,
                     u->Nasledujici.At(2)->cislo);
            TRACE_INFO(t);
            u->Priznaky |= 0x8000;
        }
    }
}

} // namespace

void CUsek::UrciTkusy()
{
    // Every section of the tree once, in the order of the recursion (depth first, the
    // following sections in list order).
    std::vector<CUsek*> zasobnik(1, this);
    std::unordered_set<CUsek*> hotove;
    while (!zasobnik.empty() && (int)hotove.size() < MAX_KROKU)
    {
        CUsek* u = zasobnik.back();
        zasobnik.pop_back();
        if (!hotove.insert(u).second) continue;
        UrciTkusUseku(u);
        for (int i = u->Nasledujici.Count - 1; i >= 0; i--) zasobnik.push_back(u->Nasledujici.At(i));
    }
}

void CVetev::UrciTkusy()
{
    CUsek* p = Dej_PrvniUsek();
    if (p) p->UrciTkusy();
    CUsek* z = Dej_PrvniUsekZpatecky();
    if (z) z->UrciTkusy();
}

void CUsek::NastavPripojeniNaTvarovky()
{
    // A bore of 0 means the catalogue gives none (a row read from a job file then holds the
    // pipe's own bore): no narrowing.
    if (RozmerTrubky && RozmerTrubky->ZuzujiTvarovky())
        NastavOdpor(8, Dej_PocetOdporu(21) + Dej_PocetOdporu(23) + Dej_PocetOdporu(24) + 1);
}

int CUsek::ShodnySPartnerem()
{
    CUsek* p = Protejsi;
    if (!p) return 0;
    if (delka != p->delka) return 0;
    const double a = zadany_soucinitel_Z, b = p->zadany_soucinitel_Z;
    if (!(a == b || (IsNoValue(a) && IsNoValue(b)))) return 0;
    if (RozmerTrubky != p->RozmerTrubky) return 0;
    int na = 0, nb = 0;
    double za = 0.0, zb = 0.0;
    for (int i = 0; i < Odpory.Array.Count; i++)
    {
        const COdporZ* r = Odpory.Array.At(i);
        if (r && r->typ > 9)
        {
            na++;
            za += r->Dej_Zeta(0, DN);
        }
    }
    for (int i = 0; i < p->Odpory.Array.Count; i++)
    {
        const COdporZ* r = p->Odpory.Array.At(i);
        if (r && r->typ > 9)
        {
            nb++;
            zb += r->Dej_Zeta(0, p->DN);
        }
    }
    return (na == nb && za == zb) ? 1 : 0;
}

void CUsek::UpravStredniVyvody()
{
    const int n = Nasledujici.Count;
    if (n < 2 || n > 3)
    {
        for (int i = 0; i < n; i++)
        {
            CUsek* f = Nasledujici.At(i);
            if (f->stredni_vyvod_Tkusu == 1) f->stredni_vyvod_Tkusu = 0;
            if (f->stredni_vyvod_Tkusu == 3) f->stredni_vyvod_Tkusu = 2;
        }
        if (stredni_vyvod_Tkusu == 2) stredni_vyvod_Tkusu = 0;
        if (stredni_vyvod_Tkusu == 3) stredni_vyvod_Tkusu = 1;
    }
    else if (n == 2)
    {
        CUsek* F0 = Nasledujici.At(0);
        CUsek* F1 = Nasledujici.At(1);
        if (stredni_vyvod_Tkusu == 2 || stredni_vyvod_Tkusu == 3)
            F0->stredni_vyvod_Tkusu = F1->stredni_vyvod_Tkusu = 0;
        else if (F0->stredni_vyvod_Tkusu == 1 && F1->stredni_vyvod_Tkusu == 1)
            F0->stredni_vyvod_Tkusu = 0;
    }
}

int CUsek::JePredchudce(const CUsek* usek) const
{
    int krok = 0;
    for (const CUsek* u = Predchozi; u && krok < MAX_KROKU; u = u->Predchozi, krok++)
        if (u == usek) return 1;
    return 0;
}

int CUsek::KontrolaCyklu(int& n, int strana) const
{
    const int pocet = Vetev ? (strana == 0 ? Vetev->PrivodniUseky.Array.Count : Vetev->ZpatecniUseky.Array.Count) : 0;
    for (const CUsek* u = this; u; u = u->Predchozi)
    {
        if (!u->Predchozi) return 1;
        n++;
        if (n > pocet) return 0;
    }
    return 1;
}

int CUsek::PocetOdbocekKUseku(const CUsek* cil, int& n) const
{
    const CUsek* u = this;
    for (int krok = 0; u && krok < MAX_KROKU; krok++)
    {
        if (u == cil) return n;
        if (u->Predchozi)
        {
            if (u->Predchozi->Nasledujici.Count > 1) n++;
            u = u->Predchozi;
        }
        else
            u = u->Vetev ? u->Vetev->PripojnyUsek : nullptr;
    }
    return 0;
}

namespace {

const unsigned USEKY_STANICE = 0x100000 | 0x400000 | 0x800000;

} // namespace

CUsek* CUsek::NejvzdalenejsiSpotrebic() const
{
    if (!Vetev) return nullptr;
    CUsek* nejlepsi = nullptr;
    int nejvic = 0;
    for (int i = 0; i < Vetev->PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = Vetev->PrivodniUseky.Array.At(i);
        if (!s || !s->Spotrebic || (s->Priznaky & USEKY_STANICE)) continue;
        int n = 0;
        const int pocet = s->PocetOdbocekKUseku(this, n);
        if (pocet > nejvic)
        {
            nejvic = pocet;
            nejlepsi = s;
        }
    }
    return nejlepsi;
}

CUsek* CUsek::PrvniNasledujici() const
{
    for (int i = 0; i < Nasledujici.Count; i++)
        if (!(Nasledujici.At(i)->Priznaky & USEKY_STANICE)) return Nasledujici.At(i);
    return nullptr;
}

CUsek* CUsek::KoncovyUsekStanice() const
{
    CUsek* f = nullptr;
    for (int i = 0; i < Nasledujici.Count && !f; i++)
        if (Nasledujici.At(i)->Priznaky & (0x100000 | 0x400000)) f = Nasledujici.At(i);
    if (!f) return nullptr;
    if (f->Spotrebic) return f;
    if (!Vetev) return nullptr;
    for (int i = 0; i < Vetev->PrivodniUseky.Array.Count; i++)
    {
        CUsek* s = Vetev->PrivodniUseky.Array.At(i);
        if (s && s->Spotrebic && s->JePredchudce(f) && (s->Priznaky & (0x100000 | 0x400000))) return s;
    }
    return nullptr;
}

int CUsek::Precisluj(int n)
{
    // Numbers fall from the start towards the ends of the tree; each section is numbered once.
    if (!Vetev) return n;
    std::unordered_set<CUsek*> hotove;
    struct Pomocnik
    {
        CVetev* v;
        std::unordered_set<CUsek*>& hotove;
        int Jdi(CUsek* s, int k)
        {
            if (!hotove.insert(s).second) return k;
            s->cislo = k;
            v->Nastav_PCisla(s);
            k--;
            TIdPtrArray<CUsek>& seznam = (s->Priznaky & ZPATECKA) ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int i = seznam.Array.Count - 1; i >= 0; i--)
                for (int j = 0; j < s->Nasledujici.Count; j++)
                    if (s->Nasledujici.At(j) == seznam.Array.At(i)) k = Jdi(seznam.Array.At(i), k);
            return k;
        }
    } p{Vetev, hotove};
    return p.Jdi(this, n);
}

int CUsek::DejDNTKusu(int kod, int out[4]) const
{
    if (kod == 0x1000)
    {
        if (Predchozi) out[0] = Predchozi->DN;
        out[1] = DN;
        if (Predchozi && Predchozi->Nasledujici.Count > 0)
        {
            const CUsek* f = Predchozi->Nasledujici.At(0);
            if (f != this)
                out[2] = f->DN;
            else if (Predchozi->Nasledujici.Count > 1)
                out[2] = Predchozi->Nasledujici.At(1)->DN;
        }
    }
    else if (kod == 0x2000)
    {
        if (Nasledujici.Count > 0) out[0] = Nasledujici.At(0)->DN;
        out[1] = DN;
        if (Nasledujici.Count > 1) out[2] = Nasledujici.At(1)->DN;
    }
    else if (kod == 0x4000 && Nasledujici.Count == 3)
    {
        out[0] = DN;
        int odbocek = 0;
        bool pruchod = false;
        for (int i = 0; i < 3; i++)
        {
            const CUsek* f = Nasledujici.At(i);
            if (Oznaceny(f))
            {
                if (odbocek == 0) out[1] = f->DN;
                else if (odbocek == 1) out[3] = f->DN;
                odbocek++;
            }
            else if (!pruchod)
            {
                out[2] = f->DN;
                pruchod = true;
            }
        }
        if (out[1] < out[3])
        {
            int t = out[1];
            out[1] = out[3];
            out[3] = t;
        }
        return 1;
    }
    else
        return 1;
    if (out[0] < out[2])
    {
        int t = out[0];
        out[0] = out[2];
        out[2] = t;
    }
    return 1;
}

int CUsek::DejRozmeryTKusu(int kod, CDNTrubky* out[4]) const
{
    CDNTrubky* r[4] = {nullptr, nullptr, nullptr, nullptr};
    auto dn = [](const CDNTrubky* x) { return x ? x->DN : 0; };
    if (kod == 0x1000)
    {
        if (!RozmerTrubky || !Predchozi || !Predchozi->RozmerTrubky || Predchozi->Nasledujici.Count < 2) return 0;
        const CUsek* f0 = Predchozi->Nasledujici.At(0);
        const CUsek* f1 = Predchozi->Nasledujici.At(1);
        if (!f0->RozmerTrubky || !f1->RozmerTrubky) return 0;
        r[0] = Predchozi->RozmerTrubky;
        r[1] = RozmerTrubky;
        r[2] = f0 != this ? f0->RozmerTrubky : f1->RozmerTrubky;
    }
    else if (kod == 0x2000)
    {
        if (!RozmerTrubky || Nasledujici.Count < 2 || !Nasledujici.At(0)->RozmerTrubky || !Nasledujici.At(1)->RozmerTrubky)
            return 0;
        r[0] = Nasledujici.At(0)->RozmerTrubky;
        r[1] = RozmerTrubky;
        r[2] = Nasledujici.At(1)->RozmerTrubky;
    }
    else if (kod == 0x4000)
    {
        if (!RozmerTrubky || Nasledujici.Count != 3) return 0;
        for (int i = 0; i < 3; i++)
            if (!Nasledujici.At(i)->RozmerTrubky) return 0;
        r[0] = RozmerTrubky;
        int odbocek = 0;
        bool pruchod = false;
        for (int i = 0; i < 3; i++)
        {
            const CUsek* f = Nasledujici.At(i);
            if (Oznaceny(f))
            {
                if (odbocek == 0) r[1] = f->RozmerTrubky;
                else if (odbocek == 1) r[3] = f->RozmerTrubky;
                odbocek++;
            }
            else if (!pruchod)
            {
                r[2] = f->RozmerTrubky;
                pruchod = true;
            }
        }
        if (dn(r[1]) < dn(r[3]))
        {
            CDNTrubky* t = r[1];
            r[1] = r[3];
            r[3] = t;
        }
        for (int i = 0; i < 4; i++) out[i] = r[i];
        return 1;
    }
    else
        return 1;
    if (dn(r[0]) < dn(r[2]))
    {
        CDNTrubky* t = r[0];
        r[0] = r[2];
        r[2] = t;
    }
    for (int i = 0; i < 3; i++) out[i] = r[i];
    return 1;
}

// ---- pressure losses along the network ----------------------------------------------------------------

double CUsek::Dej_RoVetve() const
{
    if (!Vetev) return NoValue;
    if (Platne(Vetev->ro) && Vetev->ro > 0.0) return Vetev->ro;
    if (!Vetev->Kapalina) return NoValue;
    return Vetev->Kapalina->Dej_ro(Vetev->tw1);
}

double CUsek::Dej_V()
{
    const double m = Dej_M();
    if (!(m > 0.0) || !Vetev || !Vetev->Kapalina) return 0.0;
    const double ro = Vetev->Kapalina->Dej_ro(tk);
    if (!Platne(ro) || !(ro > 0.0)) return 0.0;
    return m / ro * 1000.0;
}

int CUsek::Dej_dpZVetve()
{
    const double ro = Dej_RoVetve();
    if (!Platne(ro)) return BEZ_VYSLEDKU;
    return Dej_dpZ(ro);
}

int CUsek::Dej_dp()
{
    const double ro = Dej_RoVetve();
    return Dej_dpPriHustote(ro);
}

int CUsek::Dej_dpSpotrebice()
{
    if (!Spotrebic) return BEZ_VYSLEDKU;
    const double ro = Dej_RoVetve();
    if (!Platne(ro) || !(ro > 0.0)) return BEZ_VYSLEDKU;
    return Spotrebic->Dej_dpPriM(Dej_M(), ro);
}

namespace {

// Where the path of a section continues above it: its previous section, or at the first
// section of a connected branch the parent's section (for a return section its partner on
// the return side). Null where the path starts.
CUsek* DalsiNaCeste(const CUsek* u, bool preskakovatVetve, bool& bezProtejsiho)
{
    bezProtejsiho = false;
    if (u->Predchozi) return u->Predchozi;
    if (!preskakovatVetve) return nullptr;
    CVetev* v = u->Vetev;
    if (!v || !v->PripojnyUsek) return nullptr;
    CUsek* rodic = v->PripojnyUsek;
    if (!(u->Priznaky & 0x2)) return rodic;
    CUsek* z = rodic->Protejsi2 ? rodic->Protejsi2 : rodic->Protejsi;
    if (!z) bezProtejsiho = true;
    return z;
}

// Losses of the foot elements of one circuit (1 the parent's flow, 2 the branch's own).
int SoucetPrvkuPaty(CVetev* v, int skupina)
{
    if (!v) return 0;
    return skupina == 1 ? v->Pata.Dej_dpPrvku1() : v->Pata.Dej_dpPrvku2();
}

// The sections from u up to the start of the path (through the parent branches), u first;
// each section once. `bezProtejsiho` when a return path finds no partner of the parent section.
std::vector<CUsek*> CestaKZdroji(CUsek* u, bool& bezProtejsiho)
{
    std::vector<CUsek*> cesta;
    std::unordered_set<CUsek*> videne;
    bezProtejsiho = false;
    while (u && (int)cesta.size() < MAX_KROKU)
    {
        if (!videne.insert(u).second) break;
        cesta.push_back(u);
        bool chybi = false;
        u = DalsiNaCeste(u, true, chybi);
        if (chybi)
        {
            bezProtejsiho = true;
            break;
        }
    }
    return cesta;
}

} // namespace

int CUsek::Dej_dpOdZacatkuVetve()
{
    std::vector<CUsek*> cesta;
    std::unordered_set<CUsek*> videne;
    for (CUsek* u = this; u && (int)cesta.size() < MAX_KROKU; u = u->Predchozi)
    {
        if (!videne.insert(u).second) break;
        cesta.push_back(u);
    }
    int suma = 0;
    for (size_t i = cesta.size(); i-- > 0;)
    {
        suma += cesta[i]->Dej_dp();
        cesta[i]->dpCesty = suma;
    }
    return dpCesty;
}

int CDpOdZacatkuVetve::Dej(CUsek* s)
{
    if (!s) return 0;
    std::vector<CUsek*> cesta;
    std::unordered_set<CUsek*> videne;
    CUsek* u = s;
    const Znamy* nad = nullptr;
    while (u)
    {
        auto it = znamy.find(u);
        if (it != znamy.end())
        {
            nad = &it->second;
            break;
        }
        // A path that meets itself or runs past the bound is left to the single query.
        if ((int)cesta.size() >= MAX_KROKU || !videne.insert(u).second) return s->Dej_dpOdZacatkuVetve();
        cesta.push_back(u);
        u = u->Predchozi;
    }
    int suma = nad ? nad->dp : 0, hloubka = nad ? nad->hloubka : 0;
    if (hloubka + (int)cesta.size() > MAX_KROKU) return s->Dej_dpOdZacatkuVetve();
    for (size_t i = cesta.size(); i-- > 0;)
    {
        suma += cesta[i]->Dej_dp();
        cesta[i]->dpCesty = suma;
        znamy[cesta[i]] = Znamy{suma, ++hloubka};
    }
    return s->dpCesty;
}

int CUsek::Dej_dpCesty()
{
    bool bezProtejsiho = false;
    const std::vector<CUsek*> cesta = CestaKZdroji(this, bezProtejsiho);
    if (bezProtejsiho) return dpCesty;
    int suma = 0;
    for (size_t i = cesta.size(); i-- > 0;)
    {
        suma += cesta[i]->Dej_dp();
        CVetev* v = cesta[i]->Vetev;
        if (!cesta[i]->Predchozi && v && (v->Stav & 0x4) && !(cesta[i]->Priznaky & 0x2))
            suma += SoucetPrvkuPaty(v, 1) + SoucetPrvkuPaty(v, 2);
        cesta[i]->dpCesty = suma;
    }
    return dpCesty;
}

int CUsek::Dej_dpOdZdroje()
{
    bool bezProtejsiho = false;
    const std::vector<CUsek*> cesta = CestaKZdroji(this, bezProtejsiho);
    if (bezProtejsiho) return 0;
    int suma = 0;
    for (CUsek* c : cesta)
    {
        suma += c->Dej_dp();
        if (!c->Predchozi && c->Vetev && (c->Vetev->Stav & 0x4) && !(c->Priznaky & 0x2))
            suma += SoucetPrvkuPaty(c->Vetev, 1);
    }
    return suma;
}

double CUsek::Dej_LOdZdroje()
{
    bool bezProtejsiho = false;
    const std::vector<CUsek*> cesta = CestaKZdroji(this, bezProtejsiho);
    if (bezProtejsiho) return LCesty;
    if (cesta.size() == 1) return Platne(delka) ? delka : 0.0;
    double suma = 0.0;
    for (size_t i = cesta.size(); i-- > 0;)
    {
        if (Platne(cesta[i]->delka)) suma += cesta[i]->delka;
        cesta[i]->LCesty = suma;
    }
    return LCesty;
}

bool CCestyKZdroji::Cesta(CUsek* s, std::unordered_map<CUsek*, Znamy>& znamy, std::vector<CUsek*>& cesta,
                          const Znamy*& nad, bool& bezProtejsiho)
{
    cesta.clear();
    nad = nullptr;
    bezProtejsiho = false;
    std::unordered_set<CUsek*> videne;
    for (CUsek* u = s; u;)
    {
        auto it = znamy.find(u);
        if (it != znamy.end())
        {
            nad = &it->second;
            break;
        }
        if ((int)cesta.size() >= MAX_KROKU - 1 || !videne.insert(u).second) return false;
        cesta.push_back(u);
        bool chybi = false;
        u = DalsiNaCeste(u, true, chybi);
        if (chybi)
        {
            bezProtejsiho = true;
            break;
        }
    }
    if (nad)
    {
        bezProtejsiho = nad->bezProtejsiho;
        if (nad->hloubka + (int)cesta.size() >= MAX_KROKU - 1) return false;
    }
    return true;
}

int CCestyKZdroji::Dej_dpCesty(CUsek* s)
{
    if (!s) return 0;
    std::vector<CUsek*> cesta;
    const Znamy* nad = nullptr;
    bool bez = false;
    if (!Cesta(s, ztraty, cesta, nad, bez)) return s->Dej_dpCesty();
    if (bez)
    {
        for (CUsek* u : cesta) ztraty[u] = Znamy{true, 0, 0.0, 0};
        return s->dpCesty;
    }
    // Summed from the source down in an int, as the single query sums.
    int suma = nad ? (int)nad->dp : 0;
    int hloubka = nad ? nad->hloubka : 0;
    for (size_t i = cesta.size(); i-- > 0;)
    {
        CUsek* u = cesta[i];
        suma += u->Dej_dp();
        CVetev* v = u->Vetev;
        if (!u->Predchozi && v && (v->Stav & 0x4) && !(u->Priznaky & 0x2))
            suma += SoucetPrvkuPaty(v, 1) + SoucetPrvkuPaty(v, 2);
        u->dpCesty = suma;
        ztraty[u] = Znamy{false, suma, 0.0, ++hloubka};
    }
    return cesta.empty() ? (int)nad->dp : s->dpCesty;
}

double CCestyKZdroji::Dej_LOdZdroje(CUsek* s)
{
    if (!s) return 0.0;
    std::vector<CUsek*> cesta;
    const Znamy* nad = nullptr;
    bool bez = false;
    if (!Cesta(s, delky, cesta, nad, bez)) return s->Dej_LOdZdroje();
    if (bez)
    {
        for (CUsek* u : cesta) delky[u] = Znamy{true, 0, 0.0, 0};
        return s->LCesty;
    }
    // A section at the source asked alone answers its length and notes nothing (and is not
    // kept: the first longer path through it notes it).
    if (!nad && cesta.size() == 1) return Platne(s->delka) ? s->delka : 0.0;
    if (cesta.empty()) return nad->L;
    // Summed from the source down, as the single query sums.
    double suma = nad ? nad->L : 0.0;
    int hloubka = nad ? nad->hloubka : 0;
    for (size_t i = cesta.size(); i-- > 0;)
    {
        CUsek* u = cesta[i];
        if (Platne(u->delka)) suma += u->delka;
        u->LCesty = suma;
        delky[u] = Znamy{false, 0, suma, ++hloubka};
    }
    return s->LCesty;
}

namespace {

// The chain of previous sections from u ends (it meets no section twice), within the bound of
// the walks; the walk then needs no record of the sections it has met.
bool RetezKonci(const CUsek* u)
{
    const CUsek* pomaly = u;
    const CUsek* rychly = u;
    for (int krok = 0; krok < MAX_KROKU; krok++)
    {
        if (!rychly || !rychly->Predchozi) return true;
        rychly = rychly->Predchozi->Predchozi;
        pomaly = pomaly->Predchozi;
        if (rychly == pomaly) return false;
    }
    return false;
}

} // namespace

int CUsek::Dej_dpOkruhu(int c)
{
    int suma = 0;
    std::unordered_set<CUsek*> hotove;
    const bool konci = RetezKonci(this);
    int kroku = 0;
    CUsek* u = this;
    while (u && (konci ? kroku : (int)hotove.size()) < MAX_KROKU)
    {
        if (konci)
            kroku++;
        else if (!hotove.insert(u).second)
            break;
        if (u->M > 0.0 && u->Spotrebic)
        {
            {
                const double roS = u->Dej_RoVetve();
                if (Platne(roS) && roS > 0.0) suma += u->Spotrebic->Dej_dpPriM(u->M, roS);
                suma -= u->Dej_dpGrav();
            }
            if (u->RegSpot && u->Vetev)
            {
                const double ro = u->Dej_RoVetve();
                if (Platne(ro))
                {
                    u->RegSpot->VypocetZtraty1(ro, u->M);
                    u->RegSpot->VypocetZtraty2(ro, u->M);
                    suma += u->RegSpot->dp[0] + u->RegSpot->dp[1];
                }
            }
            CUsek* n = u->DejProtejsi();
            if (n && n != u) suma += n->Dej_dpOkruhu(c);
        }
        if (u->cislo == c) return suma;
        CUsek* p = u->Predchozi;
        const double ro = u->Dej_RoVetve();
        if (Platne(ro)) suma += u->Dej_dpPriHustote(ro);
        u = p;
    }
    return suma;
}

int CUsek::Dej_dpOkruhuKUseku(CUsek* cil)
{
    if (!cil) return 0;
    int suma = 0;
    std::unordered_set<CUsek*> hotove;
    CUsek* u = this;
    while (u && (int)hotove.size() < MAX_KROKU)
    {
        if (!hotove.insert(u).second) break;
        if (u->M > 0.0 && u->Spotrebic)
        {
            if (u->Spotrebic->typ == 5)
            {
                CVetev* pod = u->Spotrebic->vetev;
                if (pod) suma += SoucetPrvkuPaty(pod, 1) + SoucetPrvkuPaty(pod, 2);
            }
            else
            {
                {
                const double roS = u->Dej_RoVetve();
                if (Platne(roS) && roS > 0.0) suma += u->Spotrebic->Dej_dpPriM(u->M, roS);
                suma -= u->Dej_dpGrav();
            }
                if (u->Protejsi && cil->Protejsi)
                    suma += u->Protejsi->Dej_dpOkruhuKUseku(cil->Protejsi);
                else if (u->Protejsi2 && cil->Protejsi2)
                    suma += u->Protejsi2->Dej_dpOkruhuKUseku(cil->Protejsi2);
            }
        }
        if (u == cil) return suma;
        const double ro = u->Dej_RoVetve();
        if (Platne(ro)) suma += u->Dej_dpPriHustote(ro);
        CUsek* dalsi = u->Predchozi;
        if (!dalsi && u->Vetev && u->Vetev->PripojnyUsek)
            dalsi = (u->Priznaky & 0x2) ? u->Vetev->PripojnyUsek->Protejsi : u->Vetev->PripojnyUsek;
        u = dalsi;
    }
    return suma;
}

namespace {

// The least pressure loss one regulating element (0 = 1.RP, 1 = 2.RP) can have at the flow:
// a flow-range type picks its row, a fixed presetting keeps its loss, a pressure-independent
// (167) or nominal-flow (221) size presets itself at the branch's stored density, and any
// other size answers its loss at the most open usable setting. Writes the element's results
// into the record and answers its loss (0 without a size).
int NejmensiZtrataPrvku(CRegSpot& r, int i, double ro, double roVetve, double M)
{
    CKUVentilu* typ = r.Typ[i];
    if (typ && typ->Kod == 221 && (typ->IndexKodu == 21 || typ->IndexKodu == 31))
    {
        r.RadekNastaveni[i] = nullptr;
        r.Velikost[i] = nullptr;
        r.DN[i] = 0;
        r.IndexDN[i] = 0;
        r.dp[i] = 0;
        CNastD* radek = nullptr;
        typ->Dej_NastaveniDN_D(ro, M, &r.Vn[i], &r.Nastaveni[i], &r.kv[i], &radek, r.TextNastaveni[i], r.Text[i],
                               r.Znacka[i], &r.dp[i]);
        r.RadekNastaveni[i] = radek;
        if (radek && radek->DN)
        {
            r.Velikost[i] = radek->DN;
            r.DN[i] = radek->DN->DN;
            r.IndexDN[i] = radek->DN->IndexDN;
        }
        return r.dp[i];
    }
    CDNVentilu* dn = r.Velikost[i];
    if (!dn) return 0;
    const int model = typ ? typ->Kod : 0;
    if (r.FixNastaveni[i])
    {
        if (i == 0)
            r.VypocetZtraty1(ro, M);
        else
            r.VypocetZtraty2(ro, M);
    }
    else if (model == 167)
        dn->Dej_Nastaveni(0, 0.0, roVetve, M, &r.Nastaveni[i], &r.kv[i], &r.Xp[i], &r.XpVyp[i], r.TextNastaveni[i],
                          r.Znacka[i], &r.dp[i]);
    else if (model == 221)
    {
        CNastD* radek = nullptr;
        dn->Dej_Nastaveni_D(roVetve, M, &r.Vn[i], &r.Nastaveni[i], &r.kv[i], &radek, r.TextNastaveni[i], r.Text[i],
                            r.Znacka[i], &r.dp[i]);
        r.RadekNastaveni[i] = radek;
    }
    else
        r.dp[i] = dn->Dej_dpMin(ro, M);
    return r.dp[i];
}

} // namespace

int CUsek::NavrhniRP(double ro)
{
    if (!RegSpot) return 0;
    if (!Platne(ro) || !(ro > 0.0)) return 0;
    const double M = Dej_M();
    // The presetting of sized valves follows the branch's own density when it has one.
    double roVetve = ro;
    if (Vetev && Platne(Vetev->ro) && Vetev->ro > 0.0) roVetve = Vetev->ro;
    int suma = NejmensiZtrataPrvku(*RegSpot, 0, ro, roVetve, M);

    // The return fitting sits in water cooled (or warmed) by the consumer.
    if (!RegSpot->Velikost[1] && !(RegSpot->Typ[1] && RegSpot->Typ[1]->Kod == 221 &&
                                   (RegSpot->Typ[1]->IndexKodu == 21 || RegSpot->Typ[1]->IndexKodu == 31)))
        return suma;
    double roZpet = NoValue;
    if (Vetev && Vetev->Kapalina)
    {
        double t = NoValue;
        if (Spotrebic)
        {
            const double dt = Spotrebic->Dej_dt();
            if (Platne(dt) && Platne(Vetev->tw1)) t = VychoziVetve.Chlazeni ? Vetev->tw1 + dt : Vetev->tw1 - dt;
        }
        else
            t = Vetev->Dej_tw2();
        if (Platne(t)) roZpet = Vetev->Kapalina->Dej_ro(t);
    }
    if (!Platne(roZpet) || !(roZpet > 0.0)) return suma;
    const int dp2 = NejmensiZtrataPrvku(*RegSpot, 1, roZpet, roVetve, M);
    if (RegSpot->Velikost[1]) suma += dp2;
    return suma;
}

int CUsek::NavrhniRPVetve()
{
    const double ro = Dej_RoVetve();
    if (!Platne(ro)) return 0;
    return NavrhniRP(ro);
}

CKUVentilu* CUsek::Dej_TypRP(int druh)
{
    if (druh == 4) return VentilUseku ? VentilUseku->Typ : nullptr;
    if (druh != 1 && druh != 2) return nullptr;
    CRegSpot* r = nullptr;
    int i = druh == 1 ? 0 : 2;
    if (!(Priznaky & ZPATECKA))
        r = RegSpot;
    else
    {
        CUsek* p = DejProtejsi();
        if (druh == 1) i = 1;
        r = p ? p->RegSpot : nullptr;
    }
    return r ? r->Typ[i] : nullptr;
}

const char* CUsek::Dej_ProvedeniRP(int druh)
{
    TextProvedeni[0] = 0;
    CKUVentilu* t = Dej_TypRP(druh);
    if (t && t->Provedeni[0]) StrCpyN(TextProvedeni, t->Provedeni, sizeof TextProvedeni);
    return TextProvedeni;
}

double CUsek::Dej_VyskuNadZdrojem()
{
    return Dej_VyskuNadZdrojem(Uloha ? Uloha->Dej_SeznamPodlazi() : nullptr);
}

double CUsek::Dej_VyskuNadZdrojem(TIndirectArray<CAbstractPodlazi>* seznam)
{
    if (!Podlazi || !Spotrebic || Spotrebic->typ == 5 || !seznam) return 0.0;
    int poz = -1;
    for (int i = 0; i < seznam->Count; i++)
        if (seznam->At(i) == Podlazi) poz = i;
    if (poz < 0) return 0.0;
    const double H = VychoziVetve.VyskaZdroje;
    const double h = Podlazi->Dej_Hk(), c = Podlazi->Dej_Hp(), L = Podlazi->Dej_Cislo();
    double suma = 0.0;
    if (fabs(L - floor(L) - 0.5) < 1e-9)
    {
        if (poz == 0) return H - h + c;
        suma = seznam->At(poz - 1)->Dej_Hk() - h;
        poz--;
    }
    for (int i = 0; i < poz; i++)
    {
        const double Li = seznam->At(i)->Dej_Cislo();
        if (Li == floor(Li)) suma += seznam->At(i)->Dej_Hk();
    }
    return H + suma + c;
}

int CUsek::Dej_dpGrav()
{
    return Dej_dpGravPriVysce(Dej_VyskuNadZdrojem());
}

int CUsek::Dej_dpGravPriVysce(double vyska)
{
    if (!Spotrebic || !Vetev || !Vetev->Kapalina) return 0;
    const double dt = Spotrebic->Dej_dt();
    if (!Platne(dt) || !Platne(Vetev->tw1) || !Platne(Vetev->ro) || !Platne(Vetev->u) || !Platne(vyska)) return 0;
    const double t = VychoziVetve.Chlazeni ? Vetev->tw1 + dt : Vetev->tw1 - dt;
    const double rt = Vetev->Kapalina->Dej_ro(t);
    if (!Platne(rt)) return 0;
    return RoundToInt(vyska * (rt - Vetev->ro) * 9.81 * Vetev->u);
}

// ---- the section tree in a view ----------------------------------------------------------------------

CString CUsek::DejTextStromu() const
{
    CString text;
    text.Format("%d%c", cislo, (Priznaky & ZPATECKA) ? 'z' : 'p');
    const CSpotrebic* s = Spotrebic;
    if (!s && Protejsi) s = Protejsi->Spotrebic;
    if (!s && Protejsi2) s = Protejsi2->Spotrebic;
    if (s)
    {
        text += " - ";
        text += s->Dej_Nazev();
    }
    else if (Vetev && Vetev->JeKoncovyUsek(this))
        text += " - ?";
    return text;
}

namespace {

void VlozUsekDoStromu(CUsek* u, void* rodic, IStromUseku& strom, std::unordered_set<const CUsek*>& vlozene)
{
    // A damaged tree that leads back to a section shown already ends there.
    if (!vlozene.insert(u).second) return;
    const CString text = u->DejTextStromu();
    void* polozka = strom.Vloz(rodic, text, u, (u->Priznaky & 0x8) != 0);
    for (int i = 0; i < u->Nasledujici.Count; i++)
        if (CUsek* n = u->Nasledujici.At(i)) VlozUsekDoStromu(n, polozka, strom, vlozene);
}

} // namespace

void CUsek::VlozDoStromu(void* rodic, IStromUseku& strom)
{
    std::unordered_set<const CUsek*> vlozene;
    VlozUsekDoStromu(this, rodic, strom, vlozene);
}

// ---- apartment stations --------------------------------------------------------------------------------

void CUsek::PridejStanici(const str_MTV_MTel& vzor)
{
    str_MTV_MTel z = {};
    z.CisloVetve = vzor.CisloVetve;
    StrCpyN(z.Text, vzor.Text, sizeof z.Text);
    z.MTV = vzor.MTV;
    z.MTel = vzor.MTel;
    z.M = 0.0;
    auto misto = PrutokyTUV.begin();
    while (misto != PrutokyTUV.end() && !(misto->MTV < z.MTV || (misto->MTV == z.MTV && misto->MTel < z.MTel))) ++misto;
    PrutokyTUV.insert(misto, z);
}

// ---- connections ------------------------------------------------------------------------------------

namespace {

bool JednotrubkovyVentil(const CKUVentilu* t)
{
    return t && (t->Model == 180 || t->Model == 181);
}

// One regulation element (0 = 1.RP, 1 = 2.RP, 2 = 3.RP) of the owner's regulation record from
// the connection.
void PrevezmiPrvekRP(CUsek* vlastnik, int i, const CPripojka& c, bool J, bool jednotrubkovaVetev)
{
    CKUVentilu* typ = i == 0 ? c.TypRP1 : (i == 1 ? c.TypRP2 : c.TypRP3);
    CDNVentilu* velikost = i == 0 ? c.VelikostRP1 : (i == 1 ? c.VelikostRP2 : c.VelikostRP3);
    CRegSpot*& r = vlastnik->RegSpot;
    if (!r)
    {
        if (!typ) return;
        r = new (std::nothrow) CRegSpot;
        if (!r) return;
    }
    r->Usek = vlastnik;
    if (!typ)
    {
        r->InicializujPrvek(i + 1);
        return;
    }
    if (i == 0 && J) r->FixNastaveni[0] = 1;
    // A valve made for one-pipe rings goes only into one-pipe branches.
    if (i != 2 && JednotrubkovyVentil(typ) && !jednotrubkovaVetev) return;
    r->Typ[i] = typ;
    r->KatUdaje[i] = c.KatUdajeRP[i];
    if (velikost)
    {
        r->Velikost[i] = velikost;
        r->DN[i] = c.DNRP[i];
        r->IndexDN[i] = c.IndexDNRP[i];
        if (i == 0) r->dpMax1 = c.dpMax1;
        if (i == 1) r->NpMin2 = c.NpMin2;
        if (i == 2) r->Nastaveni3 = c.Nastaveni3;
    }
    else if (i == 0)
    {
        if (typ->SeznamDN.Array.Count > 1 && r->Velikost[0] && r->Velikost[0]->Typ != typ)
        {
            r->Velikost[0] = nullptr;
            r->DN[0] = r->IndexDN[0] = 0;
            r->dpMax1 = 10000;
        }
    }
    else
    {
        r->Velikost[i] = nullptr;
        r->DN[i] = r->IndexDN[i] = 0;
        if (i == 1) r->NpMin2 = 0.0;
        if (i == 2) r->Nastaveni3 = 0.0;
    }
}

template <class T> void NahradPrvky(CUsek* u, TIdPtrArray<T>& cil, const TIdPtrArray<T>& zdroj)
{
    cil.Array.DeleteAll();
    for (int i = 0; i < zdroj.Array.Count; i++)
    {
        const T* p = zdroj.Array.At(i);
        if (!p) continue;
        T* kopie = new (std::nothrow) T(*p);
        if (!kopie) continue;
        kopie->Usek = u;
        if (cil.Array.Add(kopie) < 0) delete kopie;
    }
}

} // namespace

CUsek& CUsek::operator=(const CPripojka& c)
{
    CALL_STACK_MESSAGE("CUsek::operator=(CPripojka)");
    const bool J = Vetev && Vetev->typ == 7;
    const bool jednotrubkovaVetev = Vetev && (Vetev->typ == 6 || Vetev->typ == 7);
    const bool zpatecka = (Priznaky & ZPATECKA) != 0;
    const structCastPripojky& cast = zpatecka ? c.Zpatecka : c.Privod;
    PismenoPripojky = c.Pismeno;
    if (!VychoziVetve.RezimKresleni && (zpatecka || !J) && cast.Delka > 0.0) delka = cast.Delka;
    ZaznamTrubky = cast.Trubka;
    TypTrubky = zpatecka ? c.TrubkaZ : c.TrubkaP;
    RozmerTrubky = TypTrubky ? TypTrubky->Dej_DN(cast.DN) : nullptr;
    DN = RozmerTrubky ? cast.DN : 0;
    if (DN >= 1)
        Priznaky |= 0x10;
    else
        Priznaky &= ~0x10u;
    zadany_soucinitel_Z = cast.ZadanaSumaZeta;
    for (int i = 0; i < Odpory.Array.Count;)
    {
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->typ > 10)
            Odpory.Array.Delete(i);
        else
            i++;
    }
    const TIdPtrArray<COdporZ>& odpory = zpatecka ? c.OdporyZ : c.OdporyP;
    for (int i = 0; i < odpory.Array.Count; i++)
    {
        if (!odpory.Array.At(i)) continue;
        COdporZ* kopie = new (std::nothrow) COdporZ(*odpory.Array.At(i));
        if (kopie && Odpory.Array.Add(kopie) < 0) delete kopie;
    }
    if (zpatecka)
    {
        CUsek* N = DejProtejsi();
        if (!J && N && N != this) PrevezmiPrvekRP(N, 1, c, J, jednotrubkovaVetev);
        NahradPrvky(this, AktivniPrvky, c.VentilyZ);
        NahradPrvky(this, PasivniPrvky, c.PasivniZ);
    }
    else
    {
        PrevezmiPrvekRP(this, 0, c, J, jednotrubkovaVetev);
        PrevezmiPrvekRP(this, 2, c, J, jednotrubkovaVetev);
        if (RegSpot)
        {
            if (!J && c.TypRP2)
                PrevezmiPrvekRP(this, 1, c, J, jednotrubkovaVetev);
            else
                RegSpot->InicializujPrvek(2);
        }
        if (!J)
        {
            NahradPrvky(this, AktivniPrvky, c.VentilyP);
            NahradPrvky(this, PasivniPrvky, c.PasivniP);
        }
    }
    return *this;
}

int CUsek::ShodujeSeSPripojkou(const CPripojka& c)
{
    const bool zpatecka = (Priznaky & ZPATECKA) != 0;
    const structCastPripojky& cast = zpatecka ? c.Zpatecka : c.Privod;
    if ((PismenoPripojky & 0x7F) != c.Pismeno) return 0;
    if (cast.Delka > 0.0 && delka != cast.Delka) return 0;
    if (Platne(zadany_soucinitel_Z) && Platne(cast.ZadanaSumaZeta) && cast.ZadanaSumaZeta > 0.0 &&
        zadany_soucinitel_Z != cast.ZadanaSumaZeta)
        return 0;
    CKUTrubky* typ = zpatecka ? c.TrubkaZ : c.TrubkaP;
    if (typ && TypTrubky != typ) return 0;
    if (cast.DN > 0 && DN != cast.DN) return 0;
    if (!zpatecka)
    {
        CRegSpot* R = RegSpot;
        CUsek* N = DejProtejsi();
        if (c.TypRP1 && (!R || R->Typ[0] != c.TypRP1)) return 0;
        if (c.VelikostRP1 && (!R || R->Velikost[0] != c.VelikostRP1 || R->dpMax1 != c.dpMax1)) return 0;
        if (N && c.TypRP2 && (!R || R->Typ[1] != c.TypRP2)) return 0;
        if (N && c.VelikostRP2 && (!R || R->Velikost[1] != c.VelikostRP2 || R->NpMin2 != c.NpMin2)) return 0;
        if (R)
        {
            if (R->Typ[0] != c.TypRP1 || R->Typ[1] != c.TypRP2) return 0;
            if (R->Velikost[0] && c.VelikostRP1 && R->Velikost[0] != c.VelikostRP1) return 0;
            if (N && R->Velikost[1] && c.VelikostRP2 && R->Velikost[1] != c.VelikostRP2) return 0;
        }
    }
    const TIdPtrArray<COdporZ>& odpory = zpatecka ? c.OdporyZ : c.OdporyP;
    int vlastnich = 0;
    for (int i = 0; i < Odpory.Array.Count; i++)
    {
        const COdporZ* r = Odpory.Array.At(i);
        if (r && r->typ >= 10 && r->typ != 14) vlastnich++;
    }
    if (vlastnich != odpory.Array.Count) return 0;
    for (int k = 0; k < odpory.Array.Count; k++)
    {
        const COdporZ* o = odpory.Array.At(k);
        bool nalezen = false;
        for (int i = 0; i < Odpory.Array.Count && !nalezen; i++)
        {
            const COdporZ* r = Odpory.Array.At(i);
            nalezen = r && o && r->typ >= 10 && r->typ != 14 && r->typ == o->typ && r->pocet == o->pocet;
        }
        if (!nalezen) return 0;
    }
    return 1;
}

int CUsek::JePrazdny() const
{
    return !(delka > 0.0) && JePrazdnyOdkazNaKatalog(ZaznamTrubky) && JePrazdnyOdkazNaKatalog(ZaznamIzolace) &&
           !VentilUseku && !RegSpot && !Spotrebic && Odpory.Array.Count == 0 && AktivniPrvky.Array.Count == 0 &&
           PasivniPrvky.Array.Count == 0;
}
