// The stored records of the room data: the container, operating groups, rooms, heated-room
// links, windows and radiators, written in their newest versions and read in every version
// that earlier releases wrote.
//
// Each record is described once, field by field, by its position in the newest record; one
// routine moves a position in either direction, so the writer and every reader agree on the
// encoding of each field. An older version is the list of positions it stored, in its order.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "PrenosPoli.h"
#include "Uloha.h"
#include "KUVerze.h"
#include "Plocha.h"
#include "Smycka.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

// A run of positions of a record, from..to.
struct Rozsah
{
    short Od, Po;
};

// Runs the positions of a version in order, each only while all before it succeeded.
template <class Prenes>
BOOL PrenesRozsahy(const Rozsah* rozsahy, int pocet, Prenes prenes)
{
    for (int r = 0; r < pocet; r++)
        for (int p = rozsahy[r].Od; p <= rozsahy[r].Po; p++)
            if (!prenes(p))
                return FALSE;
    return TRUE;
}

bool JeCislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// Letters A to Z to a to z; every other byte stays.
void MalaAZ(char* text, int velikost)
{
    for (int i = 0; i < velikost && text[i]; i++)
        if (text[i] >= 'A' && text[i] <= 'Z')
            text[i] = (char)(text[i] - 'A' + 'a');
}

// ---- Room positions -------------------------------------------------------------------

// Pseudo-positions of the older room records: the value of the room's former single floor
// surface, and its three lists of loops and loop sections.
enum
{
    POZICE_HODNOTA_PLOCHY = 85,
    POZICE_SEZNAMY_PLOCHY = 86,
};

// What older room records held for their floor surface: read into a surface of its own, then
// copied into the room's surface "f1" or dropped.
struct structStaraPlocha
{
    int MaPolozky() const { return Plocha.Smycky.Count > 0 || Plocha.Useky1.Count > 0 || Plocha.Useky0.Count > 0; }
    CPlocha Plocha;
};

BOOL PrenesPoziciMistnosti(CPrenos& p, CMistnost& m, int pozice, structStaraPlocha* stara)
{
    switch (pozice) {
    case 1: return p.Int(m.Flags);
    case 2: return p.Int(m.VolbaC);
    case 3: return p.Text8(m.Cislo, sizeof m.Cislo);
    case 4: return p.Text8(m.UzivatelskeCislo, sizeof m.UzivatelskeCislo);
    case 5: return p.Text8(m.Popis, sizeof m.Popis);
    case 6: return p.Text8(m.PoznamkaQjz, sizeof m.PoznamkaQjz);
    case 7: return p.Int(m.Podlazi);
    case 8: return p.Dbl(m.ti_H);
    case 9: return p.Dbl(m.Qcm_H);
    case 10: return p.Dbl(m.Qv_H);
    case 11: return p.Dbl(m.Pp_H);
    case 12: return p.Int(m.ZapocitatQv);
    case 13: return p.Dbl(m.HodnotaA);
    case 14: return p.Dbl(m.Qdjm);
    case 15: return p.Int(m.PocetOken);
    case 16: return p.Int(m.VolbaA);
    case 17: return p.Text8(m.VytapenaZ, 8);
    case 18: return p.Int(m.PocetTeles);
    case 19: return p.Dbl(m.HodnotaB);
    case 20: return p.Dbl(m.HodnotaC);
    case 21: return p.Int(m.VolbaD);
    case 22: return p.Dbl(m.Qzp_H);
    case 23: return p.Dbl(m.Ap);
    case 24: return p.Int(m.KQzp);
    case 25: return p.Dbl(m.Qjz);
    case 26: return p.Int(m.VolbaE);
    case 27: return p.Int(m.VolbaG);
    case 28: return p.Znak(m.Index);
    case 29: return p.Dbl(m.td_H);
    case 30: return p.Dbl(m.tp);
    case 31: return p.Dbl(m.tpm_H);
    case 32: return p.Dbl(m.An1);
    case 33: return p.Dbl(m.rozmer1);
    case 34: return p.Dbl(m.rozmer2);
    case 35: return p.Int(m.VolbaH);
    case 36: return p.Int(m.VolbaI);
    case 37: return p.Int(m.cadID);
    case 38: return p.Int(m.IdB);
    case 39: return p.Dbl(m.Qpdl);
    case 40: return p.Int(m.ZapocitatQv);
    case 41: return p.Int(m.VolbaF);
    case 42: return p.Dbl(m.Aup);
    case 43: return p.Int(m.PouzitAup);
    case 44: return p.Dbl(m.DelkaDilatacniPasky);
    case 45: return p.Dbl(m.DelkaDilatacniListy);
    case 46: return p.Text8(m.RegulaceMistnosti, sizeof m.RegulaceMistnosti);
    case 47: return p.Kat(m.KatKonstrukce);
    case 48: return p.Kat(m.KatPovrch);
    case 49: return p.Dbl(m.ti_C);
    case 50: return p.Dbl(m.Qcm_C);
    case 51: return p.Dbl(m.Qv_C);
    case 52: return p.Dbl(m.Pp_C);
    case 53: return p.Dbl(m.HodnotaD_C);
    case 54: return p.Dbl(m.HodnotaE_C);
    case 55: return p.Dbl(m.td_C);
    case 56: return p.Dbl(m.tpm_C);
    case 57: return p.Int(m.VolbaJ);
    case 58: return p.Int(m.VolbaK);
    case 59: return p.Dbl(m.qcm);
    case 60: return p.Int(m.QcmZPlochy);
    case 61: return p.Int(m.VolbaL);
    case 62: return p.Dbl(m.HodnotaF);
    case 63: return p.Dbl(m.HodnotaG);
    case 64: return p.Dbl(m.HodnotaH);
    case 65: return p.Int(m.RezimM);
    case 66: return p.Dbl(m.PlochaKS);
    case 67: return p.Dbl(m.PodilPlochyKS);
    case 68: return p.Int(m.QPKS_H);
    case 69: return p.Int(m.QPKS_C);
    case 70: return p.Int(m.VetsiPrutokOkruhu);
    case 71: return p.Int(m.VolbaKS);
    case 72: return p.Dbl(m.tw1KS_H);
    case 73: return p.Dbl(m.dtKS_H);
    case 74: return p.Dbl(m.tw1KS_C);
    case 75: return p.Dbl(m.dtKS_C);
    case 76: return p.Text8(m.GbXmlID);
    case 77: return p.Text8(m.GbXmlNazev);
    case 78: return p.Text8(m.GbXmlPopis);
    case 79: return p.Seznam(m.VytapejiciMistnosti);
    case 80: return p.Seznam(m.Okna);
    case 81: return p.Seznam(m.Telesa);
    case 82: return p.Seznam(m.Plochy);
    case 83: return p.Seznam(m.Panely);
    case 84: return p.Seznam(m.KlimaSystemy);
    case POZICE_HODNOTA_PLOCHY: return stara && p.Dbl(stara->Plocha.Hodnota1);
    case POZICE_SEZNAMY_PLOCHY:
        return stara && p.Seznam(stara->Plocha.Smycky) && p.Seznam(stara->Plocha.Useky1) &&
               p.Seznam(stara->Plocha.Useky0);
    }
    return FALSE;
}

const short X = POZICE_HODNOTA_PLOCHY, S = POZICE_SEZNAMY_PLOCHY;

// The positions each room version stored, in its order.
const Rozsah Mistnost0[] = {{1, 3}, {5, 5}, {7, 27}, {81, 81}};
const Rozsah Mistnost1[] = {{1, 3}, {5, 5}, {7, 37}, {47, 48}, {81, 81}, {S, S}};
const Rozsah Mistnost2[] = {{1, 3}, {5, 5}, {7, 37}, {47, 48}, {39, 41}, {79, 81}, {S, S}};
const Rozsah Mistnost3[] = {{1, 3}, {5, 37}, {47, 48}, {39, 41}, {79, 81}, {S, S}};
const Rozsah Mistnost4[] = {{1, 3}, {5, 32}, {X, X}, {33, 37}, {47, 48}, {39, 41}, {79, 81}, {S, S}};
const Rozsah Mistnost6[] = {{1, 32}, {X, X}, {33, 37}, {47, 48}, {39, 41}, {79, 81}, {S, S}};
const Rozsah Mistnost7[] = {{1, 32}, {X, X}, {33, 37}, {47, 48}, {39, 43}, {79, 81}, {S, S}};
const Rozsah Mistnost8[] = {{1, 32}, {X, X}, {33, 38}, {47, 48}, {39, 43}, {79, 81}, {S, S}};
const Rozsah Mistnost9[] = {{1, 32}, {X, X}, {33, 38}, {47, 48}, {39, 46}, {79, 81}, {S, S}};
const Rozsah Mistnost10[] = {{1, 46}, {79, 82}};
const Rozsah Mistnost12[] = {{1, 48}, {79, 82}};
const Rozsah Mistnost13[] = {{1, 53}, {79, 82}};
const Rozsah Mistnost14[] = {{1, 54}, {79, 82}};
const Rozsah Mistnost15[] = {{1, 56}, {79, 82}};
const Rozsah Mistnost16[] = {{1, 58}, {79, 82}};
const Rozsah Mistnost17[] = {{1, 58}, {66, 66}, {79, 82}};
const Rozsah Mistnost18[] = {{1, 58}, {66, 66}, {59, 60}, {79, 82}};
const Rozsah Mistnost19[] = {{1, 60}, {65, 75}, {79, 82}, {84, 84}};
const Rozsah Mistnost21[] = {{1, 58}, {66, 66}, {59, 64}, {79, 83}};
const Rozsah Mistnost22[] = {{1, 75}, {79, 84}};
const Rozsah Mistnost23[] = {{1, 84}};

struct structVerzeMistnosti
{
    const Rozsah* Rozsahy;
    int Pocet;
};
#define ZORVA_VERZE(a) {a, (int)(sizeof a / sizeof a[0])}
const structVerzeMistnosti VerzeMistnosti[24] = {
    ZORVA_VERZE(Mistnost0),  ZORVA_VERZE(Mistnost1),  ZORVA_VERZE(Mistnost2),  ZORVA_VERZE(Mistnost3),
    ZORVA_VERZE(Mistnost4),  ZORVA_VERZE(Mistnost4),  ZORVA_VERZE(Mistnost6),  ZORVA_VERZE(Mistnost7),
    ZORVA_VERZE(Mistnost8),  ZORVA_VERZE(Mistnost9),  ZORVA_VERZE(Mistnost10), ZORVA_VERZE(Mistnost10),
    ZORVA_VERZE(Mistnost12), ZORVA_VERZE(Mistnost13), ZORVA_VERZE(Mistnost14), ZORVA_VERZE(Mistnost15),
    ZORVA_VERZE(Mistnost16), ZORVA_VERZE(Mistnost17), ZORVA_VERZE(Mistnost18), ZORVA_VERZE(Mistnost19),
    {nullptr, 0},            ZORVA_VERZE(Mistnost21), ZORVA_VERZE(Mistnost22), ZORVA_VERZE(Mistnost23),
};

// The floor area from the dimensions when the stored one is missing or not positive.
void DoplnPlochu(CMistnost& m)
{
    if (JeCislo(m.Ap) && m.Ap > 0.0)
        return;
    if (JeCislo(m.rozmer1) && m.rozmer1 > 0.0 && JeCislo(m.rozmer2) && m.rozmer2 != 0.0)
        m.Ap = m.rozmer1 * m.rozmer2;
    else
        m.Ap = 1.0;
}

// The room number in lower case (A to Z only) with a final letter a to z moved into Index.
void RozdelCisloZeZaznamu(CMistnost& m)
{
    m.Cislo[sizeof m.Cislo - 1] = 0;
    if (m.Cislo[0] == 0)
        return;
    MalaAZ(m.Cislo, sizeof m.Cislo);
    size_t n = strlen(m.Cislo);
    char posledni = m.Cislo[n - 1];
    if (posledni >= 'a' && posledni <= 'z') {
        m.Index = posledni;
        m.Cislo[n - 1] = 0;
    }
}

// The panel-system values of a room whose record did not hold them; the temperature rise of
// cooling stays at the 2 K that those releases used.
void NastavKlimaSystemyStarychVerzi(CMistnost& m, bool plochaZAp)
{
    m.RezimM = 0;
    if (plochaZAp)
        m.PlochaKS = m.Ap;
    m.PodilPlochyKS = 0.7;
    m.QPKS_H = m.QPKS_C = 0;
    m.tw1KS_H = 38.0;
    m.dtKS_H = 5.0;
    m.tw1KS_C = 16.0;
    m.dtKS_C = 2.0;
}

// The required heating output that marks a floor surface made from an older room record: the
// job's after-load step replaces it by what the radiators leave uncovered.
const double ZNACKA_POZADOVANEHO_VYKONU = 2.2250738585072014e-308;

// The floor surface "f1" of a room of versions 0 to 9: the values those releases kept in the
// room, and the loops and sections of their record.
void VytvorPodlahu(CMistnost& m, structStaraPlocha& stara)
{
    CPlocha* p = new CPlocha(stara.Plocha);
    p->kod = "f1";
    p->KatKonstrukce = m.KatKonstrukce;
    p->KatPovrch = m.KatPovrch;
    p->Plocha = m.Aup;
    if (JeCislo(m.An1) && m.An1 > 0.0)
        p->Plocha -= m.An1;
    p->tPovrchu = Uloha->tpm;
    p->tPodPodlahou = m.td_H;
    p->Faktor = 1.0;
    p->Plocha2 = p->Plocha;
    p->Hodnota3 = ZNACKA_POZADOVANEHO_VYKONU;
    p->Mistnost = &m;
    if (m.Plochy.Array.Add(p) < 0)
        delete p;
}

// Versions 10 and 11 kept the floor references in the surfaces; version 10 also left its
// single surface without the values that later releases keep in it.
void DoplnPlochy(CMistnost& m, int verze)
{
    if (m.Plochy.Count == 0)
        return;
    CPlocha* prvni = m.Plochy.Array.At(0);
    if (prvni) {
        m.KatKonstrukce = prvni->KatKonstrukce;
        m.KatPovrch = prvni->KatPovrch;
    }
    for (int i = 0; i < m.Plochy.Count; i++)
        if (m.Plochy.Array.At(i))
            m.Plochy.Array.At(i)->Flags = PLOCHA_NOVA;
    if (verze != 10 || m.Plochy.Count != 1 || !prvni)
        return;
    prvni->tPovrchu = Uloha->tpm;
    prvni->Hodnota3 = ZNACKA_POZADOVANEHO_VYKONU;
    prvni->SumaUseku = m.SumaSpr();
    prvni->PlochaSmycek = m.SumaAsm();
    if (prvni->Plocha > m.Aup)
        prvni->Plocha = m.Aup;
    if (JeCislo(m.An1) && m.An1 > 0.0 && prvni->Plocha + m.An1 > m.Aup)
        prvni->Plocha = m.Aup - m.An1;
    prvni->Faktor = 1.0;
    prvni->Plocha2 = prvni->Plocha;
    prvni->tPodPodlahou = m.td_H;
}

// What a room read from a record completes: values its version lacked, and the room number.
void DokonciMistnost(CMistnost& m, int verze, structStaraPlocha& stara)
{
    if (verze == 0)
        m.VolbaI = 2;
    m.Flags &= ~(unsigned)MISTNOST_ZAPORNA_SV;
    RozdelCisloZeZaznamu(m);
    if (verze == 0)
        StrCpyN(m.UzivatelskeCislo, m.DejOznaceni(), sizeof m.UzivatelskeCislo);
    if (verze >= 2 && verze <= 4) {
        // These releases kept the heat flow of a link but not its share of the load.
        double zatez = m.DejQZatez();
        if (JeCislo(zatez) && zatez != 0.0)
            for (int i = 0; i < m.VytapejiciMistnosti.Count; i++) {
                CVytapejiciMistnost* v = m.VytapejiciMistnosti.Array.At(i);
                if (v)
                    v->Podil = RoundToInt(v->Qzjm / zatez * 100.0);
            }
    }
    DoplnPlochu(m);
    if (verze <= 6 || !JeCislo(m.Aup) || m.Aup <= 0.0)
        m.Aup = m.Ap;
    if (!JeCislo(m.DelkaDilatacniListy))
        m.DelkaDilatacniListy = 0.0;
    if (!JeCislo(m.DelkaDilatacniPasky))
        m.DelkaDilatacniPasky = 0.0;
    if (verze <= 9 && (verze == 0 || stara.MaPolozky()))
        VytvorPodlahu(m, stara);
    else if (verze == 10 || verze == 11)
        DoplnPlochy(m, verze);
    // The floor-heating exchange learns from the job that its rooms have heated areas; the
    // surfaces made above for the oldest records do not count there.
    if (verze >= 10 && m.Plochy.Count > 0)
        Uloha->Priznaky |= 0x20;
    if (verze == 1)
        m.VolbaI = 2;
    if (verze <= 16)
        NastavKlimaSystemyStarychVerzi(m, true);
    else if (verze <= 18) // these stored the area for the panel systems
        NastavKlimaSystemyStarychVerzi(m, false);
    if (verze == 23)
        m.Flags &= ~(unsigned)MISTNOST_PUDORYS;
}

// ---- Radiator, window, link, group, container positions ------------------------------

BOOL PrenesPoziciTelesa(CPrenos& p, CTeleso& t, int pozice)
{
    switch (pozice) {
    case 1: return p.Int(t.KatUdaje.ClassID);
    case 2: return p.Text16(t.KatUdaje.Soubor, sizeof t.KatUdaje.Soubor);
    case 3: return p.Int(t.KatUdaje.ModelID);
    case 4: return p.Int(t.KatUdaje.TypID);
    case 5: return p.Int(t.KatUdaje.PolozkaID);
    case 6: return p.Int(t.VolbaA);
    case 7: return p.Dbl(t.ti);
    case 8: return p.Dbl(t.tw1_H);
    case 9: return p.Dbl(t.dt_H);
    case 10: return p.Dbl(t.HodnotaA);
    case 11: return p.Int(t.VolbaC);
    case 12: return p.Text8(t.Oznaceni, sizeof t.Oznaceni);
    case 13: return p.Text8(t.Popis, sizeof t.Popis);
    case 14: return p.Dbl(t.HodnotaB);
    case 15: return p.Dbl(t.HodnotaC);
    case 16: return p.Text8(t.TextG, sizeof t.TextG);
    case 17: case 18: case 19: case 20: case 21: return p.Dbl(t.Hodnoty[pozice - 17]);
    case 22: return p.Int(t.VolbaD);
    case 23: return p.Dbl(t.QTp_H);
    case 24: return p.Dbl(t.f1);
    case 25: return p.Dbl(t.f2);
    case 26: return p.Dbl(t.f3);
    case 27: return p.Int(t.VolbaE);
    case 28: return p.Dbl(t.HodnotaE);
    case 29: return p.Bajty(t.TextD, sizeof t.TextD);
    case 30: return p.Int(t.VolbaF);
    case 31: return p.Dbl(t.HodnotaH);
    case 32: return p.Text8(t.TextE, sizeof t.TextE);
    case 33: return p.Text8(t.TextF, sizeof t.TextF);
    case 34:
        if (!p.Dbl(t.Sn2))
            return FALSE;
        if (!p.Zapis && (!JeCislo(t.Sn2) || t.Sn2 < 0.0))
            t.Sn2 = 0.0;
        return TRUE;
    case 35: return p.Int(t.cadID);
    case 36:
        if (p.Zapis) {
            // The mark 0x40 lives only while the program runs.
            unsigned f = t.Flags & ~(unsigned)TELESO_ZNACKA_40;
            return p.Int(f);
        }
        return p.Int(t.Flags);
    case 37: return p.Int(t.VolbaG);
    case 38: return p.Int(t.IdB);
    case 39: return p.Int(t.IdC);
    case 40: return p.Dbl(t.tw1_C);
    case 41: return p.Dbl(t.dt_C);
    case 42: return p.Dbl(t.QTp_C);
    case 43: return p.Dbl(t.HodnotaI);
    }
    return FALSE;
}

// The last position each radiator version stored.
const int PosledniPoziceTelesa[CTeleso::Verze + 1] = {33, 34, 35, 37, 39, 42, 43};

BOOL PrenesPoziciOkna(CPrenos& p, COkno& o, int pozice)
{
    switch (pozice) {
    case 1: return p.Text8(o.Oznaceni, sizeof o.Oznaceni);
    case 2: return p.Dbl(o.HodnotaC);
    case 3: return p.Dbl(o.HodnotaA);
    case 4: return p.Dbl(o.HodnotaD);
    case 5: return p.Dbl(o.HodnotaB);
    case 6: return p.Dbl(o.HodnotaE);
    }
    return FALSE;
}

BOOL PrenesPoziciVazby(CPrenos& p, CVytapejiciMistnost& v, int pozice, int verze)
{
    switch (pozice) {
    case 1:
        if (!p.Text8(v.Oznaceni, sizeof v.Oznaceni))
            return FALSE;
        if (!p.Zapis && verze >= 1)
            MalaAZ(v.Oznaceni, sizeof v.Oznaceni);
        return TRUE;
    case 2: return p.Dbl(v.Qzjm);
    case 3: return p.Int(v.Podil);
    case 4: return p.Int(v.CisloSkupiny);
    case 5: return p.Znak(v.IndexSkupiny);
    }
    return FALSE;
}

BOOL PrenesPoziciSkupiny(CPrenos& p, CProvozniSkupina& g, int pozice)
{
    switch (pozice) {
    case 1: return p.Int(g.Cislo);
    case 2: return p.Znak(g.Index);
    case 3: return p.Text8(g.Nazev, sizeof g.Nazev);
    case 4: return p.Text16(g.Text, sizeof g.Text);
    case 5: return p.Dbl(g.to_H);
    case 6: return p.Dbl(g.tw1_H);
    case 7: return p.Dbl(g.dt_H);
    case 8: return p.Dbl(g.tw2_H);
    case 9: return p.Dbl(g.HodnotaA);
    case 10: return p.Dbl(g.HodnotaC);
    case 11: return p.Dbl(g.HodnotaB);
    case 12: return p.Dbl(g.HodnotaD);
    case 13: return p.Int(g.VolbaA);
    case 14: return p.Dbl(g.ti_C);
    case 15: return p.Dbl(g.tw1_C);
    case 16: return p.Dbl(g.dt_C);
    case 17: return p.Seznam(g.Mistnosti);
    }
    return FALSE;
}

// The group's rooms after reading: each points to its group and no longer sorts by group, a
// second room of a label already read is dropped, a missing room temperature takes the
// group's, and groups numbered from 800 have no letter.
void DokonciSkupinu(CProvozniSkupina& g)
{
    TIdPtrArray<CMistnost> videne(10, 10, 0);
    for (int i = 0; i < g.Mistnosti.Count;) {
        CMistnost* m = g.Mistnosti.Array.At(i);
        if (!m) {
            i++;
            continue;
        }
        m->Flags &= ~(unsigned)MISTNOST_PODLE_SKUPINY;
        m->ProvozniSkupina = &g;
        int pozice = 0;
        if (videne.Find(m, &pozice)) {
            TRACE_ERROR("Pokus o prenos mistnosti s jiz existujicim oznacenim = " << m->DejOznaceni());
            g.Mistnosti.Array.Delete(i);
            continue;
        }
        videne.Array.Insert(pozice, m);
        i++;
    }
    videne.Array.DetachAll();
    for (int i = 0; i < g.Mistnosti.Count; i++) {
        CMistnost* m = g.Mistnosti.Array.At(i);
        if (m && !JeCislo(m->ti_H))
            m->ti_H = g.to_H;
    }
    if (g.Cislo >= 800)
        g.Index = 0;
}

BOOL PrenesPoziciDat(CPrenos& p, CDataTalvek& d, int pozice)
{
    switch (pozice) {
    case 1: return p.Int(d.Udaj01);
    case 2: return p.Int(d.Udaj03);
    case 3: return p.Int(d.Udaj02);
    case 4: return p.Int(d.Udaj04);
    case 5: return p.Dbl(d.Udaj05);
    case 6: return p.Dbl(d.Udaj06);
    case 7: return p.Int(d.Udaj07);
    case 8: return p.Int(d.Udaj08);
    case 9: return p.Dbl(d.Udaj09);
    case 10: return p.Int(d.Udaj10);
    case 11: return p.Int(d.Udaj11);
    case 12: return p.Dbl(d.Udaj14);
    case 13: return p.Dbl(d.Udaj12);
    case 14: return p.Int(d.Udaj13);
    case 15: return p.Int(d.Udaj15);
    case 16: return p.Dbl(d.Udaj18);
    case 17: return p.Dbl(d.Udaj16);
    case 18: return p.Int(d.Udaj17);
    case 19: return p.Int(d.Udaj19);
    case 20: return p.Int(d.Udaj20);
    case 21: return p.Dbl(d.Udaj23);
    case 22: return p.Dbl(d.Udaj21);
    case 23: return p.Int(d.Udaj22);
    case 24: return p.Int(d.Udaj24);
    case 25: return p.Int(d.Udaj25);
    case 26: return p.Int(d.Udaj26);
    case 27: return p.Int(d.RezimVykresu);
    case 28: return p.Dbl(d.Udaj27);
    case 29: return p.Dbl(d.Udaj28);
    case 30: return p.Dbl(d.Udaj29);
    }
    // The switches in their stored order (numbers from 1).
    static const int priznaky[11] = {1, 5, 9, 2, 3, 13, 15, 4, 8, 16, 12};
    if (pozice >= 31 && pozice <= 41)
        return p.Int(d.Priznak[priznaky[pozice - 31] - 1]);
    if (pozice == 42)
        return p.Seznam(d.ProvozniSkupiny);
    return FALSE;
}

// Registers the room's readers from version `Verze` down to 0; version 20 was never released
// and has none.
template <int Verze> BOOL RegistrujStarsiMistnosti(CIdStream& stream)
{
    if constexpr (Verze < 0)
        return TRUE;
    else {
        if (Verze != 20 &&
            !stream.RegisterLoad(CMistnost::ClassID, Verze, IdStreamNew<CMistnost>, KUNactiVerzi<CMistnost, Verze>))
            return FALSE;
        return RegistrujStarsiMistnosti<Verze - 1>(stream);
    }
}

} // namespace

// ---- Heated-room link -----------------------------------------------------------------

BOOL CVytapejiciMistnost::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CVytapejiciMistnost::Load%d()", verze);
    CPrenos p(stream, false);
    static const Rozsah v0[] = {{1, 2}}, v1[] = {{1, 2}, {4, 5}}, v2[] = {{1, 5}};
    auto prenes = [&](int pozice) { return PrenesPoziciVazby(p, *this, pozice, verze); };
    if (verze < 2)
        Podil = 0;
    if (verze == 0) {
        CisloSkupiny = -1;
        IndexSkupiny = 0;
        return PrenesRozsahy(v0, 1, prenes);
    }
    if (verze == 1)
        return PrenesRozsahy(v1, 2, prenes);
    return PrenesRozsahy(v2, 1, prenes);
}

BOOL CVytapejiciMistnost::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CVytapejiciMistnost::Store()");
    CPrenos p(stream, true);
    CVytapejiciMistnost& v = const_cast<CVytapejiciMistnost&>(*this);
    for (int pozice = 1; pozice <= 5; pozice++)
        if (!PrenesPoziciVazby(p, v, pozice, Verze))
            return FALSE;
    return TRUE;
}

// ---- Window ---------------------------------------------------------------------------

BOOL COkno::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("COkno::Load%d()", verze);
    CPrenos p(stream, false);
    int posledni = verze == 0 ? 5 : 6;
    BOOL ok = TRUE;
    for (int pozice = 1; ok && pozice <= posledni; pozice++)
        ok = PrenesPoziciOkna(p, *this, pozice);
    if (verze == 0)
        HodnotaE = 0.0;
    return ok;
}

BOOL COkno::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("COkno::Store()");
    CPrenos p(stream, true);
    for (int pozice = 1; pozice <= 6; pozice++)
        if (!PrenesPoziciOkna(p, const_cast<COkno&>(*this), pozice))
            return FALSE;
    return TRUE;
}

// ---- Radiator -------------------------------------------------------------------------

BOOL CTeleso::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CTeleso::Load%d()", verze);
    if (verze < 0 || verze > Verze)
        return FALSE;
    CPrenos p(stream, false);
    for (int pozice = 1; pozice <= PosledniPoziceTelesa[verze]; pozice++)
        if (!PrenesPoziciTelesa(p, *this, pozice))
            return FALSE;
    return TRUE;
}

BOOL CTeleso::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CTeleso::Store()");
    CPrenos p(stream, true);
    for (int pozice = 1; pozice <= PosledniPoziceTelesa[Verze]; pozice++)
        if (!PrenesPoziciTelesa(p, const_cast<CTeleso&>(*this), pozice))
            return FALSE;
    return TRUE;
}

// ---- Room -----------------------------------------------------------------------------

BOOL CMistnost::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CMistnost::Load%d()", verze);
    if (verze < 0 || verze > Verze || VerzeMistnosti[verze].Rozsahy == nullptr)
        return FALSE;
    CPrenos p(stream, false);
    structStaraPlocha stara;
    auto prenes = [&](int pozice) { return PrenesPoziciMistnosti(p, *this, pozice, &stara); };
    if (!PrenesRozsahy(VerzeMistnosti[verze].Rozsahy, VerzeMistnosti[verze].Pocet, prenes))
        return FALSE;
    DokonciMistnost(*this, verze, stara);
    return TRUE;
}

BOOL CMistnost::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CMistnost::Store()");
    CPrenos p(stream, true);
    CMistnost& m = const_cast<CMistnost&>(*this);
    auto prenes = [&](int pozice) { return PrenesPoziciMistnosti(p, m, pozice, nullptr); };
    return PrenesRozsahy(VerzeMistnosti[Verze].Rozsahy, VerzeMistnosti[Verze].Pocet, prenes);
}

// ---- Operating group ------------------------------------------------------------------

BOOL CProvozniSkupina::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CProvozniSkupina::Load%d()", verze);
    CPrenos p(stream, false);
    static const Rozsah v0[] = {{1, 13}, {17, 17}}, v1[] = {{1, 17}};
    auto prenes = [&](int pozice) { return PrenesPoziciSkupiny(p, *this, pozice); };
    BOOL ok = verze == 0 ? PrenesRozsahy(v0, 2, prenes) : PrenesRozsahy(v1, 1, prenes);
    DokonciSkupinu(*this);
    return ok;
}

BOOL CProvozniSkupina::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CProvozniSkupina::Store()");
    CPrenos p(stream, true);
    for (int pozice = 1; pozice <= 17; pozice++)
        if (!PrenesPoziciSkupiny(p, const_cast<CProvozniSkupina&>(*this), pozice))
            return FALSE;
    return TRUE;
}

// ---- Room data ------------------------------------------------------------------------

BOOL CDataTalvek::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CDataTalvek::Load%d()", verze);
    CPrenos p(stream, false);
    static const Rozsah v0[] = {{1, 6}, {10, 42}}, v1[] = {{1, 42}};
    auto prenes = [&](int pozice) { return PrenesPoziciDat(p, *this, pozice); };
    BOOL ok = verze == 0 ? PrenesRozsahy(v0, 2, prenes) : PrenesRozsahy(v1, 1, prenes);
    ObnovUkazatele();
    return ok;
}

BOOL CDataTalvek::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CDataTalvek::Store()");
    CPrenos p(stream, true);
    for (int pozice = 1; pozice <= 42; pozice++)
        if (!PrenesPoziciDat(p, const_cast<CDataTalvek&>(*this), pozice))
            return FALSE;
    return TRUE;
}

BOOL RegistrujTridyMistnosti(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistrujVerze<CDataTalvek, CDataTalvek::Verze>(stream) &&
           KURegistrujVerze<CProvozniSkupina, CProvozniSkupina::Verze>(stream) &&
           stream.RegisterClass(CMistnost::ClassID, CMistnost::Verze, IdStreamNew<CMistnost>,
                                KUNactiVerzi<CMistnost, CMistnost::Verze>, IdStreamStore<CMistnost>) &&
           RegistrujStarsiMistnosti<CMistnost::Verze - 1>(stream) &&
           KURegistrujVerze<CVytapejiciMistnost, CVytapejiciMistnost::Verze>(stream) &&
           KURegistrujVerze<COkno, COkno::Verze>(stream) && KURegistrujVerze<CTeleso, CTeleso::Verze>(stream);
}
