// Tests of the class library without windows: binary layout across modules, strings,
// collections, files, time, the application profile and the message-box seam.
#include "afx.h"
#include "probe.h"
#include <gtest/gtest.h>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// --- layout and virtual slots across modules ---------------------------------------------

TEST(ClassLibLayout, ObjectAndStringAreOnePointer)
{
    EXPECT_EQ(sizeof(CObject), 4u);
    EXPECT_EQ(sizeof(CString), 4u);
    EXPECT_EQ(sizeof(void*), 4u);
}

// Calls the vtable entries of an object made in the probe library by their index, so a
// change of the slot order of CObject shows here. This compiler gives the destructor two
// entries (complete and deleting), so Serialize, AssertValid and Dump are entries 3 to 5.
TEST(ClassLibLayout, VirtualSlotsInOrderThroughBasePointerFromOtherModule)
{
    char log[32] = "";
    CObject* p = ProbeCreate(log);
    void** vtable = *reinterpret_cast<void***>(p);

    typedef CRuntimeClass*(__thiscall * GetClassFn)(const CObject*);
    typedef void(__thiscall * SerializeFn)(CObject*, CArchive&);
    typedef void(__thiscall * ConstFn)(const CObject*);
    typedef void(__thiscall * DumpFn)(const CObject*, CDumpContext&);

    CRuntimeClass* cls = reinterpret_cast<GetClassFn>(vtable[0])(p);
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->m_lpszClassName, "CProbe");
    CFile none;
    CArchive ar(&none, CArchive::store);
    reinterpret_cast<SerializeFn>(vtable[3])(p, ar);
    reinterpret_cast<ConstFn>(vtable[4])(p);
    CDumpContext dc;
    reinterpret_cast<DumpFn>(vtable[5])(p, dc);
    EXPECT_STREQ(log, "RSAD");

    // The same through ordinary virtual calls on the base pointer, ending with delete.
    log[0] = '\0';
    EXPECT_EQ(p->GetRuntimeClass(), ProbeClass());
    p->Serialize(ar);
    p->AssertValid();
    p->Dump(dc);
    delete p;
    EXPECT_STREQ(log, "RSAD~");
}

TEST(ClassLibLayout, RuntimeClassesAcrossModules)
{
    CRuntimeClass* probe = ProbeClass();
    EXPECT_TRUE(probe->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(probe->IsDerivedFrom(RUNTIME_CLASS(CFile)));

    // A class of the library is found and made by name from the program.
    CObject* made = CRuntimeClass::CreateObject("CProbe");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_EQ(made->GetRuntimeClass(), probe);
    delete made;
    EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);

    CStringArray strings;
    EXPECT_TRUE(strings.IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_TRUE(strings.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(strings.IsKindOf(RUNTIME_CLASS(CPtrArray)));
    EXPECT_STREQ(RUNTIME_CLASS(CFileException)->GetBaseClass()->m_lpszClassName, "CException");
    CObject* file = new CFile;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CFile, file), file);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CException, file), nullptr);
    delete file;
}

// --- strings ---------------------------------------------------------------------------

TEST(ClassLibString, MadeInLibraryChangedAndFreedInProgram)
{
    CString s = ProbeMakeString("trubka");
    EXPECT_STREQ(s, "z knihovny: trubka");
    s += " DN 20";
    for (int i = 0; i < 200; ++i)  // grows the library's buffer several times over
        s += 'x';
    EXPECT_EQ(s.GetLength(), 18 + 6 + 200);

    // The library appends to a copy made in the program; the original stays as it was.
    CString copy = s;
    ProbeAppend(copy, " + ventil");
    EXPECT_EQ(copy.Right(9), " + ventil");
    EXPECT_EQ(s.GetLength(), 224);
    EXPECT_EQ(s.Right(1), "x");
}

TEST(ClassLibString, FormatInCLocale)
{
    struct Case
    {
        std::string expected;
        CString got;
    };
    std::vector<Case> cases;
    CString s;
    s.Format("%.2f", 12.5);
    cases.push_back({"12.50", s});
    s.Format("%f", 0.1234567);
    cases.push_back({"0.123457", s});
    s.Format("%d;%s;%c;%05.1f", -3, "kůň", 'Ž', -1.25);
    cases.push_back({"-3;kůň;Ž;-01.2", s});
    s.Format("%s", "");
    cases.push_back({"", s});
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.got), c.expected);

    // Longer than any first guess of the buffer.
    std::string big(5000, 'a');
    s.Format("<%s>", big.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
    s.AppendFormat("%d", 7);
    EXPECT_EQ(s.Right(2), ">7");
    // The library leaves the C locale of the process alone.
    EXPECT_STREQ(setlocale(LC_ALL, NULL), "C");
}

TEST(ClassLibString, CaseByTheSystemCodePage)
{
    CString upper("ČÁST"), lower("část");
    EXPECT_EQ(upper.CompareNoCase(lower), 0);
    EXPECT_NE(upper.Compare(lower), 0);
    EXPECT_LT(CString("ábc").CompareNoCase("ÁBD"), 0);
    EXPECT_GT(CString("b").CompareNoCase("A"), 0);

    CString s("Žluťoučký kůň úpěl ďábelské ódy");
    CString shared = s;
    s.MakeUpper();
    EXPECT_STREQ(s, "ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY");
    EXPECT_STREQ(shared, "Žluťoučký kůň úpěl ďábelské ódy");  // copy untouched
    s.MakeLower();
    EXPECT_STREQ(s, "žluťoučký kůň úpěl ďábelské ódy");
}

TEST(ClassLibString, PartsSearchAndChanges)
{
    CString s("Otopné těleso VK 22");
    EXPECT_EQ(s.GetLength(), 19);
    EXPECT_EQ(s.Left(6), "Otopné");
    EXPECT_EQ(s.Mid(7, 6), "těleso");
    EXPECT_EQ(s.Mid(14), "VK 22");
    EXPECT_EQ(s.Right(2), "22");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(40), "");
    EXPECT_EQ(s.Right(99), s);
    EXPECT_EQ(s.Find('t'), 1);
    EXPECT_EQ(s.Find('t', 2), 7);
    EXPECT_EQ(s.Find("VK"), 14);
    EXPECT_EQ(s.Find("vk"), -1);
    EXPECT_EQ(s.Find('x', 100), -1);
    EXPECT_EQ(s.ReverseFind('e'), 10);
    EXPECT_EQ(s.ReverseFind('#'), -1);
    EXPECT_EQ(s.GetAt(0), 'O');
    EXPECT_EQ(s[7], 't');

    CString r("a,b,,c");
    EXPECT_EQ(r.Replace(",", ";;"), 3);
    EXPECT_EQ(r, "a;;b;;;;c");
    EXPECT_EQ(r.Replace(";;", ""), 3);
    EXPECT_EQ(r, "abc");
    EXPECT_EQ(r.Replace('b', 'B'), 1);
    EXPECT_EQ(r, "aBc");
    CString overlap("aaa");
    EXPECT_EQ(overlap.Replace("a", "aa"), 3);
    EXPECT_EQ(overlap, "aaaaaa");

    CString t("  \t mezery \r\n");
    t.TrimLeft();
    EXPECT_EQ(t, "mezery \r\n");
    t.TrimRight();
    EXPECT_EQ(t, "mezery");
    CString z("000120.500");
    z.TrimRight('0');
    z.TrimLeft("0");
    EXPECT_EQ(z, "120.5");
    CString blank("   ");
    blank.Trim();
    EXPECT_TRUE(blank.IsEmpty());

    CString a("DN");
    a.SetAt(1, 'n');
    EXPECT_EQ(a, "Dn");
    a.Insert(2, " 15");
    EXPECT_EQ(a, "Dn 15");
    a.Delete(0, 3);
    EXPECT_EQ(a, "15");
    CString sum = CString("R") + a + '/' + "2";
    EXPECT_EQ(sum, "R15/2");
    EXPECT_TRUE(CString("abc") < CString("abd"));
    EXPECT_TRUE("abc" == CString("abc"));
    sum.Empty();
    EXPECT_TRUE(sum.IsEmpty());
    EXPECT_STREQ((LPCSTR)sum, "");
}

TEST(ClassLibString, BufferAccess)
{
    CString s("původní");
    CString copy = s;
    LPSTR p = s.GetBuffer(20);
    strcpy(p, "ahoj");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "ahoj");
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(copy, "původní");  // the copy kept its own text

    p = s.GetBuffer(10);
    memcpy(p, "abcdef", 6);
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, "abc");

    CString empty;
    p = empty.GetBufferSetLength(3);
    memcpy(p, "xyz", 3);
    empty.ReleaseBuffer();
    EXPECT_EQ(empty, "xyz");
}

// --- resources and modules -------------------------------------------------------------------

TEST(ClassLibModules, EachModuleFindsItsOwnResourcesFirst)
{
    HMODULE library = GetModuleHandleA("classlib_probe.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(ProbeInstance(), library);
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleA(NULL));
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA(NULL));

    // The same id in both modules: each gets its own text.
    CString mine;
    EXPECT_TRUE(mine.LoadString(IDS_PROBE_SAME));
    EXPECT_EQ(mine, "Text programu");
    EXPECT_EQ(ProbeLoad(IDS_PROBE_SAME), "Text knihovny");

    // An id only the other module has is found there.
    CString other;
    EXPECT_TRUE(other.LoadString(IDS_PROBE_LIBRARY_ONLY));
    EXPECT_EQ(other, "Jen v knihovně: žluťoučký kůň");
    EXPECT_EQ(ProbeLoad(IDS_PROBE_PROGRAM_ONLY), "Uložit změny v zakázce?");
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_PROBE_DATA), (LPCSTR)RT_RCDATA), library);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDS_PROBE_SAME / 16 + 1), (LPCSTR)RT_STRING),
              GetModuleHandleA(NULL));
    EXPECT_EQ(ProbeFind(IDS_PROBE_SAME), library);

    // A module may point its resources elsewhere (a language library).
    AfxSetResourceHandle(library);
    EXPECT_EQ(AfxGetResourceHandle(), library);
    CString redirected;
    EXPECT_TRUE(redirected.LoadString(IDS_PROBE_SAME));
    EXPECT_EQ(redirected, "Text knihovny");
    AfxSetResourceHandle(GetModuleHandleA(NULL));
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA(NULL));

    CString missing("x");
    EXPECT_FALSE(missing.LoadString(4000));
    EXPECT_TRUE(missing.IsEmpty());
}

// --- message boxes -----------------------------------------------------------------------------

struct BoxRecord
{
    HWND owner;
    std::string text;
    std::string caption;
    UINT style;
};
std::vector<BoxRecord> boxes;
int scriptedAnswer = IDOK;

int RecordBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    boxes.push_back({owner, text ? text : "", caption ? caption : "(null)", style});
    return scriptedAnswer;
}

std::vector<std::string> fatalBoxes;
void RecordFatal(LPCSTR text, LPCSTR caption) { fatalBoxes.push_back(std::string(caption) + "|" + text); }

TEST(ClassLibMessageBox, AnsweredThroughTheSeam)
{
    boxes.clear();
    CWinApp app("ZORVA");
    AfxMessageBoxHandlerScope scope(RecordBox);

    scriptedAnswer = IDNO;
    EXPECT_EQ(AfxMessageBox("Opravdu smazat vybrané potrubí?", MB_YESNO | MB_ICONQUESTION), IDNO);
    scriptedAnswer = IDYES;
    EXPECT_EQ(AfxMessageBox(IDS_PROBE_PROGRAM_ONLY, MB_YESNOCANCEL), IDYES);
    EXPECT_EQ(ProbeMessageBox(), IDYES);  // a library's message, from its own resources

    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Opravdu smazat vybrané potrubí?");
    EXPECT_EQ(boxes[0].caption, "ZORVA");
    EXPECT_EQ(boxes[0].style, (UINT)(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(boxes[1].text, "Uložit změny v zakázce?");
    EXPECT_EQ(boxes[1].style, (UINT)MB_YESNOCANCEL);
    EXPECT_EQ(boxes[2].text, "Přepsat výkres knihovny?");
    EXPECT_EQ(boxes[2].caption, "ZORVA");
}

TEST(ClassLibMessageBox, FatalTraceBoxGoesThroughTheSeams)
{
    boxes.clear();
    AfxMessageBoxHandlerScope scope(RecordBox);
    // By default the fatal box is an ordinary message box, so the message-box seam sees it.
    AfxShowFatalTrace("Interní chyba programu", "Chyba");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Interní chyba programu");
    EXPECT_EQ(boxes[0].caption, "Chyba");
    EXPECT_TRUE(boxes[0].style & MB_ICONSTOP);

    // A handler of its own replaces the box altogether.
    fatalBoxes.clear();
    AfxFatalTraceHandler previous = AfxSetFatalTraceHandler(RecordFatal);
    AfxShowFatalTrace("Neplatný index", "Trace");
    AfxSetFatalTraceHandler(previous);
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_EQ(fatalBoxes.size(), 1u);
    EXPECT_EQ(fatalBoxes[0], "Trace|Neplatný index");
}

// --- profile ------------------------------------------------------------------------------------

// Reads a value straight from the registry, the way another program would see it.
bool ReadRaw(LPCSTR key, LPCSTR name, DWORD* type, std::vector<BYTE>* data)
{
    HKEY h;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &h) != ERROR_SUCCESS)
        return false;
    DWORD size = 0;
    LONG rc = RegQueryValueExA(h, name, NULL, type, NULL, &size);
    if (rc == ERROR_SUCCESS) {
        data->resize(size);
        rc = RegQueryValueExA(h, name, NULL, type, data->data(), &size);
    }
    RegCloseKey(h);
    return rc == ERROR_SUCCESS;
}

class ClassLibProfile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.SetRegistryKey("KALMERO");
        Clean();
    }
    void TearDown() override { Clean(); }
    static void Clean()
    {
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\TestClassLib");
        HKEY h;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\Barvy", 0, KEY_WRITE, &h) == ERROR_SUCCESS) {
            RegDeleteValueA(h, "x");
            RegCloseKey(h);
        }
    }
    CWinApp app{"ZORVA"};
};

TEST_F(ClassLibProfile, IntegerLandsAsDwordUnderRootAndApplication)
{
    EXPECT_EQ(app.GetProfileInt("Barvy", "x", 77), 77u);  // missing: the default
    ASSERT_TRUE(app.WriteProfileInt("Barvy", "x", 5));
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(ReadRaw("Software\\KALMERO\\ZORVA\\Barvy", "x", &type, &data));
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(*reinterpret_cast<DWORD*>(data.data()), 5u);
    EXPECT_EQ(app.GetProfileInt("Barvy", "x", 77), 5u);

    ASSERT_TRUE(app.WriteProfileInt("Barvy", "x", -2));
    EXPECT_EQ((int)app.GetProfileInt("Barvy", "x", 0), -2);
}

TEST_F(ClassLibProfile, MissingValuesGiveDefaultsWithoutMakingKeys)
{
    EXPECT_EQ(app.GetProfileInt("TestClassLib", "Nic", 42), 42u);
    EXPECT_EQ(app.GetProfileString("TestClassLib", "Nic", "výchozí"), "výchozí");
    EXPECT_EQ(app.GetProfileString("TestClassLib", "Nic"), "");
    LPBYTE data = reinterpret_cast<LPBYTE>(1);
    UINT size = 9;
    EXPECT_FALSE(app.GetProfileBinary("TestClassLib", "Nic", &data, &size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
    HKEY h;
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KALMERO\\ZORVA\\TestClassLib", 0, KEY_READ, &h),
              ERROR_SUCCESS);

    // A value of another type than asked for counts as missing.
    ASSERT_TRUE(app.WriteProfileString("TestClassLib", "Text", "12"));
    EXPECT_EQ(app.GetProfileInt("TestClassLib", "Text", 3), 3u);
}

TEST_F(ClassLibProfile, StringsAndBinaryRoundTrip)
{
    ASSERT_TRUE(app.WriteProfileString("TestClassLib", "Složka", "C:\\Zakázky\\Dům č. 5"));
    EXPECT_EQ(app.GetProfileString("TestClassLib", "Složka"), "C:\\Zakázky\\Dům č. 5");
    DWORD type = 0;
    std::vector<BYTE> raw;
    ASSERT_TRUE(ReadRaw("Software\\KALMERO\\ZORVA\\TestClassLib", "Složka", &type, &raw));
    EXPECT_EQ(type, (DWORD)REG_SZ);

    BYTE bytes[300];
    for (int i = 0; i < 300; ++i)
        bytes[i] = (BYTE)(i * 7 + 3);
    ASSERT_TRUE(app.WriteProfileBinary("TestClassLib", "Mřížka", bytes, sizeof bytes));
    LPBYTE data = NULL;
    UINT size = 0;
    ASSERT_TRUE(app.GetProfileBinary("TestClassLib", "Mřížka", &data, &size));
    ASSERT_EQ(size, 300u);
    EXPECT_EQ(memcmp(data, bytes, 300), 0);
    delete[] data;
    ASSERT_TRUE(ReadRaw("Software\\KALMERO\\ZORVA\\TestClassLib", "Mřížka", &type, &raw));
    EXPECT_EQ(type, (DWORD)REG_BINARY);

    // A null value removes the entry, a null entry the whole section.
    ASSERT_TRUE(app.WriteProfileString("TestClassLib", "Složka", NULL));
    EXPECT_EQ(app.GetProfileString("TestClassLib", "Složka", "pryč"), "pryč");
    ASSERT_TRUE(app.WriteProfileString("TestClassLib", NULL, NULL));
    EXPECT_FALSE(app.GetProfileBinary("TestClassLib", "Mřížka", &data, &size));
}

TEST(ClassLibApp, OneApplicationObjectForEveryModule)
{
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app("VKR");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(AfxGetAppName(), "VKR");
        // The program may replace the name the way the shell does at start.
        free(const_cast<LPSTR>(app.m_pszAppName));
        app.m_pszAppName = _strdup("VKRP");
        app.SetRegistryKey("KALMERO");
        EXPECT_STREQ(app.m_pszProfileName, "VKRP");
        EXPECT_STREQ(app.m_pszRegistryKey, "KALMERO");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

// --- collections -----------------------------------------------------------------------------------

TEST(ClassLibCollections, StringArray)
{
    CStringArray a;
    EXPECT_TRUE(a.IsEmpty());
    for (int i = 0; i < 50; ++i) {
        CString s;
        s.Format("položka %d", i);
        EXPECT_EQ(a.Add(s), i);
    }
    // Adding an item of the array itself while it grows.
    a.Add(a[0]);
    EXPECT_EQ(a.GetSize(), 51);
    EXPECT_EQ(a[50], "položka 0");
    a.InsertAt(1, "vložená", 2);
    EXPECT_EQ(a[1], "vložená");
    EXPECT_EQ(a[2], "vložená");
    EXPECT_EQ(a[3], "položka 1");
    a.RemoveAt(0, 3);
    EXPECT_EQ(a[0], "položka 1");
    EXPECT_EQ(a.GetUpperBound(), 49);
    a.SetAtGrow(60, "konec");
    EXPECT_EQ(a.GetSize(), 61);
    EXPECT_TRUE(a[55].IsEmpty());
    CStringArray b;
    b.Copy(a);
    b.Append(a);
    EXPECT_EQ(b.GetSize(), 122);
    EXPECT_EQ(b[121], "konec");
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(ClassLibCollections, PointerListWithPositions)
{
    int items[5] = {0, 1, 2, 3, 4};
    CPtrList list;
    POSITION p2 = list.AddTail(&items[2]);
    list.AddHead(&items[0]);
    list.InsertBefore(p2, &items[1]);
    POSITION p4 = list.InsertAfter(p2, &items[4]);
    list.InsertBefore(p4, &items[3]);
    EXPECT_EQ(list.GetCount(), 5);

    std::vector<int> forward, backward;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        forward.push_back(*static_cast<int*>(list.GetNext(pos)));
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        backward.push_back(*static_cast<int*>(list.GetPrev(pos)));
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(backward, (std::vector<int>{4, 3, 2, 1, 0}));

    EXPECT_EQ(list.Find(&items[3]), list.FindIndex(3));
    EXPECT_EQ(list.Find(&items[0], list.GetHeadPosition()), nullptr);
    list.RemoveAt(p2);
    EXPECT_EQ(list.RemoveHead(), &items[0]);
    EXPECT_EQ(list.RemoveTail(), &items[4]);
    EXPECT_EQ(list.GetHead(), &items[1]);
    EXPECT_EQ(list.GetTail(), &items[3]);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.FindIndex(2), nullptr);

    CStringList names;
    names.AddTail("Otopná tělesa");
    names.AddTail("Potrubí");
    POSITION found = names.Find("Potrubí");
    ASSERT_NE(found, nullptr);
    names.SetAt(found, "Armatury");
    EXPECT_EQ(names.GetTail(), "Armatury");

    CObArray objects;
    CStringArray inner;
    objects.Add(&inner);
    EXPECT_TRUE(objects[0]->IsKindOf(RUNTIME_CLASS(CStringArray)));
    CPtrArray ptrs;
    ptrs.SetSize(3);
    EXPECT_EQ(ptrs[2], nullptr);
}

// --- files and time ---------------------------------------------------------------------------------

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + name;
}

TEST(ClassLibFile, WriteSeekReadRenameRemove)
{
    std::string path = TempPath("classlib_soubor.bin");
    std::string moved = TempPath("classlib_přesunutý.bin");
    DeleteFileA(path.c_str());
    DeleteFileA(moved.c_str());
    {
        CFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        EXPECT_TRUE(f.Write("0123456789", 10));
        EXPECT_TRUE(f.Close());
    }
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeReadWrite));
    EXPECT_EQ(f.GetLength(), 10u);
    EXPECT_EQ(f.Seek(-3, CFile::end), 7);
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 8), 3u);  // fewer bytes at the end
    EXPECT_STREQ(buf, "789");
    EXPECT_EQ(f.Read(buf, 8), 0u);  // the end is not an error
    EXPECT_EQ(f.GetLastFileError(), CFileException::none);
    f.SeekToBegin();
    EXPECT_TRUE(f.Write("ab", 2));
    EXPECT_EQ(f.GetPosition(), 2u);
    f.SeekToEnd();
    EXPECT_TRUE(f.Write("X", 1));
    EXPECT_TRUE(f.Flush());
    EXPECT_EQ(f.GetLength(), 11u);
    EXPECT_TRUE(f.SetLength(5));
    EXPECT_EQ(f.GetLength(), 5u);
    EXPECT_EQ(f.GetFileName(), "classlib_soubor.bin");
    EXPECT_TRUE(f.Close());

    EXPECT_TRUE(CFile::Rename(path.c_str(), moved.c_str()));
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(moved.c_str(), status));
    EXPECT_EQ(status.m_size, 5);
    EXPECT_FALSE(CFile::GetStatus(path.c_str(), status));
    EXPECT_TRUE(CFile::Remove(moved.c_str()));
    EXPECT_FALSE(CFile::GetStatus(moved.c_str(), status));
}

// The library throws nothing (no exception could cross into the program: every module has
// its own unwinder); each failure made in the DLL comes back as a return value with its cause.
TEST(ClassLibFile, FailuresAreReportedByReturnValues)
{
    std::string missing = TempPath("classlib_neexistuje.bin");
    std::string other = TempPath("classlib_jiný.bin");
    DeleteFileA(missing.c_str());
    DeleteFileA(other.c_str());
    CFile f;
    CFileException error;
    EXPECT_FALSE(f.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, (LONG)ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.m_strFileName, missing.c_str());
    EXPECT_EQ(f.GetLastFileError(), CFileException::fileNotFound);
    EXPECT_EQ(f.m_hFile, INVALID_HANDLE_VALUE);

    CFileException removeError;
    EXPECT_FALSE(CFile::Remove(missing.c_str(), &removeError));
    EXPECT_EQ(removeError.m_cause, CFileException::fileNotFound);
    char text[300];
    EXPECT_TRUE(removeError.GetErrorMessage(text, sizeof text));
    EXPECT_NE(std::string(text).find("classlib_neexistuje.bin"), std::string::npos);
    EXPECT_FALSE(CFile::Rename(missing.c_str(), other.c_str(), &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(CFile::Remove(missing.c_str()));  // without a description

    // Writing to a file opened for reading and reading from one opened for writing fail
    // with accessDenied; the object stays usable.
    std::string path = TempPath("classlib_jencteni.bin");
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    char buf[4];
    EXPECT_EQ(f.Read(buf, 4), 0u);
    EXPECT_EQ(f.GetLastFileError(&error), CFileException::accessDenied);
    EXPECT_EQ(error.m_strFileName, path.c_str());
    EXPECT_TRUE(f.Write("abc", 3));
    EXPECT_TRUE(f.Close());
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
    EXPECT_EQ(f.GetLastFileError(), CFileException::none);  // cleared by a successful Open
    EXPECT_FALSE(f.Write("x", 1));
    EXPECT_EQ(f.GetLastFileError(), CFileException::accessDenied);
    EXPECT_EQ(f.Read(buf, 4), 3u);
    EXPECT_FALSE(f.SetLength(1));
    EXPECT_EQ(f.GetLength(), 3u);
    f.ClearFileError();
    EXPECT_EQ(f.GetLastFileError(), CFileException::none);
    EXPECT_EQ(f.Seek(-10, CFile::begin), -1);
    EXPECT_NE(f.GetLastFileError(), CFileException::none);
    f.Close();
    EXPECT_TRUE(CFile::Remove(path.c_str()));
}

TEST(ClassLibFile, ArchiveRoundTripAndTruncation)
{
    std::string path = TempPath("classlib_archiv.bin");
    {
        CFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        ar << 1234 << 2.5 << CString("Přípojka") << (BYTE)7;
        EXPECT_FALSE(ar.IsBad());
        ar.Close();
    }
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
    EXPECT_EQ(f.GetLength(), 4u + 8u + 4u + 8u + 1u);
    {
        CArchive ar(&f, CArchive::load);
        int i = 0;
        double d = 0;
        CString s;
        BYTE b = 0;
        ar >> i >> d >> s >> b;
        EXPECT_FALSE(ar.IsBad());
        EXPECT_EQ(i, 1234);
        EXPECT_EQ(d, 2.5);
        EXPECT_EQ(s, "Přípojka");
        EXPECT_EQ(b, 7);
        // Past the end: the archive turns bad, the value read is zero, and so is every one after.
        i = 99;
        d = 1;
        ar >> i >> d;
        EXPECT_TRUE(ar.IsBad());
        EXPECT_EQ(i, 0);
        EXPECT_EQ(d, 0.0);
        CArchiveException error;
        EXPECT_EQ(ar.GetError(&error), CArchiveException::endOfFile);
        EXPECT_EQ(error.m_strFileName, path.c_str());
        // Writing into a loading archive is refused, the first cause stays.
        EXPECT_FALSE(ar.Write("x", 1));
        EXPECT_EQ(ar.GetError(), CArchiveException::endOfFile);
    }
    {
        // A string whose length runs past the end of the file.
        // (the upper half of the double 2.5 read as a length: 0x40040000).
        f.Seek(8, CFile::begin);
        CArchive ar(&f, CArchive::load);
        CString s = "old";
        ar >> s;
        EXPECT_TRUE(ar.IsBad());
        EXPECT_TRUE(s.IsEmpty());
    }
    f.Close();
    {
        // A write that the file refuses (opened for reading) makes a storing archive bad.
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
        CArchive ar(&f, CArchive::store);
        ar << 5;
        EXPECT_TRUE(ar.IsBad());
        EXPECT_EQ(ar.GetError(), CArchiveException::genericException);
        EXPECT_EQ(f.GetLastFileError(), CFileException::accessDenied);
        f.Close();
    }
    EXPECT_TRUE(CFile::Remove(path.c_str()));
}

TEST(ClassLibTime, PartsFormatAndSpans)
{
    CTime t(2024, 2, 29, 13, 45, 10);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 29);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 45);
    EXPECT_EQ(t.GetSecond(), 10);
    EXPECT_EQ(t.GetDayOfWeek(), 5);  // a Thursday
    EXPECT_EQ(t.Format("%d.%m.%Y %H:%M:%S"), "29.02.2024 13:45:10");

    CTime later = t + CTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(later.Format("%d.%m. %H:%M:%S"), "01.03. 15:48:14");
    CTimeSpan span = later - t;
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);

    __time64_t now = _time64(NULL);
    CTime current = CTime::GetCurrentTime();
    EXPECT_LE(current.GetTime() - now, 2);
    EXPECT_GE(current.GetTime() - now, 0);
}

TEST(ClassLibTypes, RectanglesPointsAndSizes)
{
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 70)));
    CRect both = r & CRect(100, 60, 200, 200);
    EXPECT_EQ(both, CRect(100, 60, 110, 70));
    CRect grown(r);
    grown.InflateRect(5, 5);
    EXPECT_EQ(grown, CRect(5, 15, 115, 75));
    grown.OffsetRect(CSize(1, -1));
    EXPECT_EQ(grown.TopLeft(), CPoint(6, 14));
    EXPECT_EQ(grown.BottomRight() - grown.TopLeft(), CSize(110, 60));
    CRect flipped(10, 10, 0, 0);
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 0, 10, 10));
    EXPECT_EQ(CPoint(MAKELPARAM(-5, 7)), CPoint(-5, 7));
}

}  // namespace

namespace {

TEST(ClassLibCollections, Maps)
{
    CMapStringToPtr byName;
    int a = 1, b = 2;
    byName["Čerpadlo"] = &a;
    byName.SetAt("Ventil", &b);
    void* found = NULL;
    EXPECT_TRUE(byName.Lookup("Čerpadlo", found));
    EXPECT_EQ(found, &a);
    EXPECT_FALSE(byName.Lookup("čerpadlo", found));  // keys keep their case
    byName.SetAt("Ventil", &a);
    EXPECT_EQ(byName.GetCount(), 2);

    CMapStringToString texts;
    for (int i = 0; i < 100; ++i) {
        CString key, value;
        key.Format("k%d", i);
        value.Format("v%d", i * i);
        texts.SetAt(key, value);
    }
    EXPECT_EQ(texts.GetCount(), 100);
    EXPECT_TRUE(texts.RemoveKey("k10"));
    EXPECT_FALSE(texts.RemoveKey("k10"));
    int seen = 0;
    for (POSITION pos = texts.GetStartPosition(); pos != NULL;) {
        CString key, value;
        texts.GetNextAssoc(pos, key, value);
        int i = atoi((LPCSTR)key + 1);
        CString expected;
        expected.Format("v%d", i * i);
        EXPECT_EQ(value, expected);
        ++seen;
    }
    EXPECT_EQ(seen, 99);

    CTypedPtrArray<CObArray, CStringArray*> typed;
    CStringArray inner;
    typed.Add(&inner);
    typed[0]->Add("x");
    EXPECT_EQ(inner.GetSize(), 1);
    CTypedPtrList<CPtrList, int*> typedList;
    typedList.AddTail(&a);
    typedList.AddHead(&b);
    EXPECT_EQ(*typedList.GetHead(), 2);
    EXPECT_EQ(*typedList.RemoveTail(), 1);

    CMapWordToPtr byId;
    for (WORD i = 0; i < 40; ++i)
        byId[i] = &b;
    EXPECT_TRUE(byId.Lookup(39, found));
    byId.RemoveAll();
    EXPECT_TRUE(byId.IsEmpty());
    EXPECT_EQ(byId.GetStartPosition(), nullptr);
}

}  // namespace

namespace {

// An application that records its start and end.
class CRecordingApp : public CWinApp
{
public:
    explicit CRecordingApp(BOOL initOk) : CWinApp(NULL), m_initOk(initOk) {}
    BOOL InitInstance() override
    {
        m_steps += "I";
        return m_initOk;
    }
    int Run() override
    {
        m_steps += "R";
        return CWinApp::Run();
    }
    int ExitInstance() override
    {
        m_steps += "X";
        return m_initOk ? 7 : 3;
    }
    std::string m_steps;
    BOOL m_initOk;
};

TEST(ClassLibApp, ProgramStartRunsTheInstance)
{
    {
        CRecordingApp app(TRUE);
        char cmdLine[] = "-rG";
        EXPECT_EQ(AfxWinMain(GetModuleHandleA(NULL), NULL, cmdLine, SW_SHOW), 7);
        EXPECT_EQ(app.m_steps, "IRX");
        EXPECT_STREQ(app.m_pszExeName, "classlib_tests");
        EXPECT_STREQ(app.m_pszAppName, "classlib_tests");  // no name given: the executable's
        EXPECT_STREQ(app.m_lpCmdLine, "-rG");
        EXPECT_EQ(app.m_hInstance, GetModuleHandleA(NULL));
    }
    {
        CRecordingApp app(FALSE);
        EXPECT_EQ(AfxWinMain(GetModuleHandleA(NULL), NULL, NULL, SW_SHOW), 3);
        EXPECT_EQ(app.m_steps, "IX");  // a failed start still ends the instance
    }
}

}  // namespace
