#include "previewexport.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "afxseams.h"
#include "array.h"
#include "ptools.h"
#include "trace.h"
#include "UdajeZakazky.h"

const char* const kPreviewSaveFilter =
    "Adobe PDF (*.PDF)|*.PDF|Microsoft Word RTF (*.RTF)|*.RTF|Prostý text (*.TXT)|*.TXT|"
    "Prostý unicode text (*.TXT)|*.TXT|";

namespace {

// Opaque to us: the engine's own meaning.
const int kPdfFixedRecord[3] = {1, -1, 0};

void PutInt(void* record, int offset, int value) { memcpy(static_cast<BYTE*>(record) + offset, &value, 4); }
void PutDouble(void* record, int offset, double value) { memcpy(static_cast<BYTE*>(record) + offset, &value, 8); }

// ---- postponed deletions ----

struct CPostponedDeletePath
{
    char szPath[260];
};

class CPostponedDeletes : public TDirectArray<CPostponedDeletePath>
{
public:
    CPostponedDeletes() : TDirectArray<CPostponedDeletePath>(1, 1) {}
    ~CPostponedDeletes() { Run(); }
    void Run()
    {
        for (int i = 0; i < Count; i++)
        {
            char path[260];
            memcpy(path, At(i).szPath, sizeof(path));
            path[259] = 0;
            DeleteFileA(path);
            char* slash = strrchr(path, '\\');
            if (slash)
            {
                *slash = 0;
                RemoveDirectoryA(path);  // a folder that is not empty stays
            }
        }
        DeleteAll();
    }
};

CPostponedDeletes& PostponedDeletes()
{
    static CPostponedDeletes list;
    return list;
}

BOOL SystemSaveDialog(OPENFILENAMEA* ofn) { return GetSaveFileNameA(ofn); }
PreviewSaveDialogProc g_saveDialog = SystemSaveDialog;

BOOL WINAPI SystemShellExecute(SHELLEXECUTEINFOA* info) { return ShellExecuteExA(info); }
PreviewShellExecuteProc g_shellExecute = SystemShellExecute;

void ShowSaveFailure(HWND owner, const char* path)
{
    CString text;
    text.Format("Soubor %s se nepodařilo uložit.", path);
    AfxShowMessageBox(owner, text, "Chyba", MB_OK | MB_ICONERROR);
}

}  // namespace

void InitPdfOptions(KPVPDFOPTIONSA* options)
{
    memset(options, 0, sizeof(*options));
    PutInt(options, 0, static_cast<int>(reinterpret_cast<intptr_t>(kPdfFixedRecord)));
    PutInt(options, 24, 1);
    PutDouble(options, 32, 10.0);
    PutDouble(options, 40, 2.0);
    PutInt(options, 48, 0);
}

void InitRtfOptions(KPVRTFOPTIONSA* options)
{
    memset(options, 0, sizeof(*options));
    PutInt(options, 44, 1);
    PutInt(options, 48, 0);
    PutDouble(options, 56, 2.0);
    PutDouble(options, 64, 100.0);
    PutInt(options, 72, 0);
    memset(reinterpret_cast<BYTE*>(options) + 80, 0, 8);
    PutInt(options, 88, 1);
}

BOOL PreviewWriteFile(KPVDOC document, const char* path, int filterIndex)
{
    switch (filterIndex)
    {
    case psfPdf:
    {
        KPVPDFOPTIONSA options;
        InitPdfOptions(&options);
        return PSWritePDFA(document, path, &options) != 0;
    }
    case psfRtf:
    {
        KPVRTFOPTIONSA options;
        InitRtfOptions(&options);
        return PSWriteRTFA(document, path, &options) != 0;
    }
    case psfText:
        return PSWriteTextA(document, path, 1250, 0) != 0;
    case psfUnicodeText:
        return PSWriteTextA(document, path, 1200, 1) != 0;
    }
    return FALSE;
}

BOOL PreviewSaveFile(HWND owner, KPVDOC document, const char* path, int filterIndex)
{
    if (PreviewWriteFile(document, path, filterIndex)) return TRUE;
    ShowSaveFailure(owner, path);
    return FALSE;
}

BOOL PreviewCopyToClipboard(HWND owner, KPVDOC document, int selection)
{
    KPVRTFOPTIONSA options;
    InitRtfOptions(&options);
    if (PSWriteRTFToClipboardA(document, &options, selection)) return TRUE;
    AfxShowMessageBox(owner, "Zkopírování do schránky se nezdařilo.", "Chyba", MB_OK | MB_ICONERROR);
    return FALSE;
}

BOOL GetMicrosoftWordPath(char* buffer, int size)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "Applications\\Winword.exe\\shell\\edit\\command", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return FALSE;
    char value[261];
    DWORD bytes = 260;
    DWORD type = 0;
    LONG result = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return FALSE;
    value[bytes < sizeof(value) ? bytes : sizeof(value) - 1] = 0;
    if (value[0] != '"')
    {
        TRACE_ERROR("GetMicrosoftWordPath() cesta nezacina uvozovkou!");
        return FALSE;
    }
    const char* start = value + 1;
    const char* end = strchr(start, '"');
    if (!end)
    {
        TRACE_ERROR("GetMicrosoftWordPath() cesta nekonci uvozovkou!");
        return FALSE;
    }
    int length = static_cast<int>(end - start);
    if (length >= size)
    {
        TRACE_ERROR("GetMicrosoftWordPath() cesta je prilis dlouha!");
        return FALSE;
    }
    memcpy(buffer, start, length);
    buffer[length] = 0;
    return TRUE;
}

BOOL CreatePreviewTempFolder(char* buffer) { return CreatePreviewTempFolderFrom(buffer, GetTickCount() & 0xFFFF); }

BOOL CreatePreviewTempFolderFrom(char* buffer, unsigned counter)
{
    char temp[MAX_PATH + 1];
    DWORD n = GetTempPathA(MAX_PATH, temp);
    if (n == 0 || n >= MAX_PATH || n <= 1)
    {
        TRACE_ERROR("Nezdařilo se získat TEMP adresář.");
        return FALSE;
    }
    CString base = temp;
    if (base[base.GetLength() - 1] != '\\') base += "\\";
    base += "KALMERO";
    CreateDirectoryA(base, nullptr);  // one that exists is fine
    base += "\\";
    for (;;)
    {
        CString folder;
        folder.Format("%s%04X", static_cast<LPCSTR>(base), counter);
        counter++;
        if (folder.GetLength() + 1 >= MAX_PATH)
        {
            TRACE_ERROR("Nezle vytvorit docasny adresar. Chyba: " << ERROR_FILENAME_EXCED_RANGE);
            return FALSE;
        }
        if (CreateDirectoryA(folder, nullptr))
        {
            folder += "\\";
            strcpy(buffer, folder);
            return TRUE;
        }
        DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
        {
            TRACE_ERROR("Nezle vytvorit docasny adresar. Chyba: " << error);
            return FALSE;
        }
    }
}

BOOL PreviewSendByMail(HWND mainWindow, KPVDOC document)
{
    char folder[MAX_PATH];
    if (!CreatePreviewTempFolder(folder)) return FALSE;
    CString file = folder;
    file += "vypocet.pdf";
    BOOL written = PreviewSaveFile(mainWindow, document, file, psfPdf);
    if (written) SendFileByMail(mainWindow, file, "Výpočet");
    AddPostponedDelete(file);
    return written;
}

BOOL PreviewEditInWord(HWND owner, KPVDOC document)
{
    char folder[MAX_PATH];
    if (!CreatePreviewTempFolder(folder)) return FALSE;
    CString file = folder;
    file += "vypocet.rtf";
    char word[MAX_PATH];
    if (!GetMicrosoftWordPath(word, sizeof(word))) return FALSE;
    BOOL started = FALSE;
    if (PreviewSaveFile(owner, document, file, psfRtf))
    {
        // The path is quoted: a folder or user name with blanks must reach Word as one file.
        CString parameters;
        parameters.Format("/f \"%s\"", static_cast<LPCSTR>(file));
        SHELLEXECUTEINFOA info;
        memset(&info, 0, sizeof(info));
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_FLAG_NO_UI;
        info.hwnd = owner;
        info.lpFile = word;
        info.lpParameters = parameters;
        info.nShow = SW_SHOWNORMAL;
        started = g_shellExecute(&info);
        if (!started)
        {
            CString text;
            text.Format("Nepodařilo se spustit soubor Microsoft Word\n\n%s",
                        static_cast<LPCSTR>(SystemErrorText(GetLastError()).Left(512)));
            AfxShowMessageBox(owner, text, "Chyba", MB_OK | MB_ICONWARNING);
        }
    }
    AddPostponedDelete(file);
    return started;
}

void AddPostponedDelete(const char* path)
{
    CPostponedDeletePath entry;
    memset(&entry, 0, sizeof(entry));
    strncpy(entry.szPath, path, sizeof(entry.szPath) - 1);
    PostponedDeletes().Add(entry);
}

int PostponedDeleteCount() { return PostponedDeletes().Count; }

void RunPostponedDeletes() { PostponedDeletes().Run(); }

PreviewShellExecuteProc SetPreviewShellExecute(PreviewShellExecuteProc proc)
{
    PreviewShellExecuteProc previous = g_shellExecute;
    g_shellExecute = proc ? proc : SystemShellExecute;
    return previous;
}

PreviewSaveDialogProc SetPreviewSaveDialog(PreviewSaveDialogProc proc)
{
    PreviewSaveDialogProc previous = g_saveDialog;
    g_saveDialog = proc ? proc : SystemSaveDialog;
    return previous;
}

BOOL PreviewSaveDialog(OPENFILENAMEA* ofn) { return g_saveDialog(ofn); }
