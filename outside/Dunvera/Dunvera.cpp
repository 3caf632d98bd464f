// Dunvera.dll: stand-in of the outside pump catalogue library. It holds a few example pumps
// of our own, each with a head curve H = H0 - a·Q² (head in kPa, flow in m³/h) up to its
// largest flow; the numbers are invented for the stand-in, shaped like small circulation
// pumps, and every pump says so in its texts. The library hands pumps to the programs in
// XCerpadlo records and finds a pump's working point for a required duty.
#include "Dunvera.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "XCerpadlo.h"
#include "afxwnd.h"

namespace {

struct Cerpadlo
{
    int id, model, typ;
    const char* nazev;   // type name
    const char* druh;    // kind text; "E" first for electronically controlled pumps
    const char* pripojeni;
    double H0;           // head at zero flow, kPa
    double a;            // curve coefficient, kPa/(m³/h)²
    double Qmax;         // largest flow of the curve, m³/h
};

// Example pumps only: no figure here comes from a maker's catalogue.
const Cerpadlo Katalog[] = {
    { 101, 10, 1, "DV 25-40 (příklad)", "Standardní", "DN 25", 40.0, 4.0, 3.0 },
    { 102, 10, 2, "DV 25-60 (příklad)", "Standardní", "DN 25", 60.0, 5.0, 3.4 },
    { 103, 10, 3, "DV 32-80 (příklad)", "Standardní", "DN 32", 80.0, 3.0, 5.0 },
    { 201, 20, 1, "DVE 25-60 (příklad)", "E - elektronicky řízené", "DN 25", 60.0, 2.5, 4.5 },
    { 202, 20, 2, "DVE 32-100 (příklad)", "E - elektronicky řízené", "DN 32", 100.0, 4.0, 5.0 },
};
const int PocetCerpadel = sizeof Katalog / sizeof Katalog[0];
const char* const Vyrobce = "Dunvera (ukázkový katalog)";
const char* const TextKrivky = "ukázková křivka";

HMODULE modul = NULL;

bool Kladne(double x)
{
    return !isnan(x) && x > 0.0 && x < 1e30;
}

const Cerpadlo* Najdi(int id)
{
    for (const Cerpadlo& c : Katalog)
        if (c.id == id) return &c;
    return nullptr;
}

bool JinySoubor(const XCerpadlo* zaznam)
{
    const char* soubor = zaznam->SouborKat;
    return soubor && *soubor && _stricmp(soubor, DUNVERA_SOUBOR) != 0;
}

void Vypln(const Cerpadlo& c, XCerpadlo* zaznam)
{
    zaznam->CerpadloID = c.id;
    zaznam->ModelID = c.model;
    zaznam->TypID = c.typ;
    zaznam->Cislo2 = 0;
    zaznam->Text1 = Vyrobce;
    zaznam->Text2 = c.nazev;
    zaznam->SouborKat = DUNVERA_SOUBOR;
    zaznam->Druh = c.druh;
    zaznam->Text3 = c.pripojeni;
}

// The working point on the system curve through the required point (and the origin); past
// the curve's largest flow the pump runs at its end. False when the required point is not
// a pair of positive numbers.
bool PracovniBod(const Cerpadlo& c, double H, double Q, double& Qb, double& Hb)
{
    if (!Kladne(H) || !Kladne(Q)) return false;
    const double k = H / (Q * Q);
    Qb = sqrt(c.H0 / (c.a + k));
    if (Qb > c.Qmax)
    {
        Qb = c.Qmax;
        Hb = c.H0 - c.a * c.Qmax * c.Qmax;
    }
    else
        Hb = k * Qb * Qb;
    return true;
}

int Kontrola(const Cerpadlo& c, XCerpadlo* zaznam)
{
    double Qb = 0.0, Hb = 0.0;
    if (!PracovniBod(c, zaznam->PozVyska, zaznam->PozPrutok, Qb, Hb)) return 0;
    zaznam->PracovniBod.Cislo1 = c.id;
    zaznam->PracovniBod.Cislo2 = 1;
    zaznam->PracovniBod.Text = TextKrivky;
    zaznam->PracovniBod.Prutok = Qb;
    zaznam->PracovniBod.Vyska = Hb;
    return Qb + DUNVERA_TOLERANCE_PRUTOKU >= zaznam->PozPrutok ? 1 : 0;
}

// ---- the list window of mode 0 and of the editor ----------------------------------------

struct Okno
{
    const XCerpadlo* pozadavek;  // required duty, or none
    bool vyber;                  // a pick closes the window
};

INT_PTR CALLBACK SeznamProc(HWND okno, UINT zprava, WPARAM w, LPARAM l)
{
    switch (zprava)
    {
    case WM_INITDIALOG:
    {
        const Okno* o = reinterpret_cast<const Okno*>(l);
        RECT r;
        GetClientRect(okno, &r);
        HWND seznam = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY,
                                      0, 0, r.right, r.bottom, okno, (HMENU)100, modul, NULL);
        for (const Cerpadlo& c : Katalog)
        {
            char text[200];
            const char* znacka = "";
            XCerpadlo zkouska;
            if (o && o->pozadavek)
            {
                zkouska.PozVyska = o->pozadavek->PozVyska;
                zkouska.PozPrutok = o->pozadavek->PozPrutok;
                znacka = Kontrola(c, &zkouska) == 1 ? "  vyhovuje" : "";
            }
            snprintf(text, sizeof text, "%s  H0 %.0f kPa, Qmax %.1f m3/h%s", c.nazev, c.H0, c.Qmax, znacka);
            SendMessageA(seznam, LB_ADDSTRING, 0, (LPARAM)text);
        }
        SendMessageA(seznam, LB_SETCURSEL, 0, 0);
        SetWindowLongPtrA(okno, GWLP_USERDATA, l);
        return TRUE;
    }
    case WM_COMMAND:
    {
        const Okno* o = reinterpret_cast<const Okno*>(GetWindowLongPtrA(okno, GWLP_USERDATA));
        if (o && o->vyber && (LOWORD(w) == IDOK || (LOWORD(w) == 100 && HIWORD(w) == LBN_DBLCLK)))
        {
            EndDialog(okno, 1 + (INT_PTR)SendDlgItemMessageA(okno, 100, LB_GETCURSEL, 0, 0));
            return TRUE;
        }
        if (LOWORD(w) == IDCANCEL || LOWORD(w) == IDOK)
        {
            EndDialog(okno, 0);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

// The index of the picked pump, -1 when none was picked.
int ZobrazSeznam(HWND rodic, const Okno& o)
{
    struct
    {
        DLGTEMPLATE dlg;
        WORD menu, trida;
        wchar_t titulek[9];
    } sablona = {};
    sablona.dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME;
    sablona.dlg.cx = 240;
    sablona.dlg.cy = 120;
    memcpy(sablona.titulek, L"Čerpadla", sizeof(L"Čerpadla"));
    INT_PTR volba = DialogBoxIndirectParamA(modul, &sablona.dlg, rodic, SeznamProc, (LPARAM)&o);
    return volba > 0 ? (int)volba - 1 : -1;
}

}  // namespace

extern "C" __declspec(dllexport) int __stdcall OtevriKatalog(int rezim, XCerpadlo* zaznam, const int* gdi,
                                                              const void* barvy, CWnd* rodic, const void* kontext)
{
    (void)gdi;
    (void)barvy;
    (void)kontext;
    if (rezim == 1)
    {
        if (!zaznam || JinySoubor(zaznam)) return 0;
        const Cerpadlo* c = Najdi(zaznam->CerpadloID);
        if (!c) return 0;
        Vypln(*c, zaznam);
        return 1;
    }
    HWND okno = rodic ? rodic->GetSafeHwnd() : NULL;
    Okno o = { zaznam, true };
    const int volba = ZobrazSeznam(okno, o);
    if (volba < 0 || volba >= PocetCerpadel) return 0;
    // A caller without a record still gets the pick, in a record of this call.
    XCerpadlo vlastni;
    XCerpadlo* cil = zaznam ? zaznam : &vlastni;
    Vypln(Katalog[volba], cil);
    Kontrola(Katalog[volba], cil);
    if (okno) SendMessageA(okno, DUNVERA_ZPRAVA_VYBER, DUNVERA_DRUH_CERPADLO, (LPARAM)cil);
    return 1;
}

extern "C" __declspec(dllexport) int __stdcall EditujKatalog(int rezim, const int* gdi, const void* barvy, CWnd* rodic,
                                                              const void* kontext)
{
    (void)rezim;
    (void)gdi;
    (void)barvy;
    (void)kontext;
    Okno o = { nullptr, false };
    ZobrazSeznam(rodic ? rodic->GetSafeHwnd() : NULL, o);
    return 1;
}

extern "C" __declspec(dllexport) int __stdcall KontrolaPracBodu(XCerpadlo* zaznam)
{
    // The answer is 1 (suits) or 0 (does not); any other answer would tell the caller that
    // the record now holds another pump. A pump of another catalogue file or one this
    // catalogue does not know cannot be judged: it does not suit, and the record stays.
    if (!zaznam) return 0;
    if (JinySoubor(zaznam)) return 0;
    const Cerpadlo* c = Najdi(zaznam->CerpadloID);
    if (!c) return 0;
    return Kontrola(*c, zaznam);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD duvod, LPVOID)
{
    if (duvod == DLL_PROCESS_ATTACH) modul = instance;
    return TRUE;
}
