// Page appearance kept with each job: margins, binding, orientation, paper and bin.
// Lengths in tenths of a millimetre.
#pragma once
#include <windows.h>

struct structVzhledStranky
{
    WORD nOkrajLevy;     // left margin
    WORD nOkrajPravy;    // right margin
    WORD nOkrajHorni;    // top margin
    WORD nOkrajDolni;    // bottom margin
    WORD nVazba;         // binding width
    BOOL bZrcadlove;     // mirrored margins
    int nVazbaBokem;     // 1 binding at the side, 0 at the top
    int nOrientace;      // 1 portrait, 2 landscape
    int nPapir;          // paper code of the system
    int nDelkaPapiru;    // paper length
    int nSirkaPapiru;    // paper width
    int nZdroj;          // paper source (the system's bin code)
    BOOL bObracenePoradi; // print the pages in reverse order

    structVzhledStranky()
        : nOkrajLevy(150), nOkrajPravy(100), nOkrajHorni(150), nOkrajDolni(150), nVazba(100), bZrcadlove(FALSE),
          nVazbaBokem(1), nOrientace(1), nPapir(DMPAPER_A4), nDelkaPapiru(2970), nSirkaPapiru(2100), nZdroj(512),
          bObracenePoradi(FALSE)
    {
    }
};
