// The V10 room archive of the newer heat-loss product: storeys, operating groups with their
// rooms (windows, radiators, heated-room links), the radiator catalogue records the rooms use
// and, from container version 2, the data set of the floor-heating module. The program only
// reads such archives; the writers exist because the stream registers a class's newest
// version with one. A file holds the container alone, with no signature before it.
//
// The floor-heating records and the radiator catalogue record keep their fields by position
// in the order of the file: the program takes them over position by position.
#pragma once

#include <vector>

#include "KatUdaje.h"
#include "afxstr.h"
#include "array.h"

class CIdStream;
class CKUPdl;
class CKUZak;
class CMistnost;
class CPodlazi;
class CPrenos;
class CUloha;

// ---- Record vector ----------------------------------------------------------------------

// An owning sequence of records of one class, stored inside its owner's record as the
// marker 5100, a count and that many framed objects of the element class (never null).
class CVektorVx
{
public:
    typedef CRoot* (*Tvorba)(WORD trida);
    enum { Znacka = 5100 };
    CVektorVx(WORD trida, Tvorba novy) : Trida(trida), Novy(novy) {}
    ~CVektorVx() { Vyprazdni(); }
    CVektorVx(const CVektorVx&) = delete;
    CVektorVx& operator=(const CVektorVx&) = delete;

    int Pocet() const { return (int)Prvky.size(); }
    void Vyprazdni();
    // Appends and owns the record.
    void Pridej(CRoot* zaznam) { Prvky.push_back(zaznam); }
    // Appends the stored records; the ones read before a failure stay.
    BOOL Nacti(CIdStream& stream);
    BOOL Uloz(CIdStream& stream) const;

    const WORD Trida;

protected:
    Tvorba Novy;
    std::vector<CRoot*> Prvky;
};

template <class T> class TVektorVx : public CVektorVx
{
public:
    TVektorVx() : CVektorVx(T::ClassID, &TVektorVx::Vytvor) {}
    T* At(int i) const { return static_cast<T*>(Prvky[i]); }

private:
    static CRoot* Vytvor(WORD) { return new T; }
};

// ---- Records kept by position -----------------------------------------------------------

// A record whose fields are held by their position in the file (1 to n). The layout names
// each field's stored form: i integer, d real (8 bytes), b one byte, s short text, t text
// with a 16-bit length, K catalogue reference, V record vector, L list of integers (a count
// and the integers, no marker).
class CZaznamVx : public CRoot
{
public:
    struct Pole
    {
        char Druh;
        int I;
        char C;
        double D;
        CString S;
        structKatUdaje K;
        CVektorVx* V;
        std::vector<int> L;
    };

    // `vektory` gives, for each V of the layout in order, the element class and its creation.
    CZaznamVx(WORD trida, const char* rozlozeni, const WORD* vektory = nullptr);
    ~CZaznamVx() override;
    CZaznamVx(const CZaznamVx&) = delete;
    CZaznamVx& operator=(const CZaznamVx&) = delete;
    WORD GetClassID() const override { return Trida; }

    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int PocetPoli() const { return (int)Pole_.size(); }
    char Druh(int pole) const { return Pole_[pole - 1].Druh; }
    int& I(int pole) { return Pole_[pole - 1].I; }
    double& D(int pole) { return Pole_[pole - 1].D; }
    char& B(int pole) { return Pole_[pole - 1].C; }
    CString& S(int pole) { return Pole_[pole - 1].S; }
    structKatUdaje& K(int pole) { return Pole_[pole - 1].K; }
    CVektorVx& V(int pole) { return *Pole_[pole - 1].V; }
    std::vector<int>& L(int pole) { return Pole_[pole - 1].L; }
    const Pole& P(int pole) const { return Pole_[pole - 1]; }

protected:
    // After the fields were read (also after a failed read).
    virtual void PoNacteni() {}

private:
    BOOL Prenes(CPrenos& p, Pole& pole);
    const WORD Trida;
    std::vector<Pole> Pole_;
};

// A new, empty record of a floor-heating or catalogue class of the archive; null for
// another class id.
CRoot* NovyZaznamVx(WORD trida);

#define ZAZNAM_VX(Trida, Id)                                                                 \
    class Trida : public CZaznamVx                                                           \
    {                                                                                        \
    public:                                                                                  \
        enum { ClassID = Id, Verze = 0 };                                                    \
        Trida();                                                                             \
                                                                                             \
    protected:                                                                               \
        void PoNacteni() override;                                                           \
    };

// The floor-heating module's data set (container version 2).
ZAZNAM_VX(CParamKapaliny_Pramlo, 14870)
ZAZNAM_VX(CKapalina_Pramlo, 14871)
ZAZNAM_VX(CUsek_Pramlo, 50119)
ZAZNAM_VX(CSmycka_Pramlo, 50120)
ZAZNAM_VX(CPlocha_Pramlo, 50121)
ZAZNAM_VX(CSpoj_Pramlo, 50122)
ZAZNAM_VX(CNastA_Pramlo, 50123)
ZAZNAM_VX(CNastB_Pramlo, 50124)
ZAZNAM_VX(CDNVentilu_Pramlo, 50125)
ZAZNAM_VX(CDNTrubky_Pramlo, 50127)
ZAZNAM_VX(CKUTrubky_Pramlo, 50128)
ZAZNAM_VX(CDNIzolace_Pramlo, 50129)
ZAZNAM_VX(CRadaIzolace_Pramlo, 50130)
ZAZNAM_VX(CKUIzolace_Pramlo, 50131)
ZAZNAM_VX(CVrstva_Pramlo, 50132)
ZAZNAM_VX(CKomponent_Pramlo, 50133)
ZAZNAM_VX(CKonstrukce_Pramlo, 50134)
ZAZNAM_VX(CPovrch_Pramlo, 50135)
// The radiator catalogue record of the archive (65 fields; field 33 the nominal output).
ZAZNAM_VX(CKUTelesa_QN22, 14811)

// Valve type: besides its stored fields an integer that is never stored and always 0.
class CKUVentilu_Pramlo : public CZaznamVx
{
public:
    enum { ClassID = 50126, Verze = 0 };
    CKUVentilu_Pramlo();
    int Nestorovane;
};

// ---- Room-level records -----------------------------------------------------------------

// Heated-room link: a room that heats this one (class 14853).
class CDataV10_VytapejiciMistnost : public CRoot
{
public:
    enum { ClassID = 14853, Verze = 0 };
    CDataV10_VytapejiciMistnost();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    CString Oznaceni;
    int CisloSkupiny; // -1: the group of the room that holds the link
    char IndexSkupiny; // '0': none
    double Qzjm;      // W
    int Podil;        // %
};

// Window (class 14854).
class CDataV10_Okno : public CRoot
{
public:
    enum { ClassID = 14854, Verze = 0 };
    CDataV10_Okno();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    CString Oznaceni;
    double HodnotaA, HodnotaB, HodnotaE;
};

// Radiator (class 14855); linked after reading to the container's catalogue record that
// names the same item.
class CDataV10_Teleso : public CRoot
{
public:
    enum { ClassID = 14855, Verze = 0 };
    CDataV10_Teleso();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    structKatUdaje KatUdaje;
    unsigned Flags;
    int Hodnota3;
    CString Oznaceni, Popis;
    double HodnotaB, HodnotaC;
    double ti, tw1_H, dt_H, QTp_H;
    double ti_C, tw1_C, dt_C, QTp_C;
    double f1, f2, f3, HodnotaE;
    int VolbaF;
    double Hodnoty21[3];
    int VolbaG;

    CKUTelesa_QN22* KatPolozka; // not stored, not owned
};

// Room (class 14852, version 1; 0 read).
class CDataV10_Mistnost : public CRoot
{
public:
    enum { ClassID = 14852, Verze = 1 };
    CDataV10_Mistnost();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    // Σ nominal output of the catalogue records linked to the radiators, W.
    double SumaQTn() const;
    // Number and, when it is 'a' to 'z', the letter.
    CString DejOznaceni() const;

    unsigned Flags;
    CString Cislo, UzivatelskeCislo;
    char Index;
    int Podlazi;
    CString Popis;
    CString Id; // the room's id text in the heat-loss program
    CString PoznamkaQjz, VytapenaZ;
    double ti_H, ti_C, Qcm_H, Qcm_C;
    double Qv_H, Qpdl, Pp_H, HodnotaA, Qdjm, Qjz, Qzp_H, Ap;
    int ZapocitatQv, KQzp, VolbaE, td;
    double rozmer1, rozmer2, Aup;
    int PouzitAup;
    // Fields 30 to 55 of version 1, by position.
    int C30[4];
    double R34[2];
    int C36, C37;
    double R38[2];
    CString RegulaceMistnosti;
    double R41;
    int C42[2];
    structKatUdaje Kat44, Kat45;
    int C46[2];
    double R48;
    int C49;
    double R50[6];

    TVektorVx<CPlocha_Pramlo> Plochy;
    TVektorVx<CDataV10_VytapejiciMistnost> VytapejiciMistnosti;
    TVektorVx<CDataV10_Teleso> Telesa;
    TVektorVx<CDataV10_Okno> Okna;

private:
    void Vychozi();
};

// Operating group (class 14851).
class CDataV10_ProvozniSkupina : public CRoot
{
public:
    enum { ClassID = 14851, Verze = 0 };
    CDataV10_ProvozniSkupina();
    ~CDataV10_ProvozniSkupina() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;
    // The first room whose label (number and letter a-z) equals the text exactly.
    CDataV10_Mistnost* NajdiMistnost(const char* oznaceni);

    unsigned Flags;
    int Cislo;
    char Index;
    CString Nazev;
    double to_H, tw1_H, dt_H;
    double ti_C, tw1_C, dt_C;
    double k1, k2, k3, k4; // stored k3, k2, k1, k4
    TIdPtrArray<CDataV10_Mistnost> Mistnosti;
};

// Storey (class 14857).
class CDataV10_Podlazi : public CRoot
{
public:
    enum { ClassID = 14857, Verze = 0 };
    CDataV10_Podlazi();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    unsigned Flags;
    int Uroven; // stored after the first text
    CString Text2, Nazev, Text5;
    double vyska_hk, Vyska2;
};

// The archive (class 14850, version 2; 1 and 0 read).
class CDataV10 : public CRoot
{
public:
    enum { ClassID = 14850, Verze = 2 };
    CDataV10();
    ~CDataV10() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;
    // Links every radiator to the first catalogue record naming the same item.
    void PropojTelesa();

    int Hodnoty[21];
    double Hodnota22;
    int Hodnoty23[3];
    double Navrh[17]; // design values
    TIdPtrArray<CKUTelesa_QN22> KatalogTeles;
    TIdPtrArray<CDataV10_ProvozniSkupina> ProvozniSkupiny;
    TIdPtrArray<CDataV10_Podlazi> Podlazi;
    CKapalina_Pramlo Kapalina;
    TVektorVx<CSpoj_Pramlo> Spoje;
    TVektorVx<CKUVentilu_Pramlo> Ventily;
    TVektorVx<CKUTrubky_Pramlo> Trubky;
    TVektorVx<CKUIzolace_Pramlo> Izolace;
    TVektorVx<CKonstrukce_Pramlo> Konstrukce;
    TVektorVx<CPovrch_Pramlo> Povrchy;
    TVektorVx<CKomponent_Pramlo> Komponenty;

    char JmenoSouboru[260]; // the file it was read from; not stored
};

// Takes the archive's storeys into the job's storey list: a storey of the same level adds the
// archive's flags and takes its heights and name; any other is inserted in order of level.
void PrevezmiPodlaziV10(TIdPtrArray<CPodlazi>& podlazi, const CDataV10& archiv);
// Takes the floor-heating values of an archive room (its fields 31 to 55) into a room made
// from it.
void PrevezmiPodlahoveTopeniV10(CMistnost& mistnost, const CDataV10_Mistnost& zdroj);
// Adds the heated floor areas of an archive room, with their loops and sections, to the room.
void PrevezmiPlochyV10(CMistnost& mistnost, const CDataV10_Mistnost& zdroj);
// Replaces the job's fluid (its property rows included; the archive fluid's last text becomes
// the job's note) and the job's joints with the archive's.
void PrevezmiKapalinuASpojeV10(CUloha& uloha, const CDataV10& archiv);
// Replaces the constructions, surfaces and components of the job's floor-heating catalogue
// with the archive's.
void PrevezmiKatalogPodlahV10(CKUPdl& katalog, const CDataV10& archiv);
// Adds the archive's pipe types, with their size rows, that the job catalogue lacks.
void PrevezmiTypyTrubekV10(CKUZak& katalog, const CDataV10& archiv);
// Adds the archive's insulation types, with their series and rows, that the job catalogue lacks.
void PrevezmiTypyIzolaceV10(CKUZak& katalog, const CDataV10& archiv);
// Adds the archive's valve types, with their sizes and presetting rows, that the job catalogue
// lacks. The type keeps the item of its reference; the archive's four stored integers go into
// its flags, its catalogue code, its model and its code.
void PrevezmiTypyVentiluV10(CKUZak& katalog, const CDataV10& archiv);

// Registers the archive's classes, the list (5001) under version 10 among them.
BOOL RegistrujTridyVx(CIdStream& stream);

// Reads the archive file. A file that cannot be read whole gives null, with the stream's texts
// of the failure in `chyba` (when given); the caller owns a container it gets.
CDataV10* CtiArchivV10(const char* soubor, CString* chyba = nullptr);
// Writes the archive (for tests and tools; the program itself never writes one).
BOOL UlozArchivV10(const char* soubor, const CDataV10& archiv, CString* chyba = nullptr);
