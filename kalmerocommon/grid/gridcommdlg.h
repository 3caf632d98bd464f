// The system's common dialogs that the grid opens (the export's save dialog, the colour
// chooser of the column colour dialog). Each goes through one replaceable function, so
// that tests answer them without a window waiting for a click.
#pragma once
#include <windows.h>
#include <commdlg.h>

typedef BOOL (*GRIDSAVEFILEPROC)(OPENFILENAMEA* ofn);
typedef BOOL (*GRIDCHOOSECOLORPROC)(CHOOSECOLORA* cc);

// Installs a handler; null puts back the system's dialog. Returns the previous handler.
GRIDSAVEFILEPROC SetGridSaveFileHandler(GRIDSAVEFILEPROC handler);
GRIDCHOOSECOLORPROC SetGridChooseColorHandler(GRIDCHOOSECOLORPROC handler);

// GetSaveFileNameA and ChooseColorA through the installed handlers.
BOOL GridGetSaveFileName(OPENFILENAMEA* ofn);
BOOL GridChooseColor(CHOOSECOLORA* cc);
