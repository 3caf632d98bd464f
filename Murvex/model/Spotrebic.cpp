#include "Spotrebic.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Kapalina.h"
#include "Perzistence.h"
#include "Uloha.h"
#include "Usek.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"
#include "vetev.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

}  // namespace

CSpotrebic::CSpotrebic()
{
    Usek = nullptr;
    Vetev = nullptr;
    Inicializuj();
}

CSpotrebic::CSpotrebic(const CSpotrebic& zdroj) : CRoot()
{
    Usek = nullptr;
    Vetev = nullptr;
    Inicializuj();
    *this = zdroj;
}

CSpotrebic::~CSpotrebic()
{
    if (Usek && Usek->Spotrebic == this) Usek->Spotrebic = nullptr;
    if (Druh == PripojenaVetev && Vetev)
    {
        Vetev->Pripojeni = nullptr;
        Vetev->Stav &= ~CVetev::StavPripojena;
    }
}

void CSpotrebic::Inicializuj()
{
    Priznaky = 0;
    Rezerva1 = 0;
    Ident = structKatUdaje();
    Rezerva2 = 0;
    Rezerva3 = 0;
    Druh = PodleVykonu;
    JednotkaM = 1;
    V = NoValue;
    JednotkaV = 0;
    memset(Oznaceni, 0, sizeof Oznaceni);
    memset(Text30, 0, sizeof Text30);
    memset(Text5, 0, sizeof Text5);
    memset(Text19, 0, sizeof Text19);
    Rezerva4 = NoValue;
    Q = 50;
    M = NoValue;
    tw1 = NoValue;
    dtSpotrebice = NoValue;
    dtVlastni = NoValue;
    Rezerva5 = NoValue;
    d = -1;
    dpRef = -1;
    MRef = NoValue;
    dpPridavne = 0;
    DruhOdporu = 3;
    Rezerva6 = 1;
    Rezerva7 = 0;
    Hodnota = NoValue;
    Rezerva8 = NoValue;
    VysledekRezerva = 0;
    Usek = nullptr;
    Vetev = nullptr;
}

CSpotrebic& CSpotrebic::operator=(const CSpotrebic& z)
{
    CALL_STACK_MESSAGE("CSpotrebic::operator=()");
    if (this == &z) return *this;
    Priznaky = z.Priznaky;
    Rezerva1 = z.Rezerva1;
    Ident = z.Ident;
    Rezerva2 = z.Rezerva2;
    Rezerva3 = z.Rezerva3;
    Druh = z.Druh;
    JednotkaM = z.JednotkaM;
    V = z.V;
    JednotkaV = z.JednotkaV;
    StrCpyN(Oznaceni, z.Oznaceni, sizeof Oznaceni);
    StrCpyN(Text30, z.Text30, sizeof Text30);
    StrCpyN(Text5, z.Text5, sizeof Text5);
    StrCpyN(Text19, z.Text19, sizeof Text19);
    Rezerva4 = z.Rezerva4;
    Q = z.Q;
    M = z.M;
    tw1 = z.tw1;
    dtSpotrebice = z.dtSpotrebice;
    d = z.d;
    dpRef = z.dpRef;
    MRef = z.MRef;
    dpPridavne = z.dpPridavne;
    DruhOdporu = z.DruhOdporu;
    Rezerva6 = z.Rezerva6;
    Rezerva7 = z.Rezerva7;
    Hodnota = z.Hodnota;
    Rezerva8 = z.Rezerva8;
    Vetev = z.Vetev;
    VysledekRezerva = 0;
    Usek = nullptr;
    return *this;
}

double CSpotrebic::Dej_tw1() const
{
    if (Usek && Usek->Vetev) return Usek->Vetev->tw1;
    return tw1;
}

double CSpotrebic::Dej_tOkoli() const
{
    if (Usek) return Usek->Dej_tOkoli();
    return Uloha ? Uloha->to : NoValue;
}

double CSpotrebic::Dej_dt() const
{
    if (Priznaky & VlastniDt) return dtVlastni;
    if (Druh == PripojenaVetev && Vetev)
    {
        double dt = Vetev->Dej_dt();
        return MaHodnotu(dt) ? dt : Vetev->dt;
    }
    return 0.0;
}

double CSpotrebic::Prutok(double vykon) const
{
    if (!Uloha) return 0.0;
    double t = Dej_tw1();
    double c = Uloha->Kapalina.Dej_c(t);
    double dt = Dej_dt();
    if (!MaHodnotu(c) || !MaHodnotu(dt) || !MaHodnotu(vykon)) return 0.0;
    double jmenovatel = c * dt;
    if (jmenovatel == 0.0) return 0.0;
    double m = vykon / jmenovatel * (JednotkaM == 1 ? 3600.0 : 1.0);
    return m < 0.0 ? 0.0 : m;
}

double CSpotrebic::Dej_M() const
{
    switch (Druh)
    {
    case PodleVykonu: return Prutok(Dej_Q());
    case PodleHmotnosti: return M;
    case PodleObjemu:
    {
        double ro = Uloha ? Uloha->Kapalina.DejHustotu(Dej_tw1()) : NoValue;
        if (!MaHodnotu(ro) || !MaHodnotu(V)) return 0.0;
        return ro * V;
    }
    case PripojenaVetev:
    {
        if (!Vetev) return 0.0;
        // A branch whose flow was cleared is summed again first. The nesting is bounded: a
        // chain of connections that comes back to itself (the input check refuses it) ends.
        static int hloubka = 0;
        if (!(Vetev->M1 > 0.0) && hloubka < 1000)
        {
            hloubka++;
            Vetev->Update_M(0);
            hloubka--;
        }
        return Vetev->Dej_M2();
    }
    }
    return 0.0;
}

double CSpotrebic::Dej_Mkgh() const
{
    double m = Dej_M();
    if (!MaHodnotu(m)) return m;
    return JednotkaM == 1 ? m : m * 3600.0;
}

double CSpotrebic::Dej_Mskut() const
{
    if (Druh == 1 || Druh == PodleVykonu) return Prutok(Dej_Qskut());
    return Dej_M();
}

double CSpotrebic::Dej_Mskutkgh() const
{
    double m = Dej_Mskut();
    if (!MaHodnotu(m)) return m;
    return JednotkaM == 1 ? m : m * 3600.0;
}

int CSpotrebic::Dej_Q() const
{
    if (Druh == PripojenaVetev)
    {
        if (!Vetev) return 0;
        static int hloubka = 0;
        if (!(Vetev->Q > 0) && hloubka < 1000)
        {
            hloubka++;
            Vetev->Update_Q();
            hloubka--;
        }
        return Vetev->Q > 0 ? Vetev->Q : 0;
    }
    return Q;
}

int CSpotrebic::Dej_Qskut() const
{
    double t = Dej_tw1();
    double c = Uloha ? Uloha->Kapalina.Dej_c(t) : NoValue;
    double dt = Dej_dt();
    switch (Druh)
    {
    case PodleVykonu: return Q;
    case PodleHmotnosti:
        if (!MaHodnotu(M) || !MaHodnotu(c) || !MaHodnotu(dt)) return 0;
        return RoundToInt(M * c * dt / (JednotkaM == 1 ? 3600.0 : 1.0));
    case PodleObjemu:
    {
        double ro = Uloha ? Uloha->Kapalina.DejHustotu(t) : NoValue;
        if (!MaHodnotu(V) || !MaHodnotu(ro) || !MaHodnotu(c) || !MaHodnotu(dt)) return 0;
        return RoundToInt(V * ro * c * dt / (JednotkaV == 1 ? 3600.0 : 1000.0));
    }
    case PripojenaVetev: return Dej_Q();
    }
    return 0;
}

int CSpotrebic::Ztrata(double Mkgh, bool pridat) const
{
    double dp = 0.0;
    if (MaHodnotu(Hodnota) && Hodnota > 0.0 && MaHodnotu(Mkgh))
    {
        double ro = Uloha ? Uloha->Kapalina.DejHustotu(Dej_tw1()) : NoValue;
        bool maRo = MaHodnotu(ro) && ro > 0.0;
        switch (DruhOdporu)
        {
        case 0:
            if (maRo) dp = Mkgh * Mkgh * 7.716049383 / (ro * Hodnota * Hodnota);
            break;
        case 1:
            // 0.8114 · ζ · G² / (ρ · d⁴) with G = M/3600 and d in mm: the constant is
            // 0.8114 / 3600² · 10¹², so it belongs with the fourth power of d.
            if (maRo && d > 0)
            {
                const double d2 = (double)d * d;
                dp = Mkgh * Mkgh / ro * Hodnota * 6.260802469e4 / (d2 * d2);
            }
            break;
        case 2:
            if (maRo) dp = Mkgh * Mkgh / ro * 100.0 / (Hodnota * Hodnota);
            break;
        case 3:
            if (MaHodnotu(MRef) && MRef > 0.0 && dpRef > 0) dp = dpRef * Hodnota * Hodnota / (MRef * MRef);
            break;
        }
    }
    else if (!pridat)
        return 0;
    int vysledek = RoundToInt(dp);
    if (pridat && MaHodnotu(Mkgh) && Mkgh > 10.0 && dpPridavne > 0) vysledek += dpPridavne;
    return vysledek;
}

int CSpotrebic::Dej_dp() const
{
    CALL_STACK_MESSAGE("CSpotrebic::Dej_dp()");
    if (Druh == PripojenaVetev && Vetev)
    {
        const CVetev* hlavni = Vetev->Dej_HlavniVetev();
        if (hlavni && (hlavni->Pata.Typ == 51 || hlavni->Pata.Typ == 52 || hlavni->Pata.Typ == 53)) return 0;
        return Vetev->Pata.dpPaty;
    }
    return Ztrata(Dej_Mkgh(), true);
}

int CSpotrebic::Dej_dpskut() const
{
    if (Druh == PripojenaVetev && Vetev) return Dej_dp();
    if (!(MaHodnotu(Hodnota) && Hodnota > 0.0)) return 0;
    return Ztrata(Dej_Mskutkgh(), true);
}

const char* CSpotrebic::Dej_Oznaceni() const
{
    if (Druh == PripojenaVetev && Vetev)
    {
        snprintf(Vetev->TextCisla, sizeof Vetev->TextCisla, "V%d", Vetev->Cislo);
        return Vetev->TextCisla;
    }
    return Oznaceni;
}

void CSpotrebic::NastavOznaceni(const char* text)
{
    StrCpyN(Oznaceni, text ? text : "", sizeof Oznaceni);
}

void CSpotrebic::Nastav_dt(double dt)
{
    int m0 = Druh != 1 ? RoundToInt(Dej_Mkgh()) : 0;
    dtSpotrebice = dt;
    if (Druh == 1) return;
    if (MaHodnotu(Hodnota) && m0 == RoundToInt(Hodnota)) Hodnota = Dej_Mkgh();
}

BOOL CSpotrebic::Load(CIdStream& st, int verze)
{
    Inicializuj();
    unsigned priznaky = 0;
    BOOL ok = st.Read(&priznaky, 4) && CtiInt(st, Rezerva1) && Ident.Load(st) && CtiInt(st, Rezerva2) &&
              st.Read(&Rezerva3, 1) && CtiInt(st, Druh) && st.ReadShortString(Oznaceni, sizeof Oznaceni) &&
              st.ReadShortString(Text30, sizeof Text30) && st.ReadShortString(Text5, sizeof Text5) &&
              st.ReadShortString(Text19, sizeof Text19) && CtiInt(st, Q) && CtiDouble(st, M) && CtiDouble(st, V) &&
              CtiInt(st, JednotkaM) && CtiInt(st, JednotkaV) && CtiDouble(st, Rezerva4) && CtiDouble(st, tw1) &&
              CtiDouble(st, dtSpotrebice) && CtiInt(st, DruhOdporu) && CtiInt(st, Rezerva7) &&
              CtiInt(st, Rezerva6) && CtiDouble(st, Hodnota) && CtiDouble(st, Rezerva8) && CtiInt(st, d) &&
              CtiInt(st, dpRef) && CtiDouble(st, MRef);
    if (ok && verze >= 1) ok = CtiInt(st, dpPridavne);
    Priznaky = priznaky;
    if (!ok) Inicializuj();
    if (Rezerva2 > 800) Rezerva3 = 0;
    return ok;
}

BOOL CSpotrebic::Store(CIdStream& st) const
{
    return st.Write(&Priznaky, 4) && PisInt(st, Rezerva1) && Ident.Store(st) && PisInt(st, Rezerva2) &&
           st.Write(&Rezerva3, 1) && PisInt(st, Druh) && st.WriteShortString(Oznaceni) &&
           st.WriteShortString(Text30) && st.WriteShortString(Text5) && st.WriteShortString(Text19) &&
           PisInt(st, Q) && PisDouble(st, M) && PisDouble(st, V) && PisInt(st, JednotkaM) && PisInt(st, JednotkaV) &&
           PisDouble(st, Rezerva4) && PisDouble(st, tw1) && PisDouble(st, dtSpotrebice) && PisInt(st, DruhOdporu) &&
           PisInt(st, Rezerva7) && PisInt(st, Rezerva6) && PisDouble(st, Hodnota) && PisDouble(st, Rezerva8) &&
           PisInt(st, d) && PisInt(st, dpRef) && PisDouble(st, MRef) && PisInt(st, dpPridavne);
}

int RegistraceSpotrebice(CIdStream& st, int rezim)
{
    if (rezim != 0) return 1;
    return RegistrujTridu<CSpotrebic, 1>(st);
}
