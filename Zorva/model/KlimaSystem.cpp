#include "KlimaSystem.h"

#include <math.h>
#include <stdio.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "commdef.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

namespace {

BOOL CtiInt(CIdStream& s, int& v)
{
    return s.Read(&v, 4);
}
BOOL CtiUnsigned(CIdStream& s, unsigned& v)
{
    return s.Read(&v, 4);
}
BOOL CtiDouble(CIdStream& s, double& v)
{
    return s.Read(&v, 8);
}
BOOL CtiZnak(CIdStream& s, char& v)
{
    return s.Read(&v, 1);
}
BOOL PisInt(CIdStream& s, int v)
{
    return s.Write(&v, 4);
}
BOOL PisUnsigned(CIdStream& s, unsigned v)
{
    return s.Write(&v, 4);
}
BOOL PisDouble(CIdStream& s, double v)
{
    return s.Write(&v, 8);
}
BOOL PisZnak(CIdStream& s, char v)
{
    return s.Write(&v, 1);
}

// Reads a list of grid modules into the circuit's own list.
BOOL CtiSeznam(CIdStream& s, CIdPtrArrayBase& seznam)
{
    return s.Get(seznam);
}

} // namespace

// ---- CRastr ---------------------------------------------------------------------------------

CRastr& CRastr::operator=(const CRastr& zdroj)
{
    Sirka = zdroj.Sirka;
    Delka = zdroj.Delka;
    Pocet = zdroj.Pocet;
    return *this;
}

BOOL CRastr::Load(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CRastr::Load()");
    if (CtiDouble(stream, Sirka) && CtiDouble(stream, Delka) && CtiInt(stream, Pocet))
        return TRUE;
    *this = CRastr();
    return FALSE;
}

BOOL CRastr::Store(CIdStream& stream) const
{
    return PisDouble(stream, Sirka) && PisDouble(stream, Delka) && PisInt(stream, Pocet);
}

// ---- CKlimaSystem ---------------------------------------------------------------------------

CKlimaSystem::CKlimaSystem() : Rastry(5, 5, 1), Mistnost(nullptr), Polozka(nullptr)
{
    m_oznaceni[0] = 0;
    Inicializuj();
}

CKlimaSystem::CKlimaSystem(const CKlimaSystem& zdroj)
    : CRoot(), Rastry(5, 5, 1), Mistnost(nullptr), Polozka(nullptr)
{
    m_oznaceni[0] = 0;
    Inicializuj();
    *this = zdroj;
}

void CKlimaSystem::Inicializuj()
{
    Priznaky = 0;
    Druh = 1;
    IdKatalogu = 0;
    Nazev.Empty();
    Plocha = NoValue;
    ZpusobSpojeni = 0;
    DelkaPripojeni = DelkaPrivodu = DelkaSpojek = PridavekSpojek = 0.0;
    TypSpojek = 0;
    tw1_H = dt_H = tw1_C = dt_C = NoValue;
    Qpoz_H = Q_H = Qpoz_C = Q_C = 0;
    M_H = M_C = 0.0;
    Rozmer1 = 0.0;
    CisloVetve = 0;
    PismenoVetve = 0;
    CisloUseku = 0;
    Rastry.Array.DeleteAll();
    Polozka = nullptr;
}

CKlimaSystem& CKlimaSystem::operator=(const CKlimaSystem& zdroj)
{
    CALL_STACK_MESSAGE("CKlimaSystem::operator=()");
    if (&zdroj == this)
        return *this;
    Priznaky = zdroj.Priznaky;
    Druh = zdroj.Druh;
    IdKatalogu = zdroj.IdKatalogu;
    Nazev = zdroj.Nazev;
    Plocha = zdroj.Plocha;
    ZpusobSpojeni = zdroj.ZpusobSpojeni;
    DelkaPripojeni = zdroj.DelkaPripojeni;
    DelkaPrivodu = zdroj.DelkaPrivodu;
    DelkaSpojek = zdroj.DelkaSpojek;
    PridavekSpojek = zdroj.PridavekSpojek;
    TypSpojek = zdroj.TypSpojek;
    tw1_H = zdroj.tw1_H;
    dt_H = zdroj.dt_H;
    Qpoz_H = zdroj.Qpoz_H;
    Q_H = zdroj.Q_H;
    M_H = zdroj.M_H;
    tw1_C = zdroj.tw1_C;
    dt_C = zdroj.dt_C;
    Qpoz_C = zdroj.Qpoz_C;
    Q_C = zdroj.Q_C;
    M_C = zdroj.M_C;
    Rozmer1 = zdroj.Rozmer1;
    CisloVetve = zdroj.CisloVetve;
    PismenoVetve = zdroj.PismenoVetve;
    CisloUseku = zdroj.CisloUseku;
    Polozka = zdroj.Polozka;
    Rastry.Array.DeleteAll();
    for (int i = 0; i < zdroj.Rastry.Count; i++)
    {
        CRastr* rastr = new CRastr(*zdroj.Rastry.Array.At(i));
        if (Rastry.Add(rastr) < 0) delete rastr;
    }
    return *this;
}

BOOL CKlimaSystem::NactiSpolecne(CIdStream& stream, BOOL sChlazenim)
{
    CString nazev;
    BOOL ok = CtiUnsigned(stream, Priznaky) && CtiInt(stream, Druh) && CtiInt(stream, IdKatalogu) &&
              stream.ReadString(nazev) && CtiDouble(stream, Plocha) && CtiInt(stream, ZpusobSpojeni) &&
              CtiDouble(stream, DelkaPripojeni) && CtiDouble(stream, DelkaPrivodu) &&
              CtiDouble(stream, DelkaSpojek) && CtiDouble(stream, PridavekSpojek) &&
              CtiInt(stream, TypSpojek) && CtiDouble(stream, tw1_H) && CtiDouble(stream, dt_H) &&
              CtiInt(stream, Qpoz_H) && CtiInt(stream, Q_H) && CtiDouble(stream, M_H);
    if (ok && sChlazenim)
        ok = CtiDouble(stream, tw1_C) && CtiDouble(stream, dt_C) && CtiInt(stream, Qpoz_C) &&
             CtiInt(stream, Q_C) && CtiDouble(stream, M_C);
    ok = ok && CtiDouble(stream, Rozmer1) && CtiInt(stream, CisloVetve) && CtiZnak(stream, PismenoVetve) &&
         CtiInt(stream, CisloUseku) && CtiSeznam(stream, Rastry);
    if (!ok)
    {
        Inicializuj();
        return FALSE;
    }
    Nazev = nazev;
    return TRUE;
}

BOOL CKlimaSystem::Load0(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CKlimaSystem::Load0()");
    Inicializuj();
    return NactiSpolecne(stream, FALSE);
}

BOOL CKlimaSystem::Load1(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CKlimaSystem::Load1()");
    Inicializuj();
    return NactiSpolecne(stream, TRUE);
}

BOOL CKlimaSystem::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CKlimaSystem::Store()");
    return PisUnsigned(stream, Priznaky) && PisInt(stream, Druh) && PisInt(stream, IdKatalogu) &&
           stream.WriteString(Nazev) && PisDouble(stream, Plocha) && PisInt(stream, ZpusobSpojeni) &&
           PisDouble(stream, DelkaPripojeni) && PisDouble(stream, DelkaPrivodu) &&
           PisDouble(stream, DelkaSpojek) && PisDouble(stream, PridavekSpojek) && PisInt(stream, TypSpojek) &&
           PisDouble(stream, tw1_H) && PisDouble(stream, dt_H) && PisInt(stream, Qpoz_H) &&
           PisInt(stream, Q_H) && PisDouble(stream, M_H) && PisDouble(stream, tw1_C) &&
           PisDouble(stream, dt_C) && PisInt(stream, Qpoz_C) && PisInt(stream, Q_C) &&
           PisDouble(stream, M_C) && PisDouble(stream, Rozmer1) && PisInt(stream, CisloVetve) &&
           PisZnak(stream, PismenoVetve) && PisInt(stream, CisloUseku) && stream.Put(Rastry);
}

namespace {

bool JeHodnota(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// Pressure loss of a pipe run of the circuit (supply lines or connectors), Pa.
int DpPotrubi(double M, double L, int hladke)
{
    if (!JeHodnota(M) || !JeHodnota(L))
        return 0;
    double k = !hladke ? 1.7 : (M < 200.0 ? 2.85 : 3.1);
    return RoundToInt(M * M * 0.1 * L / (k * k));
}

// Pressure loss of a panel area A (m2) at the flow M (kg/h), Pa.
int DpPlochy(double M, double A)
{
    if (!JeHodnota(A) || !(A > 0.0) || !JeHodnota(M) || M < 0.0)
        return 0;
    return RoundToInt(16.847 * pow(M / A, 1.2257) * A);
}

// Position of the item in the room's list, from 1; 0 when the list does not hold it.
template <class T> int PoradiVMistnosti(const TIdPtrArray<T>& seznam, const T* prvek)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) == prvek)
            return i + 1;
    return 0;
}

// The room's number and letter (or its user number) as a label begins; the fields are copied
// bounded, so a damaged number cannot run past its buffer.
void TextMistnosti(const CMistnost& m, bool uzivatelske, char* text, int velikost)
{
    char cislo[sizeof m.UzivatelskeCislo > sizeof m.Cislo ? sizeof m.UzivatelskeCislo : sizeof m.Cislo];
    if (uzivatelske)
    {
        StrCpyN(cislo, m.UzivatelskeCislo, sizeof m.UzivatelskeCislo);
        snprintf(text, velikost, "%s", cislo);
        return;
    }
    StrCpyN(cislo, m.Cislo, sizeof m.Cislo);
    if ((signed char)m.Index > 0)
        snprintf(text, velikost, "%s%c", cislo, m.Index);
    else
        snprintf(text, velikost, "%s", cislo);
}

} // namespace

const char* CKlimaSystem::DejOznaceni(int uzivatelskeCislo) const
{
    m_oznaceni[0] = 0;
    const int poradi = Mistnost ? PoradiVMistnosti(Mistnost->KlimaSystemy, this) : 0;
    if (poradi == 0)
        return m_oznaceni;
    char mistnost[24];
    TextMistnosti(*Mistnost, SestavaNeboOznaceniSpotrebice && uzivatelskeCislo, mistnost, sizeof mistnost);
    snprintf(m_oznaceni, sizeof m_oznaceni, "%s-%02d%c-%s", mistnost, poradi, DejPismenoDruhu(), "Bk");
    return m_oznaceni;
}

char CKlimaSystem::DejPismenoDruhu() const
{
    return Druh == 1 ? 'W' : (Druh == 2 ? 'C' : '?');
}

int CKlimaSystem::SpoctiQ(double c, double e, double D) const
{
    if (Polozka == nullptr || Mistnost == nullptr || !JeHodnota(D) || D == 0.0 || !JeHodnota(c) ||
        !JeHodnota(e) || !JeHodnota(Plocha) || !(Plocha > 0.0))
        return 0;
    return RoundToInt(SanitizeDouble(c * pow(fabs(D), e) * Plocha));
}

double CKlimaSystem::DejQ_H()
{
    CALL_STACK_MESSAGE("CKlimaSystem::DejQ_H()");
    double D = NoValue;
    if (Mistnost && JeHodnota(tw1_H) && JeHodnota(dt_H) && JeHodnota(Mistnost->ti_H))
        D = fabs(tw1_H - dt_H / 2 - Mistnost->ti_H);
    Q_H = Polozka ? SpoctiQ(Polozka->c_H, Polozka->e_H, D) : 0;
    return Q_H;
}

double CKlimaSystem::DejQ_C()
{
    CALL_STACK_MESSAGE("CKlimaSystem::DejQ_C()");
    double D = NoValue;
    if (Mistnost && JeHodnota(tw1_C) && JeHodnota(dt_C) && JeHodnota(Mistnost->ti_C))
        D = fabs(tw1_C + dt_C / 2 - Mistnost->ti_C);
    Q_C = Polozka ? SpoctiQ(Polozka->c_C, Polozka->e_C, D) : 0;
    return Q_C;
}

double CKlimaSystem::SpoctiM(int Q, double dt) const
{
    if (Polozka == nullptr || !JeHodnota(dt) || !(dt > 0.0))
        return 0.0;
    return Q * 0.86 / dt;
}

double CKlimaSystem::DejM_H()
{
    M_H = SpoctiM(Q_H, dt_H);
    return M_H;
}

double CKlimaSystem::DejM_C()
{
    M_C = SpoctiM(Q_C, dt_C);
    return M_C;
}

int CKlimaSystem::DpPlochy(double M) const
{
    return ::DpPlochy(M, Plocha);
}

int CKlimaSystem::DpPripojeni(double M) const
{
    return DpPotrubi(M, DelkaPrivodu, ZpusobSpojeni) + DpPotrubi(M, DelkaSpojek + PridavekSpojek, TypSpojek);
}

int CKlimaSystem::DejDp_H() const
{
    return DpPlochy(M_H);
}

int CKlimaSystem::DejDp_C() const
{
    return DpPlochy(M_C);
}

int CKlimaSystem::DejDpPripojeni_H() const
{
    return DpPripojeni(M_H);
}

int CKlimaSystem::DejDpPripojeni_C() const
{
    return DpPripojeni(M_C);
}

int CKlimaSystem::DejDpA_H()
{
    return DpPlochy(DejM_H());
}

int CKlimaSystem::DejDpA_C()
{
    return DpPlochy(DejM_C());
}

int CKlimaSystem::DejDpPrivody_H()
{
    return DpPotrubi(DejM_H(), DelkaPrivodu, ZpusobSpojeni);
}

int CKlimaSystem::DejDpPrivody_C()
{
    return DpPotrubi(DejM_C(), DelkaPrivodu, ZpusobSpojeni);
}

int CKlimaSystem::DejDpSpojky_H()
{
    return DpPotrubi(DejM_H(), DelkaSpojek + PridavekSpojek, TypSpojek);
}

int CKlimaSystem::DejDpSpojky_C()
{
    return DpPotrubi(DejM_C(), DelkaSpojek + PridavekSpojek, TypSpojek);
}

CString CKlimaSystem::DejSpecifikaci() const
{
    CString text;
    if (!isnan(Plocha) && !IsNoValue(Plocha) && Plocha > 0.0)
        text.Format("%s %.1f m2", "Viduz", Plocha);
    else
        text = "???";
    return text;
}

void CKlimaSystem::UvolniOdSpotrebice()
{
    Priznaky &= ~(unsigned)PRIPOJEN;
    CisloVetve = 0;
    PismenoVetve = 0;
    CisloUseku = 0;
}

// ---- CPanel ---------------------------------------------------------------------------------

CPanel::CPanel() : Mistnost(nullptr), Polozka(nullptr)
{
    m_oznaceni[0] = 0;
    Inicializuj();
}

CPanel::CPanel(const CPanel& zdroj) : CRoot(), Mistnost(nullptr), Polozka(nullptr)
{
    m_oznaceni[0] = 0;
    Inicializuj();
    *this = zdroj;
}

void CPanel::Inicializuj()
{
    Priznaky = 0;
    Id = 0;
    Cislo = 0;
    Druh = 1;
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = CKUPanelGIH::ClassID;
    tw1_H = tw1_C = NoValue;
    M_H = M_C = 0.0;
    PrvekPudorysu = 0;
    CisloVetve = 0;
    PismenoVetve = 0;
    CisloUseku = 0;
    Polozka = nullptr;
}

CPanel& CPanel::operator=(const CPanel& zdroj)
{
    if (&zdroj == this)
        return *this;
    Priznaky = zdroj.Priznaky;
    Id = zdroj.Id;
    Cislo = zdroj.Cislo;
    Druh = zdroj.Druh;
    KatUdaje = zdroj.KatUdaje;
    tw1_H = zdroj.tw1_H;
    M_H = zdroj.M_H;
    tw1_C = zdroj.tw1_C;
    M_C = zdroj.M_C;
    PrvekPudorysu = zdroj.PrvekPudorysu;
    CisloVetve = zdroj.CisloVetve;
    PismenoVetve = zdroj.PismenoVetve;
    CisloUseku = zdroj.CisloUseku;
    Polozka = zdroj.Polozka;
    return *this;
}

BOOL CPanel::Load(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CPanel::Load()");
    Inicializuj();
    BOOL ok = CtiUnsigned(stream, Priznaky) && CtiInt(stream, Id) && CtiInt(stream, Cislo) &&
              CtiInt(stream, Druh) && KatUdaje.Load(stream) && CtiDouble(stream, tw1_H) &&
              CtiDouble(stream, M_H) && CtiDouble(stream, tw1_C) && CtiDouble(stream, M_C) &&
              CtiInt(stream, PrvekPudorysu) && CtiInt(stream, CisloVetve) && CtiZnak(stream, PismenoVetve) &&
              CtiInt(stream, CisloUseku);
    if (!ok)
        Inicializuj();
    return ok;
}

BOOL CPanel::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CPanel::Store()");
    return PisUnsigned(stream, Priznaky) && PisInt(stream, Id) && PisInt(stream, Cislo) &&
           PisInt(stream, Druh) && KatUdaje.Store(stream) && PisDouble(stream, tw1_H) &&
           PisDouble(stream, M_H) && PisDouble(stream, tw1_C) && PisDouble(stream, M_C) &&
           PisInt(stream, PrvekPudorysu) && PisInt(stream, CisloVetve) && PisZnak(stream, PismenoVetve) &&
           PisInt(stream, CisloUseku) && stream.Status == idsOK;
}

double CPanel::DejPlochu() const
{
    if (Polozka == nullptr)
        return 0.0;
    double plocha = (Polozka->Rozmer1 / 1000.0) * (Polozka->Rozmer2 / 1000.0);
    if (Polozka->Druh == 1 || Polozka->Druh == 11 || Polozka->Druh == 21)
        plocha /= 2.0;
    return plocha;
}

// A panel gives the specific output of its catalogue item over its area; an item without
// an output for the mode gives none.
double CPanel::DejQ_H() const
{
    if (Polozka == nullptr || !(Polozka->q_H > 0.0))
        return 0.0;
    return (double)RoundToInt(Polozka->q_H * DejPlochu());
}

double CPanel::DejQ_C() const
{
    if (Polozka == nullptr || !(Polozka->q_C > 0.0))
        return 0.0;
    return (double)RoundToInt(Polozka->q_C * DejPlochu());
}

char CPanel::DejPismenoDruhu() const
{
    return Druh == 1 ? 'W' : (Druh == 2 ? 'C' : '?');
}

const char* CPanel::DejOznaceni(int nastaveni) const
{
    m_oznaceni[0] = 0;
    const int poradi = Mistnost ? PoradiVMistnosti(Mistnost->Panely, this) : 0;
    if (poradi == 0)
        return m_oznaceni;
    char mistnost[24];
    TextMistnosti(*Mistnost, RezimVykresu && nastaveni, mistnost, sizeof mistnost);
    snprintf(m_oznaceni, sizeof m_oznaceni, "%s-%02d%c", mistnost, poradi, DejPismenoDruhu());
    return m_oznaceni;
}

CString CPanel::DejSpecifikaci() const
{
    if (Polozka == nullptr || Polozka->Nazev.IsEmpty())
        return CString("???");
    return Polozka->Nazev;
}

int CPanel::DpPanelu(double M, double ro) const
{
    if (!JeHodnota(ro) || !(ro > 0.0))
        return 0;
    return DpPlochy(M, DejPlochu());
}

int CPanel::DejDp_H(double ro) const
{
    return DpPanelu(M_H, ro);
}

int CPanel::DejDp_C(double ro) const
{
    return DpPanelu(M_C, ro);
}

void CPanel::UvolniOdSpotrebice()
{
    Priznaky &= ~(unsigned)PRIPOJEN;
    CisloVetve = 0;
    PismenoVetve = 0;
    CisloUseku = 0;
}

// ---- CKUPanelGIH ----------------------------------------------------------------------------

CKUPanelGIH::CKUPanelGIH() : Druh(0), Rozmer1(0.0), Rozmer2(0.0), q_H(0.0), q_C(0.0), PocetKusu(0)
{
    KatUdaje.ClassID = ClassID;
}

CKUPanelGIH::CKUPanelGIH(const CKUPanelGIH& zdroj) : CRoot()
{
    *this = zdroj;
}

CKUPanelGIH& CKUPanelGIH::operator=(const CKUPanelGIH& zdroj)
{
    Nazev = zdroj.Nazev;
    Druh = zdroj.Druh;
    Rozmer1 = zdroj.Rozmer1;
    Rozmer2 = zdroj.Rozmer2;
    q_H = zdroj.q_H;
    q_C = zdroj.q_C;
    KatUdaje = zdroj.KatUdaje;
    PocetKusu = zdroj.PocetKusu;
    return *this;
}

BOOL CKUPanelGIH::Load0(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CKUPanelGIH::Load0()");
    q_C = 0.0;
    return stream.ReadString(Nazev) && CtiInt(stream, Druh) && CtiDouble(stream, Rozmer1) &&
           CtiDouble(stream, Rozmer2) && CtiDouble(stream, q_H) && KatUdaje.Load(stream);
}

BOOL CKUPanelGIH::Load1(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CKUPanelGIH::Load1()");
    return stream.ReadString(Nazev) && CtiInt(stream, Druh) && CtiDouble(stream, Rozmer1) &&
           CtiDouble(stream, Rozmer2) && CtiDouble(stream, q_H) && CtiDouble(stream, q_C) &&
           KatUdaje.Load(stream);
}

BOOL CKUPanelGIH::Store(CIdStream& stream) const
{
    return stream.WriteString(Nazev) && PisInt(stream, Druh) && PisDouble(stream, Rozmer1) &&
           PisDouble(stream, Rozmer2) && PisDouble(stream, q_H) && PisDouble(stream, q_C) &&
           KatUdaje.Store(stream) && stream.Status == idsOK;
}

// ---- CKUKlimaSystem -------------------------------------------------------------------------

CKUKlimaSystem::CKUKlimaSystem() : c_H(0.0), e_H(0.0), c_C(0.0), e_C(0.0)
{
    KatUdaje.ClassID = ClassID;
}

CKUKlimaSystem::CKUKlimaSystem(const CKUKlimaSystem& zdroj) : CRoot()
{
    *this = zdroj;
}

CKUKlimaSystem& CKUKlimaSystem::operator=(const CKUKlimaSystem& zdroj)
{
    Nazev = zdroj.Nazev;
    c_H = zdroj.c_H;
    e_H = zdroj.e_H;
    c_C = zdroj.c_C;
    e_C = zdroj.e_C;
    KatUdaje = zdroj.KatUdaje;
    return *this;
}

BOOL CKUKlimaSystem::Load(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CKUKlimaSystem::Load()");
    return stream.ReadString(Nazev) && CtiDouble(stream, c_H) && CtiDouble(stream, e_H) &&
           CtiDouble(stream, c_C) && CtiDouble(stream, e_C) && KatUdaje.Load(stream);
}

BOOL CKUKlimaSystem::Store(CIdStream& stream) const
{
    return stream.WriteString(Nazev) && PisDouble(stream, c_H) && PisDouble(stream, e_H) &&
           PisDouble(stream, c_C) && PisDouble(stream, e_C) && KatUdaje.Store(stream) &&
           stream.Status == idsOK;
}

// ---- Registrations --------------------------------------------------------------------------

namespace {

BOOL NactiKlimaSystem0(CRoot* o, CIdStream& s)
{
    return static_cast<CKlimaSystem*>(o)->Load0(s);
}
BOOL NactiKlimaSystem1(CRoot* o, CIdStream& s)
{
    return static_cast<CKlimaSystem*>(o)->Load1(s);
}
BOOL NactiKUPanelGIH0(CRoot* o, CIdStream& s)
{
    return static_cast<CKUPanelGIH*>(o)->Load0(s);
}
BOOL NactiKUPanelGIH1(CRoot* o, CIdStream& s)
{
    return static_cast<CKUPanelGIH*>(o)->Load1(s);
}

} // namespace

BOOL RegistrujTridyKlimaSystemu(CIdStream& stream, int mode)
{
    CALL_STACK_MESSAGE("RegistrujTridyKlimaSystemu(, %d)", mode);
    if (mode != 0)
        return TRUE;
    IdStreamCreateFunction novy = IdStreamNew<CKlimaSystem>;
    IdStreamCreateFunction novyRastr = IdStreamNew<CRastr>;
    return stream.RegisterClass(CKlimaSystem::ClassID, 1, novy, NactiKlimaSystem1,
                                IdStreamStore<CKlimaSystem>) &&
           stream.RegisterLoad(CKlimaSystem::ClassID, 0, novy, NactiKlimaSystem0) &&
           stream.RegisterLoad(CKlimaSystem::StaraClassID, 1, novy, NactiKlimaSystem1) &&
           stream.RegisterLoad(CKlimaSystem::StaraClassID, 0, novy, NactiKlimaSystem0) &&
           stream.RegisterClass(CRastr::ClassID, 0, novyRastr, IdStreamLoad<CRastr>, IdStreamStore<CRastr>) &&
           stream.RegisterLoad(CRastr::StaraClassID, 0, novyRastr, IdStreamLoad<CRastr>);
}

BOOL RegistrujTridyPanelu(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return stream.RegisterClass(CPanel::ClassID, 0, IdStreamNew<CPanel>, IdStreamLoad<CPanel>,
                                IdStreamStore<CPanel>);
}

BOOL RegistrujCKUPanelGIH(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return stream.RegisterClass(CKUPanelGIH::ClassID, 1, IdStreamNew<CKUPanelGIH>, NactiKUPanelGIH1,
                                IdStreamStore<CKUPanelGIH>) &&
           stream.RegisterLoad(CKUPanelGIH::ClassID, 0, IdStreamNew<CKUPanelGIH>, NactiKUPanelGIH0);
}

BOOL RegistrujCKUKlimaSystem(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return stream.RegisterClass(CKUKlimaSystem::ClassID, 0, IdStreamNew<CKUKlimaSystem>,
                                IdStreamLoad<CKUKlimaSystem>, IdStreamStore<CKUKlimaSystem>) &&
           stream.RegisterLoad(CKUKlimaSystem::StaraClassID, 0, IdStreamNew<CKUKlimaSystem>,
                               IdStreamLoad<CKUKlimaSystem>);
}
