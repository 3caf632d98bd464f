// Job files of the programs: the reader with its checks and messages, the name an example job
// gets, and the small path helpers of the shell.
#include "ShellJob.h"

#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "afxwin.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

CString ShellReaderExtension(const char* path)
{
    const char* dot = path ? strrchr(path, '.') : nullptr;
    if (dot == nullptr)
        return CString();
    CString extension(dot + 1);
    return extension.Left(3);
}

BOOL ShellIsUnnamed(const char* name)
{
    return name == nullptr || *name == '\0' || _stricmp(name, "BezJmena") == 0;
}

CString ShellJobNameForPath(const char* path, const char* jobsFolder)
{
    CString lower(path);
    lower.MakeLower();
    int at = lower.Find("\\priklady\\");
    if (at <= 0)
        return CString(path);
    if (jobsFolder == nullptr || *jobsFolder == '\0')
        return CString("BezJmena");
    CString name(jobsFolder);
    AddBackslashCStr(name);
    name += lower.Mid(at + (int)strlen("\\priklady\\"));
    return name;
}

int ShellCtiUlohu(const char* path, CShellJob& job, const structShellProgram& program, const char* jobsFolder)
{
    CALL_STACK_MESSAGE("CtiUlohu(%s, )", path);
    CWaitCursor wait;
    CString extension = ShellReaderExtension(path);
    CIdStream stream;
    if (!stream.Open(path, "rb")) {
        CString text;
        text.Format("Nepodařilo se otevřít soubor:\n%s\n%s", path, (LPCSTR)stream.GetErrnoText());
        AfxMessageBox(text, MB_OK | MB_SYSTEMMODAL | program.openFailIcon);
        return 0;
    }
    if ((extension.CompareNoCase(program.backupExtension) != 0 && extension.CompareNoCase(program.jobExtension) != 0) ||
        !job.RegisterClasses(stream, 0)) {
        stream.Close2();
        return 0;
    }
    char header[7] = "";
    if (!stream.ReadShortString(header, sizeof header)) {
        CString text;
        text.Format("Chyba při ověřování souboru %s", path);
        AfxMessageBox(text, MB_OK);
        stream.Close2();
        return 0;
    }
    if (!job.CheckHeader(header, path)) {
        stream.Close2();
        return 0;
    }
    job.Reset();
    if (!job.Read(stream)) {
        CString text;
        text.Format(program.corruptText, path);
        AfxMessageBox(text, MB_OK | MB_SYSTEMMODAL);
        stream.Close2();
        return 0;
    }
    CString name = ShellJobNameForPath(path, jobsFolder);
    if (name.GetLength() >= 260)
        TRACE_ERROR("Překročena délka řetězce");
    else
        StrCpyN(job.FileName(), name, 260);
    stream.Close2();
    return 1;
}

void ShellDeleteBackup(const char* path)
{
    if (path == nullptr || *path == '\0' || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return;
    if (!::DeleteFileA(path))
        TRACE_ERROR("Zálozni soubor " << path << " nejde zrusit");
}

int NormalizePath(const char* path, char* buffer, int size)
{
    if (path == nullptr || buffer == nullptr || size <= 0)
        return 0;
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(path, MAX_PATH, full, nullptr);
    if (n == 0 || n >= MAX_PATH)
        return 0;
    for (char* p = full; *p; ++p)
        if (*p == '/')
            *p = '\\';
    DWORD attributes = GetFileAttributesA(full);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    if ((int)strlen(full) >= size)
        return 0;
    strcpy(buffer, full);
    return (int)strlen(full);
}
