// The room data and the V10 room archive: groups, rooms, windows, radiators and heated-room
// links taken over from an archive.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "DataV10.h"
#include "DataV9.h"
#include "ImportMistnosti.h"
#include "KUIzolace.h"
#include "KUPdl.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZakKontejner.h"
#include "Plocha.h"
#include "Podlazi.h"
#include "Smycka.h"
#include "Uloha.h"
#include "trace.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

#include <vector>

using namespace ImportMistnosti;

namespace {

bool JeCislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// Supply minus drop; values beyond any temperature give no return temperature rather than an
// overflow, and a missing operand stays missing.
double Rozdil(double a, double b)
{
    if (isnan(a) || isnan(b))
        return NAN;
    if (!(fabs(a) < 1e300) || !(fabs(b) < 1e300))
        return NoValue;
    return a - b;
}

} // namespace

CVytapejiciMistnost::CVytapejiciMistnost(const CDataV10_VytapejiciMistnost& z) : CVytapejiciMistnost()
{
    StrCpyN(Oznaceni, (const char*)z.Oznaceni, sizeof Oznaceni);
    Qzjm = z.Qzjm;
    Podil = z.Podil;
    CisloSkupiny = z.CisloSkupiny;
    IndexSkupiny = z.IndexSkupiny == '0' ? 0 : z.IndexSkupiny;
}

COkno::COkno(const CDataV10_Okno& z) : COkno()
{
    StrCpyN(Oznaceni, (const char*)z.Oznaceni, sizeof Oznaceni);
    HodnotaA = z.HodnotaA;
    HodnotaB = z.HodnotaB;
    HodnotaC = HodnotaD = 0.0;
    HodnotaE = z.HodnotaE;
}

CTeleso::CTeleso(const CDataV10_Teleso& zdroj) : CTeleso()
{
    *this = zdroj;
}

CTeleso& CTeleso::operator=(const CDataV10_Teleso& z)
{
    KatUdaje = z.KatUdaje;
    tw1_H = z.tw1_H;
    dt_H = z.dt_H;
    StrCpyN(Oznaceni, (const char*)z.Oznaceni, sizeof Oznaceni);
    StrCpyN(Popis, (const char*)z.Popis, sizeof Popis);
    HodnotaB = z.HodnotaB;
    HodnotaC = z.HodnotaC;
    QTp_H = z.QTp_H;
    f1 = z.f1;
    f2 = z.f2;
    f3 = z.f3;
    HodnotaE = z.HodnotaE;
    VolbaF = z.VolbaF;
    Flags = ((Flags | z.Flags) & 0x7FFFFFFFu) | TELESO_TOPI;
    VolbaG = z.VolbaG;
    tw1_C = z.tw1_C;
    dt_C = z.dt_C;
    QTp_C = z.QTp_C;
    KatPolozka = nullptr;
    return *this;
}

CMistnost::CMistnost(const CDataV10_Mistnost& zdroj) : CMistnost()
{
    *this = zdroj;
}

CMistnost& CMistnost::operator=(const CDataV10_Mistnost& z)
{
    CALL_STACK_MESSAGE("CMistnost::operator=(CDataV10_Mistnost&)");
    StrCpyN(Cislo, (const char*)z.Cislo, sizeof Cislo);
    Index = z.Index;
    StrCpyN(UzivatelskeCislo, (const char*)z.UzivatelskeCislo, sizeof UzivatelskeCislo);
    StrCpyN(Popis, (const char*)z.Popis, sizeof Popis);
    StrCpyN(PoznamkaQjz, (const char*)z.PoznamkaQjz, sizeof PoznamkaQjz);
    Podlazi = z.Podlazi;
    ti_H = z.ti_H;
    Qcm_H = z.Qcm_H;
    Qv_H = z.Qv_H;
    Qpdl = z.Qpdl;
    Pp_H = z.Pp_H;
    ZapocitatQv = z.ZapocitatQv;
    Qdjm = z.Qdjm;
    ti_C = z.ti_C;
    Qcm_C = z.Qcm_C;
    HodnotaA = z.HodnotaA;
    StrCpyN(VytapenaZ, (const char*)z.VytapenaZ, 8);
    // No radiators but windows: one radiator is wanted under each window.
    PocetTeles = z.Telesa.Pocet();
    if (PocetTeles == 0 && z.Okna.Pocet() > 0)
        PocetTeles = (int)0x80000000;
    Flags = z.Flags & ~(unsigned)MISTNOST_DUPLIKUJE_SE;
    KQzp = z.KQzp;
    Qzp_H = z.Qzp_H;
    Qjz = z.Qjz;
    VolbaE = z.VolbaE;
    Ap = z.Ap;
    rozmer1 = z.rozmer1;
    rozmer2 = z.rozmer2;
    td_H = (double)z.td;
    PouzitAup = z.PouzitAup;
    Aup = z.Aup;

    VytapejiciMistnosti.Array.DeleteAll();
    for (int i = 0; i < z.VytapejiciMistnosti.Pocet(); i++) {
        CVytapejiciMistnost* v = new CVytapejiciMistnost(*z.VytapejiciMistnosti.At(i));
        if (VytapejiciMistnosti.Array.Add(v) < 0)
            delete v;
    }
    Okna.Array.DeleteAll();
    for (int i = 0; i < z.Okna.Pocet(); i++) {
        COkno* o = new COkno(*z.Okna.At(i));
        if (Okna.Array.Add(o) < 0)
            delete o;
    }
    Telesa.Array.DeleteAll();
    for (int i = 0; i < z.Telesa.Pocet(); i++) {
        CTeleso* t = new CTeleso;
        *t = *z.Telesa.At(i);
        t->Mistnost = this;
        UlozOznaceniTelesa(t, i + 1);
        if (Telesa.Array.Add(t) < 0)
            delete t;
    }
    return *this;
}

CMistnost& CMistnost::Import(const CDataV10_Mistnost* z)
{
    CALL_STACK_MESSAGE("CMistnost::Import(CDataV10_Mistnost*)");
    if (!z)
        return *this;
    VolbaC = 1;
    StrCpyN(Cislo, (const char*)z->Cislo, sizeof Cislo);
    RozdelCislo();
    StrCpyN(UzivatelskeCislo, (const char*)z->UzivatelskeCislo, sizeof UzivatelskeCislo);
    StrCpyN(Popis, (const char*)z->Popis, sizeof Popis);
    GbXmlID = z->Id;
    Podlazi = z->Podlazi;
    PodlaziZCisla(*this);
    ti_H = z->ti_H;
    Qcm_H = z->Qcm_H;
    ti_C = z->ti_C;
    Qcm_C = z->Qcm_C;
    Qv_H = z->Qv_H;
    Qpdl = z->Qpdl;
    Pp_H = z->Pp_H;
    ZapocitatQv = z->ZapocitatQv;
    Qdjm = z->Qdjm;
    // Only a room that already holds a value of its own takes the archive's.
    HodnotaA = JeCislo(HodnotaA) && HodnotaA > 0.0 ? z->HodnotaA : Qcm_H;
    StrCpyN(VytapenaZ, (const char*)z->VytapenaZ, 8);
    PocetTeles = z->Telesa.Pocet();
    Flags = ((Flags | z->Flags) & 0x3FFFFFFBu) | 0x00C00000u;
    HodnotaB = HodnotaC = NoValue;
    KQzp = z->KQzp;
    Qzp_H = z->Qzp_H;
    Qjz = z->Qjz;
    VolbaE = z->VolbaE;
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
    for (int i = 0; i < z->Okna.Pocet(); i++) {
        COkno* o = new COkno(*z->Okna.At(i));
        if (Okna.Array.Add(o) < 0)
            delete o;
    }
    PocetOken = Okna.Count;
    RozdelZatezNaPlochy();
    return *this;
}

CProvozniSkupina& CProvozniSkupina::Import(const CDataV10_ProvozniSkupina* z)
{
    if (!z)
        return *this;
    Cislo = z->Cislo;
    Index = z->Index;
    StrCpyN(Nazev, (const char*)z->Nazev, sizeof Nazev);
    to_H = z->to_H;
    tw1_H = z->tw1_H;
    dt_H = z->dt_H;
    tw2_H = Rozdil(z->tw1_H, z->dt_H);
    HodnotaA = z->k1;
    HodnotaB = z->k2;
    HodnotaC = z->k3;
    HodnotaD = z->k4;
    VolbaA |= (int)z->Flags;
    ti_C = z->ti_C;
    tw1_C = z->tw1_C;
    dt_C = z->dt_C;
    return *this;
}

void PrevezmiPodlaziV10(TIdPtrArray<CPodlazi>& podlazi, const CDataV10& archiv)
{
    for (int i = 0; i < archiv.Podlazi.Count; i++) {
        const CDataV10_Podlazi* z = archiv.Podlazi.Array.At(i);
        if (!z)
            continue;
        double uroven = (double)z->Uroven;
        CPodlazi* p = nullptr;
        for (int k = 0; k < podlazi.Count && !p; k++)
            if (podlazi.Array.At(k) && podlazi.Array.At(k)->cislo == uroven)
                p = podlazi.Array.At(k);
        const bool novy = p == nullptr;
        if (!novy) {
            p->Priznaky |= z->Flags;
        } else {
            p = new CPodlazi;
            p->Priznaky = z->Flags;
            p->cislo = uroven;
        }
        p->vyska_hk = z->vyska_hk;
        p->vyska_hp = z->Vyska2;
        p->Nazev = z->Nazev;
        if (novy && podlazi.Add(p) < 0)
            delete p;
    }
}

void PrevezmiPodlahoveTopeniV10(CMistnost& m, const CDataV10_Mistnost& z)
{
    m.VolbaA = z.C30[1];
    m.VolbaC = z.C30[2];
    m.VolbaG = z.C30[3];
    m.tp = z.R34[0];
    m.An1 = z.R34[1];
    m.VolbaH = z.C36;
    m.VolbaI = z.C37;
    m.DelkaDilatacniPasky = z.R38[0];
    m.DelkaDilatacniListy = z.R38[1];
    StrCpyN(m.RegulaceMistnosti, (const char*)z.RegulaceMistnosti, sizeof m.RegulaceMistnosti);
    m.Qd = z.R41;
    m.cadID = z.C42[0];
    m.IdB = z.C42[1];
    m.KatKonstrukce = z.Kat44;
    m.KatPovrch = z.Kat45;
    m.VolbaJ = z.C46[0];
    m.VolbaK = z.C46[1];
    m.qcm = z.R48;
    m.QcmZPlochy = z.C49;
    m.Qv_C = z.R50[0];
    m.Pp_C = z.R50[1];
    m.HodnotaD_C = z.R50[2];
    m.HodnotaE_C = z.R50[3];
    m.td_C = z.R50[4];
    m.tpm_C = z.R50[5];
}

namespace {

CUsekSmy* UsekZV10(CZaznamVx& z)
{
    CUsekSmy* u = new CUsekSmy;
    u->text = z.S(8);
    u->hodnota_1 = z.D(9);
    u->cislo_1 = z.I(10);
    u->delka_privodu = z.D(11);
    u->hodnota_2 = z.D(12);
    u->hodnota_3 = z.D(13);
    u->cislo_2 = z.I(14);
    u->hodnota_4 = z.D(15);
    u->hodnota_5 = z.D(16);
    u->flags = z.I(1);
    u->ID = z.I(2);
    u->IDMistnosti = z.I(3);
    u->IDSmycky = z.I(4);
    u->hodnota_6 = z.D(17);
    u->hodnota_8 = z.D(19);
    // The two values after it change places.
    u->hodnota_9 = z.D(21);
    u->hodnota_10 = z.D(20);
    u->cislo_3 = z.I(22);
    u->cislo_4 = z.I(5);
    u->cislo_5 = z.I(6);
    u->cislo_6 = z.I(7);
    u->hodnota_7 = z.D(18);
    u->hodnota_11 = z.D(23);
    return u;
}

void UsekyZV10(CVektorVx& zdroj, TIdPtrArray<CUsekSmy>& cil)
{
    TVektorVx<CUsek_Pramlo>& useky = static_cast<TVektorVx<CUsek_Pramlo>&>(zdroj);
    for (int i = 0; i < useky.Pocet(); i++) {
        CUsekSmy* u = UsekZV10(*useky.At(i));
        if (cil.Array.Add(u) < 0)
            delete u;
    }
}

CSmycka* SmyckaZV10(CZaznamVx& z)
{
    CSmycka* s = new CSmycka;
    s->ID = z.I(1);
    s->flags = z.I(2);
    s->cislo = z.I(3);
    s->popis = z.S(9);
    s->As = z.D(12);
    s->AOZ = z.D(15);
    s->APZ = z.D(14);
    s->QSp = z.D(16);
    s->roztecPZ = z.I(17);
    s->roztecOZ = z.I(18);
    s->Lpz = z.D(19);
    s->Loz = z.D(20);
    s->QAs = z.D(21);
    s->hodnota2 = z.D(23);
    s->fixSpad = z.I(25);
    s->Lpu = z.D(26);
    s->Lzu = z.D(27);
    s->Lcp = z.D(28);
    s->Lcz = z.D(29);
    s->M = z.D(30);
    s->dpS = z.D(31);
    s->hodnota4 = z.D(33);
    s->hodnota5 = z.D(34);
    s->tw1 = z.D(35);
    s->zeta = z.D(24);
    s->sigma = z.D(13);
    s->qpz = z.D(38);
    s->hodnota7 = z.D(39);
    StrCpyN(s->kod, (const char*)z.S(48), sizeof s->kod);
    s->hodnota8 = z.D(10);
    s->hodnota9 = z.D(11);
    s->cisloA = z.I(6);
    s->cisloB = z.I(7);
    s->tw1_C = z.D(50);
    s->QSp_C = z.D(51);
    s->dt_C = z.D(52);
    s->dpUsek = z.D(53);
    s->dps = z.D(54);
    s->hodnota10 = z.D(55);
    s->hodnota11 = z.D(22);
    s->hodnota12 = z.D(36);
    s->tpz = z.D(37);
    s->pracovni1 = z.D(40);
    s->pracovni2 = z.D(41);
    return s;
}

} // namespace

void PrevezmiPlochyV10(CMistnost& m, const CDataV10_Mistnost& z)
{
    for (int i = 0; i < z.Plochy.Pocet(); i++) {
        CPlocha_Pramlo& zp = *z.Plochy.At(i);
        CPlocha* p = new CPlocha;
        p->ID = zp.I(1);
        p->KatKonstrukce.ClassID = 16021;
        p->KatKonstrukce.PolozkaID = zp.I(3);
        p->KatPovrch.ClassID = 16023;
        p->KatPovrch.PolozkaID = zp.I(4);
        p->Flags = (unsigned)zp.I(2);
        p->Cislo2 = zp.I(5);
        p->Plocha = zp.D(9);
        p->tPodPodlahou = zp.D(10);
        p->tPovrchu = zp.D(11);
        p->Faktor = zp.D(12);
        p->Plocha2 = zp.D(13);
        p->SumaUseku = zp.D(14);
        p->PlochaSmycek = zp.D(15);
        p->Hodnota2 = zp.D(16);
        p->Hodnota1 = zp.D(8);
        p->Hodnota3 = zp.D(17);
        p->Hodnota4 = zp.D(18);
        p->Nazev = zp.S(6);
        p->kod = zp.S(7);
        p->tPovrchu_C = zp.D(19);
        p->HodnotaChlazeni = zp.D(20);
        p->tPodPodlahou_C = zp.D(21);
        p->Mistnost = &m;
        TVektorVx<CSmycka_Pramlo>& smycky = static_cast<TVektorVx<CSmycka_Pramlo>&>(zp.V(22));
        for (int k = 0; k < smycky.Pocet(); k++) {
            CSmycka* s = SmyckaZV10(*smycky.At(k));
            s->plocha = p;
            if (p->Smycky.Array.Add(s) < 0) {
                delete s;
                continue;
            }
            TRACE_INFO("\xC8S " << s->Dej_Oznaceni());
        }
        UsekyZV10(zp.V(23), p->Useky1);
        UsekyZV10(zp.V(24), p->Useky0);
        if (m.Plochy.Array.Add(p) < 0)
            delete p;
    }
}

void PrevezmiKapalinuASpojeV10(CUloha& uloha, const CDataV10& archiv)
{
    CKapalina& k = uloha.Kapalina;
    CKapalina_Pramlo& z = const_cast<CKapalina_Pramlo&>(archiv.Kapalina);
    k.KatUdaje = z.K(1);
    k.CisloA = z.I(2);
    k.PolozkaID = z.I(3);
    StrCpyN(k.Kod, (const char*)z.S(4), sizeof k.Kod);
    StrCpyN(k.Nazev, (const char*)z.S(5), sizeof k.Nazev);
    k.Hodnota = z.D(6);
    uloha.Poznamka = z.S(7);
    k.Parametry.Array.DeleteAll();
    TVektorVx<CParamKapaliny_Pramlo>& radky = static_cast<TVektorVx<CParamKapaliny_Pramlo>&>(z.V(8));
    for (int i = 0; i < radky.Pocet(); i++) {
        CParamKapaliny_Pramlo& zr = *radky.At(i);
        CParametryKapaliny* r = new CParametryKapaliny;
        r->Znacka = zr.I(1);
        r->t = zr.D(2);
        r->Hodnota2 = zr.D(3);
        r->ro = zr.D(4);
        r->c = zr.D(5);
        r->Hodnota5 = zr.D(6);
        r->ni = zr.D(7);
        if (k.Parametry.Array.Add(r) < 0)
            delete r;
    }

    uloha.Spoje.Array.DeleteAll();
    for (int i = 0; i < archiv.Spoje.Pocet(); i++) {
        CSpoj_Pramlo& zs = *archiv.Spoje.At(i);
        CSpoj* s = new CSpoj;
        s->ID = zs.I(2);
        s->cislo1 = zs.I(3);
        s->cislo2 = zs.I(1);
        s->text = zs.S(4);
        UsekyZV10(zs.V(5), s->Useky1);
        UsekyZV10(zs.V(6), s->Useky2);
        if (uloha.Spoje.Array.Add(s) < 0)
            delete s;
    }
}

namespace {

CVrstva* VrstvaZV10(CZaznamVx& z)
{
    CVrstva* v = new CVrstva;
    v->Id = z.I(1);
    v->Cislo2 = z.I(2);
    v->Tloustka = z.D(3);
    v->Cislo3 = z.I(4);
    v->R = z.D(5);
    v->Lambda = z.D(6);
    v->Nazev = z.S(7);
    return v;
}

void VrstvyZV10(CVektorVx& zdroj, TIdPtrArray<CVrstva>& cil)
{
    TVektorVx<CVrstva_Pramlo>& vrstvy = static_cast<TVektorVx<CVrstva_Pramlo>&>(zdroj);
    for (int i = 0; i < vrstvy.Pocet(); i++) {
        CVrstva* v = VrstvaZV10(*vrstvy.At(i));
        if (cil.Array.Add(v) < 0)
            delete v;
    }
}

CKomponent* KomponentZV10(CZaznamVx& z)
{
    CKomponent* k = new CKomponent;
    k->KatUdaje.PolozkaID = z.I(1);
    k->CisloA = z.I(1);
    k->PolozkaCislo = z.I(2);
    k->ModelCislo = z.I(3);
    k->CisloD = z.I(4);
    k->Mena = z.I(5);
    k->RealE = z.D(6);
    k->Cena = z.D(7);
    k->Popis = z.S(9);
    k->ObjCislo = z.S(10);
    k->Typ = z.S(11);
    k->Rozmer = z.S(12);
    k->CisloC = z.I(13);
    k->RealB = z.D(14);
    return k;
}

void KomponentyZV10(CVektorVx& zdroj, TIdPtrArray<CKomponent>& cil)
{
    TVektorVx<CKomponent_Pramlo>& komponenty = static_cast<TVektorVx<CKomponent_Pramlo>&>(zdroj);
    for (int i = 0; i < komponenty.Pocet(); i++) {
        CKomponent* k = KomponentZV10(*komponenty.At(i));
        if (cil.Array.Add(k) < 0)
            delete k;
    }
}

void StopaPolozky(const char* druh, const structKatUdaje& k)
{
    TRACE_INFO(druh << k.ClassID << "; " << k.Soubor << "; " << k.ModelID << "; " << k.TypID << "; " << k.PolozkaID);
}

} // namespace

void PrevezmiKatalogPodlahV10(CKUPdl& katalog, const CDataV10& archiv)
{
    katalog.Konstrukce.Array.DeleteAll();
    for (int i = 0; i < archiv.Konstrukce.Pocet(); i++) {
        CKonstrukce_Pramlo& z = *archiv.Konstrukce.At(i);
        CKonstrukce* k = new CKonstrukce;
        k->KatUdaje = z.K(1);
        k->KatUdaje.ClassID = 16021;
        k->OdkazTrubky = z.K(2);
        k->Cislo1 = z.I(3);
        k->Cislo2 = z.I(4);
        k->Real1 = z.D(5);
        k->Real2 = z.D(6);
        k->Real3 = z.D(7);
        k->Cislo3 = z.I(8);
        k->Nazev = z.S(9);
        k->DNTrubky = z.I(10);
        k->Cislo5 = z.I(11);
        k->Real4 = z.D(12);
        k->Cislo6 = z.I(13);
        VrstvyZV10(z.V(14), k->Vrstvy);
        KomponentyZV10(z.V(15), k->Komponenty);
        StopaPolozky("Konstrukce ", k->KatUdaje);
        if (!katalog.Zarad(k))
            delete k;
    }
    katalog.Povrchy.Array.DeleteAll();
    for (int i = 0; i < archiv.Povrchy.Pocet(); i++) {
        CPovrch_Pramlo& z = *archiv.Povrchy.At(i);
        CPovrch* p = new CPovrch;
        p->KatUdaje = z.K(1);
        p->KatUdaje.ClassID = 16023;
        p->Cislo = z.I(2);
        p->Hodnota = z.D(3);
        p->Nazev = z.S(4);
        VrstvyZV10(z.V(5), p->Vrstvy);
        StopaPolozky("Povrch ", p->KatUdaje);
        if (!katalog.Zarad(p))
            delete p;
    }
    katalog.Komponenty.Array.DeleteAll();
    KomponentyZV10(const_cast<CDataV10&>(archiv).Komponenty, katalog.Komponenty);
}

void PrevezmiTypyTrubekV10(CKUZak& katalog, const CDataV10& archiv)
{
    for (int i = 0; i < archiv.Trubky.Pocet(); i++) {
        CKUTrubky_Pramlo& z = *archiv.Trubky.At(i);
        if (katalog.Najdi(z.K(1)))
            continue;
        CKUTrubky* t = new CKUTrubky;
        t->KatUdaje = z.K(1);
        t->TypID = z.I(2);
        t->KC = z.I(3);
        StrCpyN(t->Znacka, (const char*)z.S(4), sizeof t->Znacka);
        StrCpyN(t->ZkratkaZnacky, (const char*)z.S(5), sizeof t->ZkratkaZnacky);
        StrCpyN(t->NazevTypu, (const char*)z.S(6), sizeof t->NazevTypu);
        StrCpyN(t->KCDos, (const char*)z.S(7), sizeof t->KCDos);
        StrCpyN(t->Text1, (const char*)z.S(8), sizeof t->Text1);
        StrCpyN(t->Text2, (const char*)z.S(9), sizeof t->Text2);
        t->Poznamka = z.S(10);
        t->DrsnostKat = z.D(11);
        // A roughness outside 0 to 100 is none: the catalogue's stands in.
        double d = z.D(12);
        t->Drsnost = !isnan(d) && d >= 0.0 && d <= 100.0 ? d : z.D(11);
        double* realy[9] = {&t->Lambda, &t->Alfa, &t->PN, &t->tn, &t->tMax, &t->tMin, &t->C, &t->SDR, &t->S};
        for (int k = 0; k < 9; k++)
            *realy[k] = z.D(13 + k);
        int* cela[14] = {&t->Rezerva1,   &t->Rezerva2,         &t->Konstrukce1, &t->Konstrukce2,
                         &t->KyslikovaBariera, &t->Material, &t->MSR,         &t->Zivotnost,
                         &t->ZadavatMSR, &t->ZadavatZivotnost, &t->ZadavatTmax, &t->ZadavatTmin,
                         &t->ZadavatSDR, &t->ZadavatS};
        for (int k = 0; k < 14; k++)
            *cela[k] = z.I(22 + k);
        TVektorVx<CDNTrubky_Pramlo>& radky = static_cast<TVektorVx<CDNTrubky_Pramlo>&>(z.V(37));
        for (int k = 0; k < radky.Pocet(); k++) {
            CDNTrubky_Pramlo& zr = *radky.At(k);
            CDNTrubky* r = new CDNTrubky;
            r->PrumerID = zr.I(1);
            r->Rezerva = zr.I(2);
            r->DN = zr.I(3);
            StrCpyN(r->Specifikace, (const char*)zr.S(4), sizeof r->Specifikace);
            StrCpyN(r->DatumZmeny, (const char*)zr.S(5), sizeof r->DatumZmeny);
            StrCpyN(r->Rozmer, (const char*)zr.S(6), sizeof r->Rozmer);
            StrCpyN(r->Mena, (const char*)zr.S(7), sizeof r->Mena);
            StrCpyN(r->ObjednaciCislo, (const char*)zr.S(8), sizeof r->ObjednaciCislo);
            double* hodnoty[11] = {&r->Cena, &r->d2f, &r->dc, &r->r1, &r->r2, &r->w,
                                   &r->m, &r->RezervaReal1, &r->RezervaReal2, &r->d1, &r->s};
            for (int h = 0; h < 11; h++)
                *hodnoty[h] = zr.D(9 + h);
            r->PotlaceniVyberu = zr.I(20);
            r->Typ = t;
            if (t->Prumery.Add(r) < 0)
                delete r;
        }
        StopaPolozky("KUTrubky ", t->KatUdaje);
        if (!katalog.Zarad(t))
            delete t;
    }
}

void PrevezmiTypyIzolaceV10(CKUZak& katalog, const CDataV10& archiv)
{
    for (int i = 0; i < archiv.Izolace.Pocet(); i++) {
        CKUIzolace_Pramlo& z = *archiv.Izolace.At(i);
        if (katalog.Najdi(z.K(1)))
            continue;
        CKUIzolace* iz = new CKUIzolace;
        iz->KatUdaje = z.K(1);
        iz->KC = z.I(2);
        iz->Znacka = z.S(3);
        iz->NazevModelu = z.S(4);
        StrCpyN(iz->ZkratkaZnacky, (const char*)z.S(5), sizeof iz->ZkratkaZnacky);
        TVektorVx<CRadaIzolace_Pramlo>& rady = static_cast<TVektorVx<CRadaIzolace_Pramlo>&>(z.V(6));
        for (int k = 0; k < rady.Pocet(); k++) {
            CRadaIzolace_Pramlo& zr = *rady.At(k);
            CRadaIzolace* r = new CRadaIzolace;
            r->Cislo0 = zr.I(1);
            r->KC = zr.I(2);
            r->Cislo2 = zr.I(3);
            r->Cislo3 = zr.I(4);
            r->Znacka = zr.S(5);
            StrCpyN(r->KCDos, (const char*)zr.S(6), sizeof r->KCDos);
            r->OznaceniTypu = zr.S(7);
            r->Text = zr.S(8);
            r->Provedeni = zr.I(9);
            r->PovrchovaUprava = zr.I(10);
            r->Material = zr.S(11);
            r->tMax = zr.I(12);
            r->Cislo4 = zr.I(13);
            r->Lambda = zr.D(14);
            r->tLambda = zr.I(15);
            r->KodPrepoctu = zr.I(16);
            r->Hodnota2 = zr.D(17);
            r->Hodnota3 = zr.D(18);
            r->Text4 = zr.S(19);
            r->Text5 = zr.S(20);
            r->SouborKat = zr.S(21);
            r->Izolace = iz;
            TVektorVx<CDNIzolace_Pramlo>& radky = static_cast<TVektorVx<CDNIzolace_Pramlo>&>(zr.V(22));
            for (int n = 0; n < radky.Pocet(); n++) {
                CDNIzolace_Pramlo& zd = *radky.At(n);
                CDNIzolace* d = new CDNIzolace;
                d->Cislo0 = zd.I(1);
                d->Radek = zd.I(2);
                d->Cislo2 = zd.I(3);
                d->Cislo3 = zd.I(4);
                d->Cislo4 = zd.I(5);
                d->Tloustka = zd.D(6);
                d->d2 = zd.D(7);
                d->Hodnota3 = zd.D(8);
                d->Hodnota4 = zd.D(9);
                d->Hodnota5 = zd.D(10);
                StrCpyN(d->Text1, (const char*)zd.S(11), sizeof d->Text1);
                StrCpyN(d->Text2, (const char*)zd.S(12), sizeof d->Text2);
                // Both numbers after the texts take the row's last one.
                d->Cislo5 = zd.I(14);
                d->Cislo6 = zd.I(14);
                d->Rada = r;
                if (r->Rozmery.Add(d) < 0)
                    delete d;
            }
            if (iz->Rady.Array.Add(r) < 0)
                delete r;
        }
        StopaPolozky("KUIzolace ", iz->KatUdaje);
        if (!katalog.Zarad(iz))
            delete iz;
    }
}

void PrevezmiTypyVentiluV10(CKUZak& katalog, const CDataV10& archiv)
{
    for (int i = 0; i < archiv.Ventily.Pocet(); i++) {
        CKUVentilu_Pramlo& z = *archiv.Ventily.At(i);
        if (katalog.Najdi(z.K(1)))
            continue;
        CKUVentilu* v = new CKUVentilu;
        v->KatUdaje = z.K(1);
        v->Priznaky = z.I(2);
        v->KC = z.I(3);
        v->Model = z.I(4);
        v->Kod = z.I(5);
        StrCpyN(v->Zkratka, (const char*)z.S(6), sizeof v->Zkratka);
        StrCpyN(v->DalsiText, (const char*)z.S(7), sizeof v->DalsiText);
        StrCpyN(v->Znacka, (const char*)z.S(8), sizeof v->Znacka);
        StrCpyN(v->NazevModelu, (const char*)z.S(9), sizeof v->NazevModelu);
        StrCpyN(v->OznaceniTypu, (const char*)z.S(10), sizeof v->OznaceniTypu);
        StrCpyN(v->Provedeni, (const char*)z.S(11), sizeof v->Provedeni);
        StrCpyN(v->ZkratkaZnacky, (const char*)z.S(12), sizeof v->ZkratkaZnacky);
        TVektorVx<CDNVentilu_Pramlo>& velikosti = static_cast<TVektorVx<CDNVentilu_Pramlo>&>(z.V(15));
        for (int k = 0; k < velikosti.Pocet(); k++) {
            CDNVentilu_Pramlo& zd = *velikosti.At(k);
            CDNVentilu* d = new CDNVentilu;
            d->Rezerva = zd.I(1);
            d->IdPolozky = zd.I(2);
            d->DN = zd.I(3);
            d->IndexDN = zd.I(4);
            d->kvs = zd.D(5);
            d->Parametr2 = zd.D(6);
            d->Parametr3 = zd.D(7);
            d->Parametr4 = zd.D(8);
            d->Fc = zd.I(14);
            d->Parametr5 = zd.D(9);
            d->Parametr1 = zd.D(10);
            d->Vmin = zd.D(12);
            d->Vmax = zd.D(13);
            d->NpMax = zd.D(11);
            d->SetD = zd.I(15);
            d->SetH = zd.I(16);
            d->Parametr6 = zd.I(17);
            StrCpyN(d->Rozmer, (const char*)zd.S(18), sizeof d->Rozmer);
            d->Typ = v;
            TVektorVx<CNastA_Pramlo>& radkyA = static_cast<TVektorVx<CNastA_Pramlo>&>(zd.V(19));
            for (int n = 0; n < radkyA.Pocet(); n++) {
                CNastA_Pramlo& za = *radkyA.At(n);
                CNastA* a = new CNastA;
                a->PC = za.I(1);
                a->Alfa = za.D(2);
                a->Np = za.D(3);
                StrCpyN(a->Pr, (const char*)za.S(4), sizeof a->Pr);
                a->kv = za.D(5);
                a->Xp = za.D(6);
                a->Priznak = za.I(7);
                a->Parametr = za.D(8);
                if (d->NastaveniA.Array.Add(a) < 0)
                    delete a;
            }
            TVektorVx<CNastB_Pramlo>& radkyB = static_cast<TVektorVx<CNastB_Pramlo>&>(zd.V(20));
            for (int n = 0; n < radkyB.Pocet(); n++) {
                CNastB_Pramlo& zb = *radkyB.At(n);
                CNastB* b = new CNastB;
                b->PC = zb.I(1);
                b->Cislo = zb.I(2);
                b->Hodnota = zb.D(3);
                b->V = zb.D(4);
                if (d->NastaveniB.Array.Add(b) < 0)
                    delete b;
            }
            if (v->SeznamDN.Array.Add(d) < 0)
                delete d;
        }
        StopaPolozky("KUVentilu ", v->KatUdaje);
        if (!katalog.Zarad(v))
            delete v;
    }
}

namespace {

// A link of the imported data against a link of the job: equal labels, and equal group
// numbers when both give one.
template <class Z> bool StejnaVazba(const char* oznaceni, int skupina, const Z& z)
{
    if (strcmp(oznaceni ? oznaceni : "", z.Oznaceni) != 0)
        return false;
    return skupina < 0 || z.CisloSkupiny < 0 || skupina == z.CisloSkupiny;
}

// The change test for one imported room: its links (label and group of each, in a list), its
// heated-from text; 1 changed, 0 the same, -1 the room is passed over.
struct VazbaImportu
{
    const char* oznaceni;
    int skupina;
};

int ZmenaMistnosti(CProvozniSkupina& cil, const char* cislo, const std::vector<VazbaImportu>& vazby,
                   const char* vytapenaZ)
{
    if (!vytapenaZ)
        vytapenaZ = "";
    if (vazby.empty() && !*vytapenaZ)
        return -1;
    CMistnost* j = cil.NajdiMistnost(cislo);
    if (!j)
        return -1;
    if ((int)vazby.size() != j->VytapejiciMistnosti.Count)
        return 1;
    for (const VazbaImportu& v : vazby) {
        bool nalezena = false;
        for (int k = 0; k < j->VytapejiciMistnosti.Count && !nalezena; k++) {
            const CVytapejiciMistnost* w = j->VytapejiciMistnosti.Array.At(k);
            nalezena = w && StejnaVazba(v.oznaceni, v.skupina, *w);
        }
        if (!nalezena)
            return 1;
    }
    if (vazby.empty() && strcmp(vytapenaZ, j->VytapenaZ) != 0)
        return 1;
    return 0;
}

} // namespace

int CProvozniSkupina::ZmenilyseVazbyV10(const CDataV10_ProvozniSkupina* skupina)
{
    if (!skupina)
        return 0;
    for (int i = 0; i < skupina->Mistnosti.Count; i++) {
        const CDataV10_Mistnost* r = skupina->Mistnosti.Array.At(i);
        if (!r)
            continue;
        std::vector<VazbaImportu> vazby;
        for (int k = 0; k < r->VytapejiciMistnosti.Pocet(); k++)
            if (const CDataV10_VytapejiciMistnost* v = r->VytapejiciMistnosti.At(k))
                vazby.push_back({(const char*)v->Oznaceni, v->CisloSkupiny});
        const CString cislo = r->DejOznaceni();
        if (ZmenaMistnosti(*this, cislo, vazby, r->VytapenaZ) == 1)
            return 1;
    }
    return 0;
}

int CProvozniSkupina::ZmenilyseVazbyV9(const CProvozniSkupinaV9* skupina)
{
    if (!skupina)
        return 0;
    for (int i = 0; i < skupina->Mistnosti.Count; i++) {
        const CMistnostV9* r = skupina->Mistnosti.Array.At(i);
        if (!r)
            continue;
        std::vector<VazbaImportu> vazby;
        for (int k = 0; k < r->VytapejiciMistnosti.Count; k++)
            if (const CVytapejiciMistnostV9* v = r->VytapejiciMistnosti.Array.At(k))
                vazby.push_back({v->Oznaceni, v->CisloSkupiny});
        char cislo[sizeof r->Cislo + 1], vytapena[sizeof r->VytapenaZ + 1];
        StrCpyN(cislo, r->Cislo, sizeof cislo);
        StrCpyN(vytapena, r->VytapenaZ, sizeof vytapena);
        if (ZmenaMistnosti(*this, cislo, vazby, vytapena) == 1)
            return 1;
    }
    return 0;
}
