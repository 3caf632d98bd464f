// Identity of a catalogue item: what model objects and job catalogue items keep to name an
// item of a catalogue. Two records name the same item when their file names agree without
// regard to case and their model, type and item numbers are equal; the class id only says
// which list of the job catalogue is searched.
#pragma once

#include <windows.h>

class CIdStream;

struct structKatUdaje
{
    int ClassID;            // item kind (class identifier of the job catalogue item)
    char Soubor[260];       // catalogue file name, at most 259 characters
    int ModelID;
    int TypID;              // type (or series)
    int PolozkaID;          // item

    structKatUdaje();
    structKatUdaje& operator=(const structKatUdaje& zdroj);
    int operator==(const structKatUdaje& jiny) const;

    // Class id (4 bytes), file name as a 16-bit-length string, model, type, item (4 bytes
    // each). Store answers 1; a failed write shows in the stream's status.
    BOOL Store(CIdStream& stream) const;
    // A stored name of 260 characters or more fails the stream.
    BOOL Load(CIdStream& stream);
};

// 1 when the record names nothing: empty file name and model, type and item 0.
int JePrazdnyOdkazNaKatalog(const structKatUdaje& udaje);
