#include "DataTalvek.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUPdl.h"
#include "KUZak.h"
#include "Plocha.h"
#include "Podlazi.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "Vetev.h"
#include "Uloha.h"
#include "commdef.h"
#include "porovnat_CM.h"
#include "porovnat_CTS.h"
#include "ptools.h"
#include "str.h"

CDataTalvek* DataMistnostiUlohy = nullptr;

CDataTalvek& DataMistnostiProgramu()
{
    return DataMistnostiUlohy ? *DataMistnostiUlohy : Uloha->DataTalvek;
}

namespace {

void NaMala(char* text)
{
    const unsigned char* tabulka = LowerCaseTable();
    for (; *text; ++text)
        *text = (char)tabulka[(unsigned char)*text];
}
} // namespace

int PoradiVSeznamu(CPArray& seznam, void* polozka)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.At(i) == polozka)
            return i + 1;
    return seznam.Count;
}

// ---- Heated-room link -------------------------------------------------------------------

CVytapejiciMistnost::CVytapejiciMistnost()
    : CisloSkupiny(-1), IndexSkupiny(0), Qzjm(0.0), Podil(0), Mistnost(nullptr)
{
    Oznaceni[0] = 0;
    Popis[0] = 0;
}

CVytapejiciMistnost::CVytapejiciMistnost(const CVytapejiciMistnost& zdroj) : CVytapejiciMistnost()
{
    *this = zdroj;
}

CVytapejiciMistnost& CVytapejiciMistnost::operator=(const CVytapejiciMistnost& zdroj)
{
    if (this == &zdroj)
        return *this;
    KopirujVazbu(*this, zdroj);
    return *this;
}

CVytapejiciMistnost& CVytapejiciMistnost::operator=(CMistnost& mistnost)
{
    StrCpyN(Oznaceni, mistnost.DejOznaceni(), sizeof Oznaceni);
    StrCpyN(Popis, mistnost.Popis, sizeof Popis);
    Qzjm = 0.0;
    Podil = 0;
    CisloSkupiny = mistnost.ProvozniSkupina ? mistnost.ProvozniSkupina->Cislo : -1;
    IndexSkupiny = mistnost.ProvozniSkupina ? mistnost.ProvozniSkupina->Index : 0;
    Mistnost = nullptr;
    return *this;
}

int CVytapejiciMistnost::operator==(const CVytapejiciMistnost& jiny) const
{
    if (strcmp(Oznaceni, jiny.Oznaceni) != 0)
        return 0;
    if (CisloSkupiny < 0)
        return 1;
    return CisloSkupiny == jiny.CisloSkupiny && IndexSkupiny == jiny.IndexSkupiny;
}

int CVytapejiciMistnost::operator>(const CVytapejiciMistnost& jiny) const
{
    if (CisloSkupiny >= 0) {
        if (CisloSkupiny != jiny.CisloSkupiny)
            return CisloSkupiny > jiny.CisloSkupiny;
        if (IndexSkupiny != jiny.IndexSkupiny)
            return IndexSkupiny > jiny.IndexSkupiny;
    }
    return strcmp(Oznaceni, jiny.Oznaceni) > 0;
}

int CVytapejiciMistnost::operator<(const CVytapejiciMistnost& jiny) const
{
    return !(*this == jiny) && !(*this > jiny);
}

int CVytapejiciMistnost::JeMistnost(CMistnost& mistnost)
{
    if (strcmp(Oznaceni, mistnost.DejOznaceni()) != 0)
        return 0;
    if (CisloSkupiny < 0)
        return 1;
    CProvozniSkupina* ps = mistnost.ProvozniSkupina;
    return ps != nullptr && ps->Cislo == CisloSkupiny && ps->Index == IndexSkupiny;
}

// ---- Window ---------------------------------------------------------------------------

COkno::COkno() : HodnotaA(0.0), HodnotaB(0.0), HodnotaC(0.0), HodnotaD(0.0), HodnotaE(0.0)
{
    Oznaceni[0] = 0;
}

COkno::COkno(const COkno& zdroj) : COkno()
{
    *this = zdroj;
}

COkno& COkno::operator=(const COkno& zdroj)
{
    if (this == &zdroj)
        return *this;
    KopirujOkno(*this, zdroj);
    return *this;
}

// ---- Radiator -------------------------------------------------------------------------

CTeleso::CTeleso()
{
    KatUdaje = structKatUdaje();
    Inicializuj();
}

CTeleso::CTeleso(const CTeleso& zdroj) : CTeleso()
{
    *this = zdroj;
}

void CTeleso::Inicializuj()
{
    VolbaA = VolbaB = 0;
    ti = 20.0;
    tw1_H = 75.0;
    dt_H = 15.0;
    HodnotaA = NoValue;
    VolbaC = 1;
    Oznaceni[0] = Popis[0] = 0;
    HodnotaB = HodnotaC = NoValue;
    TextA[0] = TextB[0] = TextC[0] = TextG[0] = 0;
    for (double& h : Hodnoty)
        h = NoValue;
    VolbaD = 0;
    QTp_H = NoValue;
    HodnotaD = NoValue;
    f1 = f2 = f3 = 1.0;
    VolbaE = 0;
    HodnotaE = NoValue;
    memset(TextD, 0, sizeof TextD);
    VolbaF = 0;
    HodnotaF = HodnotaG = HodnotaH = NoValue;
    TextE[0] = TextF[0] = 0;
    Flags = 0;
    VolbaG = 0;
    CisloVetve = 0;
    IndexVetve = 0;
    CisloUseku = 0;
    cadID = IdB = IdC = 0;
    Sn2 = 0.0;
    tw1_C = Uloha->tw1Chlazeni;
    dt_C = Uloha->dtChlazeni;
    QTp_C = 0.0;
    HodnotaI = 0.35;
    Mistnost = nullptr;
    KatPolozka = nullptr;
}

// Every member but the room and VolbaB. The seven stored carried values (VolbaA, VolbaE,
// HodnotaE, HodnotaH, TextD, TextE, TextF) are copied as well: undo, redo and the room
// dialogs go through this copy, and a copy that dropped them would lose them at the next save.
// HodnotaF and HodnotaG live only while the program runs and start again empty.
CTeleso& CTeleso::operator=(const CTeleso& z)
{
    if (this == &z)
        return *this;
    KatUdaje = z.KatUdaje;
    VolbaA = z.VolbaA;
    ti = z.ti;
    tw1_H = z.tw1_H;
    dt_H = z.dt_H;
    HodnotaA = z.HodnotaA;
    VolbaC = z.VolbaC;
    KopirujSpolecneHodnotyTelesa(*this, z);
    QTp_H = z.QTp_H;
    HodnotaD = z.HodnotaD;
    VolbaE = z.VolbaE;
    HodnotaE = z.HodnotaE;
    memcpy(TextD, z.TextD, sizeof TextD);
    HodnotaF = HodnotaG = NoValue;
    HodnotaH = z.HodnotaH;
    Flags = z.Flags;
    CisloVetve = z.CisloVetve;
    IndexVetve = z.IndexVetve;
    CisloUseku = z.CisloUseku;
    cadID = z.cadID;
    IdB = z.IdB;
    IdC = z.IdC;
    Sn2 = z.Sn2;
    tw1_C = z.tw1_C;
    dt_C = z.dt_C;
    QTp_C = z.QTp_C;
    HodnotaI = z.HodnotaI;
    KatPolozka = z.KatPolozka;
    return *this;
}

const char* CTeleso::DejOznaceni()
{
    return Mistnost ? Mistnost->DejOznaceniTelesa(this) : "";
}

int CTeleso::operator==(CTeleso& jiny)
{
    // Both labels live in room buffers: keep the first before asking for the second.
    char a[16];
    StrCpyN(a, DejOznaceni(), sizeof a);
    return StrICmp(a, jiny.DejOznaceni()) == 0;
}

int CTeleso::operator>(CTeleso& jiny)
{
    char a[16];
    StrCpyN(a, DejOznaceni(), sizeof a);
    return PorovnatCTS(a, jiny.DejOznaceni()) > 0;
}

int CTeleso::operator<(CTeleso& jiny)
{
    char a[16];
    StrCpyN(a, DejOznaceni(), sizeof a);
    return PorovnatCTS(a, jiny.DejOznaceni()) < 0;
}

// ---- Room -----------------------------------------------------------------------------

CMistnost::CMistnost()
    : VytapejiciMistnosti(1, 1, 1), Okna(1, 1, 1), Telesa(10, 2, 1), Plochy(1, 1, 1), Panely(1, 1, 1),
      KlimaSystemy(1, 1, 1), DodavaDo(1, 1, 1), Useky(1, 1, 0)
{
    Inicializuj();
}

CMistnost::CMistnost(const CMistnost& zdroj) : CMistnost()
{
    *this = zdroj;
}

CMistnost::~CMistnost()
{
    VytapejiciMistnosti.Array.DeleteAll();
    DodavaDo.DeleteAll();
    Telesa.Array.DeleteAll();
    Okna.Array.DeleteAll();
    Plochy.Array.DeleteAll();
    Panely.Array.DeleteAll();
    KlimaSystemy.Array.DeleteAll();
    Useky.DetachAll();
}

void CMistnost::Inicializuj()
{
    Flags = 0;
    Cislo[0] = UzivatelskeCislo[0] = 0;
    Index = 0;
    Popis[0] = PoznamkaQjz[0] = VytapenaZ[0] = 0;
    ti_H = 20.0;
    Qcm_H = 10.0;
    Qv_H = Qpdl = NoValue;
    Pp_H = 1.0;
    HodnotaA = NoValue;
    Qdjm = Qjz = 0.0;
    HodnotaB = HodnotaC = NoValue;
    Qzp_H = NoValue;
    Ap = Aup = 1.0;
    PouzitAup = 0;
    Podlazi = (int)0x80000000;
    PocetOken = 1;
    VolbaA = PocetTeles = VolbaB = 0;
    VolbaC = 1;
    ZapocitatQv = VolbaD = KQzp = VolbaE = VolbaF = VolbaG = 0;
    td_H = Uloha->td;
    tp = 0.0;
    tpm_H = Uloha->tpm;
    An1 = 0.0;
    rozmer1 = rozmer2 = 1.0;
    VolbaH = VolbaI = 0;
    DelkaDilatacniPasky = DelkaDilatacniListy = 0.0;
    RegulaceMistnosti[0] = 0;
    Qd = 0.0;
    cadID = IdB = 0;
    KatKonstrukce = structKatUdaje();
    KatPovrch = structKatUdaje();
    VolbaJ = VolbaK = 0;
    qcm = 0.0;
    QcmZPlochy = 0;
    ti_C = Uloha->toChlazeni;
    Qcm_C = Qv_C = 0.0;
    Pp_C = 1.0;
    HodnotaD_C = HodnotaE_C = 0.0;
    td_C = Uloha->tdChlazeni;
    tpm_C = Uloha->tpmChlazeni;
    VolbaL = 0;
    HodnotaF = 0.7;
    HodnotaG = 2.7;
    HodnotaH = 1.1;
    RezimM = 0;
    PlochaKS = 0.0;
    PodilPlochyKS = 0.7;
    VetsiPrutokOkruhu = 0;
    VolbaKS = 1;
    QPKS_H = QPKS_C = 0;
    tw1KS_H = 38.0;
    dtKS_H = 5.0;
    tw1KS_C = 16.0;
    dtKS_C = 3.0;
    GbXmlID.Empty();
    GbXmlNazev.Empty();
    GbXmlPopis.Empty();
    Plochy.Array.DeleteAll();
    VytapejiciMistnosti.Array.DeleteAll();
    Telesa.Array.DeleteAll();
    Okna.Array.DeleteAll();
    Panely.Array.DeleteAll();
    DodavaDo.DeleteAll();
    KlimaSystemy.Array.DeleteAll();
    Useky.DetachAll();
    ProvozniSkupina = nullptr;
    Konstrukce = nullptr;
    Povrch = nullptr;
    Oznaceni[0] = OznaceniTelesa[0] = TextVytapenaZ[0] = 0;
    ZnackaA = ZnackaB = 0;
    ZnackaC = 0;
}

const char* CMistnost::DejOznaceni()
{
    // Cislo is terminated within its 8 bytes by every writer; the bound keeps a damaged
    // number from running past the buffer all the same.
    char cislo[sizeof Cislo];
    StrCpyN(cislo, Cislo, sizeof cislo);
    if (Index == 0 || (unsigned char)Index >= 128)
        snprintf(Oznaceni, sizeof Oznaceni, "%s", cislo);
    else
        snprintf(Oznaceni, sizeof Oznaceni, "%s%c", cislo, Index);
    return Oznaceni;
}

const char* CMistnost::DejPopis()
{
    return Popis;
}

const char* CMistnost::DejTextTeploty()
{
    // A temperature without a value formats to far more than the buffer holds: cut to 15.
    char text[64];
    snprintf(text, sizeof text, "%.0f°C", ti_H);
    StrCpyN(Oznaceni, text, sizeof Oznaceni);
    return Oznaceni;
}

CAbstractMistnost* CMistnost::ZrusPlochuPudorysu()
{
    Flags &= ~(unsigned)MISTNOST_PUDORYS;
    Aup = Ap;
    PouzitAup = 0;
    return this;
}

CAbstractMistnost* CMistnost::NastavCadID(int id)
{
    cadID = id;
    return this;
}

namespace {
// The loop supply section with the id in the first list of an area (selector not 0) or in
// the second; searched area by area in list order.
CUsekSmy* NajdiUsekSmycky(CMistnost& m, int id, int seznam, CPlocha** plocha, int* pozice)
{
    for (int i = 0; i < m.Plochy.Count; i++) {
        CPlocha* p = m.Plochy.Array.At(i);
        if (!p)
            continue;
        TIdPtrArray<CUsekSmy>& useky = seznam != 0 ? p->Useky1 : p->Useky0;
        for (int k = 0; k < useky.Count; k++) {
            CUsekSmy* u = useky.Array.At(k);
            if (u && u->ID == id) {
                *plocha = p;
                *pozice = k;
                return u;
            }
        }
    }
    return nullptr;
}
} // namespace

void CMistnost::OdstranUsekSmycky(int idUseku, int seznam)
{
    CPlocha* p = nullptr;
    int pozice = 0;
    if (NajdiUsekSmycky(*this, idUseku, seznam, &p, &pozice))
        (seznam != 0 ? p->Useky1 : p->Useky0).Array.Delete(pozice);
}

void CMistnost::NovyUsekSmycky(int /*idUseku*/, int /*idPripojky*/, int /*seznam*/, double /*hodnota*/)
{
    // A room cannot tell which of its areas a new section belongs to.
    TRACE_ERROR("CMistnost::NovyUsekSmycky(..) - usek nevytvoren, neznam plochu");
}

void CMistnost::NastavUsekSmycky(int idUseku, int seznam, double hodnota)
{
    CPlocha* p = nullptr;
    int pozice = 0;
    if (CUsekSmy* u = NajdiUsekSmycky(*this, idUseku, seznam, &p, &pozice))
        u->delka_privodu = hodnota;
}

double CMistnost::DejPlochu()
{
    return Ap;
}

CAbstractPlocha* CMistnost::NajdiPlochu(int idPlochy, int druh)
{
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (p && p->ID == idPlochy && p->Cislo2 == druh)
            return p;
    }
    return nullptr;
}

void CMistnost::NastavPlochuPudorysu(double plocha)
{
    if (RoundToInt(plocha) != 0)
        Aup = plocha;
    else
        Aup = Ap;
    PlochaKS = Aup;
    PouzitAup = 1;
    if (QcmZPlochy && !isnan(qcm) && qcm > 0.0 && !isnan(Aup) && !IsNoValue(Aup))
        Qcm_H = Aup * qcm;
}

CAbstractMistnost* CMistnost::NastavAn1(double plocha)
{
    An1 = plocha;
    return this;
}

CAbstractPlocha* CMistnost::DejPlochuSKatalogem(int idPlochy, int druh, int povrch, int konstrukce)
{
    CPlocha* p = static_cast<CPlocha*>(DejNeboVytvorPlochu(idPlochy, druh));
    if (!p)
        return nullptr;
    if (povrch != 0) {
        p->KatPovrch.ClassID = CPovrch::ClassID;
        p->KatPovrch.PolozkaID = povrch;
        p->Povrch = dynamic_cast<CPovrch*>(Uloha->KUPdl.Najdi(p->KatPovrch));
    }
    if (konstrukce != 0) {
        p->KatKonstrukce.ClassID = CKonstrukce::ClassID;
        p->KatKonstrukce.PolozkaID = konstrukce;
        p->Konstrukce = dynamic_cast<CKonstrukce*>(Uloha->KUPdl.Najdi(p->KatKonstrukce));
    }
    return p;
}

CAbstractPlocha* CMistnost::DejNeboVytvorPlochu(int idPlochy, int druh)
{
    CPlocha* p = static_cast<CPlocha*>(NajdiPlochu(idPlochy, druh));
    if (p) {
        if (!(p->Flags & PLOCHA_Z_ROZHRANI))
            p->Flags |= PLOCHA_V_PUDORYSU;
        return p;
    }
    p = new CPlocha;
    const char pismeno = druh == 1 ? 'w' : druh == 2 ? 'c' : 'f';
    char kod[16];
    snprintf(kod, sizeof kod, "%c%d", pismeno, idPlochy);
    p->kod = kod;
    p->ID = idPlochy;
    p->Cislo2 = druh;
    p->Flags |= PLOCHA_Z_ROZHRANI;
    p->Mistnost = this;
    if (Konstrukce) {
        p->KatKonstrukce = Konstrukce->KatUdaje;
        p->Konstrukce = Konstrukce;
    }
    if (Povrch) {
        p->KatPovrch = Povrch->KatUdaje;
        p->Povrch = Povrch;
    }
    if (Plochy.Array.Add(p) < 0) {
        delete p;
        return nullptr;
    }
    return p;
}

int CMistnost::OdstranPrazdnouPlochu(int idPlochy, int druh)
{
    CPlocha* p = static_cast<CPlocha*>(NajdiPlochu(idPlochy, druh));
    if (!p)
        return 0;
    if (p->Flags & PLOCHA_Z_ROZHRANI) {
        if (p->Smycky.Count == 0 && p->Useky1.Count == 0 && p->Useky0.Count == 0) {
            for (int i = 0; i < Plochy.Count; i++)
                if (Plochy.Array.At(i) == p) {
                    Plochy.Array.Delete(i);
                    return 1;
                }
        }
        return 0;
    }
    p->Flags &= ~(unsigned)PLOCHA_V_PUDORYSU;
    return 0;
}

void CMistnost::OdpojPanely()
{
    // The plan's panel consumers let go of the panels before these go.
    for (int i = 0; i < Panely.Count; i++) {
        CPanel* panel = Panely.Array.At(i);
        for (int k = 0; panel && Uloha && k < Uloha->SpotrebicePudorysu.Count; k++) {
            CSpotrebicPudorysu* sp = Uloha->SpotrebicePudorysu.Array.At(k);
            if (sp && sp->typ == 8 && sp->panel == panel) {
                sp->panel = nullptr;
                sp->cisloSkupiny = 0;
                sp->pismenoSkupiny = 0;
                sp->oznaceni[0] = 0;
            }
        }
    }
    Panely.Array.DeleteAll();
}

int CMistnost::OdeberPanel(CPanel* panel)
{
    int index = -1;
    for (int i = 0; panel && i < Panely.Count && index < 0; i++)
        if (Panely.Array.At(i) == panel)
            index = i;
    if (index < 0)
        return 0;
    for (int k = 0; Uloha && k < Uloha->SpotrebicePudorysu.Count; k++) {
        CSpotrebicPudorysu* sp = Uloha->SpotrebicePudorysu.Array.At(k);
        if (sp && sp->typ == 8 && sp->panel == panel)
            sp->panel = nullptr;
    }
    Panely.Array.Delete(index);
    if (!Uloha)
        return 1;
    // The positions of the panels behind it have moved, and with them their labels.
    for (int i = 0; i < Panely.Count; i++) {
        CPanel* p = Panely.Array.At(i);
        if (!p)
            continue;
        const char* oznaceni = p->DejOznaceni(Uloha->UzivatelskeCisloMistnosti);
        if (CSpotrebicPudorysu* sp = static_cast<CSpotrebicPudorysu*>(Uloha->Dej_SpotrebicPudorysu(p->Id, 1)))
            StrCpyN(sp->oznaceni, oznaceni, sizeof sp->oznaceni);
        else if (CSpotrebic* s = Uloha->Dej_SpotrebicPanelu(p)) {
            if (strcmp(s->oznaceni, oznaceni) != 0)
                StrCpyN(s->oznaceni, oznaceni, sizeof s->oznaceni);
        }
        if (RezimVykresu && Uloha->GrafModul && p->PrvekPudorysu)
            Uloha->GrafModul->ObnovMistnost(this);
    }
    return 1;
}

int CMistnost::PridejPanelZPudorysu(int idSpotrebice)
{
    // Every panel consumer of the plan with this id becomes a panel of the room, when the job
    // catalogue knows its item; the others are passed over.
    if (!Uloha) return 0;
    for (int k = 0; k < Uloha->SpotrebicePudorysu.Count; k++) {
        CSpotrebicPudorysu* sp = Uloha->SpotrebicePudorysu.Array.At(k);
        if (!sp || sp->typ != 8 || sp->idPrvku != idSpotrebice) continue;
        CKUPanelGIH* polozka = dynamic_cast<CKUPanelGIH*>(Uloha->KUZak.Najdi(sp->katUdaje));
        if (!polozka) continue;
        CPanel* panel = new CPanel;
        panel->Id = idSpotrebice;
        panel->KatUdaje = sp->katUdaje;
        panel->Polozka = polozka;
        panel->Mistnost = this;
        if (Panely.Array.Add(panel) < 0) {
            delete panel;
            continue;
        }
        sp->cisloSkupiny = ProvozniSkupina ? ProvozniSkupina->Cislo : 0;
        sp->pismenoSkupiny = ProvozniSkupina ? ProvozniSkupina->Index : 0;
        sp->panel = panel;
        StrCpyN(sp->oznaceni, panel->DejOznaceni(), sizeof sp->oznaceni);
    }
    return 0;
}

void CMistnost::RozdelCislo()
{
    if (Cislo[0] == 0)
        return;
    Cislo[sizeof Cislo - 1] = 0;
    NaMala(Cislo);
    size_t n = strlen(Cislo);
    char posledni = Cislo[n - 1];
    if (posledni >= 'a' && posledni <= 'z') {
        Index = posledni;
        Cislo[n - 1] = 0;
    }
}

namespace {
// Number and letter of the room's group; 0 and 0 without a group.
void Skupina(CMistnost& m, int& cislo, char& index)
{
    cislo = m.ProvozniSkupina ? m.ProvozniSkupina->Cislo : 0;
    index = m.ProvozniSkupina ? m.ProvozniSkupina->Index : 0;
}
} // namespace

int CMistnost::operator==(CMistnost& jina)
{
    if (Flags & MISTNOST_PODLE_SKUPINY) {
        int ca, cb;
        char ia, ib;
        Skupina(*this, ca, ia);
        Skupina(jina, cb, ib);
        if (ca != cb || ia != ib)
            return 0;
    }
    char a[16];
    StrCpyN(a, DejOznaceni(), sizeof a);
    return strcmp(a, jina.DejOznaceni()) == 0;
}

int CMistnost::operator>(CMistnost& jina)
{
    if (Flags & MISTNOST_PODLE_SKUPINY) {
        int ca, cb;
        char ia, ib;
        Skupina(*this, ca, ia);
        Skupina(jina, cb, ib);
        if (ca != cb)
            return ca > cb;
        if (ia != ib)
            return (signed char)ia > (signed char)ib;
    }
    char a[16];
    StrCpyN(a, DejOznaceni(), sizeof a);
    return PorovnatCM(a, jina.DejOznaceni()) > 0;
}

int CMistnost::operator<(CMistnost& jina)
{
    return !(*this == jina) && !(*this > jina);
}

const char* CMistnost::DejOznaceniTelesa(CTeleso* teleso)
{
    int p = 0;
    for (int i = 0; i < Telesa.Count; i++)
        if (Telesa.Array.At(i) == teleso) {
            p = i + 1;
            break;
        }
    if (p == 0) {
        OznaceniTelesa[0] = 0;
        return OznaceniTelesa;
    }
    char cislo[sizeof Cislo];
    StrCpyN(cislo, Cislo, sizeof cislo);
    if (SestavaNeboOznaceniSpotrebice && Uloha->UzivatelskeCisloMistnosti) {
        char ucm[sizeof UzivatelskeCislo];
        StrCpyN(ucm, UzivatelskeCislo, sizeof ucm);
        snprintf(OznaceniTelesa, sizeof OznaceniTelesa, "%s-%02d", ucm, p);
    } else if (Index > 0)
        snprintf(OznaceniTelesa, sizeof OznaceniTelesa, "%s%c-%02d", cislo, Index, p);
    else
        snprintf(OznaceniTelesa, sizeof OznaceniTelesa, "%s-%02d", cislo, p);
    NaMala(OznaceniTelesa);
    return OznaceniTelesa;
}

void CMistnost::UlozOznaceniTelesa(CTeleso* teleso, int pozice)
{
    // A label longer than the member (a seven-character number with its letter, or positions
    // above 99) keeps its first ten characters.
    char cislo[sizeof Cislo];
    StrCpyN(cislo, Cislo, sizeof cislo);
    char text[32];
    if (Index > 0)
        snprintf(text, sizeof text, "%s%c-%02d", cislo, Index, pozice);
    else
        snprintf(text, sizeof text, "%s-%02d", cislo, pozice);
    StrCpyN(teleso->Oznaceni, text, sizeof teleso->Oznaceni);
}

CTeleso* CMistnost::NajdiTeleso(const char* oznaceni)
{
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (t && StrICmp(t->Oznaceni, oznaceni) == 0)
            return t;
    }
    return nullptr;
}

int CMistnost::BezSpecifikaceTeles()
{
    for (int i = 0; i < Telesa.Count; i++)
        if (Telesa.Array.At(i) && Telesa.Array.At(i)->KatPolozka)
            return 0;
    return 1;
}

int CMistnost::PocetSmycek()
{
    int n = 0;
    for (int i = 0; i < Plochy.Count; i++)
        if (Plochy.Array.At(i))
            n += Plochy.Array.At(i)->Smycky.Count;
    return n;
}

int CMistnost::PocetPanelu(const char* text)
{
    int n = 0;
    for (int i = 0; i < Panely.Count; i++) {
        CPanel* p = Panely.Array.At(i);
        if (p && !(p->Priznaky & CPanel::BEZ_MATERIALU) && p->Polozka && strcmp(p->Polozka->Nazev, text) == 0)
            n++;
    }
    return n;
}

const char* CMistnost::DejTextVytapenaZ()
{
    if (VytapejiciMistnosti.Count == 0 && VytapenaZ[0] != 0)
        StrCpyN(TextVytapenaZ, VytapenaZ, sizeof TextVytapenaZ);
    else if (VytapejiciMistnosti.Count == 1)
        StrCpyN(TextVytapenaZ, VytapejiciMistnosti.Array.At(0)->Oznaceni, sizeof TextVytapenaZ);
    else if (VytapejiciMistnosti.Count > 1)
        StrCpyN(TextVytapenaZ, "více", sizeof TextVytapenaZ);
    else
        TextVytapenaZ[0] = 0;
    return TextVytapenaZ;
}

void CMistnost::KopirujTelesa(const CMistnost& zdroj)
{
    Telesa.Array.DeleteAll();
    for (int i = 0; i < zdroj.Telesa.Count; i++) {
        const CTeleso* z = zdroj.Telesa.Array.At(i);
        if (!z)
            continue;
        CTeleso* t = new CTeleso(*z);
        if (zdroj.Flags & MISTNOST_DUPLIKUJE_SE)
            t->Flags &= ~(unsigned)(TELESO_ZNACKA_40 | TELESO_ZNACKA_200 | TELESO_ZNACKA_400);
        t->Mistnost = this;
        if (Telesa.Array.Add(t) < 0) {
            delete t;
            continue;
        }
        UlozOznaceniTelesa(t, Telesa.Count);
    }
}

CMistnost& CMistnost::operator=(const CMistnost& z)
{
    CALL_STACK_MESSAGE("CMistnost::operator=()");
    if (this == &z)
        return *this;
    Flags = z.Flags & ~(unsigned)(MISTNOST_DUPLIKUJE_SE | MISTNOST_PUDORYS);
    StrCpyN(Cislo, z.Cislo, sizeof Cislo);
    StrCpyN(UzivatelskeCislo, z.UzivatelskeCislo, sizeof UzivatelskeCislo);
    Index = z.Index;
    StrCpyN(Popis, z.Popis, sizeof Popis);
    StrCpyN(PoznamkaQjz, z.PoznamkaQjz, sizeof PoznamkaQjz);
    StrCpyN(VytapenaZ, z.VytapenaZ, sizeof VytapenaZ);
    ti_H = z.ti_H;
    Qcm_H = z.Qcm_H;
    Qv_H = z.Qv_H;
    Qpdl = z.Qpdl;
    Pp_H = z.Pp_H;
    HodnotaA = z.HodnotaA;
    Qdjm = z.Qdjm;
    Qjz = z.Qjz;
    HodnotaB = z.HodnotaB;
    HodnotaC = z.HodnotaC;
    Qzp_H = z.Qzp_H;
    Ap = z.Ap;
    Aup = z.Aup;
    PouzitAup = z.PouzitAup;
    Podlazi = z.Podlazi;
    PocetOken = z.PocetOken;
    VolbaA = z.VolbaA;
    PocetTeles = z.PocetTeles;
    VolbaB = z.VolbaB;
    VolbaC = z.VolbaC;
    ZapocitatQv = z.ZapocitatQv;
    VolbaD = z.VolbaD;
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
    VolbaH = z.VolbaH;
    VolbaI = z.VolbaI;
    DelkaDilatacniPasky = z.DelkaDilatacniPasky;
    DelkaDilatacniListy = z.DelkaDilatacniListy;
    StrCpyN(RegulaceMistnosti, z.RegulaceMistnosti, sizeof RegulaceMistnosti);
    cadID = z.cadID;
    IdB = z.IdB;
    KatKonstrukce = z.KatKonstrukce;
    KatPovrch = z.KatPovrch;
    VolbaJ = z.VolbaJ;
    VolbaK = z.VolbaK;
    qcm = z.qcm;
    QcmZPlochy = z.QcmZPlochy;
    ti_C = z.ti_C;
    Qcm_C = z.Qcm_C;
    Qv_C = z.Qv_C;
    Pp_C = z.Pp_C;
    HodnotaD_C = z.HodnotaD_C;
    HodnotaE_C = z.HodnotaE_C;
    td_C = z.td_C;
    tpm_C = z.tpm_C;
    RezimM = z.RezimM;
    PlochaKS = z.PlochaKS;
    PodilPlochyKS = z.PodilPlochyKS;
    VetsiPrutokOkruhu = z.VetsiPrutokOkruhu;
    VolbaKS = z.VolbaKS;
    QPKS_H = z.QPKS_H;
    QPKS_C = z.QPKS_C;
    tw1KS_H = z.tw1KS_H;
    dtKS_H = z.dtKS_H;
    tw1KS_C = z.tw1KS_C;
    dtKS_C = z.dtKS_C;
    ProvozniSkupina = z.ProvozniSkupina;
    Konstrukce = z.Konstrukce;
    Povrch = z.Povrch;

    VytapejiciMistnosti.Array.DeleteAll();
    for (int i = 0; i < z.VytapejiciMistnosti.Count; i++) {
        CVytapejiciMistnost* v = new CVytapejiciMistnost(*z.VytapejiciMistnosti.Array.At(i));
        if (VytapejiciMistnosti.Array.Add(v) < 0)
            delete v;
    }
    Okna.Array.DeleteAll();
    for (int i = 0; i < z.Okna.Count; i++) {
        COkno* o = new COkno(*z.Okna.Array.At(i));
        if (Okna.Array.Add(o) < 0)
            delete o;
    }
    KopirujTelesa(z);
    // A room being duplicated gets neither heated areas nor panels.
    Plochy.Array.DeleteAll();
    Panely.Array.DeleteAll();
    if (!(z.Flags & MISTNOST_DUPLIKUJE_SE))
        for (int i = 0; i < z.Plochy.Count; i++) {
            if (!z.Plochy.Array.At(i))
                continue;
            CPlocha* p = new CPlocha(*z.Plochy.Array.At(i));
            p->Mistnost = this;
            if (Plochy.Array.Add(p) < 0)
                delete p;
        }
    if (!(z.Flags & MISTNOST_DUPLIKUJE_SE))
        for (int i = 0; i < z.Panely.Count; i++) {
            CPanel* p = new CPanel(*z.Panely.Array.At(i));
            p->Mistnost = this;
            if (Panely.Array.Add(p) < 0)
                delete p;
        }
    KlimaSystemy.Array.DeleteAll();
    for (int i = 0; i < z.KlimaSystemy.Count; i++) {
        CKlimaSystem* k = new CKlimaSystem(*z.KlimaSystemy.Array.At(i));
        k->Mistnost = this;
        if (KlimaSystemy.Array.Add(k) < 0)
            delete k;
    }
    // The consumers of the program's job follow a room copied within it, never a room of a
    // whole job being copied elsewhere (that copy's consumers are its own).
    if (!KopieUndo && !DuplikaceVetve && !KopirovaniUlohy)
        PresmerujSpotrebice();
    return *this;
}

namespace {
// The consumer of the section that a branch key names, or none.
CSpotrebic* SpotrebicUseku(int cisloVetve, char indexVetve, int cisloUseku)
{
    if (!Uloha || cisloVetve <= 0)
        return nullptr;
    CVetev* v = static_cast<CVetev*>(Uloha->Dej_Vetev(cisloVetve, indexVetve));
    CUsek* u = v ? v->Dej_Usek(cisloUseku) : nullptr;
    return u ? u->Spotrebic : nullptr;
}
} // namespace

void CMistnost::PresmerujSpotrebice()
{
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (CSpotrebic* s = t ? SpotrebicUseku(t->CisloVetve, t->IndexVetve, t->CisloUseku) : nullptr)
            s->teleso = t;
    }
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        for (int k = 0; p && k < p->Smycky.Count; k++) {
            CSmycka* sm = p->Smycky.Array.At(k);
            if (CSpotrebic* s = sm ? SpotrebicUseku(sm->cisloVetve, sm->pismenoVetve, sm->cisloUseku) : nullptr)
                s->smycka = sm;
        }
    }
    for (int i = 0; i < KlimaSystemy.Count; i++) {
        CKlimaSystem* k = KlimaSystemy.Array.At(i);
        if (CSpotrebic* s = k ? SpotrebicUseku(k->CisloVetve, k->PismenoVetve, k->CisloUseku) : nullptr)
            s->klimaSystem = k;
    }
    // The job's consumers of the rooms' emitters find theirs again by label.
    if (!Uloha)
        return;
    CDataTalvek& data = DataMistnostiProgramu();
    for (int i = 0; i < Uloha->SeznamSpotrebicu.Count; i++) {
        CSpotrebic* s = Uloha->SeznamSpotrebicu.Array.At(i);
        if (!s)
            continue;
        if (s->typ == 1)
            s->teleso = data.NajdiTeleso(s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
        else if (s->typ == 6)
            s->smycka = data.NajdiSmycku(s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
        else if (s->typ == 7)
            s->klimaSystem = data.NajdiKlimaSystem(s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
        else if (s->typ == 8)
            s->panel = data.NajdiPanel(s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
    }
}

// ---- Operating group ------------------------------------------------------------------

CProvozniSkupina::CProvozniSkupina() : Mistnosti(10, 2, 1)
{
    Inicializuj();
}

CProvozniSkupina::CProvozniSkupina(double /*to*/, double /*tw1*/, double /*dt*/) : Mistnosti(10, 2, 1)
{
    Inicializuj();
}

CProvozniSkupina::CProvozniSkupina(const CProvozniSkupina& zdroj) : Mistnosti(10, 2, 1)
{
    Inicializuj();
    *this = zdroj;
}

CProvozniSkupina::~CProvozniSkupina()
{
    Mistnosti.Array.DeleteAll();
}

void CProvozniSkupina::Inicializuj()
{
    VolbaA = 0;
    Cislo = 999;
    Index = 0;
    StrCpyN(Nazev, "Zorva", sizeof Nazev);
    to_H = Uloha->to;
    tw1_H = Uloha->tw1;
    dt_H = Uloha->dt;
    tw2_H = tw1_H - dt_H;
    HodnotaA = HodnotaB = HodnotaC = 1.0;
    HodnotaD = 0.9;
    Text[0] = 0;
    ti_C = 26.0;
    tw1_C = Uloha->tw1Chlazeni;
    dt_C = Uloha->dtChlazeni;
}

CProvozniSkupina& CProvozniSkupina::operator=(const CProvozniSkupina& z)
{
    if (this == &z)
        return *this;
    VolbaA = z.VolbaA;
    Cislo = z.Cislo;
    Index = z.Index;
    StrCpyN(Nazev, z.Nazev, sizeof Nazev);
    to_H = z.to_H;
    tw1_H = z.tw1_H;
    tw2_H = z.tw2_H;
    // The drop follows from the two temperatures, so a group whose stored drop disagrees with
    // them is made consistent by the copy.
    dt_H = z.tw1_H - z.tw2_H;
    HodnotaA = z.HodnotaA;
    HodnotaB = z.HodnotaB;
    HodnotaC = z.HodnotaC;
    HodnotaD = z.HodnotaD;
    StrCpyN(Text, z.Text, sizeof Text);
    ti_C = z.ti_C;
    tw1_C = z.tw1_C;
    dt_C = z.dt_C;
    Mistnosti.Array.DeleteAll();
    for (int i = 0; i < z.Mistnosti.Count; i++) {
        CMistnost* m = new CMistnost(*z.Mistnosti.Array.At(i));
        m->ProvozniSkupina = this;
        if (Mistnosti.Array.Add(m) < 0)
            delete m;
    }
    Update_Qdjm();
    return *this;
}

int CProvozniSkupina::PridejMistnost(CMistnost* mistnost)
{
    // The room compares by its group while it is placed.
    CProvozniSkupina* puvodni = mistnost->ProvozniSkupina;
    mistnost->ProvozniSkupina = this;
    int i = Mistnosti.Add(mistnost);
    if (i < 0)
        mistnost->ProvozniSkupina = puvodni;
    return i;
}

CMistnost* CProvozniSkupina::NajdiMistnost(const char* oznaceni)
{
    char text[64];
    StrCpyN(text, oznaceni ? oznaceni : "", sizeof text);
    TrimControlChars(text, text);
    for (int i = 0; i < Mistnosti.Count; i++) {
        CMistnost* m = Mistnosti.Array.At(i);
        if (m && StrICmp(m->DejOznaceni(), text) == 0)
            return m;
    }
    return nullptr;
}

int CProvozniSkupina::SumaQMi()
{
    double s = 0.0;
    for (int i = 0; i < Mistnosti.Count; i++)
        if (Mistnosti.Array.At(i))
            s += Mistnosti.Array.At(i)->SumaQCelkem();
    return RoundToInt(s);
}

int CProvozniSkupina::SumaQMp()
{
    double s = 0.0;
    for (int i = 0; i < Mistnosti.Count; i++)
        if (Mistnosti.Array.At(i))
            s += Mistnosti.Array.At(i)->DejQOdTeles();
    return RoundToInt(s);
}

// ---- Room data ------------------------------------------------------------------------

CDataTalvek::CDataTalvek() : ProvozniSkupiny(5, 2, 1)
{
    Inicializuj();
}

CDataTalvek::~CDataTalvek()
{
    ProvozniSkupiny.Array.DeleteAll();
}

void CDataTalvek::Inicializuj()
{
    Udaj01 = 0;
    Udaj02 = Udaj03 = (int)0x80000000;
    Udaj04 = 1;
    Udaj05 = Udaj06 = NoValue;
    Udaj07 = Udaj08 = 0;
    Udaj09 = 0.0;
    Udaj10 = Udaj11 = 0;
    Udaj12 = NoValue;
    Udaj13 = 1;
    Udaj14 = 0.0;
    Udaj15 = 0;
    Udaj16 = NoValue;
    Udaj17 = 1;
    Udaj18 = 0.0;
    Udaj19 = Udaj20 = 0;
    Udaj21 = 0.0;
    Udaj22 = 1;
    Udaj23 = 0.0;
    Udaj24 = Udaj25 = Udaj26 = 0;
    RezimVykresu = ::RezimVykresu ? 1 : 0;
    Udaj27 = Udaj28 = Udaj29 = 1.0;
    static const int priznaky[16] = {1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1};
    memcpy(Priznak, priznaky, sizeof Priznak);
    ProvozniSkupiny.Array.DeleteAll();
}

void CDataTalvek::KopirujNastaveni(const CDataTalvek& z)
{
    KopirujSpolecneUdaje(*this, z);
    Udaj05 = z.Udaj05;
    Udaj06 = z.Udaj06;
    RezimVykresu = ::RezimVykresu ? 1 : 0;
    memcpy(Priznak, z.Priznak, sizeof Priznak);
}

CDataTalvek& CDataTalvek::operator=(const CDataTalvek& z)
{
    CALL_STACK_MESSAGE("CDataTalvek::operator=()");
    if (this == &z)
        return *this;
    KopirujNastaveni(z);
    ProvozniSkupiny.Array.DeleteAll();
    for (int i = 0; i < z.ProvozniSkupiny.Count; i++) {
        CProvozniSkupina* ps = new CProvozniSkupina(*z.ProvozniSkupiny.Array.At(i));
        if (ProvozniSkupiny.Array.Add(ps) < 0)
            delete ps;
    }
    ObnovUkazatele();
    return *this;
}

CMistnost* CDataTalvek::NajdiMistnost(const char* oznaceni)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (m && StrICmp(m->DejOznaceni(), oznaceni) == 0)
                return m;
        }
    }
    return nullptr;
}

CMistnost* CDataTalvek::NajdiMistnost(const char* oznaceni, int cislo, char index)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        if (!ps || ps->Cislo != cislo || ps->Index != index)
            continue;
        for (int i = 0; i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (m && strcmp(m->DejOznaceni(), oznaceni) == 0)
                return m;
        }
    }
    return nullptr;
}

CProvozniSkupina* CDataTalvek::NajdiProvozniSkupinu(int cislo, char index)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        if (ps && ps->Cislo == cislo && ps->Index == index)
            return ps;
    }
    return nullptr;
}

CTeleso* CDataTalvek::NajdiTeleso(const char* oznaceni, int cislo, char index)
{
    CProvozniSkupina* ps = NajdiProvozniSkupinu(cislo, index);
    for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
        CMistnost* m = ps->Mistnosti.Array.At(i);
        for (int t = 0; m && t < m->Telesa.Count; t++) {
            CTeleso* teleso = m->Telesa.Array.At(t);
            if (teleso && StrICmp(teleso->DejOznaceni(), oznaceni) == 0)
                return teleso;
        }
    }
    return nullptr;
}

namespace {
// The first loop of the room that satisfies the test.
template <class Test> CSmycka* SmyckaMistnosti(CMistnost* m, Test test)
{
    for (int p = 0; m && p < m->Plochy.Count; p++) {
        CPlocha* plocha = m->Plochy.Array.At(p);
        for (int k = 0; plocha && k < plocha->Smycky.Count; k++) {
            CSmycka* s = plocha->Smycky.Array.At(k);
            if (s && test(*s))
                return s;
        }
    }
    return nullptr;
}
} // namespace

CSmycka* CDataTalvek::NajdiSmycku(int id)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (CSmycka* s = SmyckaMistnosti(ps->Mistnosti.Array.At(i), [id](CSmycka& x) { return x.ID == id; }))
                return s;
    }
    return nullptr;
}

CSmycka* CDataTalvek::NajdiSmycku(int cadID, int id)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (m && m->cadID == cadID)
                if (CSmycka* s = SmyckaMistnosti(m, [id](CSmycka& x) { return x.ID == id; }))
                    return s;
        }
    }
    return nullptr;
}

CSmycka* CDataTalvek::NajdiSmycku(const char* oznaceni, int cislo, char index)
{
    CProvozniSkupina* ps = NajdiProvozniSkupinu(cislo, index);
    for (int i = 0; ps && oznaceni && i < ps->Mistnosti.Count; i++)
        if (CSmycka* s = SmyckaMistnosti(ps->Mistnosti.Array.At(i),
                                         [oznaceni](CSmycka& x) { return StrICmp(x.Dej_Oznaceni(), oznaceni) == 0; }))
            return s;
    return nullptr;
}

CMistnost* CDataTalvek::NajdiMistnostSmycky(int id)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (SmyckaMistnosti(ps->Mistnosti.Array.At(i), [id](CSmycka& x) { return x.ID == id; }))
                return ps->Mistnosti.Array.At(i);
    }
    return nullptr;
}

void CDataTalvek::DejSmycky(TIndirectArray<CSmycka>& seznam)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            SmyckaMistnosti(ps->Mistnosti.Array.At(i), [&seznam](CSmycka& x) {
                seznam.Add(&x);
                return false;
            });
    }
}

int CDataTalvek::Dej_QPrivodu(int idSmycky, int chlazeni)
{
    double q = 0.0;
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int p = 0; m && p < m->Plochy.Count; p++) {
                CPlocha* plocha = m->Plochy.Array.At(p);
                if (!plocha)
                    continue;
                TIdPtrArray<CUsekSmy>* seznamy[2] = {&plocha->Useky1, &plocha->Useky0};
                for (TIdPtrArray<CUsekSmy>* useky : seznamy)
                    for (int k = 0; k < useky->Count; k++) {
                        CUsekSmy* u = useky->Array.At(k);
                        if (u && u->IDSmycky == idSmycky)
                            q += chlazeni ? u->hodnota_3 : u->hodnota_2;
                    }
            }
        }
    }
    return RoundToInt(q);
}

CPanel* CDataTalvek::NajdiPanel(int id)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int p = 0; m && p < m->Panely.Count; p++) {
                CPanel* panel = m->Panely.Array.At(p);
                if (panel && panel->Id == id)
                    return panel;
            }
        }
    }
    return nullptr;
}

CPanel* CDataTalvek::NajdiPanel(const char* oznaceni, int cislo, char index)
{
    const int uzivatelske = Uloha ? Uloha->UzivatelskeCisloMistnosti : 0;
    CProvozniSkupina* ps = NajdiProvozniSkupinu(cislo, index);
    for (int i = 0; ps && oznaceni && i < ps->Mistnosti.Count; i++) {
        CMistnost* m = ps->Mistnosti.Array.At(i);
        for (int p = 0; m && p < m->Panely.Count; p++) {
            CPanel* panel = m->Panely.Array.At(p);
            if (panel && StrICmp(panel->DejOznaceni(uzivatelske), oznaceni) == 0)
                return panel;
        }
    }
    return nullptr;
}

CKlimaSystem* CDataTalvek::NajdiKlimaSystem(const char* oznaceni, int cislo, char index)
{
    CProvozniSkupina* ps = NajdiProvozniSkupinu(cislo, index);
    for (int i = 0; ps && oznaceni && i < ps->Mistnosti.Count; i++) {
        CMistnost* m = ps->Mistnosti.Array.At(i);
        for (int k = 0; m && k < m->KlimaSystemy.Count; k++) {
            CKlimaSystem* ks = m->KlimaSystemy.Array.At(k);
            if (ks && StrICmp(ks->DejOznaceni(), oznaceni) == 0)
                return ks;
        }
    }
    return nullptr;
}

void CDataTalvek::DejTelesa(TIndirectArray<CTeleso>& seznam)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int t = 0; m && t < m->Telesa.Count; t++)
                seznam.Add(m->Telesa.Array.At(t));
        }
    }
}

void CDataTalvek::DejKlimaSystemy(TIndirectArray<CKlimaSystem>& seznam)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int k = 0; m && k < m->KlimaSystemy.Count; k++)
                seznam.Add(m->KlimaSystemy.Array.At(k));
        }
    }
}

void CDataTalvek::DejMistnostiSkupin(char index, TIndirectArray<CMistnost>& seznam)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        if (!ps || ps->Index != index)
            continue;
        for (int i = 0; i < ps->Mistnosti.Count; i++)
            seznam.Add(ps->Mistnosti.Array.At(i));
    }
}

int CDataTalvek::PocetMistnosti()
{
    int n = 0;
    for (int g = 0; g < ProvozniSkupiny.Count; g++)
        if (ProvozniSkupiny.Array.At(g))
            n += ProvozniSkupiny.Array.At(g)->Mistnosti.Count;
    return n;
}

int CDataTalvek::PocetTeles()
{
    int n = 0;
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (ps->Mistnosti.Array.At(i))
                n += ps->Mistnosti.Array.At(i)->Telesa.Count;
    }
    return n;
}

int CDataTalvek::SumaQu()
{
    double s = 0.0;
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (ps->Mistnosti.Array.At(i))
                s += ps->Mistnosti.Array.At(i)->SumaQu();
    }
    return RoundToInt(s);
}

void CDataTalvek::ZrusZnackyTeles()
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int t = 0; m && t < m->Telesa.Count; t++) {
                CTeleso* teleso = m->Telesa.Array.At(t);
                if (teleso && teleso->CisloVetve == 0 && teleso->CisloUseku == 0)
                    teleso->Flags &= ~(unsigned)TELESO_ZNACKA_400;
            }
        }
    }
}

void CDataTalvek::ObnovUkazatele()
{
    CALL_STACK_MESSAGE("CDataTalvek::ObnovUkazatele()");
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (!m)
                continue;
            m->ProvozniSkupina = ps;
            for (int t = 0; t < m->Telesa.Count; t++) {
                CTeleso* teleso = m->Telesa.Array.At(t);
                if (!teleso)
                    continue;
                teleso->Mistnost = m;
                m->UlozOznaceniTelesa(teleso, t + 1);
            }
            for (int p = 0; p < m->Plochy.Count; p++) {
                CPlocha* plocha = m->Plochy.Array.At(p);
                if (!plocha)
                    continue;
                plocha->Mistnost = m;
                for (int k = 0; k < plocha->Smycky.Count; k++)
                    if (plocha->Smycky.Array.At(k))
                        plocha->Smycky.Array.At(k)->plocha = plocha;
            }
            for (int p = 0; p < m->Panely.Count; p++)
                if (m->Panely.Array.At(p))
                    m->Panely.Array.At(p)->Mistnost = m;
            for (int k = 0; k < m->KlimaSystemy.Count; k++)
                if (m->KlimaSystemy.Array.At(k))
                    m->KlimaSystemy.Array.At(k)->Mistnost = m;
        }
    }
    Update_vazby();
}
