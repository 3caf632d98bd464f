// CString: the 8-bit (code page 1250) text of the class library.
//
// The object is one pointer to the characters; a header with the reference count and
// the lengths sits just before them. Copies share the text until one of them changes.
// Every buffer comes from the C run-time heap that all modules of the suite share, so a
// string made in one module may be changed and freed in another. To pass a CString to a
// printf-style function, cast it: (LPCTSTR)s.
#pragma once
#include "afxdefs.h"
#include "afxmodule.h"

struct CStringData
{
    long nRefs;         // -1: the shared empty string, never freed
    int nDataLength;    // characters, not counting the terminating zero
    int nAllocLength;   // room for characters, not counting the terminating zero
    char* data() { return reinterpret_cast<char*>(this + 1); }
};

class CLASSLIB_API CString
{
public:
    CString();
    CString(const CString& src);
    CString(LPCSTR lpsz);
    CString(LPCSTR lpch, int nLength);
    CString(char ch, int nRepeat = 1);
    ~CString();

    int GetLength() const { return GetData()->nDataLength; }
    BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
    void Empty();

    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    char operator[](int nIndex) const { return GetAt(nIndex); }
    operator LPCSTR() const { return m_pchData; }

    const CString& operator=(const CString& src);
    const CString& operator=(LPCSTR lpsz);
    const CString& operator=(char ch);
    const CString& operator+=(const CString& src);
    const CString& operator+=(LPCSTR lpsz);
    const CString& operator+=(char ch);

    friend CLASSLIB_API CString operator+(const CString& a, const CString& b);
    friend CLASSLIB_API CString operator+(const CString& a, LPCSTR b);
    friend CLASSLIB_API CString operator+(LPCSTR a, const CString& b);
    friend CLASSLIB_API CString operator+(const CString& a, char b);
    friend CLASSLIB_API CString operator+(char a, const CString& b);

    // Byte-wise comparison; CompareNoCase folds case by the system code page.
    int Compare(LPCSTR lpsz) const;
    int CompareNoCase(LPCSTR lpsz) const;
    // Comparison by the user's collation rules (Czech order of letters).
    int Collate(LPCSTR lpsz) const;
    int CollateNoCase(LPCSTR lpsz) const;

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCSTR lpszCharSet) const;
    CString SpanExcluding(LPCSTR lpszCharSet) const;

    // Case by the system (ANSI) code page, so Czech letters change too.
    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    int Replace(char chOld, char chNew);
    int Replace(LPCSTR lpszOld, LPCSTR lpszNew);
    int Remove(char ch);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, LPCSTR psz);
    int Delete(int nIndex, int nCount = 1);

    void TrimRight();
    void TrimRight(char chTarget);
    void TrimRight(LPCSTR lpszTargets);
    void TrimLeft();
    void TrimLeft(char chTarget);
    void TrimLeft(LPCSTR lpszTargets);
    void Trim() { TrimRight(); TrimLeft(); }
    void Trim(char ch) { TrimRight(ch); TrimLeft(ch); }
    void Trim(LPCSTR lpszTargets) { TrimRight(lpszTargets); TrimLeft(lpszTargets); }

    // -1 when not found.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR lpszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR lpszCharSet) const;

    // printf formatting in the C locale of the process ('.' as the decimal point). The
    // compiler checks the arguments against the format: a CString must be cast to
    // LPCTSTR, or it would be passed as a hidden reference and print rubbish.
    void Format(LPCSTR lpszFormat, ...) __attribute__((format(gnu_printf, 2, 3)));
    // The format is a string resource of the calling module (or of another module).
    inline void Format(UINT nFormatID, ...);
    void FormatV(LPCSTR lpszFormat, va_list argList) __attribute__((format(gnu_printf, 2, 0)));
    void AppendFormat(LPCSTR lpszFormat, ...) __attribute__((format(gnu_printf, 2, 3)));

    // Loads a string resource: the calling module's resources first, then those of the
    // other modules (see AfxFindResourceHandle).
    BOOL LoadString(UINT nID) { return LoadStringFrom(AfxThisModule(), nID); }
    BOOL LoadString(HINSTANCE hInstance, UINT nID);
    // The search above, starting at the given module.
    BOOL LoadStringFrom(HINSTANCE hFirst, UINT nID);

    // Direct access to the characters; ReleaseBuffer(-1) takes the length from the
    // terminating zero.
    LPSTR GetBuffer(int nMinBufLength);
    LPSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void FreeExtra();
    LPSTR LockBuffer();
    void UnlockBuffer();

    // The characters in the code page of the OEM (console) character set and back.
    void AnsiToOem();
    void OemToAnsi();

private:
    LPSTR m_pchData;

    CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pchData) - 1; }
    void Init();
    void AllocBuffer(int nLen);
    void AllocBeforeWrite(int nLen);
    void AssignCopy(int nSrcLen, LPCSTR lpszSrcData);
    void ConcatInPlace(int nSrcLen, LPCSTR lpszSrcData);
    void CopyBeforeWrite();
    void Release();
    static void Release(CStringData* pData);
    CString(CStringData* pData);
};

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, LPCSTR b) { return a.Compare(b) != 0; }
inline bool operator!=(LPCSTR a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, LPCSTR b) { return a.Compare(b) < 0; }
inline bool operator<(LPCSTR a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, LPCSTR b) { return a.Compare(b) > 0; }
inline bool operator>(LPCSTR a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, LPCSTR b) { return a.Compare(b) <= 0; }
inline bool operator<=(LPCSTR a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, LPCSTR b) { return a.Compare(b) >= 0; }
inline bool operator>=(LPCSTR a, const CString& b) { return b.Compare(a) <= 0; }

inline void CString::Format(UINT nFormatID, ...)
{
    CString format;
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

// Case tables of the system code page, shared by the library and the suite's text tools.
CLASSLIB_API const unsigned char* AfxUpperTable();
CLASSLIB_API const unsigned char* AfxLowerTable();
