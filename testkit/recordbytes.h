// Stored records built byte by byte in test code, and reading and writing one object of the
// object stream through a file (header only). The records' bytes are written out by hand so
// that a test shares no code with the reader it checks.
#pragma once
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "idstream.h"

typedef std::vector<unsigned char> Bytes;

// Little-endian pieces of hand-made records.
struct Rec
{
    Bytes b;
    Rec& i32(int v)
    {
        for (int i = 0; i < 4; i++) b.push_back((unsigned char)((unsigned)v >> (8 * i)));
        return *this;
    }
    Rec& u8(int v)
    {
        b.push_back((unsigned char)v);
        return *this;
    }
    Rec& i16(int v)
    {
        b.push_back((unsigned char)(v & 0xFF));
        b.push_back((unsigned char)((v >> 8) & 0xFF));
        return *this;
    }
    Rec& f64(double v)
    {
        unsigned char raw[8];
        memcpy(raw, &v, 8);
        b.insert(b.end(), raw, raw + 8);
        return *this;
    }
    // 8-bit length, no terminator.
    Rec& s8(const char* s)
    {
        size_t n = strlen(s);
        b.push_back((unsigned char)n);
        b.insert(b.end(), s, s + n);
        return *this;
    }
    // 16-bit length, no terminator.
    Rec& s16(const char* s)
    {
        size_t n = strlen(s);
        i16((int)n);
        b.insert(b.end(), s, s + n);
        return *this;
    }
    // Object frame: class id and version.
    Rec& obj(int classId, int version) { return i16(classId).i16(version); }
    Rec& null() { return i16(0).i16(0xFFFF); }
    // A list (class 5001, version 0) with the count of items that follow.
    Rec& list(int count) { return obj(5001, 0).i32(count); }
    // Catalogue identity: kind, file name, model, type, item.
    Rec& ident(int kind, const char* file, int model, int type, int item)
    {
        return i32(kind).s16(file).i32(model).i32(type).i32(item);
    }
    Rec& raw(const Bytes& other)
    {
        b.insert(b.end(), other.begin(), other.end());
        return *this;
    }
};

inline bool ZapisSoubor(const std::string& path, const Bytes& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return true;
}

inline Bytes CtiSoubor(const std::string& path)
{
    Bytes bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
    fclose(f);
    return bytes;
}

// Writes the bytes to a file and reads one object of the expected class from it.
template <class T, class Registrace>
bool ReadObject(const std::string& path, const Bytes& bytes, T& object, Registrace registruj)
{
    if (!ZapisSoubor(path, bytes)) return false;
    CIdStream stream;
    if (!registruj(stream)) return false;
    if (!stream.Open(path.c_str(), "rb")) return false;
    BOOL ok = stream.Get(object);
    BOOL closed = stream.Close2();
    return ok && closed;
}

// Writes one object and answers the file's bytes (empty when the write failed).
template <class T, class Registrace>
Bytes WriteObject(const std::string& path, const T& object, Registrace registruj)
{
    CIdStream stream;
    if (!registruj(stream)) return Bytes();
    if (!stream.Open(path.c_str(), "wb")) return Bytes();
    BOOL ok = stream.Put(object);
    if (!stream.Close2() || !ok) return Bytes();
    return CtiSoubor(path);
}
