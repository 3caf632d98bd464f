// How the print preview hands a report on: saved as PDF, RTF or text, copied to the
// clipboard as RTF, mailed as a PDF and opened in Microsoft Word. The engine writes every
// format; the files written for mail and Word go into numbered temporary folders that are
// removed when the program ends normally.
#pragma once
#include <windows.h>

#include "afxstr.h"
#include "kpvbind.h"

// Options the preview hands to the engine's writers; every command builds fresh ones.
void InitPdfOptions(KPVPDFOPTIONSA* options);
void InitRtfOptions(KPVRTFOPTIONSA* options);

// Formats of the save dialog's filter, by its (1-based) index.
enum
{
    psfPdf = 1,
    psfRtf = 2,
    psfText = 3,       // code page 1250
    psfUnicodeText = 4 // UTF-16
};
// The save dialog's filter, in the form of the class library's file dialog.
extern const char* const kPreviewSaveFilter;

// Writes the document in the format of the filter index (the typed extension does not
// matter). 1 when the engine wrote the file.
BOOL PreviewWriteFile(KPVDOC document, const char* path, int filterIndex);
// Writes and, when the engine fails, tells the user over the owner. 1 on success.
BOOL PreviewSaveFile(HWND owner, KPVDOC document, const char* path, int filterIndex);
// RTF of the selection (1) or of the whole document (0) to the clipboard; a failure is told
// to the user over the owner.
BOOL PreviewCopyToClipboard(HWND owner, KPVDOC document, int selection);

// The full path of Word's program file from the classes root's registration; 1 on success.
BOOL GetMicrosoftWordPath(char* buffer, int size);
// A new empty folder <temp>\KALMERO\<number>\ (260 characters, ending in a backslash).
BOOL CreatePreviewTempFolder(char* buffer);
// The same with the first number to try (tests; the command starts at the tick count).
BOOL CreatePreviewTempFolderFrom(char* buffer, unsigned counter);

// The mail command: the report as "vypocet.pdf" in a new temporary folder, handed to the
// mail client with the subject "Výpočet".
BOOL PreviewSendByMail(HWND mainWindow, KPVDOC document);
// The Word command: the report as "vypocet.rtf" in a new temporary folder, opened in Word.
BOOL PreviewEditInWord(HWND owner, KPVDOC document);

// Files to delete at the normal end of the program, each with its (then empty) folder.
void AddPostponedDelete(const char* path);
int PostponedDeleteCount();
// Deletes what was postponed so far (runs by itself at the end of the program).
void RunPostponedDeletes();

// The save dialog of the save-as command (the system's GetSaveFileNameA); tests answer it.
#include <commdlg.h>
typedef BOOL (*PreviewSaveDialogProc)(OPENFILENAMEA* ofn);
PreviewSaveDialogProc SetPreviewSaveDialog(PreviewSaveDialogProc proc);
BOOL PreviewSaveDialog(OPENFILENAMEA* ofn);

// Starts a program through the shell (the system's ShellExecuteExA); tests may answer
// themselves.
#include <shellapi.h>
typedef BOOL(WINAPI* PreviewShellExecuteProc)(SHELLEXECUTEINFOA* info);
PreviewShellExecuteProc SetPreviewShellExecute(PreviewShellExecuteProc proc);
