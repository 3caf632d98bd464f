// The typed collections of the class library: arrays and lists of pointers, objects,
// strings and numbers. Each is a CObject with its own run-time class.
#pragma once
#include "afxtempl.h"
#include "afxstr.h"

#define AFX_DECLARE_COLLECTION(class_name, ...) \
    class CLASSLIB_API class_name : public __VA_ARGS__ \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        class_name() {} \
    };

AFX_DECLARE_COLLECTION(CPtrArray, CArray<void*, void*>)
AFX_DECLARE_COLLECTION(CObArray, CArray<CObject*, CObject*>)
AFX_DECLARE_COLLECTION(CByteArray, CArray<BYTE, BYTE>)
AFX_DECLARE_COLLECTION(CWordArray, CArray<WORD, WORD>)
AFX_DECLARE_COLLECTION(CDWordArray, CArray<DWORD, DWORD>)
AFX_DECLARE_COLLECTION(CUIntArray, CArray<UINT, UINT>)
AFX_DECLARE_COLLECTION(CPtrList, CList<void*, void*>)
AFX_DECLARE_COLLECTION(CObList, CList<CObject*, CObject*>)

class CLASSLIB_API CStringArray : public CArray<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringArray)
public:
    CStringArray() {}
    int Add(LPCSTR newElement) { return CArray::Add(CString(newElement)); }
    int Add(const CString& newElement) { return CArray::Add(newElement); }
};

class CLASSLIB_API CStringList : public CList<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}
    POSITION AddHead(LPCSTR newElement) { return CList::AddHead(CString(newElement)); }
    POSITION AddHead(const CString& newElement) { return CList::AddHead(newElement); }
    void AddHead(const CStringList* pNewList) { CList::AddHead(pNewList); }
    POSITION AddTail(LPCSTR newElement) { return CList::AddTail(CString(newElement)); }
    POSITION AddTail(const CString& newElement) { return CList::AddTail(newElement); }
    void AddTail(const CStringList* pNewList) { CList::AddTail(pNewList); }
    POSITION Find(LPCSTR searchValue, POSITION startAfter = NULL) const
    {
        return CList::Find(CString(searchValue), startAfter);
    }
};

// Text keys compare byte for byte (case matters).

AFX_DECLARE_COLLECTION(CMapPtrToPtr, CMap<void*, void*, void*, void*>)
AFX_DECLARE_COLLECTION(CMapWordToPtr, CMap<WORD, WORD, void*, void*>)
AFX_DECLARE_COLLECTION(CMapStringToPtr, CMap<CString, LPCSTR, void*, void*>)
AFX_DECLARE_COLLECTION(CMapStringToOb, CMap<CString, LPCSTR, CObject*, CObject*>)
AFX_DECLARE_COLLECTION(CMapStringToString, CMap<CString, LPCSTR, CString, LPCSTR>)
