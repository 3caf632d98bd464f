// The grid's common dialogs through their replaceable handlers.
#include "gridcommdlg.h"

namespace {
GRIDSAVEFILEPROC g_pSaveFile = NULL;
GRIDCHOOSECOLORPROC g_pChooseColor = NULL;
}  // namespace

GRIDSAVEFILEPROC SetGridSaveFileHandler(GRIDSAVEFILEPROC handler)
{
    GRIDSAVEFILEPROC previous = g_pSaveFile;
    g_pSaveFile = handler;
    return previous;
}

GRIDCHOOSECOLORPROC SetGridChooseColorHandler(GRIDCHOOSECOLORPROC handler)
{
    GRIDCHOOSECOLORPROC previous = g_pChooseColor;
    g_pChooseColor = handler;
    return previous;
}

BOOL GridGetSaveFileName(OPENFILENAMEA* ofn)
{
    return g_pSaveFile != NULL ? g_pSaveFile(ofn) : ::GetSaveFileNameA(ofn);
}

BOOL GridChooseColor(CHOOSECOLORA* cc)
{
    return g_pChooseColor != NULL ? g_pChooseColor(cc) : ::ChooseColorA(cc);
}
