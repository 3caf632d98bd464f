// The job's fluid with its property rows. Water (code "100") takes its properties from fixed
// formulas inside their ranges; everything else comes from the rows.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
struct XKapalina;

class CParametryKapaliny : public CRoot
{
public:
    enum { ClassID = 14870 };
    CParametryKapaliny();
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Hodnota1;
    double t;          // °C
    double Hodnota2;
    double ro;         // kg/m³
    double c;          // J/(kg·K)
    double Hodnota5;
    double ni;         // 10⁻⁶ m²/s
};

class CKapalina : public CRoot
{
public:
    enum { ClassID = 14871 };
    CKapalina();
    ~CKapalina() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // No code, no rows.
    void Vymaz();
    void NastavZKatalogu(const XKapalina& zaznam);
    // Water from the fluid catalogue; an empty fluid when the catalogue does not deliver it.
    void NastavVodu();
    // Fresh data from the fluid catalogue where it still has the fluid.
    void Aktualizuj();
    int JeVoda() const;

    double DejHustotu(double t) const;   // kg/m³
    double Dej_c(double t) const;        // J/(kg·K)
    double Dej_ni(double t) const;       // m²/s

    structKatUdaje KatUdaje;   // class id 14871
    int Hodnota1;
    int PolozkaID;             // the fluid's number in the fluid catalogue
    char Kod[4];               // "100" is water
    char Nazev[21];
    double Hodnota2;
    CString Text;
    TIdPtrArray<CParametryKapaliny> Parametry;

    CKapalina(const CKapalina&) = delete;
    CKapalina& operator=(const CKapalina&) = delete;

private:
    double ZTabulky(double t, int sloupec) const;
};

// The fluid catalogue as the model sees it: fills the record named by its code (and file and
// item) and answers non-zero when it has the fluid. The shell installs its catalogue bridge;
// without one no fluid is delivered.
typedef int (*DodavatelKapalin)(XKapalina* zaznam);
DodavatelKapalin NastavDodavateleKapalin(DodavatelKapalin dodavatel);
