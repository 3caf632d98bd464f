// The room data taken from the heat-loss data that the outside dimensioning module hands back.
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "XDataTalvek.h"
#include "commdef.h"
#include "str.h"

// ---- The exchange records ---------------------------------------------------------------

CXDataTalvek_VytapejiciMistnost::CXDataTalvek_VytapejiciMistnost()
    : CisloSkupiny(-1), IndexSkupiny(0), Qzjm(0.0), Podil(0)
{
    Oznaceni[0] = 0;
}

CXDataTalvek_Okno::CXDataTalvek_Okno() : HodnotaA(0.0), HodnotaB(0.0), HodnotaC(0.0), HodnotaD(0.0), HodnotaE(0.0)
{
    Oznaceni[0] = 0;
}

CXDataTalvek_Teleso::CXDataTalvek_Teleso()
{
    ti = tw1_H = dt_H = 0.0;
    HodnotaA = HodnotaB = HodnotaC = NoValue;
    VolbaC = 1;
    Oznaceni[0] = Popis[0] = TextA[0] = TextB[0] = TextC[0] = TextG[0] = TextE[0] = TextF[0] = 0;
    for (double& h : Hodnoty)
        h = NoValue;
    VolbaD = VolbaF = VolbaG = 0;
    QTp_H = NoValue;
    f1 = f2 = f3 = 1.0;
    HodnotaF = HodnotaG = HodnotaH = NoValue;
    Flags = 0;
    tw1_C = dt_C = QTp_C = 0.0;
    CisloVetve = 0;
    IndexVetve = 0;
    CisloUseku = 0;
}

CImportMistnost::CImportMistnost() : VytapejiciMistnosti(1, 1, 1), Okna(1, 1, 1), Telesa(1, 1, 1)
{
    Flags = 0;
    VolbaB = VolbaC = 0;
    Cislo[0] = UzivatelskeCislo[0] = Popis[0] = PoznamkaQjz[0] = VytapenaZ[0] = 0;
    Index = 0;
    Podlazi = (int)0x80000000;
    ti_H = 20.0;
    Qcm_H = Qv_H = Qpdl = Nepouzita = NoValue;
    Pp_H = 1.0;
    ZapocitatQv = 0;
    HodnotaA = HodnotaB = HodnotaC = NoValue;
    Qdjm = Qjz = 0.0;
    PocetOken = VolbaA = PocetTeles = VolbaD = 0;
    Qzp_H = NoValue;
    Ap = Aup = 1.0;
    KQzp = VolbaE = VolbaF = VolbaG = 0;
    td_H = tp = tpm_H = An1 = 0.0;
    rozmer1 = rozmer2 = 1.0;
    cadID = 0;
    PouzitAup = 0;
    ti_C = 26.0;
    Qcm_C = 0.0;
}

CImportMistnost::~CImportMistnost()
{
    VytapejiciMistnosti.DeleteAll();
    Okna.DeleteAll();
    Telesa.DeleteAll();
}

CXDataTalvek_ProvozniSkupina::CXDataTalvek_ProvozniSkupina() : Mistnosti(1, 1, 1)
{
    Cislo = 0;
    Index = 0;
    VolbaA = 0;
    to_H = -12.0;
    tw1_H = 75.0;
    dt_H = 15.0;
    tw2_H = 60.0;
    HodnotaA = HodnotaB = HodnotaC = 1.0;
    HodnotaD = 0.9;
    ti_C = 26.0;
    tw1_C = 18.0;
    dt_C = 2.0;
}

CXDataTalvek_ProvozniSkupina::~CXDataTalvek_ProvozniSkupina()
{
    Mistnosti.DeleteAll();
}

CXDataTalvek::CXDataTalvek() : ProvozniSkupiny(1, 1, 1)
{
    Verze = 5;
    Udaj01 = Udaj02 = Udaj03 = Udaj04 = 0;
    Dvojice1 = Dvojice2 = NoValue;
    Udaj07 = Udaj08 = 0;
    Udaj09 = 0.0;
    Udaj10 = Udaj11 = Udaj13 = Udaj15 = Udaj17 = Udaj19 = Udaj20 = Udaj22 = Udaj24 = Udaj25 = Udaj26 = 0;
    Udaj12 = Udaj14 = Udaj16 = Udaj18 = Udaj21 = Udaj23 = 0.0;
    Udaj27 = Udaj28 = Udaj29 = 1.0;
    Nepouzita1 = 0.0;
    Nepouzita2 = 0;
    Priznak01 = Priznak02 = Priznak03 = Priznak04 = Priznak05 = Priznak06 = Priznak07 = Priznak08 = 0;
    Priznak09 = Priznak10 = Priznak11 = Priznak12 = Priznak13 = Priznak14 = Priznak15 = Priznak16 = 0;
}

CXDataTalvek::~CXDataTalvek()
{
    ProvozniSkupiny.DeleteAll();
}

// ---- Into the room data -----------------------------------------------------------------

CVytapejiciMistnost& CVytapejiciMistnost::operator=(const CXDataTalvek_VytapejiciMistnost& z)
{
    KopirujVazbu(*this, z);
    return *this;
}

COkno& COkno::operator=(const CXDataTalvek_Okno& z)
{
    KopirujOkno(*this, z);
    return *this;
}

CTeleso& CTeleso::operator=(const CXDataTalvek_Teleso& z)
{
    KatUdaje = z.KatUdaje;
    VolbaA = 0;
    ti = z.ti;
    tw1_H = z.tw1_H;
    dt_H = z.dt_H;
    HodnotaA = z.HodnotaA;
    VolbaC = z.VolbaC;
    KopirujSpolecneHodnotyTelesa(*this, z);
    QTp_H = z.QTp_H;
    HodnotaF = z.HodnotaF;
    HodnotaG = z.HodnotaG;
    HodnotaH = z.HodnotaH;
    Flags = z.Flags;
    CisloVetve = z.CisloVetve;
    IndexVetve = z.IndexVetve;
    CisloUseku = z.CisloUseku;
    tw1_C = z.tw1_C;
    dt_C = z.dt_C;
    QTp_C = z.QTp_C;
    return *this;
}

CMistnost& CMistnost::operator=(const CImportMistnost& z)
{
    CALL_STACK_MESSAGE("CMistnost::operator=(CImportMistnost)");
    VolbaB = z.VolbaB;
    VolbaC = z.VolbaC;
    StrCpyN(Cislo, z.Cislo, sizeof Cislo);
    Index = z.Index;
    StrCpyN(UzivatelskeCislo, z.UzivatelskeCislo, sizeof UzivatelskeCislo);
    StrCpyN(Popis, z.Popis, sizeof Popis);
    StrCpyN(PoznamkaQjz, z.PoznamkaQjz, sizeof PoznamkaQjz);
    Podlazi = z.Podlazi;
    ti_H = z.ti_H;
    Qcm_H = z.Qcm_H;
    Qv_H = z.Qv_H;
    Qpdl = z.Qpdl;
    Pp_H = z.Pp_H;
    ZapocitatQv = z.ZapocitatQv;
    HodnotaA = z.HodnotaA;
    Qdjm = z.Qdjm;
    Qjz = z.Qjz;
    PocetOken = z.PocetOken;
    VolbaA = z.VolbaA;
    StrCpyN(VytapenaZ, z.VytapenaZ, 8);
    PocetTeles = z.PocetTeles;
    HodnotaB = z.HodnotaB;
    HodnotaC = z.HodnotaC;
    VolbaD = z.VolbaD;
    Qzp_H = z.Qzp_H;
    Ap = z.Ap;
    KQzp = z.KQzp;
    VolbaE = z.VolbaE;
    VolbaF = z.VolbaF;
    VolbaG = z.VolbaG;
    td_H = z.td_H;
    tp = z.tp;
    tpm_H = z.tpm_H;
    An1 = z.An1;
    rozmer1 = z.rozmer1;
    rozmer2 = z.rozmer2;
    cadID = z.cadID;
    Aup = z.Aup;
    PouzitAup = z.PouzitAup;
    KatKonstrukce = z.KatKonstrukce;
    KatPovrch = z.KatPovrch;
    ti_C = z.ti_C;
    Qcm_C = z.Qcm_C;
    Flags = z.Flags & ~(unsigned)MISTNOST_DUPLIKUJE_SE;

    VytapejiciMistnosti.Array.DeleteAll();
    for (int i = 0; i < z.VytapejiciMistnosti.Count; i++) {
        if (!z.VytapejiciMistnosti.At(i))
            continue;
        CVytapejiciMistnost* v = new CVytapejiciMistnost;
        *v = *z.VytapejiciMistnosti.At(i);
        if (VytapejiciMistnosti.Array.Add(v) < 0)
            delete v;
    }
    Okna.Array.DeleteAll();
    for (int i = 0; i < z.Okna.Count; i++) {
        if (!z.Okna.At(i))
            continue;
        COkno* o = new COkno;
        *o = *z.Okna.At(i);
        if (Okna.Array.Add(o) < 0)
            delete o;
    }
    Telesa.Array.DeleteAll();
    for (int i = 0; i < z.Telesa.Count; i++) {
        if (!z.Telesa.At(i))
            continue;
        CTeleso* t = new CTeleso;
        *t = *z.Telesa.At(i);
        t->Mistnost = this;
        if (Telesa.Array.Add(t) < 0) {
            delete t;
            continue;
        }
        UlozOznaceniTelesa(t, Telesa.Count);
    }
    return *this;
}

CProvozniSkupina& CProvozniSkupina::operator=(const CXDataTalvek_ProvozniSkupina& z)
{
    Cislo = z.Cislo;
    Index = z.Index;
    StrCpyN(Nazev, z.Nazev, sizeof Nazev);
    to_H = z.to_H;
    tw1_H = z.tw1_H;
    dt_H = z.dt_H;
    tw2_H = z.tw2_H;
    HodnotaA = z.HodnotaA;
    HodnotaB = z.HodnotaB;
    HodnotaC = z.HodnotaC;
    HodnotaD = z.HodnotaD;
    VolbaA = z.VolbaA;
    StrCpyN(Text, z.Text, sizeof Text);
    ti_C = z.ti_C;
    tw1_C = z.tw1_C;
    dt_C = z.dt_C;
    Mistnosti.Array.DeleteAll();
    for (int i = 0; i < z.Mistnosti.Count; i++) {
        if (!z.Mistnosti.At(i))
            continue;
        CMistnost* m = new CMistnost;
        *m = *z.Mistnosti.At(i);
        m->ProvozniSkupina = this;
        if (Mistnosti.Array.Add(m) < 0)
            delete m;
    }
    Update_Qdjm();
    return *this;
}

CDataTalvek& CDataTalvek::operator=(const CXDataTalvek& z)
{
    CALL_STACK_MESSAGE("CDataTalvek::operator=(CXDataTalvek)");
    KopirujSpolecneUdaje(*this, z);
    // The module keeps this pair the other way round.
    Udaj05 = z.Dvojice2;
    Udaj06 = z.Dvojice1;
    RezimVykresu = ::RezimVykresu ? 1 : 0;
    const int priznaky[16] = {z.Priznak01, z.Priznak02, z.Priznak03, z.Priznak04, z.Priznak05, z.Priznak06,
                              z.Priznak07, z.Priznak08, z.Priznak09, z.Priznak10, z.Priznak11, z.Priznak12,
                              z.Priznak13, z.Priznak14, z.Priznak15, z.Priznak16};
    memcpy(Priznak, priznaky, sizeof Priznak);
    ProvozniSkupiny.Array.DeleteAll();
    for (int i = 0; i < z.ProvozniSkupiny.Count; i++) {
        if (!z.ProvozniSkupiny.At(i))
            continue;
        CProvozniSkupina* g = new CProvozniSkupina;
        *g = *z.ProvozniSkupiny.At(i);
        if (ProvozniSkupiny.Array.Add(g) < 0)
            delete g;
    }
    ObnovUkazatele();
    return *this;
}
