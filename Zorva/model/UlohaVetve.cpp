// The job's look-ups over its branches, sections and consumers, the lists it builds of them,
// the copies of the branches, and what the job keeps of a branch that leaves it.
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KlimaSystem.h"
#include "Plocha.h"
#include "Uloha.h"
#include "UlohaInterni.h"
#include "ptools.h"
#include "str.h"

// ---- Branches ------------------------------------------------------------------------------------

CAbstractVetev* CUloha::Dej_Vetev(int cislo, char pismeno)
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (v && v->Dej_Cislo() == cislo && v->Dej_Index() == pismeno)
            return v;
    }
    return nullptr;
}

// "V" or "v", the number, and a last character from "a" to "z" as the letter. Any other last
// character is no letter, so "V12B" names branch 12 without a letter.
CVetev* CUloha::Dej_VetevPodleOznaceni(const char* text)
{
    if (!text || (text[0] != 'V' && text[0] != 'v'))
        return nullptr;
    const int cislo = atoi(text + 1);
    const size_t delka = strlen(text);
    char pismeno = 0;
    if (delka > 1 && text[delka - 1] >= 'a' && text[delka - 1] <= 'z')
        pismeno = text[delka - 1];
    return static_cast<CVetev*>(Dej_Vetev(cislo, pismeno));
}

int CUloha::Dej_VolneCisloVetve(int cislo, char pismeno)
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (v && v->cislo == cislo && v->index == pismeno) {
            cislo++;
            i = -1;
        }
    }
    return cislo;
}

CAbstractUsek* CUloha::Dej_Usek(int cisloVetve, char pismenoVetve, int cisloUseku, int zpatecka)
{
    CVetev* v = static_cast<CVetev*>(Dej_Vetev(cisloVetve, pismenoVetve));
    if (!v)
        return nullptr;
    if (zpatecka)
        return v->Dej_UsekZpatecky(cisloUseku);
    for (int i = 0; i < v->PrivodniUseky.Array.Count; i++) {
        CUsek* u = v->PrivodniUseky.Array.At(i);
        if (!u)
            continue;
        if (u->cislo == cisloUseku)
            return u;
        if (u->OkruhJJ && u->OkruhJJ->usekPrivod.cislo == cisloUseku)
            return &u->OkruhJJ->usekPrivod;
    }
    return nullptr;
}

// Every supply section of every branch, in order, until `f` answers true.
template <class F> static bool ProPrivodniUseky(TIdPtrArray<CVetev>& vetve, F f)
{
    for (int i = 0; i < vetve.Array.Count; i++) {
        CVetev* v = vetve.Array.At(i);
        if (!v)
            continue;
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            if (u && f(v, u))
                return true;
        }
    }
    return false;
}

template <class F> static bool ProVsechnyUseky(TIdPtrArray<CVetev>& vetve, F f)
{
    for (int i = 0; i < vetve.Array.Count; i++) {
        CVetev* v = vetve.Array.At(i);
        if (!v)
            continue;
        for (int strana = 0; strana < 2; strana++) {
            TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int j = 0; j < useky.Array.Count; j++) {
                CUsek* u = useky.Array.At(j);
                if (u && f(v, u))
                    return true;
            }
        }
    }
    return false;
}

// The consumer of the first supply section, in branch and section order, whose consumer
// answers `shoda`; none when no consumer does.
template <class P> static CSpotrebic* PrvniSpotrebic(TIdPtrArray<CVetev>& vetve, P shoda)
{
    CSpotrebic* nalezeny = nullptr;
    ProPrivodniUseky(vetve, [&](CVetev*, CUsek* u) {
        if (!u->Spotrebic || !shoda(*u->Spotrebic))
            return false;
        nalezeny = u->Spotrebic;
        return true;
    });
    return nalezeny;
}

CSpotrebic* CUloha::Dej_Spotrebic(const char* nazev, char pismenoSkupiny)
{
    return PrvniSpotrebic(Vetve, [&](const CSpotrebic& s) {
        return s.pismenoSkupiny == pismenoSkupiny && strcmp(s.oznaceni, nazev ? nazev : "") == 0;
    });
}

CSpotrebic* CUloha::Dej_SpotrebicSkupiny(const char* nazev, int cisloSkupiny, char pismenoSkupiny)
{
    return PrvniSpotrebic(Vetve, [&](const CSpotrebic& s) {
        return s.cisloSkupiny == cisloSkupiny && s.pismenoSkupiny == pismenoSkupiny &&
               strcmp(s.oznaceni, nazev ? nazev : "") == 0;
    });
}

CSpotrebic* CUloha::Dej_SpotrebicPodleJmena(const char* nazev)
{
    int cislo = 0;
    char pismeno = 0;
    if (DataTalvek.ProvozniSkupiny.Array.Count > 0 && DataTalvek.ProvozniSkupiny.Array.At(0)) {
        cislo = DataTalvek.ProvozniSkupiny.Array.At(0)->Cislo;
        pismeno = DataTalvek.ProvozniSkupiny.Array.At(0)->Index;
    }
    return Dej_SpotrebicSkupiny(nazev, cislo, pismeno);
}

CSpotrebic* CUloha::Dej_SpotrebicTelesa(const CTeleso* teleso)
{
    CSpotrebic* nalezeny = nullptr;
    ProPrivodniUseky(Vetve, [&](CVetev* v, CUsek* u) {
        if (v->typ == 6 && u->OkruhJJ) {
            CSpotrebic* s = u->OkruhJJ->usekPrivod.Spotrebic;
            if (s && s->teleso == teleso) {
                nalezeny = s;
                return true;
            }
        }
        if (u->Spotrebic && u->Spotrebic->teleso == teleso) {
            nalezeny = u->Spotrebic;
            return true;
        }
        return false;
    });
    return nalezeny;
}

CSpotrebic* CUloha::Dej_SpotrebicSmycky(const CSmycka* smycka)
{
    return PrvniSpotrebic(Vetve, [&](const CSpotrebic& s) { return s.smycka == smycka; });
}

CSpotrebic* CUloha::Dej_SpotrebicPanelu(const CPanel* panel)
{
    return PrvniSpotrebic(Vetve, [&](const CSpotrebic& s) { return s.panel == panel; });
}

CSpotrebic* CUloha::Dej_SpotrebicKlimaSystemu(const CKlimaSystem* system)
{
    return PrvniSpotrebic(Vetve, [&](const CSpotrebic& s) { return s.klimaSystem == system; });
}

CAbstractSpotrebicPud* CUloha::Dej_SpotrebicPudorysu(int cislo, int neniSmycka)
{
    for (int i = 0; i < SpotrebicePudorysu.Array.Count; i++) {
        CSpotrebicPudorysu* s = SpotrebicePudorysu.Array.At(i);
        if (!s || s->idPrvku != cislo)
            continue;
        if (neniSmycka ? s->typ != 6 : s->typ == 6)
            return s;
    }
    return nullptr;
}

int CUloha::Dej_PocetSpotrebicu()
{
    int pocet = 0;
    ProPrivodniUseky(Vetve, [&](CVetev* v, CUsek* u) {
        if (v->typ == 6 && u->OkruhJJ && u->OkruhJJ->usekPrivod.Spotrebic)
            pocet++;
        else if (u->Spotrebic && u->Spotrebic->typ != 5)
            pocet++;
        return false;
    });
    return pocet;
}

int CUloha::Dej_PocetUsekuSPripojkou()
{
    int pocet = 0;
    ProVsechnyUseky(Vetve, [&](CVetev*, CUsek* u) {
        if ((unsigned char)u->PismenoPripojky > 0)
            pocet++;
        return false;
    });
    return pocet;
}

// Level 0 for a branch that is not connected, else the parent's level + 1.
static int UrovenVetve(CVetev* v, int hloubka)
{
    if (!v)
        return 0;
    int uroven = 0;
    if ((v->Stav & 0x4) && v->PripojnyUsek && v->PripojnyUsek->Vetev && hloubka < 1000)
        uroven = UrovenVetve(v->PripojnyUsek->Vetev, hloubka + 1) + 1;
    v->Uroven = uroven;
    return uroven;
}

void CUloha::NastavUrovneVetvi()
{
    for (int i = 0; i < Vetve.Array.Count; i++)
        UrovenVetve(Vetve.Array.At(i), 0);
}

int CUloha::Dej_MaxUrovenVetvi()
{
    NastavUrovneVetvi();
    int max = 0;
    for (int i = 0; i < Vetve.Array.Count; i++)
        if (Vetve.Array.At(i) && Vetve.Array.At(i)->Uroven > max)
            max = Vetve.Array.At(i)->Uroven;
    return max;
}

int CUloha::Dej_PocetVetviSestavy(int idSestavy)
{
    int pocet = 0;
    for (int i = 0; i < SestavyRozdelovacu.Array.Count; i++)
        for (int j = 0; j < Vetve.Array.Count; j++)
            if (Vetve.Array.At(j) && Vetve.Array.At(j)->IdSestavy == idSestavy)
                pocet++;
    return pocet;
}

int CUloha::JeSestavaRozdelovacePouzita(int id)
{
    for (int i = 0; i < Vetve.Array.Count; i++)
        if (Vetve.Array.At(i) && Vetve.Array.At(i)->IdSestavy == id)
            return 1;
    return 0;
}

TDirectArray<structOznaceniVetve>* CUloha::Dej_OznaceniVetvi()
{
    OznaceniVetvi.DeleteAll();
    OznaceniVetvi.ResetState();
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        structOznaceniVetve o = {v->Dej_Cislo(), v->Dej_Index()};
        OznaceniVetvi.Add(o);
    }
    return &OznaceniVetvi;
}

static bool MaPodrizeneVetve(CVetev* v)
{
    if (v->Stav & 0x4)
        return false;
    for (int i = 0; i < v->PrivodniUseky.Array.Count; i++) {
        CUsek* u = v->PrivodniUseky.Array.At(i);
        if (u && u->Spotrebic && u->Spotrebic->typ == 5)
            return true;
    }
    return false;
}

int CUloha::JeJednaHlavniVetev()
{
    CVetev* hlavni = nullptr;
    for (int i = 0; i < Vetve.Array.Count && !hlavni; i++)
        if (Vetve.Array.At(i) && MaPodrizeneVetve(Vetve.Array.At(i)))
            hlavni = Vetve.Array.At(i);
    if (!hlavni)
        return 0;
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (v && (v->Stav & 0x4) && (v->typ == 6 || v->typ == 7))
            return 0;
    }
    const int pata = hlavni->Pata.typ_paty;
    if (pata != -1 && pata != 11 && pata != 12 && pata != 13 && pata != 41)
        return 0;
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || v == hlavni)
            continue;
        if (v->Dej_HlavniVetev() != hlavni)
            return 0;
        const int p = v->Pata.typ_paty;
        if (p != -1 && p != 11 && p != 12)
            return 0;
    }
    return 1;
}

// ---- Consumers of the rooms' emitters (slot 21) ------------------------------------------------

CIdPtrArrayBase* CUloha::Dej_SpotrebiceMistnosti()
{
    CALL_STACK_MESSAGE("CUloha::Dej_SpotrebiceMistnosti()");
    SeznamSpotrebicu.Array.DeleteAll();
    SeznamSpotrebicu.Array.ResetState();
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* ps = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!ps)
            continue;
        for (int j = 0; j < ps->Mistnosti.Array.Count; j++) {
            CMistnost* m = ps->Mistnosti.Array.At(j);
            if (!m)
                continue;
            for (int k = 0; k < m->Telesa.Array.Count; k++) {
                CTeleso* t = m->Telesa.Array.At(k);
                if (!t)
                    continue;
                CSpotrebic* s = new CSpotrebic;
                *s = *t;
                if (!(t->QTp_H > 50.0))
                    s->Nastav_Q(RoundToInt(m->DejQPozadovany() - m->SumaQTr()));
                if (s->Dej_Q() < 50)
                    s->Nastav_Q(50);
                SeznamSpotrebicu.Array.Add(s);
            }
        }
    }
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* ps = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!ps)
            continue;
        for (int j = 0; j < ps->Mistnosti.Array.Count; j++) {
            CMistnost* m = ps->Mistnosti.Array.At(j);
            if (!m)
                continue;
            for (int k = 0; k < m->Plochy.Array.Count; k++) {
                CPlocha* p = m->Plochy.Array.At(k);
                if (!p)
                    continue;
                for (int l = 0; l < p->Smycky.Array.Count; l++) {
                    CSmycka* sm = p->Smycky.Array.At(l);
                    if (!sm)
                        continue;
                    CSpotrebic* s = new CSpotrebic;
                    *s = *sm;
                    SeznamSpotrebicu.Array.Add(s);
                }
            }
        }
    }
    return &SeznamSpotrebicu;
}

// ---- Copies -------------------------------------------------------------------------------------

// Each branch's fluid is the copy's own catalogue item of the same key (the copy's own fluid
// when its catalogue has none); the assemblies keep their identifiers.
void CUloha::KopirujVetveASestavy(const CUloha& z)
{
    KopirujSeznam(Vetve, z.Vetve, [this](const CVetev& zdroj) {
        CVetev* v = new CVetev;
        v->KatUdajeKapaliny = zdroj.KatUdajeKapaliny;
        CKapalina* kapalina = static_cast<CKapalina*>(KUZak.Najdi(v->KatUdajeKapaliny));
        v->Kapalina = kapalina ? kapalina : &Kapalina;
        *v = zdroj;
        return v;
    });
    KopirujSeznam(SestavyRozdelovacu, z.SestavyRozdelovacu, [](const CSestavaRozdelovace& zdroj) {
        CSestavaRozdelovace* s = new CSestavaRozdelovace(zdroj);
        s->Id = zdroj.Id;
        return s;
    });
}

void CUloha::KopirujSpoje(const CUloha& z)
{
    KopirujSeznam(Spoje, z.Spoje, KopieKonstruktorem<CSpoj>);
}

// ---- A branch leaves the job -------------------------------------------------------------------

static bool JeUsekemVetve(const CUsek* usek, const CVetev* vetev)
{
    if (!usek || !vetev)
        return false;
    if (usek->Vetev == vetev)
        return true;
    for (int strana = 0; strana < 2; strana++) {
        const TIdPtrArray<CUsek>& useky = strana ? vetev->ZpatecniUseky : vetev->PrivodniUseky;
        for (int i = 0; i < useky.Array.Count; i++) {
            const CUsek* u = useky.Array.At(i);
            if (u == usek)
                return true;
            if (u && u->OkruhJJ &&
                (&u->OkruhJJ->usekPrivod == usek || &u->OkruhJJ->usekZpatecka == usek ||
                 &u->OkruhJJ->usekObtok == usek))
                return true;
        }
    }
    return false;
}

// The sub-branches fed from its sections lose their parent section, and the consumers that
// stand for it lose their link; otherwise both would point into a branch that is gone.
void CUloha::OdpojOdkazyNaVetev(CVetev* vetev)
{
    if (JeUsekemVetve(AktualniUsek, vetev))
        AktualniUsek = nullptr;
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || v == vetev)
            continue;
        if (JeUsekemVetve(v->PripojnyUsek, vetev)) {
            v->PripojnyUsek = nullptr;
            v->Stav &= ~0x4u;
        }
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            if (u && u->Spotrebic && u->Spotrebic->vetev == vetev)
                u->Spotrebic->vetev = nullptr;
        }
    }
}
