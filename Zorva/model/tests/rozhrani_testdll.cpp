// A library in the place of the drawing library: built apart from the model, it knows only
// the abstract bases. It calls every operation of a base through a base pointer it is given,
// in the order of the base, and reports where this module's compiler put each operation.
#include <stdint.h>
#include <string.h>

#include "abstract_ops.h"

#define ROZHRANI_EXPORT extern "C" __declspec(dllexport)

namespace {

// The entry of the table of virtual functions that a pointer to a virtual member names.
template <class F>
int IndexVTabulce(F f)
{
    static_assert(sizeof(F) == 2 * sizeof(void*), "pointer to member of this compiler");
    uintptr_t slova[2];
    memcpy(slova, &f, sizeof(slova));
    if ((slova[0] & 1) == 0) return -1;  // not a virtual function
    return (int)((slova[0] - 1) / sizeof(void*));
}

}  // namespace

#define ZAVOLEJ(n, R, jmeno, P, A) zakladni->jmeno A;
#define SLOT(n, R, jmeno, P, A) \
    if (n <= max) sloty[n - 1] = IndexVTabulce(static_cast<R(Zaklad::*) P>(&Zaklad::jmeno));

#define EXPORTY(Zaklad_, pocet)                                                   \
    ROZHRANI_EXPORT int Zavolej_##Zaklad_(Zaklad_* zakladni)                      \
    {                                                                              \
        ZORVA_ARGUMENTY_TESTU                                                      \
        OPERACE_##Zaklad_(ZAVOLEJ) return pocet;                                   \
    }                                                                              \
    ROZHRANI_EXPORT int Sloty_##Zaklad_(int* sloty, int max)                     \
    {                                                                              \
        typedef Zaklad_ Zaklad;                                                    \
        OPERACE_##Zaklad_(SLOT) return pocet;                                      \
    }                                                                              \
    ROZHRANI_EXPORT int TridaObjektu_##Zaklad_(Zaklad_* zakladni)                 \
    {                                                                              \
        return zakladni->GetClassID();                                             \
    }                                                                              \
    ROZHRANI_EXPORT void Zrus_##Zaklad_(Zaklad_* zakladni)                        \
    {                                                                              \
        delete zakladni;                                                           \
    }

ZORVA_ABSTRAKTNI_ZAKLADY(EXPORTY)

// Where this module puts the operations that every persistent object has.
ROZHRANI_EXPORT int SlotGetClassID()
{
    return IndexVTabulce(&CRoot::GetClassID);
}
