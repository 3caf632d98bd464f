#include "HtmlDialog.h"

#include <oleauto.h>
#include <string.h>

#include "CallStack.h"
#include "afxseams.h"
#include "afxwnd.h"
#include "ptools.h"
#include "trace.h"
#include "vistrel.h"

namespace {

char g_SharedFolderForTest[MAX_PATH] = "";

// "<folder above the program's folder>\Spolecne\", or the test's folder.
void DejAdresarSpolecne(char* folder, int size)
{
    if (g_SharedFolderForTest[0]) {
        lstrcpynA(folder, g_SharedFolderForTest, size);
        AddBackslash(folder);
        return;
    }
    char path[520];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
    if (n == 0 || n >= sizeof(path))
        path[0] = 0;
    for (int i = 0; i < 2; ++i) {
        char* cut = strrchr(path, '\\');
        if (cut)
            *cut = 0;
    }
    lstrcpynA(folder, path, size - 11);
    lstrcatA(folder, "\\Spolecne\\");
}

}  // namespace

CHtmlDialog::CHtmlDialog(const char* page, CWnd* parent, int options)
    : m_hParent(nullptr), m_Page(page ? page : ""), m_Options(options)
{
    CALL_STACK_MESSAGE("CHtmlDialog::CHtmlDialog(, , %d)", options);
    SetParent(parent);
    VariantInit(&m_Result);
}

CHtmlDialog::~CHtmlDialog()
{
    VariantClear(&m_Result);
}

void CHtmlDialog::SetParent(CWnd* parent)
{
    m_hParent = parent ? parent->GetSafeHwnd() : nullptr;
}

void CHtmlDialog::SetSize(int, int, const char*, int)
{
}

void CHtmlDialog::SetSharedFolderForTest(const char* folder)
{
    lstrcpynA(g_SharedFolderForTest, folder ? folder : "", sizeof(g_SharedFolderForTest));
}

int CHtmlDialog::DoModal()
{
    CALL_STACK_MESSAGE("CHtmlDialog::DoModal()");
    char folder[MAX_PATH];
    DejAdresarSpolecne(folder, sizeof(folder));
    // Libraries loaded later are looked for in the shared folder too.
    SetDllDirectoryA(folder);

    char library[MAX_PATH + 16];
    lstrcpynA(library, folder, MAX_PATH);
    lstrcatA(library, "vistrel.dll");
    HMODULE module = LoadLibraryA(library);
    if (!module) {
        DWORD error = GetLastError();
        CString text;
        text.Format("Chyba při načítání knihovny vistrel. GetLastError=%d", (int)error);
        AfxShowMessageBox(m_hParent, text, "Chyba", MB_OK);
        return 0;
    }
    auto show = reinterpret_cast<VistrelShowHTMLDialog>(GetProcAddress(module, "ShowHTMLDialog"));
    if (show) {
        VariantClear(&m_Result);
        show(m_hParent, m_Page, m_Options, &m_Result);
    } else {
        AfxShowMessageBox(m_hParent, "Chyba při načítání knihovny vistrel. Nenalezen export ShowHTMLDialog.", "Chyba",
                          MB_OK);
    }
    FreeLibrary(module);
    return 0;
}
