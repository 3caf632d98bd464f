#include "KUPdl.h"

#include <type_traits>

#include "CallStack.h"
#include "KUVerze.h"
#include "XKomponent.h"
#include "commdef.h"
#include "idstream.h"
#include "trace.h"

namespace {

// The identity of a floor surface, where its class carries one.
template <class T, class = void>
struct MaKatUdaje : std::false_type
{
};
template <class T>
struct MaKatUdaje<T, std::void_t<decltype(std::declval<const T&>().KatUdaje)>> : std::true_type
{
};

template <class T>
const structKatUdaje* Identita(const T& polozka)
{
    if constexpr (MaKatUdaje<T>::value)
        return &polozka.KatUdaje;
    else
        return nullptr;
}

template <class T>
T* NajdiVSeznamu(const TIdPtrArray<T>& seznam, const structKatUdaje& udaje)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        T* polozka = seznam.Array.At(i);
        if (!polozka) continue;
        const structKatUdaje* identita = Identita(*polozka);
        if (identita && *identita == udaje) return polozka;
    }
    return nullptr;
}

// A new copy of a layer or surface; null while the class has no copy.
template <class T>
T* Kopie(const T& polozka)
{
    if constexpr (std::is_copy_constructible<T>::value)
        return new T(polozka);
    else
    {
        (void)polozka;
        return nullptr;
    }
}

// Bytes of an older layout that this one no longer keeps.
BOOL Preskoc(CIdStream& st, int pocet)
{
    char zbytek[16];
    return st.Read(zbytek, (WORD)pocet);
}

}  // namespace

// ---- CKomponent ---------------------------------------------------------------------------

CKomponent::CKomponent()
    : CisloA(0), PolozkaCislo(0), ModelCislo(0), RealB(0.0), CisloC(0), CisloD(0), RealE(0.0), Mena(0), Cena(0.0),
      PocetKusu(0.0)
{
}

CKomponent::CKomponent(const CKomponent& z) : CRoot(), PocetKusu(0.0)
{
    *this = z;
    PocetKusu = 0.0;
}

CKomponent& CKomponent::operator=(const CKomponent& z)
{
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    CisloA = z.CisloA;
    PolozkaCislo = z.PolozkaCislo;
    ModelCislo = z.ModelCislo;
    Znacka = z.Znacka;
    ObjCislo = z.ObjCislo;
    Popis = z.Popis;
    Typ = z.Typ;
    Rozmer = z.Rozmer;
    RealB = z.RealB;
    CisloC = z.CisloC;
    CisloD = z.CisloD;
    RealE = z.RealE;
    Mena = z.Mena;
    Cena = z.Cena;
    return *this;
}

void CKomponent::NastavZKatalogu(const XKomponent& z)
{
    double pocet = PocetKusu;
    *this = CKomponent();
    PocetKusu = pocet;
    KatUdaje.ClassID = ClassID;
    KatUdaje.ModelID = z.ModelCislo;
    KatUdaje.TypID = 0;
    KatUdaje.PolozkaID = z.PolozkaCislo;
    CisloA = z.CisloA;
    PolozkaCislo = z.PolozkaCislo;
    ModelCislo = z.ModelCislo;
    Znacka = z.Znacka;
    ObjCislo = z.ObjCislo;
    Popis = z.Popis;
    Typ = z.Typ;
    Rozmer = z.Rozmer;
    CisloC = 1;
    Mena = z.Mena;
    Cena = SanitizeDouble(z.Cena);
}

BOOL CKomponent::Load(CIdStream& st, int verze)
{
    BOOL ok = KatUdaje.Load(st);
    if (ok && verze >= 1) ok = st.Read(&CisloA, 4);
    ok = ok && st.Read(&PolozkaCislo, 4);
    if (ok && verze >= 1) ok = st.Read(&ModelCislo, 4);
    ok = ok && st.Read(&CisloD, 4) && st.Read(&Mena, 4) && st.Read(&RealE, 8) && st.Read(&Cena, 8);
    if (ok && verze >= 4) ok = st.ReadString(Znacka);
    ok = ok && st.ReadString(Popis) && st.ReadString(ObjCislo);
    if (ok && verze >= 2) ok = st.ReadString(Typ) && st.ReadString(Rozmer) && st.Read(&CisloC, 4);
    if (ok && verze >= 3) ok = st.Read(&RealB, 8);
    PocetKusu = 0.0;
    return ok;
}

BOOL CKomponent::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && st.Write(&CisloA, 4) && st.Write(&PolozkaCislo, 4) && st.Write(&ModelCislo, 4) &&
           st.Write(&CisloD, 4) && st.Write(&Mena, 4) && st.Write(&RealE, 8) && st.Write(&Cena, 8) &&
           st.WriteString(Znacka) && st.WriteString(Popis) && st.WriteString(ObjCislo) && st.WriteString(Typ) &&
           st.WriteString(Rozmer) && st.Write(&CisloC, 4) && st.Write(&RealB, 8);
}

// ---- CKonstrukce --------------------------------------------------------------------------

CKonstrukce::CKonstrukce()
    : Cislo1(0), Cislo2(1), Cislo3(0), Real1(0.0), Real2(0.0), DNTrubky(0), Real3(0.0), Cislo5(0), Real4(0.0),
      Cislo6(150), Trubka(nullptr), RadekTrubky(nullptr), Vrstvy(10, 2, 1), Komponenty(10, 2, 1), PolozenaPlocha(0.0)
{
    KatUdaje.ClassID = ClassID;
}

CKonstrukce::CKonstrukce(const CKonstrukce& z)
    : CRoot(), KatUdaje(z.KatUdaje), OdkazTrubky(z.OdkazTrubky), Nazev(z.Nazev), Cislo1(z.Cislo1), Cislo2(z.Cislo2),
      Cislo3(z.Cislo3), Real1(z.Real1), Real2(z.Real2), DNTrubky(z.DNTrubky), Real3(z.Real3), Cislo5(z.Cislo5),
      Real4(z.Real4), Cislo6(z.Cislo6), Trubka(nullptr), RadekTrubky(nullptr), Vrstvy(10, 2, 1), Komponenty(10, 2, 1),
      PolozenaPlocha(0.0)
{
    // The pipe pointers lead into the source's job catalogue: the copy gets its own by the
    // re-linking of the job that holds it.
    for (int i = 0; i < z.Vrstvy.Count; i++)
    {
        CVrstva* kopie = z.Vrstvy.Array.At(i) ? Kopie(*z.Vrstvy.Array.At(i)) : nullptr;
        if (kopie) Vrstvy.Array.Add(kopie);
    }
    for (int i = 0; i < z.Komponenty.Count; i++)
        if (z.Komponenty.Array.At(i)) Komponenty.Array.Add(new CKomponent(*z.Komponenty.Array.At(i)));
}

BOOL CKonstrukce::Load(CIdStream& st, int verze)
{
    BOOL ok = KatUdaje.Load(st) && OdkazTrubky.Load(st);
    if (ok)
    {
        if (verze >= 3)
            ok = st.Read(&Cislo1, 4) && st.Read(&Cislo2, 4);
        else
            ok = Preskoc(st, verze == 0 ? 12 : 4);
    }
    if (ok && verze >= 1) ok = st.Read(&Real1, 8) && st.Read(&Real2, 8);
    ok = ok && st.Read(&Real3, 8) && st.Read(&Cislo3, 4) && st.ReadString(Nazev) && st.Read(&DNTrubky, 4);
    if (ok && verze >= 2) ok = st.Read(&Cislo5, 4);
    if (ok && verze >= 4) ok = st.Read(&Real4, 8);
    if (ok && verze >= 5) ok = st.Read(&Cislo6, 4);
    ok = ok && st.Get(Vrstvy) && st.Get(Komponenty);
    KatUdaje.ClassID = ClassID;
    PolozenaPlocha = 0.0;
    return ok;
}

BOOL CKonstrukce::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && OdkazTrubky.Store(st) && st.Write(&Cislo1, 4) && st.Write(&Cislo2, 4) &&
           st.Write(&Real1, 8) && st.Write(&Real2, 8) && st.Write(&Real3, 8) && st.Write(&Cislo3, 4) &&
           st.WriteString(Nazev) && st.Write(&DNTrubky, 4) && st.Write(&Cislo5, 4) && st.Write(&Real4, 8) &&
           st.Write(&Cislo6, 4) && st.Put(Vrstvy) && st.Put(Komponenty);
}

// ---- CKUPdl -------------------------------------------------------------------------------

CKUPdl::CKUPdl() : Zmeneno(0), Rezerva(0), Konstrukce(1, 1, 1), Povrchy(1, 1, 1), Komponenty(1, 1, 1) {}

void CKUPdl::Inicializuj()
{
    Zmeneno = 0;
    Rezerva = 0;
    Konstrukce.Array.DeleteAll();
    Povrchy.Array.DeleteAll();
    Komponenty.Array.DeleteAll();
}

CRoot* CKUPdl::Najdi(const structKatUdaje& udaje) const
{
    switch (udaje.ClassID)
    {
    case CKonstrukce::ClassID: return NajdiVSeznamu(Konstrukce, udaje);
    case CPovrch::ClassID: return NajdiVSeznamu(Povrchy, udaje);
    case CKomponent::ClassID: return NajdiVSeznamu(Komponenty, udaje);
    default: return nullptr;
    }
}

namespace {

// Appends unless an equal item is there; the changed flag on success.
template <class T>
int ZaradDo(TIdPtrArray<T>& seznam, T* polozka, int& zmeneno)
{
    const structKatUdaje* identita = Identita(*polozka);
    if (identita && NajdiVSeznamu(seznam, *identita)) return 0;
    int index = seznam.Array.Add(polozka);
    if (index < 0 || seznam.Array.State != etNone)
    {
        TRACE_ERROR("Neuspesny pokus o zarazeni materialu do seznamu");
        if (index >= 0) seznam.Array.Detach(index);
        return 0;
    }
    zmeneno = 1;
    return 1;
}

}  // namespace

int CKUPdl::Zarad(CRoot* polozka)
{
    CALL_STACK_MESSAGE("CKUPdl::Zarad()");
    if (!polozka)
    {
        TRACE_ERROR("Pokouším se zařadit do KUZak NULL pointer");
        return 0;
    }
    switch (polozka->GetClassID())
    {
    case CKomponent::ClassID: return ZaradDo(Komponenty, static_cast<CKomponent*>(polozka), Zmeneno);
    case CKonstrukce::ClassID: return ZaradDo(Konstrukce, static_cast<CKonstrukce*>(polozka), Zmeneno);
    case CPovrch::ClassID: return ZaradDo(Povrchy, static_cast<CPovrch*>(polozka), Zmeneno);
    default: return 0;
    }
}

void CKUPdl::KopirujData(const CKUPdl& z)
{
    CALL_STACK_MESSAGE("CKUPdl::KopirujData()");
    for (int i = 0; i < z.Konstrukce.Count; i++)
    {
        if (!z.Konstrukce.Array.At(i)) continue;
        CKonstrukce* kopie = new CKonstrukce(*z.Konstrukce.Array.At(i));
        if (!Zarad(kopie)) delete kopie;
    }
    for (int i = 0; i < z.Povrchy.Count; i++)
    {
        if (!z.Povrchy.Array.At(i)) continue;
        CPovrch* kopie = Kopie(*z.Povrchy.Array.At(i));
        if (kopie && !Zarad(kopie)) delete kopie;
    }
    for (int i = 0; i < z.Komponenty.Count; i++)
    {
        if (!z.Komponenty.Array.At(i)) continue;
        CKomponent* kopie = new CKomponent(*z.Komponenty.Array.At(i));
        if (!Zarad(kopie)) delete kopie;
    }
}

BOOL CKUPdl::Load(CIdStream& st, int verze)
{
    Zmeneno = 0;
    BOOL ok = st.Read(&Rezerva, 4) && st.Get(Konstrukce) && st.Get(Povrchy);
    if (ok && verze >= 1) ok = st.Get(Komponenty);
    return ok;
}

BOOL CKUPdl::Store(CIdStream& st) const
{
    Zmeneno = 0;
    return st.Write(&Rezerva, 4) && st.Put(Konstrukce) && st.Put(Povrchy) && st.Put(Komponenty);
}

BOOL RegistrujTridyKUPdl(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistruj<CKUPdl>(stream, FALSE) && RegistrujVsechnyVerze<CPovrch>(stream, 0) &&
           KURegistruj<CKonstrukce>(stream, FALSE) && KURegistruj<CKomponent>(stream, FALSE);
}
