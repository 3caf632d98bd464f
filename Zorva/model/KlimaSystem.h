// Surface panel systems of the rooms: the panel heating/cooling circuit with its grid modules,
// the room panel, and their two catalogue items in the job catalogue.
//
// Stored forms (int: 4 bytes, double: 8 bytes, little-endian; text: 16-bit length and the
// characters; katUdaje: the catalogue identity as structKatUdaje writes it; a list: the common
// list, class 5001, of the items as object records). Every reader reads field after field
// while the earlier reads succeeded and answers the conjunction; a failed read leaves the
// object at its defaults.
//
//   CRastr 14505 (also read as 14895), version 0:
//       Sirka, Delka (double, m), Pocet (int)
//   CKlimaSystem 14504 (also read as 14894), version 1:
//       Priznaky, Druh, IdKatalogu (int), Nazev (text), Plocha (double),
//       ZpusobSpojeni (int), DelkaPripojeni, DelkaPrivodu, DelkaSpojek, PridavekSpojek
//       (double), TypSpojek (int), tw1_H, dt_H (double), Qpoz_H, Q_H (int), M_H (double),
//       tw1_C, dt_C (double), Qpoz_C, Q_C (int), M_C (double), Rozmer1 (double),
//       CisloVetve (int), PismenoVetve (1 byte), CisloUseku (int), Rastry (list)
//     version 0: the same without the cooling block (tw1_C to M_C), which keeps its defaults
//   CPanel 14506, version 0:
//       Priznaky, Id, Cislo, Druh (int), katUdaje, tw1_H, M_H, tw1_C, M_C (double),
//       PrvekPudorysu, CisloVetve (int), PismenoVetve (1 byte), CisloUseku (int)
//   CKUPanelGIH 14502, version 1:
//       Nazev (text), Druh (int), Rozmer1, Rozmer2 (double, mm), q_H, q_C (double, W/m2),
//       katUdaje
//     version 0: Nazev, Druh, Rozmer1, Rozmer2, q_H, katUdaje (a heating-only panel: q_C 0)
//   CKUKlimaSystem 14503 (also read as 14893), version 0:
//       Nazev (text), c_H, e_H, c_C, e_C (double), katUdaje
//
// Links to rooms and catalogue items are not stored; the job finds them again after loading.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"
#include "Registrace.h"

class CMistnost;
class CKUKlimaSystem;
class CKUPanelGIH;

// One grid module of a panel circuit: width and length in m, number of pieces.
class CRastr : public CRoot
{
public:
    enum
    {
        ClassID = 14505,
        StaraClassID = 14895
    };

    CRastr() : Sirka(0.0), Delka(0.0), Pocet(0) {}
    CRastr(const CRastr& zdroj) : CRoot(), Sirka(zdroj.Sirka), Delka(zdroj.Delka), Pocet(zdroj.Pocet) {}
    CRastr& operator=(const CRastr& zdroj);

    WORD GetClassID() const override { return ClassID; }

    // The list of a circuit holds each size once, ordered by width and then by length.
    int operator==(const CRastr& jiny) const { return Sirka == jiny.Sirka && Delka == jiny.Delka; }
    int operator>(const CRastr& jiny) const
    {
        return Sirka > jiny.Sirka || (Sirka == jiny.Sirka && Delka > jiny.Delka);
    }

    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    double Sirka;
    double Delka;
    int Pocet;
};

// Panel heating/cooling circuit of a room.
class CKlimaSystem : public CRoot
{
public:
    enum
    {
        ClassID = 14504,
        StaraClassID = 14894,
        Verze = 1
    };
    // Flag bits.
    enum
    {
        PRIPOJEN = 0x1,
        PUDORYS = 0x20
    };

    CKlimaSystem();
    // A deep copy with the grid modules; the caller sets the room.
    CKlimaSystem(const CKlimaSystem& zdroj);
    CKlimaSystem& operator=(const CKlimaSystem& zdroj);
    ~CKlimaSystem() override {}

    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    BOOL Load0(CIdStream& stream);
    BOOL Load1(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    // Label "%s-%02d%c-%s": the room text, the circuit's position in its room's list (from 1),
    // W wall, C ceiling or ? and "Bk". The room text is the room's user number while a report
    // or a consumer's label is made and the argument asks for it, else the room number with
    // its letter. Empty without a room or when the room does not list the circuit. The text
    // lives in the circuit until its next label.
    const char* DejOznaceni(int uzivatelskeCislo = 0) const;
    char DejPismenoDruhu() const;
    // Output of the mode, W: c × D^e × A with the coefficient and exponent of the catalogue
    // item, A the active area and D the distance of the water's mean temperature from the
    // room's (heating |tw1 − Δt/2 − ti|, cooling |tw1 + Δt/2 − ti|); rounded and kept in Q_H
    // or Q_C. 0 without a catalogue item, room, area or temperatures, or when D is 0.
    double DejQ_H();
    double DejQ_C();
    // Mass flow of the mode, kg/h: output × 0.86 / temperature difference of the mode, kept
    // in the circuit; 0 without a catalogue item or when the difference is not above 0.
    double DejM_H();
    double DejM_C();
    // Pressure loss of the panel area, Pa: 16.847 × (M / A)^1.2257 × A with the active area A;
    // 0 when the area is not a value above 0.
    int DejDpA_H();
    int DejDpA_C();
    // Pressure loss of the supply lines, Pa: M² × 0.1 × L / k² with L the supply-line length;
    // k = 1.7 for flexible pipe (ZpusobSpojeni 0), for smooth pipe 2.85 below 200 kg/h and 3.1
    // from there on.
    int DejDpPrivody_H();
    int DejDpPrivody_C();
    // The same for the connectors: L = connector length plus its addition, the pipe kind by
    // TypSpojek (0 flexible, otherwise smooth).
    int DejDpSpojky_H();
    int DejDpSpojky_C();
    // Pressure losses at the circuit's own flow of the mode (M_H, M_C), Pa: the panel area,
    // and its connection: the supply lines plus the connectors. A consumer that asks at
    // another flow sets the flow first and puts it back.
    int DejDp_H() const;
    int DejDp_C() const;
    int DejDpPripojeni_H() const;
    int DejDpPripojeni_C() const;
    // "%s %.1f m2" with "Viduz" and the active area when it is a value above 0, else "???".
    // It is also the circuit's type text.
    CString DejSpecifikaci() const;
    // Clears the connection mark and the back reference to the section that fed the circuit.
    void UvolniOdSpotrebice();

    unsigned Priznaky;
    int Druh;       // 1 wall, 2 ceiling
    int IdKatalogu; // the panel system's item in the job catalogue
    CString Nazev;
    double Plocha;         // active area AOakt, m2; may be the no-value
    int ZpusobSpojeni;     // coupling: 0 flexible pipe, otherwise smooth pipe
    double DelkaPripojeni; // connection length Ls, m
    double DelkaPrivodu;   // supply lines, m
    double DelkaSpojek;    // connectors, m
    double PridavekSpojek; // addition to the connectors' length, m
    int TypSpojek;         // pipe type of the connectors
    double tw1_H, dt_H;    // supply temperature (°C) and temperature difference (K), heating
    int Qpoz_H, Q_H;       // required output and output, W, heating
    double M_H;            // mass flow, kg/h, heating
    double tw1_C, dt_C;    // the same for cooling
    int Qpoz_C, Q_C;
    double M_C;
    double Rozmer1; // first dimension
    int CisloVetve; // back reference of the section that feeds the circuit
    char PismenoVetve;
    int CisloUseku;
    TIdPtrArray<CRastr> Rastry; // owned grid modules

    CMistnost* Mistnost;     // owner room; not stored
    CKUKlimaSystem* Polozka; // catalogue item; not stored

private:
    BOOL NactiSpolecne(CIdStream& stream, BOOL sChlazenim);
    double SpoctiM(int Q, double dt) const;
    int DpPlochy(double M) const;
    int DpPripojeni(double M) const;
    int SpoctiQ(double c, double e, double D) const;

    mutable char m_oznaceni[48]; // the last label; not stored, not copied
};

// Panel of a room (wall or ceiling), placed in the floor plan.
class CPanel : public CRoot
{
public:
    enum
    {
        ClassID = 14506,
        Verze = 0
    };
    // Flag bits: connected to a consumer; cleared by the plan consumer; left out of the
    // material totals.
    enum
    {
        PRIPOJEN = 0x1,
        BEZ_MATERIALU = 0x4,
        PUDORYS = 0x20
    };

    CPanel();
    // A copy; the caller sets the room.
    CPanel(const CPanel& zdroj);
    CPanel& operator=(const CPanel& zdroj);
    ~CPanel() override {}

    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    double DejQ_H() const;
    double DejQ_C() const;
    // Area of the catalogue panel, m2 (its two dimensions in mm), halved for panel kinds 1,
    // 11 and 21; 0 without a catalogue panel.
    double DejPlochu() const;
    // Kind letter: 'W' wall, 'C' ceiling, '?' otherwise.
    char DejPismenoDruhu() const;
    // Label "%s-%02d%c": the room number, the panel's position in its room's list of panels
    // (from 1) and the kind letter; "%s%c-%02d%c" with the room's letter when it has one. In
    // a drawing mode with the argument not 0 the room's user number stands for the room. Empty
    // without a room or when the room does not list the panel. The text lives in the panel
    // until its next label.
    const char* DejOznaceni(int nastaveni = 0) const;
    // The name of the panel's catalogue item, "???" without one; also its type text.
    CString DejSpecifikaci() const;
    // Pressure loss of the mode at the panel's own flow (M_H, M_C) and the density, Pa. The
    // catalogue panel carries no resistance data of its own: the panel is a piece of panel
    // area, and its loss is that of a circuit's panel area, 16.847 × (M / A)^1.2257 × A, over
    // the panel's area. 0 when the density is not a value above 0, without an area or flow.
    int DejDp_H(double ro) const;
    int DejDp_C(double ro) const;
    void UvolniOdSpotrebice();

    unsigned Priznaky;
    int Id;
    int Cislo;
    int Druh;                // 1 wall, 2 ceiling
    structKatUdaje KatUdaje; // the panel's item of the catalogue
    double tw1_H, M_H;       // supply temperature (°C) and mass flow (kg/h), heating
    double tw1_C, M_C;       // the same for cooling
    int PrvekPudorysu;       // the plan item the panel was made from
    int CisloVetve;
    char PismenoVetve;
    int CisloUseku;

    CMistnost* Mistnost;  // the room; not stored, may be none
    CKUPanelGIH* Polozka; // catalogue panel; not stored, may be none

private:
    int DpPanelu(double M, double ro) const;

    mutable char m_oznaceni[48]; // the last label; not stored, not copied
};

// Panel item of the job catalogue.
class CKUPanelGIH : public CRoot
{
public:
    enum
    {
        ClassID = 14502,
        Verze = 1
    };

    CKUPanelGIH();
    CKUPanelGIH(const CKUPanelGIH& zdroj);
    CKUPanelGIH& operator=(const CKUPanelGIH& zdroj);

    WORD GetClassID() const override { return ClassID; }

    BOOL Load0(CIdStream& stream);
    BOOL Load1(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    CString Nazev;
    int Druh;                // catalogue panel kind
    double Rozmer1, Rozmer2; // mm
    double q_H, q_C;         // specific outputs, W/m2 (0: not for that mode)
    structKatUdaje KatUdaje;
    int PocetKusu; // written by the material count; not stored
};

// Panel-system item of the job catalogue: output coefficients of the two modes.
class CKUKlimaSystem : public CRoot
{
public:
    enum
    {
        ClassID = 14503,
        StaraClassID = 14893,
        Verze = 0
    };

    CKUKlimaSystem();
    CKUKlimaSystem(const CKUKlimaSystem& zdroj);
    CKUKlimaSystem& operator=(const CKUKlimaSystem& zdroj);

    WORD GetClassID() const override { return ClassID; }

    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    CString Nazev;
    double c_H, e_H; // heating: output = c × D^e per m2
    double c_C, e_C; // cooling
    structKatUdaje KatUdaje;
};

// CKlimaSystem 1 (and its versions 1 and 0 under the former id), then CRastr 0 (and 0 under
// its former id); nothing with a mode other than 0.
BOOL RegistrujTridyKlimaSystemu(CIdStream& stream, int mode);
// CPanel 0; nothing with a mode other than 0.
BOOL RegistrujTridyPanelu(CIdStream& stream, int mode);
// The two catalogue items, as the job catalogue registers them: CKUPanelGIH 1 (0 read),
// CKUKlimaSystem 0 (also read under its former id).
BOOL RegistrujCKUPanelGIH(CIdStream& stream, int mode);
BOOL RegistrujCKUKlimaSystem(CIdStream& stream, int mode);
