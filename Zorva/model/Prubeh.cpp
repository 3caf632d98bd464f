#include "Prubeh.h"

namespace {

ZpravaHlavnimuOknu zpravy = nullptr;

void Posli(UINT zprava, LPARAM lParam)
{
    if (zpravy) zpravy(zprava, 0, lParam);
}

}  // namespace

ZpravaHlavnimuOknu NastavZpravyHlavnimuOknu(ZpravaHlavnimuOknu funkce)
{
    ZpravaHlavnimuOknu predchozi = zpravy;
    zpravy = funkce;
    return predchozi;
}

int MaHlavniOkno() { return zpravy != nullptr; }

void PrubehOtevri(const char* text) { Posli(WM_PRUBEH_OTEVRI, (LPARAM)text); }
void PrubehRozsah(int n) { Posli(WM_PRUBEH_ROZSAH, (LPARAM)n); }
void PrubehKrok() { Posli(WM_PRUBEH_KROK, 0); }
void PrubehPozice(int pozice) { Posli(WM_PRUBEH_POZICE, (LPARAM)pozice); }
void PrubehZavri() { Posli(WM_PRUBEH_ZAVRI, 0); }
void UlozAutomatickouZalohu() { Posli(WM_ULOZ_ZALOHU, 0); }
