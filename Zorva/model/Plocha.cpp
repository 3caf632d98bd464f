#include "Plocha.h"

#include <new>

#include "CallStack.h"
#include "DataTalvek.h"
#include "KUPdl.h"
#include "KUVerze.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "afxseams.h"
#include "commdef.h"
#include "idstream.h"
#include "trace.h"

static_assert(sizeof(structParametrySmycky) == 40, "the drawing library's loop record");

// What the area keeps in a loop section: the section's number in ID, the room's identifier
// in IDMistnosti, the caller's tag in IDSmycky, the count in cislo_1, the length in
// delka_privodu and the value that the sections' sum adds up in hodnota_1. Flag 0x40 leaves
// a section out of that sum; 0x80 marks every section an area made.
namespace {

const unsigned USEK_SMY_MIMO_SOUCET = 0x40;
const unsigned USEK_SMY_Z_PLOCHY = 0x80;

bool MaHodnotu(double x)
{
    return x == x && !IsNoValue(x);
}

void KopirujUseky(const TIdPtrArray<CUsekSmy>& zdroj, TIdPtrArray<CUsekSmy>& cil)
{
    for (int i = 0; i < zdroj.Count; i++)
    {
        const CUsekSmy* u = zdroj.Array.At(i);
        if (!u) continue;
        CUsekSmy* kopie = new CUsekSmy(*u);
        if (cil.Array.Add(kopie) < 0) delete kopie;
    }
}

double SoucetUseku(const TIdPtrArray<CUsekSmy>& seznam)
{
    double s = 0;
    for (int i = 0; i < seznam.Count; i++)
    {
        const CUsekSmy* u = seznam.Array.At(i);
        if (u && !(u->flags & USEK_SMY_MIMO_SOUCET) && MaHodnotu(u->hodnota_1)) s += u->hodnota_1;
    }
    return s;
}

double DelkaUseku(const TIdPtrArray<CUsekSmy>& seznam)
{
    double s = 0;
    for (int i = 0; i < seznam.Count; i++)
    {
        const CUsekSmy* u = seznam.Array.At(i);
        if (u) s += u->cislo_1 * u->delka_privodu * 0.001;
    }
    return s;
}

BOOL CtiKatUdaje(CIdStream& s, structKatUdaje& k)
{
    return k.Load(s);
}

} // namespace

// ---- life --------------------------------------------------------------------------------------

CPlocha::CPlocha()
    : ID(0), Flags(PLOCHA_NOVA), Cislo2(0), Hodnota1(0), Plocha(0),
      tPodPodlahou(Uloha->td), tPovrchu(Uloha->tpm), Faktor(1.0),
      Plocha2(5.0), SumaUseku(0), PlochaSmycek(0), Hodnota2(0), Hodnota3(0), Hodnota4(0),
      tPovrchu_C(Uloha->tpmChlazeni), HodnotaChlazeni(0),
      tPodPodlahou_C(Uloha->tdChlazeni), Smycky(1, 1, 1), Useky1(1, 1, 1), Useky0(1, 1, 1),
      Konstrukce(nullptr), Povrch(nullptr), Mistnost(nullptr)
{
}

CPlocha::CPlocha(const CPlocha& z)
    : CAbstractPlocha(), ID(z.ID), KatKonstrukce(z.KatKonstrukce), KatPovrch(z.KatPovrch), Flags(z.Flags),
      Cislo2(z.Cislo2), Nazev(z.Nazev), kod(z.kod), Hodnota1(z.Hodnota1), Plocha(z.Plocha),
      tPodPodlahou(z.tPodPodlahou), tPovrchu(z.tPovrchu), Faktor(z.Faktor), Plocha2(z.Plocha2), SumaUseku(0),
      PlochaSmycek(0), Hodnota2(z.Hodnota2), Hodnota3(z.Hodnota3), Hodnota4(z.Hodnota4),
      tPovrchu_C(z.tPovrchu_C), HodnotaChlazeni(z.HodnotaChlazeni), tPodPodlahou_C(z.tPodPodlahou_C),
      Smycky(1, 1, 1), Useky1(1, 1, 1), Useky0(1, 1, 1), Konstrukce(z.Konstrukce), Povrch(z.Povrch),
      Mistnost(nullptr)
{
    CALL_STACK_MESSAGE("CPlocha::CPlocha(CPlocha)");
    for (int i = 0; i < z.Smycky.Count; i++)
    {
        const CSmycka* s = z.Smycky.Array.At(i);
        if (!s) continue;
        CSmycka* kopie = new CSmycka(*s);
        kopie->plocha = this;
        if (Smycky.Array.Add(kopie) < 0)
            delete kopie;
        else if (MaHodnotu(kopie->As))
            PlochaSmycek += kopie->As;
    }
    KopirujUseky(z.Useky1, Useky1);
    KopirujUseky(z.Useky0, Useky0);
    // Summed over the source's sections: their flags say which values count.
    SumaUseku = SoucetUseku(z.Useky1) + SoucetUseku(z.Useky0);
}

CPlocha::~CPlocha()
{
    Smycky.Array.DeleteAll();
    Useky1.Array.DeleteAll();
    Useky0.Array.DeleteAll();
}

// ---- stored form -------------------------------------------------------------------------------

BOOL CPlocha::Load(CIdStream& s, int verze)
{
    CALL_STACK_MESSAGE("CPlocha::Load%d()", verze);
    Smycky.Array.DeleteAll();
    Useky1.Array.DeleteAll();
    Useky0.Array.DeleteAll();
    BOOL ok = s.Read(&ID, 4) && CtiKatUdaje(s, KatKonstrukce) && CtiKatUdaje(s, KatPovrch) && s.Read(&Flags, 4) &&
              s.Read(&Cislo2, 4) && s.Read(&Plocha, 8) && s.Read(&tPodPodlahou, 8);
    if (ok && verze == 0)
    {
        // Version 0 kept one more value here; nothing uses it.
        double zbytek;
        ok = s.Read(&zbytek, 8);
    }
    ok = ok && s.Read(&tPovrchu, 8) && s.Read(&Faktor, 8) && s.Read(&Plocha2, 8) && s.Read(&SumaUseku, 8) &&
         s.Read(&PlochaSmycek, 8) && s.Read(&Hodnota2, 8) && s.Read(&Hodnota1, 8) && s.Read(&Hodnota3, 8) &&
         s.Read(&Hodnota4, 8) && s.ReadString(Nazev) && s.ReadString(kod);
    if (ok) kod.MakeLower();
    if (ok && verze >= 2) ok = s.Read(&tPovrchu_C, 8) && s.Read(&HodnotaChlazeni, 8) && s.Read(&tPodPodlahou_C, 8);
    ok = ok && s.Get(Smycky) && s.Get(Useky1) && s.Get(Useky0);
    for (int i = 0; i < Smycky.Count; i++)
        if (Smycky.Array.At(i)) Smycky.Array.At(i)->plocha = this;
    if (verze < 3) Flags |= PLOCHA_STARA_VERZE;
    return ok;
}

BOOL CPlocha::Store(CIdStream& s) const
{
    CALL_STACK_MESSAGE("CPlocha::Store()");
    return s.Write(&ID, 4) && KatKonstrukce.Store(s) && KatPovrch.Store(s) && s.Write(&Flags, 4) &&
           s.Write(&Cislo2, 4) && s.Write(&Plocha, 8) && s.Write(&tPodPodlahou, 8) && s.Write(&tPovrchu, 8) &&
           s.Write(&Faktor, 8) && s.Write(&Plocha2, 8) && s.Write(&SumaUseku, 8) && s.Write(&PlochaSmycek, 8) &&
           s.Write(&Hodnota2, 8) && s.Write(&Hodnota1, 8) && s.Write(&Hodnota3, 8) && s.Write(&Hodnota4, 8) &&
           s.WriteString(Nazev) && s.WriteString(kod) && s.Write(&tPovrchu_C, 8) && s.Write(&HodnotaChlazeni, 8) &&
           s.Write(&tPodPodlahou_C, 8) && s.Put(Smycky) && s.Put(Useky1) && s.Put(Useky0);
}

template <> BOOL RegistrujVsechnyVerze<CPlocha>(CIdStream& stream, WORD /*aktualni*/)
{
    return KURegistruj<CPlocha>(stream, FALSE);
}

// ---- sections ----------------------------------------------------------------------------------

CUsekSmy* CPlocha::NajdiUsek(int cislo, int druh)
{
    TIdPtrArray<CUsekSmy>& seznam = Seznam(druh);
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && seznam.Array.At(i)->ID == cislo) return seznam.Array.At(i);
    return nullptr;
}

double CPlocha::Dej_DelkuUseku() const
{
    return DelkaUseku(Useky1) + DelkaUseku(Useky0);
}

void CPlocha::NastavPocetUseku(int cislo, int druh, int pocet)
{
    if (druh != 0 && druh != 1) return;
    if (CUsekSmy* u = NajdiUsek(cislo, druh)) u->cislo_1 = pocet;
}

int CPlocha::DejPocetUseku(int cislo, int druh)
{
    if (druh != 0 && druh != 1) return 0;
    CUsekSmy* u = NajdiUsek(cislo, druh);
    return u ? u->cislo_1 : 0;
}

void CPlocha::ZrusUsekSmycky(int cislo, int druh)
{
    TIdPtrArray<CUsekSmy>& seznam = Seznam(druh);
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && seznam.Array.At(i)->ID == cislo)
        {
            seznam.Array.Delete(i);
            return;
        }
}

int CPlocha::NovyUsekSmycky(int znacka, int druh, double delka)
{
    CALL_STACK_MESSAGE("CPlocha::NovyUsekSmycky(%d, %d, %g)", znacka, druh, delka);
    CUsekSmy* u = new (std::nothrow) CUsekSmy;
    if (!u)
    {
        TRACE_ERROR("CMistnost::NovyUsekSmycky(..) - usek nevytvoren, malo pameti");
        return 0;
    }
    u->flags |= USEK_SMY_Z_PLOCHY;
    u->ID = Uloha ? Uloha->Dej_NoveIDUsekuSmycky(druh != 0) : 0;
    u->IDMistnosti = Mistnost ? Mistnost->cadID : 0;
    u->IDSmycky = znacka;
    u->delka_privodu = delka;
    if (Seznam(druh).Array.Add(u) < 0)
    {
        delete u;
        TRACE_ERROR("CMistnost::NovyUsekSmycky(..) - usek nevytvoren, malo pameti");
        return 0;
    }
    return u->ID;
}

void CPlocha::NastavDelkuUseku(int cislo, int druh, double delka)
{
    if (CUsekSmy* u = NajdiUsek(cislo, druh)) u->delka_privodu = delka;
}

int CPlocha::JeUsekSmycky(int cislo, int druh)
{
    return NajdiUsek(cislo, druh) != nullptr;
}

// ---- area, flags, construction -----------------------------------------------------------------

double CPlocha::Dej_Plochu()
{
    return Plocha;
}

void CPlocha::Nastav_Plochu(double plocha)
{
    Plocha = plocha;
    Plocha2 = plocha;
    Faktor = 1.0;
}

void CPlocha::SetFlags(unsigned maska, unsigned bity)
{
    Flags = (Flags & ~maska) | (bity & maska);
}

int CPlocha::VyberKonstrukciAPovrch()
{
    CALL_STACK_MESSAGE("CPlocha::VyberKonstrukciAPovrch()");
    structVolbaKonstrukce volba = {Konstrukce, Povrch};
    if (AfxDoModal(IDD_KONSTRUKCE_A_POVRCH, nullptr, &volba) != IDOK) return 0;
    if (!volba.Konstrukce)
    {
        KatKonstrukce = structKatUdaje();
        Konstrukce = nullptr;
    }
    else
    {
        if (!(volba.Konstrukce->KatUdaje == KatKonstrukce)) Flags |= PLOCHA_ZMENA_KONSTRUKCE;
        KatKonstrukce = volba.Konstrukce->KatUdaje;
        Konstrukce = volba.Konstrukce;
    }
    if (!volba.Povrch)
    {
        KatPovrch = structKatUdaje();
        Povrch = nullptr;
    }
    else
    {
        KatPovrch = volba.Povrch->KatUdaje;
        Povrch = volba.Povrch;
    }
    return 1;
}

void CPlocha::DejIDKonstrukceAPovrchu(int& povrch, int& konstrukce)
{
    povrch = KatPovrch.PolozkaID;
    konstrukce = KatKonstrukce.PolozkaID;
}

// ---- loops -------------------------------------------------------------------------------------

CSmycka* CPlocha::NajdiSmycku(int idSmycky) const
{
    for (int i = 0; i < Smycky.Count; i++)
        if (Smycky.Array.At(i) && Smycky.Array.At(i)->ID == idSmycky) return Smycky.Array.At(i);
    return nullptr;
}

int CPlocha::NovaSmycka(structParametrySmycky p, CAbstractUsek* usek)
{
    CALL_STACK_MESSAGE("CPlocha::NovaSmycka()");
    CSmycka* s = new CSmycka;
    s->ID = Uloha ? Uloha->Dej_NoveIDSmycky() : 0;
    s->flags = (unsigned)p.Priznaky | (Uloha->RezimVypoctu == 1 ? SMYCKA_CHLAZENI : SMYCKA_TOPENI);
    s->cislo = p.Cislo;
    s->As = p.As;
    s->AOZ = p.Plocha2;
    s->roztecPZ = p.Roztec;
    s->roztecOZ = 100;
    s->plocha = this;
    if (Smycky.Array.Add(s) < 0)
    {
        delete s;
        return 0;
    }
    if (CUsek* u = dynamic_cast<CUsek*>(usek))
    {
        // The section's consumer stands for the new loop from now on.
        CSpotrebic* spotrebic = new CSpotrebic;
        u->PripojSpotrebic(spotrebic, 0);
        *spotrebic = *s;
    }
    else if (Uloha)
    {
        // A loop drawn without a section stands in the floor plan until it is connected.
        CSpotrebicPudorysu* p = new CSpotrebicPudorysu;
        *p = *s;
        p->idPrvku = s->ID;
        if (Uloha->SpotrebicePudorysu.Array.Add(p) < 0) delete p;
    }
    if ((unsigned)p.Priznaky & SMYCKA_POZADAVEK) Flags |= PLOCHA_POZADAVEK_SMYCKY;
    return s->ID;
}

int CPlocha::ZrusSmycku(int idSmycky)
{
    CALL_STACK_MESSAGE("CPlocha::ZrusSmycku(%d)", idSmycky);
    if (Uloha)
    {
        TIdPtrArray<CSpotrebicPudorysu>& pudorys = Uloha->SpotrebicePudorysu;
        for (int i = 0; i < pudorys.Count; i++)
            if (pudorys.Array.At(i) && pudorys.Array.At(i)->idPrvku == idSmycky)
            {
                pudorys.Array.Delete(i);
                break;
            }
    }
    for (int i = 0; i < Smycky.Count; i++)
    {
        CSmycka* s = Smycky.Array.At(i);
        if (!s || s->ID != idSmycky) continue;
        UvolniSpotrebice(*s);
        Smycky.Array.Delete(i);
        return 1;
    }
    return 0;
}

// The job's consumer of a loop that goes: its section's regulation loses the loop's supply
// valve and return fitting, and the consumer forgets the loop, which it must not reach any
// more.
void CPlocha::UvolniSpotrebice(CSmycka& smycka)
{
    CSpotrebic* spotrebic = Uloha ? Uloha->Dej_SpotrebicSmycky(&smycka) : nullptr;
    if (!spotrebic) return;
    if (spotrebic->usek && spotrebic->usek->RegSpot)
    {
        spotrebic->usek->RegSpot->InicializujPrvek(1);
        spotrebic->usek->RegSpot->InicializujPrvek(2);
    }
    spotrebic->smycka = nullptr;
}

int CPlocha::ZmenSmycku(structParametrySmycky p)
{
    CSmycka* s = NajdiSmycku(p.IdSmycky);
    if (!s) return 0;
    s->flags = (unsigned)p.Priznaky;
    s->cislo = p.Cislo;
    s->AOZ = p.Plocha2;
    s->As = p.As;
    if ((unsigned)p.Priznaky & SMYCKA_POZADAVEK) Flags |= PLOCHA_POZADAVEK_SMYCKY;
    return 1;
}
