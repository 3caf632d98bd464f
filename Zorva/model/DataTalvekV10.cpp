// The room data and the V10 room archive: groups, rooms, windows, radiators and heated-room
// links taken over from an archive.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "DataV10.h"
#include "ImportMistnosti.h"
#include "Podlazi.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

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
