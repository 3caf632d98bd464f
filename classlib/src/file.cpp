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

void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName)
{
    if (lOsError != 0)
        AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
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

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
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

    HANDLE h = CreateFileA(lpszFileName, access, share, &sa, creation, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) {
        LONG err = (LONG)GetLastError();
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName;
        }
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
    if (!ReadFile(m_hFile, lpBuf, nCount, &got, NULL))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return got;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD written = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &written, NULL))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    if (written != nCount)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
    DWORD pos = SetFilePointer(m_hFile, lOff, NULL, method);
    if (pos == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return (LONG)pos;
}

DWORD CFile::GetPosition() const
{
    DWORD pos = SetFilePointer(m_hFile, 0, NULL, FILE_CURRENT);
    if (pos == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return pos;
}

DWORD CFile::GetLength() const
{
    DWORD size = ::GetFileSize(m_hFile, NULL);
    if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return size;
}

void CFile::SetLength(DWORD dwNewLen)
{
    Seek((LONG)dwNewLen, begin);
    if (!SetEndOfFile(m_hFile))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
}

void CFile::Close()
{
    BOOL ok = TRUE;
    if (m_hFile != INVALID_HANDLE_VALUE)
        ok = CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    if (!ok)
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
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

void CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName)
{
    if (!MoveFileA(lpszOldName, lpszNewName))
        CFileException::ThrowOsError((LONG)GetLastError(), lpszOldName);
}

void CFile::Remove(LPCSTR lpszFileName)
{
    if (!DeleteFileA(lpszFileName))
        CFileException::ThrowOsError((LONG)GetLastError(), lpszFileName);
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

CArchive::CArchive(CFile* pFile, UINT nMode, int, void*) : m_pDocument(NULL), m_pFile(pFile), m_nMode(nMode) {}

CArchive::~CArchive() {}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (IsStoring())
        throw new CArchiveException(CArchiveException::writeOnly, m_pFile->m_strFileName);
    return m_pFile->Read(lpBuf, nMax);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (IsLoading())
        throw new CArchiveException(CArchiveException::readOnly, m_pFile->m_strFileName);
    m_pFile->Write(lpBuf, nMax);
}

void CArchive::Flush() {}

void CArchive::Close() { m_pFile = NULL; }

void CArchive::Abort() { m_pFile = NULL; }

CArchive& CArchive::Put(const void* p, UINT n)
{
    Write(p, n);
    return *this;
}

CArchive& CArchive::Get(void* p, UINT n)
{
    if (Read(p, n) != n)
        throw new CArchiveException(CArchiveException::endOfFile, m_pFile->m_strFileName);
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
    // A length beyond what is left in the file is a damaged file, not a reason to
    // allocate gigabytes.
    DWORD left = m_pFile->GetLength() - m_pFile->GetPosition();
    if (n > left)
        throw new CArchiveException(CArchiveException::endOfFile, m_pFile->m_strFileName);
    CString text;
    Get(text.GetBuffer((int)n), n);
    text.ReleaseBuffer((int)n);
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
