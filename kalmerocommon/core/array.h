// Containers of the common library and the base of every persistent object.
//
//   TDirectArray<T>        growable array of values held by value in one heap block
//   CPArray, TIndirectArray<T>
//                          arrays of object pointers; in delete mode 1 they own the objects
//   CRoot                  base of everything the object stream (idstream.h) stores
//   TIdPtrArray_predloha<T>, TIdPtrArray<T>
//                          pointer lists kept sorted by the items' own operators;
//                          TIdPtrArray is persistent as class 5001
//
// The program throws no exceptions: an array keeps an error state instead. The first error
// stays until ResetState(); while it is there every change is refused (with a trace) but the
// items stay readable. A bad index is a programming error and ends the program through the
// fatal trace.
//
// Items are moved as bytes: T must be a value that may be copied by copying its bytes
// (numbers, pointers, plain records). The only cleanup an item gets is DisposeItem.
#pragma once

#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <type_traits>

#include "afx.h"
#include "trace.h"

// Error states of an array (the values of TDirectArray::State).
enum
{
    etNone = 0,
    etLowMemory = 1,
    etUnknownIndex = 2,
    etBadInsert = 3,
    etBadDispose = 4,
    etDestructed = 5,
};

// The name of a state as the traces write it ("etNone", ...); any other value as a decimal
// number in the given buffer.
const char* ArrayStateText(unsigned long state, char (&buffer)[16]);

template <class T>
class TDirectArray
{
public:
    unsigned long State;  // etNone, or the first error
    int Count;            // items held, 0 to Available
    T* Data;              // Available slots (malloc/realloc/free); null before the first block
    int Available;        // slots allocated
    int Base;             // initial slots, and the size the array returns to when emptied
    int Delta;            // slots added by one enlargement, removed by one reduction

    TDirectArray(int base, int delta);
    virtual ~TDirectArray() { Destroy(); }

    virtual void Error(int state);
    // Releases one item in place before it is dropped; nothing for plain values.
    virtual void DisposeItem(T* item) { (void)item; }
    // Kept as a slot of its own so that the table of virtual functions has its fixed shape.
    virtual int Reserved(int value) { (void)value; return 0; }

    int Add(const T& item);
    void Insert(int index, const T& item);
    T& At(int index) { return Slot(index); }
    const T& At(int index) const { return const_cast<TDirectArray*>(this)->Slot(index); }
    T& operator[](int index) { return Slot(index); }
    void Detach(int index);
    void Delete(int index);
    void DetachAll();
    void DeleteAll();
    void ResetState();

    TDirectArray(const TDirectArray&) = delete;
    TDirectArray& operator=(const TDirectArray&) = delete;

protected:
    void Enlarge();
    void Reduce();
    void Move(int direction, int from, int n);
    void Destroy();

private:
    bool Guard();
    T& Slot(int index);
    bool HoldsAddress(const T* item, int first, int last) const;
    bool Resize(int slots);
    void Remove(int index, bool dispose);
    void ReturnToBase();
};

// ---------------------------------------------------------------------------------------
// Pointer arrays

// Array of object pointers. DeleteMode 1: the objects belong to the array (only a
// TIndirectArray knows how to delete them; CPArray by itself deletes nothing).
class CPArray : public TDirectArray<void*>
{
public:
    int DeleteMode;

    CPArray(int base, int delta, int deleteMode) : TDirectArray<void*>(base, delta), DeleteMode(deleteMode) {}
    ~CPArray() { Destroy(); }
};

template <class T>
class TIndirectArray : public CPArray
{
public:
    TIndirectArray(int base, int delta, int deleteMode) : CPArray(base, delta, deleteMode) {}
    // Destroy runs here while this class's DisposeItem is in force, so that in delete mode 1
    // the objects still referenced are deleted; the base destructors then find etDestructed.
    ~TIndirectArray() { Destroy(); }

    void DisposeItem(void** item) override
    {
        if (DeleteMode == 1 && *item != nullptr)
        {
            T* object = static_cast<T*>(*item);
            *item = nullptr;
            delete object;
        }
    }

    int Add(T* const& item) { return CPArray::Add(reinterpret_cast<void* const&>(item)); }
    void Insert(int index, T* const& item) { CPArray::Insert(index, reinterpret_cast<void* const&>(item)); }
    T*& At(int index) { return reinterpret_cast<T*&>(CPArray::At(index)); }
    T* At(int index) const { return static_cast<T*>(CPArray::At(index)); }
    T*& operator[](int index) { return At(index); }
};

// ---------------------------------------------------------------------------------------
// Persistence

class CIdStream;

// Base of every object the object stream stores. The stream frames an object by the class
// identifier that the object answers; serialization of the class library is not used.
class CRoot : public CObject
{
public:
    CRoot() {}
    ~CRoot() override {}
    void Serialize(CArchive& ar) override { (void)ar; }
    void AssertValid() const override {}
    void Dump(CDumpContext& dc) const override { (void)dc; }

    virtual WORD GetClassID() const = 0;
};

// What the stored form of a list needs of a list, whatever its element type. Reading and
// writing a list go through these, so the class 5001 registration of any element type
// reads correctly into a list of any other (the stream's Get fills existing lists).
class CIdPtrArrayBase : public CRoot
{
public:
    // The items as plain pointers (count, state, the appending Add).
    virtual CPArray& Items() = 0;
    // The item as an object of the stream; null when the element type is not persistent.
    virtual const CRoot* ItemAsRoot(int index) const = 0;
    // Appends an object read from a file after checking that it is of the element type;
    // -1 when the array refused it, -2 when it is of another type (it stays the caller's).
    virtual int AddLoaded(CRoot* object) = 0;
};

// Body of the stored form of a list: count (4 bytes) and the items as object records.
BOOL IdPtrArrayLoad(CRoot* list, CIdStream& stream);
BOOL IdPtrArrayStore(const CRoot* list, CIdStream& stream);

// List of object pointers in ascending order of T's operators: item > element and
// element == item, both on the objects. Equal items are refused.
template <class T>
class TIdPtrArray_predloha : public CIdPtrArrayBase
{
public:
    TIndirectArray<T> Array;
    int& Count;

    TIdPtrArray_predloha(int base, int delta, int deleteMode) : Array(base, delta, deleteMode), Count(Array.Count) {}

    // 1 with the index of the equal item; 0 with the index where the item belongs.
    BOOL Find(T* item, int* position);
    // Inserts the item at its place and returns the index; -1 when nothing was inserted.
    int Add(T* item);

    CPArray& Items() override { return Array; }
    const CRoot* ItemAsRoot(int index) const override
    {
        if constexpr (std::is_base_of<CRoot, T>::value)
            return static_cast<const CRoot*>(Array.At(index));
        else
            return nullptr;
    }
    int AddLoaded(CRoot* object) override
    {
        T* item = dynamic_cast<T*>(object);
        if (item == nullptr) return -2;
        return Array.Add(item);
    }
};

template <class T>
class TIdPtrArray : public TIdPtrArray_predloha<T>
{
public:
    enum { ClassID = 5001 };

    TIdPtrArray(int base, int delta, int deleteMode) : TIdPtrArray_predloha<T>(base, delta, deleteMode) {}

    WORD GetClassID() const override { return ClassID; }

    // The functions registered for class 5001. A list made while reading owns its items.
    static CRoot* New() { return new TIdPtrArray<T>(10, 1, 1); }
    static BOOL Load(CRoot* list, CIdStream& stream) { return IdPtrArrayLoad(list, stream); }
    static BOOL Store(const CRoot* list, CIdStream& stream) { return IdPtrArrayStore(list, stream); }
};

// =======================================================================================
// TDirectArray

template <class T>
TDirectArray<T>::TDirectArray(int base, int delta)
{
    if (base <= 0)
    {
        TRACE_ERROR("this->Base is less or equal to zero, correcting to 1.");
        base = 1;
    }
    if (delta <= 0)
    {
        TRACE_ERROR("this->Delta is less or equal to zero, correcting to 1.");
        delta = 1;
    }
    Base = base;
    Delta = delta;
    State = etNone;
    Count = 0;
    Available = 0;
    Data = nullptr;
    if ((size_t)base <= SIZE_MAX / sizeof(T))
        Data = static_cast<T*>(malloc((size_t)base * sizeof(T)));
    if (Data != nullptr)
        Available = base;
    else
    {
        TRACE_ERROR("Out of memory.");
        Error(etLowMemory);
    }
}

template <class T>
void TDirectArray<T>::Error(int state)
{
    if (State == etNone)
    {
        State = (unsigned long)state;
        return;
    }
    char name[16];
    TRACE_ERROR("Incorrect call to Error method (State = " << ArrayStateText(State, name) << ").");
}

template <class T>
void TDirectArray<T>::ResetState()
{
    State = etNone;
    TRACE_INFO("Array state reset (TDirectArray).");
}

template <class T>
bool TDirectArray<T>::Guard()
{
    if (State == etNone) return true;
    char name[16];
    TRACE_ERROR("Incorrect call to array method (this->State = " << ArrayStateText(State, name) << ").");
    return false;
}

template <class T>
bool TDirectArray<T>::HoldsAddress(const T* item, int first, int last) const
{
    if (Data == nullptr || first > last) return false;
    uintptr_t address = reinterpret_cast<uintptr_t>(item);
    uintptr_t begin = reinterpret_cast<uintptr_t>(Data + first);
    uintptr_t end = reinterpret_cast<uintptr_t>(Data + last + 1);
    return address >= begin && address < end;
}

// Reallocates the block to the given number of slots; false (block unchanged) on failure.
template <class T>
bool TDirectArray<T>::Resize(int slots)
{
    if (slots <= 0)
    {
        free(Data);
        Data = nullptr;
        return true;
    }
    if ((size_t)slots > SIZE_MAX / sizeof(T)) return false;
    T* block = static_cast<T*>(realloc(static_cast<void*>(Data), (size_t)slots * sizeof(T)));
    if (block == nullptr) return false;
    Data = block;
    return true;
}

template <class T>
void TDirectArray<T>::Enlarge()
{
    if (!Guard()) return;
    if (Available > INT_MAX - Delta || !Resize(Available + Delta))
    {
        TRACE_ERROR("Low memory for array enlargement.");
        Error(etLowMemory);
        return;
    }
    Available += Delta;
}

template <class T>
void TDirectArray<T>::Reduce()
{
    if (!Guard()) return;
    if (!Resize(Available - Delta))
    {
        TRACE_ERROR("Low memory for operations related to array reducing.");
        Error(etLowMemory);
        return;
    }
    Available -= Delta;
}

template <class T>
void TDirectArray<T>::Move(int direction, int from, int n)
{
    if (direction == 1)
    {
        if (Available == Count)
        {
            Enlarge();
            if (State != etNone) return;
        }
        if (n > 0) memmove(static_cast<void*>(Data + from + 1), static_cast<const void*>(Data + from), (size_t)n * sizeof(T));
    }
    else if (n > 0)
        memmove(static_cast<void*>(Data + from - 1), static_cast<const void*>(Data + from), (size_t)n * sizeof(T));
}

template <class T>
T& TDirectArray<T>::Slot(int index)
{
    if (index < 0 || index >= Count)
    {
        TRACE_C("Index is out of range (index = " << index << ", Count = " << Count << ").");
        Error(etUnknownIndex);
        return Data[0];
    }
    return Data[index];
}

template <class T>
int TDirectArray<T>::Add(const T& item)
{
    if (!Guard()) return -1;
    if (Count == Available)
    {
        // Growing may move the block, and with it the item being copied.
        if (HoldsAddress(&item, 0, Count - 1))
        {
            TRACE_C("Added item could become invalid during operation.");
            return -1;
        }
        Enlarge();
        if (State != etNone) return -1;
    }
    Count += 1;
    memcpy(static_cast<void*>(&(*this)[Count - 1]), static_cast<const void*>(&item), sizeof(T));
    return Count - 1;
}

template <class T>
void TDirectArray<T>::Insert(int index, const T& item)
{
    if (!Guard()) return;
    if (Count == Available)
    {
        if (HoldsAddress(&item, 0, Count - 1))
        {
            TRACE_C("Inserted item could become invalid during operation.");
            return;
        }
    }
    else if (HoldsAddress(&item, index + 1, Count - 1))
    {
        TRACE_C("Inserted item will change value during operation.");
        return;
    }
    if (index < 0 || index > Count)
    {
        TRACE_C("Attempt to insert item out of array range.");
        Error(etBadInsert);
        return;
    }
    Move(1, index, Count - index);
    if (State != etNone) return;
    Count += 1;
    memcpy(static_cast<void*>(&(*this)[index]), static_cast<const void*>(&item), sizeof(T));
}

template <class T>
void TDirectArray<T>::Remove(int index, bool dispose)
{
    if (!Guard()) return;
    if (index < 0 || index >= Count)
    {
        if (dispose)
            TRACE_C("Attempt to delete item out of array range. index = " << index << ", count = " << Count);
        else
            TRACE_C("Attempt to detach item out of array range. index = " << index << ", count = " << Count);
        return;
    }
    if (dispose) DisposeItem(Data + index);
    Move(0, index + 1, Count - index - 1);
    Count -= 1;
    // Give back one step as soon as the items fit into one step less.
    if (Available > Base && Available - Delta == Count) Reduce();
}

template <class T>
void TDirectArray<T>::Detach(int index)
{
    Remove(index, false);
}

template <class T>
void TDirectArray<T>::Delete(int index)
{
    Remove(index, true);
}

template <class T>
void TDirectArray<T>::ReturnToBase()
{
    if (Available == Base) return;
    if (!Resize(Base))
    {
        TRACE_ERROR("Low memory for operations related to item destruction.");
        Error(etLowMemory);
        return;
    }
    Available = Base;
}

template <class T>
void TDirectArray<T>::DeleteAll()
{
    if (State != etNone || Count <= 0) return;
    for (int i = 0; i < Count; i++) DisposeItem(Data + i);
    Count = 0;
    ReturnToBase();
}

template <class T>
void TDirectArray<T>::DetachAll()
{
    if (State != etNone || Count <= 0) return;
    Count = 0;
    ReturnToBase();
}

template <class T>
void TDirectArray<T>::Destroy()
{
    if (State == etDestructed) return;
    if (State != etNone)
    {
        Guard();
        return;
    }
    if (Data != nullptr)
    {
        for (int i = 0; i < Count; i++) DisposeItem(Data + i);
        free(Data);
        Data = nullptr;
        Count = 0;
        Available = 0;
        State = etDestructed;
    }
}

// =======================================================================================
// TIdPtrArray_predloha

template <class T>
BOOL TIdPtrArray_predloha<T>::Find(T* item, int* position)
{
    if (Count == 0)
    {
        *position = 0;
        return FALSE;
    }
    int low = 0, high = Count - 1, middle = 0;
    bool found = false;
    do
    {
        middle = (low + high) / 2;
        if (*item > *Array.At(middle))
            low = middle + 1;
        else
            high = middle - 1;
        found = (*Array.At(middle) == *item);
    } while (!found && high >= low);
    *position = found ? middle : low;
    return found ? TRUE : FALSE;
}

template <class T>
int TIdPtrArray_predloha<T>::Add(T* item)
{
    if (Array.State != etNone) return -1;
    int position = 0;
    if (Find(item, &position))
    {
        AfxMessageBox("Pokus o vlozeni jiz existujiciho prvku", MB_OK);
        Array.Error(etBadInsert);
        return -1;
    }
    Array.Insert(position, item);
    return Array.State == etNone ? position : -1;
}
