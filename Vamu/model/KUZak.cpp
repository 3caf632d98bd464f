#include "KUZak.h"

#include "CallStack.h"
#include "KUVerze.h"
#include "idstream.h"
#include "trace.h"

namespace {

template <class T>
T* NajdiV(const TIdPtrArray<T>& seznam, const structKatUdaje& udaje)
{
    for (int i = 0; i < seznam.Array.Count; i++)
    {
        T* polozka = seznam.Array.At(i);
        if (polozka && polozka->KatUdaje == udaje) return polozka;
    }
    return nullptr;
}

template <class T>
int Vloz(TIdPtrArray<T>& seznam, CRoot* polozka, int& zmeneno)
{
    if (seznam.Add(static_cast<T*>(polozka)) < 0)
    {
        seznam.Array.ResetState();
        TRACE_ERROR("Neuspesny pokus o zarazeni materialu do seznamu");
        return 0;
    }
    zmeneno = 1;
    return 1;
}

template <class T>
void Prevezmi(CKUZak& cil, const TIdPtrArray<T>& zdroj)
{
    for (int i = 0; i < zdroj.Array.Count; i++)
    {
        T* kopie = new T(*zdroj.Array.At(i));
        if (!cil.Zarad(kopie)) delete kopie;
    }
}

template <class T>
BOOL CtiSeznam(CIdStream& st, TIdPtrArray<T>& seznam)
{
    seznam.Array.DeleteAll();
    return st.Get(seznam);
}

template <class T>
BOOL Registruj0(CIdStream& st)
{
    return st.RegisterClass(T::ClassID, 0, IdStreamNew<T>, KUNactiVerzi<T, 0>, IdStreamStore<T>);
}

}  // namespace

CKUZak::CKUZak()
    : Zmeneno(0), Hodnota(0), Vytoky(1, 1, 1), Ventily(1, 1, 1), Trubky(1, 1, 1), Izolace(1, 1, 1), Fitinky(1, 1, 1),
      Cerpadla(1, 1, 1)
{
}

CRoot* CKUZak::Najdi(const structKatUdaje& udaje) const
{
    switch (udaje.ClassID)
    {
    case CKUVentilu::ClassID:
        return NajdiV(Ventily, udaje);
    case CKUTrubky::ClassID:
        return NajdiV(Trubky, udaje);
    case CKUIzolace::ClassID:
        return NajdiV(Izolace, udaje);
    case CKUFitinku::ClassID:
        return NajdiV(Fitinky, udaje);
    case CKUCerpadla::ClassID:
        return NajdiV(Cerpadla, udaje);
    case CKUVytoku::ClassID:
        return NajdiV(Vytoky, udaje);
    default:
        return nullptr;
    }
}

int CKUZak::Zarad(CRoot* polozka)
{
    CALL_STACK_MESSAGE("CKUZak::Zarad()");
    if (!polozka)
    {
        TRACE_ERROR("Pokouším se zařadit do KUZak NULL pointer");
        return 0;
    }
    switch (polozka->GetClassID())
    {
    case CKUVentilu::ClassID:
        if (Najdi(static_cast<CKUVentilu*>(polozka)->KatUdaje)) return 0;
        return Vloz(Ventily, polozka, Zmeneno);
    case CKUTrubky::ClassID:
        if (Najdi(static_cast<CKUTrubky*>(polozka)->KatUdaje)) return 0;
        return Vloz(Trubky, polozka, Zmeneno);
    case CKUIzolace::ClassID:
        if (Najdi(static_cast<CKUIzolace*>(polozka)->KatUdaje)) return 0;
        return Vloz(Izolace, polozka, Zmeneno);
    case CKUCerpadla::ClassID:
        if (Najdi(static_cast<CKUCerpadla*>(polozka)->KatUdaje)) return 0;
        return Vloz(Cerpadla, polozka, Zmeneno);
    case CKUVytoku::ClassID:
        if (Najdi(static_cast<CKUVytoku*>(polozka)->KatUdaje)) return 0;
        return Vloz(Vytoky, polozka, Zmeneno);
    default:  // fitting types among them: they never enter this way
        return 0;
    }
}

void CKUZak::PrevezmiPolozky(const CKUZak& jiny)
{
    CALL_STACK_MESSAGE("CKUZak::PrevezmiPolozky()");
    Prevezmi(*this, jiny.Vytoky);
    Prevezmi(*this, jiny.Trubky);
    Prevezmi(*this, jiny.Ventily);
    Prevezmi(*this, jiny.Izolace);
    // A fitting type is refused by Zarad; its copy is dropped as every refused one.
    for (int i = 0; i < jiny.Fitinky.Array.Count; i++)
    {
        CKUFitinku* kopie = new CKUFitinku(*jiny.Fitinky.Array.At(i));
        if (!Zarad(kopie)) delete kopie;
    }
    Prevezmi(*this, jiny.Cerpadla);
}

void CKUZak::Vyprazdni()
{
    Vytoky.Array.DeleteAll();
    Ventily.Array.DeleteAll();
    Trubky.Array.DeleteAll();
    Izolace.Array.DeleteAll();
    Fitinky.Array.DeleteAll();
    Cerpadla.Array.DeleteAll();
    Zmeneno = 0;
    Hodnota = 0;
}

BOOL CKUZak::Load(CIdStream& st, int)
{
    Zmeneno = 0;
    return st.Read(&Hodnota, 4) && CtiSeznam(st, Vytoky) && CtiSeznam(st, Trubky) && CtiSeznam(st, Ventily) &&
           CtiSeznam(st, Izolace) && CtiSeznam(st, Fitinky) && CtiSeznam(st, Cerpadla);
}

BOOL CKUZak::Store(CIdStream& st) const
{
    Zmeneno = 0;
    return st.Write(&Hodnota, 4) && st.Put(Vytoky) && st.Put(Trubky) && st.Put(Ventily) && st.Put(Izolace) &&
           st.Put(Fitinky) && st.Put(Cerpadla);
}

BOOL RegistrujTridyKUZak(CIdStream& st, BOOL skip)
{
    if (skip) return TRUE;
    return Registruj0<CKUZak>(st) && CKUVytoku::Registrace(st, FALSE) && KURegistruj<CKUVentilu>(st, FALSE) &&
           KURegistruj<CDNVentilu>(st, FALSE) &&
           st.RegisterClass(CNastA::ClassID, 0, IdStreamNew<CNastA>, IdStreamLoad<CNastA>, IdStreamStore<CNastA>) &&
           st.RegisterClass(CNastB::ClassID, 0, IdStreamNew<CNastB>, IdStreamLoad<CNastB>, IdStreamStore<CNastB>) &&
           st.RegisterClass(CNastC::ClassID, 0, IdStreamNew<CNastC>, IdStreamLoad<CNastC>, IdStreamStore<CNastC>) &&
           st.RegisterClass(CNastD::ClassID, 0, IdStreamNew<CNastD>, IdStreamLoad<CNastD>, IdStreamStore<CNastD>) &&
           st.RegisterClass(CNastE::ClassID, 0, IdStreamNew<CNastE>, IdStreamLoad<CNastE>, IdStreamStore<CNastE>) &&
           KURegistruj<CKUTrubky>(st, FALSE) && Registruj0<CDNTrubky>(st) && KURegistruj<CKUIzolace>(st, FALSE) &&
           Registruj0<CRadaIzolace>(st) && Registruj0<CDNIzolace>(st) && Registruj0<CKUFitinku>(st) &&
           Registruj0<CDNFitinku>(st) && Registruj0<CBodOKPV>(st) && KURegistruj<CKUCerpadla>(st, FALSE) &&
           Registruj0<CParametryKapaliny>(st) && Registruj0<CKapalina>(st);
}
