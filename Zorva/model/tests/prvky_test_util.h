// What the tests of the network elements share: a call stack for the model's entries, and
// reading and writing one object through the object stream to compare stored records with
// records built by hand.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "CallStack.h"
#include "KatUdaje.h"
#include "idstream.h"
#include "model_test_util.h"

typedef std::function<BOOL(CIdStream&)> RegistraceProTest;

class PrvkyTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        CallStackSkipBenchmark();
        m_zasobnik.reset(new CCallStack);
    }
    void TearDown() override
    {
        m_zasobnik.reset();
        ModelTest::TearDown();
    }

    // Reads one object record (frame and body) from the bytes into the object.
    static bool Nacti(const Bytes& zaznam, CRoot& objekt, const RegistraceProTest& registrace,
                      const char* soubor = "prvek.bin")
    {
        WriteBytes(PathOf(soubor), zaznam);
        CIdStream s;
        if (!registrace(s)) return false;
        if (!s.Open(PathOf(soubor).c_str(), "rb")) return false;
        BOOL ok = s.Get(objekt);
        ok = s.Close2() && ok;
        return ok != FALSE;
    }
    // The object's record as the stream writes it.
    static Bytes Zapis(const CRoot& objekt, const RegistraceProTest& registrace, const char* soubor = "zapis.bin")
    {
        CIdStream s;
        if (!registrace(s)) return Bytes();
        if (!s.Open(PathOf(soubor).c_str(), "wb", TRUE)) return Bytes();
        BOOL ok = s.Put(objekt);
        ok = s.Close2() && ok;
        if (!ok) return Bytes();
        return ReadBytes(PathOf(soubor));
    }

private:
    std::unique_ptr<CCallStack> m_zasobnik;
};

// ---- pieces of hand-made records -----------------------------------------------------------

inline void PutFrame(Bytes& b, int classId, int verze)
{
    Put16(b, classId);
    Put16(b, verze);
}
inline void PutString16(Bytes& b, const char* s)
{
    Put16(b, (int)strlen(s));
    b.insert(b.end(), s, s + strlen(s));
}
inline void Append(Bytes& b, const Bytes& c)
{
    b.insert(b.end(), c.begin(), c.end());
}
// A catalogue-item record in its stream form.
inline void PutKatUdaje(Bytes& b, int classId, const char* soubor, int model, int typ, int polozka)
{
    Put32(b, classId);
    PutString16(b, soubor);
    Put32(b, model);
    Put32(b, typ);
    Put32(b, polozka);
}
inline void PutNull(Bytes& b)
{
    PutFrame(b, 0, 0xFFFF);
}
// A common list (class 5001) of the given records.
inline Bytes Seznam(const std::vector<Bytes>& polozky)
{
    Bytes b;
    PutFrame(b, 5001, 0);
    Put32(b, (int)polozky.size());
    for (const Bytes& p : polozky) Append(b, p);
    return b;
}
inline BOOL RegistrujSeznam(CIdStream& s)
{
    return s.RegisterClass(TIdPtrArray<CRoot>::ClassID, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load,
                           TIdPtrArray<CRoot>::Store);
}
