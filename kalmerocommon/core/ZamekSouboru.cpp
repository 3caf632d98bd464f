#include "ZamekSouboru.h"

#include <string.h>

#include "afxseams.h"
#include "afxstr.h"

namespace {

// The lock file's name; false for a name without ".".
bool JmenoZamku(const char* soubor, const char* pripona, CString& zamek)
{
    if (!soubor)
        return false;
    const char* tecka = strrchr(soubor, '.');
    const char* lomitko = strrchr(soubor, '\\');
    if (!tecka || (lomitko && tecka < lomitko))
        return false;
    zamek = CString(soubor).Left((int)(tecka - soubor) + 1);
    zamek += (pripona && *pripona) ? pripona : "lock";
    return true;
}

void PisRadek(HANDLE h, const char* popis, const char* hodnota)
{
    CString radek = popis;
    radek += hodnota;
    radek += "\r\n";
    DWORD zapsano = 0;
    WriteFile(h, (const char*)radek, (DWORD)radek.GetLength(), &zapsano, NULL);
}

} // namespace

int JeSouborZamcen(const char* soubor, const char* pripona)
{
    CString zamek;
    if (!JmenoZamku(soubor, pripona, zamek))
        return 0;
    if (GetFileAttributesA(zamek) == INVALID_FILE_ATTRIBUTES)
        return 0;
    HANDLE zapis = CreateFileA(zamek, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (zapis != INVALID_HANDLE_VALUE) {
        // Nobody holds it: a lock file left behind.
        CloseHandle(zapis);
        return 0;
    }
    CString obsah;
    HANDLE cteni = CreateFileA(zamek, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (cteni != INVALID_HANDLE_VALUE) {
        char buffer[1024];
        DWORD precteno = 0;
        if (ReadFile(cteni, buffer, sizeof buffer - 1, &precteno, NULL)) {
            buffer[precteno] = 0;
            obsah = buffer;
        }
        CloseHandle(cteni);
    }
    CString text;
    text.Format(
        "Soubor:\n%s\nje otevřený na:\n%s\nPro možnost změny v souboru musí uvedený uživatel zakázku uzavřít "
        "a zde soubor znovu načíst.",
        soubor, (const char*)obsah);
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    return 1;
}

HANDLE ZamkniSoubor(const char* soubor, const char* pripona)
{
    CString zamek;
    if (!JmenoZamku(soubor, pripona, zamek))
        return NULL;
    HANDLE h = CreateFileA(zamek, GENERIC_WRITE | DELETE, FILE_SHARE_READ, NULL, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return NULL;
    char pocitac[MAX_COMPUTERNAME_LENGTH + 1] = "";
    DWORD delka = sizeof pocitac;
    char uzivatel[257] = "";
    DWORD delkaUzivatele = sizeof uzivatel;
    PisRadek(h, "Název PC: ", GetComputerNameA(pocitac, &delka) && pocitac[0] ? pocitac : " ??");
    PisRadek(h,
             "Jméno uživatele: ", GetUserNameA(uzivatel, &delkaUzivatele) && uzivatel[0] ? uzivatel : " ??");
    FlushFileBuffers(h);
    return h;
}
