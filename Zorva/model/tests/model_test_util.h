// What the tests of the heating model share: the program's floating-point control word with
// the check of the fault flags, message boxes recorded instead of shown, and small file helpers
// for stored records.
#pragma once
#include <windows.h>
#include <float.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "afx.h"
#include "afxseams.h"
#include "boxrecorder.h"
#include "fpcheck.h"

typedef std::vector<unsigned char> Bytes;

// A path relative to the test program's folder (the tests folder of the installed tree), made
// whole: the test's working folder may be another one (a shard's own).
inline std::string CestaUProgramu(const char* relativni)
{
    char slozka[MAX_PATH] = "", plna[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, slozka, MAX_PATH);
    if (char* lomitko = strrchr(slozka, '\\')) lomitko[1] = 0;
    const std::string cesta = std::string(slozka) + relativni;
    GetFullPathNameA(cesta.c_str(), MAX_PATH, plna, nullptr);
    return plna;
}

// The program's control word (invalid operation, division by zero, overflow and underflow
// unmasked); a test fails when one of the fault flags is raised.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fpCheck.Begin();
        CreateDirectoryA("model_files", NULL);
    }
    void TearDown() override { m_fpCheck.End(); }
    static std::string PathOf(const char* name) { return std::string("model_files\\") + name; }
    static void WriteBytes(const std::string& path, const Bytes& bytes)
    {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    static Bytes ReadBytes(const std::string& path)
    {
        Bytes bytes;
        FILE* f = fopen(path.c_str(), "rb");
        if (!f) return bytes;
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
        fclose(f);
        return bytes;
    }

private:
    testkit::FpCheck m_fpCheck;
};

// Records every message box instead of showing it; answers OK.
using BoxRecorder = testkit::MessageBoxRecorder;

// Little-endian pieces of hand-made records.
inline void Put32(Bytes& b, int v)
{
    for (int i = 0; i < 4; i++) b.push_back((unsigned char)((unsigned)v >> (8 * i)));
}
inline void Put16(Bytes& b, int v)
{
    b.push_back((unsigned char)(v & 0xFF));
    b.push_back((unsigned char)((v >> 8) & 0xFF));
}
inline void PutDouble(Bytes& b, double v)
{
    unsigned char raw[8];
    memcpy(raw, &v, 8);
    b.insert(b.end(), raw, raw + 8);
}
inline void PutShortString(Bytes& b, const char* s)
{
    size_t n = strlen(s);
    b.push_back((unsigned char)n);
    b.insert(b.end(), s, s + n);
}
