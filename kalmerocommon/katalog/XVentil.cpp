#include "XVentil.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>

XNastA::XNastA() : Verze(VERZE), PC(0), Alfa(0.0), Np(0.0), kv(0.0), Xp(0.0), Cislo2(0), Hodnota6(0.0) {}

XNastA::XNastA(const XNastA& zdroj) : CObject()
{
    *this = zdroj;
}

XNastA& XNastA::operator=(const XNastA& zdroj)
{
    Verze = zdroj.Verze;
    PC = zdroj.PC;
    Alfa = zdroj.Alfa;
    Np = zdroj.Np;
    kv = zdroj.kv;
    Xp = zdroj.Xp;
    Cislo2 = zdroj.Cislo2;
    Hodnota6 = zdroj.Hodnota6;
    Provedeni = zdroj.Provedeni;
    return *this;
}

XNastA::~XNastA() {}

XNastB::XNastB() : Verze(VERZE), PC(0), Cislo2(0), Hodnota1(0.0), V(0.0) {}

XNastB::XNastB(const XNastB& zdroj) : CObject()
{
    *this = zdroj;
}

XNastB& XNastB::operator=(const XNastB& zdroj)
{
    Verze = zdroj.Verze;
    PC = zdroj.PC;
    Cislo2 = zdroj.Cislo2;
    Hodnota1 = zdroj.Hodnota1;
    V = zdroj.V;
    return *this;
}

XNastB::~XNastB() {}

XNastC::XNastC() : Verze(VERZE), PC(0), Np(0.0), dpMin(0.0), V(0.0) {}

XNastC::XNastC(const XNastC& zdroj) : CObject()
{
    *this = zdroj;
}

XNastC& XNastC::operator=(const XNastC& zdroj)
{
    Verze = zdroj.Verze;
    PC = zdroj.PC;
    Np = zdroj.Np;
    Provedeni = zdroj.Provedeni;
    Text2 = zdroj.Text2;
    dpMin = zdroj.dpMin;
    V = zdroj.V;
    return *this;
}

XNastC::~XNastC() {}

XNastD::XNastD() : Verze(VERZE), Cislo1(0), Vn(0.0), Fc(0.0), FcH(0.0), kvs(0.0), Cislo2(1), Hodnota5(0.0) {}

XNastD::XNastD(const XNastD& zdroj) : CObject()
{
    *this = zdroj;
}

XNastD& XNastD::operator=(const XNastD& zdroj)
{
    Verze = zdroj.Verze;
    Cislo1 = zdroj.Cislo1;
    Nastaveni = zdroj.Nastaveni;
    Provedeni = zdroj.Provedeni;
    Vn = zdroj.Vn;
    Typ = zdroj.Typ;
    Fc = zdroj.Fc;
    FcH = zdroj.FcH;
    kvs = zdroj.kvs;
    Cislo2 = zdroj.Cislo2;
    Hodnota5 = zdroj.Hodnota5;
    return *this;
}

XNastD::~XNastD() {}

void XNastD::NastavNastaveni(double nastaveni)
{
    Nastaveni.Format("%.3f", nastaveni);
}

XNastE::XNastE() : Verze(VERZE), Cislo1(0), DelkaHadice(0), kvsHAD(0.0), kvsKON(0.0), Cislo2(1), Hodnota3(0.0) {}

XNastE::XNastE(const XNastE& zdroj) : CObject()
{
    *this = zdroj;
}

XNastE& XNastE::operator=(const XNastE& zdroj)
{
    Verze = zdroj.Verze;
    Cislo1 = zdroj.Cislo1;
    DelkaHadice = zdroj.DelkaHadice;
    Provedeni = zdroj.Provedeni;
    Typ = zdroj.Typ;
    kvsHAD = zdroj.kvsHAD;
    kvsKON = zdroj.kvsKON;
    Cislo2 = zdroj.Cislo2;
    Hodnota3 = zdroj.Hodnota3;
    return *this;
}

XNastE::~XNastE() {}

XDN::XDN()
    : Verze(VERZE), DNID(0), IndexDN(0), kvs(0.0), Hodnota2(0.0), Hodnota3(0.0), Hodnota4(0.0), Hodnota5(0.0),
      Hodnota1(0.0), Hodnota6(0.0), Vmax(0.0), DN(0), Cislo2(0), IndexV(0), Hodnota7(0.0), dpSetD(0), dpSetH(0), Fc(0),
      NastA(10, 2, 1), NastB(10, 2, 1), NastC(1, 1, 1), NastD(1, 1, 1), NastE(1, 1, 1)
{
}

XDN::~XDN() {}

XVentil::XVentil()
    : Verze(VERZE), VentilID(0), Hodnota1(NoValue), Hodnota2(NoValue), Kod(0), Cislo2(0), Cislo3(0), Cislo4(0),
      DNs(10, 2, 1), ModelID(1, 1)
{
}

XVentil::~XVentil() {}

int XVentil::DejModel() const
{
    return ModelID.Count > 0 ? ModelID.At(0) : 0;
}

namespace {

// The decimal number at the start of a text; 0 for none or one out of range.
int CisloZTextu(const char* text)
{
    char* konec = NULL;
    errno = 0;
    long cislo = strtol(text, &konec, 10);
    if (konec == text || errno == ERANGE || cislo > INT_MAX || cislo < INT_MIN) return 0;
    return (int)cislo;
}

}  // namespace

int XVentil::DejKC() const
{
    return CisloZTextu(TypID);
}

int XVentil::DejKC(int znaku) const
{
    char zacatek[16] = "";
    if (znaku > (int)sizeof zacatek - 1) znaku = (int)sizeof zacatek - 1;
    const char* text = TypID;
    if (znaku > 0) memcpy(zacatek, text, strnlen(text, (size_t)znaku));
    return CisloZTextu(zacatek);
}

CString XVentil::DejOznaceni() const
{
    return XOznaceni(ZkratkaZnacky, DejKC());
}
