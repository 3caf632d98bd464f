#include "PrinterData.h"

#include <stdlib.h>
#include <string.h>

#include "afxwnd.h"
#include "printdoc.h"
#include "trace.h"

namespace {

CPrinterData::DeviceCapabilitiesProc g_deviceCapabilities = nullptr;

int CallDeviceCapabilities(const char* device, const char* port, WORD capability, char* output)
{
    if (g_deviceCapabilities) return g_deviceCapabilities(device, port, capability, output, nullptr);
    // winspool is loaded when first needed: programs that never set up a page do not need it.
    typedef int(WINAPI * Proc)(LPCSTR, LPCSTR, WORD, LPSTR, const DEVMODEA*);
    static Proc proc = nullptr;
    static BOOL tried = FALSE;
    if (!tried)
    {
        tried = TRUE;
        HMODULE spooler = LoadLibraryA("winspool.drv");
        if (spooler) proc = reinterpret_cast<Proc>(GetProcAddress(spooler, "DeviceCapabilitiesA"));
    }
    if (!proc) return -1;
    return proc(device, port, capability, output, nullptr);
}

// A numeric item of the document's printer, 16 bits.
BOOL GetPrinterWord(KPVDOC document, int item, const char* itemName, int* value)
{
    short word = 0;
    int size = sizeof(word);
    if (!PSGetContextA(document, item, &word, &size))
    {
        TRACE_ERROR("Selhalo volani PSGetContext() pro " << itemName);
        return FALSE;
    }
    *value = static_cast<WORD>(word);
    return TRUE;
}

// Copies a fixed-width name of the device capabilities; a name filling its whole width has
// no terminator of its own and is kept one character shorter.
void TakeName(char* destination, const char* source, int width, const char* overflowTrace)
{
    memcpy(destination, source, width);
    if (memchr(source, 0, width) == nullptr)
    {
        TRACE_ERROR(overflowTrace);
        destination[width - 1] = 0;
    }
}

CPrinterData g_printerData;

KPVDOC HookGetDocument() { return g_printerData.m_hDocument; }
void HookSetDocument(KPVDOC document) { g_printerData.m_hDocument = document; }
void HookRefresh() { g_printerData.Refresh(); }
void HookMatch(structVzhledStranky* appearance) { g_printerData.MatchPrinterPage(appearance); }
void HookRead(structVzhledStranky* appearance) { g_printerData.ReadPrinterPage(appearance); }

}  // namespace

CPrinterData& PrinterData() { return g_printerData; }

void PDUsePrinterData()
{
    PDPrinterDataHooks hooks = {HookGetDocument, HookSetDocument, HookRefresh, HookMatch, HookRead};
    PDSetPrinterDataHooks(&hooks);
}

CPrinterData::DeviceCapabilitiesProc CPrinterData::SetDeviceCapabilitiesProc(DeviceCapabilitiesProc proc)
{
    DeviceCapabilitiesProc previous = g_deviceCapabilities;
    g_deviceCapabilities = proc;
    return previous;
}

CPrinterData::CPrinterData() : m_hDocument(nullptr), m_Bins(10, 5), m_Forms(20, 10)
{
    m_szPrinter[0] = 0;
    m_szPort[0] = 0;
}

void MakePaperRecord(const structVzhledStranky* appearance, KPVPAPER* paper)
{
    memset(paper, 0, sizeof(*paper));
    double width = appearance->nSirkaPapiru / 10.0;
    double height = appearance->nDelkaPapiru / 10.0;
    if (appearance->nOrientace == DMORIENT_LANDSCAPE)
    {
        double swap = width;
        width = height;
        height = swap;
    }
    paper->dWidth = width;
    paper->dHeight = height;
    paper->nResolution = 300;
    paper->bMirror = appearance->bZrcadlove;
}

BOOL CPrinterData::Refresh()
{
    char printer[PRINTER_NAME_MAX];
    char port[PRINTER_NAME_MAX];
    int size = PRINTER_NAME_MAX;
    printer[0] = 0;
    if (!PSGetContextA(m_hDocument, KPVDCI_PRINTER, printer, &size))
    {
        TRACE_ERROR("Selhalo volani PSGetContext() pro KPVDCI_PRINTER");
        return FALSE;
    }
    size = PRINTER_NAME_MAX;
    port[0] = 0;
    if (!PSGetContextA(m_hDocument, KPVDCI_PRINTER_PORT, port, &size))
    {
        TRACE_ERROR("Selhalo volani PSGetContext() pro KPVDCI_PRINTER_PORT");
        return FALSE;
    }
    if (strcmp(printer, m_szPrinter) == 0 && strcmp(port, m_szPort) == 0) return TRUE;

    m_Bins.DeleteAll();
    m_Forms.DeleteAll();
    m_Bins.ResetState();
    m_Forms.ResetState();
    // The name and port are kept only after both lists were read, so that a failed refresh
    // tries again next time.
    char heldPrinter[PRINTER_NAME_MAX], heldPort[PRINTER_NAME_MAX];
    strcpy(heldPrinter, m_szPrinter);
    strcpy(heldPort, m_szPort);
    strcpy(m_szPrinter, printer);
    strcpy(m_szPort, port);
    BOOL ok = ReadBins() && ReadForms();
    if (!ok)
    {
        strcpy(m_szPrinter, heldPrinter);
        strcpy(m_szPort, heldPort);
    }
    return ok;
}

BOOL CPrinterData::ReadBins()
{
    int count = CallDeviceCapabilities(m_szPrinter, m_szPort, DC_BINNAMES, nullptr);
    if (count <= 0)
    {
        TRACE_INFO("DeviceCapabilities vraci pocet DC_BINNAMES = 0");
        return FALSE;
    }
    char* names = static_cast<char*>(calloc(count, BIN_NAME_MAX));
    if (!names)
    {
        TRACE_ERROR("Nedostatek pameti");
        return FALSE;
    }
    CallDeviceCapabilities(m_szPrinter, m_szPort, DC_BINNAMES, names);
    for (int i = 0; i < count; i++)
    {
        CBin bin;
        memset(&bin, 0, sizeof(bin));
        TakeName(bin.szName, names + i * BIN_NAME_MAX, BIN_NAME_MAX, "Prekrocena delka BIN_NAME_MAX");
        m_Bins.Add(bin);
    }
    free(names);
    if (m_Bins.State != etNone || m_Bins.Count != count)
    {
        m_Bins.DeleteAll();
        m_Bins.ResetState();
        return FALSE;
    }
    int codes = CallDeviceCapabilities(m_szPrinter, m_szPort, DC_BINS, nullptr);
    if (codes != count)
    {
        TRACE_ERROR("DeviceCapabilities vraci ruzne pocty DC_BINS a DC_BINNAMES");
        m_Bins.DeleteAll();
        return FALSE;
    }
    WORD* values = static_cast<WORD*>(calloc(count, sizeof(WORD)));
    if (!values)
    {
        TRACE_ERROR("Nedostatek pameti");
        return FALSE;
    }
    CallDeviceCapabilities(m_szPrinter, m_szPort, DC_BINS, reinterpret_cast<char*>(values));
    for (int i = 0; i < count; i++) m_Bins[i].nCode = values[i];
    free(values);
    return TRUE;
}

BOOL CPrinterData::ReadForms()
{
    int count = CallDeviceCapabilities(m_szPrinter, m_szPort, DC_PAPERNAMES, nullptr);
    if (count <= 0)
    {
        TRACE_INFO("DeviceCapabilities vraci pocet DC_PAPERNAMES = 0");
        return FALSE;
    }
    char* names = static_cast<char*>(calloc(count, FORM_NAME_MAX));
    if (!names)
    {
        TRACE_ERROR("Nedostatek pameti");
        return FALSE;
    }
    CallDeviceCapabilities(m_szPrinter, m_szPort, DC_PAPERNAMES, names);
    for (int i = 0; i < count; i++)
    {
        CForm form;
        memset(&form, 0, sizeof(form));
        TakeName(form.szName, names + i * FORM_NAME_MAX, FORM_NAME_MAX, "Prekrocena delka FORM_NAME_MAX");
        m_Forms.Add(form);
    }
    free(names);
    if (m_Forms.State != etNone || m_Forms.Count != count)
    {
        m_Forms.DeleteAll();
        m_Forms.ResetState();
        return FALSE;
    }
    if (CallDeviceCapabilities(m_szPrinter, m_szPort, DC_PAPERS, nullptr) != count)
    {
        TRACE_ERROR("DeviceCapabilities vraci ruzne pocty DC_PAPERS a DC_PAPERNAMES");
        m_Forms.DeleteAll();
        return FALSE;
    }
    WORD* codes = static_cast<WORD*>(calloc(count, sizeof(WORD)));
    if (!codes)
    {
        TRACE_ERROR("Nedostatek pameti");
        return FALSE;
    }
    CallDeviceCapabilities(m_szPrinter, m_szPort, DC_PAPERS, reinterpret_cast<char*>(codes));
    for (int i = 0; i < count; i++) m_Forms[i].nCode = codes[i];
    free(codes);
    if (CallDeviceCapabilities(m_szPrinter, m_szPort, DC_PAPERSIZE, nullptr) != count)
    {
        TRACE_ERROR("DeviceCapabilities vraci ruzne pocty DC_PAPERSIZE a DC_PAPERNAMES");
        m_Forms.DeleteAll();
        return FALSE;
    }
    POINT* sizes = static_cast<POINT*>(calloc(count, sizeof(POINT)));
    if (!sizes)
    {
        TRACE_ERROR("Nedostatek pameti");
        return FALSE;
    }
    CallDeviceCapabilities(m_szPrinter, m_szPort, DC_PAPERSIZE, reinterpret_cast<char*>(sizes));
    for (int i = 0; i < count; i++)
    {
        m_Forms[i].nWidth = sizes[i].x;
        m_Forms[i].nLength = sizes[i].y;
    }
    free(sizes);
    return TRUE;
}

BOOL CPrinterData::ReadPrinterPage(structVzhledStranky* appearance)
{
    CWaitCursor wait;
    if (!Refresh()) return FALSE;
    if (!GetPrinterWord(m_hDocument, KPVDCI_PRINTER_PAGE_ORIENTATION, "KPVDCI_PRINTER_PAGE_ORIENTATION",
                        &appearance->nOrientace))
        return FALSE;
    if (!GetPrinterWord(m_hDocument, KPVDCI_PRINTER_PAGE_SIZE, "KPVDCI_PRINTER_PAGE_SIZE", &appearance->nPapir))
        return FALSE;
    if (!GetPrinterWord(m_hDocument, KPVDCI_PRINTER_DEFAULT_SOURCE, "KPVDCI_PRINTER_DEFAULT_SOURCE",
                        &appearance->nZdroj))
        return FALSE;
    int found = -1;
    for (int i = 0; i < m_Forms.Count && found < 0; i++)
        if (m_Forms[i].nCode == appearance->nPapir) found = i;
    if (found < 0)
    {
        TRACE_ERROR("Nenalezen aktualni papir v Forms");
        return FALSE;
    }
    appearance->nSirkaPapiru = m_Forms[found].nWidth;
    appearance->nDelkaPapiru = m_Forms[found].nLength;
    KPVPAPER paper;
    MakePaperRecord(appearance, &paper);
    PSDocSetPaper(m_hDocument, &paper);
    PDSetPageMargins(m_hDocument, appearance);
    return TRUE;
}

BOOL CPrinterData::MatchPrinterPage(structVzhledStranky* appearance)
{
    if (m_Forms.Count == 0)
    {
        TRACE_INFO("Nenalezen aktualni papir v Forms");
        return FALSE;
    }
    int chosen = -1;
    for (int i = 0; i < m_Forms.Count && chosen < 0; i++)
        if (m_Forms[i].nCode == appearance->nPapir) chosen = i;
    if (chosen < 0)
    {
        long best = 0;
        for (int i = 0; i < m_Forms.Count; i++)
        {
            long distance = labs(static_cast<long>(m_Forms[i].nLength) - appearance->nDelkaPapiru) +
                            labs(static_cast<long>(m_Forms[i].nWidth) - appearance->nSirkaPapiru);
            if (chosen < 0 || distance < best)
            {
                chosen = i;
                best = distance;
            }
        }
    }
    appearance->nPapir = m_Forms[chosen].nCode;
    appearance->nSirkaPapiru = m_Forms[chosen].nWidth;
    appearance->nDelkaPapiru = m_Forms[chosen].nLength;

    BOOL binKnown = FALSE;
    for (int i = 0; i < m_Bins.Count && !binKnown; i++)
        if (m_Bins[i].nCode == appearance->nZdroj) binKnown = TRUE;
    if (!binKnown && !GetPrinterWord(m_hDocument, KPVDCI_PRINTER_DEFAULT_SOURCE, "KPVDCI_PRINTER_DEFAULT_SOURCE",
                                     &appearance->nZdroj))
        return FALSE;

    KPVPRINTERRECA record;
    memset(&record, 0, sizeof(record));
    record.nPaperSize = static_cast<short>(appearance->nPapir);
    record.nOrientation = static_cast<short>(appearance->nOrientace);
    record.nSource = static_cast<short>(appearance->nZdroj);
    PSSelectOutputDeviceA(m_hDocument, 4, &record);
    ReadPrinterPage(appearance);
    return TRUE;
}
