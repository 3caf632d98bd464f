// What the tests of the stored rooms and of the V9 archive share: the job's room values back at
// those of a new job around each test, and the first byte in which two records differ.
#pragma once

#include <algorithm>

#include "DataTalvek.h"
#include "Uloha.h"
#include "model_test_util.h"

class MistnostiTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Uloha->Inicializuj();
    }
    void TearDown() override
    {
        Uloha->Inicializuj();
        ModelTest::TearDown();
    }
};

// The offset of the first byte in which two records differ; -1 when they are equal.
inline long PrvniRozdil(const Bytes& a, const Bytes& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        if (a[i] != b[i]) return (long)i;
    return a.size() == b.size() ? -1 : (long)std::min(a.size(), b.size());
}
