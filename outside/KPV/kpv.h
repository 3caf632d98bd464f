/* KPV print engine: every entry point of KPV.dll, declared once.
 *
 * All entry points use the C calling convention, so a caller that passes more
 * trailing arguments than an operation takes does no harm to the stack.
 * Texts are UTF-16; lengths are millimetres and font sizes points (double).
 * Handles are opaque 32-bit values; a handle the engine does not know gives
 * the operation's failure value (0 or null) and is otherwise ignored.
 *
 * Journal: with the environment variable KPV_JOURNAL naming a file, every
 * call is appended to it as one UTF-8 line, "Name(arguments)", handles as
 * hexadecimal numbers, texts quoted (first 200 characters), and "-> handle"
 * for the calls that create objects. The variable is read when the engine is
 * first called and again at every PSCreateDocument.
 *
 * Exports: ordinal 1 is PSGetVersion, every ordinal 2..249 exists, plus the 43
 * named exports and KPVVersion. KPV.def is the authority on the numbers;
 * kpvcalls.inc lists every operation the suite's programs and libraries call,
 * under every name their callers give it.
 *
 * The ordinals that nothing calls share one entry, PSUnused, which answers 0:
 * 2, 3, 7, 9-11, 16, 20, 21, 24, 25, 31, 38-56, 58, 59, 63, 64, 72, 73, 75,
 * 79-89, 91, 94, 103-108, 110-120, 124-127, 131, 132, 134, 135, 137-142, 144,
 * 146, 149, 151-158, 160, 165, 168, 169, 172-175, 177-180, 182-186, 188, 189,
 * 191, 192, 195, 196, 198-213, 215, 217, 218, 221, 223-235, 237-239, 243, 246
 * and 249.
 * The ordinals 71, 96, 109, 123, 133, 136, 143, 145, 197, 216, 236, 245, 247
 * and 248 are bound by the certificate and envelope-label libraries, whose call
 * sites have not fixed what they mean yet: they share PSNotOffered, which tells
 * the error callbacks KPVERR_NOT_AVAILABLE and answers 0.
 */
#ifndef KPV_H
#define KPV_H

#include <windows.h>
#include <commdlg.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef KPV_BUILDING
#define KPVAPI __declspec(dllexport)
#else
#define KPVAPI
#endif
#define KPVCALL __cdecl

#define KPV_VERSION_WORD 0x00020000u /* 2.0: major in the high word, minor << 1 in the low word */
#define KPV_REVISION 267

typedef struct KPVDocument_* KPVDOC;
typedef struct KPVObject_* KPVOBJ;  /* a text, a table or a picture */
typedef KPVOBJ KPVTEXT;
typedef KPVOBJ KPVTABLE;
typedef KPVOBJ KPVPICTURE;
typedef struct KPVLine_* KPVLINE;

/* object kinds */
#define KPVOBJ_TEXT 1
#define KPVOBJ_TABLE 2
#define KPVOBJ_NONE 3
#define KPVOBJ_PICTURE 7

/* table parts */
#define KPVPART_BODY 0
#define KPVPART_HEADING 1 /* repeated at the top of every page the table runs over */
#define KPVPART_CLOSING 2

/* side masks */
#define KPVSIDE_LEFT 1
#define KPVSIDE_RIGHT 2
#define KPVSIDE_TOP 4
#define KPVSIDE_BOTTOM 8
#define KPVSIDE_INNER 16

/* alignment */
#define KPVH_CENTER 1
#define KPVH_LEFT 2
#define KPVH_RIGHT 3
#define KPVV_TOP 1
#define KPVV_MIDDLE 2
#define KPVV_BOTTOM 3

/* text style flags */
#define KPVSTYLE_BOLD 1
#define KPVSTYLE_ITALIC 2
#define KPVSTYLE_UNDERLINE 4

/* PSGetContext items */
#define KPVDCI_PREVIEW_PAGE_INDEX 1
#define KPVDCI_ZOOM_RATIO 2
#define KPVDCI_PRINTER 3
#define KPVDCI_PRINTER_DRIVER 4
#define KPVDCI_PRINTER_PORT 5
#define KPVDCI_PRINTER_PAGE_ORIENTATION 6
#define KPVDCI_PRINTER_PAGE_SIZE 7
#define KPVDCI_PRINTER_DEFAULT_SOURCE 8
#define KPVDCI_PAGE_COUNT 9
#define KPVDCI_IS_SELECTION 13

/* error codes (PSGetErrorSeverity gives their class; class 2 is never worth showing) */
#define KPVERR_BAD_HANDLE 10
#define KPVERR_BAD_ARGUMENT 11
#define KPVERR_ROW_TOO_HIGH 48
#define KPVERR_TABLE_TOO_WIDE 49
#define KPVERR_FILE 60
#define KPVERR_PDF 61
#define KPVERR_NOT_AVAILABLE 70
#define KPVERR_NO_PRINTER 71   /* no printer installed, or the named one cannot be opened */
#define KPVERR_PRINT 72        /* the printer refused the job or a page */

/* preview mouse modes (PSPreviewSetMouseMode) */
#define KPVMOUSE_NONE 0
#define KPVMOUSE_ZOOM_IN 1   /* a click zooms in by 1.4 about the point */
#define KPVMOUSE_ZOOM_OUT 2  /* a click zooms out by 1/1.4 */
#define KPVMOUSE_PAN 3       /* dragging moves the page */
#define KPVMOUSE_SELECT 4    /* dragging a frame selects the texts it touches; a click drops the selection */

/* preview zoom: 1.0 shows the page at 300 dots per inch; the engine keeps it within these */
#define KPVZOOM_MIN 0.01
#define KPVZOOM_MAX 8.0

/* format notification events of PSDocFormat */
#define KPVFMT_STARTED 1
#define KPVFMT_PAGE_COMPLETED 2
#define KPVFMT_HEADERS 3
#define KPVFMT_DOCUMENT 4
#define KPVFMT_CANCELED 5
#define KPVFMT_FINISHED 6

#pragma pack(push, 4)
/* four 32-bit integers describing a new table */
typedef struct KPVTABLEDESC {
    int nColumns;
    int nRows[3]; /* body, heading, closing */
} KPVTABLEDESC;

/* description of a new picture: 32 zero bytes and the integers 1 and 1 */
typedef struct KPVPICTUREDESC {
    BYTE reserved[32];
    int one1, one2;
} KPVPICTUREDESC;

/* error record handed to the error callbacks and PSGetErrorText */
typedef struct KPVERRORINFO {
    int nCode;       /* error code */
    int nSeverity;   /* its class */
    int nPage;       /* page being laid out, 0 when none */
    int hObject;     /* handle of the object concerned (table, text) */
    int nValue1;     /* code-specific values: for 49 the table width and the space (0.01 mm) */
    int nValue2;
    int reserved[6];
    const wchar_t* pszText; /* the error text */
} KPVERRORINFO;

/* PSDocSetPageLayout, 88 bytes */
typedef struct KPVPAGELAYOUT {
    BYTE reserved0[24];
    double dLeft;   /* 24 */
    double dTop;    /* 32 */
    double dRight;  /* 40 */
    double dBottom; /* 48 */
    int bMirror;    /* 56 */
    BYTE reserved60[20];
    int nMask;      /* 80: 4 left, 8 top, 16 right, 32 bottom, 64 mirror */
    int reserved84;
} KPVPAGELAYOUT;

/* PSDocSetPaper, 64 bytes */
typedef struct KPVPAPER {
    double dWidth;  /* 0 */
    double dHeight; /* 8 */
    int nResolution; /* 16 */
    BYTE reserved20[36];
    int bMirror;    /* 56 */
    int reserved60;
} KPVPAPER;

/* PSDocGetAnchorPosition */
typedef struct KPVANCHORPOS {
    int nPage;      /* from 1 */
    int reserved;
    double dX, dY;  /* millimetres from the page's top left corner */
} KPVANCHORPOS;

/* progress of the write operations: before every page the engine passes
   nFlag 0 and a text; a callback that leaves nFlag at -1 stops the writing */
typedef struct KPVPROGRESS {
    int nFlag;
    const wchar_t* pszText;
} KPVPROGRESS;
typedef int (KPVCALL* KPVPROGRESSPROC)(int nValue, KPVPROGRESS* pInfo);

/* PSWritePDF options: texts at 8, 12, 16, progress at 20 */
typedef struct KPVPDFOPTIONS {
    int nFlags;             /* 0 */
    int nFirstPage;         /* 4: 0 = from the first */
    const wchar_t* pszTitle;   /* 8 */
    const wchar_t* pszAuthor;  /* 12 */
    const wchar_t* pszSubject; /* 16 */
    KPVPROGRESSPROC pfnProgress; /* 20 */
    int nProgressValue;     /* 24 */
    int reserved28;
    BYTE reserved32[16];    /* 32 */
    int nLastPage;          /* 48: 0 = to the last */
} KPVPDFOPTIONS;

/* PSWriteRTF options: texts at 0..28, 36, 40, progress at 92 */
typedef struct KPVRTFOPTIONS {
    const wchar_t* pszTitle;    /* 0 */
    const wchar_t* pszSubject;  /* 4 */
    const wchar_t* pszAuthor;   /* 8 */
    const wchar_t* pszManager;  /* 12 */
    const wchar_t* pszCompany;  /* 16 */
    const wchar_t* pszCategory; /* 20 */
    const wchar_t* pszKeywords; /* 24 */
    const wchar_t* pszComment;  /* 28 */
    int nFlags;                 /* 32 */
    const wchar_t* pszOperator; /* 36 */
    const wchar_t* pszBaseAddress; /* 40 */
    BYTE reserved44[48];
    KPVPROGRESSPROC pfnProgress; /* 92 */
    int nProgressValue;         /* 96 */
} KPVRTFOPTIONS;

/* printer record of PSSetActivePrinter / PSSelectOutputDevice kind 4 */
typedef struct KPVPRINTERREC {
    const wchar_t* pszPrinter;
    short nPaperSize;
    short nOrientation;
    short nSource;
    short reserved;
} KPVPRINTERREC;
#pragma pack(pop)

/* PSPreviewGetPageGeometry, 88 bytes; the caller sets nMask (0x1FF: every field) */
typedef struct KPVPAGEGEOMETRY {
    double dWidth;      /* 0: page width, millimetres */
    double dHeight;     /* 8: page height, millimetres */
    double dZoom;       /* 16: zoom ratio (1.0 = 300 dpi) */
    int nPageX, nPageY; /* 24, 28: the page's top left corner in the view's client area, pixels */
    int nPageCx, nPageCy; /* 32, 36: the page's size on the screen, pixels */
    int nExtentCx, nExtentCy; /* 40, 44: scrollable extent: page + 10 before + 4 shadow + 10 after */
    int nScrollX, nScrollY;   /* 48, 52: scroll positions */
    int nClientCx, nClientCy; /* 56, 60: client area of the page view */
    int nPage, nPageCount;    /* 64, 68: page shown (from 1), number of pages */
    BYTE reserved72[8];
    int nMask;          /* 80 */
    int reserved84;
} KPVPAGEGEOMETRY;

/* The print dialog step of PSPrint: by default the system's PrintDlgW. A program
   (or a test) may answer it itself: the hook gets the filled-in record (with
   PD_RETURNDC) and answers like PrintDlgW; on TRUE it leaves a device context in
   hDC, which the engine then prints to and deletes. */
typedef BOOL (KPVCALL* KPVPRINTDLGPROC)(PRINTDLGW* pDlg);

typedef int (KPVCALL* KPVDOCERRORPROC)(int nValue, int nCode, KPVERRORINFO* pInfo, int nUser);
typedef int (KPVCALL* KPVERRORPROC)(int nCode, KPVERRORINFO* pInfo);
typedef int (KPVCALL* KPVFORMATPROC)(int nValue, int nEvent, int nEventValue, int nUser);

/* ---- version ---- */
KPVAPI DWORD KPVCALL PSGetVersion(void);                                       /* 1 */
KPVAPI void KPVCALL KPVVersion(short* pMajor, short* pMinor, short* pBuild, short* pRevision, short* pFlags);
KPVAPI int KPVCALL PSUnused(void);     /* the ordinals nothing calls (list above) */
KPVAPI int KPVCALL PSNotOffered(void); /* called ordinals of no fixed meaning (list above) */

/* ---- errors ---- */
KPVAPI int KPVCALL PSGetErrorSeverity(int nCode);                              /* 4 */
KPVAPI const wchar_t* KPVCALL PSGetErrorText(int nCode, const KPVERRORINFO* pInfo);
KPVAPI int KPVCALL PSSetErrorCallback(KPVDOC hDoc, KPVERRORPROC pfn);
KPVAPI int KPVCALL KPVDocSetErrorCallback(KPVDOC hDoc, KPVDOCERRORPROC pfn, int nUser);
KPVAPI int KPVCALL PSSetGlobalErrorCallback(KPVERRORPROC pfn);
KPVAPI int KPVCALL KPVSetErrorCallback(KPVDOCERRORPROC pfn, int nUser);
KPVAPI int KPVCALL KPVCallWithCallStack2(int (KPVCALL* pfn)(void*, void*), void* p1, void* p2);

/* ---- documents and pages ---- */
KPVAPI KPVDOC KPVCALL PSCreateDocument(void);                                  /* 5 */
KPVAPI int KPVCALL PSDestroyDocument(KPVDOC hDoc);                             /* 6 */
KPVAPI int KPVCALL PSDestroyDocumentKeepPrinter(KPVDOC hDoc, HGLOBAL* phDevMode, HGLOBAL* phDevNames); /* 240 */
KPVAPI int KPVCALL PSDocSetPrinter(KPVDOC hDoc, const wchar_t* pszDevice, const DEVMODEW* pDevMode); /* 222 */
KPVAPI KPVTEXT KPVCALL PSDocGetBody(KPVDOC hDoc, int n1, int n2);              /* 8 */
KPVAPI int KPVCALL PSDocOption30(KPVDOC hDoc, int n);                          /* 30 */
KPVAPI int KPVCALL PSDocOption187(KPVDOC hDoc, int n);                         /* 187 */
KPVAPI int KPVCALL PSDocOption241(KPVDOC hDoc, int n);                         /* 241 */
KPVAPI int KPVCALL PSDocSetReverseOrder(KPVDOC hDoc, int bReverse);            /* 163 */
KPVAPI int KPVCALL PSDocSetPageLayout(KPVDOC hDoc, const KPVPAGELAYOUT* pLayout); /* 219 */
KPVAPI int KPVCALL PSDocSetPaper(KPVDOC hDoc, const KPVPAPER* pPaper);         /* 181 */
/* the value the caller's page appearance carries for the engine: kept, never read */
KPVAPI int KPVCALL PSDocSetPageAppearance(KPVDOC hDoc, const void* pData);     /* 164 */
KPVAPI KPVOBJ KPVCALL PSDocSetBackground(KPVDOC hDoc, int nPageMask, int nKind, const void* pDesc); /* 167 */
KPVAPI int KPVCALL PSPictureSetMetafile(KPVPICTURE hPicture, HENHMETAFILE hEmf, double x, double y,
                                        double cx, double cy, const void* pPlacement); /* 166 */
KPVAPI KPVOBJ KPVCALL PSDocCreateHeader(KPVDOC hDoc, int nPageMask, int nKind, const void* pDesc); /* 34 */
KPVAPI KPVOBJ KPVCALL PSDocCreateFooter(KPVDOC hDoc, int nPageMask, int nKind, const void* pDesc); /* 35 */
KPVAPI int KPVCALL PSDocSetHeaderSpacing(KPVDOC hDoc, double dSpacing, int n); /* 36 */
KPVAPI int KPVCALL PSDocSetFooterSpacing(KPVDOC hDoc, double dSpacing, int n); /* 37 */
KPVAPI int KPVCALL PSDocFormat(KPVDOC hDoc, KPVFORMATPROC pfnNotify, int nUser); /* 214 */
KPVAPI int KPVCALL PSDocGetAnchorPosition(KPVDOC hDoc, int nAnchor, KPVANCHORPOS* pPos); /* 194 */
KPVAPI int KPVCALL PSShutdown(void);                                           /* 242 */
KPVAPI int KPVCALL PSAddItemToContent(KPVDOC hDoc, const int* pLevel, const wchar_t* pszText, int nAnchor,
                                      int n1, int n2, int n3);
KPVAPI int KPVCALL PSSetFont(KPVDOC hDoc, const wchar_t* pszFace, int nCharset, double dSize, int nStyle);
KPVAPI int KPVCALL PSSetNumbersFormat(KPVDOC hDoc, int n1, int n2, wchar_t cDecimal, wchar_t cGroup,
                                      wchar_t cThird, int n3, int n4, int n5);
KPVAPI int KPVCALL PSSetNumbersCallbacks(KPVDOC hDoc, void* pfn1, void* pfn2);
KPVAPI int KPVCALL KPVDocSetPgNumFormattingCallbacks(KPVDOC hDoc, void* pfn1, void* pfn2);
KPVAPI int KPVCALL PSGetContext(KPVDOC hDoc, int nItem, void* pBuffer, int* pSize);

/* ---- texts ---- */
KPVAPI KPVOBJ KPVCALL PSTextAddObject(KPVTEXT hText, int nKind, const void* pDesc); /* 57 */
KPVAPI int KPVCALL PSTextAddText(KPVTEXT hText, const wchar_t* pszText);
KPVAPI int KPVCALL PSTextAddTextFromFile(KPVTEXT hText, const wchar_t* pszFile);
KPVAPI int KPVCALL PSTextSetFont(KPVTEXT hText, const wchar_t* pszFace, int nCharset, double dSize, int nStyle);
KPVAPI int KPVCALL PSTextNewLine(KPVTEXT hText);                               /* 68 */
KPVAPI int KPVCALL PSTextNewPage(KPVTEXT hText);                               /* 69 */
KPVAPI int KPVCALL PSTextTab(KPVTEXT hText, double dPos, int n);               /* 70 */
KPVAPI int KPVCALL PSTextStyleOn(KPVTEXT hText, int nFlags);                   /* 65 */
KPVAPI int KPVCALL PSTextStyleOff(KPVTEXT hText, int nFlags);                  /* 66 */
/* n != 0: the next paragraph stays on one page with what follows it (keep with next) */
KPVAPI int KPVCALL PSTextOption67(KPVTEXT hText, int n);                       /* 67 */
/* 1 opens a title kept with what follows it, 2 closes it (like marks 161 and 162) */
KPVAPI int KPVCALL PSTextSetParagraphOption(KPVTEXT hText, int nCode);         /* 62 */
KPVAPI int KPVCALL PSTextSuperscript(KPVTEXT hText);                           /* 76 */
KPVAPI int KPVCALL PSTextSubscript(KPVTEXT hText);                             /* 77 */
KPVAPI int KPVCALL PSTextBaseline(KPVTEXT hText);                              /* 78 */
KPVAPI int KPVCALL PSTextAddPageNumber(KPVTEXT hText);                         /* 60 */
KPVAPI int KPVCALL PSTextAddPageCount(KPVTEXT hText);                          /* 61 */
KPVAPI int KPVCALL PSTextSetSpacing(KPVTEXT hText, double dBefore, double dAfter, int n1, int n2); /* 74 */
KPVAPI int KPVCALL PSTextAddAnchor(KPVTEXT hText, int nAnchor);                /* 193 */
/* heading brackets: 161 before a heading, 162 after its line end; the heading's lines
   stand on one page with the first line or first rows of what follows (never alone at
   the foot of a page) */
KPVAPI int KPVCALL PSTextMark161(KPVTEXT hText);                               /* 161 */
KPVAPI int KPVCALL PSTextMark162(KPVTEXT hText);                               /* 162 */

/* ---- tables ---- */
KPVAPI KPVOBJ KPVCALL PSTableCellAddObject(KPVTABLE hTable, int nPart, int nCol, int nRow, int nKind,
                                           const void* pDesc);                 /* 95 */
/* 1: the table moves to a new page as a whole rather than break, when it fits on one */
KPVAPI int KPVCALL PSTableOption128(KPVTABLE hTable, int n);                   /* 128 */
/* layout mode: 1 (default) columns without a width rule share the rest of the line,
   0 the table keeps its natural width; other values are refused */
KPVAPI int KPVCALL PSTableOption130(KPVTABLE hTable, int n);                   /* 130 */
/* part options: heading rows (1) 1 on every page, 2 only where the table starts; body (0)
   1 kept whole like option 128; closing rows (2) 1 kept with the last body row */
KPVAPI int KPVCALL PSTableSetPartOption(KPVTABLE hTable, int nPart, int nValue); /* 100 */
/* least height of a row (the row still grows with its content) */
KPVAPI int KPVCALL PSTableSetRowHeight(KPVTABLE hTable, int nPart, int nRow, int n1, double dHeight, int n2,
                                       int n3, int n4);                        /* 122 */
/* a numeric property of one cell: its inner margins on the sides of nWhich (1 left,
   2 right, 4 top, 8 bottom), dValue millimetres */
KPVAPI int KPVCALL PSTableSetCellOption(KPVTABLE hTable, int nPart, int nCol, int nRow, int nWhich, int n,
                                        double dValue);                        /* 101 */
/* links a cell to an item of the host that edits the table; kept, never printed */
KPVAPI int KPVCALL PSTableSetCellItem(KPVTABLE hTable, int nPart, int nCol, int nRow, int nKind, int nItem); /* 244 */
KPVAPI int KPVCALL KPVTableGetCellItem(KPVTABLE hTable, int nPart, int nCol, int nRow, int* pKind, int* pItem);
/* numbers in the document's number format (PSSetNumbersFormat): the integer with the group
   character; the real with 0..15 decimals, the decimal character and the group character.
   A real that is no number or of 1e15 and more leaves the cell as it was and answers 0. */
KPVAPI int KPVCALL PSTableSetIntCell(KPVTABLE hTable, int nPart, int nCol, int nRow, int nValue, int nWidth); /* 92 */
KPVAPI int KPVCALL PSTableSetRealCell(KPVTABLE hTable, int nPart, int nCol, int nRow, double dValue,
                                      int nDecimals);                          /* 93 */
/* free-standing tables: created outside any text (kind 2), appended to a text, which takes
   them over, and released by the caller (a table never appended goes with its release) */
KPVAPI KPVTABLE KPVCALL PSCreateTable(int nKind, const KPVTABLEDESC* pDesc);   /* 170 */
KPVAPI int KPVCALL PSTextAppendTable(KPVTEXT hText, KPVTABLE hTable);          /* 176 */
KPVAPI int KPVCALL PSReleaseTable(KPVTABLE hTable);                            /* 171 */
KPVAPI int KPVCALL PSTableRowPair129(KPVTABLE hTable, int nRow, int nNextRow); /* 129: keep both rows on one page */
KPVAPI int KPVCALL PSTableSetLines(KPVTABLE hTable, int nPart, int nCol0, int nRow0, int nCol1, int nRow1,
                                   int nSides, KPVLINE hLine, int n);          /* 97 */
KPVAPI int KPVCALL PSTableSetCellAlignment(KPVTABLE hTable, int nPart, int nCol, int nRow, int nHorz,
                                           int nVert, int n);                  /* 98 */
KPVAPI int KPVCALL PSTableSetAlignment(KPVTABLE hTable, int nPart, int nCol0, int nRow0, int nCol1, int nRow1,
                                       int nHorz, int nVert, int nFlag);       /* 99 */
KPVAPI int KPVCALL PSTableSetPadding(KPVTABLE hTable, int nPart, int nCol0, int nRow0, int nCol1, int nRow1,
                                     int nSides, double dPadding);             /* 102 */
KPVAPI int KPVCALL PSTableMergeCells(KPVTABLE hTable, int nPart, int nCol0, int nRow0, int nCol1, int nRow1); /* 90 */
KPVAPI int KPVCALL PSTableSetColumnWidth(KPVTABLE hTable, int nCol, int nMode, double dWidth, int nMode2,
                                         double dWidth2);                      /* 121 */
KPVAPI int KPVCALL PSTableSetFont(KPVTABLE hTable, const wchar_t* pszFace, int nCharset, double dSize,
                                  int n1, int n2);
KPVAPI int KPVCALL PSTableSetTextCell(KPVTABLE hTable, int nPart, int nCol, int nRow, const wchar_t* pszText);
KPVAPI int KPVCALL PSTableSetCellFont(KPVTABLE hTable, int nPart, int nCol, int nRow, const wchar_t* pszFace,
                                      int nCharset, double dSize, int nStyle);
KPVAPI int KPVCALL PSTableSetCellGroupFont(KPVTABLE hTable, int nPart, int nCol0, int nRow0, int nCol1,
                                           int nRow1, const wchar_t* pszFace, int nCharset, double dSize,
                                           int nStyle);
KPVAPI int KPVCALL PSCellSetFont(KPVTEXT hCellText, const wchar_t* pszFace, int nCharset, double dSize, int nStyle);
/* numeric cells with formats of their own: nothing calls them and this engine does not offer
   them, they answer 0; numbers go into cells through ordinals 92 and 93 */
KPVAPI int KPVCALL PSCellSetDigitCharacters(KPVOBJ h, int n1, int n2);
KPVAPI int KPVCALL PSIntCellSetFormat(KPVOBJ h, const wchar_t* pszFormat);
KPVAPI int KPVCALL PSIntCellSetValueString(KPVOBJ h, const wchar_t* pszValue);
KPVAPI int KPVCALL PSRealCellSetFormat(KPVOBJ h, const wchar_t* pszFormat);
KPVAPI int KPVCALL PSRealCellSetValueString(KPVOBJ h, const wchar_t* pszValue);
KPVAPI int KPVCALL PSTableSetIntCellValueString(KPVTABLE h, int nPart, int nCol, int nRow, const wchar_t* pszValue);
KPVAPI int KPVCALL PSTableSetRealCellValueString(KPVTABLE h, int nPart, int nCol, int nRow, const wchar_t* pszValue);
KPVAPI int KPVCALL PSTableSetCellDigitCharacters(KPVTABLE h, int nPart, int nCol, int nRow, int n1, int n2);
KPVAPI int KPVCALL PSTableSetCellGroupDigitCharacters(KPVTABLE h, int nPart, int nCol0, int nRow0, int nCol1,
                                                      int nRow1, int n1, int n2);
KPVAPI int KPVCALL PSTableSetIntCellFormat(KPVTABLE h, int nPart, int nCol, int nRow, const wchar_t* pszFormat);
KPVAPI int KPVCALL PSTableSetIntCellGroupFormat(KPVTABLE h, int nPart, int nCol0, int nRow0, int nCol1, int nRow1,
                                                const wchar_t* pszFormat);
KPVAPI int KPVCALL PSTableSetRealCellFormat(KPVTABLE h, int nPart, int nCol, int nRow, const wchar_t* pszFormat);
KPVAPI int KPVCALL PSTableSetRealCellGroupFormat(KPVTABLE h, int nPart, int nCol0, int nRow0, int nCol1,
                                                 int nRow1, const wchar_t* pszFormat);

/* ---- line styles ---- */
KPVAPI KPVLINE KPVCALL PSCreateNoLine(void);                                   /* 147 */
KPVAPI KPVLINE KPVCALL PSCreateLine(double dWidth, COLORREF crColor);          /* 148 */
KPVAPI int KPVCALL PSDestroyLine(KPVLINE hLine);                               /* 150 */

/* ---- output ---- */
KPVAPI int KPVCALL PSWritePDF(KPVDOC hDoc, const wchar_t* pszFile, const KPVPDFOPTIONS* pOptions);
KPVAPI int KPVCALL PSWriteRTF(KPVDOC hDoc, const wchar_t* pszFile, const KPVRTFOPTIONS* pOptions);
KPVAPI int KPVCALL PSWriteRTFToClipboard(KPVDOC hDoc, const KPVRTFOPTIONS* pOptions, int bSelection);
KPVAPI int KPVCALL PSWriteText(KPVDOC hDoc, const wchar_t* pszFile, int nCodePage, int bBom);

/* ---- printers and printing (printing itself comes with the preview) ---- */
KPVAPI int KPVCALL PSSetActivePrinter(KPVDOC hDoc, const KPVPRINTERREC* pPrinter);
KPVAPI int KPVCALL PSSelectOutputDevice(KPVDOC hDoc, int nKind, const void* pRecord);
KPVAPI int KPVCALL PSPrint(KPVDOC hDoc, HWND hOwner, const wchar_t* pszTitle);
KPVAPI int KPVCALL PSPrint2(KPVDOC hDoc, HWND hOwner, const wchar_t* pszTitle);
KPVAPI int KPVCALL PSPrint3(KPVDOC hDoc, HWND hOwner, const wchar_t* pszTitle);
KPVAPI int KPVCALL PSQuietPrint(KPVDOC hDoc, const wchar_t* pszTitle);
/* PSPrint and its variants: 1 printed; 0 cancelled in the dialog (no error) or
   failed (error KPVERR_NO_PRINTER or KPVERR_PRINT to the error callbacks).
   PSQuietPrint prints to the document's printer (PSSetActivePrinter,
   PSDocSetPrinter) or the system's default one, without a dialog. */
KPVAPI KPVPRINTDLGPROC KPVCALL KPVSetPrintDialogHook(KPVPRINTDLGPROC pfn); /* gives the previous hook */

/* ---- preview (the document handle is the preview's handle) ----
 * The engine draws the page shown into the attached window from the same page
 * list the PDF and the printer get. PSPreviewWindowProc answers nonzero when it
 * handled the message (paint, erase, size, scroll, mouse, cursor): the window
 * then returns 0; on 0 the window does its default handling.
 * Scroll codes are those of WM_HSCROLL/WM_VSCROLL; positions are clamped to
 * 0..extent - client size (a thumb position of -30000 goes to the start,
 * +30000 to the end). The scroll records are the window's scroll information. */
KPVAPI int KPVCALL PSPreviewAttach(KPVDOC hDoc, HWND hWnd, int n1, int n2, int n3);     /* 18 */
KPVAPI int KPVCALL PSPreviewSetColors(KPVDOC hDoc, COLORREF crBack, COLORREF crPage, int nShadow,
                                      COLORREF crShadow, int n, COLORREF crOther);     /* 159 */
KPVAPI int KPVCALL PSPreviewOption12(KPVDOC hDoc, int n);                      /* 12 */
KPVAPI int KPVCALL PSPreviewOption13(KPVDOC hDoc, int n);                      /* 13 */
KPVAPI int KPVCALL PSPreviewUpdate(KPVDOC hDoc);                               /* 28 */
KPVAPI int KPVCALL PSPreviewShowPage(KPVDOC hDoc, int nPage);                  /* 29 */
KPVAPI int KPVCALL PSPreviewGetPageCount(KPVDOC hDoc);                         /* 33 */
KPVAPI int KPVCALL PSPreviewZoomWholePage(KPVDOC hDoc);                        /* 14 */
KPVAPI int KPVCALL PSPreviewZoomPageWidth(KPVDOC hDoc);                        /* 15 */
KPVAPI int KPVCALL PSPreviewZoomAt(KPVDOC hDoc, int x, int y, double dFactor, int n); /* 17 */
KPVAPI int KPVCALL PSPreviewSetMouseMode(KPVDOC hDoc, int nMode);              /* 19 */
KPVAPI int KPVCALL PSPreviewClearSelection(KPVDOC hDoc);                       /* 190 */
KPVAPI LRESULT KPVCALL PSPreviewWindowProc(KPVDOC hDoc, UINT nMsg, WPARAM wParam, LPARAM lParam); /* 32 */
KPVAPI int KPVCALL PSPreviewGetHScroll(KPVDOC hDoc, SCROLLINFO* pInfo);        /* 22 */
KPVAPI int KPVCALL PSPreviewGetVScroll(KPVDOC hDoc, SCROLLINFO* pInfo);        /* 23 */
KPVAPI int KPVCALL PSPreviewHScroll(KPVDOC hDoc, int nCode, int nPos);         /* 26 */
KPVAPI int KPVCALL PSPreviewVScroll(KPVDOC hDoc, int nCode, int nPos);         /* 27 */
KPVAPI int KPVCALL PSPreviewGetPageGeometry(KPVDOC hDoc, void* pRecord);       /* 220 */

#ifdef __cplusplus
}
#endif

#endif
