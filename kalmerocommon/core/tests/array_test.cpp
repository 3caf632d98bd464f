// Value arrays, pointer arrays and the sorted persistent lists.
#include <gtest/gtest.h>

#include <limits.h>

#include "array.h"
#include "stream_test_util.h"

namespace {

// An object that counts how often it is destroyed.
struct Counted
{
    static int destroyed[8];
    int id;
    explicit Counted(int i) : id(i) {}
    virtual ~Counted() { destroyed[id]++; }
};
int Counted::destroyed[8];

void ResetCounts()
{
    for (int& d : Counted::destroyed) d = 0;
}

// A persistent element with an order by its key.
class CKeyed : public CRoot
{
public:
    int key;
    explicit CKeyed(int k = 0) : key(k) {}
    WORD GetClassID() const override { return 9001; }
    bool operator>(const CKeyed& other) const { return key > other.key; }
    bool operator==(const CKeyed& other) const { return key == other.key; }
};

}  // namespace

using ArrayTest = StreamTest;

TEST_F(ArrayTest, GrowsAndShrinksByWholeDeltaSteps)
{
    TDirectArray<int> a(2, 3);
    EXPECT_EQ(a.Available, 2);
    std::vector<int> availableAfterAdd;
    for (int i = 0; i < 6; i++)
    {
        EXPECT_EQ(a.Add(i * 10), i);
        availableAfterAdd.push_back(a.Available);
    }
    EXPECT_EQ(availableAfterAdd, (std::vector<int>{2, 2, 5, 5, 5, 8}));
    for (int i = 0; i < 6; i++) EXPECT_EQ(a.At(i), i * 10);

    std::vector<int> availableAfterDetach;
    while (a.Count > 0)
    {
        a.Detach(a.Count - 1);
        availableAfterDetach.push_back(a.Available);
    }
    // Counts 5..0: back to 5 at count 5, back to 2 at count 2, never below Base.
    EXPECT_EQ(availableAfterDetach, (std::vector<int>{5, 5, 5, 2, 2, 2}));
    EXPECT_EQ(a.State, (unsigned long)etNone);
}

TEST_F(ArrayTest, CorrectsBaseAndDeltaWithTraces)
{
    TDirectArray<int> a(0, -3);
    std::string traces = tracecapture::Take();
    EXPECT_EQ(a.Base, 1);
    EXPECT_EQ(a.Delta, 1);
    EXPECT_EQ(a.Available, 1);
    EXPECT_EQ(a.Count, 0);
    EXPECT_NE(traces.find("this->Base is less or equal to zero, correcting to 1."), std::string::npos) << traces;
    EXPECT_NE(traces.find("this->Delta is less or equal to zero, correcting to 1."), std::string::npos) << traces;
}

TEST_F(ArrayTest, InsertDetachAndDeleteKeepTheOrder)
{
    TDirectArray<int> a(1, 1);
    a.Add(1);
    a.Add(3);
    a.Insert(1, 2);
    a.Insert(0, 0);
    a.Insert(a.Count, 4);  // at Count: appends
    ASSERT_EQ(a.Count, 5);
    for (int i = 0; i < 5; i++) EXPECT_EQ(a.At(i), i);
    a.Delete(0);
    a.Detach(1);
    ASSERT_EQ(a.Count, 3);
    EXPECT_EQ(a.At(0), 1);
    EXPECT_EQ(a.At(1), 3);
    EXPECT_EQ(a.At(2), 4);

    // With room left, an element of the same array may be inserted where the shift does not
    // change it (at or before the insertion position).
    TDirectArray<int> b(8, 8);
    b.Add(1);
    b.Add(2);
    b.Add(3);
    b.Insert(2, b.At(0));
    b.Insert(1, b.At(1));
    ASSERT_EQ(b.Count, 5);
    const int expected[] = {1, 2, 2, 1, 3};
    for (int i = 0; i < 5; i++) EXPECT_EQ(b.At(i), expected[i]) << i;
}

TEST_F(ArrayTest, ErrorStateRefusesChangesUntilReset)
{
    TDirectArray<int> a(2, 2);
    a.Add(7);
    a.Add(8);
    tracecapture::Take();

    a.Error(etBadInsert);
    EXPECT_EQ(a.Add(9), -1);
    EXPECT_EQ(a.Add(10), -1);
    std::string traces = tracecapture::Take();
    EXPECT_NE(traces.find("Incorrect call to array method (this->State = etBadInsert)."), std::string::npos) << traces;

    // DeleteAll does nothing and says nothing; the items stay readable.
    a.DeleteAll();
    EXPECT_EQ(tracecapture::Take(), "");
    EXPECT_EQ(a.Count, 2);
    EXPECT_EQ(a.At(1), 8);

    // A second error keeps the first.
    a.Error(etLowMemory);
    EXPECT_EQ(a.State, (unsigned long)etBadInsert);
    traces = tracecapture::Take();
    EXPECT_NE(traces.find("Incorrect call to Error method (State = etBadInsert)."), std::string::npos) << traces;

    a.ResetState();
    traces = tracecapture::Take();
    EXPECT_NE(traces.find("Array state reset (TDirectArray)."), std::string::npos) << traces;
    EXPECT_EQ(a.Add(9), 2);
    a.DeleteAll();
    EXPECT_EQ(a.Count, 0);
    EXPECT_EQ(a.Available, 2);
}

TEST_F(ArrayTest, FailedEnlargementKeepsTheItems)
{
    // A step that cannot be allocated: the array refuses, records etLowMemory and keeps
    // everything it held.
    TDirectArray<int> a(1, INT_MAX);
    ASSERT_EQ(a.Add(5), 0);
    tracecapture::Take();
    EXPECT_EQ(a.Add(6), -1);
    EXPECT_EQ(a.State, (unsigned long)etLowMemory);
    std::string traces = tracecapture::Take();
    EXPECT_NE(traces.find("Low memory for array enlargement."), std::string::npos) << traces;
    EXPECT_EQ(a.Count, 1);
    EXPECT_EQ(a.At(0), 5);
    a.ResetState();
}

TEST_F(ArrayTest, ArrayWithoutAFirstBlockWorksAfterReset)
{
    TDirectArray<double> a(INT_MAX, 2);  // more than the address space can hold
    EXPECT_EQ(a.State, (unsigned long)etLowMemory);
    EXPECT_EQ(a.Data, nullptr);
    EXPECT_EQ(a.Available, 0);
    EXPECT_NE(tracecapture::Take().find("Out of memory."), std::string::npos);
    EXPECT_EQ(a.Add(1.5), -1);
    a.ResetState();
    EXPECT_EQ(a.Add(1.5), 0);  // the first step is allocated now
    EXPECT_EQ(a.Available, 2);
    EXPECT_EQ(a.At(0), 1.5);
}

TEST_F(ArrayTest, EmptyingAnEmptyArrayChangesNothing)
{
    TDirectArray<int> a(2, 3);
    for (int i = 0; i < 3; i++) a.Add(i);
    for (int i = 0; i < 3; i++) a.Detach(0);
    EXPECT_EQ(a.Available, 2);
    a.DeleteAll();
    a.DetachAll();
    EXPECT_EQ(a.Available, 2);
    EXPECT_EQ(a.State, (unsigned long)etNone);
}

TEST_F(ArrayTest, OwningArrayDeletesEachObjectExactlyOnce)
{
    ResetCounts();
    {
        TIndirectArray<Counted> a(1, 1, 1);
        for (int i = 0; i < 6; i++) a.Add(new Counted(i));
        Counted* null = nullptr;
        a.Add(null);
        a.Delete(0);                  // deletes object 0
        Counted* kept = a.At(0);      // object 1 is handed back by Detach
        a.Detach(0);
        a.Delete(a.Count - 1);        // the null slot: nothing to delete
        EXPECT_EQ(a.Count, 4);        // objects 2, 3, 4 and 5
        delete kept;
    }  // destruction deletes 2..5
    for (int i = 0; i < 6; i++) EXPECT_EQ(Counted::destroyed[i], 1) << "object " << i;

    ResetCounts();
    {
        TIndirectArray<Counted> a(2, 2, 1);
        for (int i = 0; i < 4; i++) a.Add(new Counted(i));
        a.DeleteAll();
        EXPECT_EQ(a.Count, 0);
        EXPECT_EQ(a.Available, 2);
    }
    for (int i = 0; i < 4; i++) EXPECT_EQ(Counted::destroyed[i], 1) << "object " << i;
}

TEST_F(ArrayTest, ReferringArraysDeleteNothing)
{
    ResetCounts();
    Counted objects[3] = {Counted(0), Counted(1), Counted(2)};
    {
        TIndirectArray<Counted> referring(1, 1, 0);
        CPArray plain(1, 1, 1);  // a CPArray alone never deletes
        for (Counted& o : objects)
        {
            referring.Add(&o);
            void* pointer = &o;
            plain.Add(pointer);
        }
        referring.Delete(0);
        referring.DeleteAll();
    }
    for (int d : Counted::destroyed) EXPECT_EQ(d, 0);
}

TEST_F(ArrayTest, OwningArrayInAnErrorStateKeepsItsObjects)
{
    ResetCounts();
    Counted* object = new Counted(0);
    {
        TIndirectArray<Counted> a(1, 1, 1);
        a.Add(object);
        a.Error(etLowMemory);
        tracecapture::Take();
    }
    std::string traces = tracecapture::Take();
    EXPECT_EQ(Counted::destroyed[0], 0);
    EXPECT_NE(traces.find("Incorrect call to array method (this->State = etLowMemory)."), std::string::npos) << traces;
    delete object;
}

TEST_F(ArrayTest, SortedListOrdersAndRefusesDuplicates)
{
    MessageBoxRecorder boxes;
    TIdPtrArray<CKeyed> list(1, 1, 1);
    int position = -1;
    EXPECT_FALSE(list.Find(nullptr, &position));  // empty: nothing is compared
    EXPECT_EQ(position, 0);

    EXPECT_EQ(list.Add(new CKeyed(5)), 0);
    EXPECT_EQ(list.Add(new CKeyed(1)), 0);
    EXPECT_EQ(list.Add(new CKeyed(3)), 1);
    ASSERT_EQ(list.Count, 3);
    EXPECT_EQ(list.Array.At(0)->key, 1);
    EXPECT_EQ(list.Array.At(1)->key, 3);
    EXPECT_EQ(list.Array.At(2)->key, 5);

    CKeyed big(9);
    EXPECT_FALSE(list.Find(&big, &position));
    EXPECT_EQ(position, 3);
    CKeyed three(3);
    EXPECT_TRUE(list.Find(&three, &position));
    EXPECT_EQ(position, 1);

    CKeyed* duplicate = new CKeyed(3);
    EXPECT_EQ(list.Add(duplicate), -1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Pokus o vlozeni jiz existujiciho prvku"});
    EXPECT_EQ(list.Array.State, (unsigned long)etBadInsert);
    EXPECT_EQ(list.Count, 3);

    // Refused without a message until the state is reset.
    CKeyed* four = new CKeyed(4);
    EXPECT_EQ(list.Add(four), -1);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    list.Array.ResetState();
    EXPECT_EQ(list.Add(four), 2);
    EXPECT_EQ(list.Count, 4);
    delete duplicate;  // the refused item stayed the caller's
}

TEST_F(ArrayTest, SortedListOfStringsUsesCaseSensitiveOrder)
{
    MessageBoxRecorder boxes;
    TIdPtrArray<CString> list(1, 1, 1);
    EXPECT_EQ(list.Add(new CString("b")), 0);
    EXPECT_EQ(list.Add(new CString("B")), 0);
    EXPECT_EQ(list.Add(new CString("a")), 1);
    CString* again = new CString("a");
    EXPECT_EQ(list.Add(again), -1);
    delete again;
    EXPECT_EQ(*list.Array.At(0), "B");
    EXPECT_EQ(*list.Array.At(2), "b");
}

namespace {

// The capture of this program's traces keeps reading while the test runs: far more than the
// client's credit (the pipe holds 100 KB) traced between two takes arrives whole, in order,
// instead of the client waiting for credit that only the test's own thread could give back.
TEST_F(ArrayTest, TraceCaptureTakesMoreThanThePipeHoldsBetweenTwoTakes)
{
    tracecapture::Take();
    const int count = 3000;  // about 150 bytes each with the header and the file name: 450 KB
    for (int i = 0; i < count; i++)
        TRACE_INFO("Zprava cislo " << i << " s textem, ktery ji prodlouzi na stovku bajtu a vic.");
    std::string texts = tracecapture::Take();
    int lines = 0;
    for (char c : texts)
        if (c == '\n') ++lines;
    EXPECT_EQ(lines, count);
    EXPECT_EQ(texts.find("Zprava cislo 0 "), 0u);
    EXPECT_NE(texts.find("Zprava cislo 2999 "), std::string::npos);
}

}  // namespace
