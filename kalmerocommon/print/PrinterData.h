// The paper forms and bins of the current print document's printer, kept for the page
// setup sheet and the print-document layer: read once per printer through the spooler's
// device capabilities, matched against a job's page appearance and read back from the
// printer after the user's choice.
#pragma once
#include <windows.h>

#include "array.h"
#include "kpvbind.h"
#include "vzhledstranky.h"

class CPrinterData
{
public:
    enum
    {
        BIN_NAME_MAX = 24,   // including the terminator
        FORM_NAME_MAX = 64,  // including the terminator
        PRINTER_NAME_MAX = 300,
    };

    struct CBin
    {
        char szName[BIN_NAME_MAX];
        WORD nCode;  // the system's bin code
    };

    struct CForm
    {
        char szName[FORM_NAME_MAX];
        WORD nCode;    // the system's paper code
        int nWidth;    // portrait sides as the driver reports them, tenths of a millimetre
        int nLength;
    };

    CPrinterData();

    // 1 when the lists hold the forms and bins of the document's current printer. The spooler
    // is asked only when the printer or its port changed since the last successful refresh.
    BOOL Refresh();
    // Paper, orientation and source of the printer into the appearance, paper size and
    // margins applied to the document.
    BOOL ReadPrinterPage(structVzhledStranky* appearance);
    // Chooses the printer's form (same code, else the nearest size) and a source the printer
    // has, and selects them on the printer.
    BOOL MatchPrinterPage(structVzhledStranky* appearance);

    KPVDOC m_hDocument;
    char m_szPrinter[PRINTER_NAME_MAX];
    char m_szPort[PRINTER_NAME_MAX];
    TDirectArray<CBin> m_Bins;
    TDirectArray<CForm> m_Forms;

    // The spooler's DeviceCapabilitiesA; tests answer for a printer of their own.
    typedef int(WINAPI* DeviceCapabilitiesProc)(LPCSTR device, LPCSTR port, WORD capability, LPSTR output,
                                                const DEVMODEA* devMode);
    static DeviceCapabilitiesProc SetDeviceCapabilitiesProc(DeviceCapabilitiesProc proc);

private:
    BOOL ReadBins();
    BOOL ReadForms();
    CPrinterData(const CPrinterData&);
    CPrinterData& operator=(const CPrinterData&);
};

// The one record of the process.
CPrinterData& PrinterData();

// Joins the printer paper data to the print-document layer: documents set up from then on
// get the job's paper matched on their printer. Called once at program start.
void PDUsePrinterData();

// The paper record of the appearance for PSDocSetPaper: page size in millimetres in the
// current orientation (landscape swaps the sides).
void MakePaperRecord(const structVzhledStranky* appearance, KPVPAPER* paper);
