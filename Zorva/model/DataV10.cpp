#include "DataV10.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "PrenosPoli.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

// ---- Record vector ----------------------------------------------------------------------

void CVektorVx::Vyprazdni()
{
    for (CRoot* z : Prvky)
        delete z;
    Prvky.clear();
}

BOOL CVektorVx::Nacti(CIdStream& stream)
{
    int znacka = 0, pocet = 0;
    if (!stream.Read(&znacka, 4))
        return FALSE;
    if (znacka != Znacka) {
        stream.SetStatus(idsRead, 0);
        return FALSE;
    }
    if (!stream.Read(&pocet, 4))
        return FALSE;
    if (pocet < 0) {
        stream.SetStatus(idsRead, 0);
        return FALSE;
    }
    for (int i = 0; i < pocet; i++) {
        CRoot* z = Novy(Trida);
        if (!z) {
            stream.SetStatus(idsRegistration, 0);
            return FALSE;
        }
        // A null object is no record of the element class.
        BOOL prazdny = FALSE;
        if (!stream.Get(*z, &prazdny) || prazdny) {
            if (prazdny)
                stream.SetStatus(idsRegistration, 0);
            delete z;
            return FALSE;
        }
        Prvky.push_back(z);
    }
    return TRUE;
}

BOOL CVektorVx::Uloz(CIdStream& stream) const
{
    int znacka = Znacka, pocet = Pocet();
    if (!stream.Write(&znacka, 4) || !stream.Write(&pocet, 4))
        return FALSE;
    for (CRoot* z : Prvky)
        if (!stream.Put(*z))
            return FALSE;
    return TRUE;
}

// ---- Records kept by position -----------------------------------------------------------

CZaznamVx::CZaznamVx(WORD trida, const char* rozlozeni, const WORD* vektory) : Trida(trida)
{
    for (const char* c = rozlozeni; *c; c++) {
        if (*c == ' ')
            continue;
        Pole p;
        p.Druh = *c;
        p.I = 0;
        p.C = 0;
        p.D = 0.0;
        p.V = nullptr;
        if (*c == 'V')
            p.V = new CVektorVx(*vektory++, NovyZaznamVx);
        Pole_.push_back(p);
    }
}

CZaznamVx::~CZaznamVx()
{
    for (Pole& p : Pole_)
        delete p.V;
}

BOOL CZaznamVx::Prenes(CPrenos& p, Pole& pole)
{
    switch (pole.Druh) {
    case 'i': return p.Int(pole.I);
    case 'd': return p.Dbl(pole.D);
    case 'b': return p.Znak(pole.C);
    case 's': return p.Text8(pole.S);
    case 't': return p.Zapis ? p.S.WriteString(pole.S) : p.S.ReadString(pole.S);
    case 'K': return p.Kat(pole.K);
    case 'V': return p.Zapis ? pole.V->Uloz(p.S) : pole.V->Nacti(p.S);
    case 'L': {
        int n = (int)pole.L.size();
        if (!p.Int(n))
            return FALSE;
        if (p.Zapis) {
            for (int& x : pole.L)
                if (!p.Int(x))
                    return FALSE;
            return TRUE;
        }
        if (n < 0) {
            p.S.SetStatus(idsRead, 0);
            return FALSE;
        }
        for (int i = 0; i < n; i++) {
            int x = 0;
            if (!p.Int(x))
                return FALSE;
            pole.L.push_back(x);
        }
        return TRUE;
    }
    }
    return FALSE;
}

BOOL CZaznamVx::Load(CIdStream& stream)
{
    CPrenos p(stream, false);
    BOOL ok = TRUE;
    for (size_t i = 0; ok && i < Pole_.size(); i++)
        ok = Prenes(p, Pole_[i]);
    PoNacteni();
    return ok;
}

BOOL CZaznamVx::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    CZaznamVx& z = const_cast<CZaznamVx&>(*this);
    for (size_t i = 0; i < Pole_.size(); i++)
        if (!z.Prenes(p, z.Pole_[i]))
            return FALSE;
    return TRUE;
}

namespace {

bool JeCislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

const WORD wUseky2[] = {50119, 50119};
const WORD wPlocha[] = {50120, 50119, 50119};
const WORD wKapalina[] = {14870};
const WORD wDNVentilu[] = {50123, 50124};
const WORD wKUVentilu[] = {50125};
const WORD wKUTrubky[] = {50127};
const WORD wRadaIzolace[] = {50129};
const WORD wKUIzolace[] = {50130};
const WORD wKonstrukce[] = {50132, 50133};
const WORD wPovrch[] = {50132};

} // namespace

CParamKapaliny_Pramlo::CParamKapaliny_Pramlo() : CZaznamVx(ClassID, "i dddddd") {}
void CParamKapaliny_Pramlo::PoNacteni() {}

CKapalina_Pramlo::CKapalina_Pramlo() : CZaznamVx(ClassID, "K ii ss d s V", wKapalina) {}
void CKapalina_Pramlo::PoNacteni()
{
    // The fluid's catalogue item: its item from integer 3, its type from the number that
    // its first text begins with.
    K(1).PolozkaID = I(3);
    K(1).TypID = (int)strtol((const char*)S(4), nullptr, 10);
}

CUsek_Pramlo::CUsek_Pramlo() : CZaznamVx(ClassID, "iiiiiii s d i ddd i ddddddd i d") {}
void CUsek_Pramlo::PoNacteni() {}

CSmycka_Pramlo::CSmycka_Pramlo()
    : CZaznamVx(ClassID, "iiiiiii b s ddddddd ii dddddd i ddddddddddddddddd i dddd s i dddddd")
{
}
void CSmycka_Pramlo::PoNacteni() {}

CPlocha_Pramlo::CPlocha_Pramlo() : CZaznamVx(ClassID, "iiiii ss dddddddddddddd VVV", wPlocha) {}
void CPlocha_Pramlo::PoNacteni() {}

CSpoj_Pramlo::CSpoj_Pramlo() : CZaznamVx(ClassID, "iii s VV", wUseky2) {}
void CSpoj_Pramlo::PoNacteni() {}

CNastA_Pramlo::CNastA_Pramlo() : CZaznamVx(ClassID, "i dd s dd i d") {}
void CNastA_Pramlo::PoNacteni() {}

CNastB_Pramlo::CNastB_Pramlo() : CZaznamVx(ClassID, "ii dd") {}
void CNastB_Pramlo::PoNacteni() {}

CDNVentilu_Pramlo::CDNVentilu_Pramlo() : CZaznamVx(ClassID, "iiii ddddddddd iiii s VV", wDNVentilu) {}
void CDNVentilu_Pramlo::PoNacteni() {}

CKUVentilu_Pramlo::CKUVentilu_Pramlo() : CZaznamVx(ClassID, "K iiii sssssss ii V", wKUVentilu), Nestorovane(0) {}

CDNTrubky_Pramlo::CDNTrubky_Pramlo() : CZaznamVx(ClassID, "iii sssss ddddddddddd i") {}
void CDNTrubky_Pramlo::PoNacteni()
{
    // A missing inner diameter, m, from the outer diameter and the wall thickness, mm.
    double& d = D(10);
    double dv = D(18), s = D(19);
    if ((!JeCislo(d) || d <= 0.0) && !isnan(dv) && dv > 0.0 && !isnan(s) && s > 0.0)
        d = (dv - 2.0 * s) / 1000.0;
}

CKUTrubky_Pramlo::CKUTrubky_Pramlo()
    : CZaznamVx(ClassID, "K ii sssssss ddddddddddd iiiiiiiiiiiiii L V", wKUTrubky)
{
}
void CKUTrubky_Pramlo::PoNacteni() {}

CDNIzolace_Pramlo::CDNIzolace_Pramlo() : CZaznamVx(ClassID, "iiiii ddddd ss ii") {}
void CDNIzolace_Pramlo::PoNacteni() {}

CRadaIzolace_Pramlo::CRadaIzolace_Pramlo() : CZaznamVx(ClassID, "iiii t s tt ii t ii d ii dd ttt V", wRadaIzolace) {}
void CRadaIzolace_Pramlo::PoNacteni() {}

CKUIzolace_Pramlo::CKUIzolace_Pramlo() : CZaznamVx(ClassID, "K i sss V", wKUIzolace) {}
void CKUIzolace_Pramlo::PoNacteni() {}

CVrstva_Pramlo::CVrstva_Pramlo() : CZaznamVx(ClassID, "ii d i dd s") {}
void CVrstva_Pramlo::PoNacteni() {}

CKomponent_Pramlo::CKomponent_Pramlo() : CZaznamVx(ClassID, "iiiii dd sssss i d") {}
void CKomponent_Pramlo::PoNacteni() {}

CKonstrukce_Pramlo::CKonstrukce_Pramlo() : CZaznamVx(ClassID, "KK ii ddd i s ii d i VV", wKonstrukce) {}
void CKonstrukce_Pramlo::PoNacteni() {}

CPovrch_Pramlo::CPovrch_Pramlo() : CZaznamVx(ClassID, "K i d t V", wPovrch) {}
void CPovrch_Pramlo::PoNacteni() {}

CKUTelesa_QN22::CKUTelesa_QN22()
    : CZaznamVx(ClassID, "K s iii dddd iiii dddddddddddd ii d s ddddd ddddd ddddd i i sssssss ii s i i d i dddd d")
{
    K(1).ClassID = ClassID;
    D(28) = NoValue;
    I(46) = 1;
    I(58) = -1;
    D(59) = NoValue;
    D(61) = 12.0;
    D(62) = 18.0;
    D(63) = 26.0;
    D(65) = 1.0;
}
void CKUTelesa_QN22::PoNacteni()
{
    for (int pole : {17, 19})
        if (!isnan(D(pole)) && D(pole) < 0.0)
            D(pole) = 0.0;
}

CRoot* NovyZaznamVx(WORD trida)
{
    switch (trida) {
    case CParamKapaliny_Pramlo::ClassID: return new CParamKapaliny_Pramlo;
    case CKapalina_Pramlo::ClassID: return new CKapalina_Pramlo;
    case CUsek_Pramlo::ClassID: return new CUsek_Pramlo;
    case CSmycka_Pramlo::ClassID: return new CSmycka_Pramlo;
    case CPlocha_Pramlo::ClassID: return new CPlocha_Pramlo;
    case CSpoj_Pramlo::ClassID: return new CSpoj_Pramlo;
    case CNastA_Pramlo::ClassID: return new CNastA_Pramlo;
    case CNastB_Pramlo::ClassID: return new CNastB_Pramlo;
    case CDNVentilu_Pramlo::ClassID: return new CDNVentilu_Pramlo;
    case CKUVentilu_Pramlo::ClassID: return new CKUVentilu_Pramlo;
    case CDNTrubky_Pramlo::ClassID: return new CDNTrubky_Pramlo;
    case CKUTrubky_Pramlo::ClassID: return new CKUTrubky_Pramlo;
    case CDNIzolace_Pramlo::ClassID: return new CDNIzolace_Pramlo;
    case CRadaIzolace_Pramlo::ClassID: return new CRadaIzolace_Pramlo;
    case CKUIzolace_Pramlo::ClassID: return new CKUIzolace_Pramlo;
    case CVrstva_Pramlo::ClassID: return new CVrstva_Pramlo;
    case CKomponent_Pramlo::ClassID: return new CKomponent_Pramlo;
    case CKonstrukce_Pramlo::ClassID: return new CKonstrukce_Pramlo;
    case CPovrch_Pramlo::ClassID: return new CPovrch_Pramlo;
    case CKUTelesa_QN22::ClassID: return new CKUTelesa_QN22;
    }
    return nullptr;
}

// ---- Room-level records -----------------------------------------------------------------

CDataV10_VytapejiciMistnost::CDataV10_VytapejiciMistnost() : CisloSkupiny(-1), IndexSkupiny(0), Qzjm(0.0), Podil(0) {}

BOOL CDataV10_VytapejiciMistnost::Load(CIdStream& stream)
{
    CPrenos p(stream, false);
    return p.Text8(Oznaceni) && p.Int(CisloSkupiny) && p.Znak(IndexSkupiny) && p.Dbl(Qzjm) && p.Int(Podil);
}

BOOL CDataV10_VytapejiciMistnost::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    auto& v = const_cast<CDataV10_VytapejiciMistnost&>(*this);
    return p.Text8(v.Oznaceni) && p.Int(v.CisloSkupiny) && p.Znak(v.IndexSkupiny) && p.Dbl(v.Qzjm) && p.Int(v.Podil);
}

CDataV10_Okno::CDataV10_Okno() : HodnotaA(0.0), HodnotaB(0.0), HodnotaE(0.9) {}

BOOL CDataV10_Okno::Load(CIdStream& stream)
{
    CPrenos p(stream, false);
    return p.Text8(Oznaceni) && p.Dbl(HodnotaA) && p.Dbl(HodnotaB) && p.Dbl(HodnotaE);
}

BOOL CDataV10_Okno::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    auto& o = const_cast<CDataV10_Okno&>(*this);
    return p.Text8(o.Oznaceni) && p.Dbl(o.HodnotaA) && p.Dbl(o.HodnotaB) && p.Dbl(o.HodnotaE);
}

CDataV10_Teleso::CDataV10_Teleso()
{
    Flags = 0;
    Hodnota3 = 0;
    HodnotaB = HodnotaC = 0.0;
    ti = 20.0;
    tw1_H = 75.0;
    dt_H = 15.0;
    QTp_H = 0.0;
    ti_C = 26.0;
    tw1_C = 18.0;
    dt_C = 2.0;
    QTp_C = 0.0;
    f1 = f2 = f3 = HodnotaE = 1.0;
    VolbaF = 1;
    Hodnoty21[0] = Hodnoty21[1] = Hodnoty21[2] = 1.0;
    VolbaG = 0;
    KatPolozka = nullptr;
}

namespace {
BOOL PrenesTeleso(CPrenos& p, CDataV10_Teleso& t)
{
    return p.Kat(t.KatUdaje) && p.Int(t.Flags) && p.Int(t.Hodnota3) && p.Text8(t.Oznaceni) && p.Text8(t.Popis) &&
           p.Dbl(t.HodnotaB) && p.Dbl(t.HodnotaC) && p.Dbl(t.ti) && p.Dbl(t.tw1_H) && p.Dbl(t.dt_H) &&
           p.Dbl(t.QTp_H) && p.Dbl(t.ti_C) && p.Dbl(t.tw1_C) && p.Dbl(t.dt_C) && p.Dbl(t.QTp_C) && p.Dbl(t.f1) &&
           p.Dbl(t.f2) && p.Dbl(t.f3) && p.Dbl(t.HodnotaE) && p.Int(t.VolbaF) && p.Dbl(t.Hodnoty21[0]) &&
           p.Dbl(t.Hodnoty21[1]) && p.Dbl(t.Hodnoty21[2]) && p.Int(t.VolbaG);
}
} // namespace

BOOL CDataV10_Teleso::Load(CIdStream& stream)
{
    CPrenos p(stream, false);
    return PrenesTeleso(p, *this);
}

BOOL CDataV10_Teleso::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    return PrenesTeleso(p, const_cast<CDataV10_Teleso&>(*this));
}

// ---- Room -------------------------------------------------------------------------------

CDataV10_Mistnost::CDataV10_Mistnost()
{
    Vychozi();
}

void CDataV10_Mistnost::Vychozi()
{
    Flags = 0;
    Cislo = UzivatelskeCislo = "";
    Index = 0;
    Podlazi = 0;
    Popis = Id = PoznamkaQjz = VytapenaZ = "";
    ti_H = 20.0;
    ti_C = 26.0;
    Qcm_H = 50.0;
    Qcm_C = 0.0;
    Qv_H = Qpdl = NoValue;
    Pp_H = 1.0;
    HodnotaA = NoValue;
    Qdjm = Qjz = Qzp_H = Ap = 0.0;
    ZapocitatQv = KQzp = VolbaE = td = 0;
    rozmer1 = rozmer2 = Aup = 0.0;
    PouzitAup = 0;
    memset(C30, 0, sizeof C30);
    R34[0] = R34[1] = 0.0;
    C36 = 0;
    C37 = 1;
    R38[0] = R38[1] = 0.0;
    RegulaceMistnosti = "";
    R41 = 0.0;
    C42[0] = C42[1] = 0;
    Kat44 = structKatUdaje();
    Kat45 = structKatUdaje();
    C46[0] = C46[1] = 0;
    R48 = 0.0;
    C49 = 0;
    for (double& r : R50)
        r = 0.0;
    Plochy.Vyprazdni();
    VytapejiciMistnosti.Vyprazdni();
    Telesa.Vyprazdni();
    Okna.Vyprazdni();
}

namespace {

// Fields 1 to 29: the whole room of version 0.
BOOL PrenesZakladMistnosti(CPrenos& p, CDataV10_Mistnost& m)
{
    return p.Int(m.Flags) && p.Text8(m.Cislo) && p.Text8(m.UzivatelskeCislo) && p.Znak(m.Index) &&
           p.Int(m.Podlazi) && p.Text8(m.Popis) && p.Text8(m.Id) && p.Text8(m.PoznamkaQjz) &&
           p.Text8(m.VytapenaZ) && p.Dbl(m.ti_H) && p.Dbl(m.ti_C) && p.Dbl(m.Qcm_H) && p.Dbl(m.Qcm_C) &&
           p.Dbl(m.Qv_H) && p.Dbl(m.Qpdl) && p.Dbl(m.Pp_H) && p.Dbl(m.HodnotaA) && p.Dbl(m.Qdjm) && p.Dbl(m.Qjz) &&
           p.Dbl(m.Qzp_H) && p.Dbl(m.Ap) && p.Int(m.ZapocitatQv) && p.Int(m.KQzp) && p.Int(m.VolbaE) &&
           p.Int(m.td) && p.Dbl(m.rozmer1) && p.Dbl(m.rozmer2) && p.Dbl(m.Aup) && p.Int(m.PouzitAup);
}

// Fields 30 to 55 of version 1.
BOOL PrenesDalsiMistnosti(CPrenos& p, CDataV10_Mistnost& m)
{
    BOOL ok = TRUE;
    for (int i = 0; ok && i < 4; i++)
        ok = p.Int(m.C30[i]);
    ok = ok && p.Dbl(m.R34[0]) && p.Dbl(m.R34[1]) && p.Int(m.C36) && p.Int(m.C37) && p.Dbl(m.R38[0]) &&
         p.Dbl(m.R38[1]) && p.Text8(m.RegulaceMistnosti) && p.Dbl(m.R41) && p.Int(m.C42[0]) && p.Int(m.C42[1]) &&
         p.Kat(m.Kat44) && p.Kat(m.Kat45) && p.Int(m.C46[0]) && p.Int(m.C46[1]) && p.Dbl(m.R48) && p.Int(m.C49);
    for (int i = 0; ok && i < 6; i++)
        ok = p.Dbl(m.R50[i]);
    return ok;
}

// Hands the items of a version-0 list over to the room's vector, skipping null items.
template <class T> void PresunDoVektoru(TIdPtrArray<T>& seznam, TVektorVx<T>& vektor)
{
    for (int i = 0; i < seznam.Count; i++)
        if (T* z = seznam.Array.At(i))
            vektor.Pridej(z);
    seznam.Array.DetachAll();
}

} // namespace

BOOL CDataV10_Mistnost::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CDataV10_Mistnost::Load()");
    CPrenos p(stream, false);
    if (verze >= 1)
        return PrenesZakladMistnosti(p, *this) && PrenesDalsiMistnosti(p, *this) && Plochy.Nacti(stream) &&
               VytapejiciMistnosti.Nacti(stream) && Telesa.Nacti(stream) && Okna.Nacti(stream);
    TIdPtrArray<CDataV10_VytapejiciMistnost> vazby(10, 2, 1);
    TIdPtrArray<CDataV10_Teleso> telesa(10, 2, 1);
    TIdPtrArray<CDataV10_Okno> okna(10, 2, 1);
    Vychozi();
    BOOL ok = PrenesZakladMistnosti(p, *this) && stream.Get(vazby) && stream.Get(telesa) && stream.Get(okna);
    PresunDoVektoru(vazby, VytapejiciMistnosti);
    PresunDoVektoru(telesa, Telesa);
    PresunDoVektoru(okna, Okna);
    return ok;
}

BOOL CDataV10_Mistnost::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    auto& m = const_cast<CDataV10_Mistnost&>(*this);
    return PrenesZakladMistnosti(p, m) && PrenesDalsiMistnosti(p, m) && Plochy.Uloz(stream) &&
           VytapejiciMistnosti.Uloz(stream) && Telesa.Uloz(stream) && Okna.Uloz(stream);
}

double CDataV10_Mistnost::SumaQTn() const
{
    double s = 0.0;
    for (int i = 0; i < Telesa.Pocet(); i++) {
        CKUTelesa_QN22* k = Telesa.At(i)->KatPolozka;
        if (k)
            s += k->D(33);
    }
    return s;
}

CString CDataV10_Mistnost::DejOznaceni() const
{
    CString t = Cislo;
    if (Index >= 'a' && Index <= 'z')
        t += CString(Index);
    return t;
}

// ---- Group, storey ----------------------------------------------------------------------

CDataV10_ProvozniSkupina::CDataV10_ProvozniSkupina() : Mistnosti(10, 2, 1)
{
    Flags = 0;
    Cislo = 1;
    Index = 0;
    to_H = tw1_H = dt_H = 0.0;
    ti_C = 26.0;
    tw1_C = 18.0;
    dt_C = 2.0;
    k1 = k2 = k3 = 1.0;
    k4 = 0.9;
}

CDataV10_ProvozniSkupina::~CDataV10_ProvozniSkupina()
{
    Mistnosti.Array.DeleteAll();
}

namespace {
BOOL PrenesSkupinu(CPrenos& p, CDataV10_ProvozniSkupina& g)
{
    return p.Int(g.Flags) && p.Int(g.Cislo) && p.Znak(g.Index) && p.Text8(g.Nazev) && p.Dbl(g.to_H) &&
           p.Dbl(g.tw1_H) && p.Dbl(g.dt_H) && p.Dbl(g.ti_C) && p.Dbl(g.tw1_C) && p.Dbl(g.dt_C) && p.Dbl(g.k3) &&
           p.Dbl(g.k2) && p.Dbl(g.k1) && p.Dbl(g.k4) && p.Seznam(g.Mistnosti);
}
} // namespace

BOOL CDataV10_ProvozniSkupina::Load(CIdStream& stream)
{
    CPrenos p(stream, false);
    return PrenesSkupinu(p, *this);
}

BOOL CDataV10_ProvozniSkupina::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    return PrenesSkupinu(p, const_cast<CDataV10_ProvozniSkupina&>(*this));
}

CDataV10_Mistnost* CDataV10_ProvozniSkupina::NajdiMistnost(const char* oznaceni)
{
    for (int i = 0; i < Mistnosti.Count; i++) {
        CDataV10_Mistnost* m = Mistnosti.Array.At(i);
        if (m && strcmp((const char*)m->DejOznaceni(), oznaceni) == 0)
            return m;
    }
    return nullptr;
}

CDataV10_Podlazi::CDataV10_Podlazi() : Flags(0), Uroven(0), vyska_hk(0.0), Vyska2(0.0) {}

namespace {
BOOL PrenesPodlazi(CPrenos& p, CDataV10_Podlazi& d)
{
    return p.Int(d.Flags) && p.Text8(d.Text2) && p.Int(d.Uroven) && p.Text8(d.Nazev) && p.Text8(d.Text5) &&
           p.Dbl(d.vyska_hk) && p.Dbl(d.Vyska2);
}
} // namespace

BOOL CDataV10_Podlazi::Load(CIdStream& stream)
{
    CPrenos p(stream, false);
    return PrenesPodlazi(p, *this);
}

BOOL CDataV10_Podlazi::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    return PrenesPodlazi(p, const_cast<CDataV10_Podlazi&>(*this));
}

// ---- Archive ----------------------------------------------------------------------------

CDataV10::CDataV10() : KatalogTeles(5, 2, 1), ProvozniSkupiny(1, 1, 1), Podlazi(1, 1, 1)
{
    static const int hodnoty[21] = {0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0};
    memcpy(Hodnoty, hodnoty, sizeof Hodnoty);
    Hodnota22 = 120.0;
    Hodnoty23[0] = 16000;
    Hodnoty23[1] = 20000;
    Hodnoty23[2] = 300;
    for (double& d : Navrh)
        d = 0.0;
    JmenoSouboru[0] = 0;
}

CDataV10::~CDataV10()
{
    KatalogTeles.Array.DeleteAll();
    ProvozniSkupiny.Array.DeleteAll();
    Podlazi.Array.DeleteAll();
}

namespace {
BOOL PrenesArchiv(CPrenos& p, CDataV10& d, int verze)
{
    BOOL ok = TRUE;
    for (int i = 0; ok && i < 20; i++)
        ok = p.Int(d.Hodnoty[i]);
    if (ok && verze >= 2) {
        ok = p.Int(d.Hodnoty[20]) && p.Dbl(d.Hodnota22);
        for (int i = 0; ok && i < 3; i++)
            ok = p.Int(d.Hodnoty23[i]);
        for (int i = 0; ok && i < 17; i++)
            ok = p.Dbl(d.Navrh[i]);
    }
    ok = ok && p.Seznam(d.KatalogTeles) && p.Seznam(d.ProvozniSkupiny);
    if (verze >= 1)
        ok = ok && p.Seznam(d.Podlazi);
    if (verze >= 2) {
        ok = ok && p.Seznam(d.Kapalina);
        CVektorVx* vektory[7] = {&d.Spoje, &d.Ventily, &d.Trubky, &d.Izolace, &d.Konstrukce, &d.Povrchy, &d.Komponenty};
        for (CVektorVx* v : vektory)
            ok = ok && (p.Zapis ? v->Uloz(p.S) : v->Nacti(p.S));
    }
    return ok;
}
} // namespace

BOOL CDataV10::Load(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CDataV10::Load()");
    CPrenos p(stream, false);
    if (!PrenesArchiv(p, *this, verze))
        return FALSE;
    PropojTelesa();
    return TRUE;
}

BOOL CDataV10::Store(CIdStream& stream) const
{
    CPrenos p(stream, true);
    return PrenesArchiv(p, const_cast<CDataV10&>(*this), Verze);
}

void CDataV10::PropojTelesa()
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CDataV10_ProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CDataV10_Mistnost* m = ps->Mistnosti.Array.At(i);
            for (int t = 0; m && t < m->Telesa.Pocet(); t++) {
                CDataV10_Teleso* teleso = m->Telesa.At(t);
                if (JePrazdnyOdkazNaKatalog(teleso->KatUdaje))
                    continue;
                for (int k = 0; k < KatalogTeles.Count; k++) {
                    CKUTelesa_QN22* kat = KatalogTeles.Array.At(k);
                    if (kat && kat->K(1) == teleso->KatUdaje) {
                        teleso->KatPolozka = kat;
                        break;
                    }
                }
            }
        }
    }
}

namespace {

template <class T, int Verze> BOOL NactiVx(CRoot* objekt, CIdStream& stream)
{
    if constexpr (std::is_base_of<CZaznamVx, T>::value)
        return static_cast<T*>(objekt)->Load(stream);
    else if constexpr (T::Verze > 0 || std::is_same<T, CDataV10_Mistnost>::value)
        return static_cast<T*>(objekt)->Load(stream, Verze);
    else
        return static_cast<T*>(objekt)->Load(stream);
}

template <class T> BOOL RegistrujVx(CIdStream& stream)
{
    return stream.RegisterClass(T::ClassID, T::Verze, IdStreamNew<T>, NactiVx<T, T::Verze>, IdStreamStore<T>);
}

} // namespace

BOOL RegistrujTridyVx(CIdStream& stream)
{
    return stream.RegisterClass(TIdPtrArray<CRoot>::ClassID, 10, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load,
                                TIdPtrArray<CRoot>::Store) &&
           RegistrujVx<CDataV10>(stream) &&
           stream.RegisterLoad(CDataV10::ClassID, 1, IdStreamNew<CDataV10>, NactiVx<CDataV10, 1>) &&
           stream.RegisterLoad(CDataV10::ClassID, 0, IdStreamNew<CDataV10>, NactiVx<CDataV10, 0>) &&
           RegistrujVx<CDataV10_ProvozniSkupina>(stream) && RegistrujVx<CDataV10_Mistnost>(stream) &&
           stream.RegisterLoad(CDataV10_Mistnost::ClassID, 0, IdStreamNew<CDataV10_Mistnost>,
                               NactiVx<CDataV10_Mistnost, 0>) &&
           RegistrujVx<CDataV10_VytapejiciMistnost>(stream) && RegistrujVx<CDataV10_Okno>(stream) &&
           RegistrujVx<CDataV10_Teleso>(stream) && RegistrujVx<CDataV10_Podlazi>(stream) &&
           RegistrujVx<CKUTelesa_QN22>(stream) && RegistrujVx<CParamKapaliny_Pramlo>(stream) &&
           RegistrujVx<CKapalina_Pramlo>(stream) && RegistrujVx<CUsek_Pramlo>(stream) &&
           RegistrujVx<CSpoj_Pramlo>(stream) && RegistrujVx<CSmycka_Pramlo>(stream) &&
           RegistrujVx<CPlocha_Pramlo>(stream) && RegistrujVx<CNastA_Pramlo>(stream) &&
           RegistrujVx<CNastB_Pramlo>(stream) && RegistrujVx<CDNVentilu_Pramlo>(stream) &&
           RegistrujVx<CKUVentilu_Pramlo>(stream) && RegistrujVx<CDNTrubky_Pramlo>(stream) &&
           RegistrujVx<CKUTrubky_Pramlo>(stream) && RegistrujVx<CDNIzolace_Pramlo>(stream) &&
           RegistrujVx<CRadaIzolace_Pramlo>(stream) && RegistrujVx<CKUIzolace_Pramlo>(stream) &&
           RegistrujVx<CVrstva_Pramlo>(stream) && RegistrujVx<CKomponent_Pramlo>(stream) &&
           RegistrujVx<CKonstrukce_Pramlo>(stream) && RegistrujVx<CPovrch_Pramlo>(stream);
}

namespace {
CString TextChyby(const CIdStream& stream)
{
    CString text = stream.GetStatusText();
    CString errno_ = stream.GetErrnoText();
    if (!errno_.IsEmpty())
        text += CString("\n") + errno_;
    return text;
}
} // namespace

CDataV10* CtiArchivV10(const char* soubor, CString* chyba)
{
    CALL_STACK_MESSAGE("CtiArchivV10(%s)", soubor);
    CDataV10* archiv = new CDataV10;
    CIdStream stream;
    BOOL ok = RegistrujTridyVx(stream) && stream.Open(soubor, "rb") && stream.Get(*archiv);
    BOOL zavreno = stream.Close2();
    if (!ok || !zavreno) {
        if (chyba)
            *chyba = TextChyby(stream);
        delete archiv;
        return nullptr;
    }
    const char* jmeno = soubor;
    for (const char* c = soubor; *c; c++)
        if (*c == '\\' || *c == '/' || *c == ':')
            jmeno = c + 1;
    StrCpyN(archiv->JmenoSouboru, jmeno, sizeof archiv->JmenoSouboru);
    return archiv;
}

BOOL UlozArchivV10(const char* soubor, const CDataV10& archiv, CString* chyba)
{
    CIdStream stream;
    BOOL ok = RegistrujTridyVx(stream) && stream.Open(soubor, "wb", TRUE) && stream.Put(archiv);
    BOOL zavreno = stream.Close2();
    if ((!ok || !zavreno) && chyba)
        *chyba = TextChyby(stream);
    return ok && zavreno;
}
