#include "KUZakKontejner.h"

#include <string.h>

#include "CallStack.h"
#include "KUVerze.h"
#include "KatalogTeles.h"
#include "Prubeh.h"
#include "XTeleso.h"
#include "idstream.h"
#include "str.h"
#include "trace.h"

namespace {

template <class T>
T* NajdiVSeznamu(const TIdPtrArray<T>& seznam, const structKatUdaje& udaje)
{
    for (int i = 0; i < seznam.Count; i++)
    {
        T* polozka = seznam.Array.At(i);
        if (polozka && polozka->KatUdaje == udaje) return polozka;
    }
    return nullptr;
}

template <class T>
int Pripoj(TIdPtrArray<T>& seznam, T* polozka, int& zmeneno)
{
    int index = seznam.Array.Add(polozka);
    if (index < 0 || seznam.Array.State != etNone)
    {
        TRACE_ERROR("Neuspesny pokus o zarazeni materialu do seznamu");
        if (index >= 0) seznam.Array.Detach(index);
        return 0;
    }
    zmeneno = 1;
    return 1;
}

template <class T>
void KopirujSeznam(CKUZak& cil, const TIdPtrArray<T>& zdroj)
{
    for (int i = 0; i < zdroj.Count; i++)
    {
        const T* polozka = zdroj.Array.At(i);
        if (!polozka) continue;
        T* kopie = new T(*polozka);
        if (!cil.Zarad(kopie)) delete kopie;
    }
}

// The file names of the maker's sectional radiators, whose specification texts repeat within
// one file: such radiators are told apart by their identifiers as well.
const char* const ClankovaTelesa = "článková_A1";

// A radiator entered by the user: matched by its full identity, not by its text.
bool JeUzivatelskeTeleso(const structKatUdaje& u)
{
    if (u.ModelID != 999) return false;
    return u.Soubor[0] == 0 || (strcmp(u.Soubor, "U_katalog.M70") == 0 && u.TypID == 1);
}

// The file name in lower case through the code page's table.
void MalaPismena(const char* text, char* vystup, size_t velikost)
{
    const unsigned char* tabulka = LowerCaseTable();
    size_t i = 0;
    for (; text[i] && i + 1 < velikost; i++) vystup[i] = (char)tabulka[(unsigned char)text[i]];
    vystup[i] = 0;
}

}  // namespace

CKUZak::CKUZak()
    : Zmeneno(0), Rezerva(0), Telesa(1, 1, 1), Ventily(1, 1, 1), Trubky(1, 1, 1), Izolace(1, 1, 1),
      Tvarovky(1, 1, 1), Cerpadla(1, 1, 1), PasivniPrvky(1, 1, 1), Komponenty(1, 1, 1), Kapaliny(1, 1, 1),
      Panely(1, 1, 1), KlimaSystemy(1, 1, 1)
{
}

void CKUZak::Inicializuj()
{
    CALL_STACK_MESSAGE("CKUZak::Inicializuj()");
    Zmeneno = 0;
    Rezerva = 0;
    Telesa.Array.DeleteAll();
    Trubky.Array.DeleteAll();
    Ventily.Array.DeleteAll();
    Izolace.Array.DeleteAll();
    Tvarovky.Array.DeleteAll();
    Cerpadla.Array.DeleteAll();
    PasivniPrvky.Array.DeleteAll();
    Komponenty.Array.DeleteAll();
    Kapaliny.Array.DeleteAll();
    Panely.Array.DeleteAll();
    KlimaSystemy.Array.DeleteAll();
}

CRoot* CKUZak::Najdi(const structKatUdaje& u) const
{
    switch (u.ClassID)
    {
    case CKUTelesa::ClassID: return NajdiVSeznamu(Telesa, u);
    case CKUVentilu::ClassID: return NajdiVSeznamu(Ventily, u);
    case CKUTrubky::ClassID: return NajdiVSeznamu(Trubky, u);
    case CKUIzolace::ClassID: return NajdiVSeznamu(Izolace, u);
    case CKUTvarovky::ClassID: return NajdiVSeznamu(Tvarovky, u);
    case CKUPasPrvku::ClassID: return NajdiVSeznamu(PasivniPrvky, u);
    case CKUCerpadla::ClassID: return NajdiVSeznamu(Cerpadla, u);
    case CKapalina::ClassID: return NajdiVSeznamu(Kapaliny, u);
    case CKomponent::ClassID: return NajdiVSeznamu(Komponenty, u);
    case CKUPanelGIH::ClassID: return NajdiVSeznamu(Panely, u);
    case CKUKlimaSystem::ClassID: return NajdiVSeznamu(KlimaSystemy, u);
    default: return nullptr;
    }
}

CRoot* CKUZak::NajdiTeleso(const structKatUdaje& u, const char* tos) const
{
    if (u.ClassID != CKUTelesa::ClassID) return Najdi(u);
    if (!tos) tos = "";
    bool clankova = strstr(u.Soubor, ClankovaTelesa) != nullptr;
    for (int i = 0; i < Telesa.Count; i++)
    {
        CKUTelesa* t = Telesa.Array.At(i);
        if (!t) continue;
        if (strcmp(t->KatUdaje.Soubor, u.Soubor) != 0 || strcmp(t->TOS, tos) != 0) continue;
        if (clankova && (t->KatUdaje.ModelID != u.ModelID || t->KatUdaje.TypID != u.TypID ||
                         t->KatUdaje.PolozkaID != u.PolozkaID))
            continue;
        return t;
    }
    return nullptr;
}

int CKUZak::Zarad(CRoot* polozka)
{
    CALL_STACK_MESSAGE("CKUZak::Zarad()");
    if (!polozka)
    {
        TRACE_ERROR("Pokouším se zařadit do KUZak NULL pointer");
        return 0;
    }
    int zmeneno = Zmeneno;
    int vysledek = 0;
    switch (polozka->GetClassID())
    {
    case CKUTelesa::ClassID:
    {
        CKUTelesa* t = static_cast<CKUTelesa*>(polozka);
        structKatUdaje u = t->KatUdaje;
        u.ClassID = CKUTelesa::ClassID;
        CRoot* nalezene = JeUzivatelskeTeleso(u) ? Najdi(u) : NajdiTeleso(u, t->TOS);
        if (nalezene || JePrazdnyOdkazNaKatalog(u)) return 0;
        vysledek = Pripoj(Telesa, t, zmeneno);
        break;
    }
    // The other kinds: refused when an item of equal identity is in the item's own list.
#define ZORVA_ZARAD(Trida, Seznam)                                                                  \
    case Trida::ClassID:                                                                             \
    {                                                                                                \
        Trida* p = static_cast<Trida*>(polozka);                                                     \
        if (NajdiVSeznamu(Seznam, p->KatUdaje)) return 0;                                            \
        vysledek = Pripoj(Seznam, p, zmeneno);                                                       \
        break;                                                                                       \
    }
        ZORVA_ZARAD(CKUVentilu, Ventily)
        ZORVA_ZARAD(CKUTrubky, Trubky)
        ZORVA_ZARAD(CKUIzolace, Izolace)
        ZORVA_ZARAD(CKUTvarovky, Tvarovky)
        ZORVA_ZARAD(CKUPasPrvku, PasivniPrvky)
        ZORVA_ZARAD(CKUCerpadla, Cerpadla)
        ZORVA_ZARAD(CKomponent, Komponenty)
        ZORVA_ZARAD(CKapalina, Kapaliny)
        ZORVA_ZARAD(CKUPanelGIH, Panely)
        ZORVA_ZARAD(CKUKlimaSystem, KlimaSystemy)
#undef ZORVA_ZARAD
    default: return 0;
    }
    Zmeneno = zmeneno;
    return vysledek;
}

void CKUZak::KopirujData(const CKUZak& z)
{
    CALL_STACK_MESSAGE("CKUZak::KopirujData()");
    KopirujSeznam(*this, z.Telesa);
    KopirujSeznam(*this, z.Trubky);
    KopirujSeznam(*this, z.Ventily);
    KopirujSeznam(*this, z.Izolace);
    KopirujSeznam(*this, z.Tvarovky);
    KopirujSeznam(*this, z.Cerpadla);
    KopirujSeznam(*this, z.PasivniPrvky);
    KopirujSeznam(*this, z.Komponenty);
    KopirujSeznam(*this, z.Kapaliny);
    KopirujSeznam(*this, z.Panely);
}

void CKUZak::AktualizujTelesa(int classId)
{
    CALL_STACK_MESSAGE("CKUZak::AktualizujTelesa(%d)", classId);
    if (classId != CKUTelesa::ClassID || Telesa.Count == 0) return;
    bool okno = MaHlavniOkno() != 0;
    if (okno)
    {
        PrubehOtevri("Probíhá aktualizace katalogových údajů těles");
        PrubehRozsah(Telesa.Count);
        PrubehPozice(1);
    }
    XTeleso zaznam;
    for (int i = 0; i < Telesa.Count; i++)
    {
        CKUTelesa* t = Telesa.Array.At(i);
        if (!t) continue;
        zaznam.Inicializuj();
        t->Priznaky &= ~CKUTelesa::NenalezenVKatalogu;
        char soubor[sizeof t->KatUdaje.Soubor];
        MalaPismena(t->KatUdaje.Soubor, soubor, sizeof soubor);
        if (!strstr(soubor, "u_katalog"))
        {
            StrCpyN(zaznam.SouborKat, t->KatUdaje.Soubor, sizeof zaznam.SouborKat);
            if (StrICmp(t->KatUdaje.Soubor, "vemtra1.p70") != 0)
                StrCpyN(zaznam.Text3, t->KatKlic, sizeof zaznam.Text3);
            else
            {
                // The superseded file: its radiators live on in its successor under the same
                // identifiers.
                StrCpyN(zaznam.SouborKat, "vemtra2.p70", sizeof zaznam.SouborKat);
                zaznam.ModelID = t->KatUdaje.ModelID;
                zaznam.RadaID = t->KatUdaje.TypID;
                zaznam.TelesoID = t->KatUdaje.PolozkaID;
            }
            if (KatalogTeles_ZVD(1, &zaznam))
            {
                t->NastavZKatalogu(zaznam);
                Zmeneno = 1;
            }
            else
                t->Priznaky |= CKUTelesa::NenalezenVKatalogu;
        }
        else
        {
            zaznam.ModelID = t->KatUdaje.ModelID;
            zaznam.RadaID = t->KatUdaje.TypID;
            zaznam.TelesoID = t->KatUdaje.PolozkaID;
            if (NactiTelesoZUKatalogu(&zaznam))
                t->NastavZKatalogu(zaznam);
            else
                t->Priznaky |= CKUTelesa::NenalezenVKatalogu;
        }
        if (okno) PrubehKrok();
    }
    if (okno)
    {
        PrubehPozice(100);
        PrubehZavri();
    }
}

void CKUZak::PrevedVentilyNaPasivniPrvky()
{
    // Older jobs kept the passive elements among the valve types, marked by model or kind 501.
    int i = 0;
    while (i < Ventily.Count)
    {
        CKUVentilu* v = Ventily.Array.At(i);
        if (v && (v->Model == 501 || v->Kod == 501))
        {
            PasivniPrvky.Array.Add(new CKUPasPrvku(*v));
            Ventily.Array.Delete(i);
        }
        else
            i++;
    }
}

BOOL CKUZak::Load(CIdStream& st, int verze)
{
    CALL_STACK_MESSAGE("CKUZak::Load(, %d)", verze);
    Zmeneno = 0;
    BOOL ok = st.Read(&Rezerva, 4) && st.Get(Telesa) && st.Get(Trubky) && st.Get(Ventily) && st.Get(Izolace) &&
              st.Get(Tvarovky) && st.Get(Cerpadla);
    if (ok && verze >= 1) ok = st.Get(PasivniPrvky);
    if (ok && verze >= 2) ok = st.Get(Komponenty);
    if (ok && verze >= 3) ok = st.Get(Kapaliny);
    // Version 4 kept the climate systems where version 5 keeps the panels; 6 holds both.
    if (ok && (verze == 4)) ok = st.Get(KlimaSystemy);
    if (ok && verze >= 5) ok = st.Get(Panely);
    if (ok && verze >= 6) ok = st.Get(KlimaSystemy);
    if (ok && verze == 0) PrevedVentilyNaPasivniPrvky();
    return ok;
}

BOOL CKUZak::Store(CIdStream& st) const
{
    CALL_STACK_MESSAGE("CKUZak::Store()");
    Zmeneno = 0;
    return st.Write(&Rezerva, 4) && st.Put(Telesa) && st.Put(Trubky) && st.Put(Ventily) && st.Put(Izolace) &&
           st.Put(Tvarovky) && st.Put(Cerpadla) && st.Put(PasivniPrvky) && st.Put(Komponenty) && st.Put(Kapaliny) &&
           st.Put(Panely) && st.Put(KlimaSystemy);
}
