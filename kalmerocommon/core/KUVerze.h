// Registration helpers of the job catalogue items whose classes keep readers of several
// stored versions: each class has one Load(stream, version) and one Store (the newest).
#pragma once

#include "idstream.h"

template <class T, int Verze>
BOOL KUNactiVerzi(CRoot* objekt, CIdStream& stream)
{
    return static_cast<T*>(objekt)->Load(stream, Verze);
}

// Registers the newest version with its writer, then every older version down to 0.
template <class T, int Verze>
BOOL KURegistrujVerze(CIdStream& stream)
{
    if constexpr (Verze == T::Verze)
    {
        if (!stream.RegisterClass(T::ClassID, Verze, IdStreamNew<T>, KUNactiVerzi<T, Verze>, IdStreamStore<T>))
            return FALSE;
    }
    else if (!stream.RegisterLoad(T::ClassID, Verze, IdStreamNew<T>, KUNactiVerzi<T, Verze>))
        return FALSE;
    if constexpr (Verze > 0)
        return KURegistrujVerze<T, Verze - 1>(stream);
    else
        return TRUE;
}

template <class T>
BOOL KURegistruj(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return KURegistrujVerze<T, T::Verze>(stream);
}
