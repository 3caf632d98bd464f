#include "Podlazi.h"

#include "KUVerze.h"
#include "idstream.h"

void CPodlazi::Inicializuj()
{
    Cislo = 0.0;
    KonstrukcniVyska = 3.0;
    VyskaOsy = 0.0;
    Nazev.Empty();
}

BOOL CPodlazi::Load(CIdStream& st, int verze)
{
    (void)verze;
    Inicializuj();
    BOOL ok = st.Read(&Cislo, 8) && st.Read(&KonstrukcniVyska, 8) && st.Read(&VyskaOsy, 8) && st.ReadString(Nazev);
    if (!ok) Inicializuj();
    return ok;
}

BOOL CPodlazi::Store(CIdStream& st) const
{
    return st.Write(&Cislo, 8) && st.Write(&KonstrukcniVyska, 8) && st.Write(&VyskaOsy, 8) && st.WriteString(Nazev);
}

BOOL RegistrujPodlazi(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CPodlazi>(stream, skip);
}
