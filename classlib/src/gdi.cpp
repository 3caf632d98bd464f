// Drawing objects and device contexts.
#include "afxwnd.h"
#include <unordered_map>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {

// Wrappers of handles the caller does not own, per thread and per class (a handle
// selected as a pen is wrapped as a CPen).
struct TempGdi
{
    std::unordered_map<HGDIOBJ, CGdiObject*> objects[6];
    std::unordered_map<HDC, CDC*> dcs;
};
thread_local TempGdi t_temp;

template <class T>
T* TempObject(int kind, HGDIOBJ h)
{
    if (h == NULL)
        return nullptr;
    auto& map = t_temp.objects[kind];
    auto it = map.find(h);
    if (it != map.end())
        return static_cast<T*>(it->second);
    T* p = new T;
    p->m_hObject = h;
    map[h] = p;
    return p;
}

}  // namespace

void AfxDeleteTempGdiObjects()
{
    for (auto& map : t_temp.objects) {
        for (auto& kv : map) {
            kv.second->m_hObject = NULL;  // not ours: never deleted
            delete kv.second;
        }
        map.clear();
    }
    for (auto& kv : t_temp.dcs) {
        kv.second->m_hDC = NULL;
        kv.second->m_hAttribDC = NULL;
        delete kv.second;
    }
    t_temp.dcs.clear();
}

// --- drawing objects --------------------------------------------------------------------------

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == NULL || m_hObject != NULL)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    m_hObject = NULL;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL)
        return FALSE;
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) { return TempObject<CGdiObject>(0, h); }
CPen* CPen::FromHandle(HPEN h) { return TempObject<CPen>(1, h); }
CBrush* CBrush::FromHandle(HBRUSH h) { return TempObject<CBrush>(2, h); }
CFont* CFont::FromHandle(HFONT h) { return TempObject<CFont>(3, h); }
CBitmap* CBitmap::FromHandle(HBITMAP h) { return TempObject<CBitmap>(4, h); }
CRgn* CRgn::FromHandle(HRGN h) { return TempObject<CRgn>(5, h); }

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) { return Attach(::CreatePatternBrush((HBITMAP)SafeHandle(pBitmap))); }

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC)
{
    LOGFONTA lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = nPointSize;
    lstrcpynA(lf.lfFaceName, lpszFaceName ? lpszFaceName : "", LF_FACESIZE);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* lpLogFont, CDC* pDC)
{
    // lfHeight is in tenths of a point: convert to the context's logical units.
    HDC hDC = CDC::SafeHdc(pDC);
    HDC screen = hDC ? NULL : ::GetDC(NULL);
    HDC dc = hDC ? hDC : screen;
    LOGFONTA lf = *lpLogFont;
    POINT pt = {0, MulDiv(::GetDeviceCaps(dc, LOGPIXELSY), lf.lfHeight, 720)};
    ::DPtoLP(dc, &pt, 1);
    POINT origin = {0, 0};
    ::DPtoLP(dc, &origin, 1);
    lf.lfHeight = -abs(pt.y - origin.y);
    if (screen)
        ::ReleaseDC(NULL, screen);
    return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    HDC screen = pDC ? NULL : ::GetDC(NULL);
    BOOL ok = Attach(::CreateCompatibleBitmap(pDC ? pDC->m_hDC : screen, nWidth, nHeight));
    if (screen)
        ::ReleaseDC(NULL, screen);
    return ok;
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE s = {0, 0};
    ::GetBitmapDimensionEx((HBITMAP)m_hObject, &s);
    return CSize(s);
}

// --- device contexts -------------------------------------------------------------------------

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC hDC)
{
    if (hDC == NULL || m_hDC != NULL)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = NULL;
    return h;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(SafeHdc(pDC))); }

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEA*)lpInitData));
}

BOOL CDC::CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateICA(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEA*)lpInitData));
}

CDC* CDC::FromHandle(HDC hDC)
{
    if (hDC == NULL)
        return nullptr;
    auto it = t_temp.dcs.find(hDC);
    if (it != t_temp.dcs.end())
        return it->second;
    CDC* p = new CDC;
    p->m_hDC = p->m_hAttribDC = hDC;
    t_temp.dcs[hDC] = p;
    return p;
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

CPen* CDC::SelectObject(CPen* pPen) { return CPen::FromHandle((HPEN)::SelectObject(m_hDC, CGdiObject::SafeHandle(pPen))); }
CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle((HBRUSH)::SelectObject(m_hDC, CGdiObject::SafeHandle(pBrush)));
}
CFont* CDC::SelectObject(CFont* pFont) { return CFont::FromHandle((HFONT)::SelectObject(m_hDC, CGdiObject::SafeHandle(pFont))); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return CBitmap::FromHandle((HBITMAP)::SelectObject(m_hDC, CGdiObject::SafeHandle(pBitmap)));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, CGdiObject::SafeHandle(pObject)));
}
CGdiObject* CDC::SelectStockObject(int nIndex) { return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex))); }
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN)); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT)); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP)); }

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT old = {0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::GetViewportOrg() const
{
    POINT p = {0, 0};
    ::GetViewportOrgEx(m_hDC, &p);
    return CPoint(p);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT old = {0, 0};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::GetWindowOrg() const
{
    POINT p = {0, 0};
    ::GetWindowOrgEx(m_hDC, &p);
    return CPoint(p);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::GetCurrentPosition() const
{
    POINT p = {0, 0};
    ::GetCurrentPositionEx(m_hDC, &p);
    return CPoint(p);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT r = {x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE s = {0, 0};
    ::GetTextExtentPoint32A(m_hAttribDC ? m_hAttribDC : m_hDC, lpszString, nCount, &s);
    return CSize(s);
}

CBrush* CDC::GetHalftoneBrush()
{
    // A checkerboard of single pixels: XORed twice, the screen is as before.
    static CBrush* brush = nullptr;
    if (brush == nullptr) {
        WORD pattern[8];
        for (int i = 0; i < 8; ++i)
            pattern[i] = (WORD)(0x5555 << (i & 1));
        HBITMAP bmp = ::CreateBitmap(8, 8, 1, 1, pattern);
        CBrush* b = new CBrush;
        b->Attach(::CreatePatternBrush(bmp));
        ::DeleteObject(bmp);
        brush = b;
    }
    return brush;
}

static void FrameRegion(CRgn& rgn, LPCRECT r, SIZE size)
{
    rgn.CreateRectRgnIndirect(r);
    RECT inner = *r;
    InflateRect(&inner, -size.cx, -size.cy);
    IntersectRect(&inner, &inner, r);
    CRgn hole;
    hole.CreateRectRgnIndirect(&inner);
    rgn.CombineRgn(&rgn, &hole, RGN_XOR);
}

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    if (pBrush == NULL)
        pBrush = GetHalftoneBrush();
    if (pBrushLast == NULL)
        pBrushLast = pBrush;
    CRgn rgnNew, rgnLast, rgnUpdate;
    FrameRegion(rgnNew, lpRect, size);
    if (lpRectLast != NULL) {
        FrameRegion(rgnLast, lpRectLast, sizeLast);
        rgnUpdate.CreateRectRgn(0, 0, 0, 0);
        rgnUpdate.CombineRgn(&rgnLast, &rgnNew, RGN_XOR);
    }
    RECT box;
    if (lpRectLast != NULL && pBrush->m_hObject != pBrushLast->m_hObject) {
        // Different brushes: take the old frame away whole, then draw the new one.
        ::SelectClipRgn(m_hDC, (HRGN)rgnLast.m_hObject);
        ::GetClipBox(m_hDC, &box);
        HGDIOBJ old = ::SelectObject(m_hDC, pBrushLast->m_hObject);
        ::PatBlt(m_hDC, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
        ::SelectObject(m_hDC, old);
        ::SelectClipRgn(m_hDC, (HRGN)rgnNew.m_hObject);
    } else {
        ::SelectClipRgn(m_hDC, (HRGN)(rgnUpdate.m_hObject ? rgnUpdate.m_hObject : rgnNew.m_hObject));
    }
    ::GetClipBox(m_hDC, &box);
    HGDIOBJ old = ::SelectObject(m_hDC, pBrush->m_hObject);
    ::PatBlt(m_hDC, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
    ::SelectObject(m_hDC, old);
    ::SelectClipRgn(m_hDC, NULL);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(CWnd::SafeHwnd(pWnd)) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(CWnd::SafeHwnd(pWnd)) { Attach(::GetWindowDC(m_hWnd)); }

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
