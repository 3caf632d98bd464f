#include "TestVerze.h"

#include <wininet.h>
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "HtmlDialog.h"
#include "VigrelShared.h"
#include "afxapp.h"
#include "afxframe.h"
#include "afxmsg.h"
#include "afxseams.h"
#include "ptools.h"
#include "trace.h"
#include "regtransfer.h"

CTestVerze TestVerze;

namespace {

const char* const NazevAgenta = "Programy KALMERO - Vyhledani aktualizaci";
const char* const SekceNastaveni = "Aktualizace";
const char* const HodnotaAutomaticky = "Automaticky vyhledavat";
const char* const HodnotaIgnorovatCD = "Ignorovat CD";
const char* const HodnotaIgnorovatDo = "Ignorovat do";
const char* const HodnotaPadCisloCD = "PadCisloCD";
const char* const HodnotaServer = "Server";
const char* const HodnotaPort = "Port";

// The maker's update server and support address.
const char* const VychoziServer = "www.kalmero.cz";
const char* const EmailPodpory = "podpora@kalmero.cz";

const char* const TitulekVysledku = "Vyhledání aktualizací";
const char* const TextInterniChyba =
    "Díky interní chybě nelze vyhledat aktualizce.\nKontaktujte prosím společnost KALMERO.";
const char* const TextNedostupny =
    "Vyhledání aktualizací selhalo, internet je nedostupný. Ověřte prosím, že je počítač připojen k internetu a "
    "funguje procházení www stránek.";
const char* const TextAktualni = "Používáte aktuální verze programů KALMERO.\nŽádná aktualizace není k dispozici.";
const char* const TextUpozorneniPad =
    "V programech KALMERO došlo k pádu díky chybě, která je pravděpodobně opravena v aktuální novější verzi "
    "KALMERO CD.\nV dalším kroku prosím proveďte aktualizaci. Děkujeme.";
const char* const TitulekUpozorneniPad = "Upozornění na aktualizaci programů KALMERO";

const char* const ZnackaZacatek = "<!--StahnoutZacatek-->";
const char* const ZnackaKonec = "<!--StahnoutKonec-->";

// The page is read into a buffer of this size (one byte is kept for the terminating zero).
const DWORD VelikostStranky = 100000;
// How long one network step may take before the search gives up.
const DWORD LimitSiteMs = 30000;

LONG Cti(volatile LONG& flag)
{
    return InterlockedCompareExchange(&flag, 0, 0);
}
void Nastav(volatile LONG& flag, LONG value)
{
    InterlockedExchange(&flag, value);
}

// Today's local date as day, month and year.
void Dnes(int& day, int& month, int& year)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    day = now.wDay;
    month = now.wMonth;
    year = now.wYear;
}

// Plain digits: also used while static objects are made, before any locale helper is ready.
void FormatDatum(int day, int month, int year, char* buffer, int size)
{
    snprintf(buffer, size, "%d.%d.%d", day, month, year);
}

// "day.month.year"; FALSE when a part is missing or 0.
BOOL PrectiDatum(const char* text, int& day, int& month, int& year)
{
    char part[20];
    int values[3];
    for (int i = 0; i < 3; ++i) {
        GetToken(i + 1, text, ".", part, sizeof(part));
        values[i] = atoi(part);
        if (values[i] <= 0)
            return FALSE;
    }
    day = values[0];
    month = values[1];
    year = values[2];
    return TRUE;
}

// Reads the lines of a small text file (without their line ends).
BOOL NactiRadky(const char* path, CString* lines, int count)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return FALSE;
    char line[1024];
    for (int i = 0; i < count; ++i) {
        lines[i].Empty();
        if (!fgets(line, sizeof(line), file))
            continue;
        size_t n = strlen(line);
        while (n && (line[n - 1] == '\n' || line[n - 1] == '\r'))
            line[--n] = 0;
        lines[i] = line;
    }
    fclose(file);
    return TRUE;
}

class CInternetHandle
{
public:
    explicit CInternetHandle(HINTERNET handle = nullptr) : m_h(handle) {}
    ~CInternetHandle()
    {
        if (m_h)
            InternetCloseHandle(m_h);
    }
    operator HINTERNET() const { return m_h; }

private:
    HINTERNET m_h;
    CInternetHandle(const CInternetHandle&);
    CInternetHandle& operator=(const CInternetHandle&);
};

}  // namespace

// ---- page and version routines ----------------------------------------------------------

void FormatVerze(VERZE version, char* buffer, int size)
{
    if (LOWORD(version))
        snprintf(buffer, size, "%d.%d", (int)HIWORD(version), (int)LOWORD(version));
    else
        snprintf(buffer, size, "%d", (int)HIWORD(version));
}

BOOL NajdiZnacku(const char* page, const char* name, CString& text)
{
    CALL_STACK_MESSAGE("NajdiZnacku(, %s, )", name);
    text.Empty();
    CString start, end;
    start.Format("<%s>", name);
    end.Format("</%s>", name);
    const char* from = strstr(page, start);
    const char* to = strstr(page, end);
    if (!from || !to)
        return FALSE;
    from += start.GetLength();
    if (to < from)
        return TRUE;
    text = CString(from, (int)(to - from));
    return TRUE;
}

VERZE CTestVerze::PrevedVerzi(const char* text, BOOL* valid)
{
    CALL_STACK_MESSAGE("CTestVerze::PrevedVerzi(%s, )", text ? text : "");
    char buffer[100];
    lstrcpynA(buffer, text ? text : "", sizeof(buffer));
    BOOL ok = TRUE;
    char* split = nullptr;
    for (char* p = buffer; *p; ++p) {
        if (isdigit((unsigned char)*p))
            continue;
        if (*p == '.' && !split && isdigit((unsigned char)p[1])) {
            split = p;
            continue;
        }
        TRACE_ERROR("Verze ma nepredpokladany format (ocekava se xx nebo xx.yy). Obdrzeno: " << (text ? text : ""));
        ok = FALSE;
        *p = 0;
        break;
    }
    unsigned long long major = 0, minor = 0;
    char* p = buffer;
    for (; *p && p != split; ++p)
        if (major <= 0xFFFFFFFFull)
            major = major * 10 + (*p - '0');
    if (split)
        for (p = split + 1; *p; ++p)
            if (minor <= 0xFFFFFFFFull)
                minor = minor * 10 + (*p - '0');
    if (major > 0xFFFF || minor > 0xFFFF) {
        if (ok)
            TRACE_ERROR("Verze ma nepredpokladany format (ocekava se xx nebo xx.yy). Obdrzeno: " << (text ? text : ""));
        ok = FALSE;
    }
    if (valid)
        *valid = ok;
    return (VERZE)((DWORD)major * 65536u + (DWORD)(minor % 65536u));
}

BOOL CTestVerze::SkrytOdkazStahnout(char* page)
{
    CALL_STACK_MESSAGE("CTestVerze::SkrytOdkazStahnout()");
    char* start = strstr(page, ZnackaZacatek);
    char* end = strstr(page, ZnackaKonec);
    if (!start || !end) {
        TRACE_ERROR("CTestVerze::SkrytOdkazStahnout - signatura nenalezena!");
        return FALSE;
    }
    for (char* p = start + strlen(ZnackaZacatek); p < end; ++p)
        *p = ' ';
    return TRUE;
}

// ---- the object -------------------------------------------------------------------------

CTestVerze::CTestVerze()
    : Vlakno(nullptr), Dokonceno(0), Inicializovano(FALSE), InicializaceVolana(FALSE), BezDotazu(0),
      InstalujeVolajici(FALSE), ZpravaJeChyba(FALSE), CisloCD(0), NalezenaVerze(0), IgnorovatCD(0), PadCisloCD(0),
      AutomatickyVyhledavat(1), Automaticke(0), VysledekPripraven(0), HlavniOkno(nullptr), Server(VychoziServer),
      Port(INTERNET_DEFAULT_HTTPS_PORT), m_hHlavniOknoProgramu(nullptr), m_Konec(0)
{
    int day, month, year;
    Dnes(day, month, year);
    FormatDatum(day, month, year, IgnorovatDo, sizeof(IgnorovatDo));
}

CTestVerze::~CTestVerze()
{
    // A search still running is told to stop and waited for: a thread killed in the middle
    // could leave the call-stack list locked.
    Nastav(m_Konec, 1);
    if (Vlakno) {
        WaitForSingleObject(Vlakno, INFINITE);
        CloseHandle(Vlakno);
        Vlakno = nullptr;
    }
}

BOOL CTestVerze::Inicializace(const char* sharedFolder, BOOL instalujeVolajici)
{
    CALL_STACK_MESSAGE("CTestVerze::Inicializace(%s, %d)", sharedFolder ? sharedFolder : "", instalujeVolajici);
    if (InicializaceVolana) {
        TRACE_ERROR("CTestVerze::Inicializace() - metodu lze zavolat pouze jednou!");
        return FALSE;
    }
    InicializaceVolana = TRUE;
    if (!sharedFolder || !sharedFolder[0]) {
        TRACE_ERROR("CTestVerze::Inicializace() - prazdna cesta do adresare Spolecne!");
        return FALSE;
    }
    AdresarSpolecne = sharedFolder;
    AddBackslashCStr(AdresarSpolecne);
    if (!NacistCisloCD() || !NacistRegister())
        return FALSE;
    InstalujeVolajici = instalujeVolajici;
    NacistNastaveni();
    Inicializovano = TRUE;
    return TRUE;
}

BOOL CTestVerze::NacistCisloCD()
{
    CALL_STACK_MESSAGE("CTestVerze::NacistCisloCD()");
    CString path = AdresarSpolecne + "CisloCD.txt";
    CString line;
    if (!NactiRadky(path, &line, 1)) {
        TRACE_ERROR("CTestVerze::NacistCisloCD() - nenalezen soubor " << (const char*)path);
        return FALSE;
    }
    BOOL valid = FALSE;
    VERZE cd = PrevedVerzi(line, &valid);
    if (cd <= 0xFFFF || !valid)
        TRACE_ERROR("CTestVerze::NacistCisloCD() - chybny obsah souboru " << (const char*)path);
    if (cd <= 0xFFFF)
        return FALSE;
    CisloCD = cd;
    return TRUE;
}

BOOL CTestVerze::NacistRegister()
{
    CALL_STACK_MESSAGE("CTestVerze::NacistRegister()");
    CString path = AdresarSpolecne + "Registrace\\register.txt";
    CString lines[3];
    if (!NactiRadky(path, lines, 3)) {
        TRACE_ERROR("CTestVerze::NacistRegister() - nenalezen soubor " << (const char*)path);
        return FALSE;
    }
    if (lines[1].IsEmpty()) {
        TRACE_ERROR("CTestVerze::NacistRegister() - prazdny nazev registru v souboru " << (const char*)path);
        return FALSE;
    }
    if (lines[2].IsEmpty() && lines[1] != "KALMERO") {
        TRACE_ERROR("CTestVerze::NacistRegister() - bez kodu edice musi byt nazev registru KALMERO, soubor "
                    << (const char*)path);
        return FALSE;
    }
    NazevProgramu = lines[0];
    NazevRegistru = lines[1];
    KodEdice = lines[2];
    return TRUE;
}

void CTestVerze::NacistNastaveni()
{
    CALL_STACK_MESSAGE("CTestVerze::NacistNastaveni()");
    DWORD value;
    if (RegTransferDword(1, NazevRegistru, SekceNastaveni, "", HodnotaAutomaticky, &value))
        AutomatickyVyhledavat = value;
    if (RegTransferDword(1, NazevRegistru, SekceNastaveni, "", HodnotaIgnorovatCD, &value))
        IgnorovatCD = value;
    CString text;
    if (RegTransferCString(1, NazevRegistru, SekceNastaveni, "", HodnotaIgnorovatDo, &text) &&
        text.GetLength() < (int)sizeof(IgnorovatDo))
        lstrcpynA(IgnorovatDo, text, sizeof(IgnorovatDo));
    if (RegTransferDword(1, NazevRegistru, SekceNastaveni, "", HodnotaPadCisloCD, &value))
        PadCisloCD = value;
    if (RegTransferCString(1, NazevRegistru, SekceNastaveni, "", HodnotaServer, &text) && !text.IsEmpty())
        Server = text;
    if (RegTransferDword(1, NazevRegistru, SekceNastaveni, "", HodnotaPort, &value) && value > 0 && value <= 0xFFFF)
        Port = value;
}

void CTestVerze::UlozitNastaveni()
{
    CALL_STACK_MESSAGE("CTestVerze::UlozitNastaveni()");
    RegTransferDword(0, NazevRegistru, SekceNastaveni, "", HodnotaIgnorovatCD, &IgnorovatCD);
    RegTransferString(0, NazevRegistru, SekceNastaveni, "", HodnotaIgnorovatDo, IgnorovatDo, sizeof(IgnorovatDo));
    RegTransferDword(0, NazevRegistru, SekceNastaveni, "", HodnotaPadCisloCD, &PadCisloCD);
}

void CTestVerze::NastavIgnorovani(BOOL datum, BOOL verze, VERZE version)
{
    CALL_STACK_MESSAGE("CTestVerze::NastavIgnorovani(%d, %d, %lu)", datum, verze, (unsigned long)version);
    if (datum) {
        SYSTEMTIME today;
        GetLocalTime(&today);
        today.wHour = today.wMinute = today.wSecond = today.wMilliseconds = 0;
        FILETIME time;
        SystemTimeToFileTime(&today, &time);
        ULARGE_INTEGER t;
        t.LowPart = time.dwLowDateTime;
        t.HighPart = time.dwHighDateTime;
        t.QuadPart += 24ull * 3600ull * 10000000ull;
        time.dwLowDateTime = t.LowPart;
        time.dwHighDateTime = t.HighPart;
        SYSTEMTIME tomorrow;
        FileTimeToSystemTime(&time, &tomorrow);
        FormatDatum(tomorrow.wDay, tomorrow.wMonth, tomorrow.wYear, IgnorovatDo, sizeof(IgnorovatDo));
    }
    if (verze)
        IgnorovatCD = version;
    UlozitNastaveni();
}

CString CTestVerze::DejAdresuNovinek() const
{
    CString path = "/soubory/aktualizace/novinky";
    if (!KodEdice.IsEmpty())
        path += "_" + KodEdice;
    path += ".htm";
    path.MakeLower();
    return path;
}

// An automatic search is off, or waits for a later day.
BOOL CTestVerze::AutomatickeHledaniDnesBezi()
{
    if (PadCisloCD)
        return TRUE;
    if (!AutomatickyVyhledavat)
        return FALSE;
    int day, month, year, d, m, y;
    if (!PrectiDatum(IgnorovatDo, day, month, year))
        return TRUE;
    Dnes(d, m, y);
    if (year != y)
        return year < y;
    if (month != m)
        return month < m;
    return day <= d;
}

void CTestVerze::OnUpdateVyhledatAktualizace(BOOL automaticke, BOOL bezDotazu)
{
    CALL_STACK_MESSAGE("CTestVerze::OnUpdateVyhledatAktualizace(%d, %d)", automaticke, bezDotazu);
    if (automaticke)
        PozadejOdeslaniHlaseni();
    if (!Inicializovano) {
        TRACE_ERROR("CTestVerze::OnUpdateVyhledatAktualizace() - inicializace objektu selhala, volani metody bude "
                    "ignorovano.");
        if (automaticke)
            return;
        Zprava = TextInterniChyba;
        ZpravaJeChyba = TRUE;
        Nastav(VysledekPripraven, 1);
        Nastav(Dokonceno, 1);
        return;
    }
    if (automaticke && !AutomatickeHledaniDnesBezi())
        return;
    Nastav(Automaticke, automaticke ? 1 : 0);
    Nastav(BezDotazu, bezDotazu ? 1 : 0);
    if (Vlakno) {
        if (!automaticke)
            TRACE_ERROR("CTestVerze::OnUpdateVyhledatAktualizace() - k tomuto stavu by nemelo dojit, vlakno nemel kdo "
                        "spustit!");
        return;
    }
    Novinky.Empty();
    OdkazExe.Empty();
    Nastav(VysledekPripraven, 0);
    Nastav(Dokonceno, 0);
    NalezenaVerze = 0;
    HlavniOkno = m_hHlavniOknoProgramu;
    if (!HlavniOkno && AfxGetApp() && AfxGetApp()->m_pMainWnd)
        HlavniOkno = AfxGetApp()->m_pMainWnd->GetSafeHwnd();
    Vlakno = CreateTracedThread(nullptr, 0, VlaknoProc, this, 0, nullptr);
    if (!Vlakno)
        TRACE_ERROR("Nelze vytvorit thread pro test na novou verzi.");
}

void CTestVerze::DejStavPolozkyMenu(BOOL& enabled, CString& text)
{
    if (!InicializaceVolana)
        TRACE_ERROR("CTestVerze::OnUpdateVyhledatAktualizace() - pred pouzitim objektu je nutne zavolat metodu "
                    "Inicializace()!");
    BOOL userSearch = Vlakno && !Cti(Automaticke);
    enabled = Inicializovano && !userSearch;
    text = (enabled || !Inicializovano) ? "&Vyhledat aktualizace..." : "Aktualizace se vyhledávají, čekejte prosím...";
}

void CTestVerze::OnUpdateVyhledatAktualizace(CCmdUI* pCmdUI)
{
    BOOL enabled = FALSE;
    CString text;
    DejStavPolozkyMenu(enabled, text);
    pCmdUI->Enable(enabled);
    pCmdUI->SetText(text);
}

// ---- the search thread ------------------------------------------------------------------

DWORD WINAPI CTestVerze::VlaknoProc(LPVOID parameter)
{
    CCallStack stack;
    static_cast<CTestVerze*>(parameter)->VlaknoVyhledatAktualizace();
    return 0;
}

BOOL CTestVerze::TestPripojeni()
{
    CALL_STACK_MESSAGE("CTestVerze::TestPripojeni()");
    DWORD flags = 0;
    if (!InternetGetConnectedState(&flags, 0))
        return FALSE;
    CString address;
    address.Format("https://%s:%lu/", (const char*)Server, (unsigned long)Port);
    return InternetCheckConnectionA(address, FLAG_ICC_FORCE_CONNECTION, 0);
}

void CTestVerze::VlaknoVyhledatAktualizace()
{
    CALL_STACK_MESSAGE("CTestVerze::VlaknoVyhledatAktualizace()");
    if (!TestPripojeni()) {
        Zprava = TextNedostupny;
        ZpravaJeChyba = TRUE;
        DokonciHledani();
        return;
    }
    Zprava.Format("Vyhledání aktualizací selhalo.\nNepodařilo se připojit k serveru %s.", (const char*)Server);
    ZpravaJeChyba = TRUE;

    char* page = new char[VelikostStranky];
    page[0] = 0;
    BOOL read = FALSE;
    DWORD status = 0;
    {
        CInternetHandle session(InternetOpenA(NazevAgenta, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
        if (session) {
            DWORD limit = LimitSiteMs;
            InternetSetOptionA(session, INTERNET_OPTION_CONNECT_TIMEOUT, &limit, sizeof(limit));
            InternetSetOptionA(session, INTERNET_OPTION_SEND_TIMEOUT, &limit, sizeof(limit));
            InternetSetOptionA(session, INTERNET_OPTION_RECEIVE_TIMEOUT, &limit, sizeof(limit));
        }
        CInternetHandle connection(
            session && !Cti(m_Konec)
                ? InternetConnectA(session, Server, (INTERNET_PORT)Port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0)
                : nullptr);
        // Certificates are checked as always: no flag here lets an unknown or wrong one pass.
        CInternetHandle request(connection && !Cti(m_Konec)
                                    ? HttpOpenRequestA(connection, "GET", DejAdresuNovinek(), nullptr, nullptr, nullptr,
                                                       INTERNET_FLAG_SECURE | INTERNET_FLAG_RELOAD |
                                                           INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI |
                                                           INTERNET_FLAG_NO_COOKIES,
                                                       0)
                                    : nullptr);
        if (request && !Cti(m_Konec) && HttpSendRequestA(request, nullptr, 0, nullptr, 0)) {
            DWORD size = sizeof(status);
            if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
                status = 0;
            if (status == HTTP_STATUS_OK) {
                // One page of at most VelikostStranky - 1 bytes; the rest of a longer one is not read.
                DWORD total = 0;
                read = TRUE;
                while (total < VelikostStranky - 1 && !Cti(m_Konec)) {
                    DWORD got = 0;
                    if (!InternetReadFile(request, page + total, VelikostStranky - 1 - total, &got)) {
                        read = FALSE;
                        break;
                    }
                    if (got == 0)
                        break;
                    total += got;
                }
                page[total] = 0;
            }
        }
    }
    if (read && !Cti(m_Konec)) {
        VyhodnotStranku(page);
    } else if (status != 0 && status != HTTP_STATUS_OK) {
        // The server answered, but not with the page: its answer is not a news page.
        TRACE_ERROR("Server aktualizaci vratil stav " << status << " pro " << (const char*)DejAdresuNovinek());
        Zprava.Format("Vyhledání aktualizací selhalo díky interní chybě na serveru %s. Kontaktujte nás prosím "
                      "prostřednictvím emailu %s a dejte nám o chybě vědět. Děkujeme.",
                      (const char*)Server, EmailPodpory);
        ZpravaJeChyba = TRUE;
    }
    delete[] page;
    DokonciHledani();
}

void CTestVerze::VyhodnotStranku(char* page)
{
    CALL_STACK_MESSAGE("CTestVerze::VyhodnotStranku()");
    SkrytOdkazStahnout(page);
    CString exe, title;
    if (NajdiZnacku(page, "exeurl", exe) && NajdiZnacku(page, "title", title) && title.GetLength() <= 20) {
        BOOL valid = FALSE;
        VERZE version = PrevedVerzi(title, &valid);
        if (!valid)
            TRACE_ERROR("V souboru novinky na serveru je cislo verze v invalidnim tvaru. Hodnota: " << (const char*)title);
        if (version > 0xFFFF) {
            NalezenaVerze = version;
            if (CisloCD < version) {
                Novinky = page;
                OdkazExe = exe;
                ZpravaJeChyba = FALSE;
            } else {
                Zprava = TextAktualni;
                ZpravaJeChyba = FALSE;
            }
            NastavIgnorovani(TRUE, FALSE, 0);
        }
    }
    if (!NalezenaVerze) {
        Zprava.Format("Vyhledání aktualizací selhalo díky interní chybě na serveru %s. Kontaktujte nás prosím "
                      "prostřednictvím emailu %s a dejte nám o chybě vědět. Děkujeme.",
                      (const char*)Server, EmailPodpory);
        ZpravaJeChyba = TRUE;
    }
}

// The last step of the thread: the hand-over to the user-interface thread.
void CTestVerze::DokonciHledani()
{
    if (Cti(m_Konec)) {
        Nastav(Dokonceno, 1);
        return;
    }
    // An automatic search that found nothing newer ends silently.
    if (Cti(Automaticke) && Novinky.IsEmpty()) {
        Nastav(Dokonceno, 1);
        return;
    }
    Nastav(VysledekPripraven, 1);
    if (HlavniOkno)
        PostMessageA(HlavniOkno, WM_USER, 0, 0);
    Nastav(Dokonceno, 1);
}

// ---- the result -------------------------------------------------------------------------

BOOL CTestVerze::ZobrazitVysledek()
{
    if (!Cti(Dokonceno))
        return FALSE;
    CALL_STACK_MESSAGE("CTestVerze::ZobrazitVysledek()");
    if (Vlakno) {
        // The thread has nothing left to do but return: it is waited for, never killed.
        WaitForSingleObject(Vlakno, INFINITE);
        CloseHandle(Vlakno);
        Vlakno = nullptr;
    }
    BOOL automaticke = Cti(Automaticke) != 0;
    if (automaticke && IgnorovatCD && IgnorovatCD == NalezenaVerze && !(PadCisloCD && PadCisloCD < NalezenaVerze))
        Nastav(VysledekPripraven, 0);
    if (!InterlockedExchange(&VysledekPripraven, 0))
        return FALSE;

    if (Novinky.IsEmpty()) {
        AfxShowMessageBox(HlavniOkno, Zprava, TitulekVysledku,
                          MB_OK | (ZpravaJeChyba ? MB_ICONWARNING : MB_ICONINFORMATION));
        return FALSE;
    }

    BOOL install = Cti(BezDotazu) != 0;
    if (!install) {
        if (automaticke && PadCisloCD && PadCisloCD < NalezenaVerze) {
            AfxShowMessageBox(HlavniOkno, TextUpozorneniPad, TitulekUpozorneniPad, MB_OK | MB_ICONWARNING);
            PadCisloCD = 0;
            UlozitNastaveni();
        }
        CNovaVerzeDlg dlg(NazevProgramu, CisloCD, NalezenaVerze, Novinky, CWnd::FromHandle(HlavniOkno));
        install = dlg.DoModal() == IDOK;
        if (dlg.m_Ignorovano) {
            IgnorovatCD = NalezenaVerze;
            UlozitNastaveni();
        }
    }
    if (!install)
        return FALSE;
    IgnorovatCD = 0;
    if (InstalujeVolajici)
        return TRUE;
    CString program = AdresarSpolecne + "Wendor.exe";
    HINSTANCE started = ShellExecuteA(HlavniOkno, "open", program, "/a", nullptr, SW_SHOWNORMAL);
    if ((INT_PTR)started <= 32) {
        CString text;
        text.Format("Nezdařilo se spuštění programu '%s'.\nChyba číslo %d.\n\nNapište nám prosím na e-mail ",
                    (const char*)program, (int)(INT_PTR)started);
        text += EmailPodpory;
        text += ".";
        AfxShowMessageBox(HlavniOkno, text, "Chyba", MB_OK | MB_ICONWARNING);
    }
    return FALSE;
}

// ---- the dialog -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CNovaVerzeDlg, CDialog)
    ON_COMMAND(ID_NV_ZOBRAZIT_ZMENY, OnZobrazitZmeny)
    ON_BN_CLICKED(IDC_NV_IGNOROVAT, OnIgnorovat)
END_MESSAGE_MAP()

CNovaVerzeDlg::CNovaVerzeDlg(const char* programFamily, VERZE ownVersion, VERZE newVersion, const char* page,
                             CWnd* parent)
    : CDialog(IDD_NOVA_VERZE, parent), m_NazevProgramu(programFamily), m_VlastniVerze(ownVersion),
      m_NovaVerze(newVersion), m_Novinky(page), m_Ignorovano(FALSE)
{
}

CNovaVerzeDlg::~CNovaVerzeDlg()
{
}

BOOL CNovaVerzeDlg::OnInitDialog()
{
    CALL_STACK_MESSAGE("CNovaVerzeDlg::OnInitDialog()");
    CDialog::OnInitDialog();
    CWnd* heading = GetDlgItem(IDC_NV_NADPIS);
    LOGFONTA font;
    if (heading && heading->GetFont() && heading->GetFont()->GetLogFont(&font)) {
        font.lfWeight = FW_BOLD;
        m_TucnePismo.CreateFontIndirect(&font);
        heading->SetFont(&m_TucnePismo);
    }
    if (m_Odkaz.SubclassDlgItem(IDC_NV_ODKAZ, this)) {
        m_Odkaz.SetCommandID(ID_NV_ZOBRAZIT_ZMENY);
        // The link is as wide as its text, so that only the text takes clicks.
        char text[100];
        m_Odkaz.GetWindowText(text, sizeof(text));
        HDC dc = ::GetDC(m_Odkaz.m_hWnd);
        HGDIOBJ old = ::SelectObject(dc, (HGDIOBJ)m_Odkaz.SendMessage(WM_GETFONT));
        SIZE size;
        if (::GetTextExtentPoint32A(dc, text, lstrlenA(text), &size)) {
            RECT rc;
            ::GetWindowRect(m_Odkaz.m_hWnd, &rc);
            ::SetWindowPos(m_Odkaz.m_hWnd, nullptr, 0, 0, size.cx, rc.bottom - rc.top,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ::SelectObject(dc, old);
        ::ReleaseDC(m_Odkaz.m_hWnd, dc);
    }
    char format[200], text[300];
    ::GetWindowTextA(m_hWnd, format, sizeof(format));
    FormatBuffer(text, sizeof(text), format, (const char*)m_NazevProgramu);
    ::SetWindowTextA(m_hWnd, text);
    GetDlgItemText(IDC_NV_NADPIS, format, sizeof(format));
    FormatBuffer(text, sizeof(text), format, (const char*)m_NazevProgramu);
    SetDlgItemText(IDC_NV_NADPIS, text);
    char version[32];
    FormatVerze(m_VlastniVerze, version, sizeof(version));
    GetDlgItemText(IDC_NV_VASE_VERZE, format, sizeof(format));
    FormatBuffer(text, sizeof(text), format, version);
    SetDlgItemText(IDC_NV_VASE_VERZE, text);
    FormatVerze(m_NovaVerze, version, sizeof(version));
    GetDlgItemText(IDC_NV_NOVA_VERZE, format, sizeof(format));
    FormatBuffer(text, sizeof(text), format, version);
    SetDlgItemText(IDC_NV_NOVA_VERZE, text);
    return TRUE;
}

void CNovaVerzeDlg::OnZobrazitZmeny()
{
    CALL_STACK_MESSAGE("CNovaVerzeDlg::OnZobrazitZmeny()");
    CHtmlDialog html(m_Novinky, this, 1);
    html.DoModal();
}

void CNovaVerzeDlg::OnIgnorovat()
{
    m_Ignorovano = TRUE;
    EndDialog(IDCANCEL);
}
