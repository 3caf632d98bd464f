// Tests of the GDI set, FlexWrite drawing and measuring (in memory DCs, compared pixel for
// pixel with the same characters drawn plainly), the owner-draw routine and the small controls,
// with a screenshot of a dialog that shows them.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "afxwin.h"
#include "boxrecorder.h"
#include "dialog_test_res.h"
#include "gdi.h"
#include "pdialog.h"
#include "smallctrl.h"
#include "windriver.h"

namespace {

const CFlexWriteAttrs& Attrs()
{
    static bool made = false;
    if (!made) {
        made = true;
        EXPECT_EQ(g_GdiSet.Create(), 1);
    }
    return g_GdiSet.m_FlexWriteAttrs;
}

// A white 32-bit picture with a DC, for drawing and comparing.
class Canvas
{
public:
    Canvas(int w = 160, int h = 40) : m_w(w), m_h(h)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        m_dc = ::CreateCompatibleDC(NULL);
        m_bmp = ::CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, (void**)&m_bits, NULL, 0);
        m_old = ::SelectObject(m_dc, m_bmp);
        RECT r = {0, 0, w, h};
        ::FillRect(m_dc, &r, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        ::SetBkMode(m_dc, TRANSPARENT);
    }
    ~Canvas()
    {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bmp);
        ::DeleteDC(m_dc);
    }
    std::vector<DWORD> Pixels() const
    {
        ::GdiFlush();
        return std::vector<DWORD>(m_bits, m_bits + m_w * m_h);
    }
    // Pixels that are not white.
    int Inked() const
    {
        int n = 0;
        for (DWORD p : Pixels())
            n += (p & 0xffffff) != 0xffffff;
        return n;
    }
    bool HasColour(COLORREF c) const
    {
        const DWORD want = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        for (DWORD p : Pixels())
            if ((p & 0xffffff) == want)
                return true;
        return false;
    }
    // The rightmost inked column, -1 when nothing is drawn.
    int RightmostInk() const
    {
        std::vector<DWORD> px = Pixels();
        int right = -1;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                if ((px[y * m_w + x] & 0xffffff) != 0xffffff && x > right)
                    right = x;
        return right;
    }
    HDC m_dc;
    int m_w, m_h;

private:
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    DWORD* m_bits = nullptr;
};

int Width(HDC dc, HFONT font, const char* chars)
{
    HGDIOBJ old = ::SelectObject(dc, font);
    int w = 0;
    for (const char* p = chars; *p; ++p) {
        SIZE s;
        ::GetTextExtentPoint32A(dc, p, 1, &s);
        w += s.cx;
    }
    ::SelectObject(dc, old);
    return w;
}

void Plain(HDC dc, int x, int y, const char* text, HFONT font, COLORREF colour)
{
    TextOutColor(dc, x, y, text, font, colour);
}

// --- the set -----------------------------------------------------------------------------------

TEST(GdiSet, CreateFillsFontsMetricsAndAttributes)
{
    const CFlexWriteAttrs& a = Attrs();
    EXPECT_NE(g_GdiSet.m_hNormalFont, nullptr);
    EXPECT_NE(g_GdiSet.m_hLargeBoldFont, nullptr);
    EXPECT_NE(g_GdiSet.m_hComboArrow, nullptr);
    EXPECT_GT(g_GdiSet.m_nTextHeight, 0);
    EXPECT_GT(g_GdiSet.m_nAveCharWidth, 1);
    EXPECT_EQ(a.normalFont, g_GdiSet.m_hNormalFont);
    EXPECT_EQ(a.indexFont, g_GdiSet.m_hSmallFont);
    EXPECT_EQ(a.boldSymbolFont, g_GdiSet.m_hSymbolBoldFont);
    EXPECT_EQ(a.colour2, RGB(0, 0, 255));
    EXPECT_EQ(a.colour4, RGB(255, 0, 0));

    // Fonts derive from the default GUI font: the large one is taller, the small one smaller.
    LOGFONTA gui, large, small, normal;
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    ::GetObjectA(g_GdiSet.m_hLargeFont, sizeof large, &large);
    ::GetObjectA(g_GdiSet.m_hSmallFont, sizeof small, &small);
    ::GetObjectA(g_GdiSet.m_hNormalFont, sizeof normal, &normal);
    EXPECT_EQ(normal.lfHeight, gui.lfHeight);
    EXPECT_EQ(large.lfHeight, gui.lfHeight - 2);
    EXPECT_EQ(small.lfHeight, gui.lfHeight + 1);
    EXPECT_EQ(normal.lfWeight, 100);
    EXPECT_EQ(normal.lfCharSet, EASTEUROPE_CHARSET);
    EXPECT_STREQ(small.lfFaceName, "Arial");
}

// --- FlexWrite ------------------------------------------------------------------------------------

TEST(FlexWrite, WidthIsTheSumOfTheCharactersInTheirFonts)
{
    const CFlexWriteAttrs& a = Attrs();
    Canvas c;
    HDC dc = c.m_dc;
    struct Case
    {
        const char* text;
        int expected;
    } cases[] = {
        {"m@h2", Width(dc, a.normalFont, "m") + Width(dc, a.indexFont, "2")},
        {"t@dw1", Width(dc, a.normalFont, "t") + Width(dc, a.indexFont, "w1")},
        {"@@", Width(dc, a.normalFont, "@")},
        {"x@@y", Width(dc, a.normalFont, "x@y")},
        {"ab@", Width(dc, a.normalFont, "ab")},                  // a final "@" ends the text
        {"a@5b", Width(dc, a.normalFont, "ab")},                 // no such code: both skipped
        {"@t@h2", Width(dc, a.indexFont, "2")},                  // measured in the plain index font
        {"@tW", Width(dc, a.boldFont, "W")},
        {"@sD@nt", Width(dc, a.symbolFont, "D") + Width(dc, a.normalFont, "t")},
        {"@3m@1m", Width(dc, a.normalFont, "mm")},
        {"", 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(GetFlexTextWidth(dc, k.text, &a), k.expected) << k.text;
}

TEST(FlexWrite, DrawingMatchesThePlainCharactersInPlace)
{
    const CFlexWriteAttrs& a = Attrs();
    const int x = 10, y = 14;
    struct Case
    {
        const char* text;
        void (*reference)(HDC, const CFlexWriteAttrs&, int, int);
    } cases[] = {
        {"m@h2", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) {
             Plain(dc, x, y, "m", a.normalFont, a.colour1);
             Plain(dc, x + Width(dc, a.normalFont, "m"), y - 2, "2", a.indexFont, a.colour1);  // 2 px higher
         }},
        {"t@dw", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) {
             Plain(dc, x, y, "t", a.normalFont, a.colour1);
             Plain(dc, x + Width(dc, a.normalFont, "t"), y + 2, "w", a.indexFont, a.colour1);  // 2 px lower
         }},
        {"@t@h2", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) {
             Plain(dc, x, y - 2, "2", a.boldIndexFont, a.colour1);  // drawn bold
         }},
        {"@@", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) { Plain(dc, x, y, "@", a.normalFont, a.colour1); }},
        {"ab@", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) {
             Plain(dc, x, y, "a", a.normalFont, a.colour1);
             Plain(dc, x + Width(dc, a.normalFont, "a"), y, "b", a.normalFont, a.colour1);
         }},
        {"@5x", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) { Plain(dc, x, y, "x", a.normalFont, a.colour1); }},
        {"@2x", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) { Plain(dc, x, y, "x", a.normalFont, a.colour2); }},
        {"@3a@1b", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) {
             Plain(dc, x, y, "a", a.normalFont, a.colour3);
             Plain(dc, x + Width(dc, a.normalFont, "a"), y, "b", a.normalFont, a.colour1);
         }},
        {"@sD@h2", [](HDC dc, const CFlexWriteAttrs& a, int x, int y) {
             ::SetTextCharacterExtra(dc, 1);  // symbols are drawn 1 pixel apart
             Plain(dc, x, y, "D", a.symbolFont, a.colour1);
             const int advance = Width(dc, a.symbolFont, "D");  // the extra pixel included
             ::SetTextCharacterExtra(dc, 0);  // until the next code
             EXPECT_EQ(advance, Width(dc, a.symbolFont, "D") + 1);
             Plain(dc, x + advance, y - 2, "2", a.indexFont, a.colour1);
         }},
    };
    for (const auto& k : cases) {
        Canvas flex, plain;
        ::SetTextColor(flex.m_dc, RGB(1, 2, 3));
        HGDIOBJ font = ::GetCurrentObject(flex.m_dc, OBJ_FONT);
        DrawFlexText(flex.m_dc, x, y, k.text, &a);
        k.reference(plain.m_dc, a, x, y);
        EXPECT_GT(plain.Inked(), 0) << k.text;
        EXPECT_TRUE(flex.Pixels() == plain.Pixels()) << k.text;
        // The DC is as it was.
        EXPECT_EQ(::GetTextColor(flex.m_dc), RGB(1, 2, 3)) << k.text;
        EXPECT_EQ(::GetCurrentObject(flex.m_dc, OBJ_FONT), font) << k.text;
        EXPECT_EQ(::GetTextCharacterExtra(flex.m_dc), 0) << k.text;
    }
}

TEST(FlexWrite, ShiftsTurnWhenTheYAxisPointsUp)
{
    const CFlexWriteAttrs& a = Attrs();
    auto yUp = [](HDC dc) {
        ::SetMapMode(dc, MM_ANISOTROPIC);
        ::SetWindowExtEx(dc, 1, 1, NULL);
        ::SetViewportExtEx(dc, 1, -1, NULL);
        ::SetViewportOrgEx(dc, 0, 40, NULL);
    };
    Canvas flex, plain;
    yUp(flex.m_dc);
    yUp(plain.m_dc);
    DrawFlexText(flex.m_dc, 10, 30, "@h2", &a);
    Plain(plain.m_dc, 10, 32, "2", a.indexFont, a.colour1);  // up is +y here
    EXPECT_GT(plain.Inked(), 0);
    EXPECT_TRUE(flex.Pixels() == plain.Pixels());
}

TEST(FlexWrite, EllipsisOnlyWhenAskedAndNeeded)
{
    const CFlexWriteAttrs& a = Attrs();
    const char* longText = "Tepelná ztráta místnosti Q@dN";
    const RECT narrow = {5, 5, 60, 30};
    {
        // Without DT_END_ELLIPSIS the text is drawn whole, past the rectangle.
        Canvas inRect, whole;
        DrawFlexTextInRect(inRect.m_dc, longText, -1, &narrow, 0, NULL, &a);
        DrawFlexText(whole.m_dc, narrow.left, narrow.top, longText, &a);
        EXPECT_TRUE(inRect.Pixels() == whole.Pixels());
    }
    {
        // A text that fits is drawn whole with DT_END_ELLIPSIS too.
        Canvas inRect, whole;
        DrawFlexTextInRect(inRect.m_dc, "m@h2", -1, &narrow, DT_END_ELLIPSIS, NULL, &a);
        DrawFlexText(whole.m_dc, narrow.left, narrow.top, "m@h2", &a);
        EXPECT_TRUE(inRect.Pixels() == whole.Pixels());
    }
    {
        // Too long: cut with the ellipsis, nothing beyond the right edge.
        Canvas inRect, whole;
        DrawFlexTextInRect(inRect.m_dc, longText, -1, &narrow, DT_END_ELLIPSIS, NULL, &a);
        DrawFlexText(whole.m_dc, narrow.left, narrow.top, longText, &a);
        EXPECT_GT(inRect.Inked(), 0);
        EXPECT_LT(inRect.RightmostInk(), narrow.right);
        EXPECT_GT(whole.RightmostInk(), narrow.right);
    }
}

// --- the owner-draw routine -------------------------------------------------------------------------

class OwnerDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Attrs();
        m_host = ::CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 300, 100, NULL, NULL, NULL, NULL);
        SetDefaultBarvyPopisku(&m_colours);
        m_colours.unitColour = RGB(200, 0, 0);
        m_colours.colourUnits = TRUE;
        m_previous = SetBarvyPopisku(&m_colours);
    }
    void TearDown() override
    {
        SetBarvyPopisku(m_previous);
        ::DestroyWindow(m_host);
    }
    HWND Child(const char* cls, const char* text, DWORD style, int id)
    {
        return ::CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 120, 24, m_host,
                                 (HMENU)(INT_PTR)id, NULL, NULL);
    }
    void Draw(Canvas& c, HWND control, UINT type, int id, UINT state = 0)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = type;
        dis.CtlID = id;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = state;
        dis.hwndItem = control;
        dis.hDC = c.m_dc;
        dis.rcItem = {0, 0, 120, 24};
        CFlexWriteAttrs& a = g_GdiSet.m_FlexWriteAttrs;
        const COLORREF before = a.colour1;
        DrawFlexItem(&dis, &a);
        EXPECT_EQ(a.colour1, before) << "colour 1 is given back";
    }

    HWND m_host = NULL;
    structBarvyPopisku m_colours;
    const structBarvyPopisku* m_previous = nullptr;
};

TEST_F(OwnerDrawTest, UnitLabelStaticIsDrawnInWindowTextButAButtonInTheUnitColour)
{
    Canvas staticDrawn(120, 24), buttonDrawn(120, 24);
    Draw(staticDrawn, Child("Static", "WWW", 0, 20500), ODT_STATIC, 20500);
    EXPECT_TRUE(staticDrawn.HasColour(::GetSysColor(COLOR_WINDOWTEXT)));
    EXPECT_FALSE(staticDrawn.HasColour(RGB(200, 0, 0)));

    Draw(buttonDrawn, Child("Button", "WWW", BS_OWNERDRAW, 20500), ODT_BUTTON, 20500);
    EXPECT_TRUE(buttonDrawn.HasColour(RGB(200, 0, 0)));

    // With the unit switch off the button is drawn in colour 1.
    m_colours.colourUnits = FALSE;
    Canvas plainButton(120, 24);
    Draw(plainButton, Child("Button", "WWW", BS_OWNERDRAW, 20501), ODT_BUTTON, 20501);
    EXPECT_FALSE(plainButton.HasColour(RGB(200, 0, 0)));
    EXPECT_TRUE(plainButton.HasColour(g_GdiSet.m_FlexWriteAttrs.colour1));
}

TEST_F(OwnerDrawTest, DisabledControlsAreEmbossed)
{
    HWND button = Child("Button", "WWW", BS_OWNERDRAW | WS_DISABLED, 1500);
    Canvas c(120, 24);
    Draw(c, button, ODT_BUTTON, 1500, ODS_DISABLED);
    EXPECT_TRUE(c.HasColour(::GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_TRUE(c.HasColour(::GetSysColor(COLOR_BTNHIGHLIGHT)));

    HWND label = Child("Static", "WWW", WS_DISABLED, 1501);
    Canvas s(120, 24);
    Draw(s, label, ODT_STATIC, 1501, ODS_DISABLED);
    EXPECT_TRUE(s.HasColour(::GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_TRUE(s.HasColour(::GetSysColor(COLOR_BTNHIGHLIGHT)));
}

TEST_F(OwnerDrawTest, ListItemsTakeTheirTextFromTheItemData)
{
    HWND list = Child("ListBox", "", LBS_OWNERDRAWFIXED, 1600);
    ::SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)"x");
    static const char text[] = "m@h2";
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = 1600;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_SELECTED;
    dis.hwndItem = list;
    dis.rcItem = {0, 0, 120, 24};
    dis.itemData = (ULONG_PTR)text;
    Canvas c(120, 24);
    dis.hDC = c.m_dc;
    DrawFlexItem(&dis, &g_GdiSet.m_FlexWriteAttrs);
    EXPECT_TRUE(c.HasColour(::GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(c.HasColour(::GetSysColor(COLOR_HIGHLIGHTTEXT)));

    // Item data 0: an empty text on the background.
    dis.itemData = 0;
    dis.itemState = 0;
    Canvas e(120, 24);
    dis.hDC = e.m_dc;
    DrawFlexItem(&dis, &g_GdiSet.m_FlexWriteAttrs);
    EXPECT_FALSE(e.HasColour(::GetSysColor(COLOR_WINDOWTEXT)));
}

TEST_F(OwnerDrawTest, MenuItemsTakeTheirTextFromTheItemsData)
{
    static const char text[] = "m@h2";
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_OWNERDRAW, 7001, (LPCSTR)text);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = 7001;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_SELECTED;
    dis.hwndItem = (HWND)menu;
    dis.rcItem = {0, 0, 120, 24};
    Canvas selected(120, 24), plain(120, 24), reference(120, 24);
    dis.hDC = selected.m_dc;
    DrawFlexItem(&dis, &g_GdiSet.m_FlexWriteAttrs);
    EXPECT_TRUE(selected.HasColour(::GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(selected.HasColour(::GetSysColor(COLOR_HIGHLIGHTTEXT)));

    // Unselected: the text in the menu's text colour after the check-mark column.
    dis.itemState = 0;
    dis.hDC = plain.m_dc;
    DrawFlexItem(&dis, &g_GdiSet.m_FlexWriteAttrs);
    CFlexWriteAttrs menuText = g_GdiSet.m_FlexWriteAttrs;
    menuText.colour1 = ::GetSysColor(COLOR_MENUTEXT);
    DrawFlexText(reference.m_dc, ::GetSystemMetrics(SM_CXMENUCHECK) + 8, 3, text, &menuText);
    EXPECT_GT(reference.Inked(), 0);
    EXPECT_TRUE(plain.Pixels() == reference.Pixels());
    ::DestroyMenu(menu);
}

TEST(FitRect, RectanglesAreMovedIntoTheWorkArea)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    RECT probe = {10, 10, 20, 20};
    ::GetMonitorInfoA(::MonitorFromRect(&probe, MONITOR_DEFAULTTONEAREST), &info);
    const RECT w = info.rcWork;
    const int ww = w.right - w.left, wh = w.bottom - w.top;

    RECT inside = {w.left + 10, w.top + 10, w.left + 110, w.top + 60};
    RECT r = inside;
    EXPECT_EQ(FitRectToMonitor(&r, FALSE), 0);
    EXPECT_TRUE(::EqualRect(&r, &inside));

    RECT tall = {w.left + 10, w.top - 50, w.left + 110, w.top - 50 + wh + 200};
    RECT kept = tall;
    EXPECT_EQ(FitRectToMonitor(&kept, TRUE), 0);  // it overlaps: allowed as it is
    EXPECT_TRUE(::EqualRect(&kept, &tall));
    EXPECT_EQ(FitRectToMonitor(&tall, FALSE), 1);
    EXPECT_EQ(tall.bottom - tall.top, wh);
    EXPECT_EQ(tall.top, w.top);

    RECT partly = {w.right - 50, w.top + 10, w.right + 50, w.top + 60};
    r = partly;
    EXPECT_EQ(FitRectToMonitor(&r, TRUE), 0);
    EXPECT_EQ(FitRectToMonitor(&r, FALSE), 1);
    EXPECT_EQ(r.right, w.right);
    EXPECT_EQ(r.right - r.left, 100);
    (void)ww;
}

// --- the dialog with FlexWrite labels and the small controls -----------------------------------------

void EnsureOwnerDrawnStatics()
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    if (!::GetClassInfoExA(::GetModuleHandleA(NULL), CODSTATIC_CLASSNAME, &wc))
        ASSERT_TRUE(CODStatic::RegisterClass(::GetModuleHandleA(NULL)));
}

class CFlexDialog : public CPDialog
{
public:
    CFlexDialog() : CPDialog(IDD_FLEX, nullptr) {}

    BOOL OnInitDialog() override
    {
        CPDialog::OnInitDialog();
        m_color.SubclassDlgItem(IDC_FLEX_COLOR, this);
        m_color.CreateColorBitmap(RGB(255, 0, 0));
        m_combo.SubclassDlgItem(IDC_FLEX_COMBO, this, &g_GdiSet, FALSE);
        m_combo.AddString("Měď\t15×1\tS = 133 mm@h2");
        m_combo.AddString("Ocel\t3/4\"\tS = 366 mm@h2");
        m_combo.AddString("PE-X\t16×2\t@sD@np = 120 Pa·m@h-1");
        m_combo.SetCurSel(0);
        m_link.SubclassDlgItem(IDC_FLEX_LINK, this);
        m_changes.SubclassDlgItem(IDC_FLEX_LINK2, this);
        m_changes.SetCommandID(21464);
        return TRUE;
    }
    void OnDrawItem(int id, LPDRAWITEMSTRUCT dis)
    {
        m_drawn.push_back(id);
        m_lastState[id] = dis->itemState;
        if (dis->CtlType == ODT_STATIC || dis->CtlType == ODT_BUTTON) {
            DrawFlexItem(dis, &g_GdiSet.m_FlexWriteAttrs);
            return;
        }
        CPDialog::OnDrawItem(id, dis);
    }
    void OnChangesCommand() { ++m_changesCommands; }

    CPBmpButton m_color;
    CMultiColumnCombo m_combo;
    CWebLinkCtrl m_link, m_changes;
    std::vector<int> m_drawn;
    std::map<int, UINT> m_lastState;
    int m_changesCommands = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFlexDialog, CPDialog)
    ON_WM_DRAWITEM()
    ON_COMMAND(21464, OnChangesCommand)
END_MESSAGE_MAP()

std::vector<std::string> g_opened;
void RecordOpen(HWND, const char* target) { g_opened.push_back(target); }

TEST(SmallControls, DialogWithFlexWriteLabelsAndSmallControls)
{
    Attrs();
    EnsureOwnerDrawnStatics();
    structBarvyPopisku colours;
    SetDefaultBarvyPopisku(&colours);
    colours.colourUnits = TRUE;
    colours.unitColour = RGB(128, 0, 128);
    const structBarvyPopisku* previous = SetBarvyPopisku(&colours);

    CFlexDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_FLEX));
    HWND h = dlg.m_hWnd;
    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateWindow();

    // Labels of the owner-drawn class asked the dialog to draw them; the disabled one embossed.
    const int drawnIds[] = {IDC_FLEX_AREA, IDC_FLEX_UNIT_AREA, IDC_FLEX_DELTA, IDC_FLEX_DISABLED, IDC_FLEX_BUTTON};
    testkit::WaitFor([&] {
        for (int id : drawnIds)
            if (std::find(dlg.m_drawn.begin(), dlg.m_drawn.end(), id) == dlg.m_drawn.end()) return false;
        return true;
    });
    for (int id : drawnIds)
        EXPECT_NE(std::find(dlg.m_drawn.begin(), dlg.m_drawn.end(), id), dlg.m_drawn.end()) << id;
    EXPECT_EQ(dlg.m_lastState[IDC_FLEX_DISABLED] & ODS_DISABLED, (UINT)ODS_DISABLED);
    EXPECT_EQ(dlg.m_lastState[IDC_FLEX_AREA] & ODS_DISABLED, 0u);

    // The font given by the dialog is kept by the label; setting one does not repaint.
    HWND label = ::GetDlgItem(h, IDC_FLEX_AREA);
    EXPECT_EQ((HFONT)::SendMessageA(label, WM_GETFONT, 0, 0), (HFONT)dlg.SendMessage(WM_GETFONT));
    dlg.m_drawn.clear();
    ::SendMessageA(label, WM_SETFONT, (WPARAM)g_GdiSet.m_hBoldFont, TRUE);
    EXPECT_EQ((HFONT)::SendMessageA(label, WM_GETFONT, 0, 0), g_GdiSet.m_hBoldFont);
    EXPECT_TRUE(dlg.m_drawn.empty());
    // A new text is drawn at once.
    ::SetWindowTextA(label, "Plocha A");
    EXPECT_EQ(std::count(dlg.m_drawn.begin(), dlg.m_drawn.end(), IDC_FLEX_AREA), 1);
    EXPECT_EQ(testkit::GetText(label), "Plocha A");

    // The colour button's swatch.
    BITMAP bm = {};
    HBITMAP swatch = (HBITMAP)dlg.m_color.SendMessage(BM_GETIMAGE, IMAGE_BITMAP);
    ASSERT_EQ(swatch, (HBITMAP)dlg.m_color.m_Bitmap);
    ::GetObjectA(swatch, sizeof bm, &bm);
    RECT client;
    dlg.m_color.GetClientRect(&client);
    EXPECT_EQ(bm.bmWidth, client.right - 8);
    EXPECT_EQ(bm.bmHeight, client.bottom - 8);
    auto swatchPixel = [&]() {
        HDC mem = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(mem, swatch);
        COLORREF c = ::GetPixel(mem, 2, 2);
        ::SelectObject(mem, old);
        ::DeleteDC(mem);
        return c;
    };
    EXPECT_EQ(swatchPixel(), RGB(255, 0, 0));
    dlg.m_color.SetColor(RGB(0, 160, 0));
    EXPECT_EQ(swatchPixel(), RGB(0, 160, 0));
    EXPECT_EQ(dlg.m_color.GetColor(), RGB(0, 160, 0));

    // Links: a command of its own is posted and nothing opened; otherwise the text is opened.
    CWebLinkCtrl::OpenHandler oldOpen = CWebLinkCtrl::SetOpenHandler(RecordOpen);
    g_opened.clear();
    EXPECT_TRUE(dlg.m_changes.GetStyle() & SS_NOTIFY);
    dlg.m_changes.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    testkit::WaitFor([&] { return dlg.m_changesCommands > 0; });  // the command is posted
    EXPECT_EQ(dlg.m_changesCommands, 1);
    EXPECT_TRUE(g_opened.empty());
    dlg.m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    dlg.m_link.m_strTarget = "https://www.kalmero.cz/soubory/";
    dlg.m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    testkit::PumpPending();
    EXPECT_EQ(g_opened, (std::vector<std::string>{"www.kalmero.cz", "https://www.kalmero.cz/soubory/"}));
    EXPECT_EQ(dlg.m_changesCommands, 1);
    CWebLinkCtrl::SetOpenHandler(oldOpen);

    std::string shot = testkit::Screenshot("dialog_flexwrite_controls");
    EXPECT_FALSE(shot.empty());
    // The open list shows the aligned columns.
    dlg.m_combo.ShowDropDown(TRUE);
    testkit::WaitFor([&] { return dlg.m_combo.GetDroppedState() != FALSE; });
    shot = testkit::Screenshot("dialog_flexwrite_combo_open");
    EXPECT_FALSE(shot.empty());
    dlg.m_combo.ShowDropDown(FALSE);
    dlg.DestroyWindow();
    SetBarvyPopisku(previous);
}

TEST(SmallControls, MultiColumnComboWidensColumnsToFitItsItems)
{
    Attrs();
    EnsureOwnerDrawnStatics();
    CFlexDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_FLEX));
    CMultiColumnCombo& combo = dlg.m_combo;
    // The drop-down list is never narrower than the combo itself: make that narrow.
    RECT cr;
    combo.GetWindowRect(&cr);
    ::MapWindowPoints(NULL, dlg.m_hWnd, (LPPOINT)&cr, 2);
    combo.MoveWindow(cr.left, cr.top, 40, 200);
    combo.ResetContent();
    EXPECT_EQ(combo.GetColumnCount(), 0);

    HDC dc = ::GetWindowDC(combo.m_hWnd);
    const CFlexWriteAttrs* a = &g_GdiSet.m_FlexWriteAttrs;
    auto w = [&](const char* t) { return GetFlexTextWidth(dc, t, a) + 20; };
    struct Step
    {
        const char* item;
        std::vector<int> widths;  // expected column widths after the item
    } steps[] = {
        {"Měď\tm@h2", {w("Měď"), w("m@h2")}},
        {"Polyethylen\tm", {std::max(w("Měď"), w("Polyethylen")), std::max(w("m@h2"), w("m"))}},
        {"A\tB\t@sD@np [Pa]", {std::max(w("Měď"), w("Polyethylen")), std::max(w("m@h2"), w("m")), w("@sD@np [Pa]")}},
        {"x", {std::max(w("Měď"), w("Polyethylen")), std::max(w("m@h2"), w("m")), w("@sD@np [Pa]")}},
    };
    int dropped = 40;
    for (const Step& s : steps) {
        combo.AddString(s.item);
        ASSERT_EQ(combo.GetColumnCount(), (int)s.widths.size()) << s.item;
        int sum = 0, columns = 1;
        for (const char* p = s.item; *p; ++p)
            columns += *p == '\t';
        for (int k = 0; k < (int)s.widths.size(); ++k) {
            EXPECT_EQ(combo.GetColumnWidth(k), s.widths[k]) << s.item << " column " << k;
            if (k < columns)
                sum += s.widths[k];
        }
        dropped = std::max(dropped, sum + 4);
        EXPECT_EQ(combo.GetDroppedWidth(), dropped) << s.item;
    }
    ::ReleaseDC(combo.m_hWnd, dc);

    // The closed combo shows the edit column of the item only, nothing when it lacks it.
    auto drawSelection = [&](Canvas& c) {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = IDC_FLEX_COMBO;
        dis.itemID = 0;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_COMBOBOXEDIT;
        dis.hwndItem = combo.m_hWnd;
        dis.hDC = c.m_dc;
        dis.rcItem = {0, 0, 150, 20};
        combo.DrawItem(&dis);
    };
    auto expected = [&](Canvas& c, const char* column) {
        RECT r = {0, 0, 150, 20};
        ::FillRect(c.m_dc, &r, ::GetSysColorBrush(COLOR_WINDOW));
        CFlexWriteAttrs black = *a;
        black.colour1 = ::GetSysColor(COLOR_WINDOWTEXT);
        if (column)
            DrawFlexText(c.m_dc, 1, 0, column, &black);
    };
    ASSERT_STREQ([&] { static char t[64]; combo.GetLBText(0, t); return t; }(), "Měď\tm@h2");
    {
        combo.SetEditColumn(1);
        Canvas shown(150, 20), reference(150, 20);
        drawSelection(shown);
        expected(reference, "m@h2");
        EXPECT_TRUE(shown.Pixels() == reference.Pixels());
    }
    {
        combo.SetEditColumn(3);
        Canvas shown(150, 20), reference(150, 20);
        drawSelection(shown);
        expected(reference, nullptr);
        EXPECT_TRUE(shown.Pixels() == reference.Pixels());
    }

    EXPECT_EQ(combo.SetEditColumn(3), 3);
    EXPECT_EQ(combo.GetEditColumn(), 3);
    combo.ResetContent();
    EXPECT_EQ(combo.GetEditColumn(), 0);
    EXPECT_EQ(combo.GetColumnCount(), 0);
    EXPECT_EQ(combo.GetCount(), 0);
    dlg.DestroyWindow();
}

TEST(SmallControls, OwnerDrawnStaticClassIsRegisteredOnceAndOnlyByTheProgram)
{
    testkit::MessageBoxRecorder boxes;
    HINSTANCE program = ::GetModuleHandleA(NULL);
    ::UnregisterClassA(CODSTATIC_CLASSNAME, program);

    // A library's instance is refused, whatever it is.
    HMODULE library = ::GetModuleHandleA("classlib.dll");
    ASSERT_NE(library, nullptr);
    char path[MAX_PATH];
    ::GetModuleFileNameA(library, path, sizeof path);
    EXPECT_FALSE(CODStatic::RegisterClass(library));
    EXPECT_FALSE(CODStatic::RegisterClass((HINSTANCE)0x00010000));
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], std::string("CODStatic::RegisterClass() selhalo, tridu CODSTATIC_CLASSNAME je nove treba "
                                            "registrovat pouze z EXE. Nevolate registraci z DLL?\n\nDLL: ") +
                                    path);
    EXPECT_EQ(boxes.Texts()[1], "CODStatic::RegisterClass() selhalo, tridu CODSTATIC_CLASSNAME je nove treba "
                                "registrovat pouze z EXE. Nevolate registraci z DLL?\n\nDLL: NEZNAME");

    // The program registers it once; a second registration is refused.
    EXPECT_TRUE(CODStatic::RegisterClass(program));
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    ASSERT_TRUE(::GetClassInfoExA(program, CODSTATIC_CLASSNAME, &wc));
    EXPECT_EQ(wc.cbWndExtra, 4);
    EXPECT_TRUE(wc.style & CS_GLOBALCLASS);
    EXPECT_EQ(wc.lpfnWndProc, &CODStatic::WindowProc);
    EXPECT_FALSE(CODStatic::RegisterClass(program));
    ASSERT_EQ(boxes.Texts().size(), 3u);
    EXPECT_EQ(boxes.Texts()[2], "CODStatic::RegisterClass() selhalo, trida CODSTATIC_CLASSNAME je jiz registrovana! "
                                "Registraci je nove treba volat pouze jednou a to z EXE.");
}

}  // namespace
