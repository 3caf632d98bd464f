// Fitting types of the job with their items, and passive element types with their sizes:
// the job's own copies of catalogue types that sections, connections and special fittings
// name, counted by the job's material totals.
#pragma once

#include "KatUdaje.h"
#include "afxstr.h"
#include "array.h"

class CIdStream;
class CKUTvarovky;
class CKUPasPrvku;
class CKUVentilu;
class XTypTvarovky;
class XTvarovka;
class XTypPrvkuHS;
class XPrvekHS;

// One fitting item: up to four connection sizes with their inner diameters.
class CDNTvarovky : public CRoot
{
public:
    enum { ClassID = 14852, Verze = 0 };

    CDNTvarovky();
    CDNTvarovky(const CDNTvarovky& zdroj);   // the count of the copy starts at 0
    WORD GetClassID() const override { return ClassID; }
    void NastavZKatalogu(const XTvarovka& zaznam);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int ID1, ID2;             // catalogue ids; a special fitting names its item by ID2
    int DN1, DN2, DN3, DN4;
    double d1, d2, d3, d4;    // inner diameters of the connections
    double Cena;
    int Cislo;                // a further catalogue integer
    int PotlaceniVyberu;
    char DatumZmeny[15];
    char Text[128];
    char Specifikace[51];
    char Mena[5];
    char ObjednaciCislo[51];
    int Pocet;                // pieces used in the job; not stored
    CKUTvarovky* Typ;         // owner; not stored
};

class CKUTvarovky : public CRoot
{
public:
    enum { ClassID = 14851, Verze = 1 };

    CKUTvarovky();
    CKUTvarovky(const CKUTvarovky& zdroj);
    WORD GetClassID() const override { return ClassID; }
    void NastavZKatalogu(const XTypTvarovky& zaznam);

    // "%3s %d" of the brand abbreviation and the identity's type number.
    CString Dej_Oznaceni() const;
    int JePouzita() const;
    // The first item whose catalogue id 2 is id.
    CDNTvarovky* Dej_Polozku(int id) const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;  // class id 14851 after the transfer
    int Cislo1, Cislo2;       // catalogue integers
    int Pouziti;              // use code
    int KodTypu;              // type code
    int Cislo3;               // a further catalogue integer
    char Znacka[41];
    char Text2[41], Text3[41];
    char Text4[15];
    char Text5[31];
    char Typ[21];
    char Text6[51];
    char ZkratkaZnacky[4];
    char SouborKat[260];
    char VerzeKatalogu[51];
    char Cesta[260];
    CString Poznamka;
    TIdPtrArray<CDNTvarovky> Polozky;   // owned, in catalogue order

private:
    void NastavVlastnika();
    CKUTvarovky& operator=(const CKUTvarovky&) = delete;
};

// One size of a passive element type. Sizes are ordered by their item numbers.
class CDNPasPrvku : public CRoot
{
public:
    enum { ClassID = 14857, Verze = 0 };

    CDNPasPrvku();
    CDNPasPrvku(const CDNPasPrvku& zdroj);   // the count of the copy starts at 0
    WORD GetClassID() const override { return ClassID; }

    bool operator>(const CDNPasPrvku& jiny) const { return IdPolozky > jiny.IdPolozky; }
    bool operator==(const CDNPasPrvku& jiny) const { return IdPolozky == jiny.IdPolozky; }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Rezerva;              // 0 from the catalogue
    int IdPolozky;            // item number, the sort key
    int DN;
    int IndexDN;              // variant of the size
    int Pocet;                // pieces used in the job; not stored
    double Parametr;          // a catalogue value
    char Text1[5];
    char Text2[21];
    char Rozmer[21];
    char Poznamka[26];
    CKUPasPrvku* Typ;         // owner; not stored
};

class CKUPasPrvku : public CRoot
{
public:
    enum { ClassID = 14856, Verze = 0 };

    CKUPasPrvku();
    CKUPasPrvku(const CKUPasPrvku& zdroj);
    // An element stored as a valve type in older job files: the identity with class 14856,
    // the texts and every size in the valve type's order (count 0).
    explicit CKUPasPrvku(const CKUVentilu& ventil);
    WORD GetClassID() const override { return ClassID; }
    void NastavZKatalogu(const XTypPrvkuHS& zaznam);

    // "%3s %d" of the brand abbreviation and the catalogue number.
    CString Dej_Oznaceni() const;
    // By brand, then by type designation.
    bool operator>(const CKUPasPrvku& jiny) const;
    CDNPasPrvku* Dej_RadekKatalogu(int dn, int index) const;
    int JePouzity() const;

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;  // class id 14856 after a transfer
    int Priznaky;
    int KC;                   // copy of the identity's type number
    int Model;                // copy of the identity's model number
    int Kod;
    int IndexKodu;
    char DalsiText[51];
    char Znacka[51];
    char NazevModelu[51];
    char OznaceniTypu[51];
    char NazevProVykres[51];  // user-editable
    char PoznamkaNaVykres[51];// user-editable
    char Provedeni[51];
    char ZkratkaZnacky[4];
    CString Poznamka;
    TIdPtrArray<CDNPasPrvku> Rozmery;   // owned, sorted by item number

private:
    void NastavVlastnika();
    CKUPasPrvku& operator=(const CKUPasPrvku&) = delete;
};

BOOL RegistrujTridyKUTvarovky(CIdStream& stream, BOOL skip);
BOOL RegistrujTridyKUPasPrvku(CIdStream& stream, BOOL skip);
