#include "OdporZ.h"

#include "KUVerze.h"
#include "idstream.h"
#include "str.h"

void COdporZ::Inicializuj()
{
    Priznaky = 0;
    Druh = 0;
    Nazev[0] = 0;
    Zeta = 0.0;
    Pocet = 1;
}

COdporZ& COdporZ::operator=(const COdporZ& zdroj)
{
    if (this == &zdroj) return *this;
    Priznaky = zdroj.Priznaky;
    Druh = zdroj.Druh;
    Zeta = zdroj.Zeta;
    Pocet = zdroj.Pocet;
    StrCpyN(Nazev, zdroj.Nazev, sizeof Nazev);
    return *this;
}

BOOL COdporZ::Load(CIdStream& st, int verze)
{
    (void)verze;
    Inicializuj();
    return st.Read(&Priznaky, 4) && st.Read(&Druh, 4) && st.Read(&Zeta, 8) && st.Read(&Pocet, 4) &&
           st.ReadShortString(Nazev, sizeof Nazev);
}

BOOL COdporZ::Store(CIdStream& st) const
{
    return st.Write(&Priznaky, 4) && st.Write(&Druh, 4) && st.Write(&Zeta, 8) && st.Write(&Pocet, 4) &&
           st.WriteShortString(Nazev);
}

BOOL RegistrujOdporZ(CIdStream& stream, BOOL skip)
{
    return KURegistruj<COdporZ>(stream, skip);
}
