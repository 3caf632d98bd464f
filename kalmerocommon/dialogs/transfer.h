// Value transfer between a dialog's data and its controls.
#pragma once
#include <windows.h>

#include "afxstr.h"

// ---- dialog value transfer --------------------------------------------------------------
// A dialog lists its values once, in its Transfer (and checks them in its Validate), as calls
// of a CTransfer: the same list fills the controls (direction 0) and reads them back
// (direction 1). The first control that fails is recorded in failId; from then on every
// further operation of the same pass does nothing, so a dialog's data is never half stored.
//
// Reals are shown with a decimal comma (the first '.' of the printf text becomes ',') and a
// ',' is read as the decimal point; that comma is a fixed character, never the locale's. An
// empty or unreadable field is the no-value (NoValue), and NoValue or a NaN shows as empty.

// The decimal separator of dialog fields and grid cells.
const char DialogDecimalSeparator = ',';

// Formats a real for a dialog field: printf with `format`, the first '.' replaced by the
// decimal separator. NoValue and a NaN give an empty text. Returns the buffer.
char* FormatDialogDouble(double value, const char* format, char* buffer, int size);
// Reads a dialog field's text: blanks at both ends are ignored, the first ',' is the decimal
// point, reading stops at the first character that cannot continue the number. An empty or
// unreadable text, a NaN, an infinity or an overflowing number give NoValue.
double ParseDialogDouble(const char* text);

class CTransfer
{
public:
    // A pass in the given direction over the controls of dialogWnd: nothing failed yet, no
    // notification window, not silent.
    CTransfer(int direction, HWND dialogWnd);

    // Check box: BM_SETCHECK with *value, or *value = BM_GETCHECK.
    void Check(int id, int* value);
    // One button of a radio group: checked when *value == buttonValue; reading sets
    // *value = buttonValue only when this button is checked, so a group of calls reads the
    // value of the checked one.
    void Radio(int id, int buttonValue, int* value);
    // Integer field (at most 15 characters); reading gives the leading decimal number, 0 when
    // there is none. `select` selects the whole text after it is shown.
    void TextInt(int id, int* value, BOOL select);
    // Real field (at most 30 characters shown, 31 read); `format` is used only for showing.
    void TextDouble(int id, double* value, const char* format, BOOL select);
    // Text field in a buffer of `size` bytes (at most size - 1 characters, always terminated).
    void Text(int id, char* buffer, int size, BOOL select);
    // Text field of at most maxLength - 1 characters in a string.
    void TextCString(int id, CString* text, int maxLength, BOOL select);

    // Range checks (direction 1 only; nothing in direction 0). Bounds are inclusive. A value
    // outside them, and for reals also an empty field, fails: notifyWnd is told (unless
    // silent), the range message is shown (unless silent) and the control is recorded.
    void RangeInt(int id, int min, int max);
    void RangeDouble(int id, double min, double max, const char* format);

    // The control `id` of the dialog. Without `force` nothing is found once a failure is
    // recorded. A control the dialog lacks is recorded as the failing control.
    BOOL GetControl(HWND* control, int id, BOOL force);

    int failId;         // first control that failed; INT_MAX = none
    int direction;      // 0: data to controls; 1: controls to data
    HWND dialogWnd;     // whose controls are addressed by identifier
    HWND notifyWnd;     // told (SendMessage notifyMsg, notifyParam, 0) before a range message
    UINT notifyMsg;
    UINT notifyParam;
    BOOL silent;        // range checks show no message and tell nobody

private:
    void RangeFailure(int id, const char* text);
};
