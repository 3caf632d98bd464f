#include "Registrace.h"

#include "trace.h"

BOOL RegistrujStarsiVerze(CIdStream& stream, WORD classId, int odVerze, int doVerze,
                          IdStreamCreateFunction create, IdStreamLoadFunction load)
{
    for (int verze = odVerze; verze >= doVerze; verze--)
        if (!stream.RegisterLoad(classId, (WORD)verze, create, load))
            return FALSE;
    return TRUE;
}

BOOL RegistrujVerze(CIdStream& stream, WORD classId, WORD aktualni, IdStreamCreateFunction create,
                    IdStreamLoadFunction load, IdStreamStoreFunction store, int odVerze, int doVerze)
{
    if (!stream.RegisterClass(classId, aktualni, create, load, store))
        return FALSE;
    return RegistrujStarsiVerze(stream, classId, odVerze, doVerze, create, load);
}

BOOL OdmitniCteni(CIdStream& stream, WORD classId)
{
    TRACE_ERROR("Trida ClassID = " << classId << " zatim neumi cist sva data");
    if (stream.Status == idsOK)
        stream.SetStatus(idsRead, 0);
    return FALSE;
}

BOOL OdmitniZapis(CIdStream& stream, WORD classId)
{
    TRACE_ERROR("Trida ClassID = " << classId << " zatim neumi zapsat sva data");
    if (stream.Status == idsOK)
        stream.SetStatus(idsWrite, 0);
    return FALSE;
}
