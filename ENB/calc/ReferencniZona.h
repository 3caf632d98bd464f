// The reference zone of a zone: its boundary elements re-labelled and merged for the
// reference building (normative U_N,20, glazing limited to half of the wall area) with the
// sums and limits of the reference building.
#pragma once

#include "KonstrukceENB.h"

class CZonaENB;

// The zone's own elements taken into a reference zone (not owning).
class CSeznamKonstrukciRZ : public TIndirectArray<CBaseKonstrukceENB>
{
public:
    CSeznamKonstrukciRZ(int base = 10, int delta = 5) : TIndirectArray<CBaseKonstrukceENB>(base, delta, 0) {}
};

// Reference copies of one variant, ordered by environment, construction type, U_N,20 and b;
// equal copies with b = 1 are merged (owning).
class CSeznamSloucenychKonstrukciRZ : public TIndirectArray<CBaseKonstrukceENB>
{
public:
    CSeznamSloucenychKonstrukciRZ() : TIndirectArray<CBaseKonstrukceENB>(10, 5, 1) {}
    // The list takes the copy over; when it merges into an existing item the copy is deleted.
    void ZaradV1(CKonstrukceZonyENB* k) { Zarad(k, 0); }
    void ZaradV2(CKonstrukceZonyENB* k) { Zarad(k, 1); }
    void Zarad(CKonstrukceZonyENB* k, int varianta);
};

class CDefKonstrukce;

// One line of the area statistics: the construction type and its areas of kind A and B.
class CKonstPloch
{
public:
    CDefKonstrukce* TypKonstrukce;   // not owned
    double PlochaA;
    double PlochaB;
    explicit CKonstPloch(CDefKonstrukce* typ) : TypKonstrukce(typ), PlochaA(0.0), PlochaB(0.0) {}
};

class CSeznamKPloch : public TIndirectArray<CKonstPloch>
{
public:
    CSeznamKPloch() : TIndirectArray<CKonstPloch>(10, 5, 1) {}
    void PridejPlochuA(CDefKonstrukce* typ, double plocha)
    {
        if (CKonstPloch* r = Radek(typ)) r->PlochaA += plocha;
    }
    void PridejPlochuB(CDefKonstrukce* typ, double plocha)
    {
        if (CKonstPloch* r = Radek(typ)) r->PlochaB += plocha;
    }

private:
    // The line of the type, appended when there is none; null when the list refuses it.
    CKonstPloch* Radek(CDefKonstrukce* typ);
};

// Category 0..4 of the area statistics of a construction type code.
int KategoriePlochy(int kod);

// x cut to one decimal toward zero, plus 0.1 when the tenfold lies less than 0.000001 below
// the next whole number (areas printed and exported with one decimal).
double OrizniNaDesetiny(double x);

// Position of a construction type in the order of the merged lists: walls, opaque fills,
// translucent fills, floors, ceilings, roofs, type 0, and the window after a roof last.
int PoradiTypuKonstrukce(int typ);

class CReferencniZona
{
public:
    int HodnotitJakoRZ;
    CSeznamKonstrukciRZ KonstrukceZony;
    CSeznamSloucenychKonstrukciRZ KonstrukceRefV1;
    CSeznamSloucenychKonstrukciRZ KonstrukceRefV2;
    CZonaENB* Zona;
    double HNT[2];
    double PlochaRef[2];
    double ObjemRef;
    double Nepouzito1;
    double AV[2];
    double UemN20[2];
    double PlochaUem[2];
    double MaxUemN20[2];
    double UemRefZ[2];
    double HZony[2];
    double PlochaZony[2];
    double PlochaZirizuzRef;
    double Nepouzito2;
    int VariantyRuzne;
    int Nepouzito3;
    int TeplotaRefInt;
    double TeplotaRef;
    double E1;
    int RozsahRZ;      // 0 "Všechny KZ", 1 "jen KB"
    int ChybiUN;
    int ChybiZemina;

    explicit CReferencniZona(int hodnotitJako);
    ~CReferencniZona();
    CReferencniZona(const CReferencniZona&) = delete;
    CReferencniZona& operator=(const CReferencniZona&) = delete;

    CSeznamSloucenychKonstrukciRZ& KonstrukceRef(int varianta) { return varianta ? KonstrukceRefV2 : KonstrukceRefV1; }

    // The zone's own U_em: H / A of the evaluated zone's boundary; 0 without area.
    double DejUem(int varianta) const;
    // factor · (H_T,ref / A + 0.02), capped by the evaluation category.
    double DejUemZaklad(int varianta, double faktor) const;
    double DejUemOmezene(int varianta, double faktor) const { return DejUemZaklad(varianta, faktor); }
    double DejUemNBRef(int varianta) const;
    double DejUemNula(int varianta) const { return DejUemZaklad(varianta, 0.7) * E1; }
    double DejUemRefNB(int varianta) const;
    // Transmission and ground heat transfer of the reference building for the calculation
    // variant v [W/K].
    double DejHTReferencni(int varianta, int v) const;
    double DejHgReferencni(int varianta, int v) const;
    double DejHTRef(int varianta, int v) const { return DejHTReferencni(varianta, v); }
    double DejHTRefZemina(int varianta, int v) const { return DejHgReferencni(varianta, v); }
    // (H_T,ref + 0.02 · A) · 0.8 of the variant.
    double DejHTRefPozadovane(int varianta) const { return DejHTReferencni(varianta, 1); }
    double DejHTRefNB(int varianta) const { return DejUemNBRef(varianta) * PlochaRef[varianta ? 1 : 0]; }

private:
    double FaktorReference() const;
    double SoucetHRef(int varianta, int zemina) const;
};

// The zone's reference zones (owning; the list deletes each through its destructor).
class CSeznamReferencnichZon : public TIdPtrArray<CReferencniZona>
{
public:
    CSeznamReferencnichZon() : TIdPtrArray<CReferencniZona>(2, 1, 1) {}
};
