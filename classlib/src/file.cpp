// CFile and its exception, CArchive, CDumpContext.
#include "afxfile.h"
#include <stdio.h>
#include <string.h>

IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)

// --- CFileException ----------------------------------------------------------------

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE: return hardIO;
    default: return genericException;
    }
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    static const char* const texts[] = {
        "Bez chyby",
        "Chyba při práci se souborem",
        "Soubor nebyl nalezen",
        "Cesta k souboru je chybná",
        "Je otevřeno příliš mnoho souborů",
        "Přístup k souboru byl odepřen",
        "Neplatný soubor",
        "Nelze odstranit aktuální složku",
        "Složka je plná",
        "Chyba při nastavení pozice v souboru",
        "Chyba čtení nebo zápisu na disk",
        "Soubor používá jiný program",
        "Část souboru je uzamčena",
        "Disk je plný",
        "Neočekávaný konec souboru",
    };
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    int cause = (m_cause >= 0 && m_cause < (int)_countof(texts)) ? m_cause : genericException;
    if (m_strFileName.IsEmpty())
        snprintf(lpszError, nMaxError, "%s.", texts[cause]);
    else
        snprintf(lpszError, nMaxError, "%s: %s", texts[cause], (LPCSTR)m_strFileName);
    return TRUE;
}

// --- CFile ---------------------------------------------------------------------------

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE), m_nErrorCause(CFileException::none), m_lOsError(0) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE), m_nErrorCause(CFileException::none), m_lOsError(0) {}

CFile::~CFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();
}

void CFile::SetFileError(LONG lOsError, int cause) const
{
    m_lOsError = lOsError;
    m_nErrorCause = cause >= 0 ? cause : CFileException::OsErrorToException(lOsError);
    if (m_nErrorCause == CFileException::none)
        m_nErrorCause = CFileException::genericException;
}

int CFile::GetLastFileError(CFileException* pError) const
{
    if (pError) {
        pError->m_cause = m_nErrorCause;
        pError->m_lOsError = m_lOsError;
        pError->m_strFileName = m_strFileName;
    }
    return m_nErrorCause;
}

void CFile::ClearFileError()
{
    m_nErrorCause = CFileException::none;
    m_lOsError = 0;
}

static void FillError(CFileException* pError, LONG err, LPCSTR lpszFileName)
{
    if (pError) {
        pError->m_cause = CFileException::OsErrorToException(err);
        if (pError->m_cause == CFileException::none)
            pError->m_cause = CFileException::genericException;
        pError->m_lOsError = err;
        pError->m_strFileName = lpszFileName;
    }
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
    ClearFileError();
    m_strFileName = lpszFileName;

    DWORD access;
    switch (nOpenFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    default: access = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD share;
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;
    }
    DWORD creation = OPEN_EXISTING;
    if (nOpenFlags & modeCreate)
        creation = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    SECURITY_ATTRIBUTES sa = {sizeof sa, NULL, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};

    HANDLE h = lpszFileName ? CreateFileA(lpszFileName, access, share, &sa, creation, FILE_ATTRIBUTE_NORMAL, NULL)
                            : (SetLastError(ERROR_INVALID_NAME), INVALID_HANDLE_VALUE);
    if (h == INVALID_HANDLE_VALUE) {
        LONG err = (LONG)GetLastError();
        SetFileError(err);
        FillError(pError, err, lpszFileName);
        return FALSE;
    }
    m_hFile = h;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    DWORD got = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &got, NULL)) {
        SetFileError((LONG)GetLastError());
        return 0;
    }
    return got;
}

BOOL CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return TRUE;
    DWORD written = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &written, NULL)) {
        SetFileError((LONG)GetLastError());
        return FALSE;
    }
    if (written != nCount) {
        SetFileError(ERROR_DISK_FULL, CFileException::diskFull);
        return FALSE;
    }
    return TRUE;
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
    SetLastError(NO_ERROR);
    DWORD pos = SetFilePointer(m_hFile, lOff, NULL, method);
    if (pos == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) {
        SetFileError((LONG)GetLastError());
        return -1;
    }
    return (LONG)pos;
}

DWORD CFile::GetPosition() const
{
    SetLastError(NO_ERROR);
    DWORD pos = SetFilePointer(m_hFile, 0, NULL, FILE_CURRENT);
    if (pos == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        SetFileError((LONG)GetLastError());
    return pos;
}

DWORD CFile::GetLength() const
{
    SetLastError(NO_ERROR);
    DWORD size = ::GetFileSize(m_hFile, NULL);
    if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        SetFileError((LONG)GetLastError());
    return size;
}

BOOL CFile::SetLength(DWORD dwNewLen)
{
    if (Seek((LONG)dwNewLen, begin) == -1)
        return FALSE;
    if (!SetEndOfFile(m_hFile)) {
        SetFileError((LONG)GetLastError());
        return FALSE;
    }
    return TRUE;
}

BOOL CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile)) {
        SetFileError((LONG)GetLastError());
        return FALSE;
    }
    return TRUE;
}

BOOL CFile::Close()
{
    BOOL ok = TRUE;
    if (m_hFile != INVALID_HANDLE_VALUE)
        ok = CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    if (!ok)
        SetFileError((LONG)GetLastError());
    return ok;
}

void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const
{
    int slash = m_strFileName.ReverseFind('\\');
    int other = m_strFileName.ReverseFind('/');
    if (other > slash)
        slash = other;
    return m_strFileName.Mid(slash + 1);
}

static BOOL StatusFromAttributes(LPCSTR name, const WIN32_FILE_ATTRIBUTE_DATA& data, CFileStatus& rStatus)
{
    rStatus.m_ctime = CTime(data.ftCreationTime);
    rStatus.m_atime = CTime(data.ftLastAccessTime);
    rStatus.m_mtime = CTime(data.ftLastWriteTime);
    rStatus.m_size = (LONG)data.nFileSizeLow;
    rStatus.m_attribute = (BYTE)data.dwFileAttributes;
    if (GetFullPathNameA(name, MAX_PATH, rStatus.m_szFullName, NULL) == 0)
        rStatus.m_szFullName[0] = '\0';
    return TRUE;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(m_strFileName, GetFileExInfoStandard, &data))
        return FALSE;
    return StatusFromAttributes(m_strFileName, data, rStatus);
}

BOOL CFile::GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (lpszFileName == NULL || !GetFileAttributesExA(lpszFileName, GetFileExInfoStandard, &data))
        return FALSE;
    return StatusFromAttributes(lpszFileName, data, rStatus);
}

BOOL CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName, CFileException* pError)
{
    if (lpszOldName == NULL || lpszNewName == NULL || !MoveFileA(lpszOldName, lpszNewName)) {
        FillError(pError, lpszOldName && lpszNewName ? (LONG)GetLastError() : ERROR_INVALID_NAME, lpszOldName);
        return FALSE;
    }
    return TRUE;
}

BOOL CFile::Remove(LPCSTR lpszFileName, CFileException* pError)
{
    if (lpszFileName == NULL || !DeleteFileA(lpszFileName)) {
        FillError(pError, lpszFileName ? (LONG)GetLastError() : ERROR_INVALID_NAME, lpszFileName);
        return FALSE;
    }
    return TRUE;
}

// --- CArchive ---------------------------------------------------------------------------

CArchiveException::CArchiveException(int cause, LPCSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    snprintf(lpszError, nMaxError, "%s%s%s.",
             m_cause == endOfFile ? "Neočekávaný konec souboru" : "Chybný formát souboru",
             m_strFileName.IsEmpty() ? "" : ": ", (LPCSTR)m_strFileName);
    return TRUE;
}

CArchive::CArchive(CFile* pFile, UINT nMode, int, void*)
    : m_pDocument(NULL), m_pFile(pFile), m_nMode(nMode), m_nError(CArchiveException::none) {}

CArchive::~CArchive() {}

void CArchive::Fail(int cause)
{
    // The first failure is the one worth telling; later ones follow from it.
    if (m_nError == CArchiveException::none)
        m_nError = cause;
}

int CArchive::GetError(CArchiveException* pError) const
{
    if (pError) {
        pError->m_cause = m_nError;
        pError->m_strFileName = m_pFile ? m_pFile->m_strFileName : CString();
    }
    return m_nError;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (m_pFile == NULL || IsStoring()) {
        Fail(CArchiveException::writeOnly);
        return 0;
    }
    if (m_nError != CArchiveException::none)
        return 0;
    UINT got = m_pFile->Read(lpBuf, nMax);
    if (got == 0 && nMax != 0 && m_pFile->GetLastFileError() != CFileException::none)
        Fail(CArchiveException::genericException);
    return got;
}

BOOL CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (m_pFile == NULL || IsLoading()) {
        Fail(CArchiveException::readOnly);
        return FALSE;
    }
    if (m_nError != CArchiveException::none)
        return FALSE;
    if (!m_pFile->Write(lpBuf, nMax)) {
        Fail(CArchiveException::genericException);
        return FALSE;
    }
    return TRUE;
}

BOOL CArchive::Flush() { return m_nError == CArchiveException::none; }

void CArchive::Close() { m_pFile = NULL; }

void CArchive::Abort() { m_pFile = NULL; }

CArchive& CArchive::Put(const void* p, UINT n)
{
    Write(p, n);
    return *this;
}

CArchive& CArchive::Get(void* p, UINT n)
{
    UINT got = IsBad() ? 0 : Read(p, n);
    if (got != n) {
        // A value that was not read is zero, not what happened to be in the variable.
        memset(p, 0, n);
        Fail(CArchiveException::endOfFile);
    }
    return *this;
}

CArchive& CArchive::operator<<(const CString& s)
{
    DWORD n = (DWORD)s.GetLength();
    Put(&n, sizeof n);
    return Put((LPCSTR)s, n);
}

CArchive& CArchive::operator>>(CString& s)
{
    DWORD n = 0;
    Get(&n, sizeof n);
    if (IsBad()) {
        s.Empty();
        return *this;
    }
    // A length beyond what is left in the file is a damaged file, not a reason to
    // allocate gigabytes.
    DWORD left = m_pFile->GetLength() - m_pFile->GetPosition();
    if (n > left) {
        Fail(CArchiveException::endOfFile);
        s.Empty();
        return *this;
    }
    CString text;
    Get(text.GetBuffer((int)n), n);
    text.ReleaseBuffer(IsBad() ? 0 : (int)n);
    s = text;
    return *this;
}

void CArchive::WriteString(LPCSTR lpsz)
{
    if (lpsz)
        Write(lpsz, (UINT)strlen(lpsz));
    Write("\r\n", 2);
}

BOOL CArchive::ReadString(CString& rString)
{
    rString.Empty();
    char ch;
    BOOL any = FALSE;
    while (Read(&ch, 1) == 1) {
        any = TRUE;
        if (ch == '\n')
            break;
        if (ch != '\r')
            rString += ch;
    }
    return any;
}

// --- CDumpContext -------------------------------------------------------------------------

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz)
{
    if (lpsz == NULL)
        lpsz = "(null)";
    if (m_pFile)
        m_pFile->Write(lpsz, (UINT)strlen(lpsz));
    else
        OutputDebugStringA(lpsz);
    return *this;
}

CDumpContext& CDumpContext::operator<<(int n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", n);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(UINT n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%u", n);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(LONG n) { return *this << (int)n; }

CDumpContext& CDumpContext::operator<<(DWORD n) { return *this << (UINT)n; }

CDumpContext& CDumpContext::operator<<(double d)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%g", d);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(const void* p)
{
    char buf[16];
    snprintf(buf, sizeof buf, "$%p", p);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb)
{
    if (pOb == NULL)
        return *this << "NULL";
    *this << "a " << pOb->GetRuntimeClass()->m_lpszClassName << " at " << (const void*)pOb;
    return *this;
}

void CDumpContext::Flush()
{
    if (m_pFile)
        m_pFile->Flush();
}
