// Pumps of the job: the job's own copy of a catalogue pump or of a pump entered by its
// working point, and the working-point record that hydraulic circuits and branch feet keep.
#pragma once

#include "KatUdaje.h"
#include "afxstr.h"
#include "array.h"

class CIdStream;
class XCerpadlo;

class CBodOKPV : public CRoot
{
public:
    enum { ClassID = 14862, Verze = 0 };

    CBodOKPV() : Cislo(0), Priznak(0), Vyska(0.0), Prutok(0.0) {}
    CBodOKPV(const CBodOKPV& zdroj) : CRoot() { *this = zdroj; }
    CBodOKPV& operator=(const CBodOKPV& zdroj);
    WORD GetClassID() const override { return ClassID; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Cislo;          // a further integer, carried unchanged
    int Priznak;        // "ANO" / "NE" in the circuit's report line
    CString Text;       // shown after "OKPV = "
    double Vyska;       // delivery head, kPa
    double Prutok;      // volume flow, m³/h
};

class CKUCerpadla : public CRoot
{
public:
    enum { ClassID = 14861, Verze = 1 };
    enum { ZadanePracovnimBodem = 0x1 };

    CKUCerpadla();
    // Takes every member but the working point and the count.
    CKUCerpadla(const CKUCerpadla& zdroj);
    ~CKUCerpadla() override;
    WORD GetClassID() const override { return ClassID; }

    // Clears the pump; its working point is deleted.
    void Inicializuj();
    void NastavZKatalogu(const XCerpadlo& zaznam);
    void NaplnXCerpadlo(XCerpadlo& zaznam) const;
    // Order of the identity records: file name (without regard to case), then model, type and
    // item numbers. Equal identities are neither greater nor smaller.
    bool operator>(const CKUCerpadla& jiny) const;
    bool operator==(const CKUCerpadla& jiny) const { return KatUdaje == jiny.KatUdaje; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;   // class id 14861 after the transfer
    int Priznaky;              // bit 0: entered by its working point
    double Vyska;              // delivery head of the working point, kPa
    double Prutok;             // volume flow of the working point, m³/h
    int Cislo;                 // a further catalogue integer
    int KC;
    CString Znacka;
    CString NazevModelu;
    CString SouborKat;
    CString Provedeni2;
    CString DN;
    CBodOKPV* PracovniBod;     // only after reading a version-0 pump; owned, not stored
    int Pocet;                 // pieces used in the job; not stored

private:
    CKUCerpadla& operator=(const CKUCerpadla&) = delete;
};

BOOL RegistrujTridyKUCerpadla(CIdStream& stream, BOOL skip);
