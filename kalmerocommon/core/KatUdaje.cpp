#include "KatUdaje.h"

#include <string.h>

#include "idstream.h"
#include "str.h"

structKatUdaje::structKatUdaje() : ClassID(0), ModelID(0), TypID(0), PolozkaID(0)
{
    memset(Soubor, 0, sizeof Soubor);
}

structKatUdaje& structKatUdaje::operator=(const structKatUdaje& zdroj)
{
    if (this == &zdroj) return *this;
    ClassID = zdroj.ClassID;
    memcpy(Soubor, zdroj.Soubor, sizeof Soubor);
    Soubor[sizeof Soubor - 1] = 0;
    ModelID = zdroj.ModelID;
    TypID = zdroj.TypID;
    PolozkaID = zdroj.PolozkaID;
    return *this;
}

int structKatUdaje::operator==(const structKatUdaje& jiny) const
{
    return StrICmp(Soubor, jiny.Soubor) == 0 && ModelID == jiny.ModelID && TypID == jiny.TypID &&
           PolozkaID == jiny.PolozkaID;
}

BOOL structKatUdaje::Store(CIdStream& stream) const
{
    stream.Write(&ClassID, 4);
    stream.WriteString(Soubor);
    stream.Write(&ModelID, 4);
    stream.Write(&TypID, 4);
    stream.Write(&PolozkaID, 4);
    return TRUE;
}

BOOL structKatUdaje::Load(CIdStream& stream)
{
    return stream.Read(&ClassID, 4) && stream.ReadString(Soubor, sizeof Soubor) && stream.Read(&ModelID, 4) &&
           stream.Read(&TypID, 4) && stream.Read(&PolozkaID, 4);
}

int JePrazdnyOdkazNaKatalog(const structKatUdaje& udaje)
{
    return udaje.Soubor[0] == 0 && udaje.ModelID == 0 && udaje.TypID == 0 && udaje.PolozkaID == 0;
}
