// CString: reference-counted 8-bit text on the shared C run-time heap.
#include "afxstr.h"
#include "afxmodule.h"
#include "afxobject.h"
#include <stdlib.h>
#include <string.h>
#include <stdio.h>
#include <limits.h>

namespace {

// The empty string every CString starts with; its count -1 keeps it from being freed.
struct EmptyString
{
    CStringData header;
    char text[4];
};
EmptyString emptyString = {{-1, 0, 0}, {0, 0, 0, 0}};

LPSTR EmptyText() { return emptyString.header.data(); }

int SafeStrlen(LPCSTR s) { return s ? (int)strlen(s) : 0; }

// Case tables of the ANSI code page, built from the system's own case mapping.
struct CaseTables
{
    unsigned char upper[256];
    unsigned char lower[256];
    CaseTables()
    {
        for (int i = 0; i < 256; ++i)
            upper[i] = lower[i] = (unsigned char)i;
        // Byte 0 would end the buffer early for the string functions; the buffer
        // functions take a length, so the table is converted in one go.
        CharUpperBuffA(reinterpret_cast<LPSTR>(upper + 1), 255);
        CharLowerBuffA(reinterpret_cast<LPSTR>(lower + 1), 255);
    }
};

const CaseTables& Tables()
{
    static const CaseTables tables;
    return tables;
}

}  // namespace

const unsigned char* AfxUpperTable() { return Tables().upper; }
const unsigned char* AfxLowerTable() { return Tables().lower; }

// --- construction and storage -------------------------------------------------

void CString::Init() { m_pchData = EmptyText(); }

CString::CString() { Init(); }

CString::CString(CStringData* pData) { m_pchData = pData->data(); }

CString::CString(const CString& src)
{
    if (src.GetData()->nRefs >= 0) {
        m_pchData = src.m_pchData;
        InterlockedIncrement(&GetData()->nRefs);
    } else {
        Init();
        *this = src.m_pchData;
    }
}

CString::CString(LPCSTR lpsz)
{
    Init();
    // A resource id in the low word stands for the string of that id.
    if (lpsz != NULL && HIWORD(lpsz) == 0) {
        // The library cannot tell which module built the pointer: the program's
        // strings are searched first.
        LoadStringFrom(GetModuleHandleA(NULL), LOWORD(lpsz));
        return;
    }
    int n = SafeStrlen(lpsz);
    if (n > 0) {
        AllocBuffer(n);
        memcpy(m_pchData, lpsz, n);
    }
}

CString::CString(LPCSTR lpch, int nLength)
{
    Init();
    if (lpch != NULL && nLength > 0) {
        AllocBuffer(nLength);
        memcpy(m_pchData, lpch, nLength);
    }
}

CString::CString(char ch, int nRepeat)
{
    Init();
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        memset(m_pchData, ch, nRepeat);
    }
}

CString::~CString() { Release(); }

void CString::AllocBuffer(int nLen)
{
    if (nLen <= 0) {
        Init();
        return;
    }
    if (nLen > INT_MAX / 2)
        AfxThrowMemoryException();
    CStringData* p = static_cast<CStringData*>(malloc(sizeof(CStringData) + nLen + 1));
    if (p == NULL)
        AfxThrowMemoryException();
    p->nRefs = 1;
    p->nDataLength = nLen;
    p->nAllocLength = nLen;
    p->data()[nLen] = '\0';
    m_pchData = p->data();
}

void CString::Release(CStringData* pData)
{
    if (pData->nRefs >= 0 && InterlockedDecrement(&pData->nRefs) <= 0)
        free(pData);
}

void CString::Release()
{
    Release(GetData());
    Init();
}

void CString::Empty()
{
    if (GetData()->nDataLength == 0)
        return;
    Release();
}

// Makes the text this object's own before a change.
void CString::CopyBeforeWrite()
{
    CStringData* pData = GetData();
    if (pData->nRefs > 1) {
        AllocBuffer(pData->nDataLength);
        memcpy(m_pchData, pData->data(), pData->nDataLength + 1);
        Release(pData);
    }
}

// Makes room for nLen characters that are about to be written (old text not kept).
void CString::AllocBeforeWrite(int nLen)
{
    CStringData* pData = GetData();
    if (pData->nRefs > 1 || nLen > pData->nAllocLength || pData->nRefs < 0) {
        Release();
        AllocBuffer(nLen);
    }
}

void CString::AssignCopy(int nSrcLen, LPCSTR lpszSrcData)
{
    if (nSrcLen <= 0) {
        Empty();
        return;
    }
    // The source may be part of this string.
    CStringData* old = GetData();
    bool keepOld = lpszSrcData >= m_pchData && lpszSrcData <= m_pchData + old->nDataLength;
    if (keepOld && old->nRefs > 0)
        InterlockedIncrement(&old->nRefs);
    AllocBeforeWrite(nSrcLen);
    memmove(m_pchData, lpszSrcData, nSrcLen);
    GetData()->nDataLength = nSrcLen;
    m_pchData[nSrcLen] = '\0';
    if (keepOld && old->nRefs > 0)
        Release(old);
}

const CString& CString::operator=(const CString& src)
{
    if (m_pchData == src.m_pchData)
        return *this;
    if (src.GetData()->nRefs >= 0 && GetData()->nRefs >= 0) {
        Release();
        m_pchData = src.m_pchData;
        InterlockedIncrement(&GetData()->nRefs);
    } else if (src.GetData()->nRefs >= 0) {
        m_pchData = src.m_pchData;
        InterlockedIncrement(&GetData()->nRefs);
    } else {
        AssignCopy(src.GetLength(), src.m_pchData);
    }
    return *this;
}

const CString& CString::operator=(LPCSTR lpsz)
{
    AssignCopy(SafeStrlen(lpsz), lpsz);
    return *this;
}

const CString& CString::operator=(char ch)
{
    AssignCopy(1, &ch);
    return *this;
}

void CString::ConcatInPlace(int nSrcLen, LPCSTR lpszSrcData)
{
    if (nSrcLen <= 0)
        return;
    CStringData* pData = GetData();
    int oldLen = pData->nDataLength;
    if (nSrcLen > INT_MAX / 2 - oldLen)
        AfxThrowMemoryException();
    if (pData->nRefs > 1 || pData->nRefs < 0 || oldLen + nSrcLen > pData->nAllocLength) {
        // Grow by half again, so that appending in a loop stays linear.
        int newAlloc = oldLen + nSrcLen;
        if (newAlloc < oldLen + oldLen / 2)
            newAlloc = oldLen + oldLen / 2;
        CStringData* p = static_cast<CStringData*>(malloc(sizeof(CStringData) + newAlloc + 1));
        if (p == NULL)
            AfxThrowMemoryException();
        p->nRefs = 1;
        p->nAllocLength = newAlloc;
        p->nDataLength = oldLen + nSrcLen;
        memcpy(p->data(), m_pchData, oldLen);
        memcpy(p->data() + oldLen, lpszSrcData, nSrcLen);  // the source may be this text
        p->data()[oldLen + nSrcLen] = '\0';
        m_pchData = p->data();
        Release(pData);
    } else {
        memmove(m_pchData + oldLen, lpszSrcData, nSrcLen);
        pData->nDataLength = oldLen + nSrcLen;
        m_pchData[oldLen + nSrcLen] = '\0';
    }
}

const CString& CString::operator+=(const CString& src)
{
    ConcatInPlace(src.GetLength(), src.m_pchData);
    return *this;
}

const CString& CString::operator+=(LPCSTR lpsz)
{
    ConcatInPlace(SafeStrlen(lpsz), lpsz);
    return *this;
}

const CString& CString::operator+=(char ch)
{
    ConcatInPlace(1, &ch);
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString s(a);
    s += b;
    return s;
}

CString operator+(const CString& a, LPCSTR b)
{
    CString s(a);
    s += b;
    return s;
}

CString operator+(LPCSTR a, const CString& b)
{
    CString s(a);
    s += b;
    return s;
}

CString operator+(const CString& a, char b)
{
    CString s(a);
    s += b;
    return s;
}

CString operator+(char a, const CString& b)
{
    CString s(a);
    s += b;
    return s;
}

// --- characters -----------------------------------------------------------------

char CString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetLength())
        return '\0';
    return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        return;
    CopyBeforeWrite();
    m_pchData[nIndex] = ch;
}

// --- comparison -------------------------------------------------------------------

int CString::Compare(LPCSTR lpsz) const
{
    return strcmp(m_pchData, lpsz ? lpsz : "");
}

int CString::CompareNoCase(LPCSTR lpsz) const
{
    const unsigned char* lower = AfxLowerTable();
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_pchData);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(lpsz ? lpsz : "");
    for (;; ++a, ++b) {
        int d = (int)lower[*a] - (int)lower[*b];
        if (d != 0 || *a == 0)
            return d;
    }
}

int CString::Collate(LPCSTR lpsz) const
{
    return CompareStringA(LOCALE_USER_DEFAULT, 0, m_pchData, -1, lpsz ? lpsz : "", -1) - CSTR_EQUAL;
}

int CString::CollateNoCase(LPCSTR lpsz) const
{
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, m_pchData, -1, lpsz ? lpsz : "", -1) -
           CSTR_EQUAL;
}

// --- parts --------------------------------------------------------------------------

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - (nFirst < 0 ? 0 : nFirst)); }

CString CString::Mid(int nFirst, int nCount) const
{
    int len = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    if (nFirst > len)
        nFirst = len;
    if (nCount > len - nFirst)
        nCount = len - nFirst;
    if (nFirst == 0 && nCount == len)
        return *this;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const
{
    int len = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount > len)
        nCount = len;
    return Mid(len - nCount, nCount);
}

CString CString::SpanIncluding(LPCSTR lpszCharSet) const
{
    return Left((int)strspn(m_pchData, lpszCharSet));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const
{
    return Left((int)strcspn(m_pchData, lpszCharSet));
}

// --- changes ------------------------------------------------------------------------

void CString::MakeUpper()
{
    if (IsEmpty())
        return;
    CopyBeforeWrite();
    CharUpperBuffA(m_pchData, GetLength());
}

void CString::MakeLower()
{
    if (IsEmpty())
        return;
    CopyBeforeWrite();
    CharLowerBuffA(m_pchData, GetLength());
}

void CString::MakeReverse()
{
    CopyBeforeWrite();
    for (int i = 0, j = GetLength() - 1; i < j; ++i, --j) {
        char c = m_pchData[i];
        m_pchData[i] = m_pchData[j];
        m_pchData[j] = c;
    }
}

int CString::Replace(char chOld, char chNew)
{
    if (chOld == chNew)
        return 0;
    int count = 0;
    for (int i = 0; i < GetLength(); ++i) {
        if (m_pchData[i] == chOld) {
            if (count++ == 0)
                CopyBeforeWrite();
            m_pchData[i] = chNew;
        }
    }
    return count;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew)
{
    int oldLen = SafeStrlen(lpszOld);
    if (oldLen == 0)
        return 0;
    int newLen = SafeStrlen(lpszNew);
    int count = 0;
    CString result;
    LPCSTR p = m_pchData;
    LPCSTR end = m_pchData + GetLength();
    while (p < end) {
        LPCSTR hit = strstr(p, lpszOld);
        if (hit == NULL)
            break;
        result.ConcatInPlace((int)(hit - p), p);
        result.ConcatInPlace(newLen, lpszNew);
        p = hit + oldLen;
        ++count;
    }
    if (count > 0) {
        result.ConcatInPlace((int)(end - p), p);
        *this = result;
    }
    return count;
}

int CString::Remove(char ch)
{
    CopyBeforeWrite();
    char* src = m_pchData;
    char* dst = m_pchData;
    char* end = m_pchData + GetLength();
    for (; src < end; ++src)
        if (*src != ch)
            *dst++ = *src;
    *dst = '\0';
    int removed = (int)(src - dst);
    GetData()->nDataLength -= removed;
    return removed;
}

int CString::Insert(int nIndex, char ch)
{
    char text[2] = {ch, 0};
    return Insert(nIndex, text);
}

int CString::Insert(int nIndex, LPCSTR psz)
{
    int len = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > len)
        nIndex = len;
    CString result(m_pchData, nIndex);
    result += psz;
    result.ConcatInPlace(len - nIndex, m_pchData + nIndex);
    *this = result;
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    int len = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > len - nIndex)
        nCount = len - nIndex;
    if (nCount > 0) {
        CopyBeforeWrite();
        memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, len - nIndex - nCount + 1);
        GetData()->nDataLength = len - nCount;
    }
    return GetLength();
}

static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void CString::TrimRight()
{
    int n = GetLength();
    while (n > 0 && IsSpace(m_pchData[n - 1]))
        --n;
    if (n < GetLength()) {
        CopyBeforeWrite();
        m_pchData[n] = '\0';
        GetData()->nDataLength = n;
    }
}

void CString::TrimRight(char chTarget)
{
    char set[2] = {chTarget, 0};
    TrimRight(set);
}

void CString::TrimRight(LPCSTR lpszTargets)
{
    int n = GetLength();
    while (n > 0 && m_pchData[n - 1] != '\0' && strchr(lpszTargets, m_pchData[n - 1]) != NULL)
        --n;
    if (n < GetLength()) {
        CopyBeforeWrite();
        m_pchData[n] = '\0';
        GetData()->nDataLength = n;
    }
}

void CString::TrimLeft()
{
    int n = 0;
    while (n < GetLength() && IsSpace(m_pchData[n]))
        ++n;
    Delete(0, n);
}

void CString::TrimLeft(char chTarget)
{
    char set[2] = {chTarget, 0};
    TrimLeft(set);
}

void CString::TrimLeft(LPCSTR lpszTargets)
{
    int n = 0;
    while (n < GetLength() && strchr(lpszTargets, m_pchData[n]) != NULL)
        ++n;
    Delete(0, n);
}

// --- search -----------------------------------------------------------------------

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    LPCSTR p = static_cast<LPCSTR>(memchr(m_pchData + nStart, ch, GetLength() - nStart));
    return p ? (int)(p - m_pchData) : -1;
}

int CString::Find(LPCSTR lpszSub, int nStart) const
{
    if (lpszSub == NULL || nStart < 0 || nStart > GetLength())
        return -1;
    LPCSTR p = strstr(m_pchData + nStart, lpszSub);
    return p ? (int)(p - m_pchData) : -1;
}

int CString::ReverseFind(char ch) const
{
    for (int i = GetLength() - 1; i >= 0; --i)
        if (m_pchData[i] == ch)
            return i;
    return -1;
}

int CString::FindOneOf(LPCSTR lpszCharSet) const
{
    LPCSTR p = strpbrk(m_pchData, lpszCharSet);
    return p ? (int)(p - m_pchData) : -1;
}

// --- formatting ---------------------------------------------------------------------

void CString::FormatV(LPCSTR lpszFormat, va_list argList)
{
    va_list measure;
    va_copy(measure, argList);
    int n = vsnprintf(NULL, 0, lpszFormat, measure);
    va_end(measure);
    if (n <= 0) {
        Empty();
        return;
    }
    CString result;
    result.AllocBuffer(n);
    vsnprintf(result.m_pchData, n + 1, lpszFormat, argList);
    *this = result;
}

void CString::Format(LPCSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void CString::AppendFormat(LPCSTR lpszFormat, ...)
{
    CString part;
    va_list args;
    va_start(args, lpszFormat);
    part.FormatV(lpszFormat, args);
    va_end(args);
    *this += part;
}

// --- resources ----------------------------------------------------------------------

BOOL CString::LoadStringFrom(HINSTANCE hFirst, UINT nID)
{
    return LoadString(AfxFindStringResourceHandle(hFirst, nID), nID);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID)
{
    // The wide form gives the length without copying; the text is then converted to
    // the ANSI code page by the 8-bit function itself.
    const WCHAR* p = NULL;
    int len = ::LoadStringW(hInstance, nID, reinterpret_cast<LPWSTR>(&p), 0);
    if (len <= 0) {
        Empty();
        return FALSE;
    }
    int size = len * 2 + 1;  // an ANSI character takes at most two bytes
    LPSTR buf = GetBuffer(size);
    int got = ::LoadStringA(hInstance, nID, buf, size + 1);
    ReleaseBuffer(got > 0 ? got : 0);
    return got > 0;
}

// --- buffer access --------------------------------------------------------------------

LPSTR CString::GetBuffer(int nMinBufLength)
{
    CStringData* pData = GetData();
    if (pData->nRefs > 1 || pData->nRefs < 0 || nMinBufLength > pData->nAllocLength) {
        int oldLen = pData->nDataLength;
        if (nMinBufLength < oldLen)
            nMinBufLength = oldLen;
        if (nMinBufLength <= 0)
            return m_pchData;  // the empty string's zero; nothing may be written
        AllocBuffer(nMinBufLength);
        memcpy(m_pchData, pData->data(), oldLen + 1);
        GetData()->nDataLength = oldLen;
        Release(pData);
    }
    return m_pchData;
}

LPSTR CString::GetBufferSetLength(int nNewLength)
{
    GetBuffer(nNewLength);
    if (GetData()->nRefs >= 0) {
        GetData()->nDataLength = nNewLength;
        m_pchData[nNewLength] = '\0';
    }
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    CopyBeforeWrite();
    CStringData* pData = GetData();
    if (pData->nRefs < 0)
        return;
    if (nNewLength < 0)
        nNewLength = (int)strnlen(m_pchData, pData->nAllocLength);
    if (nNewLength > pData->nAllocLength)
        nNewLength = pData->nAllocLength;
    pData->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

void CString::FreeExtra()
{
    if (GetData()->nDataLength != GetData()->nAllocLength && GetData()->nRefs >= 0) {
        CString copy(m_pchData, GetLength());
        *this = copy;
    }
}

LPSTR CString::LockBuffer() { return GetBuffer(0); }

void CString::UnlockBuffer() {}

void CString::AnsiToOem()
{
    CopyBeforeWrite();
    if (!IsEmpty())
        CharToOemBuffA(m_pchData, m_pchData, GetLength());
}

void CString::OemToAnsi()
{
    CopyBeforeWrite();
    if (!IsEmpty())
        OemToCharBuffA(m_pchData, m_pchData, GetLength());
}
