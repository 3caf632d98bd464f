// The room data and the V9 room archive: rooms, groups and radiators taken over from an
// archive, and the room data written into one.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "DataV9.h"
#include "ImportMistnosti.h"
#include "KUTelesa.h"
#include "Plocha.h"
#include "Smycka.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

namespace {

bool JeCislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

} // namespace

namespace ImportMistnosti {

// A room without a storey whose number has more than two characters lies on the storey of
// its leading hundreds: 205 on 2, 1205 on 12; a number whose leading digits give 0 leaves
// it without one.
void PodlaziZCisla(CMistnost& m)
{
    if (m.Podlazi != (int)0x80000000 || strlen(m.Cislo) <= 2)
        return;
    long podlazi = strtol(m.Cislo, nullptr, 10) / 100;
    if (podlazi != 0)
        m.Podlazi = (int)podlazi;
}

// A missing or non-positive floor area from the two dimensions, else 1 m².
void PlochaZRozmeru(CMistnost& m)
{
    if (JeCislo(m.Ap) && m.Ap > 0.0)
        return;
    if (JeCislo(m.rozmer1) && m.rozmer1 > 0.0 && JeCislo(m.rozmer2) && m.rozmer2 > 0.0)
        m.Ap = m.rozmer1 * m.rozmer2;
    else
        m.Ap = 1.0;
}

// An area that a change of the room's adjusted area moves, kept within 0.5 and 40 m².
double OmezPlochu(double plocha)
{
    return plocha < 0.5 ? 0.5 : plocha > 40.0 ? 40.0 : plocha;
}

// The adjusted area from the archive, rounded to hundredths; a room assigned to a plan area
// keeps its own. A room whose only heated area is the floor "f1" with at most one loop moves
// that area, and its loop, by as much as the adjusted area moved.
void UpravenaPlocha(CMistnost& m, double zdrojAup)
{
    if (m.Flags & MISTNOST_PUDORYS)
        return;
    double stara = m.Aup;
    double nova = RoundToDecimals(zdrojAup, 2);
    if (!JeCislo(nova) || nova <= 0.0)
        nova = RoundToDecimals(m.Ap, 2);
    m.Aup = nova;
    double d = stara - nova;
    if (fabs(d) < 0.01 || m.Plochy.Count != 1)
        return;
    CPlocha* p = m.Plochy.Array.At(0);
    if (!p || p->kod.CompareNoCase("f1") != 0 || p->Smycky.Count > 1)
        return;
    double privody = 0.0;
    TIdPtrArray<CUsekSmy>* seznamy[2] = {&p->Useky1, &p->Useky0};
    for (TIdPtrArray<CUsekSmy>* seznam : seznamy)
        for (int k = 0; k < seznam->Count; k++)
            if (seznam->Array.At(k) && JeCislo(seznam->Array.At(k)->hodnota_1))
                privody += seznam->Array.At(k)->hodnota_1;
    p->Plocha = OmezPlochu(p->Plocha - d);
    if (privody > p->Plocha)
        p->Plocha = privody;
    p->Faktor = 1.0;
    p->Plocha2 = p->Plocha;
    if (p->Smycky.Count == 1 && p->Smycky.Array.At(0))
        p->Smycky.Array.At(0)->As = OmezPlochu(p->Smycky.Array.At(0)->As - d);
}

// The panel-circuit values that an imported room starts with.
void VychoziKlimaSystemy(CMistnost& m)
{
    m.PlochaKS = m.Ap;
    m.PodilPlochyKS = 0.7;
    m.tw1KS_H = 38.0;
    m.dtKS_H = 5.0;
    m.tw1KS_C = 16.0;
    m.dtKS_C = 2.0;
    m.QPKS_H = m.QPKS_C = 0;
}

} // namespace ImportMistnosti

using namespace ImportMistnosti;

// ---- Taking over from the archive -----------------------------------------------------

CTeleso::CTeleso(const CTelesoV9& zdroj) : CTeleso()
{
    *this = zdroj;
}

CTeleso& CTeleso::operator=(const CTelesoV9& z)
{
    KatUdaje.ClassID = 14811;
    StrCpyN(KatUdaje.Soubor, z.SouborKat, sizeof KatUdaje.Soubor);
    KatUdaje.ModelID = z.ModelID;
    KatUdaje.TypID = z.TypID;
    KatUdaje.PolozkaID = z.PolozkaID;
    VolbaA = 0;
    tw1_H = z.Teplota1;
    dt_H = fabs(z.Teplota1 - z.Teplota2);
    VolbaC = 1;
    KopirujSpolecneHodnotyTelesa(*this, z);
    QTp_H = z.QTp;
    HodnotaE = z.HodnotaE;
    memset(TextD, 0, sizeof TextD);
    StrCpyN(TextD, z.TextD, sizeof TextD);
    Flags = ((Flags | z.Flags) & 0x7FFFFFFFu) | TELESO_TOPI;
    KatPolozka = nullptr;
    return *this;
}

CMistnost& CMistnost::Import(const CMistnostV9* z)
{
    CALL_STACK_MESSAGE("CMistnost::Import(CMistnostV9*)");
    if (!z)
        return *this;
    VolbaC = 1;
    StrCpyN(Cislo, z->Cislo, sizeof Cislo);
    RozdelCislo();
    StrCpyN(UzivatelskeCislo, z->UzivatelskeCislo, sizeof UzivatelskeCislo);
    StrCpyN(Popis, z->Popis, sizeof Popis);
    Podlazi = z->Podlazi;
    PodlaziZCisla(*this);
    ti_H = z->ti_H;
    Qcm_H = z->Qcm_H;
    Qv_H = z->Qv_H;
    Qpdl = z->Qpdl;
    Pp_H = z->Pp_H;
    ZapocitatQv = z->ZapocitatQv;
    Qdjm = z->Qdjm;
    // Only a room that already holds a value of its own takes the archive's.
    HodnotaA = JeCislo(HodnotaA) && HodnotaA > 0.0 ? z->HodnotaA : Qcm_H;
    VolbaA = z->VolbaA;
    StrCpyN(VytapenaZ, z->VytapenaZ, 8);
    PocetTeles = z->PocetTeles;
    Flags = ((Flags | z->Flags) & 0x3FFFFFFBu) | 0x00C00000u;
    HodnotaB = HodnotaC = NoValue;
    VolbaD = z->VolbaD;
    KQzp = z->KQzp;
    Qzp_H = z->Qzp_H;
    Qjz = z->Qjz;
    VolbaE = z->VolbaE;
    VolbaG = z->VolbaG != 0 ? 1 : 0;
    VolbaI = 1;
    Ap = z->Ap;
    rozmer1 = z->rozmer1;
    rozmer2 = z->rozmer2;
    PlochaZRozmeru(*this);
    td_H = (double)z->td;
    PouzitAup = z->PouzitAup;
    UpravenaPlocha(*this, z->Aup);
    VychoziKlimaSystemy(*this);
    Okna.Array.DeleteAll();
    for (int i = 0; i < z->Okna.Count; i++) {
        const COknoV9* zo = z->Okna.Array.At(i);
        if (!zo)
            continue;
        COkno* o = new COkno;
        KopirujOkno(*o, *zo);
        if (Okna.Array.Add(o) < 0)
            delete o;
    }
    PocetOken = Okna.Count;
    RozdelZatezNaPlochy();
    return *this;
}

CProvozniSkupina& CProvozniSkupina::Import(const CProvozniSkupinaV9* z)
{
    if (!z)
        return *this;
    Cislo = z->Cislo;
    StrCpyN(Nazev, z->Nazev, sizeof Nazev);
    to_H = z->to_H;
    tw1_H = z->tw1_H;
    dt_H = z->dt_H;
    tw2_H = z->tw2_H;
    HodnotaA = z->HodnotaA;
    HodnotaB = z->HodnotaB;
    HodnotaC = z->HodnotaC;
    HodnotaD = z->HodnotaD;
    VolbaA |= z->VolbaA;
    return *this;
}

// ---- Writing the archive --------------------------------------------------------------

namespace {

// The catalogue type of a radiator into the V9 radiator's catalogue block.
void KatalogDoV9(const CKUTelesa& k, CTelesoV9& t)
{
    t.ModelID = k.KatUdaje.ModelID;
    t.TypID = k.KatUdaje.TypID;
    t.PolozkaID = k.KatUdaje.PolozkaID;
    StrCpyN(t.SouborKat, k.KatUdaje.Soubor, sizeof t.SouborKat);
    StrCpyN(t.TOS, k.TOS, sizeof t.TOS);
    t.KatHodnota4 = k.Hodnota4;
    t.Objem = k.Objem;
    if (k.Hodnota12 > 0.0)
        t.Rozmer1 = k.Hodnota12;
    t.LT = k.LT;
    t.Rozmer2 = k.Rozmer2;
    t.n = k.n;
    t.tw1 = k.tw1;
    t.tw2 = k.tw2;
    t.tD = k.tD;
    t.QTn = k.QTn;
    StrCpyN(t.Znacka, k.Znacka, sizeof t.Znacka);
    StrCpyN(t.Model, k.Model, sizeof t.Model);
    StrCpyN(t.Typ, k.Typ, sizeof t.Typ);
    StrCpyN(t.Mena, k.Mena, sizeof t.Mena);
    StrCpyN(t.KatKlic, k.KatKlic, sizeof t.KatKlic);
    StrCpyN(t.Text1, k.Text1, sizeof t.Text1);
    t.Cena = k.Cena;
    t.Hodnota13 = k.Hodnota13;
    t.Hodnota14 = k.Hodnota14;
    t.DruhKorekce = k.DruhKorekce;
    memcpy(t.AT, k.AT, sizeof t.AT);
    t.DruhTlakoveZtraty = k.DruhTlakoveZtraty;
    t.FaktorVykonu = k.FaktorVykonu;
    t.Hodnota9 = k.Hodnota9;
    t.Cislo15 = k.Cislo15;
    t.ParametrTlakoveZtraty = k.ParametrTlakoveZtraty;
    memcpy(t.Z, k.Z, sizeof t.Z);
    StrCpyN(t.Text2, k.Text2, sizeof t.Text2);
    t.Cislo16 = k.Cislo16;
    t.KodVykresu = k.KodVykresu;
    StrCpyN(t.NazevRegPrvku, k.NazevRegPrvku, sizeof t.NazevRegPrvku);
    t.CisloRegPrvku = k.CisloRegPrvku;
    t.dpDef = k.dpDef;
    t.MDef = k.MDef;
    t.dpFix = k.dpFix;
    t.n_C = k.n_C;
    t.tw1_C = k.tw1_C;
    t.tw2_C = k.tw2_C;
    t.tD_C = k.tD_C;
    t.QTc = k.QTc;
}

CTelesoV9* TelesoV9(const CTeleso& r)
{
    CTelesoV9* t = new CTelesoV9;
    if (r.KatPolozka)
        KatalogDoV9(*r.KatPolozka, *t);
    else {
        StrCpyN(t->SouborKat, r.KatUdaje.Soubor, sizeof t->SouborKat);
        t->ModelID = r.KatUdaje.ModelID;
        t->TypID = r.KatUdaje.TypID;
        t->PolozkaID = r.KatUdaje.PolozkaID;
    }
    KopirujSpolecneHodnotyTelesa(*t, r);
    t->QTp = r.QTp_H;
    t->HodnotaE = r.HodnotaE;
    StrCpyN(t->TextD, r.TextD, sizeof t->TextD);
    t->Teplota1 = r.tw1_H;
    t->Teplota2 = r.tw1_H + r.dt_H;
    t->Flags = r.Flags & TELESO_Z_KATALOGU;
    return t;
}

CMistnostV9* MistnostV9(CMistnost& m)
{
    CMistnostV9* v = new CMistnostV9;
    StrCpyN(v->Cislo, m.DejOznaceni(), sizeof v->Cislo);
    StrCpyN(v->UzivatelskeCislo, m.UzivatelskeCislo, sizeof v->UzivatelskeCislo);
    StrCpyN(v->Popis, m.Popis, sizeof v->Popis);
    v->Podlazi = m.Podlazi;
    v->ti_H = m.ti_H;
    v->Qcm_H = m.Qcm_H;
    v->Qv_H = m.Qv_H;
    v->Qpdl = m.Qpdl;
    v->Pp_H = m.Pp_H;
    v->HodnotaA = m.HodnotaA;
    v->Qdjm = m.Qdjm;
    v->Qjz = m.Qjz;
    v->Qzp_H = m.Qzp_H;
    v->VolbaA = m.VolbaA;
    StrCpyN(v->VytapenaZ, m.VytapenaZ, sizeof v->VytapenaZ);
    v->PocetTeles = m.PocetTeles;
    v->VolbaD = m.VolbaD;
    v->VolbaE = m.VolbaE;
    v->VolbaG = m.VolbaG;
    v->ZapocitatQv = m.ZapocitatQv;
    v->KQzp = m.KQzp;
    v->PouzitAup = m.PouzitAup;
    v->rozmer1 = m.rozmer1;
    v->rozmer2 = m.rozmer2;
    v->Aup = m.Aup;
    // The archive knows one area: the adjusted one.
    v->Ap = m.Aup;
    v->Flags = m.Flags & ~(unsigned)MISTNOST_PUDORYS;
    v->td = JeCislo(m.td_H) ? RoundToInt(m.td_H) : (int)0x80000000;
    for (int i = 0; i < m.VytapejiciMistnosti.Count; i++) {
        const CVytapejiciMistnost* z = m.VytapejiciMistnosti.Array.At(i);
        if (!z)
            continue;
        CVytapejiciMistnostV9* l = new CVytapejiciMistnostV9;
        KopirujVazbu(*l, *z);
        if (v->VytapejiciMistnosti.Array.Add(l) < 0)
            delete l;
    }
    for (int i = 0; i < m.Okna.Count; i++) {
        const COkno* z = m.Okna.Array.At(i);
        if (!z)
            continue;
        COknoV9* o = new COknoV9;
        KopirujOkno(*o, *z);
        if (v->Okna.Array.Add(o) < 0)
            delete o;
    }
    for (int i = 0; i < m.Telesa.Count; i++) {
        const CTeleso* z = m.Telesa.Array.At(i);
        if (!z)
            continue;
        CTelesoV9* t = TelesoV9(*z);
        if (v->Telesa.Array.Add(t) < 0)
            delete t;
    }
    return v;
}

} // namespace

int CDataTalvek::DejV9(CDataV9* a)
{
    CALL_STACK_MESSAGE("CDataTalvek::DejV9()");
    if (!a)
        return 1;
    a->H01 = Udaj01;
    a->H02 = Udaj03;
    a->H03 = Udaj02;
    a->H04 = Udaj04;
    // The archive keeps this pair the other way round.
    a->H05 = Udaj06;
    a->H06 = Udaj05;
    a->H07 = Udaj10;
    a->H08 = Udaj11;
    a->H09 = Udaj14;
    a->H10 = Udaj12;
    a->H11 = Udaj13;
    a->H12 = Udaj15;
    a->H13 = Udaj18;
    a->H14 = Udaj16;
    a->H15 = Udaj17;
    a->H16 = Udaj19;
    a->H17 = Udaj20;
    a->H18 = Udaj23;
    a->H19 = Udaj21;
    a->H20 = Udaj22;
    a->H21 = Udaj24;
    a->H22 = Udaj25;
    a->H23 = Udaj26;
    a->H25 = Udaj27;
    a->H26 = Udaj28;
    a->H27 = Udaj29;
    memcpy(a->Priznak, Priznak, sizeof a->Priznak);
    a->ProvozniSkupiny.Array.DeleteAll();
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        if (!ps)
            continue;
        CProvozniSkupinaV9* v = new CProvozniSkupinaV9;
        v->Cislo = ps->Cislo;
        v->Index = ps->Index;
        StrCpyN(v->Nazev, ps->Nazev, sizeof v->Nazev);
        v->to_H = ps->to_H;
        v->tw1_H = ps->tw1_H;
        v->dt_H = ps->dt_H;
        v->tw2_H = ps->tw2_H;
        v->HodnotaA = ps->HodnotaA;
        v->HodnotaB = ps->HodnotaB;
        v->HodnotaC = ps->HodnotaC;
        v->HodnotaD = ps->HodnotaD;
        v->VolbaA = ps->VolbaA;
        for (int i = 0; i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (!m)
                continue;
            CMistnostV9* mv = MistnostV9(*m);
            if (v->Mistnosti.Array.Add(mv) < 0)
                delete mv;
        }
        if (a->ProvozniSkupiny.Array.Add(v) < 0)
            delete v;
    }
    return 1;
}
