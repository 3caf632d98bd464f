#include "KUZak.h"

#include "CallStack.h"
#include "Kapalina.h"
#include "Perzistence.h"
#include "idstream.h"
#include "trace.h"

CKUZak::CKUZak()
    : Zmeneno(0), Rezerva(0), Ventily(1, 1, 1), Trubky(1, 1, 1), Izolace(1, 1, 1), Fitinky(1, 1, 1),
      Cerpadla(1, 1, 1)
{
}

CKUZak::~CKUZak() {}

void CKUZak::Vyprazdni()
{
    Rezerva = 0;
    Zmeneno = 0;
    Ventily.Array.DeleteAll();
    Trubky.Array.DeleteAll();
    Izolace.Array.DeleteAll();
    Fitinky.Array.DeleteAll();
    Cerpadla.Array.DeleteAll();
}

BOOL CKUZak::Load(CIdStream& st, int verze)
{
    // The lists are filled from the file alone; the reserved value is read below.
    Vyprazdni();
    BOOL ok = CtiInt(st, Rezerva);
    if (ok && verze == 0)
    {
        // The oldest files carry one more list here; its items are not used any more.
        TIdPtrArray<CRoot> zahozeny(1, 1, 1);
        ok = st.Get(zahozeny);
    }
    return ok && st.Get(Trubky) && st.Get(Ventily) && st.Get(Izolace) && st.Get(Fitinky) && st.Get(Cerpadla);
}

BOOL CKUZak::Store(CIdStream& st) const
{
    const_cast<CKUZak*>(this)->Zmeneno = 0;
    return PisInt(st, Rezerva) && st.Put(Trubky) && st.Put(Ventily) && st.Put(Izolace) && st.Put(Fitinky) &&
           st.Put(Cerpadla);
}

const structKatUdaje* DejKatUdaje(const CRoot* polozka)
{
    if (!polozka) return nullptr;
    switch (polozka->GetClassID())
    {
    case CKUVentilu::ClassID: return &static_cast<const CKUVentilu*>(polozka)->KatUdaje;
    case CKUTrubky::ClassID: return &static_cast<const CKUTrubky*>(polozka)->KatUdaje;
    case CKUIzolace::ClassID: return &static_cast<const CKUIzolace*>(polozka)->KatUdaje;
    case CKUFitinku::ClassID: return &static_cast<const CKUFitinku*>(polozka)->KatUdaje;
    case CKUCerpadla::ClassID: return &static_cast<const CKUCerpadla*>(polozka)->KatUdaje;
    case CKapalina::ClassID: return &static_cast<const CKapalina*>(polozka)->KatUdaje;
    }
    return nullptr;
}

namespace {

template <class T>
T* NajdiVSeznamu(const TIdPtrArray<T>& seznam, const structKatUdaje& udaje)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        T* polozka = seznam.Array.At(i);
        if (polozka && polozka->KatUdaje == udaje) return polozka;
    }
    return nullptr;
}

template <class T>
int Pripoj(TIdPtrArray<T>& seznam, CRoot* polozka, int& zmeneno)
{
    seznam.Array.Add(static_cast<T*>(polozka));
    if (seznam.Array.State != etNone)
    {
        TRACE_ERROR("Neuspesny pokus o zarazeni materialu do seznamu");
        return 0;
    }
    zmeneno = 1;
    return 1;
}

}  // namespace

CRoot* CKUZak::Najdi(const structKatUdaje& udaje) const
{
    switch (udaje.ClassID)
    {
    case CKUVentilu::ClassID: return NajdiVSeznamu(Ventily, udaje);
    case CKUTrubky::ClassID: return NajdiVSeznamu(Trubky, udaje);
    case CKUIzolace::ClassID: return NajdiVSeznamu(Izolace, udaje);
    case CKUFitinku::ClassID: return NajdiVSeznamu(Fitinky, udaje);
    case CKUCerpadla::ClassID: return NajdiVSeznamu(Cerpadla, udaje);
    }
    return nullptr;
}

int CKUZak::Zarad(CRoot* polozka)
{
    CALL_STACK_MESSAGE("CKUZak::Zarad()");
    if (!polozka)
    {
        TRACE_ERROR("Pokouším se zařadit do KUZak NULL pointer");
        return 0;
    }
    const WORD id = polozka->GetClassID();
    if (id != CKUVentilu::ClassID && id != CKUTrubky::ClassID && id != CKUIzolace::ClassID &&
        id != CKUCerpadla::ClassID)
        return 0;
    const structKatUdaje* udaje = DejKatUdaje(polozka);
    if (!udaje || Najdi(*udaje)) return 0;
    switch (id)
    {
    case CKUVentilu::ClassID: return Pripoj(Ventily, polozka, Zmeneno);
    case CKUTrubky::ClassID: return Pripoj(Trubky, polozka, Zmeneno);
    case CKUIzolace::ClassID: return Pripoj(Izolace, polozka, Zmeneno);
    default: return Pripoj(Cerpadla, polozka, Zmeneno);
    }
}

int RegistrujTridyKUZak(CIdStream& st, int skip)
{
    if (skip) return 1;
    return RegistrujTridu<CKUZak, 1>(st) && RegistrujTridu<CKUVentilu, 2>(st) && RegistrujTridu<CDNVentilu, 5>(st) &&
           RegistrujTridu<CNastA, 0>(st) && RegistrujTridu<CNastB, 0>(st) && RegistrujTridu<CNastC, 0>(st) &&
           RegistrujTridu<CNastD, 0>(st) && RegistrujTridu<CNastE, 0>(st) && RegistrujTridu<CKUTrubky, 1>(st) &&
           RegistrujTridu<CDNTrubky, 0>(st) && RegistrujTridu<CKUIzolace, 0>(st) &&
           RegistrujTridu<CRadaIzolace, 0>(st) && RegistrujTridu<CDNIzolace, 0>(st) &&
           RegistrujTridu<CKUFitinku, 0>(st) && RegistrujTridu<CDNFitinku, 0>(st) && RegistrujTridu<CBodOKPV, 0>(st) &&
           RegistrujTridu<CKUCerpadla, 1>(st) && RegistrujTridu<CParametryKapaliny, 0>(st) &&
           RegistrujTridu<CKapalina, 0>(st);
}
