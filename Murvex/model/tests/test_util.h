// What the tests of the circulation model share: the floating-point check, recorded message
// boxes, and byte builders for hand-made stored records.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "boxrecorder.h"
#include "fpcheck.h"
#include "idstream.h"
#include "recordbytes.h"
#include "XKapalina.h"

using BoxRecorder = testkit::MessageBoxRecorder;

// Every test of the model runs under the program's control word and fails on a raised
// invalid, zero-divide or overflow flag.
class MurvexTest : public testkit::FpCheckedTest
{
protected:
    void SetUp() override
    {
        testkit::FpCheckedTest::SetUp();
        CreateDirectoryA("murvex_files", NULL);
    }
    static std::string PathOf(const char* name) { return std::string("murvex_files\\") + name; }
};


// The fluid catalogue as the tests give it: water with one property row.
inline int VodaZKatalogu(XKapalina* zaznam)
{
    if (strncmp(zaznam->Kod, "100", 3) != 0) return 0;
    XNastavText(zaznam->Nazev, "Voda");
    zaznam->SouborKat = "kapaliny.p70";
    zaznam->PridejRadek(0.0, 0.0, 999.8, 4217.0, 0.0, 1.79);
    return 1;
}
