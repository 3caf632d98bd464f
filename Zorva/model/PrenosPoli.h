// Moving the fields of a stored record in either direction, so that a class describes each
// field once for its writer and all its readers.
#pragma once

#include "KatUdaje.h"
#include "afxstr.h"
#include "idstream.h"
#include "str.h"

// One field moved between a member and the stream: written when `Zapis`, else read.
class CPrenos
{
public:
    CPrenos(CIdStream& stream, bool zapis) : S(stream), Zapis(zapis) {}

    BOOL Int(int& v) { return Zapis ? S.Write(&v, 4) : S.Read(&v, 4); }
    BOOL Int(unsigned& v) { return Zapis ? S.Write(&v, 4) : S.Read(&v, 4); }
    BOOL Dbl(double& v) { return Zapis ? S.Write(&v, 8) : S.Read(&v, 8); }
    BOOL Znak(char& v) { return Zapis ? S.Write(&v, 1) : S.Read(&v, 1); }
    BOOL Bajty(char* v, WORD n) { return Zapis ? S.Write(v, n) : S.Read(v, n); }
    // A short text into a member of n bytes (the terminator counted).
    BOOL Text8(char* v, int n)
    {
        if (!Zapis)
            return S.ReadShortString(v, (BYTE)n);
        char kopie[256];
        StrCpyN(kopie, v, n < (int)sizeof kopie ? n : (int)sizeof kopie);
        return S.WriteShortString(kopie);
    }
    // A short text of any length; a longer one is written with its first 255 characters.
    BOOL Text8(CString& v)
    {
        if (!Zapis)
            return S.ReadShortString(v);
        return S.WriteShortString(v.GetLength() > 255 ? v.Left(255) : v);
    }
    // A text with a 16-bit length into 260 bytes.
    BOOL Text16(char* v, WORD n) { return Zapis ? S.WriteString(v) : S.ReadString(v, n); }
    BOOL Kat(structKatUdaje& k) { return Zapis ? k.Store(S) : k.Load(S); }
    BOOL Seznam(CRoot& seznam) { return Zapis ? S.Put(seznam) : S.Get(seznam); }

    CIdStream& S;
    const bool Zapis;
};
