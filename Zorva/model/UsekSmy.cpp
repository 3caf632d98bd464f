#include "Smycka.h"

#include "CallStack.h"
#include "KUVerze.h"

CUsekSmy::CUsekSmy()
{
    Inicializuj();
}

CUsekSmy::CUsekSmy(const CUsekSmy& zdroj) : CRoot()
{
    Inicializuj();
    *this = zdroj;
}

void CUsekSmy::Inicializuj()
{
    flags = 0;
    ID = IDMistnosti = IDSmycky = 0;
    cislo_4 = cislo_5 = cislo_6 = 0;
    text.Empty();
    hodnota_1 = 0.0;
    cislo_1 = 1;
    delka_privodu = 0.0;
    hodnota_2 = hodnota_3 = 0.0;
    cislo_2 = 0;
    hodnota_4 = hodnota_5 = hodnota_6 = hodnota_7 = hodnota_8 = 0.0;
    hodnota_9 = 1.0;
    hodnota_10 = 0.0;
    cislo_3 = 0;
    hodnota_11 = 0.0;
}

CUsekSmy& CUsekSmy::operator=(const CUsekSmy& z)
{
    if (this == &z) return *this;
    text = z.text;
    hodnota_1 = z.hodnota_1;
    cislo_1 = z.cislo_1;
    delka_privodu = z.delka_privodu;
    hodnota_2 = z.hodnota_2;
    hodnota_3 = z.hodnota_3;
    cislo_2 = z.cislo_2;
    hodnota_4 = z.hodnota_4;
    hodnota_5 = z.hodnota_5;
    ID = z.ID;
    IDMistnosti = z.IDMistnosti;
    IDSmycky = z.IDSmycky;
    hodnota_6 = z.hodnota_6;
    hodnota_7 = z.hodnota_7;
    hodnota_8 = z.hodnota_8;
    hodnota_9 = z.hodnota_9;
    hodnota_10 = z.hodnota_10;
    cislo_3 = z.cislo_3;
    cislo_4 = z.cislo_4;
    cislo_5 = z.cislo_5;
    cislo_6 = z.cislo_6;
    return *this;
}

BOOL CUsekSmy::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CUsekSmy::Load(, %d)", verze);
    Inicializuj();
    BOOL ok = s.ReadString(text) && s.Read(&hodnota_1, 8) && s.Read(&cislo_1, 4) && s.Read(&delka_privodu, 8);
    if (ok && verze >= 3) ok = s.Read(&hodnota_2, 8) && s.Read(&hodnota_3, 8);
    ok = ok && s.Read(&cislo_2, 4) && s.Read(&hodnota_4, 8) && s.Read(&hodnota_5, 8);
    if (ok && verze >= 4) ok = s.Read(&flags, 4);
    ok = ok && s.Read(&ID, 4) && s.Read(&IDMistnosti, 4) && s.Read(&IDSmycky, 4);
    // Up to version 4 the sixth number stood right after the loop identifier.
    if (ok && verze <= 4) ok = s.Read(&cislo_6, 4);
    ok = ok && s.Read(&hodnota_6, 8) && s.Read(&hodnota_8, 8) && s.Read(&hodnota_9, 8);
    if (ok && verze >= 1) ok = s.Read(&hodnota_10, 8);
    ok = ok && s.Read(&cislo_3, 4) && s.Read(&cislo_4, 4);
    if (ok && verze >= 2) ok = s.Read(&cislo_5, 4);
    if (ok && verze >= 5) ok = s.Read(&cislo_6, 4);
    return ok;
}

BOOL CUsekSmy::Store(CIdStream& s) const
{
    return s.WriteString(text) && s.Write(&hodnota_1, 8) && s.Write(&cislo_1, 4) && s.Write(&delka_privodu, 8) &&
           s.Write(&hodnota_2, 8) && s.Write(&hodnota_3, 8) && s.Write(&cislo_2, 4) && s.Write(&hodnota_4, 8) &&
           s.Write(&hodnota_5, 8) && s.Write(&flags, 4) && s.Write(&ID, 4) && s.Write(&IDMistnosti, 4) &&
           s.Write(&IDSmycky, 4) && s.Write(&hodnota_6, 8) && s.Write(&hodnota_8, 8) && s.Write(&hodnota_9, 8) &&
           s.Write(&hodnota_10, 8) && s.Write(&cislo_3, 4) && s.Write(&cislo_4, 4) && s.Write(&cislo_5, 4) &&
           s.Write(&cislo_6, 4);
}

template <> BOOL RegistrujVsechnyVerze<CUsekSmy>(CIdStream& stream, WORD /*aktualni*/)
{
    return KURegistruj<CUsekSmy>(stream, FALSE);
}
