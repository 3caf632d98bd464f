// What the tests of the water-distribution model share: the floating-point check, recorded message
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

using BoxRecorder = testkit::MessageBoxRecorder;

// Every test of the model runs under the program's control word and fails on a raised
// invalid, zero-divide or overflow flag.
class VamuTest : public testkit::FpCheckedTest
{
protected:
    void SetUp() override
    {
        testkit::FpCheckedTest::SetUp();
        CreateDirectoryA("vamu_files", NULL);
    }
    static std::string PathOf(const char* name) { return std::string("vamu_files\\") + name; }
};

