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

// Pointer collections that hand out typed pointers (BASE_CLASS is CPtrArray, CObArray,
// CPtrList or CObList).
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS
{
public:
    TYPE GetAt(int nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    TYPE& ElementAt(int nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
    void SetAt(int nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(int nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    int Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    void InsertAt(int nIndex, TYPE newElement, int nCount = 1) { BASE_CLASS::InsertAt(nIndex, newElement, nCount); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS
{
public:
    explicit CTypedPtrList(int nBlockSize = 10) : BASE_CLASS() { (void)nBlockSize; }
    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
    TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
};
