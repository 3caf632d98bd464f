// Files (CFile and the description of its errors), the archive that objects serialise
// through, and the dump context of the diagnostic Dump.
//
// Nothing here throws: every module of the suite has its own (static) unwinder, so an
// exception could not leave the library anyway. Failures are answered by return values and
// the cause is kept in the object (CFile::GetLastFileError, CArchive::GetError).
#pragma once
#include "afxobject.h"
#include "afxstr.h"
#include "afxtime.h"

class CLASSLIB_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszFileName = NULL);

    // The cause of a system error code (GetLastError).
    static int OsErrorToException(LONG lOsError);

    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

struct CFileStatus
{
    CTime m_ctime;   // creation
    CTime m_mtime;   // last change
    CTime m_atime;   // last access
    LONG m_size;
    BYTE m_attribute;
    char m_szFullName[MAX_PATH];
};

class CLASSLIB_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    explicit CFile(HANDLE hFile);
    virtual ~CFile();

    // Returns FALSE (and fills *pError when given) when the file cannot be opened; the
    // cause is also kept for GetLastFileError.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    // Reads up to nCount bytes; fewer at the end of the file. On an error 0 is returned and
    // the cause kept (GetLastFileError); at the end of the file 0 is returned without one.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all bytes: FALSE when the system refused (cause kept) or took fewer (diskFull).
    virtual BOOL Write(const void* lpBuf, UINT nCount);
    // The new position, or -1 when the position could not be set (cause kept).
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return (DWORD)Seek(0, end); }
    // (DWORD)-1 on an error (cause kept).
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual BOOL SetLength(DWORD dwNewLen);
    virtual BOOL Flush();
    virtual BOOL Close();
    // Closes and ignores any error (after an error).
    virtual void Abort();

    // The cause (CFileException::none, fileNotFound, ...) of the last failed operation on
    // this object; fills *pError (cause, system error, file name) when given. A successful
    // Open clears it; ClearFileError does too.
    int GetLastFileError(CFileException* pError = NULL) const;
    void ClearFileError();

    CString GetFileName() const;
    CString GetFilePath() const { return m_strFileName; }
    BOOL GetStatus(CFileStatus& rStatus) const;
    static BOOL GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus);

    // FALSE on failure; *pError (when given) tells why.
    static BOOL Rename(LPCSTR lpszOldName, LPCSTR lpszNewName, CFileException* pError = NULL);
    static BOOL Remove(LPCSTR lpszFileName, CFileException* pError = NULL);

    HANDLE m_hFile;
    BOOL m_bCloseOnDelete;
    CString m_strFileName;

protected:
    // Keeps the cause of the system error code for GetLastFileError.
    void SetFileError(LONG lOsError, int cause = -1) const;

private:
    mutable int m_nErrorCause;
    mutable LONG m_lOsError;
};

class CLASSLIB_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, LPCSTR lpszArchiveName = NULL);
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    int m_cause;
    CString m_strFileName;
};

// The stream a CObject serialises through: values go to or come from a CFile,
// little-endian and without padding. A value that cannot be read in full (endOfFile), a
// failed write (genericException; the file tells the system cause) or the wrong direction
// makes the archive bad: IsBad() is TRUE, GetError() gives the CArchiveException cause, every
// later value read is zero and nothing more is written. The caller checks IsBad() once at
// the end of its Serialize.
class CLASSLIB_API CArchive
{
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Read returns the count read (0 on an error); Write FALSE when not all was written.
    UINT Read(void* lpBuf, UINT nMax);
    BOOL Write(const void* lpBuf, UINT nMax);
    BOOL Flush();
    void Close();
    void Abort();

    BOOL IsBad() const { return m_nError != CArchiveException::none; }
    // CArchiveException::none or the cause of the first failure; fills *pError when given.
    int GetError(CArchiveException* pError = NULL) const;

    // A line of text ("\r\n" at the end, not kept when read); FALSE at the end of the file.
    void WriteString(LPCSTR lpsz);
    BOOL ReadString(CString& rString);

    CArchive& operator<<(BYTE b) { return Put(&b, sizeof b); }
    CArchive& operator<<(WORD w) { return Put(&w, sizeof w); }
    CArchive& operator<<(LONG l) { return Put(&l, sizeof l); }
    CArchive& operator<<(DWORD dw) { return Put(&dw, sizeof dw); }
    CArchive& operator<<(int i) { return Put(&i, sizeof i); }
    CArchive& operator<<(UINT u) { return Put(&u, sizeof u); }
    CArchive& operator<<(short w) { return Put(&w, sizeof w); }
    CArchive& operator<<(char ch) { return Put(&ch, sizeof ch); }
    CArchive& operator<<(float f) { return Put(&f, sizeof f); }
    CArchive& operator<<(double d) { return Put(&d, sizeof d); }
    // A string is its length (32 bits) followed by its characters.
    CArchive& operator<<(const CString& s);

    CArchive& operator>>(BYTE& b) { return Get(&b, sizeof b); }
    CArchive& operator>>(WORD& w) { return Get(&w, sizeof w); }
    CArchive& operator>>(LONG& l) { return Get(&l, sizeof l); }
    CArchive& operator>>(DWORD& dw) { return Get(&dw, sizeof dw); }
    CArchive& operator>>(int& i) { return Get(&i, sizeof i); }
    CArchive& operator>>(UINT& u) { return Get(&u, sizeof u); }
    CArchive& operator>>(short& w) { return Get(&w, sizeof w); }
    CArchive& operator>>(char& ch) { return Get(&ch, sizeof ch); }
    CArchive& operator>>(float& f) { return Get(&f, sizeof f); }
    CArchive& operator>>(double& d) { return Get(&d, sizeof d); }
    CArchive& operator>>(CString& s);

    CObject* m_pDocument;

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    CArchive& Put(const void* p, UINT n);
    CArchive& Get(void* p, UINT n);

    void Fail(int cause);

    CFile* m_pFile;
    UINT m_nMode;
    int m_nError;
};

// Where Dump writes: a file, or the debugger's output when there is none.
class CLASSLIB_API CDumpContext
{
public:
    explicit CDumpContext(CFile* pFile = NULL) : m_pFile(pFile) {}
    CDumpContext& operator<<(LPCSTR lpsz);
    CDumpContext& operator<<(const CString& s) { return *this << (LPCSTR)s; }
    CDumpContext& operator<<(int n);
    CDumpContext& operator<<(UINT n);
    CDumpContext& operator<<(LONG n);
    CDumpContext& operator<<(DWORD n);
    CDumpContext& operator<<(double d);
    CDumpContext& operator<<(const void* p);
    CDumpContext& operator<<(const CObject* pOb);
    CDumpContext& operator<<(const CObject& ob) { return *this << &ob; }
    void Flush();

private:
    CFile* m_pFile;
};
