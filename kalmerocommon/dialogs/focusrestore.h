// Giving the focus back to the control that had it when a frame or a property sheet was last
// deactivated.
#pragma once
#include <windows.h>

// An enabled remembered window gets the focus. For a disabled one the first enabled window
// with WS_TABSTOP gets it, searched forward through the siblings after it, then backward
// through those before it, then (when the remembered window is part of a combo box) from that
// combo box on; the remembered window itself when the search finds nothing.
void RestoreRememberedFocus(HWND remembered);
