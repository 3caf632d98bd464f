#include "focusrestore.h"

#include <string.h>

namespace {

bool Takes(HWND w) { return ::IsWindowEnabled(w) && (::GetWindowLongA(w, GWL_STYLE) & WS_TABSTOP); }

}  // namespace

void RestoreRememberedFocus(HWND remembered)
{
    if (!remembered || !::IsWindow(remembered))
        return;
    if (::IsWindowEnabled(remembered)) {
        ::SetFocus(remembered);
        return;
    }
    for (HWND w = ::GetWindow(remembered, GW_HWNDNEXT); w && w != remembered; w = ::GetWindow(w, GW_HWNDNEXT))
        if (Takes(w)) {
            ::SetFocus(w);
            return;
        }
    for (HWND w = ::GetWindow(remembered, GW_HWNDPREV); w && w != remembered; w = ::GetWindow(w, GW_HWNDPREV))
        if (Takes(w)) {
            ::SetFocus(w);
            return;
        }
    HWND parent = ::GetParent(remembered);
    char className[16] = "";
    if (parent && ::GetClassNameA(parent, className, sizeof(className)) && _stricmp(className, "ComboBox") == 0) {
        for (HWND w = parent; w && w != remembered; w = ::GetWindow(w, GW_HWNDNEXT))
            if (Takes(w)) {
                ::SetFocus(w);
                return;
            }
    }
    ::SetFocus(remembered);
}
