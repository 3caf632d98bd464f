// The foot of a branch: where its circulation connects to the parent or to the source, with
// its elements (valves, regulators, pipes, a source) and an optional pump working point.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class XCerpadlo;
class CPataVetve;
class CVetev;
class CKUTrubky;
class CDNTrubky;
class CKUVentilu;
class CDNVentilu;
class CKUCerpadla;
class CBodOKPV;

// A row of the element kind table.
struct structDruhPrvkuPaty
{
    int Kod;
    int Kategorie;
    const char* Nazev;
    const char* Zkratka;
    int Hodnoty[4];  // what the foot page uses
};
// The row of a code; none for a code not in the table or not above 0.
const structDruhPrvkuPaty* DejDruhPrvkuPaty(int kod);

class CPrvekPatyVetve : public CRoot
{
public:
    enum { ClassID = 23210, Verze = 1 };
    enum { KodKv = 149, KodTrubky = 151 };
    CPrvekPatyVetve() { Inicializuj(); }
    CPrvekPatyVetve(const CPrvekPatyVetve& zdroj) { Inicializuj(); *this = zdroj; }
    CPrvekPatyVetve& operator=(const CPrvekPatyVetve& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    // Long name of the kind; "" for a kind not in the table.
    const char* Dej_NazevTypu() const;
    // Pressure losses in Pa at the branch's circulation flow (pata-vypocet.cpp): nominal,
    // and real (a balancing valve at its chosen kv).
    int Dej_dp() const;
    int Dej_dpSkutecne() const;
    // The valve size of a valve element; none for a pipe.
    CDNVentilu* Dej_VelikostVentilu() const;
    // kv of the valve size at its most open setting; 0 without one.
    double Dej_kvPlne() const;
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Slovo1;
    int Kod;
    int Slovo2;
    structKatUdaje KatUdaje;
    int Velikost;
    int Velikost2;
    double Delka;   // m, kind 151
    double Zp;
    int MDef;       // kg/h
    int dpDef;      // Pa
    // Not stored.
    CPataVetve* Pata;
    CKUTrubky* Trubka;
    CKUVentilu* Ventil;
    CRoot* Polozka;  // the product size: a CDNVentilu or a CDNTrubky
    double Nastaveni;
    double kv;       // kind 149: the entered kv (stored in the length's place)

private:
    double Dej_M() const;
    double Dej_ro() const;
};

class CPataVetve : public CRoot
{
public:
    enum { ClassID = 23200, Verze = 1 };
    CPataVetve();
    ~CPataVetve() override;
    CPataVetve& operator=(const CPataVetve& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    void NulujVysledky();
    // Whether an element of the code may be placed on this foot.
    int PripustnyPrvek(int kod) const;
    CPrvekPatyVetve* Dej_Prvek(int kod) const;
    int ObsahujePrvek(int kod) const { return Dej_Prvek(kod) != nullptr; }
    int ObsahujeKategorii(int kategorie) const;
    // Points every element to this foot.
    void NastavVetev();
    // Calculations (pata-vypocet.cpp).
    int Dej_dp() const;
    int Dej_dpSkutecne() const;
    // dpmin2 := nominal losses of the elements + the branch's ZadDT1CV.
    void UrciPozadavek();
    double Dej_NastaveniPrvku131() const;
    void NavrhniVV();
    // The pump against the branch's requirement: a pump entered by hand by its own working
    // point, a catalogue pump by the pump catalogue's check (KontrolaPracBodu).
    void KontrolaCerpadla();
    void Vyhodnot();

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Slovo1;
    int Druh;        // -1 none, below 90 a foot, 90 and above a source
    int Hodnota;     // 3000
    int Slovo2;
    double Cislo1;
    structKatUdaje KatCerpadlo;
    int Slovo3;      // -1
    CBodOKPV* PracovniBod;  // owned
    TIdPtrArray<CPrvekPatyVetve> Prvky;
    // Not stored.
    int dpmin2;
    CVetev* Vetev;
    CKUCerpadla* Cerpadlo;
    int CerpadloVyhovuje;
    int Vysledek1, Vyhodnoceni, Vysledek3;

    CPataVetve(const CPataVetve&) = delete;
};

// The pump catalogue's check of a working point: the record carries the pump, the required
// head (kPa) and flow (m³/h) and the working point; the answer is 1 when the pump fits, 0
// when it does not or the catalogue cannot be asked, other values are the catalogue's own;
// the catalogue may change the record's working point. The program installs the function
// that calls the pump catalogue; without one a catalogue pump is not judged (answer 0).
typedef int (*FunkceKontrolaPracBodu)(XCerpadlo* zaznam);
// Answers the previous function.
FunkceKontrolaPracBodu NastavKontroluPracBodu(FunkceKontrolaPracBodu funkce);

// Classes 23200 and 23210 (version 1, readers of 0); nothing with skip.
BOOL RegistrujPatuVetve(CIdStream& stream, BOOL skip);
