// Registration helpers of the circulation model's stored classes: a class registers the
// version it writes and a reader for each older version, newest first, and every reader is
// the class's Load with the version it reads.
#pragma once

#include "idstream.h"

template <class T, int Verze>
BOOL NactiVerzi(CRoot* objekt, CIdStream& stream)
{
    return static_cast<T*>(objekt)->Load(stream, Verze);
}

template <class T>
BOOL UlozObjekt(const CRoot* objekt, CIdStream& stream)
{
    return static_cast<const T*>(objekt)->Store(stream);
}

template <class T, int Verze>
BOOL RegistrujStarsiVerze(CIdStream& stream, WORD classId)
{
    if constexpr (Verze < 0)
        return TRUE;
    else
    {
        if (!stream.RegisterLoad(classId, Verze, IdStreamNew<T>, NactiVerzi<T, Verze>)) return FALSE;
        return RegistrujStarsiVerze<T, Verze - 1>(stream, classId);
    }
}

// The current version with its reader and writer, then the readers of versions below it.
template <class T, int Verze>
BOOL RegistrujTridu(CIdStream& stream)
{
    if (!stream.RegisterClass(T::ClassID, Verze, IdStreamNew<T>, NactiVerzi<T, Verze>, UlozObjekt<T>)) return FALSE;
    return RegistrujStarsiVerze<T, Verze - 1>(stream, T::ClassID);
}

// Raw little-endian fields; each answers the stream's verdict, so a chain of them stops at the
// first failure.
inline BOOL CtiInt(CIdStream& s, int& v) { return s.Read(&v, 4); }
inline BOOL PisInt(CIdStream& s, const int& v) { return s.Write(&v, 4); }
inline BOOL CtiDouble(CIdStream& s, double& v) { return s.Read(&v, 8); }
inline BOOL PisDouble(CIdStream& s, const double& v) { return s.Write(&v, 8); }
inline BOOL CtiInty(CIdStream& s, int* v, int n)
{
    for (int i = 0; i < n; i++)
        if (!s.Read(&v[i], 4)) return FALSE;
    return TRUE;
}
inline BOOL PisInty(CIdStream& s, const int* v, int n)
{
    for (int i = 0; i < n; i++)
        if (!s.Write(&v[i], 4)) return FALSE;
    return TRUE;
}
inline BOOL CtiDouble(CIdStream& s, double* v, int n)
{
    for (int i = 0; i < n; i++)
        if (!s.Read(&v[i], 8)) return FALSE;
    return TRUE;
}
inline BOOL PisDouble(CIdStream& s, const double* v, int n)
{
    for (int i = 0; i < n; i++)
        if (!s.Write(&v[i], 8)) return FALSE;
    return TRUE;
}
