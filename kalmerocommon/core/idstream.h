// The binary object stream of every job, drawing, block and catalogue file of the suite.
//
// A file is nothing but the values and object records its writer put, in that order:
//   object record  class identifier (16 bits), version (16 bits), the body as the class's
//                  store function writes it
//   null object    00 00 FF FF
// All numbers are little-endian, without tags or padding. The stream keeps no table of
// objects: an object reachable from two places is written twice, and links between objects
// are re-made by the classes after loading. Files begin with their owner's signature, an
// 8-bit-length string that the owning format writes and checks itself.
//
// A save: register the classes, Open(name, "wb", TRUE), write the signature and the top
// object, then check Close2(). The file is written as <name>.tmp and replaces <name> only
// when everything was written and closed without a failure; otherwise the previous file
// stays as it was. A load is the same with "rb" and Get/GetNew.
//
// The first failure is kept in Status (with the system's error number) and stops every
// later read and write, so a load or save that fails half-way stops at once and the caller
// learns the first cause: GetStatusText() and GetErrnoText().
#pragma once

#include <stdio.h>

#include "array.h"

typedef CRoot* (*IdStreamCreateFunction)();
typedef BOOL (*IdStreamLoadFunction)(CRoot* object, CIdStream& stream);
typedef BOOL (*IdStreamStoreFunction)(const CRoot* object, CIdStream& stream);

// One registration: the store registration of a class (its newest version, with Load and
// Store) or a load registration of one of its older versions (Store is null).
class CIdStreamItem
{
public:
    WORD ClassID;
    WORD Version;
    IdStreamCreateFunction Create;
    IdStreamLoadFunction Load;
    IdStreamStoreFunction Store;
};

// Adapters for classes whose Load and Store are members: BOOL Load(CIdStream&) and
// BOOL Store(CIdStream&) const.
template <class T>
CRoot* IdStreamNew()
{
    return new T;
}
template <class T>
BOOL IdStreamLoad(CRoot* object, CIdStream& stream)
{
    return static_cast<T*>(object)->Load(stream);
}
template <class T>
BOOL IdStreamStore(const CRoot* object, CIdStream& stream)
{
    return static_cast<const T*>(object)->Store(stream);
}

// Status codes of a stream.
enum
{
    idsOK = 0,
    idsOpen = 1,          // the file could not be opened
    idsRegistration = 2,  // no registration, or an object of another class than expected
    idsInterrupted = 3,   // the caller abandoned the operation (SetStatus)
    idsRead = 4,          // a read did not deliver everything, or the data cannot be right
    idsWrite = 5,         // a write did not take everything, or an object could not be stored
    idsClose = 6,         // closing the file failed
    idsMove = 7,          // the work file could not replace the target
};

class CIdStream
{
public:
    FILE* HFile;
    TIndirectArray<CIdStreamItem> Registrations;  // in registration order; survives reopening
    BOOL Writing;
    BOOL useTmpFile;
    CString FileName;
    int Status;
    int SavedErrno;

    CIdStream();
    ~CIdStream();

    BOOL RegisterClass(WORD classId, WORD version, IdStreamCreateFunction create, IdStreamLoadFunction load,
                       IdStreamStoreFunction store);
    BOOL RegisterLoad(WORD classId, WORD version, IdStreamCreateFunction create, IdStreamLoadFunction load);

    // mode: "rb" or "wb"; useTmpFile only with writing.
    BOOL Open(const char* fileName, const char* mode, BOOL useTmpFile = FALSE);
    // 1 only when the whole operation succeeded (and, with the work file, the target was replaced).
    BOOL Close2();

    BOOL Put(const CRoot& object);
    BOOL PutPtr(const CRoot* object);
    BOOL Get(CRoot& object, BOOL* isNull = nullptr);
    BOOL GetNew(CRoot*& object, BOOL* isNull = nullptr);

    // Raw transfer of the value's bytes.
    BOOL Read(void* buffer, WORD length);
    BOOL Write(const void* buffer, WORD length);
    // A double (length must be 8); a NaN, an infinity or an absurd magnitude becomes NoValue.
    BOOL Read(double* buffer, WORD length);

    // Strings with a 16-bit length and short strings with an 8-bit length, no terminator.
    BOOL WriteString(const CString& text);
    BOOL WriteString(const char* text);
    BOOL WriteShortString(const CString& text);
    BOOL WriteShortString(const char* text);
    BOOL ReadString(CString& text);
    BOOL ReadString(char* buffer, WORD size);  // size includes the terminating zero
    BOOL ReadShortString(CString& text);
    BOOL ReadShortString(char* buffer, BYTE size);  // a longer string is cut and the rest skipped

    // Values of the DOS-era files.
    BOOL ReadByte(int& value);
    BOOL ReadShortInt(int& value);
    BOOL ReadWord(int& value);
    BOOL ReadReal48(double& value);
    BOOL ReadDosString(char* destination, BYTE fieldSize);
    BOOL ReadDosShortString(CString& text);
    BOOL ReadDosShortString(char* buffer, BYTE size);

    void SetStatus(int code, int errorNumber);
    CString GetStatusText() const;
    CString GetErrnoText() const;
    CString GetWorkFileName() const;

    CIdStream(const CIdStream&) = delete;
    CIdStream& operator=(const CIdStream&) = delete;

private:
    int Depth;  // object records being read inside each other

    CIdStreamItem* AddRegistration(WORD classId, WORD version, IdStreamCreateFunction create,
                                   IdStreamLoadFunction load, IdStreamStoreFunction store);
    CIdStreamItem* FindStoreRegistration(WORD classId);
    CIdStreamItem* FindRegistration(WORD classId, WORD version);
    BOOL Fail(int code, int errorNumber);
    BOOL RawRead(void* buffer, size_t length, bool dosForm);
    BOOL WriteCounted(const char* text, size_t length, bool shortForm);
    BOOL ReadCounted(CString& text, bool shortForm);
    BOOL LoadBody(CIdStreamItem* registration, CRoot* object);
    long Offset();
};

// Test seam: the function that writes the stream's blocks to the file (fwrite by default),
// so that a test can make a save fail half-way. Returns the one installed before.
typedef size_t (*IdStreamWriteFunction)(const void* data, size_t size, size_t count, FILE* file);
IdStreamWriteFunction SetIdStreamWriteFunction(IdStreamWriteFunction function);

// Conversion of texts of the DOS-era files from the Kamenický code page (KEYBCS2) to code
// page 1250: the identity except for the Czech and Slovak letters and the degree sign.
class CCodeTable
{
public:
    unsigned char Table[256];

    CCodeTable();
    // Replaces every byte of a zero-terminated text in place.
    void Translate(char* text) const;
    void Translate(CString& text) const;
};

// The process-wide table.
const CCodeTable& DosCodeTable();
