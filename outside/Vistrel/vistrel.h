/* Vistrel.dll: the outside library of the shared folder that shows an HTML page modally.
 *
 * The one entry point, exported undecorated by name:
 *
 *   ShowHTMLDialog(parent, page, options, result)
 *     parent   owner window (may be null); it is disabled while the page is shown
 *     page     with options 0 a file path (or a "file:" address) of the page,
 *              with options 1 the HTML text itself (8-bit, code page 1250, or UTF-8 when
 *              the page says so in its charset)
 *     result   may be null; otherwise set to the page's value when the page declares one
 *              (<meta name="returnValue" content="...">, a BSTR), left empty when not
 *   Returns when the user has closed the window: S_OK, E_INVALIDARG for a null page,
 *   E_FAIL when the window could not be made.
 *
 * The page is shown as formatted text. Scripts, style sheets, plug-ins and frames are never
 * run or loaded, links are not followed, and nothing is fetched from the network.
 */
#ifndef VISTREL_H
#define VISTREL_H
#include <windows.h>
#include <oaidl.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef HRESULT(WINAPI* VistrelShowHTMLDialog)(HWND parent, const char* page, int options, VARIANT* result);

#ifdef VISTREL_BUILDING
HRESULT WINAPI ShowHTMLDialog(HWND parent, const char* page, int options, VARIANT* result);
#endif

#ifdef __cplusplus
}
#endif

// Caption of the window when the page has no title.
#define VISTREL_DEFAULT_CAPTION "Vistrel"
// Window class of the page window and the identifier of its text field.
#define VISTREL_WINDOW_CLASS "VistrelHtmlOkno"
#define VISTREL_TEXT_ID 100

#endif
