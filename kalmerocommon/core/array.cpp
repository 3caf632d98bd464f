#include "array.h"

#include <stdio.h>

#include "idstream.h"

const char* ArrayStateText(unsigned long state, char (&buffer)[16])
{
    static const char* const names[] = {"etNone", "etLowMemory", "etUnknownIndex", "etBadInsert", "etBadDispose",
                                        "etDestructed"};
    if (state < sizeof(names) / sizeof(names[0])) return names[state];
    snprintf(buffer, sizeof(buffer), "%lu", state);
    return buffer;
}

BOOL IdPtrArrayStore(const CRoot* object, CIdStream& stream)
{
    CIdPtrArrayBase* list = const_cast<CIdPtrArrayBase*>(static_cast<const CIdPtrArrayBase*>(object));
    CPArray& items = list->Items();
    int count = items.Count;
    if (!stream.Write(&count, 4)) return FALSE;
    for (int i = 0; i < count; i++)
    {
        if (!stream.PutPtr(list->ItemAsRoot(i))) return FALSE;
    }
    return TRUE;
}

BOOL IdPtrArrayLoad(CRoot* object, CIdStream& stream)
{
    CIdPtrArrayBase* list = static_cast<CIdPtrArrayBase*>(object);
    // The count is only a promise of the file: every item is a record of at least four bytes,
    // so a damaged count ends with the end of the file, and the array grows by its steps.
    unsigned long count = 0;
    if (!stream.Read(&count, 4)) return FALSE;
    for (; count > 0; count--)
    {
        CRoot* item = nullptr;
        BOOL isNull = FALSE;
        if (!stream.GetNew(item, &isNull)) return FALSE;
        // A list never stores a missing item; a null record here is skipped rather than kept
        // as a slot that the comparisons and the next save would dereference.
        if (item == nullptr) continue;
        int added = list->AddLoaded(item);
        if (added == -2)
        {
            stream.SetStatus(idsRegistration, 0);
            TRACE_ERROR("Seznam obsahuje objekt nespravne tridy (ClassID = " << item->GetClassID() << ")");
            delete item;
            return FALSE;
        }
        if (added < 0 || list->Items().State != etNone)
        {
            delete item;
            return FALSE;
        }
    }
    return TRUE;
}
