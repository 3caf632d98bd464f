#include "ptools.h"

#include <cmath>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "commdef.h"
#include "str.h"
#include "trace.h"

// ---------------------------------------------------------------------------------------
// Formatting with the user's numeric conventions

namespace {

// The numeric conventions of the user's default locale, read once; the process's C locale
// is left alone.
struct NumericLocale
{
    char decimal[8];

    NumericLocale()
    {
        if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, sizeof(decimal)) <= 1)
            StrCpyN(decimal, ".", sizeof(decimal));
    }
};

const NumericLocale& UserNumericLocale()
{
    static NumericLocale locale;
    return locale;
}

// Appends one conversion formatted in the C locale.
void AppendPiece(std::string& out, const char* spec, ...)
{
    char small[128];
    va_list args;
    va_start(args, spec);
    va_list again;
    va_copy(again, args);
    int n = vsnprintf(small, sizeof(small), spec, args);
    if (n >= 0 && n < static_cast<int>(sizeof(small)))
        out.append(small, n);
    else if (n >= 0)
    {
        std::string big(n + 1, '\0');
        vsnprintf(&big[0], n + 1, spec, again);
        out.append(big.data(), n);
    }
    va_end(again);
    va_end(args);
}

// printf with the locale's decimal separator in floating-point conversions. Each conversion
// is formatted on its own in the C locale, and only the point of a floating-point result is
// replaced, so texts and integers pass unchanged.
void FormatLocale(std::string& out, const char* format, va_list args)
{
    const char* decimal = UserNumericLocale().decimal;
    const char* p = format;
    while (*p)
    {
        if (*p != '%')
        {
            const char* run = p;
            while (*p && *p != '%')
                ++p;
            out.append(run, p - run);
            continue;
        }
        const char* start = p++;
        if (*p == '%')
        {
            out += '%';
            ++p;
            continue;
        }
        std::string spec = "%";
        while (*p && strchr("-+ #0", *p))
            spec += *p++;
        if (*p == '*')
        {
            int width = va_arg(args, int);
            spec += std::to_string(width);
            ++p;
        }
        else
            while (*p >= '0' && *p <= '9')
                spec += *p++;
        if (*p == '.')
        {
            spec += *p++;
            if (*p == '*')
            {
                int precision = va_arg(args, int);
                // A negative precision counts as none.
                if (precision < 0)
                    spec.erase(spec.size() - 1);
                else
                    spec += std::to_string(precision);
                ++p;
            }
            else
                while (*p >= '0' && *p <= '9')
                    spec += *p++;
        }
        enum { lenNone, lenChar, lenShort, lenLong, lenLongLong, lenLongDouble, lenIntMax, lenSize } length = lenNone;
        if (p[0] == 'h' && p[1] == 'h') { length = lenChar; p += 2; }
        else if (p[0] == 'h') { length = lenShort; ++p; }
        else if (p[0] == 'l' && p[1] == 'l') { length = lenLongLong; p += 2; }
        else if (p[0] == 'l' || p[0] == 'w') { length = lenLong; ++p; }
        else if (p[0] == 'L') { length = lenLongDouble; ++p; }
        else if (p[0] == 'q') { length = lenLongLong; ++p; }
        else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') { length = lenLongLong; p += 3; }
        else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') { length = lenNone; p += 3; }
        else if (p[0] == 'I' || p[0] == 'z' || p[0] == 't') { length = lenSize; ++p; }
        else if (p[0] == 'j') { length = lenIntMax; ++p; }
        char conversion = *p;
        if (!conversion)
        {
            out.append(start);
            break;
        }
        ++p;
        switch (conversion)
        {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
        {
            bool isSigned = conversion == 'd' || conversion == 'i';
            if (length == lenLongLong || length == lenIntMax)
            {
                spec += "ll";
                spec += conversion;
                AppendPiece(out, spec.c_str(), va_arg(args, long long));
            }
            else
            {
                int value = va_arg(args, int);
                if (length == lenChar) value = isSigned ? static_cast<signed char>(value) : static_cast<unsigned char>(value);
                if (length == lenShort) value = isSigned ? static_cast<short>(value) : static_cast<unsigned short>(value);
                spec += conversion;
                AppendPiece(out, spec.c_str(), value);
            }
            break;
        }
        case 'c':
            spec += 'c';
            AppendPiece(out, spec.c_str(), va_arg(args, int));
            break;
        case 's':
            if (length == lenLong)
            {
                spec += "ls";
                AppendPiece(out, spec.c_str(), va_arg(args, const wchar_t*));
            }
            else
            {
                spec += 's';
                AppendPiece(out, spec.c_str(), va_arg(args, const char*));
            }
            break;
        case 'S':
            spec += "ls";
            AppendPiece(out, spec.c_str(), va_arg(args, const wchar_t*));
            break;
        case 'p':
            spec += 'p';
            AppendPiece(out, spec.c_str(), va_arg(args, void*));
            break;
        case 'n':
            *va_arg(args, int*) = static_cast<int>(out.size());
            break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
        {
            size_t before = out.size();
            if (length == lenLongDouble)
            {
                spec += 'L';
                spec += conversion;
                AppendPiece(out, spec.c_str(), va_arg(args, long double));
            }
            else
            {
                spec += conversion;
                AppendPiece(out, spec.c_str(), va_arg(args, double));
            }
            size_t point = out.find('.', before);
            if (point != std::string::npos) out.replace(point, 1, decimal);
            break;
        }
        default:
            // Not a conversion: shown as written.
            out.append(start, p - start);
            break;
        }
    }
}

}  // namespace

const char* LocaleDecimalSeparator()
{
    return UserNumericLocale().decimal;
}

int FormatCString(CString& text, const char* format, ...)
{
    std::string formatted;
    va_list args;
    va_start(args, format);
    FormatLocale(formatted, format, args);
    va_end(args);

    // The string's room grows in steps of 4096 characters; a room beyond a million is a
    // runaway text, not a real one.
    int length = static_cast<int>(formatted.size());
    long long room = 4096;
    while (room < static_cast<long long>(formatted.size()) + 1)
    {
        if (room > 1000000) break;
        room += 4096;
    }
    if (room > 1000000) TRACE_C("Prilis velky buffer, pravdepodobne jde o chybu.");
    char* buffer = text.GetBuffer(static_cast<int>(room) - 1);
    if (!buffer) TRACE_C("Nedostatek pameti!");
    memcpy(buffer, formatted.data(), length);
    buffer[length] = '\0';
    text.ReleaseBuffer(length);
    return length;
}

int FormatBuffer(char* buffer, int size, const char* format, ...)
{
    if (size <= 0) return -1;
    std::string formatted;
    va_list args;
    va_start(args, format);
    FormatLocale(formatted, format, args);
    va_end(args);
    StrCpyN(buffer, formatted.c_str(), size);
    return formatted.size() < static_cast<size_t>(size) ? static_cast<int>(formatted.size()) : -1;
}

// ---------------------------------------------------------------------------------------
// Rounding. The NaN test comes first: the main program traps invalid operations, and an
// ordered comparison with a NaN is one.

int RoundToInt(double value)
{
    if (std::isnan(value) || value <= -2147483648.0) return INT32_MIN;
    if (value >= 2147483647.0) return INT32_MAX;
    return value >= 0 ? static_cast<int>(value + 0.5) : static_cast<int>(value - 0.5);
}

double RoundToDecimals(double value, int decimals)
{
    if (std::isnan(value) || value <= -2147483648.0) return -2147483648.0;
    if (value >= 2147483647.0) return 2147483647.0;
    double scale = pow(10.0, decimals);
    return ceil(value * scale - 0.49) / scale;
}

// ---------------------------------------------------------------------------------------
// Paths

namespace {

inline bool IsPathSeparator(char c)
{
    return c == '\\' || c == ':';
}

// The last "\" or ":" of the path, or null.
const char* LastSeparator(const char* path)
{
    const char* last = NULL;
    for (const char* p = path; *p; ++p)
        if (IsPathSeparator(*p)) last = p;
    return last;
}

}  // namespace

void AddBackslash(const char* source, char* destination)
{
    size_t length = strlen(source);
    if (destination != source) memmove(destination, source, length + 1);
    if (length == 0 || IsPathSeparator(destination[length - 1])) return;
    destination[length] = '\\';
    destination[length + 1] = '\0';
}

void AddBackslashCStr(CString& path)
{
    int length = path.GetLength();
    if (length == 0 || IsPathSeparator(path[length - 1])) return;
    path += '\\';
}

void GetFileExtension(const char* path, char* extension)
{
    const char* dot = strrchr(path, '.');
    StrCpyN(extension, dot ? dot + 1 : "", 4);
}

void GetFileExtensionAll(const char* path, char* extension)
{
    const char* dot = strrchr(path, '.');
    strcpy(extension, dot ? dot + 1 : "");
}

void GetFileName(const char* path, char* name)
{
    const char* separator = LastSeparator(path);
    memmove(name, separator ? separator + 1 : path, strlen(separator ? separator + 1 : path) + 1);
}

char* GetFileTitle(const char* path, char* title)
{
    GetFileName(path, title);
    char* dot = strchr(title, '.');
    if (!dot) return NULL;
    *dot = '\0';
    return dot;
}

void GetFileDirectory(const char* path, char* directory)
{
    const char* separator = LastSeparator(path);
    if (!separator)
    {
        directory[0] = '\0';
        return;
    }
    if (separator == path)
    {
        // The only separator is a leading one: the root itself.
        StrCpy(directory, path[0] == '\\' ? "\\" : "");
        return;
    }
    size_t length = separator - path;
    memmove(directory, path, length);
    directory[length] = '\0';
}

// ---------------------------------------------------------------------------------------
// Tokens

int FindToken(int n, const char* text, const char* delimiters)
{
    if (n < 1) return -1;
    const char* p = text;
    for (int found = 1; found < n; ++found)
    {
        p += strcspn(p, delimiters);
        if (*p == '\0') return -1;
        ++p;
    }
    return static_cast<int>(p - text);
}

char* GetToken(int n, const char* text, const char* delimiters, char* token, int size)
{
    if (size <= 0) return token;
    int start = FindToken(n, text, delimiters);
    if (start < 0)
    {
        token[0] = '\0';
        return token;
    }
    int length = static_cast<int>(strcspn(text + start, delimiters));
    if (length > size - 1) length = size - 1;
    memmove(token, text + start, length);
    token[length] = '\0';
    return token;
}

char* GetTokenCStr(int n, const CString& text, const char* delimiters, char* token, int size)
{
    return GetToken(n, text, delimiters, token, size);
}

void GetTokenCString(int n, const CString& text, const char* delimiters, CString& token)
{
    const char* whole = text;
    int start = FindToken(n, whole, delimiters);
    if (start < 0)
    {
        token.Empty();
        return;
    }
    token = CString(whole + start, static_cast<int>(strcspn(whole + start, delimiters)));
}

// ---------------------------------------------------------------------------------------
// Characters

int IsAllDigits(const char* text)
{
    if (!text || !*text) return 0;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return 0;
    return 1;
}

void ReplaceChar(char* text, char from, char to)
{
    for (; *text; ++text)
        if (*text == from) *text = to;
}

namespace {

inline bool IsControlOrBlank(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

}  // namespace

void TrimLeftControlChars(const char* source, char* destination)
{
    while (IsControlOrBlank(*source))
        ++source;
    memmove(destination, source, strlen(source) + 1);
}

void TrimRightControlChars(const char* source, char* destination)
{
    size_t length = strlen(source);
    while (length > 0 && IsControlOrBlank(source[length - 1]))
        --length;
    memmove(destination, source, length);
    destination[length] = '\0';
}

void TrimControlChars(const char* source, char* destination)
{
    TrimLeftControlChars(source, destination);
    TrimRightControlChars(destination, destination);
}

void TrimSpaces(const char* source, char* destination)
{
    while (*source == ' ')
        ++source;
    size_t length = strlen(source);
    while (length > 0 && source[length - 1] == ' ')
        --length;
    memmove(destination, source, length);
    destination[length] = '\0';
}

// ---------------------------------------------------------------------------------------
// Installation places, files and folders

#include <ctype.h>
#include <mapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include "afxapp.h"
#include "afxseams.h"
#include "regtransfer.h"

namespace {

// The last '\', '/' or ':' of a path, or null.
const char* LastPathSeparator(const char* path)
{
    const char* last = NULL;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            last = p;
    return last;
}

std::string SystemErrorText(DWORD error)
{
    char* text = NULL;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             NULL, error, 0, (LPSTR)&text, 0, NULL);
    std::string result;
    if (n && text)
        result.assign(text, n);
    if (text)
        LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == ' '))
        result.pop_back();
    if (result.empty())
        result = "Chyba " + std::to_string(error);
    return result;
}

// Length of the root of a path ("X:\" or "\\server\share\"), 0 when it has none.
size_t RootLength(const std::string& s)
{
    if (s.size() >= 3 && isalpha((unsigned char)s[0]) && s[1] == ':' && s[2] == '\\')
        return 3;
    if (s.size() >= 2 && s[0] == '\\' && s[1] == '\\') {
        size_t server = s.find('\\', 2);
        if (server == std::string::npos)
            return s.size();
        size_t share = s.find('\\', server + 1);
        return share == std::string::npos ? s.size() : share + 1;
    }
    return 0;
}

StartupLogoCloser g_StartupLogoCloser = NULL;

}  // namespace

StartupLogoCloser SetStartupLogoCloser(StartupLogoCloser closer)
{
    StartupLogoCloser previous = g_StartupLogoCloser;
    g_StartupLogoCloser = closer;
    return previous;
}

void CloseStartupLogo()
{
    TRACE_INFO("KalmeroProgramLogo.WaitForHide();");
    if (g_StartupLogoCloser)
        g_StartupLogoCloser();
}

CString DejSdilenouSlozku()
{
    char program[MAX_PATH] = "";
    DWORD delka = GetModuleFileNameA(NULL, program, MAX_PATH);
    if (delka == 0 || delka >= MAX_PATH) return CString();
    char slozka[MAX_PATH] = "";
    char nadrazena[MAX_PATH] = "";
    GetFileDirectory(program, slozka);
    GetFileDirectory(slozka, nadrazena);
    CString vysledek = nadrazena;
    AddBackslashCStr(vysledek);
    vysledek += "Spolecne\\";
    return vysledek;
}

BOOL DejNazevRegistru(const char* folder, CString& name)
{
    name.Empty();
    std::string path = folder ? folder : "";
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    path += "Registrace\\register.txt";

    FILE* file = fopen(path.c_str(), "rb");
    if (file == NULL) {
        TRACE_ERROR("ptools.DejNazevRegistru() - nenalezen soubor " << path.c_str());
        return 0;
    }
    // Line 2, without its line end.
    std::string line;
    int lineNo = 1;
    for (int c; (c = fgetc(file)) != EOF;) {
        if (c == '\n') {
            if (++lineNo > 2)
                break;
            continue;
        }
        if (lineNo == 2 && c != '\r')
            line += (char)c;
    }
    fclose(file);
    if (line.empty()) {
        TRACE_ERROR("ptools.DejNazevRegistru() - chybny obsah souboru (prazdna cesta do registry) " << path.c_str());
        return 0;
    }
    name = line.c_str();
    return 1;
}

void GetRootPath(char* destination, const char* path)
{
    if (path == NULL || *path == 0) {
        *destination = 0;
        return;
    }
    std::string root;
    if (path[0] == '\\' && path[1] == '\\') {
        const char* server = path + 2;
        const char* serverEnd = strchr(server, '\\');
        if (serverEnd == NULL) {
            root = std::string(path) + "\\\\";
        } else {
            const char* shareEnd = strchr(serverEnd + 1, '\\');
            root.assign(path, shareEnd ? shareEnd - path : strlen(path));
            root += '\\';
        }
    } else {
        root = path[0];
        root += ":\\";
    }
    strcpy(destination, root.c_str());
}

BOOL FileExists(const char* path)
{
    if (path == NULL || *path == 0)
        return FALSE;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    CloseHandle(file);
    return TRUE;
}

BOOL DirectoryExists(const char* path)
{
    if (path == NULL || *path == 0)
        return FALSE;
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL GetHelpPath(HWND owner, const char* name, char* destination, int size)
{
    if (name == NULL || destination == NULL || size <= 0)
        return 0;
    std::string path;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pszRegistryKey && *app->m_pszRegistryKey) {
        CString folder;
        if (RegTransferCString(2, app->m_pszRegistryKey, "Common", "Path", "HELP", &folder)) {
            if (folder.GetLength() >= size)
                TRACE_ERROR("GetHelpPath() - maly buffer nebo chyba pri volani RegQueryValueEx()!");
            else if (!folder.IsEmpty())
                path = (const char*)folder;
        }
    }
    if (!path.empty()) {
        if (path.back() != '\\')
            path += '\\';
        path += name;
        path += ".chm";
    } else {
        // The shared folder beside the program's folder.
        char module[MAX_PATH];
        DWORD n = GetModuleFileNameA(NULL, module, MAX_PATH);
        if (n == 0 || n >= MAX_PATH)
            return 0;
        std::string base(module);
        for (int i = 0; i < 2; ++i) {
            size_t cut = base.find_last_of('\\');
            base = cut == std::string::npos ? std::string() : base.substr(0, cut);
        }
        path = base + "\\spolecne\\Help\\" + name + ".CHM";
    }
    if ((int)path.size() >= size) {
        TRACE_ERROR("GetHelpPath() - maly buffer nebo chyba pri volani RegQueryValueEx()!");
        return 0;
    }
    StrCpyN(destination, path.c_str(), size);
    if (!FileExists(destination)) {
        std::string text = std::string("Soubor s nápovědou\n") + destination + "\nnebyl nalezen.";
        AfxShowMessageBox(owner, text.c_str(), "Chyba", MB_OK | MB_ICONWARNING);
        return 0;
    }
    return 1;
}

int GetExactPath(const char* path, char* destination, int size)
{
    if (path == NULL || destination == NULL || *path == 0)
        return 0;
    if (strpbrk(path, "*?") != NULL)  // a pattern would be looked up as a search
        return 0;
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return 0;
    std::string s(path);
    for (char& c : s)
        if (c == '/')
            c = '\\';

    size_t start = 0;
    if (s.size() >= 2 && isalpha((unsigned char)s[0]) && s[1] == ':') {
        if (s.size() == 2)
            start = s.size();
        else if (s[2] == '\\')
            start = 3;
        else
            return 0;
    } else if (s.size() >= 2 && s[0] == '\\' && s[1] == '\\') {
        size_t server = s.find('\\', 2);
        if (server == std::string::npos)
            return 0;
        size_t share = s.find('\\', server + 1);
        if (share == std::string::npos)
            return 0;
        start = share + 1;
    } else if (s[0] == '\\') {
        start = 1;
    }

    while (start < s.size()) {
        size_t end = s.find('\\', start);
        if (end == std::string::npos)
            end = s.size();
        std::string component = s.substr(start, end - start);
        if (!component.empty() && component != "." && component != "..") {
            WIN32_FIND_DATAA found;
            HANDLE find = FindFirstFileA(s.substr(0, end).c_str(), &found);
            if (find == INVALID_HANDLE_VALUE)
                return 0;
            FindClose(find);
            s.replace(start, end - start, found.cFileName);
            end = start + strlen(found.cFileName);
        }
        start = end + 1;
    }

    int length = (int)s.size();
    if (length < size) {
        memcpy(destination, s.c_str(), length + 1);
        return length;
    }
    return length + 1;
}

// ---- folder selection dialog ----

namespace {

struct BrowseData
{
    const char* caption;
    const char* initialFolder;
};

// The dialog runs one at a time; the folder to select again after the first selection change.
char g_BrowseFolder[MAX_PATH];
bool g_BrowseReselect = false;

}  // namespace

int CALLBACK DirectoryBrowse(HWND window, UINT message, LPARAM parameter, LPARAM data)
{
    const BrowseData* browse = (const BrowseData*)data;
    if (message == BFFM_INITIALIZED) {
        g_BrowseReselect = false;
        if (browse && browse->caption)
            SetWindowTextA(window, browse->caption);
        if (browse && browse->initialFolder && *browse->initialFolder) {
            StrCpyN(g_BrowseFolder, browse->initialFolder, sizeof(g_BrowseFolder));
            size_t n = strlen(g_BrowseFolder);
            char root[MAX_PATH + 3];
            GetRootPath(root, g_BrowseFolder);
            if (n > 1 && g_BrowseFolder[n - 1] == '\\' && strlen(root) != n)
                g_BrowseFolder[n - 1] = 0;
            SendMessageA(window, BFFM_SETSELECTIONA, TRUE, (LPARAM)g_BrowseFolder);
            g_BrowseReselect = true;
        }
    } else if (message == BFFM_SELCHANGED) {
        if (g_BrowseReselect) {
            g_BrowseReselect = false;
            SendMessageA(window, BFFM_SETSELECTIONA, TRUE, (LPARAM)g_BrowseFolder);
        }
        char path[MAX_PATH];
        BOOL hasPath = parameter && SHGetPathFromIDListA((LPCITEMIDLIST)parameter, path);
        SendMessageA(window, BFFM_ENABLEOK, 0, hasPath ? 1 : 0);
    }
    return 0;
}

BOOL GetTargetDirectory(HWND owner, const char* caption, const char* instruction, char* result,
                        BOOL networkRoot, const char* initialFolder)
{
    if (result == NULL)
        return FALSE;
    HRESULT com = CoInitialize(NULL);
    LPITEMIDLIST root = NULL;
    if (networkRoot)
        SHGetSpecialFolderLocation(owner, CSIDL_NETWORK, &root);
    char display[MAX_PATH] = "";
    BrowseData data = {caption, initialFolder};
    BROWSEINFOA info;
    memset(&info, 0, sizeof(info));
    info.hwndOwner = owner;
    info.pidlRoot = root;
    info.pszDisplayName = display;
    info.lpszTitle = instruction;
    info.ulFlags = BIF_NEWDIALOGSTYLE | BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    info.lpfn = DirectoryBrowse;
    info.lParam = (LPARAM)&data;
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    BOOL ok = FALSE;
    if (chosen) {
        ok = SHGetPathFromIDListA(chosen, result);
        CoTaskMemFree(chosen);
    }
    if (root)
        CoTaskMemFree(root);
    if (SUCCEEDED(com))
        CoUninitialize();
    return ok;
}

BOOL CreateFolderPath(HWND owner, const char* path)
{
    if (path == NULL || *path == 0)
        return 0;
    std::string s(path);
    if (s.back() != '\\')
        s += '\\';
    for (size_t i = RootLength(s); i < s.size(); ++i) {
        if (s[i] != '\\' || i == 0 || s[i - 1] == '\\')
            continue;
        std::string folder = s.substr(0, i);
        if (CreateDirectoryA(folder.c_str(), NULL))
            continue;
        DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS && DirectoryExists(folder.c_str()))
            continue;
        CloseStartupLogo();
        std::string text = "Nepodařilo se vytvořit složku:\n" + folder + "\n\n" + SystemErrorText(error);
        AfxShowMessageBox(owner, text.c_str(), "Chyba", MB_OK | MB_ICONWARNING);
        return 0;
    }
    return 1;
}

namespace {

// Writes a string value under Software\<root>\<section>[\<subsection>] of the current user,
// with the two traces that tell which call failed.
BOOL StoreFolder(const char* root, const char* section, const char* subsection, const char* valueName,
                 const char* folder, const char* createTrace, const char* setTrace)
{
    CString keyPath;
    MakeRegKeyPath(root, section, subsection, keyPath);
    HKEY key = NULL;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, keyPath, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &key,
                        NULL) != ERROR_SUCCESS) {
        TRACE_ERROR(createTrace);
        return FALSE;
    }
    BOOL ok = RegSetValueExA(key, valueName, 0, REG_SZ, (const BYTE*)folder, (DWORD)strlen(folder) + 1) ==
              ERROR_SUCCESS;
    RegCloseKey(key);
    if (!ok)
        TRACE_ERROR(setTrace);
    return ok;
}

}  // namespace

BOOL VytvoritAdresareProDokumenty(HWND owner, const char* root, const char* program,
                                  const structRegDirName* aRegDirNames)
{
    if (root == NULL || *root == 0 || program == NULL || *program == 0 || aRegDirNames == NULL) {
        TRACE_ERROR("VytvoritAdresareProDokumenty() - chybne parametry!");
        return 0;
    }
    const char* smallBuffer = "VytvoritAdresareProDokumenty() - maly buffer nebo chyba pri volani RegQueryValueEx()!";

    std::string documents;
    CString stored;
    if (RegTransferCString(1, root, "Path", "", "DOCUMENTS", &stored)) {
        if (stored.GetLength() > 260)
            TRACE_ERROR(smallBuffer);
        else
            documents = (const char*)stored;
    }

    if (documents.empty()) {
        // The user's first run of the suite.
        char personal[MAX_PATH];
        if (!SHGetSpecialFolderPathA(NULL, personal, CSIDL_PERSONAL, FALSE)) {
            TRACE_ERROR("VytvoritAdresareProDokumenty() - chyba pri volani SHGetSpecialFolderPath()!");
            return 0;
        }
        std::string proposal = std::string(personal);
        if (proposal.empty() || proposal.back() != '\\')
            proposal += '\\';
        proposal += root;
        bool createdNow = CreateDirectoryA(proposal.c_str(), NULL) != 0;
        documents = proposal;

        CloseStartupLogo();
        int answer = AfxShowMessageBox(
            owner,
            "Toto je první spuštění programů KALMERO z tohoto uživatelského účtu.\n\nVýchozí složka pro Vaše "
            "zakázky a ostatní výstupní data je umístěna pod standardní složkou Dokumenty. Pokud si přejete "
            "výchozí složku změnit, klikněte na tlačítko Ne a následně zvolte jinou cestu.\n\nPřejete si "
            "použít standardní výchozí složku?",
            "Programy KALMERO", MB_YESNO | MB_ICONQUESTION);
        if (answer == IDNO) {
            char chosen[MAX_PATH] = "";
            if (GetTargetDirectory(owner, "Výchozí složka pro zakázky a ostatní výstupní data",
                                   "Zvolte složku, do které budou programy KALMERO ukládána data (zakázky, "
                                   "exporty RTF, PDF, DXF, atd.)",
                                   chosen, FALSE, proposal.c_str()) &&
                StrICmp(chosen, proposal.c_str()) != 0) {
                if (createdNow)
                    RemoveDirectoryA(proposal.c_str());
                documents = chosen;
            }
        }
        if (!StoreFolder(root, "Path", "", "DOCUMENTS", documents.c_str(),
                         "VytvoritAdresareProDokumenty() - chyba pri volani RegCreateKeyEx(..)!",
                         "VytvoritAdresareProDokumenty() - chyba pri volani RegSetValueEx(hKey, \"DOCUMENTS\", .. !"))
            return 0;
    }

    if (documents.back() != '\\')
        documents += '\\';
    for (const structRegDirName* record = aRegDirNames; record->szDir != NULL; ++record) {
        bool recorded = record->szKey && record->szValue;
        if (recorded) {
            CString folder;
            if (RegTransferCString(1, root, program, record->szKey, record->szValue, &folder) &&
                !folder.IsEmpty()) {
                if (folder.GetLength() <= 248) {
                    if (!CreateFolderPath(owner, folder))
                        return 0;
                    continue;
                }
                TRACE_ERROR(smallBuffer);
            }
        }
        std::string folder = documents + record->szDir;
        if (!CreateFolderPath(owner, folder.c_str()))
            return 0;
        if (recorded)
            StoreFolder(root, program, record->szKey, record->szValue, folder.c_str(),
                        "VytvoritAdresareProDokumenty() - chyba pri volani RegCreateKeyEx(....)!",
                        "VytvoritAdresareProDokumenty() - chyba pri volani RegSetValueEx(hKey, "
                        "aRegDirNames[ix].szValue, .. !");
    }
    return 1;
}

// ---------------------------------------------------------------------------------------
// Lock files

BOOL GetLockFileName(const char* document, const char* extension, CString& lockName)
{
    lockName.Empty();
    if (document == NULL)
        return FALSE;
    // Only a '.' of the file name counts: a '.' in a folder name must not make the lock file
    // the name of some other file.
    const char* separator = LastPathSeparator(document);
    const char* dot = strrchr(separator ? separator + 1 : document, '.');
    if (dot == NULL)
        return FALSE;
    lockName = CString(document, (int)(dot - document) + 1);
    lockName += extension ? extension : "lock";
    return TRUE;
}

BOOL IsFileLocked(const char* document, const char* extension)
{
    CString lockName;
    if (!GetLockFileName(document, extension, lockName))
        return 0;
    HANDLE file = CreateFileA(lockName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return 0;  // a lock file left behind, held by nobody
    }
    file = CreateFileA(lockName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    // The holder wrote two short lines; more than that is not shown.
    char content[2048];
    DWORD got = 0;
    if (!ReadFile(file, content, sizeof(content) - 1, &got, NULL))
        got = 0;
    content[got] = 0;
    CloseHandle(file);
    std::string text = std::string("Soubor:\n") + document + "\nje otevřený na:\n" + content +
                       "\nPro možnost změny v souboru musí uvedený uživatel zakázku uzavřít a zde soubor znovu načíst.";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONERROR);
    return 1;
}

HANDLE CreateFileLock(const char* document, const char* extension)
{
    CString lockName;
    if (!GetLockFileName(document, extension, lockName))
        return NULL;
    HANDLE file = CreateFileA(lockName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return NULL;
    // Each name with its own full buffer.
    char computer[512];
    DWORD computerSize = sizeof(computer);
    if (!GetComputerNameA(computer, &computerSize))
        StrCpyN(computer, " ??", sizeof(computer));
    char user[512];
    DWORD userSize = sizeof(user);
    if (!GetUserNameA(user, &userSize))
        StrCpyN(user, " ??", sizeof(user));
    std::string content = std::string("Název PC: ") + computer + "\n" + "Jméno uživatele: " + user + "\n";
    DWORD written = 0;
    WriteFile(file, content.data(), (DWORD)content.size(), &written, NULL);
    return file;
}

// ---------------------------------------------------------------------------------------
// System information and mail

BOOL GetVersionResource(HMODULE module, VS_FIXEDFILEINFO* info)
{
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), (LPCSTR)RT_VERSION);
    if (resource == NULL)
        return FALSE;
    HGLOBAL loaded = LoadResource(module, resource);
    DWORD size = SizeofResource(module, resource);
    const BYTE* base = loaded ? (const BYTE*)LockResource(loaded) : NULL;
    if (base == NULL || size < 6 + sizeof(VS_FIXEDFILEINFO))
        return FALSE;
    const WORD* word = (const WORD*)base;
    const WORD* end = (const WORD*)(base + size);
    if (word[1] < sizeof(VS_FIXEDFILEINFO))  // the value's length
        return FALSE;
    // Skip the header (length, value length, type) and the key text, then the padding.
    const WORD* p = word + 3;
    while (p < end && *p != 0)
        ++p;
    while (p < end && *p == 0)
        ++p;
    if ((const BYTE*)p + sizeof(VS_FIXEDFILEINFO) > (const BYTE*)end)
        return FALSE;
    VS_FIXEDFILEINFO fixed;
    memcpy(&fixed, p, sizeof(fixed));
    if (fixed.dwSignature != 0xFEEF04BD)
        return FALSE;
    if (info)
        *info = fixed;
    return TRUE;
}

BOOL GetModuleVersion(HMODULE module, char* buffer, int size)
{
    VS_FIXEDFILEINFO fixed;
    if (buffer == NULL || size <= 0 || !GetVersionResource(module, &fixed))
        return FALSE;
    snprintf(buffer, size, "%d.%d.%d", (int)LOWORD(fixed.dwProductVersionMS), (int)HIWORD(fixed.dwProductVersionLS),
             (int)LOWORD(fixed.dwProductVersionLS));
    return TRUE;
}

HRESULT GetComCtlVersion(DWORD* major, DWORD* minor)
{
    HMODULE library = LoadLibraryA("comctl32.dll");
    if (library == NULL) {
        DWORD error = GetLastError();
        TRACE_ERROR("LoadLibrary on comctl32.dll failed");
        return HRESULT_FROM_WIN32(error ? error : ERROR_MOD_NOT_FOUND);
    }
    typedef HRESULT(CALLBACK * DllGetVersionFn)(DLLVERSIONINFO*);
    DllGetVersionFn getVersion = (DllGetVersionFn)(void*)GetProcAddress(library, "DllGetVersion");
    HRESULT result = S_OK;
    DWORD ma = 4, mi = 0;  // a library without the function is version 4.0
    if (getVersion) {
        DLLVERSIONINFO info;
        memset(&info, 0, sizeof(info));
        info.cbSize = sizeof(info);
        result = getVersion(&info);
        if (SUCCEEDED(result)) {
            ma = info.dwMajorVersion;
            mi = info.dwMinorVersion;
        }
    }
    if (SUCCEEDED(result)) {
        if (major)
            *major = ma;
        if (minor)
            *minor = mi;
    }
    FreeLibrary(library);
    return result;
}

unsigned GetMouseWheelScrollLines()
{
    static bool known = false;
    static unsigned lines = 3;
    if (known)
        return lines;
    UINT message = RegisterWindowMessageA("MSH_SCROLL_LINES_MSG");
    HWND driver = message ? FindWindowA("MouseZ", "Magellan MSWHEEL") : NULL;
    if (driver) {
        lines = (unsigned)SendMessageA(driver, message, 0, 0);
    } else {
        UINT value = 3;
        if (SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &value, 0))
            lines = value;
    }
    known = true;
    return lines;
}

BOOL SendFileByMail(HWND window, const char* file, const char* subject)
{
    if (file == NULL || *file == 0 || !IsWindow(window))
        return 0;
    HMODULE library = LoadLibraryA("MAPI32.DLL");
    if (library == NULL)
        return 0;
    LPMAPISENDMAIL sendMail = (LPMAPISENDMAIL)(void*)GetProcAddress(library, "MAPISendMail");
    if (sendMail == NULL) {
        FreeLibrary(library);
        return 0;
    }
    char subjectText[268];
    char path[268];
    StrCpyN(subjectText, subject ? subject : "", sizeof(subjectText));
    StrCpyN(path, file, sizeof(path));

    MapiFileDesc attachment;
    memset(&attachment, 0, sizeof(attachment));
    attachment.nPosition = (ULONG)-1;
    attachment.lpszPathName = path;
    attachment.lpszFileName = path;
    MapiMessage message;
    memset(&message, 0, sizeof(message));
    message.lpszSubject = subjectText;
    message.nFileCount = 1;
    message.lpFiles = &attachment;

    ULONG result = sendMail(0, (ULONG_PTR)window, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    FreeLibrary(library);
    // The user's cancel is the user's choice; a failed logon means nothing was sent.
    return result == SUCCESS_SUCCESS || result == MAPI_USER_ABORT;
}

// ---------------------------------------------------------------------------------------
// Resizing of dialog controls

CResizePercentages::CResizePercentages(int controlId, int left, int top, int width, int height)
    : m_nControlId(controlId)
{
    const int percentages[4] = {left, top, width, height};
    SetPercentages(percentages);
    for (int i = 0; i < 4; ++i) {
        m_Proportions[i] = 0.0;
        m_Remainders[i] = 0;
    }
}

void CResizePercentages::GetPercentages(int percentages[4]) const
{
    memcpy(percentages, m_Percentages, sizeof(m_Percentages));
}

void CResizePercentages::SetPercentages(const int percentages[4])
{
    memcpy(m_Percentages, percentages, sizeof(m_Percentages));
}

void CResizePercentages::GetRemainders(int remainders[4]) const
{
    memcpy(remainders, m_Remainders, sizeof(m_Remainders));
}

void CResizePercentages::SetRemainders(const int remainders[4])
{
    memcpy(m_Remainders, remainders, sizeof(m_Remainders));
}
