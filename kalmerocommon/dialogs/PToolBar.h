// The toolbar of the suite: the class library's toolbar with its own loading of a toolbar
// resource, so that buttons and images grow with the screen's DPI instead of keeping their
// 96-DPI pixel size. Images: MulDiv(size, DPI, 96); buttons: the image plus MulDiv(7, DPI, 96)
// in each direction (at 144 DPI a 16 x 15 image becomes 24 x 23 and its button 35 x 34).
#pragma once
#include "afxwin.h"

class CPToolBar : public CToolBar
{
public:
    // The toolbar resource and the bitmap of the same name, scaled to the screen's DPI. The
    // toolbar window must have been made before.
    BOOL LoadToolBar(const char* name);
    BOOL LoadToolBar(UINT id) { return LoadToolBar(MAKEINTRESOURCEA(id)); }
    // The same for the given DPI in x and y.
    BOOL LoadToolBarForDpi(const char* name, int dpiX, int dpiY);
    // The DPI that LoadToolBar takes instead of the screen's from now on (0, 0: the screen's
    // again), so that a window whose toolbar is made deep inside it can be shown as on a
    // high-DPI screen while the display runs at 96 DPI.
    static void SetDpiOverride(int dpiX, int dpiY);
    // Loads the bitmap `name` (images of resourceWidth pixels) with the system colours of
    // buttons and stretches each image to imageWidth x imageHeight.
    BOOL LoadBitmap(const char* name, int resourceWidth, int imageWidth, int imageHeight);

    // Image and button sizes for a resource image of width x height at the given DPI.
    static void ScaleSizes(int width, int height, int dpiX, int dpiY, SIZE* image, SIZE* button);

    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // Loads the recorded image resource again (after the system colours changed) at the
    // current image size.
    BOOL ReloadScaledBitmap();
    HBITMAP StretchImages(HBITMAP source, int count, int imageWidth, int imageHeight);
};
