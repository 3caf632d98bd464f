// The toolbar that grows with the screen's DPI: the sizes for each DPI, and a real toolbar
// loaded at 144 DPI whose images are stretched from the resource.
#include "afxwin.h"

#include <gtest/gtest.h>

#include "PToolBar.h"
#include "tabs_res.h"
#include "windriver.h"

namespace {

TEST(ToolBar, SizesFollowTheDpi)
{
    struct Case
    {
        int width, height, dpiX, dpiY;
        SIZE image, button;
    } cases[] = {
        {16, 15, 96, 96, {16, 15}, {23, 22}},
        {16, 15, 144, 144, {24, 23}, {35, 34}},  // 22.5 rounds up; 7 becomes 11
        {16, 15, 120, 96, {20, 15}, {29, 22}},   // each direction by its own DPI
        {16, 15, 192, 192, {32, 30}, {46, 44}},
        {24, 24, 144, 120, {36, 30}, {47, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.dpiX << "/" << c.dpiY);
        SIZE image, button;
        CPToolBar::ScaleSizes(c.width, c.height, c.dpiX, c.dpiY, &image, &button);
        EXPECT_EQ(image.cx, c.image.cx);
        EXPECT_EQ(image.cy, c.image.cy);
        EXPECT_EQ(button.cx, c.button.cx);
        EXPECT_EQ(button.cy, c.button.cy);
    }
}

class CToolBarFrame : public CFrameWnd
{
public:
    CPToolBar m_bar;
};

TEST(ToolBar, LoadedAt144DpiTheImagesAreStretched)
{
    CToolBarFrame* frame = new CToolBarFrame;
    ASSERT_TRUE(frame->Create(NULL, "Lišta nástrojů", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240)));
    ASSERT_TRUE(frame->m_bar.Create(frame));
    ASSERT_TRUE(frame->m_bar.LoadToolBarForDpi(MAKEINTRESOURCEA(IDR_TABS_TOOLBAR), 144, 144));
    EXPECT_EQ(frame->m_bar.m_sizeImage, CSize(24, 23));
    EXPECT_EQ(frame->m_bar.m_sizeButton, CSize(35, 34));
    EXPECT_EQ(frame->m_bar.GetCount(), 5);
    EXPECT_EQ(frame->m_bar.GetItemID(2), (UINT)ID_SEPARATOR);
    EXPECT_EQ(frame->m_bar.GetItemID(3), (UINT)ID_TABS_CMD3);

    // Four images (the 5 pixels beyond them make no image), each 24 x 23, stretched from the
    // whole bitmap: the middle of image k keeps its colour.
    BITMAP bm;
    ASSERT_TRUE(GetObjectA(frame->m_bar.m_hbmImageWell, sizeof(bm), &bm));
    EXPECT_EQ(bm.bmWidth, 4 * 24);
    EXPECT_EQ(bm.bmHeight, 23);
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(dc, frame->m_bar.m_hbmImageWell);
    const COLORREF colors[] = {RGB(0, 0, 160), RGB(0, 128, 0), RGB(160, 0, 0), RGB(128, 0, 128)};
    for (int k = 0; k < 4; k++) EXPECT_EQ(GetPixel(dc, 24 * k + 11, 11), colors[k]) << "image " << k;
    // The remainder is squeezed into the last image's right edge.
    EXPECT_EQ(GetPixel(dc, 4 * 24 - 1, 11), RGB(255, 255, 0));
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_NE(frame->m_bar.m_hRsrcImageWell, (HRSRC)NULL);

    frame->ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    testkit::Screenshot("tabs_toolbar_144dpi");

    // New system colours load the images again at the scaled size.
    frame->m_bar.SendMessage(WM_SYSCOLORCHANGE);
    ASSERT_TRUE(GetObjectA(frame->m_bar.m_hbmImageWell, sizeof(bm), &bm));
    EXPECT_EQ(bm.bmWidth, 4 * 24);
    EXPECT_EQ(bm.bmHeight, 23);

    // At the screen's DPI (96 here) the resource sizes stay.
    ASSERT_TRUE(frame->m_bar.LoadToolBar(IDR_TABS_TOOLBAR));
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(NULL, screen);
    EXPECT_EQ(frame->m_bar.m_sizeImage.cx, MulDiv(16, dpi, 96));
    // A missing resource loads nothing.
    EXPECT_FALSE(frame->m_bar.LoadToolBar(999));
    EXPECT_FALSE(frame->m_bar.LoadBitmap(MAKEINTRESOURCEA(999), 16, 24, 23));
    frame->DestroyWindow();
}

}  // namespace
