// Passes over a branch's section lists; shared by the branch's files.
#pragma once

#include "Usek.h"
#include "array.h"

// Every section of the list in list order (empty entries skipped).
template <class F> void ProUsekySeznamu(TIdPtrArray<CUsek>& seznam, F&& f)
{
    for (int i = 0; i < seznam.Array.Count; i++)
        if (CUsek* u = seznam.Array.At(i)) f(u);
}
