// Job data of the print heading kept apart from the job: the small text files *.zak with
// which the data of one job are reused for another, and the author data of the page footer
// in the current user's registry (Software\<root>\UdajeProTisk), shared by every program
// of the suite. The job-data dialog works through these routines.
#pragma once
#include <windows.h>

#include "afxstr.h"

// The six job texts a .zak file carries. A field whose key the file lacks stays as it was.
struct structZakData
{
    CString archiv;    // archive mark
    CString stavba;    // building
    CString misto;     // place
    CString investor;  // client
    CString datum;
    CString poznamka;  // note, lines joined by CR LF
};

enum
{
    zakOK = 0,
    zakCannotOpen = 1,  // the system's reason is in `reason`
    zakNotZakFile = 2,  // the first line is not the mark
};

// Reads a .zak file (code page 1250) into the fields whose keys it has.
int ReadZakFile(const char* path, structZakData& data, CString& reason);
// Writes a .zak file; an existing file is replaced (the caller asks the user first).
int WriteZakFile(const char* path, const structZakData& data, CString& reason);
// The file a save writes: the chosen file's folder, "\", its name without extension, ".zak".
CString ZakFilePathFor(const char* chosenPath);
// The system's text for an error code, without the trailing line end.
CString SystemErrorText(DWORD error);

// The registry root of the suite: the name in the shared folder's registration file (the
// folder above the program's folder followed by "\spolecne\"), else "KALMERO".
CString PrintDataRegistryRoot();

// The author data of the footer as the author page edits them.
struct structAutorData
{
    CString zpracovatel;
    CString projektant;
    CString web;
    CString email;
    CString telefon;
    int index1;  // left: 0 none, 1 designer, 2 processor
    int index2;  // middle: 0 none, 1 e-mail, 2 web
    int index3;  // right: 0 none, 1 telephone
    structAutorData() : index1(1), index2(1), index3(1) {}
};
// Missing values keep what the record holds.
void ReadAutorData(const char* root, structAutorData& data);
void WriteAutorData(const char* root, const structAutorData& data);
// Whether Software\<root>\UdajeProTisk exists (the author data were saved at least once).
BOOL AutorDataExist(const char* root);
// The job's designer as the job page last took it over.
void WriteJobDesigner(const char* root, const char* designer);
// The folder of the .zak files: <documents folder>\DlgZakazka_txt\, created when missing.
// Empty when the suite has no documents folder or the folder cannot be made.
CString ZakFolder(const char* root);

// The three footer texts the author data give (left, middle, right).
CString FooterLeft(const structAutorData& data);
CString FooterMiddle(const structAutorData& data);
CString FooterRight(const structAutorData& data);
// The first author-data check that fails: its message and the control of the text; 0 when
// every chosen footer text is filled in.
int CheckAutorData(const structAutorData& data, CString& message);

// The values of the author-data key as they were when the dialog opened, so that Cancel can
// put back what a page switch wrote meanwhile.
class CAutorDataSnapshot
{
public:
    explicit CAutorDataSnapshot(const char* root);
    ~CAutorDataSnapshot();
    void Restore();

private:
    struct Value
    {
        const char* name;
        BOOL present;
        DWORD type;
        BYTE* data;
        DWORD size;
    };
    enum { ValueCount = 9 };
    CString m_keyPath;
    BOOL m_keyExisted;
    Value m_values[ValueCount];
    CAutorDataSnapshot(const CAutorDataSnapshot&);
    CAutorDataSnapshot& operator=(const CAutorDataSnapshot&);
};
