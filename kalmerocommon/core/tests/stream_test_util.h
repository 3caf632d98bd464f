// Helpers shared by the tests of the containers and the object stream.
#pragma once
#include <windows.h>
#include <float.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx.h"
#include "boxrecorder.h"
#include "fpcheck.h"
#include "tracecapture.h"

typedef std::vector<unsigned char> Bytes;

// Every test runs with the floating-point control word of the programs (invalid operation,
// division by zero, overflow and underflow unmasked) and fails on a raised fault flag.
class StreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal trace must not wait for a click: it is reported and the process ends.
        AfxSetFatalTraceHandler(ReportFatal);
        tracecapture::Session::Instance().Begin();
        tracecapture::Take();
        m_fpCheck.Begin();
        CreateDirectoryA(Folder().c_str(), NULL);
    }
    void TearDown() override
    {
        tracecapture::Session::Instance().End();
        m_fpCheck.End();
    }

    static std::string Folder() { return "stream_files"; }
    static std::string PathOf(const char* name) { return Folder() + "\\" + name; }

    static void WriteFileBytes(const std::string& path, const Bytes& bytes)
    {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    static Bytes ReadFileBytes(const std::string& path)
    {
        Bytes bytes;
        FILE* f = fopen(path.c_str(), "rb");
        if (!f) return bytes;
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
        fclose(f);
        return bytes;
    }
    static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

private:
    testkit::FpCheck m_fpCheck;

    static void ReportFatal(LPCSTR text, LPCSTR caption)
    {
        fprintf(stderr, "\n%s: %s\n", caption ? caption : "", text ? text : "");
        fflush(stdout);
        fflush(stderr);
    }
};

// Records every message box instead of showing it; answers OK.
using testkit::MessageBoxRecorder;

inline std::string Hex(const Bytes& bytes)
{
    std::string s;
    char b[4];
    for (unsigned char c : bytes)
    {
        snprintf(b, sizeof(b), "%02X ", c);
        s += b;
    }
    return s;
}
