// Section records of the DOS-era job files and drawing files, as their object streams hold
// them: the section with its return pipe, load, valve and used fittings, and the line and
// text items stored beside them. The records are only read, never written; the section
// conversion (`CUsek::NactiZDOS`, `CUsek::NactiZDOS2`) takes what the current job keeps.
//
// The stored values are little-endian: word 2 bytes unsigned, shortint 1 byte signed, longint
// 4 bytes, real the 6-byte real of the DOS compilers, string[k] a length byte and k
// characters, text(k) a length byte and that many characters (kept up to k). Texts come in
// the DOS code page and are converted to code page 1250 as they are read. Fields that nothing
// in the program uses are read to keep the position and dropped.
//
// Both families answer the same class identifiers for the same kinds of object (2001, 2003,
// 2011, 2012, 2013): a stream registers one family, never both.
#pragma once

#include "array.h"
#include "afxstr.h"

class CIdStream;

// The objects of a record's list, in file order; an empty object is an empty slot.
typedef TIndirectArray<CRoot> TSeznamDOS;

// What both families store alike at the end of a section record, from its number on.
struct structUsekDOS
{
    structUsekDOS();
    ~structUsekDOS();
    void InicializujUdaje();
    BOOL NactiUdaje(CIdStream& stream);

    int cislo, pcislo, xcislo;
    CRoot* zpatecka;   // the family's return pipe, or none
    CRoot* zatez;      // the family's load, or none
    double udajUseku1;
    char izolace[4];
    char prumerIzolace[4];
    char potrubi[4];
    char dn[4];
    double delka;
    double udajUseku2, udajUseku3;
    int udajUseku4, udajUseku5, udajUseku6;
    double udajUseku7, udajUseku8;
    CRoot* ventil;

    structUsekDOS(const structUsekDOS&) = delete;
    structUsekDOS& operator=(const structUsekDOS&) = delete;
};

// What both families store alike in a return pipe, from its pipe size to its valve.
struct structZpateckaDOS
{
    structZpateckaDOS();
    ~structZpateckaDOS();
    void InicializujUdaje();
    BOOL NactiUdaje(CIdStream& stream);

    char dn[4];
    char prumerIzolace[4];
    int udajZpatecky1;
    int udajZpatecky2;
    double delka;
    double udajZpatecky3;
    CRoot* ventil;

    structZpateckaDOS(const structZpateckaDOS&) = delete;
    structZpateckaDOS& operator=(const structZpateckaDOS&) = delete;
};

// ---- job files ------------------------------------------------------------------------------------

// Line item (2001).
class CDOSZorva_Usecka : public CRoot
{
public:
    enum { ClassID = 2001 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};

// Text item (2003).
class CDOSZorva_Text : public CRoot
{
public:
    enum { ClassID = 2003 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};

// Valve (2102, versions 0 and 1).
class CDOSZorva_Ventil : public CRoot
{
public:
    enum { ClassID = 2102 };
    CDOSZorva_Ventil() { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream, int verze);

    char kod[4];   // catalogue code in the job's material
    char dn[4];    // valve size as decimal digits
};

// A fitting used in a section or return pipe (2111).
class CDOSZorva_PouzFitinek : public CRoot
{
public:
    enum { ClassID = 2111 };
    CDOSZorva_PouzFitinek() { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream);

    int priznaky;      // 0x2: the fitting is a local resistance of the section
    char nazev[26];
    char kod[4];       // one character, then the fitting kind as decimal digits
    double dzeta;
    int pocet;
};

// Load at a section's end (2011, versions 0 and 1).
class CDOSZorva_Zatez : public CRoot
{
public:
    enum { ClassID = 2011 };
    CDOSZorva_Zatez() : texty(4, 4, 1) { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream, int verze);

    int priznaky;
    TSeznamDOS texty;
    char nazev[9];
    int udajZateze;

private:
    CDOSZorva_Zatez(const CDOSZorva_Zatez&) = delete;
    CDOSZorva_Zatez& operator=(const CDOSZorva_Zatez&) = delete;
};

// Return pipe of a section (2012, versions 0 and 1; version 0 drops its fittings).
class CDOSZorva_Zpatecka : public CRoot, public structZpateckaDOS
{
public:
    enum { ClassID = 2012 };
    CDOSZorva_Zpatecka() : fitinky(4, 4, 1) { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream, int verze);

    int priznaky;
    TSeznamDOS fitinky;
};

// Section (2013).
class CDOSZorva_Usek : public CRoot, public structUsekDOS
{
public:
    enum { ClassID = 2013 };
    CDOSZorva_Usek() : usecky(4, 4, 1), fitinky(4, 4, 1) { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream);

    int priznaky;
    TSeznamDOS usecky;
    TSeznamDOS fitinky;
};

// Results of a section (2018) and of a load (2017); nothing of them is used.
class CDOSZorva_VyslUseku : public CRoot
{
public:
    enum { ClassID = 2018 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};
class CDOSZorva_VyslZateze : public CRoot
{
public:
    enum { ClassID = 2017 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};

// The section records of a job file and the records they hold.
BOOL RegistrujTridyDOSUseku(CIdStream& stream);

// ---- drawing files --------------------------------------------------------------------------------

// Base of every drawing element (2000): its flags and its place.
class CDOSVKR_Zaklad : public CRoot
{
public:
    enum { ClassID = 2000 };
    CDOSVKR_Zaklad() : priznaky(0) {}
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);

    int priznaky;
};

// Line (2001), circle (2002), text (2003).
class CDOSVKR_Usecka : public CDOSVKR_Zaklad
{
public:
    enum { ClassID = 2001 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};
class CDOSVKR_Kruh : public CDOSVKR_Zaklad
{
public:
    enum { ClassID = 2002 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};
class CDOSVKR_Text : public CDOSVKR_Zaklad
{
public:
    enum { ClassID = 2003 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};

// Outline of a load (2051): its lines are read and dropped.
class CDOSVKR_OZatez : public CDOSVKR_Zaklad
{
public:
    enum { ClassID = 2051 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};

// Placed element (2010): the lists of its graphics are read and dropped.
class CDOSVKR_Prvek : public CDOSVKR_Zaklad
{
public:
    enum { ClassID = 2010 };
    WORD GetClassID() const override { return ClassID; }
    BOOL Nacti(CIdStream& stream);
};

// Load at a section's end (2011, versions 0 and 1).
class CDOSVKR_Zatez : public CDOSVKR_Prvek
{
public:
    enum { ClassID = 2011 };
    CDOSVKR_Zatez() { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream, int verze);

    char nazev[9];
    CString kcRadiatoru;
    CString specifikaceRadiatoru;
    int udajZateze;
};

// Return pipe of a section (2012).
class CDOSVKR_Zpatecka : public CDOSVKR_Zaklad, public structZpateckaDOS
{
public:
    enum { ClassID = 2012 };
    CDOSVKR_Zpatecka() : fitinky(4, 4, 1) { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream);

    TSeznamDOS fitinky;
};

// Section (2013).
class CDOSVKR_Usek : public CDOSVKR_Zaklad, public structUsekDOS
{
public:
    enum { ClassID = 2013 };
    CDOSVKR_Usek() : fitinky(4, 4, 1) { Inicializuj(); }
    WORD GetClassID() const override { return ClassID; }
    void Inicializuj();
    BOOL Nacti(CIdStream& stream);

    TSeznamDOS fitinky;
};

// The section records of a drawing file and the records they hold (the valve and the used
// fitting are the job file's).
BOOL RegistrujTridyDOSVKRUseku(CIdStream& stream);
