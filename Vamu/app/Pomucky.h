// Small window routines of the water-distribution program's pages and dialogs.
#pragma once
#include "afxwin.h"

// Invalidates the whole area of one control of the dialog window (erasing its background) and
// repaints it at once; nothing when the window or the control is not there.
void PrekresliPolozku(CWnd* okno, int idPolozky);
