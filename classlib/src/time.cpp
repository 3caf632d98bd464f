// CTime: seconds since 1970 with the parts of the local time.
#include "afxtime.h"

CTime CTime::GetCurrentTime() { return CTime(_time64(NULL)); }

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm t = {};
    t.tm_year = nYear - 1900;
    t.tm_mon = nMonth - 1;
    t.tm_mday = nDay;
    t.tm_hour = nHour;
    t.tm_min = nMin;
    t.tm_sec = nSec;
    t.tm_isdst = nDST;
    m_time = _mktime64(&t);
}

CTime::CTime(const SYSTEMTIME& st, int nDST)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST) {}

CTime::CTime(const FILETIME& ft, int nDST)
{
    FILETIME local;
    SYSTEMTIME st;
    if (FileTimeToLocalFileTime(&ft, &local) && FileTimeToSystemTime(&local, &st))
        *this = CTime(st, nDST);
    else
        m_time = 0;
}

bool CTime::Local(struct tm& out) const
{
    struct tm* p = _localtime64(&m_time);
    if (p == NULL) {
        out = tm();
        return false;
    }
    out = *p;
    return true;
}

int CTime::GetYear() const { struct tm t; Local(t); return t.tm_year + 1900; }
int CTime::GetMonth() const { struct tm t; Local(t); return t.tm_mon + 1; }
int CTime::GetDay() const { struct tm t; Local(t); return t.tm_mday; }
int CTime::GetHour() const { struct tm t; Local(t); return t.tm_hour; }
int CTime::GetMinute() const { struct tm t; Local(t); return t.tm_min; }
int CTime::GetSecond() const { struct tm t; Local(t); return t.tm_sec; }
int CTime::GetDayOfWeek() const { struct tm t; Local(t); return t.tm_wday + 1; }

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm t;
    if (!Local(t))
        return FALSE;
    st.wYear = (WORD)(t.tm_year + 1900);
    st.wMonth = (WORD)(t.tm_mon + 1);
    st.wDay = (WORD)t.tm_mday;
    st.wHour = (WORD)t.tm_hour;
    st.wMinute = (WORD)t.tm_min;
    st.wSecond = (WORD)t.tm_sec;
    st.wDayOfWeek = (WORD)t.tm_wday;
    st.wMilliseconds = 0;
    return TRUE;
}

static CString FormatTm(const struct tm* t, LPCSTR pFormat)
{
    if (t == NULL || pFormat == NULL || *pFormat == '\0')
        return CString();
    char buf[512];
    size_t n = strftime(buf, sizeof buf, pFormat, t);
    return CString(buf, (int)n);
}

CString CTime::Format(LPCSTR pFormat) const { return FormatTm(_localtime64(&m_time), pFormat); }

CString CTime::FormatGmt(LPCSTR pFormat) const { return FormatTm(_gmtime64(&m_time), pFormat); }
