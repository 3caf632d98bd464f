// What the suite's program shell needs of a program: its names and file conventions, the
// settings that the shell's commands read and write, and its one job object. The heating and
// water programs share the shell's main frame, job files, backups and commands; each program
// describes itself with these three records and keeps its own model.
#pragma once
#include <windows.h>

#include "afxstr.h"
#include "vzhledstranky.h"

class CIdStream;

// The fixed facts of a program.
struct structShellProgram
{
    const char* name;           // short name: help topics, messages ("Vamu")
    const char* titleName;      // the name in the window title ("Zuzirav izaz")
    const char* version;        // "3.2.11"
    const char* headerId;       // the header id every job file starts with ("VM016")
    const char* jobExtension;   // the job file's extension without dot ("VMW")
    const char* backupExtension;// the backup's extension ("~VM")
    const char* openFilter;     // open dialog of job files
    const char* backupFilter;   // open dialog of backups
    const char* saveFilter;     // save dialog
    const char* defaultExtension;
    // Message of a job object that cannot be read (one %s: the path).
    const char* corruptText;
    // Icon of the box of a file that cannot be opened for reading.
    UINT openFailIcon;
    // The command "Otevřít zálohu...".
    UINT openBackupCommand;
    // Where the progress bar lies in the status bar's message pane: from the text's width +
    // left to the text's width + left + width, from the pane's top + top to its bottom - bottom.
    int progressLeft, progressWidth, progressTop, progressBottom;
    // A new backup first moves the previous one to its name followed by "~".
    BOOL previousBackup;
};

// The program's settings the shell uses (members of the program's settings object).
struct structShellSettings
{
    char* jobsFolder;          // "Zakázky", 260 bytes
    char* autoSaveFile;        // "AutoSave soubor", 260 bytes
    int* keepBackup;           // "Zachovat zalohu"
    int* autoSaveInterval;     // "AutoSaveInterval", minutes
    WINDOWPLACEMENT* mainPlacement;  // "Hlavní okno programu"
    CString* pdfFolder;        // "Soubory PDF"
    int* previewWidth;         // "Nahled sirka obsahu"
};

// The shell's settings from a program's settings object whose members carry the names the
// water programs give them.
template <class Config>
structShellSettings ShellSettingsOf(Config& c)
{
    structShellSettings s = {c.m_szZakazky, c.m_szAutoSave, &c.m_bZachovatZalohu, &c.m_nAutoSaveInterval,
                             &c.m_Umisteni[0], &c.m_PdfFolder, &c.m_nNahledSirkaObsahu};
    return s;
}

// The job texts of the job-data dialog and of the file information.
struct structShellJobTexts
{
    CString archiv, stavba, misto, projektant, zadavatel, datum, poznamka;
};

// The program's one job object, seen by the shell.
class CShellJob
{
public:
    virtual ~CShellJob() {}
    // The file name buffer (260 bytes); "BezJmena" for an unnamed job.
    virtual char* FileName() = 0;
    virtual int& Modified() = 0;
    // Empties the job (a new job).
    virtual void Reset() = 0;
    // Registers the job's classes with a stream: mode 0 for reading and writing job files,
    // mode 2 for the texts only (file information). 0 on failure.
    virtual int RegisterClasses(CIdStream& stream, int mode) = 0;
    // 1 when the header id may be read; with a path a refusal is explained in a box.
    virtual int CheckHeader(const char* headerId, const char* path) = 0;
    virtual BOOL Read(CIdStream& stream) = 0;
    virtual BOOL Write(CIdStream& stream) = 0;
    // The job's two version stamps (creation and writer).
    virtual CString GetVersionStamp() = 0;
    virtual CString GetWriterStamp() = 0;
    virtual void SetWriterStamp(const char* stamp) = 0;
    virtual structVzhledStranky* PageAppearance() = 0;
    virtual void GetTexts(structShellJobTexts& texts) = 0;
    virtual void SetTexts(const structShellJobTexts& texts) = 0;
};

// The adapter of a job class whose texts, file name, flag and page carry the names both water
// programs and the heating program give them.
template <class T>
class TShellJobTexts : public CShellJob
{
public:
    explicit TShellJobTexts(T& job) : m_job(job) {}
    char* FileName() override { return m_job.NazevSouboru; }
    int& Modified() override { return m_job.Zmeneno; }
    structVzhledStranky* PageAppearance() override { return &m_job.VzhledStranky; }
    void GetTexts(structShellJobTexts& t) override
    {
        t.archiv = m_job.Archiv;
        t.stavba = m_job.Stavba;
        t.misto = m_job.Misto;
        t.projektant = m_job.Projektant;
        t.zadavatel = m_job.Zadavatel;
        t.datum = m_job.Datum;
        t.poznamka = m_job.Poznamka;
    }
    void SetTexts(const structShellJobTexts& t) override
    {
        m_job.Archiv = t.archiv;
        m_job.Stavba = t.stavba;
        m_job.Misto = t.misto;
        m_job.Projektant = t.projektant;
        m_job.Zadavatel = t.zadavatel;
        m_job.Datum = t.datum;
        m_job.Poznamka = t.poznamka;
    }
    T& m_job;
};

// ---- job files ------------------------------------------------------------------------------

// Reads a job file into the job (header id, header check, the job object); 1 on success, 0
// after the reason was shown (no message for a file of another extension). An example job
// from the program's "Priklady" folder gets its name in the jobs folder.
int ShellCtiUlohu(const char* path, CShellJob& job, const structShellProgram& program, const char* jobsFolder);
// The name an opened file gives the job: a path with "\priklady\" after its first character
// becomes the jobs folder (a backslash added) and the lower-case rest behind it, or "BezJmena"
// without a jobs folder; any other path is kept.
CString ShellJobNameForPath(const char* path, const char* jobsFolder);
// The extension the readers decide by: the text after the last '.', at most 3 characters.
CString ShellReaderExtension(const char* path);
// 1 when the name is empty or "BezJmena" (case ignored).
BOOL ShellIsUnnamed(const char* name);

// Deletes a backup file; a failure is traced and ignored.
void ShellDeleteBackup(const char* path);

// The full path of an existing file (slashes become backslashes); 0 when it does not exist.
int NormalizePath(const char* path, char* buffer, int size);
