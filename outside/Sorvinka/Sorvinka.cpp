// Sorvinka.dll: stand-in of the outside fluid catalogue library. It reads its small
// catalogue (Kapaliny.txt beside the library; every figure there names its source) and
// hands fluids to the programs in XKapalina records.
#include "Sorvinka.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "XKapalina.h"

namespace {

struct Radek
{
    double t, hodnota2, ro, c, hodnota5, ni;
};

struct Kapalina
{
    int id = 0;
    std::string kod;
    std::string nazev;
    double bodTuhnuti = 0.0;
    std::string popis;
    std::vector<Radek> radky;
};

HMODULE modul = NULL;
bool nacteno = false;
std::vector<Kapalina> katalog;
std::string souborKatalogu;

std::string Orizni(const std::string& text)
{
    size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    size_t b = text.find_last_not_of(" \t\r\n");
    return text.substr(a, b - a + 1);
}

std::vector<std::string> Rozdel(const std::string& radek)
{
    std::vector<std::string> pole;
    size_t od = 0;
    for (;;)
    {
        size_t st = radek.find(';', od);
        pole.push_back(Orizni(radek.substr(od, st == std::string::npos ? std::string::npos : st - od)));
        if (st == std::string::npos) break;
        od = st + 1;
    }
    return pole;
}

// A number of the data file ('.' as separator); false for anything else.
bool Cislo(const std::string& text, double& hodnota)
{
    if (text.empty()) return false;
    char* konec = nullptr;
    hodnota = strtod(text.c_str(), &konec);
    return konec && *konec == 0;
}

// Lines: "KAPALINA id;code;name;freezing point;description" starts a fluid, "RADEK t;ro;c;ni"
// adds a row to it (ni in mm²/s); '#' starts a comment. A line that cannot be read is skipped.
void NactiKatalog()
{
    if (nacteno) return;
    nacteno = true;
    char cesta[MAX_PATH] = "";
    GetModuleFileNameA(modul, cesta, MAX_PATH);
    char* lomitko = strrchr(cesta, '\\');
    if (lomitko) lomitko[1] = 0; else cesta[0] = 0;
    souborKatalogu = std::string(cesta) + SORVINKA_SOUBOR;
    FILE* f = fopen(souborKatalogu.c_str(), "r");
    if (!f) return;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, f))
    {
        std::string radek = buffer;
        size_t komentar = radek.find('#');
        if (komentar != std::string::npos) radek.erase(komentar);
        radek = Orizni(radek);
        if (radek.compare(0, 9, "KAPALINA ") == 0)
        {
            std::vector<std::string> p = Rozdel(radek.substr(9));
            double bod = 0.0;
            if (p.size() < 5 || atoi(p[0].c_str()) <= 0 || !Cislo(p[3], bod)) continue;
            Kapalina k;
            k.id = atoi(p[0].c_str());
            k.kod = p[1].substr(0, 3);
            k.nazev = p[2].substr(0, 20);
            k.bodTuhnuti = bod;
            k.popis = p[4];
            katalog.push_back(k);
        }
        else if (radek.compare(0, 6, "RADEK ") == 0 && !katalog.empty())
        {
            std::vector<std::string> p = Rozdel(radek.substr(6));
            Radek r = {};
            if (p.size() != 4 || !Cislo(p[0], r.t) || !Cislo(p[1], r.ro) || !Cislo(p[2], r.c) || !Cislo(p[3], r.ni))
                continue;
            katalog.back().radky.push_back(r);
        }
    }
    fclose(f);
}

void Vypln(const Kapalina& k, XKapalina* zaznam)
{
    zaznam->Inicializuj();
    XNastavText(zaznam->Kod, k.kod.c_str());
    XNastavText(zaznam->Nazev, k.nazev.c_str());
    zaznam->BodTuhnuti = k.bodTuhnuti;
    zaznam->PolozkaID = k.id;
    zaznam->SouborKat = souborKatalogu.c_str();
    zaznam->Text1 = k.popis.c_str();
    for (const Radek& r : k.radky) zaznam->PridejRadek(r.t, r.hodnota2, r.ro, r.c, r.hodnota5, r.ni);
}

// By item number when the record has one (its code, when given, must agree), else by code.
const Kapalina* Najdi(const XKapalina* zaznam)
{
    std::string kod = (LPCSTR)XCtiText(zaznam->Kod);
    for (const Kapalina& k : katalog)
    {
        if (zaznam->PolozkaID > 0)
        {
            if (k.id == zaznam->PolozkaID && (kod.empty() || kod == k.kod)) return &k;
        }
        else if (!kod.empty() && kod == k.kod)
            return &k;
    }
    return nullptr;
}

// The plain choice of mode 0: a list of the catalogue's fluids; double click or Enter picks.
INT_PTR CALLBACK VyberProc(HWND okno, UINT zprava, WPARAM w, LPARAM l)
{
    switch (zprava)
    {
    case WM_INITDIALOG:
    {
        RECT r;
        GetClientRect(okno, &r);
        HWND seznam = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                                      WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 0, 0, r.right, r.bottom, okno,
                                      (HMENU)100, modul, NULL);
        for (const Kapalina& k : katalog)
        {
            std::string text = k.kod + "  " + k.nazev;
            SendMessageA(seznam, LB_ADDSTRING, 0, (LPARAM)text.c_str());
        }
        SendMessageA(seznam, LB_SETCURSEL, 0, 0);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || (LOWORD(w) == 100 && HIWORD(w) == LBN_DBLCLK))
        {
            EndDialog(okno, 1 + (INT_PTR)SendDlgItemMessageA(okno, 100, LB_GETCURSEL, 0, 0));
            return TRUE;
        }
        if (LOWORD(w) == IDCANCEL)
        {
            EndDialog(okno, 0);
            return TRUE;
        }
        break;
    }
    (void)l;
    return FALSE;
}

int Vyber()
{
    // An in-memory dialog template: caption, no controls (the list is made at init).
    struct
    {
        DLGTEMPLATE dlg;
        WORD menu, trida;
        wchar_t titulek[9];
    } sablona = {};
    sablona.dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME;
    sablona.dlg.cx = 160;
    sablona.dlg.cy = 120;
    memcpy(sablona.titulek, L"Kapaliny", sizeof(L"Kapaliny"));
    INT_PTR volba = DialogBoxIndirectParamA(modul, &sablona.dlg, NULL, VyberProc, 0);
    return volba > 0 ? (int)volba - 1 : -1;
}

}  // namespace

extern "C" __declspec(dllexport) int __stdcall OtevriKatalog(int rezim, XKapalina* zaznam, const int* gdi,
                                                              void* barvy, CWnd* rodic, const void* prostredi)
{
    (void)gdi;
    (void)barvy;
    (void)rodic;
    (void)prostredi;
    if (zaznam && !XZkontrolujZnacku(zaznam->Velikost, XKapalina::VELIKOST)) return 0;
    NactiKatalog();
    if (rezim == 1)
    {
        if (!zaznam) return 0;
        const Kapalina* k = Najdi(zaznam);
        if (!k) return 0;
        Vypln(*k, zaznam);
        return 1;
    }
    // The window of mode 0 has no owner here: the parent is a class-library window whose
    // handle this stand-in does not reach. A chosen fluid is handed back in the record.
    int volba = Vyber();
    if (volba < 0 || volba >= (int)katalog.size() || !zaznam) return 0;
    Vypln(katalog[(size_t)volba], zaznam);
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD duvod, LPVOID)
{
    if (duvod == DLL_PROCESS_ATTACH) modul = instance;
    return TRUE;
}
