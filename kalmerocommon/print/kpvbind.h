// Run-time binding of the print engine KPV.dll and the 8-bit forms of its text operations.
//
// The engine's entry points are declared once in kpv.h. This module defines every one of
// them as a small forwarder through the binding tables, so that code of the suite calls
// PSCreateDocument(), PSTextNewLine(text) ... by their names once the engine is bound. The
// operations that take or give texts are called through their 8-bit forms below (code page
// 1250, the ANSI code page of our users' machines); the engine itself speaks UTF-16.
//
// One binding per module: a program loads and binds the engine itself (KPVBind, through
// PDLoadEngine); a library that prints attaches to the module its host loaded (KPVAttach).
#pragma once
#include <windows.h>

#include "kpv.h"

// ---- binding ------------------------------------------------------------------------------
// Binding stages: nothing bound, file loaded with its version entry, everything bound.
enum { KPVStageNone = 0, KPVStageLoaded = 1, KPVStageBound = 2 };
enum { KPVOrdinalCount = 249, KPVNamedCount = 43 };

// Loads the file once and binds its version entry. The path is the folder (a backslash is
// put between folder and name when missing) and the file name ("KPV.dll" when none). With
// no folder the program's own folder is taken: the engine is never looked for along the
// library search path.
BOOL KPVLoadLibrary(const char* folder, const char* fileName, HMODULE* moduleOut);
// KPVLoadLibrary, then binds ordinals 2..249 and the 43 named exports (all required).
BOOL KPVBind(const char* folder, const char* fileName, HMODULE* moduleOut);
// PSShutdown (when bound), frees the file and clears the tables. A refused free gives FALSE
// and keeps everything.
BOOL KPVFreeLibrary();

// Library variant: binds the host's module without loading, checking or freeing it.
BOOL KPVAttach(HMODULE module);
void KPVDetach();

// The export "InicializaceKPVProDLL" through which a library that prints receives its host's
// engine module (null when the host has none).
typedef void(WINAPI* KPVInitProc)(HMODULE engine);
// Host side: hands the engine to a loaded library; FALSE when the library has no such export.
BOOL KPVHandToLibrary(HMODULE library, HMODULE engine);
// Library side, for its InicializaceKPVProDLL: attaches to the host's engine when there is one.
// The library detaches (KPVDetach) when it is unloaded.
BOOL KPVLibraryInit(HMODULE engine);

BOOL KPVBindNamedExports();
BOOL KPVCheckNamedExports();
void KPVClearNamedExports();

int KPVBindingStage();
HMODULE KPVModule();
// Bound entries: ordinal 1..249, named index 0..42 (null when not bound).
FARPROC KPVOrdinalEntry(int ordinal);
FARPROC KPVNamedEntry(int index);
// Name of the named export with that index.
const char* KPVNamedExportName(int index);

// ---- text conversion ----------------------------------------------------------------------
// One converted argument for the length of one call. Texts of up to 200 UTF-16 characters
// (400 bytes the other way) stay in the object; longer ones take a heap block that goes
// with the object. A null input stays null; a failed conversion gives an empty text.
class CKPVText
{
public:
    // 200 UTF-16 characters or 400 bytes, with room for the terminator
    enum { InlineBytes = 402 };

    explicit CKPVText(const char* text);     // 8-bit -> UTF-16
    explicit CKPVText(const wchar_t* text);  // UTF-16 -> 8-bit
    ~CKPVText();

    const wchar_t* W() const { return m_null ? nullptr : reinterpret_cast<const wchar_t*>(Data()); }
    const char* A() const { return m_null ? nullptr : reinterpret_cast<const char*>(Data()); }
    operator const wchar_t*() const { return W(); }
    operator const char*() const { return A(); }
    BOOL IsNull() const { return m_null; }
    BOOL OnHeap() const { return m_heap != nullptr; }

private:
    BOOL m_null;
    union
    {
        char m_inline[InlineBytes];
        wchar_t m_inlineW[InlineBytes / 2];
    };
    void* m_heap;

    const void* Data() const { return m_heap ? m_heap : static_cast<const void*>(m_inline); }
    CKPVText(const CKPVText&);
    CKPVText& operator=(const CKPVText&);
};

// ---- 8-bit forms --------------------------------------------------------------------------
#pragma pack(push, 4)
// The engine's error record with its text in 8 bits.
struct KPVERRORINFOA
{
    int nCode;
    int nSeverity;
    int nPage;
    int hObject;
    int nValue1;
    int nValue2;
    int reserved[6];
    const char* pszText;
};

struct KPVPROGRESSA
{
    int nFlag;
    const char* pszText;
};
typedef int(KPVCALL* KPVPROGRESSPROCA)(int nValue, KPVPROGRESSA* pInfo);

struct KPVPDFOPTIONSA
{
    int nFlags;
    int nFirstPage;
    const char* pszTitle;
    const char* pszAuthor;
    const char* pszSubject;
    KPVPROGRESSPROCA pfnProgress;
    int nProgressValue;
    int reserved28;
    BYTE reserved32[16];
    int nLastPage;
};

struct KPVRTFOPTIONSA
{
    const char* pszText[8]; // title, subject, author, manager, company, category, keywords, comment
    int nFlags;
    const char* pszOperator;
    const char* pszBaseAddress;
    BYTE reserved44[48];
    KPVPROGRESSPROCA pfnProgress;
    int nProgressValue;
};

struct KPVPRINTERRECA
{
    const char* pszPrinter;
    short nPaperSize;
    short nOrientation;
    short nSource;
    short reserved;
};
#pragma pack(pop)

typedef int(KPVCALL* KPVDOCERRORPROCA)(int nValue, int nCode, KPVERRORINFOA* pInfo, int nUser);
typedef int(KPVCALL* KPVERRORPROCA)(int nCode, KPVERRORINFOA* pInfo);

int PSTextAddTextA(KPVTEXT hText, const char* text);
int PSTextSetFontA(KPVTEXT hText, const char* face, int charset, double size, int style);
int PSTableSetFontA(KPVTABLE hTable, const char* face, int charset, double size, int n1, int n2);
int PSTableSetTextCellA(KPVTABLE hTable, int part, int column, int row, const char* text);
int PSTableSetCellFontA(KPVTABLE hTable, int part, int column, int row, const char* face, int charset,
                        double size, int style);
int PSAddItemToContentA(KPVDOC hDoc, const int* level, const char* text, int id, int n1, int n2, int n3);
int PSPrintA(KPVDOC hDoc, HWND owner, const char* title);
int PSWritePDFA(KPVDOC hDoc, const char* file, const KPVPDFOPTIONSA* options);
int PSWriteRTFA(KPVDOC hDoc, const char* file, const KPVRTFOPTIONSA* options);
int PSWriteRTFToClipboardA(KPVDOC hDoc, const KPVRTFOPTIONSA* options, int selection);
int PSWriteTextA(KPVDOC hDoc, const char* file, int codePage, int flag);
// Kind 4: the record is a KPVPRINTERRECA; other kinds pass the record unchanged.
int PSSelectOutputDeviceA(KPVDOC hDoc, int kind, const void* record);
// Null selects the system's default printer.
int PSSetActivePrinterA(KPVDOC hDoc, const KPVPRINTERRECA* printer);
// Text items (3 to 5) in characters, numeric items in bytes; see kpvbind.cpp.
int PSGetContextA(KPVDOC hDoc, int item, void* buffer, int* size);
// The text in a static buffer of 500 bytes, valid until the next call.
const char* PSGetErrorTextA(int code, const KPVERRORINFOA* info);
int PSSetErrorCallbackA(KPVDOC hDoc, KPVERRORPROCA callback);
int KPVDocSetErrorCallbackA(KPVDOC hDoc, KPVDOCERRORPROCA callback, int user);
int PSSetNumbersFormatA(KPVDOC hDoc, int n1, int n2, char decimal, char group, char third, int n3, int n4,
                        int n5);
