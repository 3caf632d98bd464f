// The V9 room archive of the older heat-loss products: operating groups of rooms with their
// radiators, windows and heated-room links. The rooms page writes one from the job's room
// data and takes rooms over from one; a file holds the container alone, framed by the
// object stream, with no signature before it.
//
// Its classes answer the class ids of the job's own room classes (14700 to 14730) with other
// versions and fields: a stream registers either these or the job's, never both.
#pragma once

#include "array.h"
#include "afxstr.h"

class CIdStream;

// Heated-room link (class 14730, version 2; 1 and 0 read).
class CVytapejiciMistnostV9 : public CRoot
{
public:
    enum { ClassID = 14730, Verze = 2 };
    CVytapejiciMistnostV9();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    char Oznaceni[8]; // number of the other room, lower case
    double Qzjm;      // W
    int Podil;        // %
    int CisloSkupiny; // -1: the group of the link's own room
    char IndexSkupiny;
};

// Window (class 1096, version 11; 10 read).
class COknoV9 : public CRoot
{
public:
    enum { ClassID = 1096, Verze = 11 };
    COknoV9();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    char Oznaceni[7];
    double HodnotaA, HodnotaB, HodnotaC, HodnotaD, HodnotaE;
};

// Radiator (class 1067, version 19; 10 to 18 read): the values of the radiator and a copy of
// its catalogue type.
class CTelesoV9 : public CRoot
{
public:
    enum { ClassID = 1067, Verze = 19 };
    CTelesoV9();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // The radiator's own values.
    char Oznaceni[11]; // lower case
    char Popis[21];
    double HodnotaB, HodnotaC;
    double QTp;      // required output, W
    double Teplota1; // supply temperature, °C
    double Teplota2; // second water temperature: supply plus drop, °C
    double f1, f2, f3;
    double HodnotaE;
    int ModelID, TypID, PolozkaID;
    char SouborKat[260];
    char TextD[6]; // kept only when shorter than 6 characters
    int VolbaD, VolbaF, VolbaG;
    char TextA[11], TextB[11], TextC[31], TextE[27], TextF[27], TextG[7];
    double Hodnoty[5];
    unsigned Flags; // only bit 0x4 is kept

    // The catalogue type.
    double KatHodnota4;
    char TOS[31]; // at most 29 characters read
    double Objem, Rozmer1, LT, n, tw1, tw2, tD, QTn;
    char Znacka[21], Model[41], Typ[27], Mena[5];
    char KatKlic[31]; // kept only up to 20 characters
    char Text1[4];    // kept only up to 3 characters
    double Cena, Rozmer2, Hodnota13, Hodnota14;
    int DruhKorekce;
    double AT[5]; // each kept only within 0.001 <= x < 10
    int DruhTlakoveZtraty;
    double FaktorVykonu, Hodnota9;
    int Cislo15;
    double ParametrTlakoveZtraty;
    char NazevRady[6];
    double Z[5];
    char Text2[16];
    int Cislo16, KodVykresu;
    char NazevRegPrvku[51];
    int CisloRegPrvku, dpDef;
    double MDef;
    int dpFix;
    double n_C, tw1_C, tw2_C, tD_C, QTc;
};

// Room (class 14720, version 5; 4 to 0 read).
class CMistnostV9 : public CRoot
{
public:
    enum { ClassID = 14720, Verze = 5 };
    CMistnostV9();
    ~CMistnostV9() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    // Σ nominal output QTn of the radiators that have one, W.
    double SumaQTn() const;

    unsigned Flags; // 0x40000000 marked for replacement, 0x80000000 a room of an archive
    int Nepouzite2;
    char Cislo[8]; // the room label, lower case
    char Popis[21];
    int Podlazi; // 0x80000000: none
    double ti_H, Qcm_H, Qv_H, Pp_H;
    int ZapocitatQv;
    double HodnotaA, Qdjm;
    int Nepouzite13;
    int VolbaA;
    char VytapenaZ[8];
    int PocetTeles;
    double Nepouzita17, Nepouzita18;
    int VolbaD;
    double Qzp_H, Ap;
    int KQzp;
    double Qjz;
    int VolbaE, VolbaG;
    TIdPtrArray<CTelesoV9> Telesa;
    double rozmer1, rozmer2;
    TIdPtrArray<COknoV9> Okna;
    TIdPtrArray<CVytapejiciMistnostV9> VytapejiciMistnosti;
    double Qpdl;
    int td; // whole degrees; 0x80000000: none
    char UzivatelskeCislo[11];
    double Aup;
    int PouzitAup;
};

// Operating group (class 14710, version 0).
class CProvozniSkupinaV9 : public CRoot
{
public:
    enum { ClassID = 14710, Verze = 0 };
    CProvozniSkupinaV9();
    ~CProvozniSkupinaV9() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    // The group's first room whose label equals the given one (at most 10 characters after
    // its leading blanks) without its leading and trailing blanks and control characters;
    // none when no room has it (UlohaHledani.cpp).
    CMistnostV9* Dej_Mistnost(const char* oznaceni) const;

    int Cislo;
    char Index; // '0' or 0: none
    char Nazev[26];
    double to_H, tw1_H, dt_H, tw2_H;
    double HodnotaA, HodnotaB, HodnotaC, HodnotaD;
    int VolbaA;
    TIdPtrArray<CMistnostV9> Mistnosti;
};

// The settings of the heat-loss data that the archive carries, in the order of the file.
struct structNastaveniV9
{
    int H01, H02, H03, H04;
    double H05, H06;
    int H07, H08;
    double H09, H10;
    int H11, H12;
    double H13, H14;
    int H15, H16, H17;
    double H18, H19;
    int H20, H21, H22, H23, H24;
    double H25, H26, H27;
    int Priznak[16]; // switches 6, 7, 10, 11 and 14 are not stored
};

// The archive (class 14700, version 1; 0 read): the settings of the heat-loss data in the
// order of the file, and the operating groups.
class CDataV9 : public CRoot, public structNastaveniV9
{
public:
    enum { ClassID = 14700, Verze = 1 };
    CDataV9();
    ~CDataV9() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    // Appends every room of every group to the list, in order, each marked 0x80000000 as a
    // room of an archive.
    void DejMistnosti(TIndirectArray<CMistnostV9>& seznam);

    TIdPtrArray<CProvozniSkupinaV9> ProvozniSkupiny;
    char JmenoSouboru[260]; // the file it was read from; not stored
};

// Registers the archive's classes, the list (5001) under version 10 among them.
BOOL RegistrujTridyV9(CIdStream& stream);

// Set while an archive is read when it holds rooms of versions 0 and 1, which did not store
// the temperature below the floor; cleared before each archive is read.
extern int StareMistnostiV9;

// Reads the archive file into `archiv`. A file that cannot be read whole leaves `archiv` as
// it was and answers 0 with the stream's texts of the failure in `chyba` (when given).
BOOL CtiArchivV9(const char* soubor, CDataV9& archiv, CString* chyba = nullptr);
// Writes the archive; 0 with the failure's texts when the file could not be written whole
// (the previous file then stays).
BOOL UlozArchivV9(const char* soubor, const CDataV9& archiv, CString* chyba = nullptr);
