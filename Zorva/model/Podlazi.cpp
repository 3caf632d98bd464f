#include "Podlazi.h"

#include "CallStack.h"
#include "KUVerze.h"
#include "idstream.h"

// ---- CPodlazi ---------------------------------------------------------------------------

CPodlazi::CPodlazi()
{
    Inicializuj();
}

void CPodlazi::Inicializuj()
{
    Priznaky = 0;
    Cislo2 = 0;
    cislo = 1.0;
    Hodnota1 = 0.0;
    Hodnota2 = 0.0;
    UrovenGbXML = 0.0;
    vyska_hk = 0.0;
    vyska_hp = 0.0;
    VyskaRP = 0.0;
    Nazev.Empty();
}

CPodlazi& CPodlazi::operator=(const CPodlazi& z)
{
    if (this == &z) return *this;
    Priznaky = z.Priznaky;
    Cislo2 = z.Cislo2;
    cislo = z.cislo;
    Hodnota1 = z.Hodnota1;
    Hodnota2 = z.Hodnota2;
    UrovenGbXML = z.UrovenGbXML;
    vyska_hk = z.vyska_hk;
    vyska_hp = z.vyska_hp;
    VyskaRP = z.VyskaRP;
    Nazev = z.Nazev;
    return *this;
}

double CPodlazi::Dej_Cislo()
{
    return cislo;
}

double CPodlazi::Dej_Hk()
{
    return vyska_hk;
}

double CPodlazi::Dej_Hp()
{
    return vyska_hp;
}

double CPodlazi::Dej_VyskuRP()
{
    return VyskaRP;
}

void CPodlazi::SetFlags(unsigned maska, unsigned bity)
{
    Priznaky = (Priznaky & ~maska) | (bity & maska);
}

unsigned CPodlazi::GetFlags()
{
    return Priznaky;
}

BOOL CPodlazi::Load(CIdStream& s, int verze)
{
    Inicializuj();
    BOOL ok = s.Read(&Priznaky, 4) && s.Read(&cislo, 8) && s.Read(&Hodnota1, 8) && s.Read(&Hodnota2, 8) &&
              s.Read(&UrovenGbXML, 8) && s.Read(&vyska_hk, 8) && s.Read(&vyska_hp, 8);
    if (ok && verze >= 1) ok = s.Read(&VyskaRP, 8);
    if (ok && verze >= 2) ok = s.ReadShortString(Nazev);
    return ok;
}

BOOL CPodlazi::Store(CIdStream& s) const
{
    BOOL ok = s.Write(&Priznaky, 4) && s.Write(&cislo, 8) && s.Write(&Hodnota1, 8) && s.Write(&Hodnota2, 8) &&
              s.Write(&UrovenGbXML, 8) && s.Write(&vyska_hk, 8) && s.Write(&vyska_hp, 8) && s.Write(&VyskaRP, 8);
    if (!ok) return FALSE;
    if (Nazev.GetLength() > 255) return s.WriteShortString(Nazev.Left(255));
    return s.WriteShortString(Nazev);
}

BOOL RegistrujTridyPodlazi(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return KURegistruj<CPodlazi>(stream, FALSE);
}

// ---- CVrstva ----------------------------------------------------------------------------

CVrstva::CVrstva()
    : Id(0), Cislo1(0), Cislo2(0), Lambda(0.0), R(0.0), Cislo3(0), Tloustka(0.0)
{
}

CVrstva::CVrstva(const CVrstva& zdroj) : CVrstva()
{
    *this = zdroj;
}

CVrstva& CVrstva::operator=(const CVrstva& z)
{
    if (this == &z) return *this;
    Id = z.Id;
    Cislo1 = z.Cislo1;
    Cislo2 = z.Cislo2;
    Nazev = z.Nazev;
    Lambda = z.Lambda;
    R = z.R;
    Cislo3 = z.Cislo3;
    Tloustka = z.Tloustka;
    return *this;
}

BOOL CVrstva::Load(CIdStream& s, int verze)
{
    BOOL ok = s.Read(&Id, 4) && s.Read(&Cislo2, 4);
    if (ok && verze == 0)
    {
        int mm = 0;
        ok = s.Read(&mm, 4);
        if (ok) Tloustka = mm;
    }
    else if (ok)
        ok = s.Read(&Tloustka, 8);
    return ok && s.Read(&Cislo3, 4) && s.Read(&R, 8) && s.Read(&Lambda, 8) && s.ReadString(Nazev);
}

BOOL CVrstva::Store(CIdStream& s) const
{
    return s.Write(&Id, 4) && s.Write(&Cislo2, 4) && s.Write(&Tloustka, 8) && s.Write(&Cislo3, 4) &&
           s.Write(&R, 8) && s.Write(&Lambda, 8) && s.WriteString(Nazev);
}

BOOL RegistrujCVrstva(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CVrstva>(stream, skip);
}

template <> BOOL RegistrujVsechnyVerze<CVrstva>(CIdStream& stream, WORD /*aktualni*/)
{
    return RegistrujCVrstva(stream, FALSE);
}

// ---- CPovrch ----------------------------------------------------------------------------

CPovrch::CPovrch() : Cislo(0), Hodnota(0.0), Vrstvy(1, 1, 1), Pracovni1(0), Pracovni2(0), PolozenaPlocha(0.0)
{
    KatUdaje.ClassID = ClassID;
}

CPovrch::~CPovrch() {}

CPovrch& CPovrch::operator=(const CPovrch& z)
{
    CALL_STACK_MESSAGE("CPovrch::operator=()");
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    Cislo = z.Cislo;
    Hodnota = z.Hodnota;
    Nazev = z.Nazev;
    Vrstvy.Array.DeleteAll();
    for (int i = 0; i < z.Vrstvy.Array.Count; i++)
    {
        const CVrstva* vrstva = z.Vrstvy.Array.At(i);
        if (!vrstva) continue;
        CVrstva* kopie = new CVrstva(*vrstva);
        if (Vrstvy.Array.Add(kopie) < 0) delete kopie;
    }
    return *this;
}

BOOL CPovrch::Load(CIdStream& s)
{
    Vrstvy.Array.DeleteAll();
    BOOL ok = KatUdaje.Load(s);
    KatUdaje.ClassID = ClassID;
    return ok && s.Read(&Cislo, 4) && s.Read(&Hodnota, 8) && s.ReadString(Nazev) && s.Get(Vrstvy);
}

BOOL CPovrch::Store(CIdStream& s) const
{
    return KatUdaje.Store(s) && s.Write(&Cislo, 4) && s.Write(&Hodnota, 8) && s.WriteString(Nazev) &&
           s.Put(Vrstvy);
}

BOOL RegistrujCPovrch(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return stream.RegisterClass(CPovrch::ClassID, 0, IdStreamNew<CPovrch>, IdStreamLoad<CPovrch>,
                                IdStreamStore<CPovrch>);
}
