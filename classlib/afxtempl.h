// Collection templates: CArray (growable array of values) and CList (doubly linked
// list of values reached through POSITION). The typed collections of afxcoll.h are
// built on them. Storage comes from the C run-time heap that every module shares, so a
// collection may be filled in one module and emptied in another.
#pragma once
#include "afxobject.h"
#include <new>
#include <stdlib.h>
#include <string.h>

CLASSLIB_API void AfxThrowMemoryException();

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() {}
    ~CArray() { RemoveAll(); }

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    BOOL IsEmpty() const { return m_nSize == 0; }

    // nGrowBy -1 keeps the current growth step (0: grow by a growing amount).
    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        if (nNewSize < 0)
            nNewSize = 0;
        if (nNewSize > m_nMaxSize) {
            int grow = m_nGrowBy;
            if (grow == 0)
                grow = (m_nSize / 8 < 4) ? 4 : (m_nSize / 8 > 1024 ? 1024 : m_nSize / 8);
            int newMax = m_nMaxSize + grow;
            if (newMax < nNewSize)
                newMax = nNewSize;
            Reallocate(newMax);
        }
        for (int i = m_nSize; i < nNewSize; ++i)
            new (&m_pData[i]) TYPE();
        for (int i = nNewSize; i < m_nSize; ++i)
            m_pData[i].~TYPE();
        m_nSize = nNewSize;
    }
    void FreeExtra()
    {
        if (m_nSize != m_nMaxSize)
            Reallocate(m_nSize);
    }
    void RemoveAll()
    {
        for (int i = 0; i < m_nSize; ++i)
            m_pData[i].~TYPE();
        free(m_pData);
        m_pData = NULL;
        m_nSize = m_nMaxSize = 0;
    }

    // Indexes outside the array are a programming error; they are checked so that
    // such an error stops at once instead of corrupting the heap.
    const TYPE& GetAt(int nIndex) const { return m_pData[Checked(nIndex)]; }
    TYPE& GetAt(int nIndex) { return m_pData[Checked(nIndex)]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_pData[Checked(nIndex)]; }
    const TYPE& ElementAt(int nIndex) const { return m_pData[Checked(nIndex)]; }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }
    const TYPE& operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }

    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            Checked(nIndex);
        TYPE value(newElement);  // the argument may live in this array
        if (nIndex >= m_nSize)
            SetSize(nIndex + 1);
        m_pData[nIndex] = value;
    }
    int Add(ARG_TYPE newElement)
    {
        int index = m_nSize;
        SetAtGrow(index, newElement);
        return index;
    }
    int Append(const CArray& src)
    {
        int old = m_nSize;
        if (&src == this) {
            CArray copy;
            copy.Copy(src);
            return Append(copy);
        }
        SetSize(m_nSize + src.m_nSize);
        for (int i = 0; i < src.m_nSize; ++i)
            m_pData[old + i] = src.m_pData[i];
        return old;
    }
    void Copy(const CArray& src)
    {
        if (&src == this)
            return;
        SetSize(src.m_nSize);
        for (int i = 0; i < src.m_nSize; ++i)
            m_pData[i] = src.m_pData[i];
    }

    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        if (nIndex < 0)
            Checked(nIndex);
        if (nCount <= 0)
            return;
        TYPE value(newElement);
        if (nIndex >= m_nSize) {
            SetSize(nIndex + nCount);
        } else {
            int oldSize = m_nSize;
            SetSize(m_nSize + nCount);
            // Items are moved as bytes; the slots they leave are built afresh.
            for (int i = oldSize; i < m_nSize; ++i)
                m_pData[i].~TYPE();
            memmove((void*)&m_pData[nIndex + nCount], (void*)&m_pData[nIndex], (oldSize - nIndex) * sizeof(TYPE));
            for (int i = nIndex; i < nIndex + nCount; ++i)
                new (&m_pData[i]) TYPE();
        }
        for (int i = nIndex; i < nIndex + nCount; ++i)
            m_pData[i] = value;
    }
    void InsertAt(int nStartIndex, const CArray* pNewArray)
    {
        if (pNewArray == NULL || pNewArray->m_nSize == 0)
            return;
        CArray copy;
        copy.Copy(*pNewArray);
        InsertAt(nStartIndex, copy.m_pData[0], copy.m_nSize);
        for (int i = 0; i < copy.m_nSize; ++i)
            m_pData[nStartIndex + i] = copy.m_pData[i];
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > m_nSize) {
            Checked(-1);
            return;
        }
        for (int i = nIndex; i < nIndex + nCount; ++i)
            m_pData[i].~TYPE();
        memmove((void*)&m_pData[nIndex], (void*)&m_pData[nIndex + nCount], (m_nSize - nIndex - nCount) * sizeof(TYPE));
        m_nSize -= nCount;
    }

protected:
    TYPE* m_pData = NULL;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;

private:
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int Checked(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nSize)
            RaiseException(EXCEPTION_ARRAY_BOUNDS_EXCEEDED, EXCEPTION_NONCONTINUABLE, 0, NULL);
        return nIndex;
    }
    void Reallocate(int newMax)
    {
        // Items are moved as bytes (the classes kept in collections do not point into
        // themselves).
        TYPE* p = static_cast<TYPE*>(realloc((void*)m_pData, (size_t)(newMax > 0 ? newMax : 1) * sizeof(TYPE)));
        if (p == NULL)
            AfxThrowMemoryException();
        m_pData = p;
        m_nMaxSize = newMax;
    }
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    explicit CList(int nBlockSize = 10) { (void)nBlockSize; }
    ~CList() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return Node(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return Node(m_pNodeHead)->data; }
    TYPE& GetTail() { return Node(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return Node(m_pNodeTail)->data; }

    TYPE RemoveHead()
    {
        CNode* node = Node(m_pNodeHead);
        TYPE value(node->data);
        FreeNode(node);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* node = Node(m_pNodeTail);
        TYPE value(node->data);
        FreeNode(node);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(Pos(m_pNodeHead), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(Pos(m_pNodeTail), newElement); }
    void AddHead(const CList* pNewList)
    {
        for (CNode* n = pNewList->m_pNodeTail; n != NULL; n = n->pPrev)
            AddHead(n->data);
    }
    void AddTail(const CList* pNewList)
    {
        for (CNode* n = pNewList->m_pNodeHead; n != NULL; n = n->pNext)
            AddTail(n->data);
    }
    void RemoveAll()
    {
        CNode* n = m_pNodeHead;
        while (n != NULL) {
            CNode* next = n->pNext;
            n->data.~TYPE();
            free(n);
            n = next;
        }
        m_pNodeHead = m_pNodeTail = NULL;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return Pos(m_pNodeHead); }
    POSITION GetTailPosition() const { return Pos(m_pNodeTail); }
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* n = Node(rPosition);
        rPosition = Pos(n->pNext);
        return n->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* n = Node(rPosition);
        rPosition = Pos(n->pNext);
        return n->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* n = Node(rPosition);
        rPosition = Pos(n->pPrev);
        return n->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* n = Node(rPosition);
        rPosition = Pos(n->pPrev);
        return n->data;
    }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    void RemoveAt(POSITION position) { FreeNode(Node(position)); }

    // A null position inserts at the head (InsertBefore) or at the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* after = position ? Node(position) : m_pNodeHead;
        CNode* n = NewNode(newElement);
        n->pNext = after;
        n->pPrev = after ? after->pPrev : m_pNodeTail;
        Link(n);
        return Pos(n);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* before = position ? Node(position) : m_pNodeTail;
        CNode* n = NewNode(newElement);
        n->pPrev = before;
        n->pNext = before ? before->pNext : m_pNodeHead;
        Link(n);
        return Pos(n);
    }

    // Searches from the item after startAfter (from the head when null); null when absent.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const
    {
        CNode* n = startAfter ? Node(startAfter)->pNext : m_pNodeHead;
        for (; n != NULL; n = n->pNext)
            if (n->data == searchValue)
                return Pos(n);
        return NULL;
    }
    POSITION FindIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return NULL;
        CNode* n = m_pNodeHead;
        while (nIndex-- > 0)
            n = n->pNext;
        return Pos(n);
    }

protected:
    CNode* m_pNodeHead = NULL;
    CNode* m_pNodeTail = NULL;
    int m_nCount = 0;

private:
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    static POSITION Pos(CNode* n) { return reinterpret_cast<POSITION>(n); }
    static CNode* Node(POSITION p)
    {
        // A null position is a programming error; stop at once rather than read through it.
        if (p == NULL)
            RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, NULL);
        return reinterpret_cast<CNode*>(p);
    }
    CNode* Node(CNode* n) const { return Node(Pos(n)); }
    CNode* NewNode(ARG_TYPE value)
    {
        CNode* n = static_cast<CNode*>(malloc(sizeof(CNode)));
        if (n == NULL)
            AfxThrowMemoryException();
        try {
            new (&n->data) TYPE(value);
        } catch (...) {
            free(n);
            throw;
        }
        return n;
    }
    void Link(CNode* n)
    {
        if (n->pPrev)
            n->pPrev->pNext = n;
        else
            m_pNodeHead = n;
        if (n->pNext)
            n->pNext->pPrev = n;
        else
            m_pNodeTail = n;
        ++m_nCount;
    }
    void FreeNode(CNode* n)
    {
        if (n->pPrev)
            n->pPrev->pNext = n->pNext;
        else
            m_pNodeHead = n->pNext;
        if (n->pNext)
            n->pNext->pPrev = n->pPrev;
        else
            m_pNodeTail = n->pPrev;
        --m_nCount;
        n->data.~TYPE();
        free(n);
    }
};

// Hash values of map keys.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    DWORD_PTR v = (DWORD_PTR)key;
    return (UINT)(v ^ (v >> 4));  // pointers are aligned: their low bits say little
}
template <>
inline UINT HashKey<LPCSTR>(LPCSTR key)
{
    UINT h = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); p && *p; ++p)
        h = (h << 5) + h + *p;
    return h;
}

// Hash map from keys to values; the order of GetNextAssoc is not defined.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
protected:
    struct CAssoc
    {
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    explicit CMap(int nBlockSize = 10) { (void)nBlockSize; }
    ~CMap() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }

    // Sets the number of hash buckets; only while the map is empty.
    void InitHashTable(UINT hashSize)
    {
        if (m_nCount != 0 || hashSize == 0)
            return;
        free(m_pHashTable);
        m_pHashTable = NULL;
        m_nHashTableSize = hashSize;
    }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        CAssoc* a = Find(key);
        if (a == NULL)
            return FALSE;
        rValue = a->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key)
    {
        CAssoc* a = Find(key);
        if (a != NULL)
            return a->value;
        if (m_pHashTable == NULL) {
            m_pHashTable = static_cast<CAssoc**>(calloc(m_nHashTableSize, sizeof(CAssoc*)));
            if (m_pHashTable == NULL)
                AfxThrowMemoryException();
        }
        a = static_cast<CAssoc*>(malloc(sizeof(CAssoc)));
        if (a == NULL)
            AfxThrowMemoryException();
        try {
            new (&a->key) KEY(key);
            new (&a->value) VALUE();
        } catch (...) {
            free(a);
            throw;
        }
        a->nHashValue = HashKey<ARG_KEY>(key) % m_nHashTableSize;
        a->pNext = m_pHashTable[a->nHashValue];
        m_pHashTable[a->nHashValue] = a;
        ++m_nCount;
        return a->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            return FALSE;
        CAssoc** link = &m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize];
        for (CAssoc* a = *link; a != NULL; link = &a->pNext, a = a->pNext) {
            if (a->key == key) {
                *link = a->pNext;
                Destroy(a);
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        if (m_pHashTable != NULL) {
            for (UINT i = 0; i < m_nHashTableSize; ++i) {
                CAssoc* a = m_pHashTable[i];
                while (a != NULL) {
                    CAssoc* next = a->pNext;
                    Destroy(a);
                    a = next;
                }
            }
            free(m_pHashTable);
            m_pHashTable = NULL;
        }
        m_nCount = 0;
    }

    // Position of the first association; null when the map is empty.
    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : reinterpret_cast<POSITION>(First(0)); }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        CAssoc* a = reinterpret_cast<CAssoc*>(rNextPosition);
        if (a == NULL)
            RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, NULL);
        rKey = a->key;
        rValue = a->value;
        CAssoc* next = a->pNext ? a->pNext : First(a->nHashValue + 1);
        rNextPosition = reinterpret_cast<POSITION>(next);
    }

protected:
    CAssoc** m_pHashTable = NULL;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;

private:
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    CAssoc* Find(ARG_KEY key) const
    {
        if (m_pHashTable == NULL)
            return NULL;
        for (CAssoc* a = m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize]; a != NULL; a = a->pNext)
            if (a->key == key)
                return a;
        return NULL;
    }
    CAssoc* First(UINT bucket) const
    {
        for (UINT i = bucket; m_pHashTable != NULL && i < m_nHashTableSize; ++i)
            if (m_pHashTable[i] != NULL)
                return m_pHashTable[i];
        return NULL;
    }
    static void Destroy(CAssoc* a)
    {
        a->key.~KEY();
        a->value.~VALUE();
        free(a);
    }
};
