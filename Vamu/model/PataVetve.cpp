#include "PataVetve.h"

#include <new>

#include "KUCerpadla.h"
#include "KUVerze.h"
#include "commdef.h"
#include "idstream.h"
#include "trace.h"

namespace {

const structDruhPrvkuPaty DruhyPrvku[] = {
    { 111, 11, "RDT konst.", "RDT", { 4, 1, 1, 0 } },
    { 112, 11, "RDT reg.", "RDT", { 4, 1, 1, 0 } },
    { 113, 12, "RDT konst. + VV", "RDT", { 4, 1, 1, 0 } },
    { 114, 12, "RDT reg.+ VV", "RDT", { 4, 1, 1, 0 } },
    { 115, 12, "RV + ADT + VV", "RDT", { 4, 1, 1, 0 } },
    { 121, 1, "RV-2 dvoucestný", "RV2", { 4, 2, 1, 0 } },
    { 122, 1, "RV-3 třícestný", "RV3", { 4, 2, 1, 0 } },
    { 123, 1, "RV-2 s RDT", "RV2", { 4, 2, 1, 0 } },
    { 131, 1, "VV vyvažovací ventil", "VV", { 4, 3, 0, 0 } },
    { 132, 1, "VS vyvažovací ventil", "VS", { 4, 4, 0, 0 } },
    { 139, 1, "PV přepouštěcí ventil", "PV", { 4, 0, 0, 0 } },
    { 141, 0, "UA uzavírací armatura", "UA", { 4, 5, 1, 0 } },
    { 142, 0, "OA ostatní armatury", "OA", { 4, 5, 1, 0 } },
    { 149, 0, "kv armatury", "kv", { 0, 0, 0, 0 } },
    { 151, 0, "Trubky", "", { 1, 6, 2, 0 } },
    { 171, 1, "Zdroj", "", { 6, 0, 3, 0 } },
    { 172, 1, "THR", "", { 0, 0, 0, 0 } },
};

}  // namespace

const structDruhPrvkuPaty* DejDruhPrvkuPaty(int kod)
{
    if (kod <= 0) return nullptr;
    for (const structDruhPrvkuPaty& druh : DruhyPrvku)
        if (druh.Kod == kod) return &druh;
    return nullptr;
}

// ---- CPrvekPatyVetve --------------------------------------------------------------------

void CPrvekPatyVetve::Inicializuj()
{
    Slovo1 = 0;
    Kod = -1;
    Slovo2 = 0;
    KatUdaje = structKatUdaje();
    Velikost = Velikost2 = 0;
    Delka = 0.0;
    Zp = 0.0;
    MDef = dpDef = 0;
    Pata = nullptr;
    Trubka = nullptr;
    Ventil = nullptr;
    Polozka = nullptr;
    Nastaveni = NoValue;
    kv = 0.0;
}

CPrvekPatyVetve& CPrvekPatyVetve::operator=(const CPrvekPatyVetve& zdroj)
{
    if (this == &zdroj) return *this;
    Slovo1 = zdroj.Slovo1;
    Kod = zdroj.Kod;
    Slovo2 = zdroj.Slovo2;
    KatUdaje = zdroj.KatUdaje;
    Velikost = zdroj.Velikost;
    Velikost2 = zdroj.Velikost2;
    Delka = zdroj.Delka;
    Zp = zdroj.Zp;
    MDef = zdroj.MDef;
    dpDef = zdroj.dpDef;
    Trubka = zdroj.Trubka;
    Ventil = zdroj.Ventil;
    Polozka = zdroj.Polozka;
    Nastaveni = zdroj.Nastaveni;
    kv = zdroj.kv;
    return *this;
}

const char* CPrvekPatyVetve::Dej_NazevTypu() const
{
    const structDruhPrvkuPaty* druh = DejDruhPrvkuPaty(Kod);
    return druh ? druh->Nazev : "";
}

BOOL CPrvekPatyVetve::Load(CIdStream& st, int verze)
{
    Inicializuj();
    Kod = -1;
    BOOL ok = st.Read(&Slovo1, 4) && st.Read(&Kod, 4) && st.Read(&Slovo2, 4) && KatUdaje.Load(st) &&
              st.Read(&Velikost, 4);
    if (ok && verze >= 1) ok = st.Read(&Velikost2, 4);
    ok = ok && st.Read(&Delka, 8) && st.Read(&Zp, 8) && st.Read(&MDef, 4) && st.Read(&dpDef, 4);
    // The entered kv of a "kv armatury" element travels in the length's place.
    if (ok && verze >= 1 && Kod == KodKv)
    {
        kv = Delka;
        Delka = 0.0;
    }
    return ok;
}

BOOL CPrvekPatyVetve::Store(CIdStream& st) const
{
    double delka = Kod == KodKv ? kv : Delka;
    return st.Write(&Slovo1, 4) && st.Write(&Kod, 4) && st.Write(&Slovo2, 4) && KatUdaje.Store(st) &&
           st.Write(&Velikost, 4) && st.Write(&Velikost2, 4) && st.Write(&delka, 8) && st.Write(&Zp, 8) &&
           st.Write(&MDef, 4) && st.Write(&dpDef, 4);
}

// ---- CPataVetve -------------------------------------------------------------------------

CPataVetve::CPataVetve() : PracovniBod(nullptr), Prvky(1, 1, 1), Vetev(nullptr)
{
    Inicializuj();
}

CPataVetve::~CPataVetve()
{
    delete PracovniBod;
    Prvky.Array.DeleteAll();
}

void CPataVetve::Inicializuj()
{
    Slovo1 = 0;
    Druh = -1;
    Hodnota = 3000;
    Slovo2 = 0;
    Cislo1 = 0.0;
    KatCerpadlo = structKatUdaje();
    Slovo3 = -1;
    delete PracovniBod;
    PracovniBod = nullptr;
    Prvky.Array.DeleteAll();
    Cerpadlo = nullptr;
    CerpadloVyhovuje = 0;
    NulujVysledky();
}

void CPataVetve::NulujVysledky()
{
    Vysledek1 = Vyhodnoceni = Vysledek3 = 0;
    dpmin2 = 0;
    for (int i = 0; i < Prvky.Count; i++)
    {
        CPrvekPatyVetve* prvek = Prvky.Array.At(i);
        if (!prvek) continue;
        prvek->Nastaveni = NoValue;
        if (prvek->Kod != CPrvekPatyVetve::KodKv) prvek->kv = 0.0;
    }
}

CPataVetve& CPataVetve::operator=(const CPataVetve& zdroj)
{
    if (this == &zdroj) return *this;
    Slovo1 = zdroj.Slovo1;
    Druh = zdroj.Druh;
    Hodnota = zdroj.Hodnota;
    Cislo1 = zdroj.Cislo1;
    KatCerpadlo = zdroj.KatCerpadlo;
    Slovo3 = zdroj.Slovo3;
    Cerpadlo = zdroj.Cerpadlo;
    delete PracovniBod;
    PracovniBod = zdroj.PracovniBod ? new CBodOKPV(*zdroj.PracovniBod) : nullptr;
    Prvky.Array.DeleteAll();
    for (int i = 0; i < zdroj.Prvky.Count; i++)
    {
        const CPrvekPatyVetve* prvek = zdroj.Prvky.Array.At(i);
        if (!prvek) continue;
        CPrvekPatyVetve* kopie = new (std::nothrow) CPrvekPatyVetve(*prvek);
        if (!kopie)
        {
            TRACE_ERROR("operátor = CPataVetve má málo paměti");
            continue;
        }
        Prvky.Array.Add(kopie);
    }
    NastavVetev();
    return *this;
}

CPrvekPatyVetve* CPataVetve::Dej_Prvek(int kod) const
{
    for (int i = 0; i < Prvky.Count; i++)
        if (Prvky.Array.At(i) && Prvky.Array.At(i)->Kod == kod) return Prvky.Array.At(i);
    return nullptr;
}

int CPataVetve::ObsahujeKategorii(int kategorie) const
{
    for (int i = 0; i < Prvky.Count; i++)
    {
        const CPrvekPatyVetve* prvek = Prvky.Array.At(i);
        const structDruhPrvkuPaty* druh = prvek ? DejDruhPrvkuPaty(prvek->Kod) : nullptr;
        if (druh && druh->Kategorie == kategorie) return 1;
    }
    return 0;
}

int CPataVetve::PripustnyPrvek(int kod) const
{
    const structDruhPrvkuPaty* druh = DejDruhPrvkuPaty(kod);
    if (!druh) return 0;
    if (Druh == 81 && kod != 131 && kod != 141 && kod != 142 && kod != 149 && kod != 151) return 0;
    if (Druh == 91 && kod != 131 && kod != 141 && kod != 142 && kod != 149 && kod != 151 && kod != 171) return 0;
    switch (druh->Kategorie)
    {
    case 0:
        return 1;
    case 1:
        return !ObsahujePrvek(kod);
    case 11:
    case 12:
        return !ObsahujeKategorii(druh->Kategorie);
    default:
        return 0;
    }
}

void CPataVetve::NastavVetev()
{
    for (int i = 0; i < Prvky.Count; i++)
        if (Prvky.Array.At(i)) Prvky.Array.At(i)->Pata = this;
}

BOOL CPataVetve::Load(CIdStream& st, int verze)
{
    Inicializuj();
    BOOL ok = st.Read(&Slovo1, 4) && st.Read(&Druh, 4) && st.Read(&Hodnota, 4) && st.Read(&Slovo2, 4) &&
              st.Read(&Cislo1, 8) && KatCerpadlo.Load(st) && st.Read(&Slovo3, 4) && st.Get(Prvky);
    if (ok && verze >= 1)
    {
        CRoot* objekt = nullptr;
        ok = st.GetNew(objekt);
        if (ok && objekt)
        {
            PracovniBod = dynamic_cast<CBodOKPV*>(objekt);
            if (!PracovniBod)
            {
                delete objekt;
                st.SetStatus(idsRegistration, 0);
                ok = FALSE;
            }
        }
    }
    NastavVetev();
    return ok;
}

BOOL CPataVetve::Store(CIdStream& st) const
{
    return st.Write(&Slovo1, 4) && st.Write(&Druh, 4) && st.Write(&Hodnota, 4) && st.Write(&Slovo2, 4) &&
           st.Write(&Cislo1, 8) && KatCerpadlo.Store(st) && st.Write(&Slovo3, 4) && st.Put(Prvky) &&
           st.PutPtr(PracovniBod);
}

BOOL RegistrujPatuVetve(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CPataVetve>(stream, skip) && KURegistruj<CPrvekPatyVetve>(stream, skip);
}
