// Saving and reading job catalogue items through the object stream, and byte builders of
// stored records for the item tests.
#pragma once

#include <string>

#include "idstream.h"
#include "model_test_util.h"

typedef BOOL (*Registrace)(CIdStream& stream, BOOL skip);

inline bool RegistrujVse(CIdStream& s, Registrace registrace)
{
    return s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store) &&
           registrace(s, FALSE);
}

inline bool UlozObjekt(const std::string& cesta, const CRoot& objekt, Registrace registrace)
{
    CIdStream s;
    if (!RegistrujVse(s, registrace) || !s.Open(cesta.c_str(), "wb")) return false;
    s.Put(objekt);
    return s.Close2() != FALSE;
}

inline bool NactiObjekt(const std::string& cesta, CRoot& objekt, Registrace registrace)
{
    CIdStream s;
    if (!RegistrujVse(s, registrace) || !s.Open(cesta.c_str(), "rb")) return false;
    BOOL ok = s.Get(objekt);
    return (s.Close2() && ok) != FALSE;
}

// Object record header: class id and version, 16 bits each.
inline void PutHlavicka(Bytes& b, int trida, int verze)
{
    Put16(b, trida);
    Put16(b, verze);
}
// A 16-bit-length string.
inline void PutString(Bytes& b, const char* s)
{
    size_t n = strlen(s);
    Put16(b, (int)n);
    b.insert(b.end(), s, s + n);
}
// Catalogue identity: class id, file name (16-bit-length string), model, type, item.
inline void PutKatUdaje(Bytes& b, int trida, const char* soubor, int model, int typ, int polozka)
{
    Put32(b, trida);
    PutString(b, soubor);
    Put32(b, model);
    Put32(b, typ);
    Put32(b, polozka);
}
inline void Append(Bytes& b, const Bytes& c) { b.insert(b.end(), c.begin(), c.end()); }
