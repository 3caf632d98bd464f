#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <limits>
#include <string>

#include "afxapp.h"
#include "commdef.h"
#include "paths_test_util.h"
#include "pconfig.h"

using namespace pathstest;

namespace {

// A program's settings as a derived class lists them.
class CConfigTest : public CPConfig
{
public:
    int m_nCount;
    CString m_Name;
    char m_Short[4];
    double m_Length;
    double m_Missing;
    COLORREF m_Color;

    void SetDefaults() override
    {
        m_nRecentFiles = 4;
        m_nCount = 7;
        m_Name = "vychozi";
        strcpy(m_Short, "xyz");
        m_Length = 2.3456789;
        m_Missing = NoValue;
        m_Color = RGB(0, 0, 160);
        memset(&m_MainWindowPlacement, 0, sizeof(m_MainWindowPlacement));
        m_MainWindowPlacement.length = sizeof(WINDOWPLACEMENT);
        m_MainWindowPlacement.showCmd = SW_SHOWNORMAL;
        m_MainWindowPlacement.rcNormalPosition = {10, 20, 300, 400};
    }
    void Transfer(CConfigTransfer t) override
    {
        t.TransferInt("Program", "Pocet", &m_nCount);
        t.TransferInt("Program", "Posledni soubory", &m_nRecentFiles);
        t.TransferCString("Program", "Nazev", &m_Name);
        t.TransferString("Program", "Kratky", m_Short, sizeof(m_Short));
        t.TransferDouble("Implicitni hodnoty", "Delka", &m_Length);
        t.TransferDouble("Implicitni hodnoty", "Chybi", &m_Missing);
        t.TransferColor("Barvy", "Barva pro zkratky", &m_Color);
        t.TransferPlacement("Umístění oken", "Hlavni okno", &m_MainWindowPlacement);
    }
};

struct Settings : ::testing::Test
{
    CWinApp app{"ZORVA"};
    void SetUp() override
    {
        RemoveTestKeys();
        app.SetRegistryKey(kRoot);
    }
    void TearDown() override { RemoveTestKeys(); }

    std::string Stored(const char* section, const char* name)
    {
        return (const char*)app.GetProfileString(section, name, "<none>");
    }
};

}  // namespace

TEST_F(Settings, EmptyRegistryGivesTheDefaults)
{
    CConfigTest config;
    EXPECT_TRUE(config.Load());
    EXPECT_EQ(7, config.m_nCount);
    EXPECT_EQ(4, config.m_nRecentFiles);
    EXPECT_STREQ("", config.m_Name);  // strings without a default
    EXPECT_STREQ("xyz", config.m_Short);
    EXPECT_EQ(2.345679, config.m_Length);  // through its "%f" text
    EXPECT_EQ(NoValue, config.m_Missing);
    EXPECT_EQ(RGB(0, 0, 160), config.m_Color);
    EXPECT_EQ(300, config.m_MainWindowPlacement.rcNormalPosition.right);
}

TEST_F(Settings, ValuesRoundTripInTheirStoredForms)
{
    CConfigTest config;
    config.Load();
    config.m_nCount = -12;
    config.m_Name = "Zakázka Řehoř";
    strcpy(config.m_Short, "abc");
    config.m_Length = 0.1234567;
    config.m_Color = RGB(255, 128, 0);
    config.m_MainWindowPlacement.flags = 2;
    config.m_MainWindowPlacement.showCmd = SW_SHOWMAXIMIZED;
    config.m_MainWindowPlacement.ptMinPosition = {-1, -2};
    config.m_MainWindowPlacement.ptMaxPosition = {-8, -9};
    config.m_MainWindowPlacement.rcNormalPosition = {11, 22, 633, 544};
    WINDOWPLACEMENT placement = config.m_MainWindowPlacement;
    EXPECT_TRUE(config.Save());

    EXPECT_EQ("0.123457", Stored("Implicitni hodnoty", "Delka"));
    EXPECT_EQ("255,128,0", Stored("Barvy", "Barva pro zkratky"));
    EXPECT_EQ("44,2,3,-1,-2,-8,-9,11,22,633,544", Stored("Umístění oken", "Hlavni okno"));
    EXPECT_EQ((UINT)-12, app.GetProfileInt("Program", "Pocet", 0));

    CConfigTest loaded;
    loaded.Load();
    EXPECT_EQ(-12, loaded.m_nCount);
    EXPECT_STREQ("Zakázka Řehoř", loaded.m_Name);
    EXPECT_STREQ("abc", loaded.m_Short);
    EXPECT_EQ(0.123457, loaded.m_Length);
    EXPECT_EQ(RGB(255, 128, 0), loaded.m_Color);
    EXPECT_EQ(0, memcmp(&placement, &loaded.m_MainWindowPlacement, sizeof(placement)));
    EXPECT_EQ(NoValue, loaded.m_Missing);
}

TEST_F(Settings, NumbersThatAreNotNumbersBecomeTheNoValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CConfigTransfer save(CConfigTransfer::Save), load(CConfigTransfer::Load);
    double value = nan;
    EXPECT_TRUE(save.TransferDouble("Cisla", "NaN", &value));
    value = NoValue;
    EXPECT_TRUE(save.TransferDouble("Cisla", "NoValue", &value));
    struct { const char* text; double expected; } stored[] = {
        {"nan", NoValue}, {"-NaN", NoValue}, {"inf", NoValue}, {"1e999", NoValue}, {"-1e999", NoValue},
        {"1e305", NoValue}, {"12.5abc", 12.5}, {"abc", 0.0}, {"", 0.0}, {"  -3.25", -3.25},
    };
    for (auto& s : stored)
        app.WriteProfileString("Cisla", s.text[0] ? s.text : "prazdny", s.text);
    for (const char* name : {"NaN", "NoValue"}) {
        value = 1.0;
        EXPECT_TRUE(load.TransferDouble("Cisla", name, &value));
        EXPECT_EQ(NoValue, value) << name;
    }
    for (auto& s : stored) {
        value = 1.0;
        EXPECT_TRUE(load.TransferDouble("Cisla", s.text[0] ? s.text : "prazdny", &value));
        EXPECT_EQ(s.expected, value) << s.text;
    }
    // A NaN as the default (missing value) is not kept either.
    value = nan;
    EXPECT_TRUE(load.TransferDouble("Cisla", "chybi", &value));
    EXPECT_EQ(NoValue, value);
}

TEST_F(Settings, MissingOrDamagedValuesKeepTheVariable)
{
    CConfigTransfer load(CConfigTransfer::Load);
    struct { const char* text; } damaged[] = {{""}, {"1,2"}, {"x,y,z"}, {"256,0,0"}, {"-1,0,0"}};
    for (auto& d : damaged) {
        app.WriteProfileString("Barvy", "Barva", d.text);
        COLORREF color = RGB(1, 2, 3);
        EXPECT_FALSE(load.TransferColor("Barvy", "Barva", &color)) << d.text;
        EXPECT_EQ(RGB(1, 2, 3), color) << d.text;
    }
    COLORREF color = RGB(1, 2, 3);
    EXPECT_FALSE(load.TransferColor("Barvy", "Chybi", &color));
    EXPECT_EQ(RGB(1, 2, 3), color);

    WINDOWPLACEMENT placement;
    memset(&placement, 7, sizeof(placement));
    WINDOWPLACEMENT before = placement;
    app.WriteProfileString("Okna", "Kratke", "44,0,1,2");
    EXPECT_FALSE(load.TransferPlacement("Okna", "Kratke", &placement));
    EXPECT_EQ(0, memcmp(&before, &placement, sizeof(placement)));

    int number = 5;
    EXPECT_TRUE(load.TransferInt("Program", "Chybi", &number));
    EXPECT_EQ(5, number);

    char buffer[4] = "abc";
    app.WriteProfileString("Program", "Dlouhy", "abcdef");
    EXPECT_TRUE(load.TransferString("Program", "Dlouhy", buffer, sizeof(buffer)));
    EXPECT_STREQ("abc", buffer);
}

TEST_F(Settings, UnknownDirectionDoesNothing)
{
    CConfigTransfer other(2);
    int number = 5;
    double value = 1.5;
    CString text = "x";
    COLORREF color = 1;
    EXPECT_FALSE(other.TransferInt("Program", "Pocet", &number));
    EXPECT_FALSE(other.TransferDouble("Program", "Delka", &value));
    EXPECT_FALSE(other.TransferCString("Program", "Nazev", &text));
    EXPECT_FALSE(other.TransferColor("Barvy", "Barva", &color));
    EXPECT_EQ(5, number);
    EXPECT_EQ(1.5, value);
    EXPECT_STREQ("x", text);
    EXPECT_EQ("<none>", Stored("Program", "Pocet"));
}
