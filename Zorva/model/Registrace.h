// Helpers of the registrations of the job's classes with the object stream, and the stored
// form of classes whose fields are still to be built.
#pragma once

#include "idstream.h"

// Registers the current version of a class (create, read, write) and then, newest first, the
// read-only versions from `odVerze` down to `doVerze` (none when odVerze < doVerze), each only
// while every earlier registration succeeded. 1 when all succeeded.
BOOL RegistrujVerze(CIdStream& stream, WORD classId, WORD aktualni, IdStreamCreateFunction create,
                    IdStreamLoadFunction load, IdStreamStoreFunction store, int odVerze, int doVerze);
// Read-only versions from `odVerze` down to `doVerze`, newest first.
BOOL RegistrujStarsiVerze(CIdStream& stream, WORD classId, int odVerze, int doVerze,
                          IdStreamCreateFunction create, IdStreamLoadFunction load);

// The usual case: current version `aktualni` and every older one down to 0, all through the
// class's members Load and Store.
template <class T> BOOL RegistrujVsechnyVerze(CIdStream& stream, WORD aktualni)
{
    return RegistrujVerze(stream, T::ClassID, aktualni, IdStreamNew<T>, IdStreamLoad<T>, IdStreamStore<T>,
                          (int)aktualni - 1, 0);
}

// The stored form of a class whose fields are not built yet. Its reader refuses every
// version and its writer writes nothing and refuses, so a job file holding such an object is
// reported unreadable instead of being misread, and a save that meets one fails and keeps
// the previous file. The class keeps its identifier and its registrations meanwhile.
BOOL OdmitniCteni(CIdStream& stream, WORD classId);
BOOL OdmitniZapis(CIdStream& stream, WORD classId);

// clang-format off
#define ZORVA_ULOZENI_NENI_HOTOVO(id)                                                   \
public:                                                                                  \
    enum { ClassID = id };                                                               \
    WORD GetClassID() const override { return ClassID; }                                 \
    BOOL Load(CIdStream& stream) { return OdmitniCteni(stream, ClassID); }               \
    BOOL Store(CIdStream& stream) const { return OdmitniZapis(stream, ClassID); }
// clang-format on
