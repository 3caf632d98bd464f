// Small controls of the suite's dialogs:
//   CODStatic          the window class "ODStaticClass" for labels written in FlexWrite; the
//                      parent draws them (WM_DRAWITEM -> DrawFlexItem)
//   CPBmpButton        a push button showing a swatch of a colour
//   CMultiColumnCombo  an owner-drawn combo box whose items are tab-separated FlexWrite columns
//   CWebLinkCtrl       a static drawn as an underlined link that opens its target or sends a
//                      command when clicked
#pragma once
#include "afxwin.h"

#include "gdi.h"

#define CODSTATIC_CLASSNAME "ODStaticClass"

// Invalidates the whole area of one control of a dialog window (erasing its background) and
// repaints it at once; nothing when the window or the control is not there. The programs' pages
// use it after a value that a control draws has changed.
void PrekresliPolozku(CWnd* okno, int idPolozky);

class CODStatic
{
public:
    // Registers "ODStaticClass" for the whole process. Only the program may do it, once,
    // before its first dialog: a library's instance is refused (libraries use the program's
    // class, which is global). Every failure is told in a box; 0 then.
    static BOOL RegisterClass(HINSTANCE instance);
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

class CPBmpButton : public CButton
{
public:
    CPBmpButton();
    virtual ~CPBmpButton();

    // Once after the button (BS_BITMAP) is bound: the swatch is the client area less 8 pixels
    // at the right and at the bottom.
    void CreateColorBitmap(COLORREF colour);
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_Colour; }

    COLORREF m_Colour;  // light yellow until set
    CBitmap m_Bitmap;
    RECT m_rcSwatch;
};

class CMultiColumnCombo : public CComboBox
{
public:
    CMultiColumnCombo();
    virtual ~CMultiColumnCombo();

    // Binds the dialog's combo box (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS) and sets its item
    // heights from the set's text height (+5 when tall, else +2).
    BOOL SubclassDlgItem(UINT id, CWnd* parent, CGdiSet* set, BOOL tall);
    // Adding an item widens its columns to fit it (never narrows them) and the drop-down list
    // to the sum of the item's columns + 4.
    int AddString(const char* text);
    int InsertString(int index, const char* text);
    void ResetContent();
    // The column shown in the closed combo; an item without that column shows nothing.
    int SetEditColumn(int column);
    int GetEditColumn() const { return m_nEditColumn; }
    int GetColumnCount() const { return m_nColumnCount; }
    int GetColumnWidth(int column) const;

    virtual void DrawItem(LPDRAWITEMSTRUCT item) override;

    CGdiSet* m_pGdiSet;  // not owned
    BOOL m_bTall;
    int m_nEditColumn;
    int m_nColumnCount;
    int* m_pColumnWidths;  // m_nColumnCount widths in pixels

private:
    int MeasureColumns(const char* text);
};

class CWebLinkCtrl : public CStatic
{
public:
    CWebLinkCtrl();

    // Binds the dialog's static and lets it receive clicks (SS_NOTIFY).
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    void SetCommandID(WORD id) { m_nCommand = id; }

    // What a click opens through the shell ("open"); replaceable so that tests open nothing.
    typedef void (*OpenHandler)(HWND owner, const char* target);
    static OpenHandler SetOpenHandler(OpenHandler handler);

    BOOL m_bHover;
    HCURSOR m_hCursor;
    CString m_strTarget;  // opened by a click when not empty
    WORD m_nCommand;      // posted to the parent by a click when not 0

    void OnClick(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
};
