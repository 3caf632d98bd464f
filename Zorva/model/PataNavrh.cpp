// The branch foot in the calculation: pressure losses of its elements, the control valve's
// authority, the foot's requirement and available pressure, its state code, which elements
// it may take, the pump check against the branch's working point, and the branch's
// membership tests.
#include "Vetev.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include <new>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "KatalogCerpadel.h"
#include "KlimaSystem.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "XCerpadlo.h"
#include "XVentil.h"
#include "KUZakKontejner.h"
#include "afx.h"
#include "afxseams.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

namespace {

bool Platne(double x)
{
    return x == x && !IsNoValue(x);
}

bool Kladne(double x)
{
    return Platne(x) && x > 0.0;
}

const unsigned STAV_PRIPOJENA = 0x4;

// round(M² / ρ × 100 / kv²), Pa; 0 for inputs that give no loss.
int ZtrataKv(double M, double ro, double kv)
{
    if (!Kladne(ro) || !Kladne(kv) || !Platne(M)) return 0;
    return RoundToInt(M * M / ro * 100.0 / (kv * kv));
}

CVetev* VetevPrvku(const CPrvekPatyVetve& p)
{
    return p.Pata ? p.Pata->Vetev : nullptr;
}

int TypPaty(const CPrvekPatyVetve& p)
{
    return p.Pata ? p.Pata->typ_paty : -1;
}

// Temperature, density and viscosity of the element's pipe, and the flow of its circuit.
struct structOkruh
{
    double t, ro, ni, M;
};

structOkruh OkruhPrvku(const CPrvekPatyVetve& p)
{
    structOkruh o = {NoValue, NoValue, NoValue, 0.0};
    CVetev* v = VetevPrvku(p);
    if (!v) return o;
    o.t = v->tw1;
    if (p.zpatecka && Platne(v->dt)) o.t = v->tw1 - v->dt;
    if (v->Kapalina && Platne(o.t))
    {
        o.ro = v->Kapalina->Dej_ro(o.t);
        o.ni = v->Kapalina->Dej_ni(o.t);
    }
    const int typ = TypPaty(p);
    if (p.PrimSek == 1)
        o.M = v->Dej_M2();
    else if (p.PrimSek == 2)
    {
        const bool primarniPrutok = (typ == 33 && (p.typ_prvku == 121 || p.typ_prvku == 123)) ||
                                    (typ == 32 && p.typ_prvku == 122);
        o.M = primarniPrutok ? v->Dej_M2() : v->Dej_M1();
    }
    if (!Platne(o.M)) o.M = 0.0;
    return o;
}

int PevnaCast(const CDNVentilu* dn)
{
    return (dn && dn->Fc > 0) ? dn->Fc * 1000 : 0;
}


// The valve type designs the size and setting for the flow (types of kind 221 with sub-kind
// 21 or 31); the element takes the design row's size. Answers the designed loss.
int NavrhZTypu(CPrvekPatyVetve& p, double ro, double M)
{
    p.dnVentilu = nullptr;
    p.RadekNastaveni = nullptr;
    p.DN = 0;
    p.indexDN = 0;
    double Vn = NoValue, Np = NoValue, kvs = NoValue;
    CNastD* radek = nullptr;
    char text[32] = "", oznaceni[32] = "", znacka[8] = "";
    int dp = 0;
    p.kuVentilu->Dej_NastaveniDN_D(ro, M, &Vn, &Np, &kvs, &radek, text, oznaceni, znacka, &dp);
    p.Nastaveni = Np;
    if (Platne(kvs)) p.kv = kvs;
    StrCpyN(p.TextNastaveni, text, sizeof p.TextNastaveni);
    StrCpyN(p.ZnackaNastaveni, znacka, sizeof p.ZnackaNastaveni);
    if (radek)
    {
        p.RadekNastaveni = radek;
        if (radek->DN)
        {
            p.dnVentilu = radek->DN;
            p.DN = radek->DN->DN;
            p.indexDN = radek->DN->IndexDN;
        }
    }
    return dp > 0 ? dp : 0;
}

// A regulator type designs its size for the pressure (kinds 222, 225).
int NavrhRegulatoru(CPrvekPatyVetve& p, double ro, double M, int dpPa, bool& nalezen)
{
    double Vn = NoValue, Np = NoValue, kvs = NoValue;
    CDNVentilu* dn = nullptr;
    CNastD* radek = nullptr;
    char text[32] = "", oznaceni[32] = "", znacka[8] = "";
    int dp = 0;
    nalezen = p.kuVentilu->VyberDN_Nastaveni_D(ro, M, dpPa, &Vn, &Np, &kvs, &dn, &radek, text, oznaceni, znacka,
                                                &dp) == 1;
    if (nalezen && dn)
    {
        p.dnVentilu = dn;
        p.DN = dn->DN;
        p.indexDN = dn->IndexDN;
        p.RadekNastaveni = radek;
        p.Nastaveni = Np;
    }
    return dp > 0 ? dp : 0;
}

// ---- what the foot reads of its branch's pressures ----

bool JakoJednaPripojena(const CVetev& v)
{
    return VychoziVetve.JakoJednaVetev && (v.Stav & STAV_PRIPOJENA);
}

bool TypPatyVP(int typ)
{
    return (typ >= 11 && typ <= 19) || (typ >= 21 && typ <= 24) || (typ >= 31 && typ <= 34) || typ == 41 ||
           typ == 51 || typ == -1;
}

int SoucetPrvku(CPataVetve& pata, int okruh)
{
    int suma = 0;
    for (int i = 0; i < pata.Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = pata.Prvky.Array.At(i);
        if (p && p->PrimSek == okruh) suma += p->Dej_dp();
    }
    return suma;
}

// Loss from the source to a connection section and on to its return partner.
int DpOdZdrojePripojky(CUsek* u)
{
    if (!u) return 0;
    int a = u->Dej_dpOdZdroje();
    if (CUsek* z = u->Protejsi ? u->Protejsi : u->Protejsi2) a += z->Dej_dpOdZdroje();
    return a;
}

// The first foot element of a kind, none when the foot has none.
CPrvekPatyVetve* PrvniPrvekDruhu(CPataVetve& pata, int druh)
{
    for (int i = 0; i < pata.Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = pata.Prvky.Array.At(i);
        if (p && p->typ_prvku == druh) return p;
    }
    return nullptr;
}

// The head of the foot pump's working point in Pa; 0 without a pump or working point.
int VyskaBoduPaty(const CPataVetve& pata)
{
    if (!pata.Cerpadlo || !pata.BodOKPV || !Platne(pata.BodOKPV->Vyska)) return 0;
    return RoundToInt(pata.BodOKPV->Vyska * 1000.0);
}

} // namespace

// ---- pressures around the branch foot -------------------------------------------------------------------

int CVetev::Dej_SkDT2()
{
    if (JakoJednaPripojena(*this)) return 0;
    const int typ = Pata.typ_paty;
    if (!PripojnyUsek && typ != 41 && typ != 51) return 0;
    if ((typ >= 31 && typ <= 34) || typ == 52 || typ == 53) return 0;
    if (typ == 41 || typ == 51) return VyskaBoduPaty(Pata);
    CUsek* s = PripojnyUsek;
    if (!s) return 0;
    int a = (s->Vetev ? s->Vetev->ZadDT1 : 0) - s->dpCesty - s->Dej_dpMinRegulace();
    if (s->Protejsi)
        a -= s->Protejsi->dpCesty;
    else if (s->Protejsi2)
        a -= s->Protejsi2->dpCesty;
    return a;
}

int CVetev::Dej_DTVP()
{
    if (JakoJednaPripojena(*this)) return 0;
    if (!TypPatyVP(Pata.typ_paty)) return 0;
    const int r = Dej_SkDT2() - Pata.ZadDT2;
    return r >= 0 ? r : 0;
}

int CVetev::Dej_DTVS()
{
    const int typ = Pata.typ_paty;
    if (typ <= 20 || typ >= 40 || !Pata.Cerpadlo || !Pata.BodOKPV) return 0;
    const int r = VyskaBoduPaty(Pata) - Dej_HvPoz();
    return r > 0 ? r : 0;
}

int CVetev::Dej_HvPoz()
{
    const int typ = Pata.typ_paty;
    if (typ == 41 || typ == 51) return Pata.dpmin2;
    if (!(typ >= 21 && typ <= 24) && !(typ >= 31 && typ <= 34)) return 0;
    const int S2 = SoucetPrvku(Pata, 2);
    if (typ <= 24) return ZadDT1 + S2;
    CVetev* h = Dej_HlavniVetev();
    if (!h) return 0;
    const int zaklad = ZadDT1 + S2 + Pata.Dej_dpPrvku1();
    switch (h->Pata.typ_paty)
    {
    case 51:
        return zaklad;
    case 52:
        return zaklad + DpOdZdrojePripojky(PripojnyUsek) + h->Pata.Dej_dpPrvku1() + SoucetPrvku(h->Pata, 2);
    case 53:
        return zaklad + DpOdZdrojePripojky(PripojnyUsek);
    default:
        return 0;
    }
}

int CVetev::Dej_DTVO()
{
    const int typ = Pata.typ_paty;
    int a = 0;
    if (typ == 17)
        a = ZadDT1;
    else if (typ == 32 || typ == 33)
    {
        CVetev* h = Dej_HlavniVetev();
        if (!h) return 0;
        a = Pata.Dej_dpPrvku1();
        if (CPrvekPatyVetve* p = PrvniPrvekDruhu(Pata, 121)) a += p->Dej_dp();
        if (CPrvekPatyVetve* p = PrvniPrvekDruhu(Pata, 122)) a += p->Dej_dp();
        const int typH = h->Pata.typ_paty;
        if (typH == 53) a += h->Pata.Dej_dpPrvku1() + h->Pata.Dej_dpPrvku2();
        if ((typH == 52 || typH == 53) && PripojnyUsek) a += PripojnyUsek->Dej_dpOdZdroje();
    }
    else
        return 0;
    return a > 0 ? a : 0;
}

// ---- losses of the elements ---------------------------------------------------------------------------

int CPrvekPatyVetve::Dej_dp()
{
    CALL_STACK_MESSAGE("CPrvekPatyVetve::Dej_dp()");
    const structOkruh o = OkruhPrvku(*this);
    const double ro = o.ro, M = o.M;
    const int k = typ_prvku;
    if ((k >= 111 && k <= 115) || k == 117 || (k >= 121 && k <= 123) || k == 141 || k == 142)
    {
        if (!Kladne(ro)) return 0;
        if (kuVentilu && kuVentilu->Kod == 221 && (kuVentilu->IndexKodu == 21 || kuVentilu->IndexKodu == 31))
            return NavrhZTypu(*this, ro, M);
        if (kuVentilu && kuVentilu->Kod == 225)
        {
            CVetev* v = VetevPrvku(*this);
            bool nalezen = false;
            return NavrhRegulatoru(*this, ro, M, v ? v->ZadDT1 : 0, nalezen);
        }
        if (!dnVentilu) return 0;
        const int kod = dnVentilu->Kod();
        if (kod == 169)
        {
            double Np = NoValue, kvN = NoValue, Xp = NoValue, XpVyp = NoValue;
            char text[32] = "", znacka[8] = "";
            int dp = 0;
            dnVentilu->Dej_Nastaveni(0, 0.0, ro, M, &Np, &kvN, &Xp, &XpVyp, text, znacka, &dp);
            return dp;
        }
        if (kod == 221)
        {
            TextNastaveni[0] = 0;
            ZnackaNastaveni[0] = 0;
            RadekNastaveni = nullptr;
            double Vn = NoValue, Np = NoValue, kvs = NoValue;
            CNastD* radek = nullptr;
            char text[32] = "", oznaceni[32] = "", znacka[8] = "";
            int dp = 0;
            dnVentilu->Dej_Nastaveni_D(ro, M, &Vn, &Np, &kvs, &radek, text, oznaceni, znacka, &dp);
            return dp;
        }
        if (Kladne(dnVentilu->kvs)) return ZtrataKv(M, ro, dnVentilu->kvs) + PevnaCast(dnVentilu);
        return 0;
    }
    if (k == 131 || k == 132)
    {
        if ((flags & 0x1) && Kladne(kv)) return ZtrataKv(M, ro, kv);
        if (dnVentilu)
        {
            const double kvOtevreny = dnVentilu->Dej_kvRadku(INT_MAX);
            if (Kladne(kvOtevreny) && Kladne(ro)) return ZtrataKv(M, ro, kvOtevreny) + PevnaCast(dnVentilu);
        }
        return 0;
    }
    if (k == 149) return ZtrataKv(M, ro, kv);
    if (k == 151)
    {
        if (!Kladne(ro) || !Kladne(o.ni)) return 0;
        CUsek u;
        u.TypTrubky = kuTrubky;
        u.RozmerTrubky = dnTrubky;
        u.DN = dnTrubky ? dnTrubky->DN : 0;
        u.delka = delka;
        u.M = M;
        u.zadany_soucinitel_Z = Zp;
        u.Vypocet_w(ro);
        u.Spocti_R(ro, o.ni);
        const int dp = u.Dej_dpPriHustote(ro);
        return dp > 0 ? dp : 0;
    }
    if (k == 171 || k == 172)
    {
        if (dpDef > 0 && MDef > 0) return RoundToInt(dpDef * (M / MDef) * (M / MDef));
        return 0;
    }
    return 0;
}

double CPrvekPatyVetve::Dej_Autorita()
{
    double kvs = 0.0;
    int f = 0;
    const bool typRV = kuVentilu && (kuVentilu->Kod == 221 || kuVentilu->Kod == 222);
    const CNastD* radek = static_cast<const CNastD*>(RadekNastaveni);
    if (dnVentilu && Kladne(dnVentilu->kvs))
        kvs = dnVentilu->kvs;
    else if (typRV && radek && radek->DN && Kladne(radek->DN->kvs))
        kvs = radek->DN->kvs;
    if (dnVentilu && dnVentilu->Fc > 0)
        f = dnVentilu->Fc;
    else if (typRV && radek && radek->DN && radek->DN->Fc > 0)
        f = radek->DN->Fc;
    if (typ_prvku < 121 || typ_prvku > 123) return 0.0;
    CVetev* v = VetevPrvku(*this);
    if (!v) return 0.0;
    double d = 0.0;
    // The branch's density is set by its calculation; before that there is no loss to form.
    if (kvs > 0.0 && Kladne(v->ro))
    {
        const double M2 = v->Dej_M2();
        d = M2 * M2 / v->ro * 100.0 / (kvs * kvs);
    }
    if (f > 0) d = f * 1000.0 + d;
    const int typ = TypPaty(*this);
    double jmenovatel = 0.0;
    switch (typ)
    {
    case 14:
        jmenovatel = (double)v->Dej_SkDT2() - Pata->Dej_dpRDT();
        break;
    case 15:
    case 16:
    case 22:
    case 23:
        return 1.0;
    case 17:
        jmenovatel = v->ZadDT1 + d;
        break;
    case 18:
    case 24:
        jmenovatel = v->Dej_SkDT2();
        break;
    case 21:
        jmenovatel = v->Dej_SkDT2() + d;
        break;
    case 31:
    case 32:
    case 33:
    case 34:
    {
        double P = 0.0;
        CVetev* h = v->Dej_HlavniVetev();
        CUsek* u = v->PripojnyUsek;
        if (h && u && h->Pata.typ_paty == 52)
            P = u->Dej_dpOdZdroje() + h->Pata.Dej_dpPrvku2() + h->Pata.Dej_dpPrvku1();
        else if (h && u && h->Pata.typ_paty == 53)
            P = u->Dej_dpOdZdroje();
        jmenovatel = P + Pata->Dej_dpPrvku1() + d;
        break;
    }
    default:
        return 0.0;
    }
    return jmenovatel == 0.0 ? 0.0 : d / jmenovatel;
}

double CPrvekPatyVetve::Dej_w(double M, double ro) const
{
    const double m = M / 3600.0;
    if (!(Platne(m) && m > 0.0) || !dnVentilu || !Kladne(ro) || dnVentilu->DN <= 0) return 0.0;
    const double d = dnVentilu->DN / 1000.0;
    return 4.0 / (d * d * 3.141592653589793) * (m / ro);
}

int CPataVetve::Dej_dpPrvku1()
{
    return SoucetPrvku(*this, 1);
}

int CPataVetve::Dej_dpPrvku2()
{
    return SoucetPrvku(*this, 2);
}

int CPataVetve::Dej_dpRDT()
{
    CPrvekPatyVetve* p = Dej_Prvek(111);
    if (!p) p = Dej_Prvek(112);
    return p ? p->Dej_dp() : 0;
}

int CPataVetve::Dej_dpVP()
{
    CPrvekPatyVetve* p = Dej_Prvek(131);
    return p ? p->Dej_dp() : 0;
}

double CPataVetve::Dej_Autorita()
{
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (p && p->typ_prvku >= 121 && p->typ_prvku <= 123) return p->Dej_Autorita();
    }
    return 0.0;
}

int CVetev::Dej_dpNaVP()
{
    int a = 0;
    CPrvekPatyVetve* p = Pata.Dej_Prvek(131);
    if (p && Pata.Dej_NastaveniPrvku131() > 0.0 && Kapalina)
    {
        double t = tw1;
        if (p->zpatecka && Platne(dt)) t -= dt;
        a = Dej_dpKv(p->kv, Dej_M2(), Kapalina->Dej_ro(t));
    }
    const int s = Dej_DTVP();
    if (s == INT_MIN) return INT_MIN;
    return s + Pata.Dej_dpVP() - a;
}

// ---- membership tests ---------------------------------------------------------------------------------

int CPataVetve::ObsahujePrvek(int druh) const
{
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        const CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (p && p->typ_prvku == druh && Najdi_DruhPrvku(druh)) return 1;
    }
    return 0;
}

int CPataVetve::ObsahujeSkupinu(int skupina) const
{
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        const CPrvekPatyVetve* p = Prvky.Array.At(i);
        const structDruhPrvkuPaty* d = p ? Najdi_DruhPrvku(p->typ_prvku) : nullptr;
        if (d && d->Skupina == skupina) return 1;
    }
    return 0;
}

int CPataVetve::MaTypVentilu(int druhKatalogu, int podtyp) const
{
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        const CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (p && p->kuVentilu && p->kuVentilu->Kod == druhKatalogu &&
            (podtyp == INT_MIN || p->kuVentilu->IndexKodu == podtyp))
            return 1;
    }
    return 0;
}

namespace {

template <class F> int NejakySpotrebic(CVetev& v, F&& f)
{
    for (int i = 0; i < v.PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = v.PrivodniUseky.Array.At(i);
        if (u && u->Spotrebic && f(u->Spotrebic)) return 1;
    }
    return 0;
}

// Membership in heating (0) or cooling (1) by the marks the connection leaves on the emitters.
int Clenstvi(CVetev& v, int chlazeni, int hloubka)
{
    if (hloubka > 1000) return 0;
    return NejakySpotrebic(v, [&](CSpotrebic* c) {
        switch (c->typ)
        {
        case 1:
            if (c->teleso && (c->teleso->Flags & (chlazeni ? 0x2000u : 0x1000u))) return true;
            break;
        case 6:
            if (c->smycka && (c->smycka->flags & (chlazeni ? 0x400u : 0x800u))) return true;
            break;
        case 7:
            if (c->klimaSystem && (chlazeni ? c->klimaSystem->Q_C : c->klimaSystem->Q_H) > 0) return true;
            break;
        case 8:
            if (c->panel && (chlazeni ? c->panel->DejQ_C() : c->panel->DejQ_H()) > 0.0) return true;
            break;
        case 5:
            return c->vetev && c->vetev != &v && Clenstvi(*c->vetev, chlazeni, hloubka + 1) != 0;
        }
        return (c->flags & (chlazeni ? 0x200u : 0x100u)) != 0;
    });
}

} // namespace

int CVetev::MaPripojeneVetve()
{
    return NejakySpotrebic(*this, [](CSpotrebic* c) { return c->typ == 5; });
}

int CVetev::MaPodrizeneVetve()
{
    if (Stav & STAV_PRIPOJENA) return 0;
    return MaPripojeneVetve();
}

int CVetev::JeSamostatna()
{
    if (Stav & STAV_PRIPOJENA) return 0;
    return MaPripojeneVetve() ? 0 : 1;
}

int CVetev::JeChlazeni()
{
    return Clenstvi(*this, 1, 0);
}

int CVetev::JeTopeni()
{
    return Clenstvi(*this, 0, 0);
}

int CVetev::MaVybranyUsek()
{
    for (const TIdPtrArray<CUsek>* seznam : {&PrivodniUseky, &ZpatecniUseky})
        for (int i = 0; i < seznam->Array.Count; i++)
        {
            const CUsek* u = seznam->Array.At(i);
            if (u && (u->Priznaky & 0x40000)) return 1;
        }
    return 0;
}


// ---- distributor valves --------------------------------------------------------------------------------

namespace {

// The job's valve type for a catalogue valve: the equal one already in the job catalogue, or
// a new one filed there; none when there is no record or the new type cannot be filed.
CKUVentilu* TypVentiluUlohy(XVentil* zaznam)
{
    if (!zaznam || !Uloha) return nullptr;
    CKUVentilu* novy = new (std::nothrow) CKUVentilu;
    if (!novy) return nullptr;
    novy->NastavZKatalogu(*zaznam);
    if (CKUVentilu* byl = dynamic_cast<CKUVentilu*>(Uloha->KUZak.Najdi(novy->KatUdaje)))
    {
        delete novy;
        return byl;
    }
    if (!Uloha->KUZak.Zarad(novy))
    {
        delete novy;
        return nullptr;
    }
    return novy;
}

// Regulation element i (0 or 1) of a consumer takes the valve type and, when given, its size.
void NastavPrvekRegulace(CRegSpot& r, int i, CKUVentilu* typ, const XDN* dn)
{
    if (!typ)
    {
        r.InicializujPrvek(i + 1);
        return;
    }
    r.KatUdaje[i] = typ->KatUdaje;
    r.Typ[i] = typ;
    r.Velikost[i] = nullptr;
    r.DN[i] = 0;
    r.IndexDN[i] = 0;
    if (!dn) return;
    if (CDNVentilu* v = typ->Dej_DN(dn->DN, dn->IndexDN))
    {
        r.Velikost[i] = v;
        r.DN[i] = dn->DN;
        r.IndexDN[i] = dn->IndexDN;
    }
}

} // namespace

void CVetev::Nastav_VentilPaty(XVentil* ventil, XDN* dn)
{
    CALL_STACK_MESSAGE("CVetev::Nastav_VentilPaty()");
    CKUVentilu* typ = TypVentiluUlohy(ventil);
    if (!typ) return;
    CPrvekPatyVetve* p = Pata.Dej_Prvek(131);
    if (!p) p = new (std::nothrow) CPrvekPatyVetve;
    if (!p) return;
    p->Pata = &Pata;
    p->typ_prvku = 131;
    p->PrimSek = 1;
    p->kuVentilu = typ;
    p->Kat = typ->KatUdaje;
    p->dnVentilu = nullptr;
    p->DN = 0;
    p->indexDN = 0;
    if (dn)
        if (CDNVentilu* v = typ->Dej_DN(dn->DN, dn->IndexDN))
        {
            p->dnVentilu = v;
            p->DN = dn->DN;
            p->indexDN = dn->IndexDN;
        }
    if (!Pata.ObsahujePrvek(131))
    {
        Pata.Prvky.Array.Add(p);
        Pata.typ_paty = 12;
        Pata.Vetev = this;
    }
}

int CVetev::Nastav_VentilySpotrebicu(XVentil* privod, XDN* dnPrivodu, XVentil* zpatecka, XDN* dnZpatecky)
{
    CALL_STACK_MESSAGE("CVetev::Nastav_VentilySpotrebicu()");
    CKUVentilu* typP = TypVentiluUlohy(privod);
    CKUVentilu* typZ = TypVentiluUlohy(zpatecka);
    if (typP) KatRozdelovac = typP->KatUdaje;
    if (typZ) KatRozdelovac2 = typZ->KatUdaje;
    for (int i = 0; i < PrivodniUseky.Array.Count; i++)
    {
        CUsek* u = PrivodniUseky.Array.At(i);
        if (!u || !u->RegSpot || (u->Spotrebic && u->Spotrebic->typ == 5)) continue;
        NastavPrvekRegulace(*u->RegSpot, 0, typP, dnPrivodu);
        NastavPrvekRegulace(*u->RegSpot, 1, typZ, dnZpatecky);
    }
    ZmenaUlohy = PotrebaPrepoctu = 1;
    return 0;
}

// ---- the foot in the calculation ----------------------------------------------------------------------

void CPataVetve::Navrh_Armatur()
{
    CALL_STACK_MESSAGE("CPataVetve::Navrh_Armatur()");
    if (!Vetev) return;
    CVetev& v = *Vetev;
    const double M1 = v.Dej_M1(), M2 = v.Dej_M2();
    auto hustota = [&](const CPrvekPatyVetve& p) {
        double t = v.tw1;
        if (p.zpatecka && Platne(v.dt)) t -= v.dt;
        return v.Kapalina && Platne(t) ? v.Kapalina->Dej_ro(t) : NoValue;
    };
    auto nastav = [&](CPrvekPatyVetve& p, int dp, double ro, double M) {
        if (!p.dnVentilu || !Kladne(ro)) return;
        double Xp = NoValue, XpVyp = NoValue;
        char text[32] = "", znacka[8] = "";
        int dpVentilu = 0;
        p.dnVentilu->Dej_Nastaveni(dp, 0.0, ro, M, &p.Nastaveni, &p.kv, &Xp, &XpVyp, text, znacka, &dpVentilu);
    };
    if (CPrvekPatyVetve* p = Dej_Prvek(131))
    {
        const int prebytek = v.Dej_DTVP();
        if (p->dnVentilu && !(p->flags & 0x1) && prebytek >= 0)
        {
            const double ro = hustota(*p);
            if (Kladne(ro)) nastav(*p, p->dnVentilu->Dej_dpMin(ro, M2) + prebytek, ro, M2);
        }
    }
    if (CPrvekPatyVetve* p = Dej_Prvek(132))
    {
        int prebytek = 0;
        if (typ_paty > 20 && typ_paty < 40 && Cerpadlo && BodOKPV && Platne(BodOKPV->Vyska))
        {
            prebytek = RoundToInt(BodOKPV->Vyska * 1000.0) - v.Dej_HvPoz();
            if (prebytek < 0) prebytek = 0;
        }
        const double ro = hustota(*p);
        if (p->dnVentilu && Kladne(ro)) nastav(*p, p->dnVentilu->Dej_dpMin(ro, M1) + prebytek, ro, M1);
    }
    if (CPrvekPatyVetve* p = Dej_Prvek(133))
        if (v.ZadDT1 >= 0) nastav(*p, v.ZadDT1, hustota(*p), M1);
    if (CPrvekPatyVetve* p = Dej_Prvek(134))
    {
        CVetev* h = v.Dej_HlavniVetev();
        if (v.ZadDT1 >= 0 && h && h != &v)
        {
            int dp = Dej_dpPrvku1();
            if (CPrvekPatyVetve* e = Dej_Prvek(121)) dp += e->Dej_dp();
            if (CPrvekPatyVetve* e = Dej_Prvek(122)) dp += e->Dej_dp();
            if (h->Pata.typ_paty == 53) dp += h->Pata.Dej_dpPrvku2() + h->Pata.Dej_dpPrvku1();
            if ((h->Pata.typ_paty == 52 || h->Pata.typ_paty == 53) && v.PripojnyUsek)
                dp += v.PripojnyUsek->Dej_dpOdZdroje();
            nastav(*p, dp, hustota(*p), M1 - M2);
        }
    }
    for (int druh : {116, 117})
    {
        CPrvekPatyVetve* p = Dej_Prvek(druh);
        const int kod = druh == 116 ? 222 : 225;
        if (!p || !p->kuVentilu || v.ZadDT1 < 0 || p->kuVentilu->Kod != kod) continue;
        p->dnVentilu = nullptr;
        p->RadekNastaveni = nullptr;
        p->DN = p->indexDN = 0;
        const double ro = hustota(*p);
        bool nalezen = false;
        if (Kladne(ro)) NavrhRegulatoru(*p, ro, M2, v.ZadDT1, nalezen);
    }
    if (MaTypVentilu(221))
    {
        double prutok = 0.0;
        for (int i = 0; i < Prvky.Array.Count; i++)
        {
            CPrvekPatyVetve* p = Prvky.Array.At(i);
            if (!p || !p->kuVentilu || p->kuVentilu->Kod != 221) continue;
            if (p->PrimSek == 1)
                prutok = M2;
            else if (p->PrimSek == 2)
                prutok = (typ_paty == 33 && p->typ_prvku == 121) ? M2 : M1;
            const double ro = hustota(*p);
            if (!Kladne(ro)) continue;
            if (p->kuVentilu->IndexKodu == 21 || p->kuVentilu->IndexKodu == 31)
                NavrhZTypu(*p, ro, prutok);
            else if (p->dnVentilu)
            {
                p->RadekNastaveni = nullptr;
                double Vn = NoValue, kvs = NoValue;
                CNastD* radek = nullptr;
                char text[32] = "", oznaceni[32] = "", znacka[8] = "";
                int dp = 0;
                p->dnVentilu->Dej_Nastaveni_D(ro, prutok, &Vn, &p->Nastaveni, &kvs, &radek, text, oznaceni, znacka,
                                              &dp);
            }
        }
    }
}

int CPataVetve::KrokyVypoctu()
{
    Navrh_Armatur();
    KontrolaCerpadla();
    Navrh_Armatur();
    Nastav_Stav();
    return MaTypVentilu(221) || MaTypVentilu(222) || MaTypVentilu(225) ? 1 : 0;
}

void CPataVetve::Update_dpPaty()
{
    if (!Vetev) return;
    CVetev& v = *Vetev;
    if (JakoJednaPripojena(v))
    {
        dpmin2 = ZadDT2 = 0;
        return;
    }
    const int S = Dej_dpPrvku1();
    auto nastavenyTlak = [&](int druh, int kod, int& vysledek) {
        CPrvekPatyVetve* p = Dej_Prvek(druh);
        if (!p || v.ZadDT1 < 0 || !p->kuVentilu || p->kuVentilu->Kod != kod || !p->RadekNastaveni) return false;
        const CNastD* r = static_cast<const CNastD*>(p->RadekNastaveni);
        vysledek = RoundToInt(r->Fc * 1000.0);
        return true;
    };
    int typ = typ_paty;
    if (typ == 13)
    {
        int tlak = 0;
        if (ObsahujePrvek(116))
        {
            if (nastavenyTlak(116, 222, tlak)) dpmin2 = tlak + S;
            ZadDT2 = dpmin2;
            return;
        }
        if (ObsahujePrvek(117))
        {
            if (nastavenyTlak(117, 225, tlak)) dpmin2 = tlak + v.ZadDT1 + S;
            ZadDT2 = dpmin2;
            return;
        }
    }
    if ((typ >= 11 && typ <= 19) || typ == 41 || typ == 51)
        dpmin2 = S + v.ZadDT1;
    else if (typ >= 21 && typ <= 24)
        dpmin2 = S;
    else if (typ >= 31 && typ <= 34)
        dpmin2 = 0;
    else if (typ == 52 || typ == 53 || typ == -1)
        dpmin2 = v.ZadDT1;
    ZadDT2 = dpmin2;
}

void CVetev::Update_SkDT1()
{
    if (JakoJednaPripojena(*this))
    {
        SkDT1 = 0;
        return;
    }
    const int typ = Pata.typ_paty;
    const int A = Dej_SkDT2();
    const int S = Pata.Dej_dpPrvku1();
    if (typ == -1)
    {
        SkDT1 = A - S;
        return;
    }
    if ((typ >= 15 && typ <= 19) || (typ >= 21 && typ <= 24) || (typ >= 31 && typ <= 34))
    {
        SkDT1 = ZadDT1;
        return;
    }
    if (!((typ >= 11 && typ <= 14) || typ == 41 || typ == 51))
    {
        SkDT1 = 0;
        return;
    }
    for (int druh : {111, 112, 113, 114})
    {
        CPrvekPatyVetve* p = Pata.Dej_Prvek(druh);
        if (!p) continue;
        const CDNVentilu* dn = p->dnVentilu;
        if (!dn)
            SkDT1 = 0;
        else if (druh == 111 || druh == 113)
            SkDT1 = dn->SetD * 1000;
        else
        {
            const int lo = dn->SetD * 1000, hi = dn->SetH * 1000;
            SkDT1 = ZadDT1 < lo ? lo : (ZadDT1 > hi ? hi : ZadDT1);
        }
        return;
    }
    if (Pata.Dej_Prvek(131))
    {
        const int prebytek = Dej_DTVP();
        SkDT1 = (prebytek == INT_MIN || A == INT_MIN) ? 0 : A - prebytek - S + Dej_dpNaVP();
        return;
    }
    SkDT1 = A == INT_MIN ? 0 : A - S;
}

int CPataVetve::Nastav_Stav()
{
    Stav = 0;
    if (!Vetev) return Stav;
    CVetev& v = *Vetev;
    v.Update_SkDT1();
    auto bezRadku = [&](int druh, int kod) {
        CPrvekPatyVetve* p = Dej_Prvek(druh);
        return p && p->kuVentilu && p->kuVentilu->Kod == kod && !p->RadekNastaveni;
    };
    if (MaTypVentilu(222))
    {
        if (bezRadku(116, 222)) Stav = 7;
        return Stav;
    }
    if (MaTypVentilu(225))
    {
        if (bezRadku(117, 225)) Stav = 7;
        return Stav;
    }
    if (JakoJednaPripojena(v)) return Stav;
    const bool maVP = ObsahujePrvek(131) != 0;
    const bool regulator = ObsahujePrvek(111) || ObsahujePrvek(112) || ObsahujePrvek(113) || ObsahujePrvek(114);
    if (!maVP && v.Dej_dpNaVP() > 0) Stav = 4;
    if (v.dpmin1 < 0)
        Stav = 8;
    else if (v.ZadDT1 < v.SkDT1 && !regulator)
        Stav = 1;
    else if (v.ZadDT1 < v.SkDT1 && regulator)
        Stav = 2;
    else if (v.SkDT1 < v.ZadDT1 && regulator)
        Stav = 3;
    if (maVP && v.Dej_dpNaVP() > 0) Stav = Dej_Prvek(131)->dnVentilu ? 5 : 6;
    return Stav;
}

const char* CPataVetve::TextStavu(int stav)
{
    static const char* const texty[9] = {"", "A", "B", "C", "D", "E", "F", "G", "H"};
    return (stav >= 0 && stav <= 8) ? texty[stav] : "";
}

namespace {

struct structPovolenePrvky
{
    int typy[3];
    int druhy[10];
};

const structPovolenePrvky PovolenePrvky[] = {
    {{11}, {141, 142, 149, 151}},
    {{12}, {131, 141, 142, 149, 151}},
    {{13}, {111, 112, 116, 117, 131, 141, 142, 149, 151}},
    {{14, 15}, {111, 112, 121, 131, 141, 142, 149, 151}},
    {{16}, {123, 141, 142, 149, 151}},
    {{17}, {122, 131, 133, 141, 142, 149, 151}},
    {{18}, {121, 131, 141, 142, 149, 151}},
    {{19}, {131, 139, 141, 142, 149, 151}},
    {{21, 22, 23}, {122, 131, 132, 141, 142, 149, 151}},
    {{24}, {121, 131, 132, 141, 142, 149, 151}},
    {{31}, {122, 132, 141, 142, 149, 151}},
    {{32}, {122, 132, 134, 141, 142, 149, 151}},
    {{33}, {121, 132, 134, 141, 142, 149, 151}},
    {{34}, {121, 132, 141, 142, 149, 151}},
    {{41, 51}, {131, 141, 142, 149, 151, 171}},
    {{52, 53}, {131, 141, 142, 149, 151, 171}},
};

template <size_t N> bool VSeznamu(const int (&seznam)[N], int hodnota)
{
    for (size_t i = 0; i < N && seznam[i] != 0; i++)
        if (seznam[i] == hodnota) return true;
    return false;
}

} // namespace

int CPataVetve::LzeVlozitPrvek(int druh) const
{
    const structDruhPrvkuPaty* d = Najdi_DruhPrvku(druh);
    if (!d) return 0;
    for (const structPovolenePrvky& p : PovolenePrvky)
        if (VSeznamu(p.typy, typ_paty))
        {
            if (!VSeznamu(p.druhy, druh)) return 0;
            break;
        }
    switch (d->Skupina)
    {
    case 0:
        return 1;
    case 1:
        return ObsahujePrvek(druh) ? 0 : 1;
    case 11:
    case 12:
        return (ObsahujeSkupinu(d->Skupina) || ObsahujeSkupinu(13)) ? 0 : 1;
    case 13:
        return (ObsahujeSkupinu(11) || ObsahujeSkupinu(12) || ObsahujeSkupinu(13)) ? 0 : 1;
    default:
        return 0;
    }
}

void CPataVetve::Nuluj_Vysledky()
{
    if (ZadDT2 == dpmin2) ZadDT2 = 0;
    if (Vetev && JakoJednaPripojena(*Vetev)) ZadDT2 = dpmin2 = 0;
    Stav = Vysledek1 = Vysledek2 = 0;
    for (int i = 0; i < Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = Prvky.Array.At(i);
        if (!p || (p->flags & 0x1)) continue;
        p->Nastaveni = NoValue;
        if (p->typ_prvku != 149) p->kv = 0.0;
    }
}

void CVetev::Odeber_PrvekPaty(CPrvekPatyVetve* prvek)
{
    for (int i = 0; i < Pata.Prvky.Array.Count; i++)
        if (Pata.Prvky.Array.At(i) == prvek)
        {
            Pata.Prvky.Array.Delete(i);
            Zmeneno = 1;
            ZmenaUlohy = 1;
            return;
        }
}

// ---- the pump ------------------------------------------------------------------------------------------

int CPataVetve::KontrolaCerpadla()
{
    CALL_STACK_MESSAGE("CPataVetve::KontrolaCerpadla()");
    if (Vetev && Cerpadlo)
    {
        CVetev& v = *Vetev;
        double Hreq = v.Dej_HvPoz() / 1000.0;
        if (!(Hreq > 0.0)) Hreq = 15.0;
        const double M1 = v.Dej_M1();
        // The branch's density comes from its calculation; until then the default flow holds.
        double Qreq = (Kladne(v.ro) && Kladne(M1)) ? M1 / v.ro : 1.5;
        if (Cerpadlo->Priznaky & CKUCerpadla::ZadanePracovnimBodem)
        {
            if (BodOKPV)
            {
                BodOKPV->Vyska = Cerpadlo->Vyska;
                BodOKPV->Prutok = Cerpadlo->Prutok;
                BodOKPV->Text = Cerpadlo->NazevModelu;
                StavCerpadla = (BodOKPV->Vyska >= Hreq && BodOKPV->Prutok + 0.01 >= Qreq) ? 1 : 0;
            }
        }
        else if (!BodOKPV)
        {
            // Without a working point there is no curve point to hand to the catalogue.
            CString t;
            t.Format("Čerpadlo %s větve %s nemá pracovní bod, nelze posoudit, zda vyhovuje.",
                     (const char*)Cerpadlo->NazevModelu, v.DejOznaceni());
            AfxMessageBox(t, MB_OK | MB_ICONERROR);
            StavCerpadla = 0;
        }
        else
        {
            XCerpadlo z;
            Cerpadlo->NaplnXCerpadlo(z);
            z.PracovniBod.Text = BodOKPV->Text;
            z.PracovniBod.Cislo1 = BodOKPV->Cislo;
            z.PracovniBod.Cislo2 = BodOKPV->Priznak;
            z.PracovniBod.Vyska = BodOKPV->Vyska;
            z.PracovniBod.Prutok = BodOKPV->Prutok;
            z.PozVyska = Hreq;
            z.PozPrutok = Qreq;
            StavCerpadla = KatalogCerpadel_KontrolaPracBodu(&z);
            if (StavCerpadla != 0 && StavCerpadla != 1)
            {
                StrCpyN(KatCerpadlo.Soubor, z.SouborKat, sizeof KatCerpadlo.Soubor);
                StrCpyN(Cerpadlo->KatUdaje.Soubor, z.SouborKat, sizeof Cerpadlo->KatUdaje.Soubor);
                Cerpadlo->NazevModelu = z.SouborKat;
            }
            const double H = BodOKPV->Vyska;
            BodOKPV->Text = z.PracovniBod.Text;
            BodOKPV->Cislo = z.PracovniBod.Cislo1;
            BodOKPV->Priznak = z.PracovniBod.Cislo2;
            BodOKPV->Vyska = z.PracovniBod.Vyska;
            BodOKPV->Prutok = z.PracovniBod.Prutok;
            BodOKPV->Vyska = H;
            const CString& trida = Cerpadlo->Provedeni2;
            if (!trida.IsEmpty() && ((const char*)trida)[0] == 'E' && StavCerpadla == 1 && Hreq > BodOKPV->Vyska)
                BodOKPV->Vyska = Hreq;
        }
    }
    return Nastav_Stav();
}
