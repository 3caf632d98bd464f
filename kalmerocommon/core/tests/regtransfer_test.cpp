#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "paths_test_util.h"
#include "regtransfer.h"

using namespace pathstest;

namespace {

// Writes a raw value of any type under Software\<kRoot>\<sub> of the hive.
void PutRaw(HKEY hive, const char* sub, const char* name, DWORD type, const void* data, DWORD size)
{
    std::string path = std::string("Software\\") + kRoot + (*sub ? "\\" : "") + sub;
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(hive, path.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key, name, 0, type, (const BYTE*)data, size));
    RegCloseKey(key);
}

struct RegTransfer : ::testing::Test
{
    void SetUp() override { RemoveTestKeys(); }
    void TearDown() override { RemoveTestKeys(); }
};

}  // namespace

TEST(RegKeyPath, SectionsAreAddedWhenGiven)
{
    struct { const char* section; const char* subsection; const char* path; } cases[] = {
        {"", "", "Software\\KALMERO"},
        {"Path", "", "Software\\KALMERO\\Path"},
        {"Common", "Path", "Software\\KALMERO\\Common\\Path"},
        {"", "Path", "Software\\KALMERO\\Path"},
        {NULL, NULL, "Software\\KALMERO"},
    };
    for (auto& c : cases) {
        CString path;
        MakeRegKeyPath("KALMERO", c.section, c.subsection, path);
        EXPECT_STREQ(c.path, path);
    }
}

TEST_F(RegTransfer, ValuesRoundTripInTheCurrentUsersHive)
{
    CString text = "C:\\Dokumenty\\KALMERO";
    EXPECT_TRUE(RegTransferCString(0, kRoot, "Path", "", "DOCUMENTS", &text));
    EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, (std::string("Software\\") + kRoot + "\\Path").c_str()));
    CString back;
    EXPECT_TRUE(RegTransferCString(1, kRoot, "Path", "", "DOCUMENTS", &back));
    EXPECT_STREQ("C:\\Dokumenty\\KALMERO", back);

    char buffer[32] = "abcdef";
    EXPECT_TRUE(RegTransferString(0, kRoot, "Autor", "Tisk", "Jmeno", buffer, sizeof(buffer)));
    char small[4] = "xy";
    EXPECT_TRUE(RegTransferString(1, kRoot, "Autor", "Tisk", "Jmeno", small, sizeof(small)));
    EXPECT_STREQ("abc", small);

    DWORD number = 0x12345678;
    EXPECT_TRUE(RegTransferDword(0, kRoot, "Autor", "", "Cislo", &number));
    int read = 0;
    EXPECT_TRUE(RegTransferDword(1, kRoot, "Autor", "", "Cislo", &read));
    EXPECT_EQ(0x12345678, read);

    // Mode 0 writes into the current user's hive only; other modes do nothing.
    EXPECT_FALSE(RegTransferDword(3, kRoot, "Autor", "", "Cislo", &read));
    EXPECT_FALSE(RegTransferCString(-1, kRoot, "Path", "", "DOCUMENTS", &back));
    EXPECT_FALSE(RegTransferDword(2, kRoot, "Autor", "", "Cislo", &read));
}

TEST_F(RegTransfer, MissingValuesLeaveTheVariable)
{
    int value = 77;
    EXPECT_FALSE(RegTransferDword(1, kRoot, "Nic", "", "Cislo", &value));
    EXPECT_EQ(77, value);
    DWORD one = 1;
    ASSERT_TRUE(RegTransferDword(0, kRoot, "Nic", "", "Jine", &one));
    EXPECT_FALSE(RegTransferDword(1, kRoot, "Nic", "", "Cislo", &value));
    EXPECT_EQ(77, value);
    CString text = "puvodni";
    EXPECT_FALSE(RegTransferCString(1, kRoot, "Nic", "", "Text", &text));
    EXPECT_STREQ("puvodni", text);
    char buffer[8] = "puvodni";
    EXPECT_FALSE(RegTransferString(1, kRoot, "Nic", "", "Text", buffer, sizeof(buffer)));
    EXPECT_STREQ("puvodni", buffer);
}

TEST_F(RegTransfer, ValuesOfAnotherTypeOrSizeAreRefused)
{
    const BYTE eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const BYTE two[2] = {1, 2};
    DWORD dword = 5;
    PutRaw(HKEY_CURRENT_USER, "Typy", "Binary8", REG_BINARY, eight, sizeof(eight));
    PutRaw(HKEY_CURRENT_USER, "Typy", "Binary4", REG_BINARY, eight, 4);
    PutRaw(HKEY_CURRENT_USER, "Typy", "Dword2", REG_DWORD, two, sizeof(two));
    PutRaw(HKEY_CURRENT_USER, "Typy", "Qword", REG_QWORD, eight, sizeof(eight));
    PutRaw(HKEY_CURRENT_USER, "Typy", "Text", REG_SZ, "12345678", 9);
    PutRaw(HKEY_CURRENT_USER, "Typy", "Dword", REG_DWORD, &dword, sizeof(dword));
    PutRaw(HKEY_CURRENT_USER, "Typy", "Multi", REG_MULTI_SZ, "a\0b\0", 5);

    // A DWORD variable has 4 bytes: nothing else goes into it, and beyond it nothing is written.
    for (const char* name : {"Binary8", "Binary4", "Dword2", "Qword", "Text", "Multi"}) {
        struct { DWORD value; DWORD guard; } v = {0xAAAAAAAA, 0xBBBBBBBB};
        EXPECT_FALSE(RegTransferDword(1, kRoot, "Typy", "", name, &v.value)) << name;
        EXPECT_EQ(0xAAAAAAAAu, v.value) << name;
        EXPECT_EQ(0xBBBBBBBBu, v.guard) << name;
    }
    for (const char* name : {"Binary8", "Dword", "Multi"}) {
        CString text = "puvodni";
        EXPECT_FALSE(RegTransferCString(1, kRoot, "Typy", "", name, &text)) << name;
        EXPECT_STREQ("puvodni", text) << name;
        char buffer[16] = "puvodni";
        EXPECT_FALSE(RegTransferString(1, kRoot, "Typy", "", name, buffer, sizeof(buffer))) << name;
        EXPECT_STREQ("puvodni", buffer) << name;
    }
    DWORD read = 0;
    EXPECT_TRUE(RegTransferDword(1, kRoot, "Typy", "", "Dword", &read));
    EXPECT_EQ(5u, read);
}

TEST_F(RegTransfer, StringsWithoutTerminatorAreReadWithinTheirSize)
{
    // The registry does not make a string end with a zero; the reader adds it.
    PutRaw(HKEY_CURRENT_USER, "Typy", "Bez nuly", REG_SZ, "ABCDEFGH", 4);
    CString text;
    EXPECT_TRUE(RegTransferCString(1, kRoot, "Typy", "", "Bez nuly", &text));
    EXPECT_STREQ("ABCD", text);
    char buffer[3];
    memset(buffer, 'q', sizeof(buffer));
    EXPECT_TRUE(RegTransferString(1, kRoot, "Typy", "", "Bez nuly", buffer, sizeof(buffer)));
    EXPECT_STREQ("AB", buffer);
    // Size 1 holds only the terminator; size 0 is refused.
    char one[1] = {'q'};
    EXPECT_TRUE(RegTransferString(1, kRoot, "Typy", "", "Bez nuly", one, 1));
    EXPECT_EQ(0, one[0]);
    char none[1] = {'q'};
    EXPECT_FALSE(RegTransferString(1, kRoot, "Typy", "", "Bez nuly", none, 0));
    EXPECT_EQ('q', none[0]);
}

TEST_F(RegTransfer, ModeTwoReadsTheLocalMachine)
{
    std::string folder = "C:\\ProgramData\\KALMERO";
    PutRaw(HKEY_LOCAL_MACHINE, "Common\\Path", "APPDATA", REG_SZ, folder.c_str(), (DWORD)folder.size() + 1);
    DWORD number = 9;
    PutRaw(HKEY_LOCAL_MACHINE, "Common", "Cislo", REG_DWORD, &number, sizeof(number));
    CString text;
    EXPECT_FALSE(RegTransferCString(1, kRoot, "Common", "Path", "APPDATA", &text));
    EXPECT_TRUE(RegTransferCString(2, kRoot, "Common", "Path", "APPDATA", &text));
    EXPECT_EQ(folder, (const char*)text);
    DWORD read = 0;
    EXPECT_TRUE(RegTransferDword(2, kRoot, "Common", "", "Cislo", &read));
    EXPECT_EQ(9u, read);
}
