// The object stream: framing, registration, status, saving through the work file, and
// reading damaged files.
#include <gtest/gtest.h>

#include <errno.h>

#include "idstream.h"
#include "poznamka.h"
#include "stream_test_util.h"

namespace {

// A job-like object: a name, a number, a list of notes and an optional remark.
class CJob : public CRoot
{
public:
    enum { ClassID = 14000 };
    CString name;
    double value = 0.0;
    TIdPtrArray<CPoznamka> notes{1, 1, 1};
    CPoznamka* remark = nullptr;
    ~CJob() override { delete remark; }
    WORD GetClassID() const override { return ClassID; }
    BOOL Store(CIdStream& s) const
    {
        return s.WriteString(name) && s.Write(&value, 8) && s.Put(notes) && s.PutPtr(remark);
    }
    BOOL Load(CIdStream& s)
    {
        if (!s.ReadString(name) || !s.Read(&value, 8) || !s.Get(notes)) return FALSE;
        CRoot* read = nullptr;
        if (!s.GetNew(read)) return FALSE;
        remark = dynamic_cast<CPoznamka*>(read);
        if (read != nullptr && remark == nullptr)
        {
            delete read;
            return FALSE;
        }
        return TRUE;
    }
};

class CBranch : public CRoot
{
public:
    enum { ClassID = 14100 };
    int number = 0;
    WORD GetClassID() const override { return ClassID; }
    BOOL Store(CIdStream& s) const { return s.Write(&number, 4); }
    BOOL Load(CIdStream& s) { return s.Read(&number, 4); }
};

// A class whose store refuses its data without telling the stream why.
class CRefusing : public CRoot
{
public:
    WORD GetClassID() const override { return 14200; }
    BOOL Store(CIdStream&) const { return FALSE; }
    BOOL Load(CIdStream&) { return TRUE; }
};

// Stored in version 5; versions 0 to 4 are read by their own readers.
class CVersioned : public CRoot
{
public:
    int readBy = -1;
    WORD GetClassID() const override { return 7000; }
};
template <int V>
BOOL LoadVersioned(CRoot* object, CIdStream& s)
{
    BYTE body;
    if (!s.Read(&body, 1)) return FALSE;
    static_cast<CVersioned*>(object)->readBy = V;
    return TRUE;
}
BOOL StoreVersioned(const CRoot*, CIdStream& s)
{
    BYTE body = 0x55;
    return s.Write(&body, 1);
}

void RegisterAll(CIdStream& s)
{
    ASSERT_TRUE(CPoznamka::Register(s));
    ASSERT_TRUE(s.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store));
    ASSERT_TRUE(s.RegisterClass(CJob::ClassID, 0, IdStreamNew<CJob>, IdStreamLoad<CJob>, IdStreamStore<CJob>));
    ASSERT_TRUE(s.RegisterClass(CBranch::ClassID, 0, IdStreamNew<CBranch>, IdStreamLoad<CBranch>, IdStreamStore<CBranch>));
    ASSERT_TRUE(s.RegisterClass(14200, 0, IdStreamNew<CRefusing>, IdStreamLoad<CRefusing>, IdStreamStore<CRefusing>));
}

CPoznamka* Note(const char* text, WORD companion = 0)
{
    CPoznamka* note = new CPoznamka;
    note->SetText(text);
    note->Companion = companion;
    return note;
}

void FillJob(CJob& job)
{
    job.name = "Rodinný dům Horní Počernice";
    job.value = 72.5;
    job.notes.Array.Add(Note("první", 1));
    job.notes.Array.Add(Note("druhá", 2));
    job.notes.Array.Add(Note("třetí", 3));
    job.remark = Note("poznámka");
}

// Saves a job as the programs save their files: signature, then the job object.
bool SaveJob(const std::string& path, const CJob& job, CIdStream& s)
{
    if (!s.Open(path.c_str(), "wb", TRUE)) return false;
    s.WriteShortString("ZV032");
    s.Put(job);
    return s.Close2() != FALSE;
}

bool LoadJob(const std::string& path, CJob& job, CIdStream& s)
{
    if (!s.Open(path.c_str(), "rb")) return false;
    char signature[16];
    bool ok = s.ReadShortString(signature, sizeof(signature)) && strcmp(signature, "ZV032") == 0 && s.Get(job);
    return s.Close2() && ok;
}

// Counts the writes of the stream and fails the one that would go past the limit.
size_t writeLimit = 0;
size_t written = 0;
size_t FailingWrite(const void* data, size_t size, size_t count, FILE* file)
{
    if (written + size * count > writeLimit)
    {
        errno = ENOSPC;
        return 0;
    }
    written += size * count;
    return fwrite(data, size, count, file);
}

}  // namespace

using IdStreamTest = StreamTest;

TEST_F(IdStreamTest, RecordsAreExactBytes)
{
    std::string path = PathOf("exact.bin");
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(s.Open(path.c_str(), "wb"));
    CPoznamka* note = Note("ab", 0x1234);
    TIdPtrArray<CRoot> empty(1, 1, 1);
    EXPECT_TRUE(s.WriteShortString("ZV032"));
    EXPECT_TRUE(s.Put(*note));
    EXPECT_TRUE(s.PutPtr(nullptr));
    EXPECT_TRUE(s.Put(empty));
    EXPECT_TRUE(s.WriteString(""));
    EXPECT_TRUE(s.WriteShortString(CString()));
    EXPECT_TRUE(s.Close2());
    delete note;
    Bytes expected = {0x05, 0x5A, 0x56, 0x30, 0x33, 0x32,                          // "ZV032"
                      0x1A, 0x04, 0x00, 0x00, 0x03, 0x00, 0x34, 0x12, 'a', 'b', 0,  // note 1050 v0
                      0x00, 0x00, 0xFF, 0xFF,                                       // null object
                      0x89, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,               // list 5001 v0, count 0
                      0x00, 0x00,                                                   // empty string
                      0x00};                                                        // empty short string
    EXPECT_EQ(Hex(ReadFileBytes(path)), Hex(expected));
}

TEST_F(IdStreamTest, NotesKeepTheirCompanionAndLoseLineBreaks)
{
    std::string path = PathOf("notes.bin");
    {
        CIdStream s;
        RegisterAll(s);
        ASSERT_TRUE(s.Open(path.c_str(), "wb"));
        CPoznamka withBreaks, empty;
        withBreaks.SetText("a\r\nb");
        withBreaks.Companion = 7;
        empty.Companion = 0xBEEF;
        s.Put(withBreaks);
        s.Put(empty);
        ASSERT_TRUE(s.Close2());
    }
    Bytes expected = {0x1A, 0x04, 0x00, 0x00, 0x05, 0x00, 0x07, 0x00, 'a', '\r', '\n', 'b', 0,
                      0x1A, 0x04, 0x00, 0x00, 0x00, 0x00, 0xEF, 0xBE};
    EXPECT_EQ(Hex(ReadFileBytes(path)), Hex(expected));

    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    CPoznamka first, second;
    ASSERT_TRUE(s.Get(first));
    ASSERT_TRUE(s.Get(second));
    EXPECT_STREQ(first.Text, "ab");
    EXPECT_EQ(first.Companion, 7);
    EXPECT_EQ(second.Text, nullptr);
    EXPECT_EQ(second.Companion, 0xBEEF);
    EXPECT_TRUE(s.Close2());
}

TEST_F(IdStreamTest, ListOfNotesComesBackInStoredOrder)
{
    std::string path = PathOf("list.bin");
    {
        TIdPtrArray<CPoznamka> list(1, 1, 1);
        list.Array.Add(Note("třetí"));
        list.Array.Add(Note("první"));
        list.Array.Add(Note("druhá"));
        CIdStream s;
        RegisterAll(s);
        ASSERT_TRUE(s.Open(path.c_str(), "wb", TRUE));
        ASSERT_TRUE(s.Put(list));
        ASSERT_TRUE(s.Put(list));
        ASSERT_TRUE(s.Close2());
    }
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    CRoot* read = nullptr;
    ASSERT_TRUE(s.GetNew(read));
    TIdPtrArray<CRoot>* list = dynamic_cast<TIdPtrArray<CRoot>*>(read);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count, 3);
    const char* order[] = {"třetí", "první", "druhá"};
    for (int i = 0; i < 3; i++)
    {
        CPoznamka* note = dynamic_cast<CPoznamka*>(list->Array.At(i));
        ASSERT_NE(note, nullptr);
        EXPECT_STREQ(note->Text, order[i]);
    }
    delete list;

    // Read into an existing typed list: appended after what it holds.
    TIdPtrArray<CPoznamka> existing(1, 1, 1);
    existing.Array.Add(Note("dříve"));
    ASSERT_TRUE(s.Get(existing));
    ASSERT_EQ(existing.Count, 4);
    EXPECT_STREQ(existing.Array.At(0)->Text, "dříve");
    EXPECT_STREQ(existing.Array.At(3)->Text, "druhá");
    EXPECT_TRUE(s.Close2());
}

TEST_F(IdStreamTest, NullRecords)
{
    std::string path = PathOf("null.bin");
    WriteFileBytes(path, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00});
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    CRoot* object = reinterpret_cast<CRoot*>(1);
    BOOL isNull = FALSE;
    EXPECT_TRUE(s.GetNew(object, &isNull));
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(isNull);
    CPoznamka note;
    note.SetText("beze změny");
    isNull = FALSE;
    EXPECT_TRUE(s.Get(note, &isNull));
    EXPECT_TRUE(isNull);
    EXPECT_STREQ(note.Text, "beze změny");
    EXPECT_TRUE(s.GetNew(object));  // class 0 with another version is a null object too
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(s.Close2());
}

TEST_F(IdStreamTest, ObjectOfAnotherClassStopsTheStream)
{
    std::string path = PathOf("wrongclass.bin");
    {
        CIdStream s;
        RegisterAll(s);
        ASSERT_TRUE(s.Open(path.c_str(), "wb"));
        CBranch branch;
        branch.number = 42;
        s.Put(branch);
        ASSERT_TRUE(s.Close2());
    }
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    tracecapture::Take();
    CJob job;
    EXPECT_FALSE(s.Get(job));
    EXPECT_EQ(s.Status, 2);
    std::string traces = tracecapture::Take();
    EXPECT_NE(traces.find("Na pos 4 je ocekavan objekt s ClassID = 14000, ale byl nalezen objekt s ClassID = 14100"),
              std::string::npos)
        << traces;
    // Nothing more is read.
    int number = 0;
    long before = ftell(s.HFile);
    EXPECT_FALSE(s.Read(&number, 4));
    EXPECT_EQ(ftell(s.HFile), before);
    EXPECT_FALSE(s.Close2());
    EXPECT_EQ(s.Status, 2);
    EXPECT_EQ(std::string(s.GetStatusText()), "Chyba v metode Get/Put, chybí registrace třídy");
}

TEST_F(IdStreamTest, FirstFailureStopsEveryLaterWrite)
{
    std::string path = PathOf("stopped.bin");
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(s.Open(path.c_str(), "wb"));
    CVersioned unregistered;
    EXPECT_FALSE(s.Put(unregistered));
    EXPECT_EQ(s.Status, 2);
    EXPECT_NE(tracecapture::Take().find("Nebyla nalezena registrace pro tridu s ClassID = 7000"), std::string::npos);
    CBranch branch;
    EXPECT_FALSE(s.Put(branch));
    EXPECT_FALSE(s.WriteString("text"));
    EXPECT_FALSE(s.PutPtr(nullptr));
    EXPECT_FALSE(s.Close2());
    EXPECT_EQ(ReadFileBytes(path).size(), 0u);
}

TEST_F(IdStreamTest, OlderVersionsAreReadByTheirOwnReaders)
{
    CIdStream s;
    ASSERT_TRUE(s.RegisterClass(7000, 5, IdStreamNew<CVersioned>, LoadVersioned<5>, StoreVersioned));
    ASSERT_TRUE(s.RegisterLoad(7000, 0, IdStreamNew<CVersioned>, LoadVersioned<0>));
    ASSERT_TRUE(s.RegisterLoad(7000, 1, IdStreamNew<CVersioned>, LoadVersioned<1>));
    ASSERT_TRUE(s.RegisterLoad(7000, 2, IdStreamNew<CVersioned>, LoadVersioned<2>));
    ASSERT_TRUE(s.RegisterLoad(7000, 3, IdStreamNew<CVersioned>, LoadVersioned<3>));
    ASSERT_TRUE(s.RegisterLoad(7000, 4, IdStreamNew<CVersioned>, LoadVersioned<4>));
    tracecapture::Take();
    EXPECT_FALSE(s.RegisterLoad(7000, 5, IdStreamNew<CVersioned>, LoadVersioned<5>));
    EXPECT_NE(tracecapture::Take().find("Trida ClassId = 7000 ma uz registrovanu metodu Load pro verzi = 5"),
              std::string::npos);
    EXPECT_FALSE(s.RegisterClass(7000, 6, IdStreamNew<CVersioned>, LoadVersioned<5>, StoreVersioned));
    EXPECT_NE(tracecapture::Take().find("Trida ClassId = 7000 ma uz registrovane metody pro Store/Load"),
              std::string::npos);
    EXPECT_FALSE(s.RegisterClass(0, 1, IdStreamNew<CVersioned>, LoadVersioned<5>, StoreVersioned));
    EXPECT_NE(tracecapture::Take().find("Chybne parametry pro registraci tridy"), std::string::npos);

    std::string path = PathOf("versions.bin");
    Bytes bytes;
    for (int v = 0; v <= 5; v++)
    {
        Bytes record = {0x58, 0x1B, (unsigned char)v, 0x00, 0x55};
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    WriteFileBytes(path, bytes);
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    for (int v = 0; v <= 5; v++)
    {
        CVersioned object;
        ASSERT_TRUE(s.Get(object)) << v;
        EXPECT_EQ(object.readBy, v);
    }
    EXPECT_TRUE(s.Close2());

    // Written in the store version only.
    ASSERT_TRUE(s.Open(path.c_str(), "wb"));
    CVersioned object;
    EXPECT_TRUE(s.Put(object));
    EXPECT_TRUE(s.Close2());
    EXPECT_EQ(Hex(ReadFileBytes(path)), Hex({0x58, 0x1B, 0x05, 0x00, 0x55}));
}

TEST_F(IdStreamTest, OpeningAndClosingFailures)
{
    CIdStream s;
    EXPECT_FALSE(s.Close2());
    EXPECT_NE(tracecapture::Take().find("CIdStream::Close2() - HFile == NULL"), std::string::npos);

    EXPECT_FALSE(s.Open(PathOf("does-not-exist.bin").c_str(), "rb"));
    EXPECT_EQ(s.Status, 1);
    EXPECT_EQ(s.SavedErrno, ENOENT);
    EXPECT_EQ(std::string(s.GetStatusText()), "Chyba při otevírání souboru");
    EXPECT_NE(std::string(s.GetErrnoText()), "");
    std::vector<tracecapture::Message> messages = tracecapture::Session::Instance().TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, 0u);  // information only: a missing file is an everyday case
    EXPECT_NE(messages[0].text.find("CIdStream::Open() - volání fopen pro soubor"), std::string::npos);
    EXPECT_NE(messages[0].file.find("idstream"), std::string::npos);
}

TEST_F(IdStreamTest, SuccessfulSaveReplacesTheTarget)
{
    std::string path = PathOf("replace.job");
    DeleteFileA(path.c_str());
    CJob job;
    FillJob(job);
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(SaveJob(path, job, s));  // a new file: the work file is renamed
    EXPECT_FALSE(Exists(path + ".tmp"));
    Bytes first = ReadFileBytes(path);
    ASSERT_FALSE(first.empty());

    job.name = "Jiná stavba";
    ASSERT_TRUE(SaveJob(path, job, s));  // over an existing file
    EXPECT_FALSE(Exists(path + ".tmp"));
    CJob loaded;
    ASSERT_TRUE(LoadJob(path, loaded, s));
    EXPECT_EQ(std::string(loaded.name), "Jiná stavba");
    EXPECT_EQ(loaded.value, 72.5);
    ASSERT_EQ(loaded.notes.Count, 3);
    EXPECT_STREQ(loaded.notes.Array.At(2)->Text, "třetí");
    EXPECT_EQ(loaded.notes.Array.At(2)->Companion, 3);
    ASSERT_NE(loaded.remark, nullptr);
    EXPECT_STREQ(loaded.remark->Text, "poznámka");
}

TEST_F(IdStreamTest, FailedSaveLeavesTheOldFileByteIdentical)
{
    std::string path = PathOf("keep.job");
    CJob job;
    FillJob(job);
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(SaveJob(path, job, s));
    Bytes good = ReadFileBytes(path);
    job.name = "Tato verze se neuloží";

    // A write that fails half-way (a full disk).
    writeLimit = good.size() / 2;
    written = 0;
    IdStreamWriteFunction previous = SetIdStreamWriteFunction(FailingWrite);
    bool saved = SaveJob(path, job, s);
    SetIdStreamWriteFunction(previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(s.Status, 5);
    EXPECT_EQ(s.SavedErrno, ENOSPC);
    EXPECT_EQ(ReadFileBytes(path), good);
    EXPECT_TRUE(Exists(path + ".tmp"));
    EXPECT_NE(tracecapture::Take().find("CIdStream::Close2() - soubor nebude presunut, stream Status: 5"),
              std::string::npos);

    // An object whose store refuses without a status: the save has failed all the same.
    ASSERT_TRUE(s.Open(path.c_str(), "wb", TRUE));
    s.WriteShortString("ZV032");
    CRefusing refusing;
    EXPECT_FALSE(s.Put(refusing));
    EXPECT_FALSE(s.Close2());
    EXPECT_EQ(ReadFileBytes(path), good);

    // A save the caller abandons: the work file goes, the target stays.
    ASSERT_TRUE(s.Open(path.c_str(), "wb", TRUE));
    s.Put(job);
    s.SetStatus(3, 0);
    EXPECT_FALSE(s.Close2());
    EXPECT_EQ(ReadFileBytes(path), good);
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(IdStreamTest, TargetThatCannotBeReplacedStaysAndKeepsTheWorkFile)
{
    // A folder in the target's place cannot be replaced by a file.
    std::string path = PathOf("folder.job");
    CreateDirectoryA(path.c_str(), NULL);
    CJob job;
    FillJob(job);
    CIdStream s;
    RegisterAll(s);
    EXPECT_FALSE(SaveJob(path, job, s));
    EXPECT_EQ(s.Status, 7);
    EXPECT_EQ(std::string(s.GetStatusText()), "Chyba při přesunu souboru");
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(Exists(path + ".tmp"));
    EXPECT_NE(tracecapture::Take().find("CIdStream::Close2() - nelze prejmenovat soubor! Chyba: ("), std::string::npos);
    DeleteFileA((path + ".tmp").c_str());
}

TEST_F(IdStreamTest, TruncatedFileAtEveryLengthReadsToACleanError)
{
    std::string path = PathOf("full.job");
    CJob job;
    FillJob(job);
    CIdStream s;
    RegisterAll(s);
    ASSERT_TRUE(SaveJob(path, job, s));
    Bytes full = ReadFileBytes(path);
    ASSERT_GT(full.size(), 60u);

    std::string cut = PathOf("cut.job");
    for (size_t length = 0; length < full.size(); length++)
    {
        WriteFileBytes(cut, Bytes(full.begin(), full.begin() + length));
        CJob loaded;
        EXPECT_FALSE(LoadJob(cut, loaded, s)) << "length " << length;
        EXPECT_EQ(s.Status, 4) << "length " << length;
    }
    tracecapture::Take();
    CJob loaded;
    EXPECT_TRUE(LoadJob(path, loaded, s));
    EXPECT_EQ(loaded.notes.Count, 3);
}

TEST_F(IdStreamTest, DamagedCountsAndNestingGiveAnError)
{
    CIdStream s;
    RegisterAll(s);
    std::string path = PathOf("damaged.bin");

    // A list that promises four thousand million notes and holds two.
    Bytes list = {0x89, 0x13, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                  0x1A, 0x04, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 'x', 0,
                  0x1A, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    WriteFileBytes(path, list);
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    TIdPtrArray<CPoznamka> notes(1, 1, 1);
    EXPECT_FALSE(s.Get(notes));
    EXPECT_EQ(s.Status, 4);
    EXPECT_EQ(notes.Count, 2);  // what was read stays, owned by the list
    s.Close2();

    // A note that claims a text of 65535 bytes.
    WriteFileBytes(path, {0x1A, 0x04, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 'a', 'b'});
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    CRoot* object = nullptr;
    EXPECT_FALSE(s.GetNew(object));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(s.Status, 4);
    s.Close2();

    // Lists nested in lists far deeper than any file of the suite.
    Bytes nested;
    for (int i = 0; i < 20000; i++)
    {
        Bytes level = {0x89, 0x13, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
        nested.insert(nested.end(), level.begin(), level.end());
    }
    WriteFileBytes(path, nested);
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    tracecapture::Take();
    EXPECT_FALSE(s.GetNew(object));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(s.Status, 4);
    EXPECT_NE(tracecapture::Take().find("vnoreny prilis hluboko"), std::string::npos);
    s.Close2();

    // A job whose remark is not a note: the job's reader refuses it, and the stream stops
    // although the reader did not say why.
    {
        CIdStream w;
        RegisterAll(w);
        ASSERT_TRUE(w.Open(path.c_str(), "wb"));
        CJob job;
        job.name = "x";
        CBranch branch;
        w.WriteString(job.name);
        w.Write(&job.value, 8);
        w.Put(job.notes);
        w.Put(branch);
        ASSERT_TRUE(w.Close2());
        Bytes body = ReadFileBytes(path);
        Bytes record = {0xB0, 0x36, 0x00, 0x00};  // class 14000, version 0
        record.insert(record.end(), body.begin(), body.end());
        record.push_back(0x77);
        WriteFileBytes(path, record);
    }
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    CJob job;
    EXPECT_FALSE(s.Get(job));
    EXPECT_EQ(s.Status, 4);
    BYTE after = 0;
    EXPECT_FALSE(s.Read(&after, 1));
    s.Close2();

    // An object of a foreign class inside a list of notes.
    WriteFileBytes(path, {0x89, 0x13, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x14, 0x37, 0x00, 0x00, 1, 0, 0, 0});
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    TIdPtrArray<CPoznamka> typed(1, 1, 1);
    EXPECT_FALSE(s.Get(typed));
    EXPECT_EQ(s.Status, 2);
    EXPECT_EQ(typed.Count, 0);
    s.Close2();
}
