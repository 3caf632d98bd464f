// A grid's stored layout: the configuration object kept in the program's settings, its
// binary block (format version 5), and how a grid copies its layout into it and rebuilds
// its views from it.
#include <stdlib.h>
#include <string.h>

#include "grid.h"
#include "trace.h"

namespace {

const int ViewFixedSize = 4 + 4 + 30 + 4;  // column count, level count, name, flags
const int ColumnSize = 32;
const int TrailerSize = 24;

void PutU16(BYTE*& p, WORD value)
{
    p[0] = (BYTE)(value & 0xFF);
    p[1] = (BYTE)(value >> 8);
    p += 2;
}

void PutI32(BYTE*& p, DWORD value)
{
    for (int i = 0; i < 4; i++) p[i] = (BYTE)(value >> (8 * i));
    p += 4;
}

// A reader over [p, end) that refuses to go past the end.
struct BlockReader
{
    const BYTE* p;
    const BYTE* end;
    bool failed;

    size_t Left() const { return failed ? 0 : (size_t)(end - p); }
    bool Take(size_t n)
    {
        if (failed || (size_t)(end - p) < n)
        {
            failed = true;
            return false;
        }
        return true;
    }
    WORD U16()
    {
        if (!Take(2)) return 0;
        WORD value = (WORD)(p[0] | (p[1] << 8));
        p += 2;
        return value;
    }
    int I32()
    {
        if (!Take(4)) return 0;
        DWORD value = (DWORD)p[0] | ((DWORD)p[1] << 8) | ((DWORD)p[2] << 16) | ((DWORD)p[3] << 24);
        p += 4;
        return (int)value;
    }
};

// The values a stored column may hold; anything else comes from a damaged or foreign block.
bool StoredColumnInRange(const CGridColumnConfiguration& c)
{
    return c.nSortDirection >= 0 && c.nSortDirection <= 2 && c.nNumberFormat >= 0 &&
           c.nNumberFormat < GRID_VALUE_FORMATS && c.nAlignment >= GRDA_LEFT && c.nAlignment <= GRDA_RIGHT &&
           c.nCurrentUnit >= -1;
}

}  // namespace

// =======================================================================================
// CGridViewConfiguration, CGridConfiguration

CGridViewConfiguration::CGridViewConfiguration()
    : TIndirectArray<CGridColumnConfiguration>(10, 5, 1), m_SortLevels(4, 1), m_nFlags(0)
{
    memset(m_szName, 0, sizeof(m_szName));
}

CGridConfiguration::CGridConfiguration()
    : TIndirectArray<CGridViewConfiguration>(5, 5, 1),
      m_nCurrentView(0),
      m_bShowUnits(1),
      m_nVertLineStyle(GRDL_NONE),
      m_crVertLine(0),
      m_nHorzLineStyle(GRDL_NONE),
      m_crHorzLine(0),
      m_nLayoutVersion(0),
      m_bValid(0)
{
}

void CGridConfiguration::Empty()
{
    m_bValid = 0;
    if (State != etNone) ResetState();
    DeleteAll();
}

int CGridConfiguration::GetStoredSize() const
{
    int size = 8 + TrailerSize;
    for (int v = 0; v < Count; v++)
    {
        const CGridViewConfiguration* view = At(v);
        size += ViewFixedSize + ColumnSize * view->Count + 4 * view->m_SortLevels.Count;
    }
    return size;
}

int CGridConfiguration::Write(BYTE* buffer) const
{
    BYTE* p = buffer;
    PutU16(p, FormatVersion);
    PutU16(p, m_nLayoutVersion);
    PutI32(p, (DWORD)Count);
    for (int v = 0; v < Count; v++)
    {
        const CGridViewConfiguration* view = At(v);
        PutI32(p, (DWORD)view->Count);
        for (int c = 0; c < view->Count; c++)
        {
            const CGridColumnConfiguration* column = view->At(c);
            PutI32(p, (DWORD)column->nID);
            PutI32(p, (DWORD)column->nWidth);
            PutI32(p, (DWORD)column->nSortDirection);
            PutI32(p, (DWORD)column->nNumberFormat);
            PutI32(p, (DWORD)column->nCurrentUnit);
            PutI32(p, (DWORD)column->nAlignment);
            PutI32(p, column->crText);
            PutI32(p, column->crHeaderText);
        }
        PutI32(p, (DWORD)view->m_SortLevels.Count);
        for (int s = 0; s < view->m_SortLevels.Count; s++) PutI32(p, (DWORD)view->m_SortLevels.At(s));
        char name[30];
        memset(name, 0, sizeof(name));
        memcpy(name, view->m_szName, sizeof(name) - 1);
        memcpy(p, name, sizeof(name));
        p += sizeof(name);
        PutI32(p, (DWORD)view->m_nFlags);
    }
    PutI32(p, (DWORD)m_nCurrentView);
    PutI32(p, (DWORD)m_bShowUnits);
    PutI32(p, (DWORD)m_nVertLineStyle);
    PutI32(p, m_crVertLine);
    PutI32(p, (DWORD)m_nHorzLineStyle);
    PutI32(p, m_crHorzLine);
    return (int)(p - buffer);
}

int CGridConfiguration::Serialize(BYTE** buffer, int* size) const
{
    *buffer = NULL;
    *size = 0;
    int bytes = GetStoredSize();
    BYTE* block = static_cast<BYTE*>(malloc((size_t)bytes));
    if (block == NULL)
    {
        AfxMessageBox("Nedostatek pameti", MB_OK);
        return 0;
    }
    Write(block);
    *buffer = block;
    *size = bytes;
    return 1;
}

int CGridConfiguration::Read(const BYTE** cursor, const BYTE* end)
{
    BlockReader in = {*cursor, end, false};
    WORD format = in.U16();
    if (in.failed) return 0;
    if (format != FormatVersion)
    {
        TRACE_INFO("Vynechavam nacitani konfigurace - jiny format.");
        return 0;
    }
    WORD layoutVersion = in.U16();
    int views = in.I32();
    // Every count is checked against what is left of the block before anything is made,
    // so a damaged count can neither read past the end nor ask for a huge allocation.
    if (in.failed || views < 0 || (size_t)views > in.Left() / ViewFixedSize) return 0;
    for (int v = 0; v < views; v++)
    {
        int columns = in.I32();
        if (in.failed || columns < 0 || (size_t)columns > in.Left() / ColumnSize) return 0;
        CGridViewConfiguration* view = new CGridViewConfiguration();
        if (Add(view) < 0)
        {
            ResetState();
            delete view;
            AfxMessageBox("Nedostatek pameti", MB_OK);
            return 0;
        }
        for (int c = 0; c < columns; c++)
        {
            CGridColumnConfiguration* column = new CGridColumnConfiguration;
            column->nID = in.I32();
            column->nWidth = in.I32();
            column->nSortDirection = in.I32();
            column->nNumberFormat = in.I32();
            column->nCurrentUnit = in.I32();
            column->nAlignment = in.I32();
            column->crText = (COLORREF)in.I32();
            column->crHeaderText = (COLORREF)in.I32();
            if (in.failed || !StoredColumnInRange(*column) || view->Add(column) < 0)
            {
                if (view->State != etNone) view->ResetState();
                delete column;
                return 0;
            }
        }
        int levels = in.I32();
        if (in.failed || levels < 0 || (size_t)levels > in.Left() / 4) return 0;
        for (int s = 0; s < levels; s++)
        {
            int id = in.I32();
            if (in.failed || view->m_SortLevels.Add(id) < 0) return 0;
        }
        if (!in.Take(30)) return 0;
        memcpy(view->m_szName, in.p, 29);
        view->m_szName[29] = 0;
        in.p += 30;
        view->m_nFlags = in.I32();
    }
    int currentView = in.I32();
    int showUnits = in.I32();
    int vertStyle = in.I32();
    COLORREF vertColor = (COLORREF)in.I32();
    int horzStyle = in.I32();
    COLORREF horzColor = (COLORREF)in.I32();
    if (in.failed) return 0;
    m_nLayoutVersion = layoutVersion;
    m_nCurrentView = (currentView >= 0 && currentView < views) ? currentView : 0;
    m_bShowUnits = showUnits;
    m_nVertLineStyle = vertStyle;
    m_crVertLine = vertColor;
    m_nHorzLineStyle = horzStyle;
    m_crHorzLine = horzColor;
    *cursor = in.p;
    return 1;
}

// =======================================================================================
// CGrid: layout to and from the configuration

int CGrid::StoreConfiguration()
{
    CGridConfiguration* config = m_pConfiguration;
    if (config == NULL) return 0;
    config->Empty();
    config->m_nCurrentView = m_nCurrentView;
    config->m_bShowUnits = m_bShowUnits;
    config->m_nVertLineStyle = m_nVertLineStyle;
    config->m_crVertLine = m_crVertLine;
    config->m_nHorzLineStyle = m_nHorzLineStyle;
    config->m_crHorzLine = m_crHorzLine;
    for (int v = 0; v < m_Views.Count; v++)
    {
        CGridView* view = m_Views.At(v);
        CGridViewConfiguration* stored = new CGridViewConfiguration();
        if (config->Add(stored) < 0)
        {
            delete stored;
            config->Empty();
            AfxMessageBox("Nedostatek pameti", MB_OK);
            return 0;
        }
        for (int c = 0; c < view->Count; c++)
        {
            const CGridColumn* column = view->At(c);
            CGridColumnConfiguration* sc = new CGridColumnConfiguration;
            sc->nID = column->m_nID;
            sc->nWidth = column->m_nWidth;
            sc->nSortDirection = column->m_nSortDirection;
            sc->nNumberFormat = column->m_nNumberFormat;
            sc->nCurrentUnit = column->m_nCurrentUnit;
            sc->nAlignment = column->m_nAlignment;
            sc->crText = column->m_crText;
            sc->crHeaderText = column->m_crHeaderText;
            if (stored->Add(sc) < 0)
            {
                delete sc;
                config->Empty();
                AfxMessageBox("Nedostatek pameti", MB_OK);
                return 0;
            }
        }
        for (int s = 0; s < view->m_SortLevels.Count; s++)
        {
            if (stored->m_SortLevels.Add(view->m_SortLevels.At(s)->m_nID) < 0)
            {
                config->Empty();
                AfxMessageBox("Nedostatek pameti", MB_OK);
                return 0;
            }
        }
        memcpy(stored->m_szName, view->m_szName, sizeof(stored->m_szName));
        stored->m_szName[sizeof(stored->m_szName) - 1] = 0;
        stored->m_nFlags = (int)view->m_nFlags;
    }
    config->m_bValid = 1;
    return 1;
}

int CGrid::ApplyConfiguration()
{
    CGridConfiguration* config = m_pConfiguration;
    if (config == NULL || !config->m_bValid || config->Count == 0) return 0;
    // The layout comes from the registry: an index that points outside what it indexes
    // gives the whole layout up before the grid changes.
    if (config->m_nCurrentView < 0 || config->m_nCurrentView >= config->Count) return 0;
    for (int v = 0; v < config->Count; v++)
    {
        const CGridViewConfiguration* stored = config->At(v);
        for (int c = 0; c < stored->Count; c++)
        {
            const CGridColumnConfiguration* sc = stored->At(c);
            if (!StoredColumnInRange(*sc)) return 0;
            int index = 0;
            // A real column must keep a format of real numbers: the others have no printf format.
            if (FindColumn(sc->nID, &index) && m_Columns.At(index)->m_nValueType == GRDVT_REAL &&
                GridValueFormats[sc->nNumberFormat].nValueType != GRDVT_REAL)
                return 0;
        }
    }

    DeleteAllViews();
    m_nCurrentView = config->m_nCurrentView;
    m_bShowUnits = config->m_bShowUnits;
    SetVertLines(config->m_nVertLineStyle, config->m_crVertLine);
    SetHorzLines(config->m_nHorzLineStyle, config->m_crHorzLine);

    for (int v = 0; v < config->Count; v++)
    {
        const CGridViewConfiguration* stored = config->At(v);
        int viewIndex = AddView(stored->m_szName, (DWORD)stored->m_nFlags);
        if (viewIndex < 0)
        {
            DeleteAllViews();
            return 0;
        }
        CGridView* view = m_Views.At(viewIndex);
        for (int c = 0; c < stored->Count; c++)
        {
            const CGridColumnConfiguration* sc = stored->At(c);
            int index = 0;
            if (!FindColumn(sc->nID, &index))
            {
                char text[128];
                snprintf(text, sizeof(text), "Sloupec ID = %d není registrován. Nebude zařazen.", sc->nID);
                AfxShowMessageBox(m_hWnd, text, "Chyba", MB_OK | MB_ICONINFORMATION);
                continue;
            }
            const CGridColumn* registered = m_Columns.At(index);
            int width = (registered->m_nFlags & GRDCF_PROPORTIONAL) ? sc->nWidth : registered->m_nWidth;
            if (!CopyColumnToView(view, registered, width))
            {
                DeleteAllViews();
                return 0;
            }
            CGridColumn* copy = view->At(view->Count - 1);
            copy->m_nSortDirection = sc->nSortDirection;
            copy->m_nNumberFormat = sc->nNumberFormat;
            copy->m_nAlignment = sc->nAlignment;
            copy->m_crText = sc->crText;
            copy->m_crHeaderText = sc->crHeaderText;
            if (sc->nCurrentUnit < copy->m_Units.Count)
                copy->m_nCurrentUnit = (sc->nCurrentUnit < 0 && copy->m_Units.Count > 0) ? 0 : sc->nCurrentUnit;
        }
        for (int s = 0; s < stored->m_SortLevels.Count; s++)
        {
            int index = 0;
            if (!view->FindColumn(stored->m_SortLevels.At(s), &index))
            {
                DeleteAllViews();
                m_nCurrentView = 0;
                return 0;
            }
            if (view->m_SortLevels.Add(view->At(index)) < 0)
            {
                view->m_SortLevels.ResetState();
                DeleteAllViews();
                m_nCurrentView = 0;
                AfxMessageBox("Nedostatek pameti", MB_OK);
                return 0;
            }
        }
        if (viewIndex == m_nCurrentView && view->m_SortLevels.Count > 0) SortItems();
    }
    return 1;
}
