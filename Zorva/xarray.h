// The value and pointer lists that the exchange records carry inside them.
//
// The records cross module boundaries as plain memory, so their lists must have the
// layout of the common library's TDirectArray<T> (28 bytes: table pointer, State, Count,
// Data, Available, Base, Delta) and TIndirectArray<T> (32 bytes: the same and DeleteMode),
// with the same four virtual slots (destructor, Error, DisposeItem, a query answering 0).
// The common library's containers are not available to these records yet; this header is
// a copy with that layout and with their rules for growing, shrinking, emptying and the
// error state. It lives in its own namespace so that it can stand beside the common
// library's header; when the records move over to it, only the include and the
// namespace below change.
#pragma once

#include <windows.h>
#include <stdlib.h>
#include <string.h>
#include <stdio.h>

namespace xlist {

enum TArrayState : unsigned long
{
    etNone = 0,
    etLowMemory = 1,
    etUnknownIndex = 2,
    etBadInsert = 3,
    etBadDispose = 4,
    etDestructed = 5
};

// Trace of a list. There is no trace client in this module yet: the text goes to the
// debugger output, and tests can catch it through the hook.
typedef void (*ArrayTraceHook)(const char* text);
inline ArrayTraceHook& ArrayTraceHookRef()
{
    static ArrayTraceHook hook = nullptr;
    return hook;
}
inline void ArrayTrace(const char* text)
{
    if (ArrayTraceHookRef()) ArrayTraceHookRef()(text);
    OutputDebugStringA(text);
}
inline const char* ArrayStateName(unsigned long state, char* buffer, size_t size)
{
    static const char* const names[] = { "etNone", "etLowMemory", "etUnknownIndex",
                                         "etBadInsert", "etBadDispose", "etDestructed" };
    if (state < sizeof(names) / sizeof(names[0])) return names[state];
    snprintf(buffer, size, "%lu", state);
    return buffer;
}

template <class T>
class TDirectArray
{
public:
    TDirectArray(int base, int delta)
    {
        if (base <= 0) {
            ArrayTrace("this->Base is less or equal to zero, correcting to 1.");
            base = 1;
        }
        if (delta <= 0) {
            ArrayTrace("this->Delta is less or equal to zero, correcting to 1.");
            delta = 1;
        }
        State = etNone;
        Count = 0;
        Available = 0;
        Base = base;
        Delta = delta;
        Data = static_cast<T*>(malloc(sizeof(T) * (size_t)Base));
        if (Data) {
            Available = Base;
        } else {
            ArrayTrace("Out of memory.");
            Error(etLowMemory);
        }
    }
    virtual ~TDirectArray() { Destroy(); }

    // Records the first error; later ones are only traced.
    virtual void Error(int state)
    {
        if (State == etNone) {
            State = (unsigned long)state;
            return;
        }
        char text[96], number[16];
        snprintf(text, sizeof text, "Incorrect call to Error method (State = %s).",
                 ArrayStateName(State, number, sizeof number));
        ArrayTrace(text);
    }
    // Cleanup of one item in place before it is dropped; nothing for plain values.
    virtual void DisposeItem(T*) {}
    virtual int Query(int) { return 0; }

    int Add(const T& item)
    {
        if (!Guard()) return -1;
        if (Count == Available && Inside(&item, 0, Count)) {
            ArrayTrace("Added item could become invalid during operation.");
            return -1;
        }
        if (Count == Available) {
            Enlarge();
            if (State != etNone) return -1;
        }
        ++Count;
        memcpy(static_cast<void*>(&(*this)[Count - 1]), static_cast<const void*>(&item), sizeof(T));
        return Count - 1;
    }

    void Insert(int index, const T& item)
    {
        if (!Guard()) return;
        if (index < 0 || index > Count) {
            ArrayTrace("Attempt to insert item out of array range.");
            Error(etBadInsert);
            return;
        }
        if ((Count == Available && Inside(&item, 0, Count)) || Inside(&item, index + 1, Count)) {
            ArrayTrace("Inserted item could become invalid during operation.");
            return;
        }
        Move(1, index, Count - index);
        if (State != etNone) return;
        ++Count;
        memcpy(static_cast<void*>(&Data[index]), static_cast<const void*>(&item), sizeof(T));
    }

    T& At(int index) { return Slot(index); }
    T& operator[](int index) { return Slot(index); }
    const T& At(int index) const { return const_cast<TDirectArray*>(this)->Slot(index); }

    void Detach(int index) { Remove(index, false); }
    void Delete(int index) { Remove(index, true); }
    void DetachAll() { Empty(false); }
    void DeleteAll() { Empty(true); }

    void ResetState()
    {
        State = etNone;
        ArrayTrace("Array state reset (TDirectArray).");
    }

    unsigned long State;
    int Count;
    T* Data;
    int Available;
    int Base;
    int Delta;

protected:
    void Enlarge()
    {
        if (!Guard()) return;
        T* block = static_cast<T*>(realloc(static_cast<void*>(Data), sizeof(T) * (size_t)(Available + Delta)));
        if (!block) {
            ArrayTrace("Low memory for array enlargement.");
            Error(etLowMemory);
            return;
        }
        Data = block;
        Available += Delta;
    }

    void Reduce()
    {
        if (!Guard()) return;
        T* block = static_cast<T*>(realloc(static_cast<void*>(Data), sizeof(T) * (size_t)(Available - Delta)));
        if (!block) {
            ArrayTrace("Low memory for operations related to array reducing.");
            Error(etLowMemory);
            return;
        }
        Data = block;
        Available -= Delta;
    }

    void Move(int direction, int from, int n)
    {
        if (direction == 1) {
            if (Available == Count) {
                Enlarge();
                if (State != etNone) return;
            }
            if (n > 0) memmove(static_cast<void*>(&Data[from + 1]), static_cast<void*>(&Data[from]), sizeof(T) * (size_t)n);
        } else if (n > 0) {
            memmove(static_cast<void*>(&Data[from - 1]), static_cast<void*>(&Data[from]), sizeof(T) * (size_t)n);
        }
    }

    // Every level of a derived list runs this in its own destructor, so that its own
    // DisposeItem releases the items; the levels below then find etDestructed.
    void Destroy()
    {
        if (State == etDestructed) return;
        if (State != etNone) {
            GuardTrace();
            return;
        }
        if (Data) {
            for (int i = 0; i < Count; ++i) DisposeItem(&Data[i]);
            free(static_cast<void*>(Data));
            Data = nullptr;
        }
        Count = 0;
        State = etDestructed;
    }

private:
    bool Guard()
    {
        if (State == etNone) return true;
        GuardTrace();
        return false;
    }
    void GuardTrace()
    {
        char text[96], number[16];
        snprintf(text, sizeof text, "Incorrect call to array method (this->State = %s).",
                 ArrayStateName(State, number, sizeof number));
        ArrayTrace(text);
    }
    bool Inside(const T* item, int first, int end) const
    {
        return Data && first < end && item >= Data + first && item < Data + end;
    }
    T& Slot(int index)
    {
        if (index >= 0 && index < Count) return Data[index];
        char text[96];
        snprintf(text, sizeof text, "Index is out of range (index = %d, Count = %d).", index, Count);
        ArrayTrace(text);
        Error(etUnknownIndex);
        return Data[0];
    }
    void Remove(int index, bool dispose)
    {
        if (!Guard()) return;
        if (index < 0 || index >= Count) {
            char text[96];
            snprintf(text, sizeof text, "Attempt to %s item out of array range. index = %d, count = %d",
                     dispose ? "delete" : "detach", index, Count);
            ArrayTrace(text);
            return;
        }
        if (dispose) DisposeItem(&Data[index]);
        Move(0, index + 1, Count - index - 1);
        --Count;
        if (Available > Base && Available - Delta == Count) Reduce();
    }
    void Empty(bool dispose)
    {
        if (State != etNone || Count <= 0) return;
        if (dispose)
            for (int i = 0; i < Count; ++i) DisposeItem(&Data[i]);
        Count = 0;
        if (Available != Base) {
            T* block = static_cast<T*>(realloc(static_cast<void*>(Data), sizeof(T) * (size_t)Base));
            if (block) {
                Data = block;
                Available = Base;
            } else {
                ArrayTrace("Low memory for operations related to item destruction.");
                Error(etLowMemory);
            }
        }
    }

    TDirectArray(const TDirectArray&) = delete;
    TDirectArray& operator=(const TDirectArray&) = delete;
};

// Base of the pointer lists: a list of void* with its delete mode (1: the list owns its
// objects).
class CPArray : public TDirectArray<void*>
{
public:
    CPArray(int base, int delta, int deleteMode) : TDirectArray<void*>(base, delta), DeleteMode(deleteMode) {}
    int DeleteMode;
};

template <class T>
class TIndirectArray : public CPArray
{
public:
    TIndirectArray(int base, int delta, int deleteMode) : CPArray(base, delta, deleteMode) {}
    // Destroy with this level's DisposeItem in force: an owning list deletes its objects.
    ~TIndirectArray() { Destroy(); }

    // An owning list deletes the object through its own (virtual) destructor, so an item
    // built by another module is released by that module's code.
    virtual void DisposeItem(void** item)
    {
        if (DeleteMode == 1 && *item) delete static_cast<T*>(*item);
    }

    int Add(T* const& item) { return CPArray::Add(static_cast<void*>(item)); }
    void Insert(int index, T* const& item) { CPArray::Insert(index, static_cast<void*>(item)); }
    T*& At(int index) { return reinterpret_cast<T*&>(CPArray::At(index)); }
    T*& operator[](int index) { return reinterpret_cast<T*&>(CPArray::operator[](index)); }
    T* At(int index) const { return static_cast<T*>(CPArray::At(index)); }
};

}  // namespace xlist
