// Helpers shared by the job object's source files.
#pragma once

#include "array.h"

// Empties the list and fills it with copies of the source's items, made by `kopie`; an item
// whose copy cannot be made is left out.
template <class T, class F> void KopirujSeznam(TIdPtrArray<T>& cil, const TIdPtrArray<T>& zdroj, F kopie)
{
    cil.Array.DeleteAll();
    cil.Array.ResetState();
    for (int i = 0; i < zdroj.Array.Count; i++) {
        const T* polozka = zdroj.Array.At(i);
        if (!polozka)
            continue;
        T* nova = kopie(*polozka);
        if (nova && cil.Array.Add(nova) < 0)
            delete nova;
    }
}

template <class T> T* KopieKonstruktorem(const T& zdroj)
{
    return new T(zdroj);
}

template <class T> T* KopiePrirazenim(const T& zdroj)
{
    T* nova = new T();
    *nova = zdroj;
    return nova;
}
