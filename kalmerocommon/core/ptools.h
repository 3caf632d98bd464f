// Number tools and the small path and token routines of the common library.
//
// Formatting: FormatCString and FormatBuffer format with the printf rules but with the
// numeric conventions of the user's default locale (in Czech a decimal comma); the C locale
// of the process is never changed, so files and the registry keep their '.'.
//
// Paths use "\" and ":" as separators ("/" is an ordinary character); all routines work on
// zero-terminated 8-bit texts (code page 1250) in caller-supplied buffers unless their name
// says they work on a CString.
#pragma once
#include <windows.h>
// GetFileTitle below is mapped like the system's GetFileTitle; the mapping must be the same
// in every source, also in those that left the dialog headers out of windows.h.
#include <commdlg.h>

#include "afxstr.h"

// ---- formatting -------------------------------------------------------------------------

// Formats into a string that grows as needed; returns the length of the text. A text of a
// million characters or more is taken as a programming error and ends the program (fatal trace).
int FormatCString(CString& text, const char* format, ...);

// Formats into the caller's buffer, which must hold the whole text with its zero. Returns the
// length, or -1 when the text does not fit (the buffer then holds as much of it as fits,
// terminated) or the size is not positive.
int FormatBuffer(char* buffer, int size, const char* format, ...);

// The user's decimal separator as FormatCString and FormatBuffer use it.
const char* LocaleDecimalSeparator();

// ---- rounding ---------------------------------------------------------------------------

// Half away from zero. A NaN, the no-value and values at or below -2147483648 give
// -2147483648; values at or above 2147483647 give 2147483647.
int RoundToInt(double value);

// ceil(value * 10^decimals - 0.49) / 10^decimals, with the same limits as RoundToInt
// (as doubles). The part beyond the decimals rounds up only when it is more than 0.49 of a unit.
double RoundToDecimals(double value, int decimals);

// ---- paths ------------------------------------------------------------------------------

// destination := source followed by "\" unless the source is empty or already ends with "\"
// or ":". Source and destination may be the same buffer (paths of at most 259 characters).
void AddBackslash(const char* source, char* destination);
inline void AddBackslash(char* path) { AddBackslash(path, path); }
void AddBackslashCStr(CString& path);

// At most 3 characters after the last "." of the path (buffer of at least 4 bytes); empty
// when there is no "." or the path is empty. The last "." of the whole path counts, even one
// in a folder name.
void GetFileExtension(const char* path, char* extension);
// Everything after the last "."; empty when there is none.
void GetFileExtensionAll(const char* path, char* extension);
// The part after the last "\" or ":"; the whole path when it has neither.
void GetFileName(const char* path, char* name);
// GetFileName cut before its first "."; returns the place in `title` where it was cut, or
// null when the name has no ".". (Windows headers map the name to GetFileTitleA, whose
// arguments differ, so both can be called.)
char* GetFileTitle(const char* path, char* title);
// The part before the last "\" or ":" without the separator; "\" for a path whose only
// separator is a leading "\"; empty when the path has no separator or is empty.
void GetFileDirectory(const char* path, char* directory);

// ---- tokens -----------------------------------------------------------------------------
// Any character of `delimiters` separates tokens; two delimiters in a row enclose an empty
// token, a leading one makes the first token empty and a trailing one the last. Tokens are
// counted from 1.

// Offset of the n-th token in the text, or -1 when there is none (or n < 1).
int FindToken(int n, const char* text, const char* delimiters);
// Copies the n-th token into the buffer (at most size - 1 characters, always terminated);
// an empty text when there is none. Returns the buffer.
char* GetToken(int n, const char* text, const char* delimiters, char* token, int size);
char* GetTokenCStr(int n, const CString& text, const char* delimiters, char* token, int size);
// The n-th token, whole, as a string (empty when there is none).
void GetTokenCString(int n, const CString& text, const char* delimiters, CString& token);

// ---- characters -------------------------------------------------------------------------

// 1 when the text is not empty and has only the digits 0 to 9; 0 otherwise (also for null).
int IsAllDigits(const char* text);
// Replaces every occurrence of `from` in place.
void ReplaceChar(char* text, char from, char to);
// Trims characters of codes 1 to 32 (by unsigned code, so letters with diacritics stay).
// Source and destination may be the same buffer.
void TrimLeftControlChars(const char* source, char* destination);
void TrimRightControlChars(const char* source, char* destination);
void TrimControlChars(const char* source, char* destination);
// Trims blanks (code 32) only; tabs stay.
void TrimSpaces(const char* source, char* destination);

// ---- installation places, files and folders ----------------------------------------------
// The shared folder "Spolecne" lies beside the program folders. Its subfolder "Registrace"
// holds the registration text file "register.txt": line 1 the program family name, line 2
// the registry root name, line 3 the edition code.

// The shared folder beside the running program's folder: "<parent of the program's
// folder>\Spolecne\"; empty when the program's path cannot be read.
CString DejSdilenouSlozku();

// The registry root name: line 2 of the registration text file of the given shared folder.
// The name is emptied first; 0 (with an error trace) when the file is missing or line 2 is
// empty. Callers use "KALMERO" when the name stays empty.
BOOL DejNazevRegistru(const char* folder, CString& name);

// The root of a path: "X:\" for a drive path (first character, colon, backslash), or
// "\\server\share\" for a share path. The destination must hold the path's length + 3.
void GetRootPath(char* destination, const char* path);

// Full path of the help file <name>.chm: from the folder "HELP" of the local machine's
// Software\<registry key>\Common\Path, otherwise <parent of the program's folder>\spolecne\Help.
// 0 (after a box over the owner) when the file cannot be opened.
BOOL GetHelpPath(HWND owner, const char* name, char* destination, int size);

// The existing path as the file system spells it (stored case, long names). Returns the
// length; when the destination is too small, copies nothing and returns the size needed
// (length + 1); 0 for a null argument, a path that does not exist or contains wildcards.
int GetExactPath(const char* path, char* destination, int size);

// The path exists and is a folder.
BOOL DirectoryExists(const char* path);
// The file can be opened for reading while others may read it.
BOOL FileExists(const char* path);

// The system's folder selection dialog; `result` (MAX_PATH bytes) receives the folder.
// 1 when a folder with a file-system path was chosen.
BOOL GetTargetDirectory(HWND owner, const char* caption, const char* instruction, char* result,
                        BOOL networkRoot, const char* initialFolder);
// Callback of that dialog; `data` is the dialog's caption and initial folder.
int CALLBACK DirectoryBrowse(HWND window, UINT message, LPARAM parameter, LPARAM data);

// Creates every missing folder of the path (a folder that exists already is fine). Any other
// failure closes the start-up logo and tells the user in a box over the owner; result 0.
BOOL CreateFolderPath(HWND owner, const char* path);

// One document subfolder of a program, for VytvoritAdresareProDokumenty. The table ends with
// a record whose szDir is null.
struct structRegDirName
{
    const char* szDir;    // subfolder, relative to the documents folder
    const char* szKey;    // key under Software\<root>\<program> that stores the folder, or null
    const char* szValue;  // value name of the folder, or null
};

// Makes sure the user's documents folder (Software\<root>\Path, "DOCUMENTS"; chosen with the
// user on the first run) and the program's document subfolders exist and are recorded.
BOOL VytvoritAdresareProDokumenty(HWND owner, const char* root, const char* program,
                                  const structRegDirName* aRegDirNames);

// ---- lock files -------------------------------------------------------------------------
// While a job is open, its program holds a lock file beside it: the job's path with the
// extension of its file name replaced by "lock" (or the given extension). A path whose file
// name has no '.' has no lock file. The file holds the computer and user name of the holder
// and disappears when the holder closes it.

// 1 when another handle holds the lock file (after telling the user who); 0 when there is
// no lock file or nobody holds it.
BOOL IsFileLocked(const char* document, const char* extension = NULL);
// Creates the lock file and returns its handle (null on failure); closing it deletes the file.
HANDLE CreateFileLock(const char* document, const char* extension = NULL);
// The lock file's name; FALSE when the document's file name has no '.'.
BOOL GetLockFileName(const char* document, const char* extension, CString& lockName);

// ---- start-up logo ------------------------------------------------------------------------
// Before a box that can appear during start-up, the start-up logo is closed and waited for.
// The logo window installs its closer when it is made; without one there is nothing to close.
typedef void (*StartupLogoCloser)();
StartupLogoCloser SetStartupLogoCloser(StartupLogoCloser closer);
void CloseStartupLogo();

// ---- system information and mail ------------------------------------------------------------

// The fixed version information of the module's version resource 1 (copied); FALSE when the
// module has none or it is damaged.
BOOL GetVersionResource(HMODULE module, VS_FIXEDFILEINFO* info);
// "%d.%d.%d" of the product version's second, third and fourth fields; without a version
// resource FALSE and the buffer is left as it was.
BOOL GetModuleVersion(HMODULE module, char* buffer, int size);
// Version of the system's common-controls library; S_OK or the failure code.
HRESULT GetComCtlVersion(DWORD* major, DWORD* minor);
// Lines per mouse-wheel notch (found once per process).
unsigned GetMouseWheelScrollLines();
// Opens a new mail message with the file attached, through the system's simple mail
// interface loaded at run time. 1 when sent or cancelled by the user; 0 for an empty file
// name, an invalid window, a missing mail interface, a failed logon and other failures.
BOOL SendFileByMail(HWND window, const char* file, const char* subject);

// ---- resizing of dialog controls ---------------------------------------------------------
#include "afxobject.h"

// How one control moves and grows when its dialog is resized. For left, top, width and
// height: the percentage of the dialog's size change by which the quantity changes (0 =
// unchanged, -1 = keep the measured proportion of the client size).
class CResizePercentages : public CObject
{
public:
    CResizePercentages(int controlId, int left, int top, int width, int height);

    void GetPercentages(int percentages[4]) const;
    void SetPercentages(const int percentages[4]);
    void GetRemainders(int remainders[4]) const;
    void SetRemainders(const int remainders[4]);

    int m_nControlId;
    double m_Proportions[4];  // left, top, width, height / client width or height
    int m_Percentages[4];
    int m_Remainders[4];      // hundredths of a pixel carried into the next resize
};
