// CObject, the root of the class library's persistent and dynamic classes, and its
// run-time class information.
//
// Objects cross module boundaries directly (exchange records, catalogue exports), so
// the layout of CObject is fixed: the vtable pointer and nothing else, with the virtual
// functions declared in exactly this order: GetRuntimeClass, destructor, Serialize,
// AssertValid, Dump. (This compiler gives the virtual destructor two adjacent vtable
// entries, complete and deleting; every module is built with the same compiler.)
// Do not add, remove or reorder virtual functions of CObject.
#pragma once
#include "afxdefs.h"

// Description of a class: its name, size, schema, how to make one and its base.
// The base is reached through a function so that descriptions in one module can name a
// base described in another module without run-time initialisation.
struct CLASSLIB_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                       // 0xFFFF: not serializable
    CObject* (*m_pfnCreateObject)();      // null: not creatable by name
    CRuntimeClass* (*m_pfnGetBaseClass)();
    CRuntimeClass* m_pNextClass;          // chain of classes registered by name

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : NULL; }

    // Classes made by IMPLEMENT_DYNCREATE/IMPLEMENT_SERIAL can be found and made by name.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    static CObject* CreateObject(LPCSTR lpszClassName);
};

// Adds a class to the by-name chain (done by IMPLEMENT_DYNCREATE/IMPLEMENT_SERIAL).
struct CLASSLIB_API AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

class CLASSLIB_API CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() {}

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    static CRuntimeClass* GetThisClass(); \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfnNew) \
    CRuntimeClass class_name::class##class_name = { \
        #class_name, (int)sizeof(class_name), schema, pfnNew, &base_class_name::GetThisClass, NULL }; \
    CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; } \
    CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* class_name::CreateObject() { return new class_name; } \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject) \
    static const AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* class_name::CreateObject() { return new class_name; } \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, &class_name::CreateObject) \
    static const AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);

// Checked downcast: null when the object is not of the class.
template <class T>
inline T* DYNAMIC_DOWNCAST_impl(CObject* p, CRuntimeClass* pClass)
{
    return (p != NULL && p->IsKindOf(pClass)) ? static_cast<T*>(p) : NULL;
}
#define DYNAMIC_DOWNCAST(class_name, object) \
    DYNAMIC_DOWNCAST_impl<class_name>(object, RUNTIME_CLASS(class_name))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

// Base of the error descriptions (CFileException, CArchiveException). The library throws
// none of them: they are filled on request (CFile::Open, GetLastFileError, ...). One made
// with new is released with Delete().
class CLASSLIB_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException() {}
    explicit CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
    void Delete();
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    // Shows the error through the message-box seam; returns the answer.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete = TRUE;
};

// Describes a heap without room (a string or collection could not grow).
class CLASSLIB_API CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() {}
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
};

// The heap has no room: stops the process (a non-continuable STATUS_NO_MEMORY structured
// exception); it does not return and throws nothing.
CLASSLIB_API void AfxThrowMemoryException();
