#include "Usek.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUZak.h"
#include "afxseams.h"
#include "Perzistence.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"
#include "trace.h"
#include "vetev.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// A file's object where an owned pointer is expected: anything else than the expected class
// is dropped, so that a damaged file cannot put a foreign object behind the pointer.
template <class T>
T* OcekavanyObjekt(CRoot* objekt)
{
    if (!objekt) return nullptr;
    T* vysledek = dynamic_cast<T*>(objekt);
    if (!vysledek) delete objekt;
    return vysledek;
}

}  // namespace

// ---- CVentil ------------------------------------------------------------------------------

CVentil::CVentil()
{
    Inicializuj();
}

CVentil::CVentil(const CVentil& z) : CRoot()
{
    Inicializuj();
    KatUdaje = z.KatUdaje;
    DN = z.DN;
    IndexDN = z.IndexDN;
    NastaveniRadku = z.NastaveniRadku;
    NastaveniInterpolovane = z.NastaveniInterpolovane;
    Nastaveni = z.Nastaveni;
    Nastaveni2 = z.Nastaveni2;
    Pomocny = z.Pomocny;
    FixNastaveni = z.FixNastaveni;
    StrCpyN(TextRadku, z.TextRadku, sizeof TextRadku);
    Typ = z.Typ;
    Radek = z.Radek;
}

CVentil::~CVentil()
{
    if (Usek && Usek->Ventil == this) Usek->Ventil = nullptr;
}

void CVentil::Inicializuj()
{
    Priznaky = 0;
    KatUdaje = structKatUdaje();
    DN = 0;
    IndexDN = 0;
    Nastaveni = NoValue;
    Nastaveni2 = 0.0;
    Pomocny = 10000;
    FixNastaveni = 0;
    TextRadku[0] = 0;
    Typ = nullptr;
    Radek = nullptr;
    Usek = nullptr;
    RadekNastaveni = nullptr;
    NastaveniRadku = 0.0;
    NastaveniInterpolovane = NoValue;
    kv = 0.0;
    dp = 0;
    V = 0.0;
    TextNastaveni[0] = 0;
    Znacka[0] = 0;
}

void CVentil::NulujVysledky()
{
    Znacka[0] = 0;
    dp = 0;
    if (!FixNastaveni)
    {
        Nastaveni = NoValue;
        NastaveniRadku = 0.0;
        kv = 0.0;
        TextNastaveni[0] = 0;
    }
}

namespace {

// The kind code of a valve, from its type or from the type of its size row.
int KodVentilu(const CKUVentilu* typ, const CDNVentilu* radek)
{
    if (typ) return typ->Kod;
    return radek && radek->Vlastnik ? radek->Vlastnik->Kod : 0;
}

}  // namespace

void CVentil::DejDpNastaveni(double ro, double Mkgh)
{
    CALL_STACK_MESSAGE("CVentil::DejDpNastaveni(%g, %g)", ro, Mkgh);
    dp = 0;
    int pevnaCast = 0;
    if (Radek)
    {
        const int kod = KodVentilu(Typ, Radek);
        const double Musek = Usek ? Usek->M : 0.0;
        if (kod == 169)
        {
            double roB = Usek && Usek->Vetev ? Usek->Vetev->Hustota : NoValue;
            Radek->Dej_Nastaveni(0, 0.0, roB, Musek, Nastaveni, kv, NastaveniRadku, NastaveniInterpolovane,
                                 TextNastaveni, Znacka, dp);
            return;
        }
        if (kod == 221)
        {
            RadekNastaveni = nullptr;
            Radek->Dej_Nastaveni_D(ro, Musek, V, Nastaveni, kv, RadekNastaveni, TextNastaveni, TextRadku, Znacka, dp);
            return;
        }
        pevnaCast = Radek->CinnyTlak * 1000;
        kv = Radek->Dej_kvProNastaveni(Nastaveni);
    }
    if (kv > 0.0) dp = pevnaCast + Dej_dpKv(kv, Mkgh, ro);
}

void CVentil::UrciNastaveni()
{
    CALL_STACK_MESSAGE("CVentil::UrciNastaveni()");
    if (!Radek || !Usek) return;
    CVetev* vetev = Usek->Vetev;
    const double M = Usek->M;
    const double roB = vetev ? vetev->Hustota : NoValue;
    const int kod = KodVentilu(Typ, Radek);
    CKUVentilu* typ = Typ ? Typ : Radek->Vlastnik;
    if (kod == 169)
    {
        Radek->Dej_Nastaveni(0, 0.0, roB, M, Nastaveni, kv, NastaveniRadku, NastaveniInterpolovane, TextNastaveni,
                             Znacka, dp);
        return;
    }
    if (kod == 221)
    {
        double t = MaHodnotu(Usek->tk) ? Usek->tk : (vetev ? vetev->tw1 : NoValue);
        double ro = Uloha ? Uloha->Kapalina.DejHustotu(t) : NoValue;
        RadekNastaveni = nullptr;
        Radek->Dej_Nastaveni_D(ro, M, V, Nastaveni, kv, RadekNastaveni, TextNastaveni, TextRadku, Znacka, dp);
        return;
    }
    if (FixNastaveni)
    {
        DejDpNastaveni(roB, M);
        return;
    }
    if (IndexDN > 0)
    {
        IndexDN = 0;
        Radek = typ ? typ->Dej_DN(DN, 0) : nullptr;
        if (!Radek)
        {
            CString zprava;
            zprava.Format("V ůseku %d větve %d je chybně zadany ventil.\n Ma-li DN vice indexu, pak musi začínat indexem 0",
                          Usek->Cislo, vetev ? vetev->Cislo : 0);
            AfxMessageBox(zprava, MB_OK);
            return;
        }
    }
    Radek->Dej_Nastaveni(Usek->Pvl, 0.0, roB, M, Nastaveni, kv, NastaveniRadku, NastaveniInterpolovane, TextNastaveni,
                         Znacka, dp);
    // A valve of several variants of one DN opens up variant by variant; the number of
    // variants bounds the walk.
    for (int krok = 0; typ && strcmp(Znacka, "H") == 0 && krok < typ->DNy.Count; krok++)
    {
        CDNVentilu* dalsi = typ->Dej_DN(DN, IndexDN + 1);
        if (!dalsi) break;
        Radek = dalsi;
        IndexDN++;
        Radek->Dej_Nastaveni(Usek->Pvl, 0.0, roB, M, Nastaveni, kv, NastaveniRadku, NastaveniInterpolovane,
                             TextNastaveni, Znacka, dp);
    }
}

BOOL CVentil::Load(CIdStream& st, int verze)
{
    CUsek* usek = Usek;
    Inicializuj();
    Usek = usek;
    BOOL ok = CtiInt(st, Priznaky) && KatUdaje.Load(st) && CtiInt(st, DN);
    if (ok && verze >= 1) ok = CtiInt(st, IndexDN);
    ok = ok && CtiDouble(st, Nastaveni) && CtiDouble(st, Nastaveni2) && CtiInt(st, Pomocny) &&
         CtiInt(st, FixNastaveni);
    if (ok && verze >= 2) ok = st.ReadShortString(TextRadku, sizeof TextRadku);
    // The presetting starts again from the first variant of the DN.
    IndexDN = 0;
    return ok;
}

BOOL CVentil::Store(CIdStream& st) const
{
    return PisInt(st, Priznaky) && KatUdaje.Store(st) && PisInt(st, DN) && PisInt(st, IndexDN) &&
           PisDouble(st, Nastaveni) && PisDouble(st, Nastaveni2) && PisInt(st, Pomocny) &&
           PisInt(st, FixNastaveni) && st.WriteShortString(TextRadku);
}

int RegistraceVentilu(CIdStream& st, int rezim)
{
    if (rezim != 0) return 1;
    return RegistrujTridu<CVentil, 2>(st);
}

// ---- CRegSpot -----------------------------------------------------------------------------

CRegSpot::CRegSpot() : Usek(nullptr)
{
    Inicializuj();
}

CRegSpot::~CRegSpot()
{
    if (Usek && Usek->RegSpot == this) Usek->RegSpot = nullptr;
}

void CRegSpot::Inicializuj()
{
    Priznaky = 0;
    for (int k = 0; k < 3; k++)
    {
        KatUdaje[k] = structKatUdaje();
        DN[k] = 0;
        IndexDN[k] = 0;
        Nastaveni[k] = NoValue;
        FixNastaveni[k] = 0;
        TextRadku[k][0] = 0;
        dp[k] = 0;
        NastaveniRadku[k] = 0.0;
        NastaveniInterpolovane[k] = NoValue;
        kv[k] = 0.0;
        TextNastaveni[k][0] = 0;
        Znacka[k][0] = 0;
        V[k] = 0.0;
        Typ[k] = nullptr;
        Radek[k] = nullptr;
        RadekNastaveni[k] = nullptr;
    }
    LimitRP1 = 10000;
    LimitNastaveniRP2 = 0.0;
    RezervaRP3 = 0.0;
}

void CRegSpot::ZrusVentil(int k)
{
    if (k < 1 || k > 3) return;
    int i = k - 1;
    KatUdaje[i] = structKatUdaje();
    DN[i] = 0;
    IndexDN[i] = 0;
    Nastaveni[i] = NoValue;
    FixNastaveni[i] = 0;
    dp[i] = 0;
    kv[i] = 0.0;
    V[i] = 0.0;
    NastaveniRadku[i] = 0.0;
    NastaveniInterpolovane[i] = NoValue;
    TextNastaveni[i][0] = 0;
    Znacka[i][0] = 0;
    Typ[i] = nullptr;
    Radek[i] = nullptr;
    TextRadku[i][0] = 0;
    if (k == 1) LimitRP1 = 10000;
    if (k == 2) LimitNastaveniRP2 = 0.0;
    if (k == 3) RezervaRP3 = 0.0;
}

void CRegSpot::NulujVysledky()
{
    for (int i = 0; i < 2; i++)
    {
        Znacka[i][0] = 0;
        dp[i] = 0;
        if (!FixNastaveni[i])
        {
            Nastaveni[i] = NoValue;
            NastaveniRadku[i] = 0.0;
            kv[i] = 0.0;
            TextNastaveni[i][0] = 0;
        }
    }
}

CRegSpot& CRegSpot::operator=(const CRegSpot& z)
{
    if (this == &z) return *this;
    for (int k = 0; k < 3; k++)
    {
        KatUdaje[k] = z.KatUdaje[k];
        DN[k] = z.DN[k];
        IndexDN[k] = z.IndexDN[k];
        Nastaveni[k] = z.Nastaveni[k];
        NastaveniRadku[k] = z.NastaveniRadku[k];
        NastaveniInterpolovane[k] = z.NastaveniInterpolovane[k];
        kv[k] = z.kv[k];
        dp[k] = z.dp[k];
        StrCpyN(TextNastaveni[k], z.TextNastaveni[k], sizeof TextNastaveni[k]);
        StrCpyN(Znacka[k], z.Znacka[k], sizeof Znacka[k]);
        StrCpyN(TextRadku[k], z.TextRadku[k], sizeof TextRadku[k]);
        FixNastaveni[k] = z.FixNastaveni[k];
        Typ[k] = z.Typ[k];
        Radek[k] = z.Radek[k];
    }
    LimitRP1 = z.LimitRP1;
    LimitNastaveniRP2 = z.LimitNastaveniRP2;
    RezervaRP3 = z.RezervaRP3;
    return *this;
}

int CRegSpot::MaTypVentilu(int kod) const
{
    return (Typ[0] && Typ[0]->Kod == kod) || (Typ[1] && Typ[1]->Kod == kod);
}

void CRegSpot::DejDpNastaveni(int k, double ro, double Mkgh)
{
    if (k < 1 || k > 3) return;
    const int i = k - 1;
    dp[i] = 0;
    int pevnaCast = 0;
    if (Radek[i])
    {
        const int kod = KodVentilu(Typ[i], Radek[i]);
        pevnaCast = Radek[i]->CinnyTlak * 1000;
        kv[i] = Radek[i]->Dej_kvProNastaveni(Nastaveni[i]);
        if (kod == 138 || kod == 148 || kod == 158)
            NastaveniRadku[i] = 2.0;
        else if (kod == 169)
        {
            Radek[i]->Dej_Nastaveni(0, 0.0, ro, Mkgh, Nastaveni[i], kv[i], NastaveniRadku[i],
                                    NastaveniInterpolovane[i], TextNastaveni[i], Znacka[i], dp[i]);
            return;
        }
        else if (kod == 221)
        {
            RadekNastaveni[i] = nullptr;
            Radek[i]->Dej_Nastaveni_D(ro, Usek ? Usek->M : 0.0, V[i], Nastaveni[i], kv[i], RadekNastaveni[i],
                                      TextNastaveni[i], TextRadku[i], Znacka[i], dp[i]);
            return;
        }
    }
    if (kv[i] > 0.0) dp[i] = pevnaCast + Dej_dpKv(kv[i], Mkgh, ro);
}

bool CRegSpot::Predreguluj(int i, int dpPozadovane, double limit, double ro, double M)
{
    CKUVentilu* typ = Typ[i] ? Typ[i] : (Radek[i] ? Radek[i]->Vlastnik : nullptr);
    if (IndexDN[i] > 0)
    {
        IndexDN[i] = 0;
        Radek[i] = typ ? typ->Dej_DN(DN[i], 0) : nullptr;
    }
    if (!Radek[i])
    {
        CString zprava;
        zprava.Format("V ůseku %d větve %d je chybně zadany ventil.\n Ma-li DN vice indexu, pak musi začínat indexem 0",
                      Usek ? Usek->Cislo : 0, Usek && Usek->Vetev ? Usek->Vetev->Cislo : 0);
        AfxMessageBox(zprava, MB_OK);
        return false;
    }
    auto spocti = [&]() {
        Radek[i]->Dej_Nastaveni(dpPozadovane, limit, ro, M, Nastaveni[i], kv[i], NastaveniRadku[i],
                                NastaveniInterpolovane[i], TextNastaveni[i], Znacka[i], dp[i]);
    };
    spocti();
    for (int krok = 0; typ && strcmp(Znacka[i], "H") == 0 && krok < typ->DNy.Count; krok++)
    {
        CDNVentilu* dalsi = typ->Dej_DN(DN[i], IndexDN[i] + 1);
        if (!dalsi) break;
        Radek[i] = dalsi;
        IndexDN[i]++;
        spocti();
    }
    return true;
}

void CRegSpot::UrciNastaveni()
{
    CALL_STACK_MESSAGE("CRegSpot::UrciNastaveni()");
    if (!Usek) return;
    CVetev* vetev = Usek->Vetev;
    const double M = Usek->M;
    const double roB = vetev ? vetev->Hustota : NoValue;
    double t2 = NoValue;
    if (vetev && MaHodnotu(vetev->tw1))
    {
        double pokles = Usek->Spotrebic ? Usek->Spotrebic->Dej_dt() : vetev->dt;
        if (MaHodnotu(pokles)) t2 = vetev->tw1 - pokles;
    }
    const double ro2 = Uloha ? Uloha->Kapalina.DejHustotu(t2) : NoValue;
    const int DTRS = Usek->DTRS;
    const bool ma1 = Radek[0] != nullptr, ma2 = Radek[1] != nullptr;
    auto omez = [this](int dpPoz) { return LimitRP1 > 0 && dpPoz > LimitRP1 ? LimitRP1 : dpPoz; };

    if (ma1)
    {
        const int kod = KodVentilu(Typ[0], Radek[0]);
        if (kod == 169)
            Radek[0]->Dej_Nastaveni(0, 0.0, roB, M, Nastaveni[0], kv[0], NastaveniRadku[0], NastaveniInterpolovane[0],
                                    TextNastaveni[0], Znacka[0], dp[0]);
        else if (kod == 221)
        {
            RadekNastaveni[0] = nullptr;
            Radek[0]->Dej_Nastaveni_D(roB, M, V[0], Nastaveni[0], kv[0], RadekNastaveni[0], TextNastaveni[0],
                                      TextRadku[0], Znacka[0], dp[0]);
        }
        else if (FixNastaveni[0])
        {
            DejDpNastaveni(1, roB, M);
            StrCpyN(Znacka[0], "F", sizeof Znacka[0]);
        }
        else
        {
            int dpPoz = DTRS;
            if (ma2)
            {
                if (FixNastaveni[1])
                {
                    DejDpNastaveni(2, ro2, M);
                    dpPoz = dpPoz - dp[1] > 0 ? dpPoz - dp[1] : 0;
                }
                else
                    dpPoz = dpPoz / 2;
            }
            if (!Predreguluj(0, omez(dpPoz), 0.0, roB, M)) return;
        }
    }
    if (ma2)
    {
        const int kod = KodVentilu(Typ[1], Radek[1]);
        if (kod == 169)
            Radek[1]->Dej_Nastaveni(0, 0.0, roB, M, Nastaveni[1], kv[1], NastaveniRadku[1], NastaveniInterpolovane[1],
                                    TextNastaveni[1], Znacka[1], dp[1]);
        else if (kod == 221)
        {
            RadekNastaveni[1] = nullptr;
            Radek[1]->Dej_Nastaveni_D(ro2, M, V[1], Nastaveni[1], kv[1], RadekNastaveni[1], TextNastaveni[1],
                                      TextRadku[1], Znacka[1], dp[1]);
        }
        else if (FixNastaveni[1])
        {
            StrCpyN(Znacka[1], "F", sizeof Znacka[1]);
            DejDpNastaveni(2, ro2, M);
        }
        else
        {
            int dpPoz = DTRS - dp[0] > 0 ? DTRS - dp[0] : 0;
            if (!Predreguluj(1, dpPoz, LimitNastaveniRP2, ro2, M)) return;
        }
    }
    // The first valve takes up again what the second could not.
    if (ma1 && ma2 && !FixNastaveni[0] && !FixNastaveni[1] && strcmp(Znacka[0], "X") != 0 &&
        KodVentilu(Typ[0], Radek[0]) != 169)
    {
        int zbytek = DTRS - (dp[0] > 0 ? dp[0] : 0) - (dp[1] > 0 ? dp[1] : 0);
        if (zbytek != 0 && !Predreguluj(0, omez(DTRS - dp[1]), 0.0, roB, M)) return;
    }
    for (int i = 0; i < 2; i++)
        if (vetev && (strcmp(Znacka[i], "<") == 0 || strcmp(Znacka[i], ">") == 0)) vetev->Stav |= CVetev::StavMimoRozsah;
}

BOOL CRegSpot::Load(CIdStream& st, int verze)
{
    CUsek* usek = Usek;
    Inicializuj();
    Usek = usek;
    BOOL ok = CtiInt(st, Priznaky) && KatUdaje[0].Load(st) && KatUdaje[1].Load(st) && KatUdaje[2].Load(st) &&
              CtiInty(st, DN, 3);
    if (ok && verze >= 1) ok = CtiInty(st, IndexDN, 3);
    ok = ok && CtiDouble(st, Nastaveni, 3) && CtiInty(st, FixNastaveni, 3) && CtiInt(st, LimitRP1) &&
         CtiDouble(st, LimitNastaveniRP2) && CtiDouble(st, RezervaRP3);
    for (int k = 0; ok && verze >= 2 && k < 3; k++) ok = st.ReadShortString(TextRadku[k], sizeof TextRadku[k]);
    return ok;
}

BOOL CRegSpot::Store(CIdStream& st) const
{
    BOOL ok = PisInt(st, Priznaky) && KatUdaje[0].Store(st) && KatUdaje[1].Store(st) && KatUdaje[2].Store(st) &&
              PisInty(st, DN, 3) && PisInty(st, IndexDN, 3) && PisDouble(st, Nastaveni, 3) &&
              PisInty(st, FixNastaveni, 3) && PisInt(st, LimitRP1) && PisDouble(st, LimitNastaveniRP2) &&
              PisDouble(st, RezervaRP3);
    for (int k = 0; ok && k < 3; k++) ok = st.WriteShortString(TextRadku[k]);
    return ok;
}

int RegistraceRegSpot(CIdStream& st, int rezim)
{
    if (rezim != 0) return 1;
    return RegistrujTridu<CRegSpot, 2>(st);
}

// ---- CUsek --------------------------------------------------------------------------------

CUsek::CUsek() : Spotrebic(nullptr), RegSpot(nullptr), Ventil(nullptr), Odpory(1, 1, 1), Nasledujici(1, 1, 0)
{
    Inicializuj();
}

CUsek::CUsek(const CUsek& zdroj) : CUsek()
{
    *this = zdroj;
}

CUsek::~CUsek()
{
    // The owned objects must not write back into a section that is going away.
    if (Spotrebic)
    {
        Spotrebic->Usek = nullptr;
        delete Spotrebic;
    }
    if (RegSpot)
    {
        RegSpot->Usek = nullptr;
        delete RegSpot;
    }
    if (Ventil)
    {
        Ventil->Usek = nullptr;
        delete Ventil;
    }
    Nasledujici.DetachAll();
}

void CUsek::Inicializuj()
{
    Priznaky = 0;
    Cislo = CisloPredchozi = CisloPropojeny = 0;
    Rezerva1 = Rezerva2 = 0;
    L = M = 0.0;
    Q = 0;
    Zp = 0.0;
    RezervaD = 0.0;
    tOkoli = Uloha ? Uloha->to : NoValue;
    CisloPodlazi = NoValue;
    Pvl = 0;
    kvVl = 0.0;
    TKus = 0;
    Text[0] = 0;
    RezervaI = 0;
    RezervaB1 = RezervaB2 = 0;
    BarvaTextu = BarvaPozadi = -1;
    Zvyrazneni = 0;
    IdentTrubky = structKatUdaje();
    IdentIzolace = structKatUdaje();
    DN = 0;
    IdRadkuIzolace = IdRadyIzolace = 0;
    sIzolace = 0.0;
    StavIzolace = 100;
    LambdaNavrh = Uloha ? Uloha->lambda0 : 0.038;
    for (int& r : Rezervy5) r = 0;
    for (int& r : Rezervy2) r = 0;
    for (double& r : RezervyD) r = 0.0;
    Vetev = nullptr;
    Predchozi = nullptr;
    Partner = Propojeny = nullptr;
    RezervaNeukladana = 0;
    Podlazi = nullptr;
    TypTrubky = nullptr;
    DNTrubky = nullptr;
    Izolace = nullptr;
    RadaIzolace = nullptr;
    RozmerIzolace = nullptr;
    if (Spotrebic)
    {
        Spotrebic->Usek = nullptr;
        delete Spotrebic;
        Spotrebic = nullptr;
    }
    if (RegSpot)
    {
        RegSpot->Usek = nullptr;
        delete RegSpot;
        RegSpot = nullptr;
    }
    if (Ventil)
    {
        Ventil->Usek = nullptr;
        delete Ventil;
        Ventil = nullptr;
    }
    Nasledujici.DetachAll();
    for (int& r : RezervyVysledku) r = 0;
    tPovrchu2 = NoValue;
    NulujVysledky();
}

void CUsek::NulujVysledky()
{
    Priznaky &= ~(unsigned)(Vypocteny | LisovaneSpoje);
    M = 0.0;
    Q = 0;
    Qu = Qu_biz = Qu_miz = NoValue;
    tVstup = tVstup_biz = tVstup_miz = NoValue;
    tStred = NoValue;
    if (Vetev)
    {
        tVstup = Vetev->tw1;
        tk = Vetev->tw1;
        if (Partner && Partner->Spotrebic && MaHodnotu(tk)) tk -= Partner->Spotrebic->Dej_dt();
        if (Propojeny && Propojeny->Spotrebic && MaHodnotu(tk)) tk -= Propojeny->Spotrebic->Dej_dt();
    }
    else
        tk = NoValue;
    tk_biz = tk_miz = NoValue;
    tPovrchu = tPovrchu2 = tPovrchuBiz = tPovrchuZk = NoValue;
    sMin = 0;
    R = w = NoValue;
    dpCesty = 0;
    LCesty = 0.0;
    DTku = 0;
    DTRS = -1;
    Chyba = 0;
    if (Spotrebic) Spotrebic->VysledekRezerva = 0;
    if (RegSpot) RegSpot->NulujVysledky();
    if (Ventil) Ventil->NulujVysledky();
    KodTKusu = 0;
    Priznaky &= ~(unsigned)(TKusNaZacatku | TKusProtiproud | KrizNaKonci | TKusNeurcen);
    for (int i = Odpory.Count - 1; i >= 0; i--)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh < 10) Odpory.Array.Delete(i);
}

CUsek& CUsek::operator=(const CUsek& z)
{
    CALL_STACK_MESSAGE("CUsek::operator=(CUsek)");
    if (this == &z) return *this;
    Cislo = CisloPredchozi = CisloPropojeny = 0;
    Predchozi = Partner = nullptr;
    Priznaky = z.Priznaky;
    Rezerva1 = z.Rezerva1;
    L = z.L;
    Zp = z.Zp;
    RezervaD = z.RezervaD;
    tOkoli = z.tOkoli;
    CisloPodlazi = z.CisloPodlazi;
    Pvl = z.Pvl;
    kvVl = z.kvVl;
    TKus = z.TKus;
    StrCpyN(Text, z.Text, sizeof Text);
    RezervaI = z.RezervaI;
    RezervaB1 = z.RezervaB1;
    RezervaB2 = z.RezervaB2;
    BarvaTextu = z.BarvaTextu;
    BarvaPozadi = z.BarvaPozadi;
    Zvyrazneni = z.Zvyrazneni;
    IdentTrubky = z.IdentTrubky;
    IdentIzolace = z.IdentIzolace;
    DN = z.DN;
    IdRadkuIzolace = z.IdRadkuIzolace;
    IdRadyIzolace = z.IdRadyIzolace;
    sIzolace = z.sIzolace;
    StavIzolace = z.StavIzolace;
    LambdaNavrh = z.LambdaNavrh;
    memcpy(Rezervy5, z.Rezervy5, sizeof Rezervy5);
    memcpy(Rezervy2, z.Rezervy2, sizeof Rezervy2);
    memcpy(RezervyD, z.RezervyD, sizeof RezervyD);
    Vetev = z.Vetev;
    Podlazi = z.Podlazi;
    TypTrubky = z.TypTrubky;
    DNTrubky = z.DNTrubky;
    Izolace = z.Izolace;
    RadaIzolace = z.RadaIzolace;
    RozmerIzolace = z.RozmerIzolace;
    R = z.R;
    w = z.w;
    tStred = z.tStred;
    tVstup = z.tVstup;
    tVstup_biz = z.tVstup_biz;
    tVstup_miz = z.tVstup_miz;
    tk = z.tk;
    tk_biz = z.tk_biz;
    tk_miz = z.tk_miz;
    Qu = z.Qu;
    Qu_biz = z.Qu_biz;
    Qu_miz = z.Qu_miz;
    tPovrchu = z.tPovrchu;
    tPovrchuBiz = z.tPovrchuBiz;
    tPovrchuZk = z.tPovrchuZk;
    sMin = z.sMin;
    dpCesty = z.dpCesty;
    LCesty = z.LCesty;
    // The user's resistances follow the source; the automatic T-piece coefficients stay.
    for (int i = Odpory.Count - 1; i >= 0; i--)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh >= 10) Odpory.Array.Delete(i);
    for (int i = 0; i < z.Odpory.Count; i++)
    {
        const COdporZ* o = z.Odpory.Array.At(i);
        if (!o || o->Druh < 10) continue;
        COdporZ* kopie = new COdporZ(*o);
        if (Odpory.Array.Add(kopie) < 0) delete kopie;
    }
    if (Ventil)
    {
        Ventil->Usek = nullptr;
        delete Ventil;
        Ventil = nullptr;
    }
    if (z.Ventil)
    {
        Ventil = new CVentil(*z.Ventil);
        Ventil->Usek = this;
    }
    return *this;
}

int CUsek::operator==(const CUsek& j) const
{
    int cv = Vetev ? Vetev->Cislo : 0, cj = j.Vetev ? j.Vetev->Cislo : 0;
    return cv == cj && Cislo == j.Cislo && JeCirkulacni() == j.JeCirkulacni();
}

int CUsek::operator>(const CUsek& j) const
{
    int cv = Vetev ? Vetev->Cislo : 0, cj = j.Vetev ? j.Vetev->Cislo : 0;
    if (cv != cj) return cv > cj;
    int typ = Vetev ? Vetev->Typ : 0;
    if (typ == 1 || typ == 2)
    {
        if (JeCirkulacni() != j.JeCirkulacni()) return JeCirkulacni();
        return Cislo > j.Cislo;
    }
    if (Cislo != j.Cislo) return Cislo > j.Cislo;
    return JeCirkulacni() && !j.JeCirkulacni();
}

double CUsek::Dej_tOkoli() const
{
    if (MaHodnotu(tOkoli)) return tOkoli;
    return Uloha ? Uloha->to : NoValue;
}

int CUsek::Dej_PocetOdporu(int druh) const
{
    int pocet = 0;
    for (int i = 0; i < Odpory.Count; i++)
        if (Odpory.Array.At(i) && Odpory.Array.At(i)->Druh == druh) pocet += Odpory.Array.At(i)->Pocet;
    return pocet;
}

double CUsek::Dej_MaxDiNasledujicich() const
{
    double maximum = 0.0;
    for (int i = 0; i < Nasledujici.Count; i++)
    {
        const CUsek* u = Nasledujici.At(i);
        if (!u || !u->DNTrubky) continue;
        double di = u->DNTrubky->Dej_di();
        if (MaHodnotu(di) && di > maximum) maximum = di;
    }
    return maximum;
}

CKUVentilu* CUsek::Dej_KatVentil(int druh) const
{
    CKUVentilu* typ = nullptr;
    CDNVentilu* radek = nullptr;
    if (druh == 1)
    {
        if (RegSpot)
        {
            typ = RegSpot->Typ[0];
            radek = RegSpot->Radek[0];
        }
        else if (JeCirkulacni())
        {
            const CUsek* druhy = Partner ? Partner : Propojeny;
            if (druhy && druhy->RegSpot)
            {
                typ = druhy->RegSpot->Typ[1];
                radek = druhy->RegSpot->Radek[1];
            }
        }
    }
    else if (druh == 2)
    {
        if (RegSpot)
        {
            typ = RegSpot->Typ[2];
            radek = RegSpot->Radek[2];
        }
    }
    else if (druh == 4)
    {
        if (Ventil)
        {
            typ = Ventil->Typ;
            radek = Ventil->Radek;
        }
    }
    // The catalogue dialogs show the type with the size in use as its current row.
    if (typ) typ->AktualniDN = radek;
    return typ;
}

namespace {

// Size of a section for the junction: its DN number, or its size row.
struct DNUseku
{
    static bool Ma(const CUsek* u) { return u != nullptr; }
    static int Hodnota(const CUsek* u) { return u->DN; }
    static int Porovnej(int a) { return a; }
};

struct TrubkaUseku
{
    static bool Ma(const CUsek* u) { return u != nullptr && u->DNTrubky != nullptr; }
    static CDNTrubky* Hodnota(const CUsek* u) { return u->DNTrubky; }
    static int Porovnej(const CDNTrubky* r) { return r ? r->DN : 0; }
};

template <class Velikost, class T>
void VelikostiTKusu(const CUsek& u, int druh, T vystup[4])
{
    T v[4] = { vystup[0], vystup[1], vystup[2], vystup[3] };
    auto hotovo = [&](int prvni) {
        // The larger run first.
        if (Velikost::Porovnej(v[prvni]) < Velikost::Porovnej(v[prvni + 2]))
        {
            T x = v[prvni];
            v[prvni] = v[prvni + 2];
            v[prvni + 2] = x;
        }
        for (int i = 0; i < 4; i++) vystup[i] = v[i];
    };
    if (u.JeCirkulacni() && u.Nasledujici.Count == 0)
    {
        const CUsek* p = u.Partner ? u.Partner : u.Propojeny;
        if (p && p->Spotrebic && p->Spotrebic->Druh != CSpotrebic::PripojenaVetev)
        {
            if (!Velikost::Ma(p) || !Velikost::Ma(&u)) return;
            v[0] = Velikost::Hodnota(p);
            v[1] = Velikost::Hodnota(&u);
            v[2] = Velikost::Hodnota(p);
            for (int i = 0; i < 4; i++) vystup[i] = v[i];
            return;
        }
    }
    if (druh == CUsek::TKusNaZacatku)
    {
        const CUsek* pred = u.Predchozi;
        if (!pred) return;
        const CUsek* druhy = nullptr;
        if (pred->Nasledujici.Count >= 2)
            druhy = pred->Nasledujici.At(0) == &u ? pred->Nasledujici.At(1) : pred->Nasledujici.At(0);
        else if (pred->Nasledujici.Count == 1 && pred->Nasledujici.At(0) != &u)
            druhy = pred->Nasledujici.At(0);
        if (!Velikost::Ma(pred) || !Velikost::Ma(&u) || !Velikost::Ma(druhy)) return;
        v[0] = Velikost::Hodnota(pred);
        v[1] = Velikost::Hodnota(&u);
        v[2] = Velikost::Hodnota(druhy);
        hotovo(0);
        return;
    }
    if (druh == CUsek::TKusProtiproud)
    {
        if (u.Nasledujici.Count < 2) return;
        const CUsek* a = u.Nasledujici.At(0);
        const CUsek* b = u.Nasledujici.At(1);
        if (!Velikost::Ma(a) || !Velikost::Ma(&u) || !Velikost::Ma(b)) return;
        v[0] = Velikost::Hodnota(a);
        v[1] = Velikost::Hodnota(&u);
        v[2] = Velikost::Hodnota(b);
        hotovo(0);
        return;
    }
    if (druh == CUsek::KrizNaKonci)
    {
        if (u.Nasledujici.Count != 3) return;
        for (int i = 0; i < 3; i++)
            if (!Velikost::Ma(u.Nasledujici.At(i))) return;
        if (!Velikost::Ma(&u)) return;
        const CUsek *prubezny = nullptr, *boky[2] = { nullptr, nullptr };
        int pocetBoku = 0;
        for (int i = 0; i < 3; i++)
        {
            const CUsek* n = u.Nasledujici.At(i);
            if (n->TKus == 1 || n->TKus == 3)
            {
                if (pocetBoku < 2) boky[pocetBoku++] = n;
            }
            else if (!prubezny)
                prubezny = n;
        }
        v[0] = Velikost::Hodnota(&u);
        if (boky[0]) v[1] = Velikost::Hodnota(boky[0]);
        if (prubezny) v[2] = Velikost::Hodnota(prubezny);
        if (boky[1]) v[3] = Velikost::Hodnota(boky[1]);
        hotovo(1);
    }
}

}  // namespace

void CUsek::Dej_DNTKusu(int druh, int vystup[4]) const
{
    VelikostiTKusu<DNUseku>(*this, druh, vystup);
}

void CUsek::Dej_TrubkyTKusu(int druh, CDNTrubky* vystup[4]) const
{
    VelikostiTKusu<TrubkaUseku>(*this, druh, vystup);
}

int CUsek::Precisluj(int cislo)
{
    // Each section is numbered once; a walk that has numbered more than twice the side's
    // count goes round numbers that loop back, and stops.
    const int strana = Vetev ? (JeCirkulacni() ? Vetev->UsekyC.Count : Vetev->UsekyT.Count) : 0;
    if (Vetev && cislo < -strana) return cislo;
    Cislo = cislo;
    if (Vetev) Vetev->AktualizujPredchoziUseky(this);
    cislo--;
    const TIdPtrArray<CUsek>* seznam = nullptr;
    if (Vetev) seznam = JeCirkulacni() ? &Vetev->UsekyC : &Vetev->UsekyT;
    auto pozice = [seznam](const CUsek* u) {
        if (!seznam) return 0;
        for (int i = 0; i < seznam->Count; i++)
            if (seznam->Array.At(i) == u) return i;
        return -1;
    };
    // The followers in descending order of their place in the side's list.
    TIndirectArray<CUsek> poradi(1, 1, 0);
    for (int i = 0; i < Nasledujici.Count; i++)
    {
        CUsek* n = Nasledujici.At(i);
        int p = pozice(n);
        int kam = 0;
        while (kam < poradi.Count && pozice(poradi.At(kam)) >= p) kam++;
        poradi.Insert(kam, n);
    }
    for (int i = 0; i < poradi.Count; i++) cislo = poradi.At(i)->Precisluj(cislo);
    poradi.DetachAll();
    return cislo;
}

void CUsek::PripojSpotrebic(CSpotrebic* spotrebic, int prevzitTeploty)
{
    if (Spotrebic)
    {
        Spotrebic->Usek = nullptr;
        delete Spotrebic;
        Spotrebic = nullptr;
    }
    if (!RegSpot)
    {
        RegSpot = new CRegSpot;
        RegSpot->Usek = this;
    }
    Spotrebic = spotrebic;
    if (!Spotrebic) return;
    Spotrebic->Usek = this;
    if (prevzitTeploty && Vetev)
    {
        Spotrebic->Nastav_tw1(Vetev->tw1);
        Spotrebic->Nastav_dt(Vetev->dt);
    }
    tOkoli = Dej_tOkoli();
    bool redukovany = Vetev && Vetev->ZRedukovaneho;
    Q = redukovany ? Spotrebic->Dej_Qskut() : Spotrebic->Dej_Q();
    M = redukovany ? Spotrebic->Dej_Mskutkgh() : Spotrebic->Dej_Mkgh();
    CisloPodlazi = Spotrebic->Dej_Podlazi();
    RezervaI = 1;
}

BOOL CUsek::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = st.Read(&Priznaky, 4) && CtiInt(st, Cislo) && CtiInt(st, CisloPredchozi) &&
              CtiInt(st, CisloPropojeny) && CtiInt(st, Rezerva2) && CtiDouble(st, L) && CtiDouble(st, M) &&
              CtiInt(st, Q) && CtiDouble(st, Zp) && CtiDouble(st, RezervaD) && CtiDouble(st, tOkoli) &&
              CtiInt(st, Pvl) && st.Read(&RezervaB2, 1) && IdentTrubky.Load(st) && IdentIzolace.Load(st) &&
              CtiInt(st, DN) && CtiInt(st, IdRadkuIzolace) && CtiInt(st, IdRadyIzolace) && CtiDouble(st, sIzolace) &&
              CtiDouble(st, CisloPodlazi) && CtiInt(st, TKus) && st.ReadShortString(Text, sizeof Text) &&
              CtiInt(st, RezervaI) && st.Read(&RezervaB1, 1) && CtiInt(st, BarvaTextu) && CtiInt(st, BarvaPozadi) &&
              CtiInt(st, Zvyrazneni);
    if (ok && verze >= 2) ok = CtiInty(st, Rezervy5, 4);
    if (ok && verze >= 3) ok = CtiInt(st, Rezervy5[4]);
    if (ok && verze >= 4) ok = CtiInt(st, Rezerva1);
    if (ok && verze >= 5) ok = CtiInty(st, Rezervy2, 2) && CtiDouble(st, RezervyD, 3);
    if (ok && verze >= 6) ok = CtiDouble(st, kvVl) && CtiInt(st, StavIzolace);
    CRoot *spotrebic = nullptr, *regSpot = nullptr, *ventil = nullptr;
    ok = ok && st.GetNew(spotrebic) && st.GetNew(regSpot) && st.GetNew(ventil);
    Spotrebic = OcekavanyObjekt<CSpotrebic>(spotrebic);
    RegSpot = OcekavanyObjekt<CRegSpot>(regSpot);
    Ventil = OcekavanyObjekt<CVentil>(ventil);
    if (ok && verze >= 1) ok = st.Get(Odpory);
    if (Spotrebic) Spotrebic->Usek = this;
    if (RegSpot) RegSpot->Usek = this;
    if (Ventil) Ventil->Usek = this;
    Priznaky &= ~(unsigned)Prechodny;
    if (!ok) Inicializuj();
    return ok;
}

BOOL CUsek::Store(CIdStream& st) const
{
    BOOL ok = st.Write(&Priznaky, 4) && PisInt(st, Cislo) && PisInt(st, CisloPredchozi) &&
              PisInt(st, CisloPropojeny) && PisInt(st, Rezerva2) && PisDouble(st, L) && PisDouble(st, M) &&
              PisInt(st, Q) && PisDouble(st, Zp) && PisDouble(st, RezervaD) && PisDouble(st, tOkoli) &&
              PisInt(st, Pvl) && st.Write(&RezervaB2, 1) && IdentTrubky.Store(st) && IdentIzolace.Store(st) &&
              PisInt(st, DN) && PisInt(st, IdRadkuIzolace) && PisInt(st, IdRadyIzolace) && PisDouble(st, sIzolace) &&
              PisDouble(st, CisloPodlazi) && PisInt(st, TKus) && st.WriteShortString(Text) && PisInt(st, RezervaI) &&
              st.Write(&RezervaB1, 1) && PisInt(st, BarvaTextu) && PisInt(st, BarvaPozadi) &&
              PisInt(st, Zvyrazneni) && PisInty(st, Rezervy5, 5) && PisInt(st, Rezerva1) && PisInty(st, Rezervy2, 2) &&
              PisDouble(st, RezervyD, 3) && PisDouble(st, kvVl) && PisInt(st, StavIzolace);
    // A circulation section has no appliance and no regulation element of its own.
    const bool cirkulacni = JeCirkulacni();
    ok = ok && st.PutPtr(cirkulacni ? nullptr : Spotrebic) && st.PutPtr(cirkulacni ? nullptr : RegSpot) &&
         st.PutPtr(Ventil);
    return ok && st.Put(Odpory);
}

int RegistraceUseku(CIdStream& st, int rezim)
{
    if (rezim != 0) return 1;
    return RegistrujTridu<CUsek, 6>(st);
}
