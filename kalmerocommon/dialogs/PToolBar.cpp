#include "PToolBar.h"

#include <vector>

namespace {

const LPCSTR kToolbarType = MAKEINTRESOURCEA(241);
int g_dpiOverrideX = 0, g_dpiOverrideY = 0;

}  // namespace

void CPToolBar::ScaleSizes(int width, int height, int dpiX, int dpiY, SIZE* image, SIZE* button)
{
    image->cx = MulDiv(width, dpiX, 96);
    image->cy = MulDiv(height, dpiY, 96);
    button->cx = image->cx + MulDiv(7, dpiX, 96);
    button->cy = image->cy + MulDiv(7, dpiY, 96);
}

void CPToolBar::SetDpiOverride(int dpiX, int dpiY)
{
    g_dpiOverrideX = dpiX > 0 && dpiY > 0 ? dpiX : 0;
    g_dpiOverrideY = dpiX > 0 && dpiY > 0 ? dpiY : 0;
}

BOOL CPToolBar::LoadToolBar(const char* name)
{
    if (g_dpiOverrideX > 0)
        return LoadToolBarForDpi(name, g_dpiOverrideX, g_dpiOverrideY);
    HDC screen = ::GetDC(NULL);
    int dpiX = ::GetDeviceCaps(screen, LOGPIXELSX), dpiY = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(NULL, screen);
    return LoadToolBarForDpi(name, dpiX, dpiY);
}

BOOL CPToolBar::LoadToolBarForDpi(const char* name, int dpiX, int dpiY)
{
    HINSTANCE module = AfxFindResourceHandle(name, kToolbarType);
    HRSRC resource = ::FindResourceA(module, name, kToolbarType);
    HGLOBAL handle = resource ? ::LoadResource(module, resource) : NULL;
    const WORD* data = handle ? (const WORD*)::LockResource(handle) : NULL;
    DWORD size = resource ? ::SizeofResource(module, resource) : 0;
    if (!data || size < 8)
        return FALSE;
    int width = data[1], height = data[2], count = data[3];
    if (size < 8 + 2u * count)
        return FALSE;
    std::vector<UINT> ids(data + 4, data + 4 + count);
    if (!SetButtons(ids.data(), count)) {
        ::FreeResource(handle);
        return FALSE;
    }
    SIZE image, button;
    ScaleSizes(width, height, dpiX, dpiY, &image, &button);
    SetSizes(button, image);
    BOOL result = LoadBitmap(name, width, image.cx, image.cy);
    ::FreeResource(handle);
    return result;
}

HBITMAP CPToolBar::StretchImages(HBITMAP source, int count, int imageWidth, int imageHeight)
{
    BITMAP bm;
    if (!source || count < 1 || !::GetObjectA(source, sizeof(bm), &bm))
        return NULL;
    HDC screen = ::GetDC(NULL);
    HDC from = ::CreateCompatibleDC(screen);
    HDC to = ::CreateCompatibleDC(screen);
    HBITMAP target = ::CreateCompatibleBitmap(screen, imageWidth * count, imageHeight);
    ::ReleaseDC(NULL, screen);
    if (from && to && target) {
        HGDIOBJ oldFrom = ::SelectObject(from, source);
        HGDIOBJ oldTo = ::SelectObject(to, target);
        // The whole bitmap goes into the images, also a remainder narrower than one image.
        ::StretchBlt(to, 0, 0, imageWidth * count, imageHeight, from, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        ::SelectObject(from, oldFrom);
        ::SelectObject(to, oldTo);
    } else if (target) {
        ::DeleteObject(target);
        target = NULL;
    }
    if (from)
        ::DeleteDC(from);
    if (to)
        ::DeleteDC(to);
    return target;
}

BOOL CPToolBar::LoadBitmap(const char* name, int resourceWidth, int imageWidth, int imageHeight)
{
    HINSTANCE module = AfxFindResourceHandle(name, (LPCSTR)RT_BITMAP);
    HRSRC resource = ::FindResourceA(module, name, (LPCSTR)RT_BITMAP);
    if (!resource || resourceWidth < 1)
        return FALSE;
    HBITMAP loaded = AfxLoadSysColorBitmap(module, resource);
    BITMAP bm;
    if (!loaded || !::GetObjectA(loaded, sizeof(bm), &bm)) {
        if (loaded)
            ::DeleteObject(loaded);
        return FALSE;
    }
    HBITMAP images = StretchImages(loaded, bm.bmWidth / resourceWidth, imageWidth, imageHeight);
    ::DeleteObject(loaded);
    if (!images)
        return FALSE;
    if (!AddReplaceBitmap(images)) {
        ::DeleteObject(images);
        return FALSE;
    }
    m_hInstImageWell = module;
    m_hRsrcImageWell = resource;
    return TRUE;
}

BOOL CPToolBar::ReloadScaledBitmap()
{
    BITMAP well, original;
    if (!m_hRsrcImageWell || !m_hbmImageWell || m_sizeImage.cx < 1 ||
        !::GetObjectA(m_hbmImageWell, sizeof(well), &well))
        return FALSE;
    HBITMAP loaded = AfxLoadSysColorBitmap(m_hInstImageWell, m_hRsrcImageWell);
    if (!loaded || !::GetObjectA(loaded, sizeof(original), &original)) {
        if (loaded)
            ::DeleteObject(loaded);
        return FALSE;
    }
    HBITMAP images = StretchImages(loaded, well.bmWidth / m_sizeImage.cx, m_sizeImage.cx, m_sizeImage.cy);
    ::DeleteObject(loaded);
    if (!images || !AddReplaceBitmap(images)) {
        if (images)
            ::DeleteObject(images);
        return FALSE;
    }
    return TRUE;
}

BOOL CPToolBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The class library would load the images again at their resource size.
    if (message == WM_SYSCOLORCHANGE && m_hRsrcImageWell) {
        ReloadScaledBitmap();
        if (pResult)
            *pResult = 0;
        return FALSE;
    }
    return CToolBar::OnWndMsg(message, wParam, lParam, pResult);
}
