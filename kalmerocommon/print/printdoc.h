// Print documents around the engine: loading the engine for the process, preparing and
// destroying documents (the printer of one document stays for the next one), and the layouts
// that every report of the suite carries: page header, page footer with the author data,
// heading block with the job data, numbered chapters with their contents entries, and text
// formatted with printf-like and FlexWrite codes. Everything runs on the user-interface thread.
#pragma once
#include <windows.h>

#include <cstdarg>

#include "afxstr.h"
#include "contentlist.h"
#include "kpvbind.h"
#include "kpvcalls.h"
#include "vzhledstranky.h"

// ---- process-wide state ---------------------------------------------------------------------

// Line styles of every frame of the reports: none, 0.1 mm and 0.4 mm black. They exist
// while the engine is loaded.
extern KPVLINE g_hPDLineNone;
extern KPVLINE g_hPDLineThin;
extern KPVLINE g_hPDLineThick;

// Language of the report captions: 0 Czech, 1 German, 2 English.
void PDSetReportLanguage(int language);
int PDGetReportLanguage();

// Decimal separator of printed numbers (the common one of grids and fields, default ',').
void PDSetDecimalSeparator(char separator);
char PDGetDecimalSeparator();

// Owner window of the layout warnings (default: the application's main window) and the
// maker's support address named in them.
void PDSetMainWindow(HWND window);
void PDSetSupportEmail(const char* address);

// Author data shown in the page footer, common to all programs; read from the registry.
struct structUdajeZpracovatele
{
    char szKlic[15];          // registry key name
    char szZpracovatel[56];   // processor (firm)
    char szProjektant[56];    // designer
    char szEmail[56];
    char szTelefon[56];
    char szWeb[71];
    int nIndex1;              // left footer cell: 0 nothing, 1 designer, 2 processor
    int nIndex2;              // middle: 0 nothing, 1 e-mail, 2 web
    int nIndex3;              // right: 0 nothing, 1 telephone
};
structUdajeZpracovatele& PDUdajeZpracovatele();

// Input of VytvorHeader.
struct structPDHeader
{
    char szProgram[21];
    char szVerze[11];         // "0.0.0" by default
    char szRadek2Levy[71];
    char szRadek3Levy[128];
    char szRadek3Pravy[128];  // FlexWrite codes allowed (no '%' code but "%%")
    structPDHeader();
};

// Input of VytvorHlavicku: the job's data and the author data.
struct structPDHlavicka
{
    char szZpracovatel[131];
    char szStavba[131];
    char szMisto[56];
    char szDalsi[56];         // not shown
    char szZadavatel[56];
    char szProjektant[56];
    char szArchiv[128];
    char szDatum[11];
    char szZakazka[128];
    char szWeb[56];           // not shown
    char szEmail[56];
    char szTelefon[56];
    structPDHlavicka();
};

// The page setup layer (printer paper data) joins in here: the document it works on and the
// page of the chosen printer. Without it documents keep the engine's own paper.
struct PDPrinterDataHooks
{
    KPVDOC (*GetCurrentDocument)();
    void (*SetCurrentDocument)(KPVDOC document);
    void (*Refresh)();
    void (*MatchPrinterPage)(structVzhledStranky* appearance);
    void (*ReadPrinterPage)(structVzhledStranky* appearance);
};
void PDSetPrinterDataHooks(const PDPrinterDataHooks* hooks);

// ---- engine life ----------------------------------------------------------------------------

// Loads, checks (version 2.0, revision 267) and binds the engine from the folder (the
// program's folder when none) and creates the line styles. Messages on failure.
BOOL PDLoadEngine(const char* folder, HMODULE* moduleOut);
// Frees the line styles and unloads the engine. FALSE when the system refused to free it.
BOOL PDUnloadEngine();
// Frees the kept printer settings; once per run, at exit.
void CleanPrintSettings();

// The main window's print document with its contents list (numbered chapters): created on
// first use, destroyed after printing.
class CPrintDocumentHolder
{
public:
    CPrintDocumentHolder() : m_hDocument(nullptr), m_pContents(nullptr) {}
    ~CPrintDocumentHolder() { Destroy(); }
    // The document of the job's page appearance; 0 without a loaded engine.
    KPVDOC Create(structVzhledStranky* appearance);
    // DestroyDocument (the printer stays for the next document), then the contents list.
    void Destroy();
    KPVDOC Document() const { return m_hDocument; }
    CContentList* Contents() const { return m_pContents; }

private:
    KPVDOC m_hDocument;
    CContentList* m_pContents;
    CPrintDocumentHolder(const CPrintDocumentHolder&);
    CPrintDocumentHolder& operator=(const CPrintDocumentHolder&);
};

// ---- document life --------------------------------------------------------------------------

void PDSetupDocument(KPVDOC document);
void PDSetupDocumentWithPrinter(KPVDOC document, structVzhledStranky* appearance);
// Destroys the document and keeps its printer settings for the next one; FALSE when the
// engine refused (the earlier kept settings then stay).
BOOL DestroyDocument(KPVDOC* holder);
void PDSetPageMargins(KPVDOC document, const structVzhledStranky* appearance);

// Builder of a document for the table-width test: font sizes in points.
typedef int (*PDFillProc)(void* userData, KPVTEXT* body, double size1, double size2, int reserved);
int CheckTableWidth(PDFillProc fill, void* userData, structVzhledStranky* appearance, double size1, double size2);
// Set when the last test met a table wider than the page.
BOOL PDTableTooWide();
// The composer's loop: from 3.5 pt and 3 pt shrinks the second size by 0.25 pt down to
// 1.5 pt, then the first one down to 2.5 pt, while the test reports a too-wide table.
// Answers the last test's result; the sizes found are in size1 and size2.
int PDFindTableFontSizes(PDFillProc fill, void* userData, structVzhledStranky* appearance, double* size1,
                         double* size2);

int KPVCALL PDDocumentErrorCallback(int value, int code, KPVERRORINFOA* info, int user);
int KPVCALL PDTableWidthErrorCallback(int code, KPVERRORINFOA* info);
int KPVCALL PDFormatNotify(int value, int event, int eventValue, int user);

// ---- shared layouts -------------------------------------------------------------------------

void VytvorHeader(KPVDOC document, const structPDHeader* header, const char* firstRowText, BOOL printDate,
                  const SYSTEMTIME* date);
void VytvorPaticku(KPVDOC document);
void VytvorHlavicku(KPVTEXT text, const structPDHlavicka* heading);
void ObsahDokumentu(KPVTEXT text, const char* contentText);
void ObsahDokumentu(KPVTEXT text, const char* format, ...);
// Reads the author data from Software\<root>\UdajeProTisk; values missing there stay.
void NactiUdajeZpracovatele();

// ---- texts ----------------------------------------------------------------------------------

// Appends text formatted with %d %s %f %.Nf %.f %% %k %o and the FlexWrite codes @h @d @s @t
// @u @n @@, tabs (10 mm each) and line feeds.
void PDAddFormattedText(KPVTEXT text, const char* format, va_list arguments);
void PDTextFormat(KPVTEXT text, const char* format, ...);
void PDCellFormat(KPVTABLE table, int part, int column, int row, const char* format, ...);
// The number and text codes appended to a string.
void PDFormatToString(CString& string, const char* format, va_list arguments);
void PDStringFormat(CString& string, const char* format, ...);
void PDCellText(KPVTABLE table, int part, int column, int row, const char* text, BOOL multiline);
void PDAddMultilineText(KPVTEXT text, const char* string);
void PDSetTextFont(KPVTEXT text, const char* face, BYTE charset, double size, int style);
void PDAddChapter(CContentList* list, KPVTEXT text, const char* title, int level, char* numberOut,
                  int numberOutSize);
// Localises a number formatted with '.': decimal separator, blank groups of three before
// it, no negative zero.
void PDLocaliseNumber(CString& number);
