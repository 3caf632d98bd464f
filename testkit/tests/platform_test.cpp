// The platform the whole suite stands on: code page 1250 in literals, resources and
// the system, dialogs from resources under a display, registry and named mappings.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "platform_test_res.h"
#include "windriver.h"

namespace {

INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

const std::string kVypocet1250("V\xFDpo\xE8" "et");  // "Výpočet" in code page 1250

TEST(Platform, LiteralsAreCodePage1250)
{
    EXPECT_EQ(std::string("Výpočet"), kVypocet1250);
    EXPECT_EQ(std::string("Řež"), std::string("\xD8" "e\x9E"));
}

TEST(Platform, AnsiCodePageIsCzech)
{
    EXPECT_EQ(GetACP(), 1250u);
}

TEST(Platform, ResourceStringsAreCodePage1250)
{
    char buf[64] = {};
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), IDS_VYPOCET, buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf), kVypocet1250);
}

TEST(Platform, DialogFromResourceShowsCzechTexts)
{
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PLATFORM_TEST),
                                  nullptr, PlainDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    SetDlgItemTextA(dlg, IDC_EDIT, "Tlaková ztráta 12,5 kPa");
    HWND found = testkit::WaitForWindow("Výpočet tlakových ztrát", nullptr);
    EXPECT_EQ(found, dlg);
    EXPECT_EQ(testkit::GetItemText(dlg, IDC_TEXT), "Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_EQ(testkit::GetItemText(dlg, IDC_EDIT), "Tlaková ztráta 12,5 kPa");
    std::string shot = testkit::Screenshot("platform-dialog");
    EXPECT_FALSE(shot.empty());
    DestroyWindow(dlg);
}

// The text comes by a timer of this thread, as a window's own later step would: the wait runs
// the thread's messages until it is there, and a state that never comes ends it with false.
HWND g_lateEdit = nullptr;
void CALLBACK SetLateText(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    SetWindowTextA(g_lateEdit, "Hotovo");
}

TEST(Platform, WaitForRunsMessagesUntilTheStateHolds)
{
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PLATFORM_TEST),
                                  nullptr, PlainDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    g_lateEdit = GetDlgItem(dlg, IDC_EDIT);
    SetWindowTextA(g_lateEdit, "");
    SetTimer(nullptr, 0, 50, SetLateText);
    EXPECT_EQ(testkit::GetText(g_lateEdit), "");
    EXPECT_TRUE(testkit::WaitFor([] { return testkit::GetText(g_lateEdit) == "Hotovo"; }));
    EXPECT_FALSE(testkit::WaitFor([] { return testkit::GetText(g_lateEdit) == "Jindy"; }, 100));
    DestroyWindow(dlg);
    g_lateEdit = nullptr;
}

TEST(Platform, RegistryValueRoundTrip)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\TestPlatforma", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    const char text[] = "Vytápění";
    ASSERT_EQ(RegSetValueExA(key, "Název", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
              ERROR_SUCCESS);
    DWORD num = 4242;
    ASSERT_EQ(RegSetValueExA(key, "Číslo", 0, REG_DWORD, reinterpret_cast<BYTE*>(&num), sizeof num),
              ERROR_SUCCESS);
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\TestPlatforma", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char buf[64] = {};
    DWORD size = sizeof buf, type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Název", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::string(buf), "Vytápění");
    DWORD back = 0;
    size = sizeof back;
    EXPECT_EQ(RegQueryValueExA(key, "Číslo", nullptr, &type, reinterpret_cast<BYTE*>(&back), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(back, 4242u);
    RegCloseKey(key);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KALMERO\\TestPlatforma");
}

TEST(Platform, NamedFileMappingIsShared)
{
    const char* name = "KALMERO_TEST_MAPPING";
    HANDLE a = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 2444, name);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    char* pa = static_cast<char*>(MapViewOfFile(a, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(pa, nullptr);
    lstrcpyA(pa + 100, "Vigrel");

    HANDLE b = OpenFileMappingA(FILE_MAP_READ, FALSE, name);
    ASSERT_NE(b, nullptr);
    const char* pb = static_cast<const char*>(MapViewOfFile(b, FILE_MAP_READ, 0, 0, 0));
    ASSERT_NE(pb, nullptr);
    EXPECT_NE(pa, pb);
    EXPECT_STREQ(pb + 100, "Vigrel");
    UnmapViewOfFile(pb);
    CloseHandle(b);
    UnmapViewOfFile(pa);
    CloseHandle(a);
}

}  // namespace
