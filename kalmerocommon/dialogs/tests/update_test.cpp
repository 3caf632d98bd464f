// The update check (versions, set-up, the search against a local HTTPS server, the result
// and its dialog, ignoring, the crash warning, the installer start) and the HTML dialog.
#include <windows.h>
#include <wincrypt.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "HtmlDialog.h"
#include "TestVerze.h"
#include "afxframe.h"
#include "afxseams.h"
#include "vistrel.h"
#include "windriver.h"

namespace {

const char* const Root = "KALMERO_TEST_AKT";
const char* const Key = "Software\\KALMERO_TEST_AKT\\Aktualizace";
const char* const Family = "Programy TEST";
const char* const Agent = "Programy KALMERO - Vyhledani aktualizaci";

const char* const TextAktualni = "Používáte aktuální verze programů KALMERO.\nŽádná aktualizace není k dispozici.";
const char* const TextNedostupny =
    "Vyhledání aktualizací selhalo, internet je nedostupný. Ověřte prosím, že je počítač připojen k internetu a "
    "funguje procházení www stránek.";
const char* const TextNepripojeno = "Vyhledání aktualizací selhalo.\nNepodařilo se připojit k serveru 127.0.0.1.";
const char* const TextChybaServeru =
    "Vyhledání aktualizací selhalo díky interní chybě na serveru 127.0.0.1. Kontaktujte nás prosím prostřednictvím "
    "emailu podpora@kalmero.cz a dejte nám o chybě vědět. Děkujeme.";
const char* const TextInterniChyba =
    "Díky interní chybě nelze vyhledat aktualizce.\nKontaktujte prosím společnost KALMERO.";
const char* const TextPad =
    "V programech KALMERO došlo k pádu díky chybě, která je pravděpodobně opravena v aktuální novější verzi "
    "KALMERO CD.\nV dalším kroku prosím proveďte aktualizaci. Děkujeme.";

// ---- what the user would have seen ------------------------------------------------------

struct Shown
{
    std::string What;  // "box" or "dialog"
    std::string Text;
    std::string Caption;
    UINT Style;
};
std::mutex g_ShownLock;
std::vector<Shown> g_Shown;

int RecordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    std::lock_guard<std::mutex> lock(g_ShownLock);
    g_Shown.push_back({"box", text ? text : "", caption ? caption : "", style});
    return IDOK;
}

std::vector<Shown> TakeShown()
{
    std::lock_guard<std::mutex> lock(g_ShownLock);
    std::vector<Shown> shown;
    shown.swap(g_Shown);
    return shown;
}

// The page window is made with its caption; its text is put in before it shows.
void WaitForPage(HWND page)
{
    testkit::WaitFor([&] { return IsWindowVisible(page) && !testkit::GetItemText(page, VISTREL_TEXT_ID).empty(); });
}

// Answers the new-version dialog from a second thread, as a user would: waits for it,
// reads its texts, may open the page of changes, then presses a button.
class DialogUser
{
public:
    explicit DialogUser(int button, bool openChanges = false, DWORD waitMs = 60000)
        : m_Thread([=] { Run(button, openChanges, waitMs); })
    {
    }
    ~DialogUser() { Join(); }
    void Join()
    {
        if (m_Thread.joinable())
            m_Thread.join();
    }

    bool Seen = false;
    std::string Caption, Heading, Own, New, Changes, ChangesCaption;

private:
    void Run(int button, bool openChanges, DWORD waitMs)
    {
        std::string caption = std::string("Nová verze programů ") + Family;
        HWND dlg = testkit::WaitForWindow(caption.c_str(), "#32770", waitMs);
        if (!dlg)
            return;
        // The caption comes first; the texts are filled in after it, and the dialog shows
        // once they all are.
        testkit::WaitFor([&] {
            return IsWindowVisible(dlg) && testkit::GetItemText(dlg, IDC_NV_NADPIS).find("%s") == std::string::npos &&
                   testkit::GetItemText(dlg, IDC_NV_NOVA_VERZE).find("%s") == std::string::npos;
        });
        Seen = true;
        {
            std::lock_guard<std::mutex> lock(g_ShownLock);
            g_Shown.push_back({"dialog", "", caption, 0});
        }
        Caption = testkit::GetText(dlg);
        Heading = testkit::GetItemText(dlg, IDC_NV_NADPIS);
        Own = testkit::GetItemText(dlg, IDC_NV_VASE_VERZE);
        New = testkit::GetItemText(dlg, IDC_NV_NOVA_VERZE);
        testkit::Screenshot(openChanges ? "update-new-version" : "update-new-version-plain");
        if (openChanges) {
            HWND link = GetDlgItem(dlg, IDC_NV_ODKAZ);
            PostMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            PostMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
            HWND page = testkit::WaitForWindow(nullptr, VISTREL_WINDOW_CLASS, 30000);
            if (page) {
                WaitForPage(page);
                Changes = testkit::GetItemText(page, VISTREL_TEXT_ID);
                ChangesCaption = testkit::GetText(page);
                testkit::Screenshot("update-changes");
                PostMessageA(page, WM_CLOSE, 0, 0);
                testkit::WaitFor([&] { return !IsWindow(page); });
            }
        }
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(dlg, button));
    }
    std::thread m_Thread;
};

// The menu item as the update handler leaves it.
struct MenuItemState : CCmdUI
{
    int Enabled = -1;
    std::string Text;
    void Enable(BOOL on) override { Enabled = on; }
    void SetText(LPCSTR text) override { Text = text ? text : ""; }
};

// ---- registry and files -----------------------------------------------------------------

void ClearSettings()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KALMERO_TEST_AKT");
}
void SetDword(const char* name, DWORD value)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr));
    RegSetValueExA(key, name, 0, REG_DWORD, (const BYTE*)&value, sizeof(value));
    RegCloseKey(key);
}
void SetString(const char* name, const char* value)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr));
    RegSetValueExA(key, name, 0, REG_SZ, (const BYTE*)value, lstrlenA(value) + 1);
    RegCloseKey(key);
}
DWORD GetDword(const char* name, DWORD missing = 0xDEADBEEF)
{
    DWORD value = missing, size = sizeof(value);
    if (RegGetValueA(HKEY_CURRENT_USER, Key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return missing;
    return value;
}
std::string GetString(const char* name)
{
    char value[256] = "";
    DWORD size = sizeof(value);
    if (RegGetValueA(HKEY_CURRENT_USER, Key, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return "<none>";
    return value;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ExeFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    *strrchr(path, '\\') = 0;
    return path;
}

std::string TempFolder(const char* name)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "kalmero_update_" + std::to_string(GetCurrentProcessId()) + "_" + name;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// A shared folder of a test case: the CD number, the registration file with the given
// edition code (the server has one page per edition) and, when asked, the tool program.
std::string MakeShared(const char* edition, const char* cd = "12.3", bool withWendor = false)
{
    std::string folder = TempFolder(edition);
    WriteFile(folder + "\\CisloCD.txt", std::string(cd) + "\r\n");
    CreateDirectoryA((folder + "\\Registrace").c_str(), nullptr);
    WriteFile(folder + "\\Registrace\\register.txt", std::string(Family) + "\r\n" + Root + "\r\n" + edition + "\r\n");
    if (withWendor)
        CopyFileA((ExeFolder() + "\\update_wendor_stub.exe").c_str(), (folder + "\\Wendor.exe").c_str(), FALSE);
    return folder;
}

std::string DateText(int dayOffset)
{
    SYSTEMTIME today;
    GetLocalTime(&today);
    today.wHour = today.wMinute = today.wSecond = today.wMilliseconds = 0;
    FILETIME time;
    SystemTimeToFileTime(&today, &time);
    ULARGE_INTEGER t;
    t.LowPart = time.dwLowDateTime;
    t.HighPart = time.dwHighDateTime;
    t.QuadPart += (long long)dayOffset * 24ll * 3600ll * 10000000ll;
    time.dwLowDateTime = t.LowPart;
    time.dwHighDateTime = t.HighPart;
    SYSTEMTIME day;
    FileTimeToSystemTime(&time, &day);
    return std::to_string(day.wDay) + "." + std::to_string(day.wMonth) + "." + std::to_string(day.wYear);
}

// ---- the local server -------------------------------------------------------------------

struct ServerInfo
{
    bool Ok = false;
    int Trusted = 0, Untrusted = 0, Closed = 0;
    std::string Authority, Log;
};
ServerInfo g_Server;

const VERZE V12_3 = 12 * 65536 + 3;
const VERZE V12_10 = 12 * 65536 + 10;

class UpdateSearch : public testing::Test
{
public:
    static void SetUpTestSuite()
    {
        const char* info = getenv("SUITE_UPDATE_SERVER");
        std::istringstream lines(info ? ReadFile(info) : "");
        std::string line;
        std::vector<std::string> values;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            values.push_back(line);
        }
        if (values.size() < 5)
            return;
        g_Server.Trusted = atoi(values[0].c_str());
        g_Server.Untrusted = atoi(values[1].c_str());
        g_Server.Closed = atoi(values[2].c_str());
        g_Server.Authority = values[3];
        g_Server.Log = values[4];
        g_Server.Ok = TrustAuthority(true);
    }
    static void TearDownTestSuite()
    {
        if (g_Server.Ok)
            TrustAuthority(false);
    }

    // Puts the test authority into (or takes it out of) the current user's root store of
    // the test prefix.
    static bool TrustAuthority(bool trust)
    {
        std::string pem = ReadFile(g_Server.Authority);
        BYTE der[8192];
        DWORD size = sizeof(der);
        if (!CryptStringToBinaryA(pem.c_str(), (DWORD)pem.size(), CRYPT_STRING_BASE64HEADER, der, &size, nullptr,
                                  nullptr))
            return false;
        HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "ROOT");
        if (!store)
            return false;
        bool ok;
        if (trust) {
            ok = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der, size, CERT_STORE_ADD_REPLACE_EXISTING,
                                                  nullptr) != FALSE;
        } else {
            PCCERT_CONTEXT mine = CertCreateCertificateContext(X509_ASN_ENCODING, der, size);
            PCCERT_CONTEXT found =
                mine ? CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, mine, nullptr) : nullptr;
            ok = found && CertDeleteCertificateFromStore(found);
            if (mine)
                CertFreeCertificateContext(mine);
        }
        CertCloseStore(store, 0);
        return ok;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_Server.Ok) << "the local HTTPS server of the fixture is missing";
        ClearSettings();
        SetString("Server", "127.0.0.1");
        SetDword("Port", g_Server.Trusted);
        TakeShown();
    }
    void TearDown() override { ClearSettings(); }

    std::vector<std::string> Requests()
    {
        std::vector<std::string> lines;
        std::istringstream text(ReadFile(g_Server.Log));
        std::string line;
        while (std::getline(text, line))
            lines.push_back(line);
        return lines;
    }
    int RequestsFor(const char* edition)
    {
        int n = 0;
        std::string path = std::string("/soubory/aktualizace/novinky_") + edition + ".htm";
        for (const std::string& line : Requests())
            n += line.compare(0, path.size(), path) == 0;
        return n;
    }

    // Runs a search and waits for the thread's hand-over (without pumping, so that the
    // thread's wake-up message stays in the queue).
    static void Search(CTestVerze& check, BOOL automatic)
    {
        check.OnUpdateVyhledatAktualizace(automatic, FALSE);
        for (int i = 0; i < 1800 && check.Hleda() && !check.Dokonceno; ++i)
            Sleep(50);
        ASSERT_TRUE(!check.Hleda() || check.Dokonceno) << "the search did not end";
    }

    AfxMessageBoxHandlerScope m_Boxes{RecordBox};
};

}  // namespace

// ---- versions and the page ----------------------------------------------------------------

TEST(UpdateVersions, TextsConvertToPackedVersions)
{
    struct Case
    {
        const char* Text;
        VERZE Version;
        BOOL Valid;
    } cases[] = {
        {"12.3", V12_3, TRUE},
        {"12.10", V12_10, TRUE},
        {"12", 12 * 65536, TRUE},
        {"0.5", 5, TRUE},          // a valid text, but no release: set-up refuses it
        {"12.3a", V12_3, FALSE},   // cut at the letter
        {"12.", 12 * 65536, FALSE},
        {"1.2.3", 1 * 65536 + 2, FALSE},
        {"65535.65535", 0xFFFFFFFF, TRUE},
        {"65536", 0, FALSE},
        {"3.70000", 3 * 65536 + (70000 % 65536), FALSE},
        {"", 0, TRUE},
    };
    for (const Case& c : cases) {
        BOOL valid = 2;
        EXPECT_EQ(c.Version, CTestVerze::PrevedVerzi(c.Text, &valid)) << c.Text;
        EXPECT_EQ(c.Valid, valid) << c.Text;
    }
    // Plain integer comparison orders versions: 12.10 is newer than 12.3.
    EXPECT_GT(CTestVerze::PrevedVerzi("12.10", nullptr), CTestVerze::PrevedVerzi("12.3", nullptr));
    EXPECT_GT(CTestVerze::PrevedVerzi("13", nullptr), CTestVerze::PrevedVerzi("12.65535", nullptr));

    char text[16];
    FormatVerze(V12_10, text, sizeof(text));
    EXPECT_STREQ("12.10", text);
    FormatVerze(13 * 65536, text, sizeof(text));
    EXPECT_STREQ("13", text);
}

TEST(UpdateVersions, TagsAndTheDownloadLink)
{
    CString text;
    EXPECT_TRUE(NajdiZnacku("<title>12.3</title>", "title", text));
    EXPECT_STREQ("12.3", text);
    EXPECT_TRUE(NajdiZnacku("</title> <title>12.3", "title", text));  // end before start: empty
    EXPECT_STREQ("", text);
    EXPECT_FALSE(NajdiZnacku("<title>12.3", "title", text));

    char page[] = "a<!--StahnoutZacatek--><a href=x>link</a><!--StahnoutKonec-->b";
    EXPECT_TRUE(CTestVerze::SkrytOdkazStahnout(page));
    EXPECT_STREQ("a<!--StahnoutZacatek-->                  <!--StahnoutKonec-->b", page);
    char noMarkers[] = "a<a href=x>link</a>b";
    EXPECT_FALSE(CTestVerze::SkrytOdkazStahnout(noMarkers));
    EXPECT_STREQ("a<a href=x>link</a>b", noMarkers);
}

// ---- set-up -------------------------------------------------------------------------------

TEST(UpdateSetUp, CdNumberAndRegistrationFile)
{
    ClearSettings();
    {
        CTestVerze check;
        EXPECT_TRUE(check.Inicializace(MakeShared("setup").c_str(), FALSE));
        EXPECT_EQ(V12_3, check.CisloCD);
        EXPECT_STREQ(Family, check.NazevProgramu);
        EXPECT_STREQ(Root, check.NazevRegistru);
        EXPECT_STREQ("/soubory/aktualizace/novinky_setup.htm", check.DejAdresuNovinek());
        EXPECT_EQ(1u, check.AutomatickyVyhledavat);
        EXPECT_EQ(DateText(0), check.IgnorovatDo);
        EXPECT_FALSE(check.Inicializace(MakeShared("setup").c_str(), FALSE));  // only once
    }
    {
        // Values read from the registry; a date text too long for its field keeps today.
        SetDword("Automaticky vyhledavat", 0);
        SetDword("Ignorovat CD", V12_10);
        SetDword("PadCisloCD", V12_3);
        SetString("Ignorovat do", "11.11.20000000000000000");
        CTestVerze check;
        EXPECT_TRUE(check.Inicializace(MakeShared("setup").c_str(), FALSE));
        EXPECT_EQ(0u, check.AutomatickyVyhledavat);
        EXPECT_EQ(V12_10, check.IgnorovatCD);
        EXPECT_EQ(V12_3, check.PadCisloCD);
        EXPECT_EQ(DateText(0), check.IgnorovatDo);
        EXPECT_STREQ("www.kalmero.cz", check.Server);  // the maker's server unless set
        EXPECT_EQ(443u, check.Port);
        ClearSettings();
    }
    {
        CTestVerze check;
        EXPECT_TRUE(check.Inicializace(MakeShared("setup_a", "12.3a").c_str(), FALSE));
        EXPECT_EQ(V12_3, check.CisloCD);
    }
    {
        CTestVerze check;
        EXPECT_FALSE(check.Inicializace(MakeShared("setup_half", "0.5").c_str(), FALSE));
    }
    {
        CTestVerze check;
        std::string folder = TempFolder("setup_empty");
        EXPECT_FALSE(check.Inicializace(folder.c_str(), FALSE));  // no CisloCD.txt
        EXPECT_FALSE(check.Inicializace(folder.c_str(), FALSE));
    }
    {
        // Without an edition code the registry root must be KALMERO.
        CTestVerze check;
        std::string folder = MakeShared("setup_root");
        WriteFile(folder + "\\Registrace\\register.txt", "Programy\r\nJINY\r\n\r\n");
        EXPECT_FALSE(check.Inicializace(folder.c_str(), FALSE));
    }
    {
        // A failed set-up: an automatic search does nothing, a user request says why.
        AfxMessageBoxHandlerScope boxes(RecordBox);
        TakeShown();
        CTestVerze check;
        EXPECT_FALSE(check.Inicializace("", FALSE));
        MenuItemState item;
        check.OnUpdateVyhledatAktualizace(&item);
        EXPECT_EQ(FALSE, item.Enabled);
        EXPECT_EQ("&Vyhledat aktualizace...", item.Text);
        check.OnUpdateVyhledatAktualizace(TRUE, FALSE);
        EXPECT_FALSE(check.ZobrazitVysledek());
        EXPECT_TRUE(TakeShown().empty());
        check.OnUpdateVyhledatAktualizace(FALSE, FALSE);
        EXPECT_FALSE(check.Hleda());
        EXPECT_FALSE(check.ZobrazitVysledek());
        std::vector<Shown> shown = TakeShown();
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(TextInterniChyba, shown[0].Text);
        EXPECT_EQ("Vyhledání aktualizací", shown[0].Caption);
        EXPECT_EQ((UINT)MB_ICONWARNING, shown[0].Style & MB_ICONMASK);
    }
}

// ---- searches against the local server ------------------------------------------------------

TEST_F(UpdateSearch, UserRequestResultsAndMessages)
{
    struct Case
    {
        const char* Edition;
        int Port;
        const char* Text;
        UINT Icon;
    } cases[] = {
        {"stejna", g_Server.Trusted, TextAktualni, MB_ICONINFORMATION},
        {"bezodkazu", g_Server.Trusted, TextChybaServeru, MB_ICONWARNING},
        {"dlouhytitul", g_Server.Trusted, TextChybaServeru, MB_ICONWARNING},
        {"chyba404", g_Server.Trusted, TextChybaServeru, MB_ICONWARNING},
        {"novejsi", g_Server.Closed, TextNedostupny, MB_ICONWARNING},
        // Certificates are checked: one that nobody vouches for is no server of ours.
        {"novejsi", g_Server.Untrusted, TextNepripojeno, MB_ICONWARNING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Edition) + " on port " + std::to_string(c.Port));
        ClearSettings();
        SetString("Server", "127.0.0.1");
        SetDword("Port", c.Port);
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(MakeShared(c.Edition).c_str(), FALSE));
        Search(check, FALSE);
        MenuItemState item;
        check.OnUpdateVyhledatAktualizace(&item);
        EXPECT_EQ(FALSE, item.Enabled);  // the user's search is not collected yet
        EXPECT_EQ("Aktualizace se vyhledávají, čekejte prosím...", item.Text);
        EXPECT_FALSE(check.ZobrazitVysledek());
        EXPECT_FALSE(check.Hleda());
        check.OnUpdateVyhledatAktualizace(&item);
        EXPECT_EQ(TRUE, item.Enabled);
        EXPECT_EQ("&Vyhledat aktualizace...", item.Text);
        std::vector<Shown> shown = TakeShown();
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(c.Text, shown[0].Text);
        EXPECT_EQ("Vyhledání aktualizací", shown[0].Caption);
        EXPECT_EQ(c.Icon, shown[0].Style & MB_ICONMASK);
        EXPECT_TRUE(check.Novinky.IsEmpty());
        if (std::string(c.Edition) == "stejna") {
            EXPECT_EQ(V12_3, check.NalezenaVerze);
            EXPECT_EQ(DateText(1), GetString("Ignorovat do"));  // the next automatic search waits a day
        } else {
            EXPECT_EQ(0u, check.NalezenaVerze);  // also the 404 page with its version 14.0
            EXPECT_EQ("<none>", GetString("Ignorovat do"));
        }
    }
}

TEST_F(UpdateSearch, AutomaticSearchOffMakesNoRequest)
{
    std::string folder = MakeShared("vypnuto");
    {
        SetDword("Automaticky vyhledavat", 0);
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
        check.OnUpdateVyhledatAktualizace(TRUE, FALSE);
        EXPECT_FALSE(check.Hleda());
    }
    {
        // Switched on, but postponed to tomorrow.
        SetDword("Automaticky vyhledavat", 1);
        SetString("Ignorovat do", DateText(1).c_str());
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
        check.OnUpdateVyhledatAktualizace(TRUE, FALSE);
        EXPECT_FALSE(check.Hleda());
    }
    {
        // A failure of an automatic search is silent.
        SetString("Ignorovat do", DateText(0).c_str());
        SetDword("Port", g_Server.Closed);
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
        Search(check, TRUE);
        EXPECT_FALSE(check.ZobrazitVysledek());
        EXPECT_TRUE(TakeShown().empty());
    }
    EXPECT_EQ(0, RequestsFor("vypnuto"));
}

TEST_F(UpdateSearch, UserRequestDuringAnAutomaticSearchGetsItsResult)
{
    CTestVerze check;
    ASSERT_TRUE(check.Inicializace(MakeShared("pomalu").c_str(), FALSE));
    int before = RequestsFor("pomalu");
    check.OnUpdateVyhledatAktualizace(TRUE, FALSE);
    ASSERT_TRUE(check.Hleda());
    // The running search carries on with the user's flags; no second one starts.
    Search(check, FALSE);
    EXPECT_FALSE(check.ZobrazitVysledek());
    std::vector<Shown> shown = TakeShown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(TextAktualni, shown[0].Text);
    EXPECT_EQ(before + 1, RequestsFor("pomalu"));
}

TEST_F(UpdateSearch, ObjectGoingAwayWaitsForItsSearch)
{
    HWND main = CreateWindowExA(0, "STATIC", "hlavni", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HANDLE thread = nullptr;
    {
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(MakeShared("pomalu").c_str(), FALSE));
        check.NastavHlavniOkno(main);
        check.OnUpdateVyhledatAktualizace(FALSE, FALSE);
        ASSERT_TRUE(check.Hleda());
        ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), check.Vlakno, GetCurrentProcess(), &thread, 0, FALSE,
                                    DUPLICATE_SAME_ACCESS));
        EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(thread, 0));
    }
    // The search stopped at its next step and returned by itself; it woke nobody.
    EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(thread, 0));
    DWORD code = 1234;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(0u, code);
    CloseHandle(thread);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, main, WM_USER, WM_USER, PM_REMOVE));
    DestroyWindow(main);
}

TEST_F(UpdateSearch, NewerVersionDialogAndIgnore)
{
    std::string folder = MakeShared("novejsi");
    HWND main = CreateWindowExA(0, "STATIC", "hlavni", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    {
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
        check.NastavHlavniOkno(main);
        int before = RequestsFor("novejsi");
        Search(check, FALSE);
        EXPECT_EQ(before + 1, RequestsFor("novejsi"));
        std::vector<std::string> requests = Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(std::string("/soubory/aktualizace/novinky_novejsi.htm\t") + Agent, requests.back());
        // The thread woke the main window.
        MSG msg;
        EXPECT_TRUE(PeekMessageA(&msg, main, WM_USER, WM_USER, PM_REMOVE));
        EXPECT_EQ(V12_10, check.NalezenaVerze);
        EXPECT_STREQ("https://127.0.0.1/stahnout/kalmero-setup.exe", check.OdkazExe);

        DialogUser user(IDC_NV_IGNOROVAT, true);
        EXPECT_FALSE(check.ZobrazitVysledek());
        user.Join();
        ASSERT_TRUE(user.Seen);
        EXPECT_EQ(std::string("K dispozici je nová verze programů ") + Family + ".", user.Heading);
        EXPECT_EQ("CD 12.3", user.Own);
        EXPECT_EQ("CD 12.10", user.New);
        // The page of changes, shown as text, without its download link.
        EXPECT_EQ("12.10", user.ChangesCaption);
        EXPECT_NE(std::string::npos, user.Changes.find("Novinky")) << user.Changes;
        EXPECT_NE(std::string::npos, user.Changes.find("Nové katalogy")) << user.Changes;
        EXPECT_EQ(std::string::npos, user.Changes.find("Stáhnout")) << user.Changes;
        EXPECT_EQ(std::string::npos, user.Changes.find("exeurl")) << user.Changes;
        EXPECT_EQ(V12_10, GetDword("Ignorovat CD"));
        EXPECT_EQ(DateText(1), GetString("Ignorovat do"));
        EXPECT_TRUE(TakeShown().size() == 1);  // the dialog only
    }
    {
        // The next automatic search finds the ignored version and stays silent.
        SetString("Ignorovat do", "");
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
        EXPECT_EQ(V12_10, check.IgnorovatCD);
        int before = RequestsFor("novejsi");
        Search(check, TRUE);
        EXPECT_EQ(before + 1, RequestsFor("novejsi"));
        DialogUser user(IDCANCEL, false, 3000);
        EXPECT_FALSE(check.ZobrazitVysledek());
        user.Join();
        EXPECT_FALSE(user.Seen);
        EXPECT_TRUE(TakeShown().empty());
    }
    DestroyWindow(main);
}

TEST_F(UpdateSearch, CrashWarningComesFirstAndIsReset)
{
    std::string folder = MakeShared("novejsi");
    // The automatic search is off and postponed, and the version is ignored: a crash report
    // sent under 12.3 makes the search run and the warning and the dialog appear anyway.
    SetDword("Automaticky vyhledavat", 0);
    SetString("Ignorovat do", DateText(1).c_str());
    SetDword("Ignorovat CD", V12_10);
    SetDword("PadCisloCD", V12_3);
    CTestVerze check;
    ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
    Search(check, TRUE);
    ASSERT_TRUE(check.Dokonceno);
    DialogUser user(IDCANCEL);
    EXPECT_FALSE(check.ZobrazitVysledek());
    user.Join();
    std::vector<Shown> shown = TakeShown();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("box", shown[0].What);
    EXPECT_EQ(TextPad, shown[0].Text);
    EXPECT_EQ("Upozornění na aktualizaci programů KALMERO", shown[0].Caption);
    EXPECT_EQ((UINT)MB_ICONWARNING, shown[0].Style & MB_ICONMASK);
    EXPECT_EQ("dialog", shown[1].What);
    EXPECT_EQ(0u, GetDword("PadCisloCD"));
    EXPECT_EQ(0u, check.PadCisloCD);
    EXPECT_EQ(V12_10, GetDword("Ignorovat CD"));  // "Storno" changes nothing
}

TEST_F(UpdateSearch, InstallStartsTheToolProgramWithoutWaiting)
{
    // A page without the markers is offered as it is (13 against 12.3).
    std::string folder = MakeShared("beznacek", "12.3", true);
    DeleteFileA((folder + "\\wendor_args.txt").c_str());
    DeleteFileA((folder + "\\wendor_end.txt").c_str());
    DeleteFileA((folder + "\\wendor_release.txt").c_str());
    CTestVerze check;
    ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
    Search(check, FALSE);
    EXPECT_EQ(13u * 65536u, check.NalezenaVerze);
    EXPECT_NE(-1, check.Novinky.Find("Stáhnout instalátor"));
    DialogUser user(IDOK);
    EXPECT_FALSE(check.ZobrazitVysledek());
    user.Join();
    ASSERT_TRUE(user.Seen);
    EXPECT_EQ("CD 13", user.New);
    EXPECT_EQ(0u, check.IgnorovatCD);
    // The tool program runs on (until the test lets it go) while the call has returned.
    EXPECT_FALSE(Exists(folder + "\\wendor_end.txt"));
    std::string args;
    for (int i = 0; i < 600 && !Exists(folder + "\\wendor_args.txt"); ++i)
        Sleep(100);
    args = ReadFile(folder + "\\wendor_args.txt");
    EXPECT_EQ("/a", args);
    EXPECT_FALSE(Exists(folder + "\\wendor_end.txt"));
    EXPECT_TRUE(TakeShown().size() == 1);
    // Let the stand-in end before its folder is reused.
    WriteFile(folder + "\\wendor_release.txt", "");
    for (int i = 0; i < 600 && !Exists(folder + "\\wendor_end.txt"); ++i)
        Sleep(100);
    EXPECT_TRUE(Exists(folder + "\\wendor_end.txt")) << "the stand-in did not end";
    DeleteFileA((folder + "\\wendor_release.txt").c_str());
}

TEST_F(UpdateSearch, InstallWithoutToolProgramOrByTheCaller)
{
    std::string folder = MakeShared("novejsi");
    DeleteFileA((folder + "\\Wendor.exe").c_str());
    {
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(folder.c_str(), FALSE));
        Search(check, FALSE);
        DialogUser user(IDOK);
        EXPECT_FALSE(check.ZobrazitVysledek());
        user.Join();
        std::vector<Shown> shown = TakeShown();
        ASSERT_EQ(2u, shown.size());
        std::string program = folder + "\\Wendor.exe";
        EXPECT_EQ("Nezdařilo se spuštění programu '" + program +
                      "'.\nChyba číslo 2.\n\nNapište nám prosím na e-mail podpora@kalmero.cz.",
                  shown[1].Text);
        EXPECT_EQ("Chyba", shown[1].Caption);
    }
    {
        SetString("Ignorovat do", "");
        CTestVerze check;
        ASSERT_TRUE(check.Inicializace(folder.c_str(), TRUE));
        Search(check, FALSE);
        DialogUser user(IDOK);
        EXPECT_TRUE(check.ZobrazitVysledek());  // the caller installs
        user.Join();
        EXPECT_TRUE(user.Seen);
    }
}

// ---- the HTML dialog ------------------------------------------------------------------------

TEST(HtmlDialog, MissingLibraryIsReported)
{
    AfxMessageBoxHandlerScope boxes(RecordBox);
    TakeShown();
    std::string folder = TempFolder("bez_vistrel");
    CHtmlDialog::SetSharedFolderForTest(folder.c_str());
    CHtmlDialog dlg("<p>x</p>", nullptr, 1);
    EXPECT_EQ(0, dlg.DoModal());
    CHtmlDialog::SetSharedFolderForTest(nullptr);
    std::vector<Shown> shown = TakeShown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Chyba při načítání knihovny vistrel. GetLastError=126", shown[0].Text);
    EXPECT_EQ("Chyba", shown[0].Caption);
    // The shared folder stays a folder where libraries are looked for.
    char dllFolder[MAX_PATH] = "";
    GetDllDirectoryA(MAX_PATH, dllFolder);
    EXPECT_STREQ((folder + "\\").c_str(), dllFolder);
}

TEST(HtmlDialog, LibraryWithoutTheExportIsReported)
{
    // Any library that lacks the export will do: the print engine beside the tests.
    AfxMessageBoxHandlerScope boxes(RecordBox);
    TakeShown();
    std::string folder = TempFolder("jina_vistrel");
    ASSERT_TRUE(CopyFileA((ExeFolder() + "\\KPV.dll").c_str(), (folder + "\\vistrel.dll").c_str(), FALSE));
    CHtmlDialog::SetSharedFolderForTest(folder.c_str());
    CHtmlDialog dlg("<p>x</p>", nullptr, 1);
    EXPECT_EQ(0, dlg.DoModal());
    CHtmlDialog::SetSharedFolderForTest(nullptr);
    std::vector<Shown> shown = TakeShown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Chyba při načítání knihovny vistrel. Nenalezen export ShowHTMLDialog.", shown[0].Text);
    EXPECT_EQ("Chyba", shown[0].Caption);
    // Freed again: the copy can be deleted.
    EXPECT_TRUE(DeleteFileA((folder + "\\vistrel.dll").c_str()));
}

TEST(HtmlDialog, PageIsShownAsTextAndNothingOfItRuns)
{
    // The library of the installed tree's shared folder.
    std::string page =
        "<html><head><meta charset=\"utf-8\"><title>Popis &amp; p\xC5\x99\xC3\xADklad</title>"
        "<meta name=\"returnValue\" content=\"hotovo\">"
        "<style>body { color: red }</style><script>document.write('SKRIPT')</script></head>"
        "<body><h1>Příklad</h1><p>První&nbsp;odstavec  se   slovy.<br>Druhý řádek</p>"
        "<ul><li>jedna</li><li>dvě</li></ul><object data=\"plugin.swf\">PLUGIN</object>"
        "<iframe src=\"file:///C:/windows/win.ini\">RAMEC</iframe>"
        "<a href=\"file:///C:/windows/notepad.exe\">odkaz</a> &#382;&#x10D;</body></html>";
    // The page is UTF-8: turn the test's own CP1250 literals back into UTF-8 for its body.
    // The title's bytes were UTF-8 already; only the body's literals are converted.
    std::string body = page.substr(page.find("<body>"));
    int wn = MultiByteToWideChar(1250, 0, body.c_str(), -1, nullptr, 0);
    std::wstring wbody(wn, 0);
    MultiByteToWideChar(1250, 0, body.c_str(), -1, &wbody[0], wn);
    int un = WideCharToMultiByte(CP_UTF8, 0, wbody.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string ubody(un, 0);
    WideCharToMultiByte(CP_UTF8, 0, wbody.c_str(), -1, &ubody[0], un, nullptr, nullptr);
    ubody.resize(un - 1);
    std::string utf8 = page.substr(0, page.find("<body>")) + ubody;

    std::string text, caption;
    std::thread user([&] {
        HWND window = testkit::WaitForWindow(nullptr, VISTREL_WINDOW_CLASS, 30000);
        if (!window)
            return;
        WaitForPage(window);
        text = testkit::GetItemText(window, VISTREL_TEXT_ID);
        caption = testkit::GetText(window);
        testkit::Screenshot("html-dialog");
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    });
    CHtmlDialog dlg(utf8.c_str(), nullptr, 1);
    dlg.SetSize(1000, 800, "px", 1);
    EXPECT_EQ(0, dlg.DoModal());
    user.join();
    EXPECT_EQ("Popis & příklad", caption);
    EXPECT_EQ("Příklad\r\n\r\nPrvní\xA0odstavec se slovy.\r\nDruhý řádek\r\n\r\n\x95 jedna\r\n\x95 dvě\r\n\r\nodkaz žč",
              text);
    for (const char* absent : {"SKRIPT", "PLUGIN", "RAMEC", "color", "win.ini"})
        EXPECT_EQ(std::string::npos, text.find(absent)) << absent;
    ASSERT_EQ(VT_BSTR, dlg.m_Result.vt);
    EXPECT_STREQ(L"hotovo", dlg.m_Result.bstrVal);
}

TEST(HtmlDialog, PageFromAFile)
{
    std::string file = TempFolder("stranka") + "\\popis.htm";
    WriteFile(file, "<title>Soubor</title><p>Text ze souboru</p>");
    std::string address = "file:///" + file;
    for (char& c : address)
        if (c == '\\')
            c = '/';
    struct Case
    {
        std::string Page, Caption, Text;
    } cases[] = {
        {file, "Soubor", "Text ze souboru"},
        {address, "Soubor", "Text ze souboru"},
        // Nothing is fetched from the network, and a missing file is said to be missing.
        {"https://127.0.0.1:1/novinky.htm", "Vistrel",
         "Stránku z adresy https://127.0.0.1:1/novinky.htm nelze zobrazit: zobrazují se jen stránky uložené v počítači."},
        {file + ".chybi", "Vistrel", "Stránku " + file + ".chybi nelze otevřít."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Page);
        std::string text, caption;
        std::thread user([&] {
            HWND window = testkit::WaitForWindow(nullptr, VISTREL_WINDOW_CLASS, 30000);
            if (!window)
                return;
            WaitForPage(window);
            text = testkit::GetItemText(window, VISTREL_TEXT_ID);
            caption = testkit::GetText(window);
            PostMessageA(window, WM_CLOSE, 0, 0);
            testkit::WaitFor([&] { return !IsWindow(window); });
        });
        CHtmlDialog dlg(c.Page.c_str(), nullptr, 0);
        EXPECT_EQ(0, dlg.DoModal());
        user.join();
        EXPECT_EQ(c.Caption, caption);
        EXPECT_EQ(c.Text, text);
        EXPECT_EQ(VT_EMPTY, dlg.m_Result.vt);
    }
}
