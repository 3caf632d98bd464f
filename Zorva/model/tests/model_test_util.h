// What the tests of the heating model share: the program's floating-point control word,
// message boxes recorded instead of shown, and small file helpers for stored records.
#pragma once
#include <windows.h>
#include <float.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "afx.h"
#include "boxrecorder.h"
#include "afxseams.h"

typedef std::vector<unsigned char> Bytes;

// Invalid operation, division by zero, overflow and underflow trap, as in the program.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _clearfp();
        m_saved = _controlfp(0, 0);
        _controlfp(_MCW_EM & ~(_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_UNDERFLOW), _MCW_EM);
        CreateDirectoryA("model_files", NULL);
    }
    void TearDown() override
    {
        _clearfp();
        _controlfp(m_saved, _MCW_EM);
    }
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
    unsigned int m_saved = 0;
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
