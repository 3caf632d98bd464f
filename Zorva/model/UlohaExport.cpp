// Radiator export for the CAD program: one line per radiator of the job's rooms, room by room,
// fields separated by ";", written in the program's 8-bit code page.
#include "Uloha.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"

void CUloha::ExportTelesProVERIZE(const char* soubor)
{
    CALL_STACK_MESSAGE("CUloha::ExportTelesProVERIZE()");
    FILE* f = soubor ? fopen(soubor, "w") : nullptr;
    if (!f)
    {
        char duvod[256];
        StrCpyN(duvod, strerror(errno), sizeof duvod);
        char text[600];
        snprintf(text, sizeof text, "Vystupni soubor %s se nepodarilo otevrit protoze :\n %s", soubor ? soubor : "",
                 duvod);
        AfxMessageBox(text, MB_OK);
        return;
    }
    for (int s = 0; s < DataTalvek.ProvozniSkupiny.Array.Count; s++)
    {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(s);
        if (!skupina) continue;
        for (int m = 0; m < skupina->Mistnosti.Array.Count; m++)
        {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (!mistnost) continue;
            // A room without a storey takes it from its number ("305" is on storey 3).
            if (mistnost->Podlazi == INT_MIN && strlen(mistnost->Cislo) > 2 && atoi(mistnost->Cislo) / 100 != 0)
                mistnost->Podlazi = atoi(mistnost->Cislo) / 100;
            for (int t = 0; t < mistnost->Telesa.Array.Count; t++)
            {
                CTeleso* teleso = mistnost->Telesa.Array.At(t);
                if (!teleso) continue;
                const int k = t + 1;
                char oznaceni[16];
                StrCpyN(oznaceni, mistnost->DejOznaceni(), sizeof oznaceni);
                const CKUTelesa* z = teleso->KatPolozka;
                if (!z)
                {
                    fprintf(f, "%02d;;;;;;;;;;%s;;%.1f°C;%d;;;;;;\n", k, oznaceni, mistnost->ti_H, mistnost->Podlazi);
                    continue;
                }
                fprintf(f, "%02d;%s;%s;%s;%.0f;%.0f;%d;%.0f;%d;%d;%s;;%.0f;%d;%s;%d;%d;%d;", k, z->Znacka, z->Model,
                        z->TOS, z->LT * 1000.0, z->Rozmer2 * 1000.0, z->KodVykresu, z->QTn, teleso->Dej_QTr(RezimVypoctu),
                        z->Cislo15, oznaceni, mistnost->ti_H, mistnost->Podlazi, z->KatUdaje.Soubor, z->KatUdaje.ModelID,
                        z->KatUdaje.TypID, z->KatUdaje.PolozkaID);
                if (CSpotrebic* spotrebic = Dej_SpotrebicTelesa(teleso))
                {
                    // The texts live in the consumer's buffer: each is written before the next.
                    const char* rp1 = spotrebic->DejTextRP1(0);
                    if (rp1 && *rp1) fprintf(f, "%s;", rp1);
                    const char* rp2 = spotrebic->DejTextRP2(0);
                    if (rp2 && *rp2) fprintf(f, "%s;", rp2);
                }
                else
                    fputs(";;", f);
                fputs("\n", f);
            }
        }
    }
    fclose(f);
}
