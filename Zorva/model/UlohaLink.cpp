// Re-linking: the job recomputes every pointer of its model from the identifying data stored
// with the objects (catalogue references, size codes, labels, numbers). It never fails and
// shows nothing: a reference without a target gets no pointer, and objects that stand for an
// emitter or branch that is gone are dropped.
#include <string.h>

#include <string>
#include <unordered_map>

#include "CallStack.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "KUVentil.h"
#include "KlimaSystem.h"
#include "Plocha.h"
#include "Uloha.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

// The rooms of the job by operating group and designation, for one re-linking of all the
// sections: the first room of each, as CUloha::Dej_Mistnost finds it, without going through
// every room for every section. Built where the re-linking starts; the rooms do not change
// while it runs.
class CIndexMistnosti
{
public:
    explicit CIndexMistnosti(CDataTalvek& data)
    {
        for (int i = 0; i < data.ProvozniSkupiny.Array.Count; i++) {
            CProvozniSkupina* s = data.ProvozniSkupiny.Array.At(i);
            if (!s)
                continue;
            for (int j = 0; j < s->Mistnosti.Array.Count; j++)
                if (CMistnost* m = s->Mistnosti.Array.At(j))
                    m_mistnosti.emplace(Klic(m->DejOznaceni(), s->Cislo, s->Index), m);
        }
    }
    CMistnost* Najdi(const char* oznaceni, int cisloSkupiny, char pismenoSkupiny) const
    {
        if (!oznaceni || !*oznaceni)
            return nullptr;
        auto it = m_mistnosti.find(Klic(oznaceni, cisloSkupiny, pismenoSkupiny));
        return it == m_mistnosti.end() ? nullptr : it->second;
    }

private:
    static std::string Klic(const char* oznaceni, int cislo, char pismeno)
    {
        std::string k((const char*)&cislo, sizeof cislo);
        k += pismeno;
        k += oznaceni;
        return k;
    }
    std::unordered_map<std::string, CMistnost*> m_mistnosti;
};

// The index of the re-linking that runs, or none.
const CIndexMistnosti* IndexMistnosti = nullptr;

class CIndexMistnostiScope
{
public:
    explicit CIndexMistnostiScope(CDataTalvek& data) : m_index(data), m_predchozi(IndexMistnosti)
    {
        IndexMistnosti = &m_index;
    }
    ~CIndexMistnostiScope() { IndexMistnosti = m_predchozi; }

private:
    CIndexMistnosti m_index;
    const CIndexMistnosti* m_predchozi;
};

// The room a section names: through the index of the re-linking that runs, else searched.
CMistnost* MistnostUseku(CUloha& uloha, const CUsek* u)
{
    if (IndexMistnosti)
        return IndexMistnosti->Najdi(u->OznaceniMistnosti, u->CisloSkupinyMistnosti, u->PismenoSkupinyMistnosti);
    return uloha.Dej_Mistnost(u->OznaceniMistnosti, u->CisloSkupinyMistnosti, u->PismenoSkupinyMistnosti);
}

template <class T> T* Najdi(CKUZak& kuzak, const structKatUdaje& kat)
{
    return static_cast<T*>(kuzak.Najdi(kat));
}

void LinkVentil(CKUZak& kuzak, CVentil* v)
{
    if (!v)
        return;
    v->Typ = Najdi<CKUVentilu>(kuzak, v->KatUdaje);
    v->Velikost = v->Typ ? v->Typ->Dej_DN(v->DN, v->IndexDN) : nullptr;
}

void LinkPasivniPrvek(CKUZak& kuzak, CPasivniPrvek* p)
{
    if (!p)
        return;
    p->TypPrvku = Najdi<CKUPasPrvku>(kuzak, p->KatUdaje);
    p->RadekPrvku = p->TypPrvku ? p->TypPrvku->Dej_RadekKatalogu(p->DN, p->IndexDN) : nullptr;
}

void LinkPrvky(CKUZak& kuzak, CVentil* vlastni, TIdPtrArray<CVentil>& ventily,
               TIdPtrArray<CPasivniPrvek>& pasivni)
{
    LinkVentil(kuzak, vlastni);
    for (int i = 0; i < ventily.Array.Count; i++)
        LinkVentil(kuzak, ventily.Array.At(i));
    for (int i = 0; i < pasivni.Array.Count; i++)
        LinkPasivniPrvek(kuzak, pasivni.Array.At(i));
}

void LinkTrubkaAIzolace(CKUZak& kuzak, CUsek* u)
{
    u->TypTrubky = Najdi<CKUTrubky>(kuzak, u->ZaznamTrubky);
    u->RozmerTrubky = u->TypTrubky ? u->TypTrubky->Dej_DN(u->DN) : nullptr;
    u->TypIzolace = Najdi<CKUIzolace>(kuzak, u->ZaznamIzolace);
}

// The radiator's consumer takes its pressure-loss data from the radiator's record.
void PrevezmiOdporTelesa(CSpotrebic* s, CKUTelesa* k)
{
    if (!k)
        return;
    s->pomocneCislo2 = 0;
    const int druh = k->Dej_DruhParametru();
    s->druhOdporu = (unsigned)druh;
    if (druh == 0 || druh == 2) {
        s->hodnotaOdporu = k->Dej_ParametrTlakoveZtraty();
        s->dpDef = 0;
        s->MDef = 0.0;
        s->dpFix = 0;
    } else if (druh == 3) {
        s->hodnotaOdporu = s->Dej_M();
        s->dpDef = k->dpDef;
        s->MDef = k->MDef;
        s->dpFix = k->dpFix;
    }
}

// The label of a panel: its room's designation, its position among the room's panels (from 1)
// and the letter of its kind.
CString OznaceniPanelu(CPanel* p)
{
    CString text;
    CMistnost* m = p ? p->Mistnost : nullptr;
    if (!m)
        return text;
    int poradi = 1;
    for (int i = 0; i < m->Panely.Array.Count; i++)
        if (m->Panely.Array.At(i) == p) {
            poradi = i + 1;
            break;
        }
    if (m->Index)
        text.Format("%s%c-%02d%c", m->Cislo, m->Index, poradi, p->DejPismenoDruhu());
    else
        text.Format("%s-%02d%c", m->Cislo, poradi, p->DejPismenoDruhu());
    return text;
}

// The emitters of the rooms of one operating group by label, compared without regard to case.
template <class T, class F> T* NajdiVSkupine(CDataTalvek& data, int cislo, char index, F shoda)
{
    CProvozniSkupina* ps = data.NajdiProvozniSkupinu(cislo, index);
    for (int i = 0; ps && i < ps->Mistnosti.Array.Count; i++) {
        CMistnost* m = ps->Mistnosti.Array.At(i);
        T* nalezeny = m ? shoda(m) : nullptr;
        if (nalezeny)
            return nalezeny;
    }
    return nullptr;
}

CSmycka* NajdiSmycku(CDataTalvek& data, const char* oznaceni, int cislo, char index)
{
    return NajdiVSkupine<CSmycka>(data, cislo, index, [&](CMistnost* m) -> CSmycka* {
        for (int i = 0; i < m->Plochy.Array.Count; i++) {
            CPlocha* p = m->Plochy.Array.At(i);
            for (int j = 0; p && j < p->Smycky.Array.Count; j++) {
                CSmycka* s = p->Smycky.Array.At(j);
                if (s && StrICmp(s->Dej_Oznaceni(), oznaceni) == 0)
                    return s;
            }
        }
        return nullptr;
    });
}

CKlimaSystem* NajdiKlimaSystem(CDataTalvek& data, const char* nazev, int cislo, char index)
{
    return NajdiVSkupine<CKlimaSystem>(data, cislo, index, [&](CMistnost* m) -> CKlimaSystem* {
        for (int i = 0; i < m->KlimaSystemy.Array.Count; i++) {
            CKlimaSystem* k = m->KlimaSystemy.Array.At(i);
            if (k && StrICmp(k->Nazev, nazev) == 0)
                return k;
        }
        return nullptr;
    });
}

CPanel* NajdiPanel(CDataTalvek& data, const char* oznaceni, int cislo, char index)
{
    return NajdiVSkupine<CPanel>(data, cislo, index, [&](CMistnost* m) -> CPanel* {
        for (int i = 0; i < m->Panely.Array.Count; i++) {
            CPanel* p = m->Panely.Array.At(i);
            if (p && StrICmp(OznaceniPanelu(p), oznaceni) == 0)
                return p;
        }
        return nullptr;
    });
}

} // namespace

void CUloha::LinkKUZak()
{
    CALL_STACK_MESSAGE("CUloha::LinkKUZak()");
    LinkHydraulickyOkruh();

    // Floor-heating constructions: their pipe.
    for (int i = 0; i < KUPdl.Konstrukce.Array.Count; i++) {
        CKonstrukce* k = KUPdl.Konstrukce.Array.At(i);
        if (!k)
            continue;
        k->Trubka = Najdi<CKUTrubky>(KUZak, k->OdkazTrubky);
        if (k->Trubka)
            k->RadekTrubky = k->Trubka->Dej_DN(k->DNTrubky);
        else {
            k->RadekTrubky = nullptr;
            k->DNTrubky = 0;
        }
    }

    // Rooms.
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* ps = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!ps)
            continue;
        for (int j = 0; j < ps->Mistnosti.Array.Count; j++) {
            CMistnost* m = ps->Mistnosti.Array.At(j);
            if (!m)
                continue;
            m->Konstrukce = static_cast<CKonstrukce*>(KUPdl.Najdi(m->KatKonstrukce));
            m->Povrch = static_cast<CPovrch*>(KUPdl.Najdi(m->KatPovrch));
            for (int k = 0; k < m->Telesa.Array.Count; k++) {
                CTeleso* t = m->Telesa.Array.At(k);
                if (!t)
                    continue;
                t->KatUdaje.ClassID = 14811;
                t->KatPolozka = Najdi<CKUTelesa>(KUZak, t->KatUdaje);
                if (t->KatPolozka && !t->KatPolozka->UmiChladit() && (t->Flags & TELESO_CHLADI))
                    t->Flags = (t->Flags & ~(unsigned)TELESO_CHLADI) | TELESO_TOPI;
            }
            for (int k = 0; k < m->Plochy.Array.Count; k++) {
                CPlocha* p = m->Plochy.Array.At(k);
                if (!p)
                    continue;
                p->KatKonstrukce.ClassID = 16021;
                p->KatPovrch.ClassID = 16023;
                p->Konstrukce = static_cast<CKonstrukce*>(KUPdl.Najdi(p->KatKonstrukce));
                p->Povrch = static_cast<CPovrch*>(KUPdl.Najdi(p->KatPovrch));
            }
            for (int k = 0; k < m->KlimaSystemy.Array.Count; k++) {
                CKlimaSystem* ks = m->KlimaSystemy.Array.At(k);
                if (!ks)
                    continue;
                structKatUdaje kat;
                kat.ClassID = 14503;
                kat.PolozkaID = ks->IdKatalogu;
                ks->Polozka = Najdi<CKUKlimaSystem>(KUZak, kat);
                if (!ks->Polozka)
                    ks->IdKatalogu = 0;
            }
            for (int k = 0; k < m->Panely.Array.Count; k++) {
                CPanel* p = m->Panely.Array.At(k);
                if (p)
                    p->Polozka = Najdi<CKUPanelGIH>(KUZak, p->KatUdaje);
            }
        }
    }

    // Distributor assemblies.
    for (int i = 0; i < SestavyRozdelovacu.Array.Count; i++) {
        CSestavaRozdelovace* s = SestavyRozdelovacu.Array.At(i);
        if (!s)
            continue;
        for (int j = 0; j < s->Komponenty.Array.Count; j++) {
            CKomponentRozdelovace* k = s->Komponenty.Array.At(j);
            if (k)
                k->KUKomponent = KUZak.Najdi(k->Kat);
        }
    }

    {
        CIndexMistnostiScope index(DataTalvek);
        for (int i = 0; i < Vetve.Array.Count; i++)
            LinkVetev(Vetve.Array.At(i));
    }

    // Connection types.
    for (int i = 0; i < Pripojky.Array.Count; i++) {
        CPripojka* p = Pripojky.Array.At(i);
        if (!p)
            continue;
        p->TrubkaP = Najdi<CKUTrubky>(KUZak, p->Privod.Trubka);
        p->TrubkaZ = Najdi<CKUTrubky>(KUZak, p->Zpatecka.Trubka);
        p->IzolaceP = Najdi<CKUIzolace>(KUZak, p->Privod.Izolace);
        p->IzolaceZ = Najdi<CKUIzolace>(KUZak, p->Zpatecka.Izolace);
        CKUVentilu** typy[3] = {&p->TypRP1, &p->TypRP2, &p->TypRP3};
        CDNVentilu** velikosti[3] = {&p->VelikostRP1, &p->VelikostRP2, &p->VelikostRP3};
        for (int k = 0; k < 3; k++) {
            *typy[k] = Najdi<CKUVentilu>(KUZak, p->KatUdajeRP[k]);
            *velikosti[k] = *typy[k] ? (*typy[k])->Dej_DN(p->DNRP[k], p->IndexDNRP[k]) : nullptr;
        }
        LinkPrvky(KUZak, nullptr, p->VentilyP, p->PasivniP);
        LinkPrvky(KUZak, nullptr, p->VentilyZ, p->PasivniZ);
    }

    // Special fittings: a connection without DN or pipe, or a fitting reference without item,
    // keeps what it had.
    for (int i = 0; i < TvarovkySpec.Array.Count; i++) {
        CTvarovkaSpec* t = TvarovkySpec.Array.At(i);
        if (!t)
            continue;
        for (int k = (t->Priznaky & 0x2) ? 1 : 0; k < 4; k++) {
            if (t->DN[k] <= 0 || JePrazdnyOdkazNaKatalog(t->Trubky[k]))
                continue;
            CKUTrubky* typ = Najdi<CKUTrubky>(KUZak, t->Trubky[k]);
            t->RadkyTrubek[k] = typ ? typ->Dej_DN(t->DN[k]) : nullptr;
        }
        if (t->Specifikace.PolozkaID > 0 && !JePrazdnyOdkazNaKatalog(t->Specifikace)) {
            CKUTvarovky* typ = Najdi<CKUTvarovky>(KUZak, t->Specifikace);
            t->Radek = typ ? typ->Dej_Polozku(t->Specifikace.PolozkaID) : nullptr;
        }
    }

    // Consumers placed in the plan; one whose emitter is gone leaves the plan list.
    for (int i = 0; i < SpotrebicePudorysu.Array.Count;) {
        CSpotrebicPudorysu* s = SpotrebicePudorysu.Array.At(i);
        bool ponechat = true;
        if (s && s->typ == 1) {
            CTeleso* t = DataTalvek.NajdiTeleso(s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
            if (t)
                t->Flags |= TELESO_ZNACKA_200;
            else
                ponechat = false;
        } else if (s && s->typ == 6) {
            CSmycka* sm = NajdiSmycku(DataTalvek, s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
            if (sm)
                sm->flags |= 0x20;
            else
                ponechat = false;
        } else if (s && s->typ == 8) {
            CPanel* p = DataTalvek.NajdiPanel(s->idPrvku);
            if (!p)
                ponechat = false;
            else {
                CString oznaceni = OznaceniPanelu(p);
                if (strcmp(oznaceni, s->oznaceni) != 0) {
                    StrCpyN(s->oznaceni, oznaceni, sizeof s->oznaceni);
                    if (RezimVykresu && GrafModul && p->PrvekPudorysu)
                        GrafModul->ObnovMistnost(p->Mistnost);
                }
            }
        }
        if (ponechat)
            i++;
        else
            SpotrebicePudorysu.Array.Delete(i);
    }
}

void CUloha::LinkKUZakVetve(int cislo, char pismeno)
{
    CVetev* v = static_cast<CVetev*>(Dej_Vetev(cislo, pismeno));
    if (v)
        LinkVetev(v);
}

void CUloha::LinkVetev(CVetev* v)
{
    CALL_STACK_MESSAGE("CUloha::LinkVetev()");
    if (!v)
        return;
    if (v->KatUdajeKapaliny.TypID == 0 || v->KatUdajeKapaliny.PolozkaID == 0)
        v->KatUdajeKapaliny = Kapalina.KatUdaje;
    v->Kapalina = Najdi<CKapalina>(KUZak, v->KatUdajeKapaliny);
    if (!v->Kapalina) {
        v->Kapalina = &Kapalina;
        v->KatUdajeKapaliny = Kapalina.KatUdaje;
    }
    v->ro = v->Kapalina->Dej_ro(v->tw1);

    v->Trubka = Najdi<CKUTrubky>(KUZak, v->KatTrubky);

    v->Sestava = nullptr;
    for (int i = 0; i < SestavyRozdelovacu.Array.Count; i++)
        if (SestavyRozdelovacu.Array.At(i) && SestavyRozdelovacu.Array.At(i)->Id == v->IdSestavy) {
            v->Sestava = SestavyRozdelovacu.Array.At(i);
            break;
        }

    for (int i = 0; i < v->Izolace.Array.Count;) {
        CIzolace* iz = v->Izolace.Array.At(i);
        if (!iz || !KUZak.Najdi(iz->KatUdaje))
            v->Izolace.Array.Delete(i);
        else
            i++;
    }

    CPataVetve& pata = v->Pata;
    pata.Cerpadlo = Najdi<CKUCerpadla>(KUZak, pata.KatCerpadlo);
    if (pata.Cerpadlo && pata.Cerpadlo->PracovniBod) {
        if (!pata.BodOKPV)
            pata.BodOKPV = new CBodOKPV;
        *pata.BodOKPV = *pata.Cerpadlo->PracovniBod;
    }
    for (int i = 0; i < pata.Prvky.Array.Count; i++) {
        CPrvekPatyVetve* p = pata.Prvky.Array.At(i);
        if (!p)
            continue;
        if (p->Kat.ClassID == 14831) {
            p->kuTrubky = Najdi<CKUTrubky>(KUZak, p->Kat);
            p->dnTrubky = p->kuTrubky ? p->kuTrubky->Dej_DN(p->DN) : nullptr;
        } else if (p->Kat.ClassID == 14821) {
            p->kuVentilu = Najdi<CKUVentilu>(KUZak, p->Kat);
            p->dnVentilu = p->kuVentilu ? p->kuVentilu->Dej_DN(p->DN, p->indexDN) : nullptr;
        }
    }

    LinkUsekyVetve(v);

    for (int i = 0; i < v->ZpatecniUseky.Array.Count; i++) {
        CUsek* u = v->ZpatecniUseky.Array.At(i);
        if (!u)
            continue;
        LinkTrubkaAIzolace(KUZak, u);
        LinkPrvky(KUZak, u->VentilUseku, u->AktivniPrvky, u->PasivniPrvky);
        u->Mistnost =
            MistnostUseku(*this, u);
    }
}

void CUloha::LinkUsekyVetve(CVetev* v)
{
    CALL_STACK_MESSAGE("CUloha::LinkUsekyVetve()");
    if (!v)
        return;
    for (int i = 0; i < v->PrivodniUseky.Array.Count; i++) {
        CUsek* u = v->PrivodniUseky.Array.At(i);
        if (!u)
            continue;
        CUsek* nositel = u;
        if (v->typ == 6 && u->OkruhJJ) {
            nositel = &u->OkruhJJ->usekPrivod;
            nositel->Vetev = v;
        }
        CSpotrebic* s = nositel->Spotrebic;
        if (s) {
            switch (s->typ) {
            case 0:
                delete s;
                nositel->Spotrebic = nullptr;
                delete nositel->RegSpot;
                nositel->RegSpot = nullptr;
                break;
            case 1: {
                CTeleso* t = DataTalvek.NajdiTeleso(s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
                if (!t) {
                    delete s;
                    nositel->Spotrebic = nullptr;
                    delete nositel->RegSpot;
                    nositel->RegSpot = nullptr;
                    break;
                }
                s->teleso = t;
                t->Flags |= TELESO_ZNACKA_40;
                t->CisloVetve = v->cislo;
                t->IndexVetve = v->index;
                t->CisloUseku = nositel->cislo;
                PrevezmiOdporTelesa(s, t->KatPolozka);
                break;
            }
            case 6: {
                CSmycka* sm = NajdiSmycku(DataTalvek, s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
                if (!sm) {
                    delete s;
                    nositel->Spotrebic = nullptr;
                    break;
                }
                s->smycka = sm;
                sm->flags |= 0x1;
                sm->cisloVetve = v->cislo;
                sm->pismenoVetve = v->index;
                sm->cisloUseku = nositel->cislo;
                break;
            }
            case 7: {
                CKlimaSystem* ks =
                    NajdiKlimaSystem(DataTalvek, s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
                if (!ks) {
                    delete s;
                    nositel->Spotrebic = nullptr;
                    break;
                }
                s->klimaSystem = ks;
                ks->Priznaky |= 0x1;
                ks->CisloVetve = v->cislo;
                ks->PismenoVetve = v->index;
                ks->CisloUseku = nositel->cislo;
                break;
            }
            case 8: {
                CPanel* p = NajdiPanel(DataTalvek, s->oznaceni, s->cisloSkupiny, s->pismenoSkupiny);
                if (!p) {
                    delete s;
                    nositel->Spotrebic = nullptr;
                    break;
                }
                s->panel = p;
                p->Priznaky |= 0x1;
                p->CisloVetve = v->cislo;
                p->PismenoVetve = v->index;
                p->CisloUseku = nositel->cislo;
                break;
            }
            default:
                break;
            }
        }

        LinkTrubkaAIzolace(KUZak, u);
        if (v->typ == 6 && u->OkruhJJ) {
            LinkTrubkaAIzolace(KUZak, &u->OkruhJJ->usekPrivod);
            LinkTrubkaAIzolace(KUZak, &u->OkruhJJ->usekZpatecka);
            LinkTrubkaAIzolace(KUZak, &u->OkruhJJ->usekObtok);
        }
        LinkPrvky(KUZak, u->VentilUseku, u->AktivniPrvky, u->PasivniPrvky);

        CRegSpot* r = nositel->RegSpot;
        if (r) {
            for (int k = 0; k < 3; k++) {
                r->Typ[k] = Najdi<CKUVentilu>(KUZak, r->KatUdaje[k]);
                r->Velikost[k] = r->Typ[k] ? r->Typ[k]->Dej_DN(r->DN[k], r->IndexDN[k]) : nullptr;
            }
            CDNVentilu* velikost = r->Velikost[0];
            if (velikost && r->Typ[0]) {
                const int n = velikost->NastaveniD.Array.Count;
                if (r->Typ[0]->Kod == 180 && n > 0) {
                    r->PoziceRadku1 = 0;
                    r->RadekNastaveni[0] = velikost->NastaveniD.Array.At(0);
                } else if (r->Typ[0]->Kod == 181 && n > 0 && r->PoziceRadku1 >= 0 && r->PoziceRadku1 < n - 1)
                    r->RadekNastaveni[0] = velikost->NastaveniD.Array.At(r->PoziceRadku1);
            }
        }
        u->Mistnost =
            MistnostUseku(*this, u);
    }
}

void CUloha::LinkVetve()
{
    for (int i = 0; i < Vetve.Array.Count; i++)
        LinkUsekyVetve(Vetve.Array.At(i));
}

void CUloha::LinkSpotrebice()
{
    CALL_STACK_MESSAGE("CUloha::LinkSpotrebice()");
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            if (!u || !u->Spotrebic || u->Spotrebic->typ != 5)
                continue;
            if (u->RegSpot && JePrazdnyOdkazNaKatalog(u->RegSpot->KatUdaje[0]) &&
                JePrazdnyOdkazNaKatalog(u->RegSpot->KatUdaje[1]) &&
                JePrazdnyOdkazNaKatalog(u->RegSpot->KatUdaje[2])) {
                delete u->RegSpot;
                u->RegSpot = nullptr;
            }
            if (u->RegSpot && !u->RegSpot->MaTypVentilu(205))
                RegulacniPrvkyVUsecich = 1;
            CVetev* podrizena = Dej_VetevPodleOznaceni(u->Spotrebic->oznaceni);
            if (podrizena) {
                u->Spotrebic->vetev = podrizena;
                podrizena->Stav |= 0x4;
                podrizena->PripojnyUsek = u;
            } else {
                CString text;
                text.Format("LinkSpotrebice() -- Vetev %s nebyla nalezena", u->Spotrebic->oznaceni);
                TRACE_INFO(text);
                delete u->Spotrebic;
                u->Spotrebic = nullptr;
                delete u->RegSpot;
                u->RegSpot = nullptr;
            }
        }
    }
}

void CUloha::PriradPodlaziUsekum()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        for (int strana = 0; strana < 2; strana++) {
            TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int j = 0; j < useky.Array.Count; j++)
                if (useky.Array.At(j))
                    useky.Array.At(j)->Podlazi = Dej_PodlaziVeVysce(useky.Array.At(j)->PodlaziHodnota);
        }
    }
}

namespace {

void PriradMistnost(CUsek* u, CMistnost* m)
{
    u->Mistnost = m;
    if (m)
        m->Useky.Add(u);
    else {
        u->OznaceniMistnosti[0] = 0;
        u->CisloSkupinyMistnosti = 0;
        u->PismenoSkupinyMistnosti = 0;
    }
}

CMistnost* MistnostTelesa(const CUsek* u)
{
    return u && u->Spotrebic && u->Spotrebic->teleso ? u->Spotrebic->teleso->Mistnost : nullptr;
}

} // namespace

void CUloha::LinkMistnostiUseku()
{
    CALL_STACK_MESSAGE("CUloha::LinkMistnostiUseku()");
    CIndexMistnostiScope index(DataTalvek);
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* ps = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!ps)
            continue;
        for (int j = 0; j < ps->Mistnosti.Array.Count; j++)
            if (ps->Mistnosti.Array.At(j))
                ps->Mistnosti.Array.At(j)->Useky.DetachAll();
    }
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            if (!u)
                continue;
            CMistnost* m = MistnostTelesa(u);
            if (!m)
                m = MistnostUseku(*this, u);
            PriradMistnost(u, m);
        }
        for (int j = 0; j < v->ZpatecniUseky.Array.Count; j++) {
            CUsek* u = v->ZpatecniUseky.Array.At(j);
            if (!u)
                continue;
            CMistnost* m = MistnostTelesa(u->Protejsi);
            if (!m)
                m = MistnostTelesa(u->Protejsi2);
            if (m && !u->OznaceniMistnosti[0])
                StrCpyN(u->OznaceniMistnosti, m->DejOznaceni(), sizeof u->OznaceniMistnosti);
            if (!m)
                m = MistnostUseku(*this, u);
            PriradMistnost(u, m);
        }
    }
}
