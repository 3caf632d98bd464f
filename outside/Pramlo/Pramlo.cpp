// Stand-in of the floor-heating engine. Its loop calculation is a plain estimate in the form
// of the heating characteristic of the European standard for embedded floor heating:
//
//   q   = K_H * dThetaH^n                          heat flux density, W/m²
//   dThetaH = sigma / ln((tw1 - ti) / (tw1 - sigma - ti))
//                                                  logarithmic mean difference of the heating
//                                                  medium over the room, K
//   K_H = 6.7 W/(m²·K), n = 1.0                    one fixed floor build-up (no covering
//                                                  resistance, spacing or pipe size terms)
//   QAs = q * As                                   output of the loop, W (no downward loss)
//   M   = QAs * 3600 / (c_p * sigma)               mass flow, kg/h, c_p = 4186 J/(kg·K)
//   tpm = ti + (q / 8.92)^(1 / 1.1)                mean floor surface temperature from the
//                                                  basic characteristic q = 8.92 (tpm - ti)^1.1
//
// A loop whose return is not warmer than the room (or with no drop) gets q = 0 and state 1;
// a loop without area gets state 2 and zero answers.
#include "Pramlo.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "afxseams.h"

namespace {

int radkuTabulky = -1;  // rows of the plan table; -1 none

int PlatnaData(const structPramloData* data)
{
    if (!data || data->Velikost != (int)sizeof(structPramloData) || data->PocetSmycek < 0) return 0;
    return data->PocetSmycek == 0 || data->Smycky != nullptr;
}

void SpocitejSmycku(structPramloSmycka& s)
{
    s.q = s.QAs = s.M = 0.0;
    s.tpm = s.ti;
    if (!(s.As > 0.0))
    {
        s.Stav = 2;
        return;
    }
    const double vstup = s.tw1 - s.ti;
    const double vystup = s.tw1 - s.sigma - s.ti;
    if (!(s.sigma > 0.0) || !(vystup > 0.0) || !(vstup > vystup))
    {
        s.Stav = 1;
        return;
    }
    const double dThetaH = s.sigma / log(vstup / vystup);
    s.q = PRAMLO_KH * pow(dThetaH, PRAMLO_N);
    s.QAs = s.q * s.As;
    s.M = s.QAs * 3600.0 / (PRAMLO_CP * s.sigma);
    s.tpm = s.ti + pow(s.q / 8.92, 1.0 / 1.1);
    s.Stav = 0;
}

}  // namespace

extern "C" {

__declspec(dllexport) int __stdcall Vypocet(structPramloData* data)
{
    if (!PlatnaData(data)) return 0;
    for (int i = 0; i < data->PocetSmycek; i++) SpocitejSmycku(data->Smycky[i]);
    return 1;
}

__declspec(dllexport) int __stdcall NavrhSmycky(int /*a*/, int /*b*/, HWND /*rodic*/, structPramloData* /*data*/)
{
    return 0;
}

// The loop-spacing view of the stand-in: one line per loop (room, loop, area, output) in a
// message box; the answer is the number of loops shown, 0 for data that cannot be read.
__declspec(dllexport) int __stdcall MakeWith(int parametr, structPramloData* data)
{
    if (!PlatnaData(data)) return 0;
    std::string text = "Rozteče smyček";
    char radek[160];
    snprintf(radek, sizeof radek, " (%d)\n", parametr);
    text += radek;
    for (int i = 0; i < data->PocetSmycek; i++)
    {
        const structPramloSmycka& s = data->Smycky[i];
        snprintf(radek, sizeof radek, "\nmístnost %d, smyčka %d: As = %.1f m2, QAs = %.0f W", s.IDMistnosti,
                 s.IDSmycky, s.As, s.QAs);
        text += radek;
    }
    if (data->PocetSmycek == 0) text += "\nŽádná smyčka.";
    AfxShowMessageBox(NULL, text.c_str(), "Pramlo", MB_OK | MB_ICONINFORMATION);
    return data->PocetSmycek;
}

__declspec(dllexport) int __stdcall InitTabulku(int /*parametr*/, structPramloData* data)
{
    if (!PlatnaData(data)) return 0;
    radkuTabulky = data->PocetSmycek;
    return radkuTabulky;
}

__declspec(dllexport) int __stdcall DestroyTabulku()
{
    if (radkuTabulky < 0) return 0;
    radkuTabulky = -1;
    return 1;
}

}  // extern "C"
