// CObject, run-time class information and the base exceptions.
#include "afxobject.h"
#include "afxseams.h"
#include <string.h>
#include <new>

// CObject has no base; its description is written out by hand.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL, NULL};

CRuntimeClass* CObject::GetThisClass() { return &CObject::classCObject; }

CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::classCObject; }

CObject::~CObject() {}

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext&) const {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

// --- CRuntimeClass ---------------------------------------------------------------------

namespace {
CRuntimeClass* firstClass = NULL;  // chain of classes creatable by name
SRWLOCK classLock = SRWLOCK_INIT;
}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass)
{
    AcquireSRWLockExclusive(&classLock);
    pNewClass->m_pNextClass = firstClass;
    firstClass = pNewClass;
    ReleaseSRWLockExclusive(&classLock);
}

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == NULL)
        return NULL;
    try {
        return m_pfnCreateObject();
    } catch (std::bad_alloc&) {
        // Only caught for the library's own classes: an exception from another module's
        // creation function cannot reach this frame.
        return NULL;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == NULL)
        return FALSE;
    for (const CRuntimeClass* p = this; p != NULL; p = p->GetBaseClass())
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    AcquireSRWLockExclusive(&classLock);
    CRuntimeClass* p = firstClass;
    while (p != NULL && strcmp(p->m_lpszClassName, lpszClassName) != 0)
        p = p->m_pNextClass;
    ReleaseSRWLockExclusive(&classLock);
    return p;
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    CRuntimeClass* p = FromName(lpszClassName);
    return p ? p->CreateObject() : NULL;
}

// --- exceptions -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    char text[512];
    if (GetErrorMessage(text, sizeof text))
        return AfxMessageBox(text, nType);
    if (nMessageID != 0)
        return AfxMessageBox(nMessageID, nType);
    return AfxMessageBox("Neznámá chyba.", nType);
}

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    lstrcpynA(lpszError, "Nedostatek paměti.", nMaxError);
    return TRUE;
}

// Called from strings and collections in every module (also from templates compiled into
// the caller). An exception could not leave this library (each module has its own unwinder),
// and no caller could go on without the memory anyway: the process stops with a
// non-continuable STATUS_NO_MEMORY, which the crash handler of the program reports.
void AfxThrowMemoryException()
{
    RaiseException(STATUS_NO_MEMORY, EXCEPTION_NONCONTINUABLE, 0, NULL);
}
