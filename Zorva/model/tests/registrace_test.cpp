// Registration of the job's classes with the object stream, the job record's framing and the
// stored forms of the panel systems.
#include <vector>

#include "HydrOkruh.h"
#include "KlimaSystem.h"
#include "Registrace.h"
#include "RegistraceUlohy.h"
#include "Uloha.h"
#include "Vetev.h"
#include "idstream.h"
#include "model_test_util.h"

namespace {

struct Reg
{
    int id;
    int verze;
    bool zapis;
    bool operator==(const Reg& r) const { return id == r.id && verze == r.verze && zapis == r.zapis; }
};

std::ostream& operator<<(std::ostream& os, const Reg& r)
{
    return os << r.id << "/" << r.verze << (r.zapis ? "w" : "r");
}

std::vector<Reg> Registrace(const CIdStream& stream)
{
    std::vector<Reg> v;
    for (int i = 0; i < stream.Registrations.Count; i++)
    {
        const CIdStreamItem* r = stream.Registrations.At(i);
        v.push_back({r->ClassID, r->Version, r->Store != nullptr});
    }
    return v;
}

// A class with its written version and then the read-only versions from `od` down to `do_`.
void Trida(std::vector<Reg>& v, int id, int aktualni, int od, int do_)
{
    v.push_back({id, aktualni, true});
    for (int verze = od; verze >= do_; verze--)
        v.push_back({id, verze, false});
}
void Trida(std::vector<Reg>& v, int id, int aktualni)
{
    Trida(v, id, aktualni, aktualni - 1, 0);
}

std::vector<Reg> Uloha14000(bool pudorys)
{
    std::vector<Reg> v;
    if (pudorys)
    {
        Trida(v, 14000, 86, 85, 80);
        v.push_back({14000, 50, false});
    }
    else
        v.push_back({14000, 50, true});
    for (int verze = 49; verze >= 0; verze--)
        v.push_back({14000, verze, false});
    return v;
}

// The registration table of job files, row by row.
std::vector<Reg> UplnaRegistrace(bool pudorys)
{
    std::vector<Reg> v;
    v.push_back({5001, 0, true});
    for (const Reg& r : Uloha14000(pudorys))
        v.push_back(r);
    Trida(v, 14020, 1);
    Trida(v, 14010, 1);
    Trida(v, 14100, 22);
    Trida(v, 14200, 1);
    Trida(v, 14210, 6);
    Trida(v, 14844, 0);
    Trida(v, 14990, 0);
    Trida(v, 14991, 0);
    Trida(v, 14300, 14);
    Trida(v, 14460, 1, 0, 1); // the current version only
    Trida(v, 14400, 7);
    Trida(v, 14410, 2);
    Trida(v, 14506, 0);
    Trida(v, 14700, 1);
    Trida(v, 14710, 1);
    Trida(v, 14720, 23, 22, 21);
    for (int verze = 19; verze >= 0; verze--)
        v.push_back({14720, verze, false});
    Trida(v, 14730, 2);
    Trida(v, 14740, 1);
    Trida(v, 14810, 6);
    Trida(v, 14310, 3);
    Trida(v, 14820, 5);
    Trida(v, 14855, 0);
    Trida(v, 14880, 2);
    Trida(v, 1050, 0);
    Trida(v, 14450, 1);
    Trida(v, 14940, 5);
    Trida(v, 14960, 8);
    Trida(v, 14910, 1);
    Trida(v, 14970, 1);
    Trida(v, 14853, 1);
    Trida(v, 14891, 1);
    Trida(v, 14980, 3);
    Trida(v, 14504, 1);
    v.push_back({14894, 1, false});
    v.push_back({14894, 0, false});
    Trida(v, 14505, 0);
    v.push_back({14895, 0, false});
    Trida(v, 14350, 5);
    Trida(v, 14800, 6);
    Trida(v, 14811, 3);
    Trida(v, 14821, 4);
    Trida(v, 14822, 6);
    for (int id = 14823; id <= 14827; id++)
        Trida(v, id, 0);
    Trida(v, 14856, 0);
    Trida(v, 14857, 0);
    Trida(v, 14831, 5);
    Trida(v, 14832, 0);
    Trida(v, 14840, 3);
    Trida(v, 14841, 0);
    Trida(v, 14842, 0);
    Trida(v, 14851, 1);
    Trida(v, 14852, 0);
    Trida(v, 14862, 0);
    Trida(v, 14861, 1);
    Trida(v, 14870, 0);
    Trida(v, 14871, 0);
    Trida(v, 14502, 1);
    Trida(v, 14503, 0);
    v.push_back({14893, 0, false});
    Trida(v, 14890, 2);
    Trida(v, 14900, 1);
    Trida(v, 16023, 0);
    Trida(v, 16021, 5);
    Trida(v, 14950, 4);
    return v;
}

// Restores the floor-plan switch however a test ends.
struct PrepinacPudorysuTestu
{
    BOOL puvodni = PrepinacPudorysu;
    ~PrepinacPudorysuTestu() { PrepinacPudorysu = puvodni; }
};

class RegistraceTest : public ModelTest
{
};

} // namespace

TEST_F(RegistraceTest, FullModeRegistersTheTableInOrder)
{
    PrepinacPudorysuTestu prepinac;
    for (bool pudorys : {true, false})
    {
        SCOPED_TRACE(pudorys ? "floor-plan switch on" : "floor-plan switch off");
        PrepinacPudorysu = pudorys;
        CIdStream stream;
        EXPECT_EQ(RegistrujTridyUlohy(stream, 0), TRUE);
        EXPECT_EQ(Registrace(stream), UplnaRegistrace(pudorys));
    }
}

TEST_F(RegistraceTest, PreviewRegistersOnlyTheJobRecord)
{
    PrepinacPudorysuTestu prepinac;
    PrepinacPudorysu = TRUE;
    CIdStream zapnuto;
    EXPECT_EQ(RegistrujTridyUlohy(zapnuto, 2), TRUE);
    EXPECT_EQ(zapnuto.Registrations.Count, 58);
    EXPECT_EQ(Registrace(zapnuto), Uloha14000(true));

    PrepinacPudorysu = FALSE;
    CIdStream vypnuto;
    EXPECT_EQ(RegistrujTridyUlohy(vypnuto, 2), TRUE);
    EXPECT_EQ(vypnuto.Registrations.Count, 51);
    EXPECT_EQ(Registrace(vypnuto), Uloha14000(false));
}

TEST_F(RegistraceTest, OtherModesRegisterNothingAndSecondRegistrationFails)
{
    for (int mode : {1, 3, -1})
    {
        CIdStream stream;
        EXPECT_EQ(RegistrujTridyUlohy(stream, mode), TRUE);
        EXPECT_EQ(stream.Registrations.Count, 0);
    }
    CIdStream stream;
    ASSERT_EQ(RegistrujTridyUlohy(stream, 0), TRUE);
    int pocet = stream.Registrations.Count;
    EXPECT_EQ(RegistrujTridyUlohy(stream, 0), FALSE); // the list class is already there
    EXPECT_EQ(stream.Registrations.Count, pocet);
}

// An empty job written under the present switch is read back as a job: version 86 with the
// floor-plan switch on, 50 with it off, and a version-50 file is read with the switch on.
TEST_F(RegistraceTest, EmptyJobRoundTrip)
{
    PrepinacPudorysuTestu prepinac;
    for (bool pudorys : {true, false})
    {
        SCOPED_TRACE(pudorys ? "floor-plan switch on" : "floor-plan switch off");
        PrepinacPudorysu = pudorys;
        std::string cesta = PathOf("prazdna.zak");
        {
            CIdStream stream;
            ASSERT_TRUE(RegistrujTridyUlohy(stream, 0));
            ASSERT_TRUE(stream.Open(cesta.c_str(), "wb", TRUE));
            CUloha uloha;
            EXPECT_TRUE(stream.Put(uloha));
            EXPECT_TRUE(stream.Close2());
        }
        Bytes b = ReadBytes(cesta);
        Bytes ocekavane;
        Put16(ocekavane, 14000);
        Put16(ocekavane, pudorys ? 86 : 50);
        // The frame of the job object, then its whole record: the 581 bytes of its settings
        // and texts and its lists after them.
        ASSERT_GT(b.size(), ocekavane.size() + 581);
        EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), ocekavane);

        PrepinacPudorysu = TRUE;
        CIdStream stream;
        ASSERT_TRUE(RegistrujTridyUlohy(stream, 0));
        ASSERT_TRUE(stream.Open(cesta.c_str(), "rb"));
        CRoot* objekt = nullptr;
        EXPECT_TRUE(stream.GetNew(objekt));
        ASSERT_NE(objekt, nullptr);
        CUloha* uloha = dynamic_cast<CUloha*>(objekt);
        ASSERT_NE(uloha, nullptr);
        EXPECT_STREQ(uloha->Dej_JmenoSouboru(), "BezJmena");
        delete objekt;
        EXPECT_TRUE(stream.Close2());
    }
}

// Version 86 exists only while the floor-plan switch is on.
TEST_F(RegistraceTest, Version86WithoutFloorPlanSwitchFails)
{
    PrepinacPudorysuTestu prepinac;
    Bytes b;
    Put16(b, 14000);
    Put16(b, 86);
    std::string cesta = PathOf("verze86.zak");
    WriteBytes(cesta, b);
    PrepinacPudorysu = FALSE;
    CIdStream stream;
    ASSERT_TRUE(RegistrujTridyUlohy(stream, 0));
    ASSERT_TRUE(stream.Open(cesta.c_str(), "rb"));
    CRoot* objekt = nullptr;
    EXPECT_FALSE(stream.GetNew(objekt));
    EXPECT_EQ(objekt, nullptr);
    EXPECT_EQ(stream.Status, idsRegistration);
    stream.Close2();
}

// A class whose stored form is not built yet neither reads nor writes: the load stops with a
// read failure and the save fails without touching the previous file.
namespace {
class CNehotova : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14999)
};
BOOL RegistrujNehotovou(CIdStream& stream)
{
    return RegistrujTridyUlohy(stream, 0) && RegistrujVsechnyVerze<CNehotova>(stream, 1);
}
} // namespace

TEST_F(RegistraceTest, ClassWithoutStoredFormRefusesToReadAndWrite)
{
    std::string cesta = PathOf("vetev.zak");
    WriteBytes(cesta, Bytes{1, 2, 3});
    {
        CIdStream stream;
        ASSERT_TRUE(RegistrujNehotovou(stream));
        ASSERT_TRUE(stream.Open(cesta.c_str(), "wb", TRUE));
        CNehotova objekt;
        EXPECT_FALSE(stream.Put(objekt));
        EXPECT_EQ(stream.Status, idsWrite);
        EXPECT_FALSE(stream.Close2());
    }
    EXPECT_EQ(ReadBytes(cesta), (Bytes{1, 2, 3}));

    Bytes b;
    Put16(b, 14999);
    Put16(b, 0);
    Put32(b, 0);
    WriteBytes(cesta, b);
    CIdStream stream;
    ASSERT_TRUE(RegistrujNehotovou(stream));
    ASSERT_TRUE(stream.Open(cesta.c_str(), "rb"));
    CRoot* objekt = nullptr;
    EXPECT_FALSE(stream.GetNew(objekt));
    EXPECT_EQ(objekt, nullptr);
    EXPECT_EQ(stream.Status, idsRead);
    stream.Close2();
}

// A list that the stream makes while reading takes any persistent class; a typed list read in
// place refuses an item of another class.
TEST_F(RegistraceTest, ListClassTakesEveryClassButTypedListsKeepTheirKind)
{
    std::string cesta = PathOf("seznam.zak");
    {
        CIdStream stream;
        ASSERT_TRUE(RegistrujTridyUlohy(stream, 0));
        ASSERT_TRUE(stream.Open(cesta.c_str(), "wb", TRUE));
        TIdPtrArray<CRoot> seznam(5, 5, 1);
        CRastr* rastr = new CRastr;
        rastr->Sirka = 0.6;
        seznam.Array.Add(rastr);
        seznam.Array.Add(new CPanel);
        EXPECT_TRUE(stream.Put(seznam));
        EXPECT_TRUE(stream.Close2());
    }
    {
        CIdStream stream;
        ASSERT_TRUE(RegistrujTridyUlohy(stream, 0));
        ASSERT_TRUE(stream.Open(cesta.c_str(), "rb"));
        CRoot* objekt = nullptr;
        ASSERT_TRUE(stream.GetNew(objekt));
        CIdPtrArrayBase* seznam = dynamic_cast<CIdPtrArrayBase*>(objekt);
        ASSERT_NE(seznam, nullptr);
        ASSERT_EQ(seznam->Items().Count, 2);
        EXPECT_EQ(seznam->ItemAsRoot(0)->GetClassID(), CRastr::ClassID);
        EXPECT_EQ(seznam->ItemAsRoot(1)->GetClassID(), CPanel::ClassID);
        delete objekt;
        EXPECT_TRUE(stream.Close2());
    }
    CIdStream stream;
    ASSERT_TRUE(RegistrujTridyUlohy(stream, 0));
    ASSERT_TRUE(stream.Open(cesta.c_str(), "rb"));
    TIdPtrArray<CRastr> rastry(5, 5, 1);
    EXPECT_FALSE(stream.Get(rastry));
    EXPECT_NE(stream.Status, idsOK);
    stream.Close2();
}
