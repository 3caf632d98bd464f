// The shared GDI set of a deliverable (fonts, brushes, pens, metrics) and FlexWrite: the inline
// notation in which labels, captions, unit names and messages carry superscripts, subscripts,
// Greek letters, bold text and colours inside an ordinary 8-bit text.
//
// FlexWrite codes ("@" and one character):
//   @n normal   @t bold   @h superscript   @d subscript   @s Symbol font (Greek letters)
//   @1..@4 the four colours of the attributes   @@ a literal "@"
// Superscript and subscript use the index font with the baseline 2 pixels up or down (the
// other way round when the DC's y axis points up). Bold lasts until "@n"; with bold on, the
// index and symbol fonts are the bold ones. "@" with any other character is skipped whole,
// and a final "@" ends the text. Texts are drawn and measured one character at a time, so
// that each character can take its own font, colour and baseline.
#pragma once
#include <windows.h>

// The fonts and colours a FlexWrite routine draws with. The routines only read it (except
// DrawFlexItem, which borrows colour 1 for one call) and never free its fonts.
class CFlexWriteAttrs
{
public:
    COLORREF colour1;  // "@1" and the colour a text starts with
    COLORREF colour2;  // "@2"
    COLORREF colour3;  // "@3"
    COLORREF colour4;  // "@4"
    HFONT normalFont;
    HFONT boldFont;
    HFONT indexFont;      // sub- and superscripts
    HFONT symbolFont;
    HFONT boldIndexFont;
    HFONT boldSymbolFont;
};

// The program's label colours. Dialog controls 20000-20999 are unit labels, 21000-21999
// quantity labels and 22000-22999 abbreviation labels; their text takes the colour of their
// group when its switch is on. The program owns the record (its settings load and save it)
// and hands the library its address; the library only reads it.
struct structBarvyPopisku
{
    COLORREF unitColour;          // default RGB(0,0,0)
    COLORREF abbreviationColour;  // default RGB(0,0,160)
    COLORREF quantityColour;      // default RGB(0,0,160)
    BOOL colourUnits;             // default 0
    BOOL colourAbbreviations;     // default 1
    BOOL colourQuantities;        // default 1
};

// The record with its defaults.
void SetDefaultBarvyPopisku(structBarvyPopisku* colours);
// The program's record (null: no label is coloured). Returns the one set before.
const structBarvyPopisku* SetBarvyPopisku(const structBarvyPopisku* colours);
const structBarvyPopisku* GetBarvyPopisku();
// The colour of a label control, when its identifier lies in one of the three groups and the
// group's switch is on; FALSE otherwise.
BOOL GetLabelColour(int controlId, COLORREF* colour);

class CGdiSet
{
public:
    CGdiSet();
    ~CGdiSet();

    // Creates every object and fills the metrics and the attributes; 1 when all fonts,
    // brushes and pens were made. Once, before the first dialog is shown.
    int Create();

    int m_nAveCharWidth;  // tmAveCharWidth of the normal font + 1
    int m_nTextHeight;    // tmHeight of the normal font
    HFONT m_hNormalFont;
    HFONT m_hBoldFont;
    HFONT m_hLargeFont;
    HFONT m_hLargeBoldFont;
    HFONT m_hSmallFont;
    HFONT m_hSymbolFont;
    HFONT m_hSmallBoldFont;
    HFONT m_hSymbolBoldFont;
    HBRUSH m_hWindowBrush;
    HBRUSH m_hHighlightBrush;
    HPEN m_hFacePen;
    HPEN m_hShadowPen;
    HBITMAP m_hComboArrow;  // the system's OBM_COMBO
    CFlexWriteAttrs m_FlexWriteAttrs;
    int m_bColourDepth;     // 1 when the screen has at least 5 bits per pixel

private:
    void Destroy();
    CGdiSet(const CGdiSet&) = delete;
    CGdiSet& operator=(const CGdiSet&) = delete;
};

// The deliverable's one set.
extern CGdiSet g_GdiSet;

// Draws a FlexWrite text with its top-left corner at (x, y); the DC's text colour, font and
// character spacing are as before afterwards.
void DrawFlexText(HDC dc, int x, int y, const char* text, const CFlexWriteAttrs* attrs);
// Width of a FlexWrite text as drawn (index and symbol characters measured in the plain fonts).
int GetFlexTextWidth(HDC dc, const char* text, const CFlexWriteAttrs* attrs);
// Draws from the rectangle's top-left corner; with DT_END_ELLIPSIS in `format` a text wider
// than the rectangle ends in "…" where the next character would not fit. `length` and
// `params` are not used (callers pass -1 and null).
void DrawFlexTextInRect(HDC dc, const char* text, int length, const RECT* rect, UINT format, void* params,
                        const CFlexWriteAttrs* attrs);
// Owner-draws a menu item, list-box or combo-box item, button or static with a FlexWrite text;
// dialogs call it from their WM_DRAWITEM handler.
void DrawFlexItem(DRAWITEMSTRUCT* item, CFlexWriteAttrs* attrs);

// A plain text in the given font and colour; the DC's colour and font are kept.
void TextOutColor(HDC dc, int x, int y, const char* text, HFONT font, COLORREF colour);
// Moves and shrinks a window rectangle (screen coordinates) into the work area of the nearest
// monitor; 1 when it changed the rectangle. With allowPartial a rectangle that overlaps the
// work area is left as it is.
BOOL FitRectToMonitor(RECT* rect, BOOL allowPartial);
