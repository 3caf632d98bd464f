// A note of the job: a free text with one 16-bit companion value, stored as class 1050.
#pragma once

#include "idstream.h"

class CPoznamka : public CRoot
{
public:
    enum { ClassID = 1050 };

    mutable WORD Length;  // bytes of the stored text including its terminating zero; 0 = no text
    char* Text;      // zero-terminated, code page 1250; owned (new[]); null = no text
    WORD Companion;  // kept and stored unchanged; the note itself gives it no meaning

    CPoznamka();
    ~CPoznamka() override;

    WORD GetClassID() const override { return ClassID; }

    // Body: length (2 bytes), companion value (2 bytes), the text with its zero.
    BOOL Store(CIdStream& stream) const;
    BOOL Load(CIdStream& stream);
    BOOL ReadText(CIdStream& stream, WORD length, WORD companion, BOOL keepLineBreaks);
    // Drops every CR and LF; Length becomes the count of characters kept.
    void RemoveLineBreaks();

    // Replaces the text (null for none).
    void SetText(const char* text);

    // The registration of the class with a stream that reads or writes notes.
    static BOOL Register(CIdStream& stream);
};
