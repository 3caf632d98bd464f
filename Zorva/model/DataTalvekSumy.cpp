// The rooms' heat values and sums, radiator output at operating temperatures, the links
// between rooms and the checks over the room data.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "DataTalvek.h"
#include "Globals.h"
#include "KUPdl.h"
#include "KUTelesa.h"
#include "Plocha.h"
#include "Smycka.h"
#include "Usek.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

// The kind of a heated area laid in the floor; and the mark of a loop supply section that
// stays out of the area of the floor's sections.
const int PLOCHA_PODLAHA = 0;
const unsigned USEK_SMY_MIMO_SOUCET = 0x40;

// A number that is neither NaN nor the no-value.
bool JeCislo(double x)
{
    return !isnan(x) && !IsNoValue(x);
}
// The value, or 0 when it has none.
double Nebo0(double x)
{
    return JeCislo(x) ? x : 0.0;
}
bool Chlazeni()
{
    return Uloha->RezimVypoctu == 1;
}

} // namespace

// ---- Radiator output ------------------------------------------------------------------

int CTeleso::BezKatalogu(int /*radek*/)
{
    return KatUdaje.Soubor[0] != 0 || KatUdaje.ModelID != 0 || KatUdaje.TypID != 0 || KatUdaje.PolozkaID != 0;
}

// A radiator whose catalogue reference names an item the job catalogue lacks.
#define ZORVA_NEURCENY_RADIATOR()                                                                            \
    TRACE_INFO("Neurceny radiator. Soubor " << KatUdaje.Soubor << " model=" << KatUdaje.ModelID << " typ="   \
                                            << KatUdaje.TypID << " polozka=" << KatUdaje.PolozkaID)

int CTeleso::Dej_QTr(int rezim)
{
    CAbstractVetev* vetev = nullptr;
    if (CisloVetve > 0 && Uloha != nullptr)
        vetev = Uloha->Dej_Vetev(CisloVetve, IndexVetve);
    if (rezim == 1) {
        if (vetev && (vetev->Dej_Priznaky() & 0x20))
            return 0;
        return Dej_QTr_Ch();
    }
    if (vetev && (vetev->Dej_Priznaky() & 0x40))
        return 0;
    return Dej_QTr_T();
}

int CTeleso::Dej_QTr_T()
{
    CALL_STACK_MESSAGE("CTeleso::Dej_QTr_T()");
    if (!KatPolozka) {
        if (BezKatalogu(0))
            ZORVA_NEURCENY_RADIATOR();
        return 0;
    }
    if (!Mistnost)
        return 0;
    // The exponent law with its mean difference is the catalogue record's own.
    return KatPolozka->Dej_VykonVytapeni(tw1_H, dt_H, Mistnost->ti_H, f1 * f2 * f3);
}

int CTeleso::Dej_QTr_Ch()
{
    CALL_STACK_MESSAGE("CTeleso::Dej_QTr_Ch()");
    if (!KatPolozka) {
        if (BezKatalogu(0))
            ZORVA_NEURCENY_RADIATOR();
        return 0;
    }
    if (!Mistnost)
        return 0;
    CKUTelesa& k = *KatPolozka;
    double t1 = tw1_C, t2 = tw1_C + dt_C, ti = Mistnost->ti_C;
    if (!JeCislo(t1) || !JeCislo(dt_C) || !JeCislo(ti))
        return 0;
    if (!JeCislo(k.tw1_C) || !JeCislo(k.tw2_C) || !JeCislo(k.tD_C) || !JeCislo(k.n_C) || !JeCislo(k.QTc))
        return 0;
    double dT = (t1 + t2) / 2.0 - ti;
    double dTn = (k.tw1_C + k.tw2_C) / 2.0 - k.tD_C;
    if (!(k.n_C > 0.0) || dTn == 0.0)
        return 0;
    double pomer = fabs(dT / dTn);
    if (!(pomer > 0.0))
        return 0;
    double mocnina = k.n_C * log(pomer);
    if (!(fabs(mocnina) < 700.0))
        return 0;
    double e = exp(mocnina);
    double korekce = k.Dej_KorekciVykonu(e, t1, t2);
    double faktory = k.FaktorVykonu * f1 * f2 * f3;
    if (!JeCislo(faktory))
        return 0;
    return RoundToInt(k.QTc * korekce * faktory * e);
}

// ---- Heat values of a room ------------------------------------------------------------

double CMistnost::DejQZatez()
{
    bool chl = Chlazeni();
    double q = Nebo0(chl ? Qcm_C : Qcm_H);
    double qv = chl ? Qv_C : Qv_H;
    if (ZapocitatQv && JeCislo(qv))
        q += qv;
    q *= Nebo0(Pp_H);
    if (JeCislo(Qzp_H) && Qzp_H > 0.0 && KQzp)
        q -= Qzp_H;
    return q;
}

double CMistnost::DejQZatez_H()
{
    double q = Nebo0(Qcm_H);
    if (ZapocitatQv && JeCislo(Qv_H))
        q += Qv_H;
    q *= Nebo0(Pp_H);
    if (JeCislo(Qzp_H) && Qzp_H > 0.0 && KQzp)
        q -= Qzp_H;
    return q;
}

double CMistnost::DejQZatez_C()
{
    return Nebo0(Qcm_C) * Nebo0(Pp_C);
}

double CMistnost::DejQPozadovany()
{
    return DejQZatez() + Nebo0(Qdjm) - SumaQzjm();
}

double CMistnost::DejQPozadovany_H()
{
    return DejQZatez_H() + Nebo0(Qdjm) - SumaQzjm();
}

double CMistnost::DejQPozadovany_C()
{
    return DejQZatez_C();
}

double CMistnost::DejQOdTeles()
{
    if (VytapejiciMistnosti.Count == 0 && VytapenaZ[0] != 0)
        return 0.0;
    double l = Nebo0(Chlazeni() ? Qcm_C : Qcm_H);
    if (ZapocitatQv && JeCislo(Qv_H))
        l += Qv_H;
    l *= Nebo0(Pp_H);
    if (JeCislo(Qpdl))
        l -= Qpdl;
    if (JeCislo(Qjz))
        l -= Qjz;
    if (JeCislo(Qzp_H) && Qzp_H > 0.0 && KQzp)
        l -= Qzp_H;
    if (JeCislo(Qdjm))
        l += Qdjm;
    if (VytapejiciMistnosti.Count > 0) {
        double zatez = DejQZatez();
        for (int i = 0; i < VytapejiciMistnosti.Count; i++)
            if (VytapejiciMistnosti.Array.At(i))
                l -= VytapejiciMistnosti.Array.At(i)->Podil / 100.0 * zatez;
    }
    return l;
}

double CMistnost::DejSv()
{
    if (isnan(Aup) || IsNoValue(Aup) || Aup < 0.0)
        return NoValue;
    if (Aup == 0.0)
        return 0.0;
    double s = RoundToDecimals(Aup, 2) - Nebo0(An1) - SumaSn2() - SumaSop();
    if (fabs(s) < 1e-6)
        s = 0.0;
    return s;
}

// ---- Sums -----------------------------------------------------------------------------

double CMistnost::SumaAks()
{
    double s = 0.0;
    for (int i = 0; i < KlimaSystemy.Count; i++) {
        CKlimaSystem* k = KlimaSystemy.Array.At(i);
        if (k && JeCislo(k->Plocha) && k->Plocha > 0.0)
            s += k->Plocha;
    }
    return s;
}

double CMistnost::SumaApan()
{
    double s = 0.0;
    for (int i = 0; i < Panely.Count; i++)
        if (Panely.Array.At(i))
            s += Panely.Array.At(i)->DejPlochu();
    return s;
}

double CMistnost::SumaStp()
{
    double s = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (p && JeCislo(p->Plocha) && p->Plocha > 0.0)
            s += p->Plocha;
    }
    return s;
}

double CMistnost::SumaSop()
{
    double s = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (p && p->Cislo2 == PLOCHA_PODLAHA && JeCislo(p->Plocha) && p->Plocha > 0.0)
            s += p->Plocha;
    }
    return s;
}

double CMistnost::SumaAsm()
{
    double s = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (!p || p->Cislo2 != PLOCHA_PODLAHA)
            continue;
        for (int k = 0; k < p->Smycky.Count; k++)
            if (p->Smycky.Array.At(k))
                s += p->Smycky.Array.At(k)->As;
    }
    return s;
}

namespace {
// Σ of a value of every loop supply section in both lists of the area.
template <class Hodnota> double SoucetUseku(CPlocha& p, Hodnota hodnota)
{
    double s = 0.0;
    TIdPtrArray<CUsekSmy>* seznamy[2] = {&p.Useky1, &p.Useky0};
    for (TIdPtrArray<CUsekSmy>* seznam : seznamy)
        for (int k = 0; k < seznam->Count; k++)
            if (seznam->Array.At(k))
                s += hodnota(*seznam->Array.At(k));
    return s;
}
// The outputs of a loop supply section as the floor-heating exchange leaves them in it.
double QPrivodu(const CUsekSmy& u, int rezim)
{
    return rezim == 0 ? u.hodnota_2 : u.hodnota_3;
}
bool DruhPlochy(const CPlocha& p, int druh)
{
    return druh == 3 || p.Cislo2 == druh;
}
} // namespace

double CMistnost::SumaSpr()
{
    double s = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (p && p->Cislo2 == PLOCHA_PODLAHA)
            s += SoucetUseku(*p, [](const CUsekSmy& u) { return (u.flags & USEK_SMY_MIMO_SOUCET) ? 0.0 : u.hodnota_1; });
    }
    return s;
}

double CMistnost::SumaQAs(int rezim, int druh)
{
    double s = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (!p || !DruhPlochy(*p, druh))
            continue;
        for (int k = 0; k < p->Smycky.Count; k++) {
            CSmycka* sm = p->Smycky.Array.At(k);
            if (sm)
                s += rezim == 0 ? sm->QAs : sm->QAs_C;
        }
    }
    return s;
}

double CMistnost::SumaQAs(int druh)
{
    return SumaQAs(Chlazeni() ? 1 : 0, druh);
}

double CMistnost::SumaQpr(int rezim, int druh)
{
    double s = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (p && DruhPlochy(*p, druh))
            s += SoucetUseku(*p, [rezim](const CUsekSmy& u) { return QPrivodu(u, rezim); });
    }
    return s;
}

double CMistnost::SumaQpr(int druh)
{
    return SumaQpr(Chlazeni() ? 1 : 0, druh);
}

// The cooling that the loops' own required cooling output takes off the room's balance.
double CMistnost::SumaQSm_C()
{
    double s = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        for (int k = 0; p && k < p->Smycky.Count; k++)
            if (p->Smycky.Array.At(k))
                s += p->Smycky.Array.At(k)->QSp_C;
    }
    return s;
}

// The pipes of the network running through the room count only when the job says so, and
// only the sections marked as giving their output to the room.
double CMistnost::SumaQu()
{
    if (!Uloha->ZapocitatQu)
        return 0.0;
    double s = 0.0;
    for (int i = 0; i < Useky.Count; i++) {
        CUsek* u = static_cast<CUsek*>(Useky.At(i));
        if (u && (u->Priznaky & 0x20000000u) && JeCislo(u->Qu) && u->Qu > 0.0)
            s += u->Qu;
    }
    return s;
}

double CMistnost::SumaSn2()
{
    double s = 0.0;
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (t && JeCislo(t->Sn2) && t->Sn2 > 0.0)
            s += t->Sn2;
    }
    return s;
}

double CMistnost::SumaQTn()
{
    double s = 0.0;
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (t && t->KatPolozka && JeCislo(t->KatPolozka->QTn))
            s += t->KatPolozka->QTn;
    }
    return s;
}

double CMistnost::SumaQTr(int rezim)
{
    double s = 0.0;
    for (int i = 0; i < Telesa.Count; i++)
        if (Telesa.Array.At(i))
            s += Telesa.Array.At(i)->Dej_QTr(rezim);
    return s;
}

double CMistnost::SumaQTr()
{
    return SumaQTr(Chlazeni() ? 1 : 0);
}

double CMistnost::SumaQPanelu_H()
{
    double s = 0.0;
    for (int i = 0; i < Panely.Count; i++)
        if (Panely.Array.At(i))
            s += Panely.Array.At(i)->DejQ_H();
    return s;
}

double CMistnost::SumaQPanelu_C()
{
    double s = 0.0;
    for (int i = 0; i < Panely.Count; i++)
        if (Panely.Array.At(i))
            s += Panely.Array.At(i)->DejQ_C();
    return s;
}

double CMistnost::SumaQKS(int rezim, int druh)
{
    double s = 0.0;
    for (int i = 0; i < KlimaSystemy.Count; i++) {
        CKlimaSystem* k = KlimaSystemy.Array.At(i);
        if (!k || (druh != 3 && k->Druh != druh))
            continue;
        if (rezim == 0)
            s += k->DejQ_H();
        else if (rezim == 1)
            s += k->DejQ_C();
    }
    return s;
}

double CMistnost::SumaQCelkem(int rezim)
{
    double s = rezim != 0 ? SumaQPanelu_C() : SumaQPanelu_H();
    s += SumaQTr(rezim) + SumaQAs(rezim, 3) + SumaQpr(rezim, 3) + SumaQu() + SumaQKS(rezim, 3);
    if (JeCislo(Qjz) && Qjz > 0.0)
        s += Qjz;
    if (JeCislo(Qpdl) && Qpdl > 0.0)
        s += Qpdl;
    return s;
}

double CMistnost::SumaQCelkem()
{
    return SumaQCelkem(Chlazeni() ? 1 : 0);
}

double CMistnost::SumaQzjm()
{
    if (VytapejiciMistnosti.Count == 0 && VytapenaZ[0] != 0)
        return DejQZatez();
    double s = 0.0;
    for (int i = 0; i < VytapejiciMistnosti.Count; i++) {
        CVytapejiciMistnost* v = VytapejiciMistnosti.Array.At(i);
        if (v && JeCislo(v->Qzjm))
            s += v->Qzjm;
    }
    return s;
}

int CMistnost::SumaQzjm_proc()
{
    if (VytapejiciMistnosti.Count == 0 && VytapenaZ[0] != 0)
        return 100;
    int s = 0;
    for (int i = 0; i < VytapejiciMistnosti.Count; i++) {
        CVytapejiciMistnost* v = VytapejiciMistnosti.Array.At(i);
        if (v && v->Podil > 0)
            s += v->Podil;
    }
    return s;
}

double CDataTalvek::SumaQTp()
{
    double s = 0.0;
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int t = 0; m && t < m->Telesa.Count; t++) {
                CTeleso* teleso = m->Telesa.Array.At(t);
                if (teleso && JeCislo(teleso->QTp_H))
                    s += teleso->QTp_H;
            }
        }
    }
    return s;
}

void CMistnost::RozdelZatezNaPlochy()
{
    double plocha = SumaStp();
    if (!JeCislo(plocha) || plocha <= 0.0)
        return;
    int rezim = Uloha->RezimVypoctu;
    Uloha->RezimVypoctu = 0;
    double qh = DejQPozadovany();
    double qr = SumaQTr();
    Uloha->RezimVypoctu = 1;
    double qc = DejQPozadovany();
    Uloha->RezimVypoctu = rezim;
    double q = (qh - qr) / plocha;
    if (q < 0.0)
        q = 0.0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (!p || (p->Flags & PLOCHA_STARA_VERZE))
            continue;
        p->Hodnota3 = p->Plocha * q;
        p->Hodnota4 = p->Plocha * (qc / plocha);
    }
}

// ---- Links ----------------------------------------------------------------------------

void CDataTalvek::Update_vazby()
{
    CALL_STACK_MESSAGE("CDataTalvek::Update_vazby()");
    TIndirectArray<CMistnost> svazane(10, 10, 0);
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* r = ps->Mistnosti.Array.At(i);
            if (!r)
                continue;
            for (int v = 0; v < r->VytapejiciMistnosti.Count;) {
                CVytapejiciMistnost* link = r->VytapejiciMistnosti.Array.At(v);
                CMistnost* nalezena = nullptr;
                if (link->CisloSkupiny == -1) {
                    nalezena = NajdiMistnost(link->Oznaceni, ps->Cislo, ps->Index);
                    if (nalezena) {
                        link->CisloSkupiny = nalezena->ProvozniSkupina->Cislo;
                        link->IndexSkupiny = nalezena->ProvozniSkupina->Index;
                    }
                } else
                    nalezena = NajdiMistnost(link->Oznaceni, link->CisloSkupiny, link->IndexSkupiny);
                if (!nalezena) {
                    r->VytapejiciMistnosti.Array.Delete(v);
                    continue;
                }
                link->Mistnost = nalezena;
                v++;
            }
            if (r->VytapenaZ[0] != 0) {
                CMistnost* z = NajdiMistnost(r->VytapenaZ, ps->Cislo, ps->Index);
                if (!z)
                    r->VytapenaZ[0] = 0;
                else {
                    CVytapejiciMistnost* novy = new CVytapejiciMistnost;
                    *novy = *z;
                    novy->Mistnost = z;
                    bool uzJe = false;
                    for (int v = 0; v < r->VytapejiciMistnosti.Count && !uzJe; v++)
                        uzJe = *r->VytapejiciMistnosti.Array.At(v) == *novy;
                    bool pridana = true;
                    if (uzJe)
                        delete novy;
                    else if (r->VytapejiciMistnosti.Array.Add(novy) < 0) {
                        // The text stays while the link cannot be kept.
                        delete novy;
                        pridana = false;
                    }
                    if (pridana)
                        r->VytapenaZ[0] = 0;
                }
            }
            if (r->VytapenaZ[0] != 0 || r->VytapejiciMistnosti.Count > 0)
                svazane.Add(r);
        }
    }
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (ps->Mistnosti.Array.At(i))
                ObnovDodavaDo(svazane, ps->Mistnosti.Array.At(i));
    }
    Update_Qdjm();
    Update_QTp(0);
}

void CDataTalvek::ObnovDodavaDo(TIndirectArray<CMistnost>& seznam, CMistnost* x)
{
    x->DodavaDo.DeleteAll();
    char oznaceniX[16];
    StrCpyN(oznaceniX, x->DejOznaceni(), sizeof oznaceniX);
    for (int i = 0; i < seznam.Count; i++) {
        CMistnost* s = seznam.At(i);
        if (!s || s == x || *s == *x)
            continue;
        if (s->VytapejiciMistnosti.Count > 0) {
            for (int v = 0; v < s->VytapejiciMistnosti.Count; v++) {
                CVytapejiciMistnost* link = s->VytapejiciMistnosti.Array.At(v);
                if (!link || !link->JeMistnost(*x))
                    continue;
                CVytapejiciMistnost* novy = new CVytapejiciMistnost;
                *novy = *s;
                novy->Mistnost = s;
                novy->Qzjm = RoundToInt(s->DejQZatez() * link->Podil / 100.0);
                if (x->DodavaDo.Add(novy) < 0)
                    delete novy;
            }
        } else {
            char text[sizeof s->VytapenaZ];
            StrCpyN(text, s->VytapenaZ, sizeof text);
            TrimControlChars(text, text);
            if (text[0] != 0 && strcmp(text, oznaceniX) == 0) {
                CVytapejiciMistnost* novy = new CVytapejiciMistnost;
                *novy = *s;
                novy->Mistnost = s;
                novy->Qzjm = s->DejQZatez();
                if (x->DodavaDo.Add(novy) < 0)
                    delete novy;
            }
        }
    }
}

void CDataTalvek::ObnovDodavaDo(CMistnost* x)
{
    TIndirectArray<CMistnost> vse(10, 10, 0);
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            vse.Add(ps->Mistnosti.Array.At(i));
    }
    ObnovDodavaDo(vse, x);
}

const char* CMistnost::DejTextDodavaDo()
{
    if (DataMistnostiUlohy)
        DataMistnostiUlohy->ObnovDodavaDo(this);
    if (DodavaDo.Count == 1)
        StrCpyN(TextVytapenaZ, DodavaDo.At(0)->Oznaceni, sizeof TextVytapenaZ);
    else if (DodavaDo.Count > 1)
        StrCpyN(TextVytapenaZ, "více", sizeof TextVytapenaZ);
    else
        TextVytapenaZ[0] = 0;
    return TextVytapenaZ;
}

void CMistnost::Update_Qzjm()
{
    double zatez = DejQZatez();
    for (int i = 0; i < VytapejiciMistnosti.Count; i++) {
        CVytapejiciMistnost* v = VytapejiciMistnosti.Array.At(i);
        if (v)
            v->Qzjm = RoundToInt(zatez * v->Podil / 100.0);
    }
}

namespace {
// Adds the heat that room S takes from other rooms to those rooms' Qdjm; `najdi` finds the
// heating room of a link or of the heated-from text.
template <class Najdi> void PricistQdjm(CMistnost* s, Najdi najdi)
{
    if (s->VytapejiciMistnosti.Count > 0) {
        for (int v = 0; v < s->VytapejiciMistnosti.Count; v++) {
            CVytapejiciMistnost* link = s->VytapejiciMistnosti.Array.At(v);
            if (!link)
                continue;
            CMistnost* t = najdi(link->Oznaceni, link);
            if (t)
                t->Qdjm += RoundToInt(s->DejQZatez() * link->Podil / 100.0);
        }
    } else if (s->VytapenaZ[0] != 0) {
        CMistnost* t = najdi(s->VytapenaZ, nullptr);
        if (t)
            t->Qdjm += s->DejQZatez();
    }
}
} // namespace

void CDataTalvek::Update_Qdjm()
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (!m)
                continue;
            m->Update_Qzjm();
            m->Qdjm = 0.0;
        }
    }
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* s = ps->Mistnosti.Array.At(i);
            if (!s)
                continue;
            PricistQdjm(s, [&](const char* oznaceni, CVytapejiciMistnost* link) -> CMistnost* {
                if (!link || link->CisloSkupiny == -1)
                    return ps->NajdiMistnost(oznaceni);
                return NajdiMistnost(oznaceni, link->CisloSkupiny, link->IndexSkupiny);
            });
        }
    }
}

void CProvozniSkupina::Update_Qdjm()
{
    for (int i = 0; i < Mistnosti.Count; i++) {
        CMistnost* m = Mistnosti.Array.At(i);
        if (!m)
            continue;
        m->Update_Qzjm();
        m->Qdjm = 0.0;
    }
    for (int i = 0; i < Mistnosti.Count; i++) {
        CMistnost* s = Mistnosti.Array.At(i);
        if (s)
            PricistQdjm(s,
                        [&](const char* oznaceni, CVytapejiciMistnost*) { return NajdiMistnost(oznaceni); });
    }
}

// ---- Required outputs of the radiators ------------------------------------------------

void CDataTalvek::Update_QTp(int vse)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (ps->Mistnosti.Array.At(i))
                ps->Mistnosti.Array.At(i)->Update_QTp(vse);
    }
}

void CMistnost::Update_QTp(int vse)
{
    CALL_STACK_MESSAGE("CMistnost::Update_QTp(%d)", vse);
    if (Telesa.Count == 0)
        return;
    double u = DejQPozadovany_H() - SumaQAs(3) - SumaQpr(3) - SumaQu();
    if (JeCislo(Qjz) && Qjz > 0.0)
        u -= Qjz;
    if (JeCislo(Qpdl) && Qpdl > 0.0)
        u -= Qpdl;
    double s = 0.0;
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (t && JeCislo(t->QTp_H))
            s += t->QTp_H;
    }
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (!t || (vse == 0 && (t->Flags & TELESO_Z_KATALOGU)))
            continue;
        // A radiator without a value counts as nothing of the share.
        double podil = JeCislo(t->QTp_H) ? t->QTp_H : 0.0;
        t->QTp_H = s > 0.0 ? u * podil / s : u / Telesa.Count;
        if (t->QTp_H < 50.0)
            t->QTp_H = 50.0;
    }
}

void CMistnost::Update_QTp_C(int vse)
{
    CALL_STACK_MESSAGE("CMistnost::Update_QTp_C(%d)", vse);
    if (Telesa.Count == 0)
        return;
    double u = Nebo0(Qcm_C) - SumaQSm_C();
    double s = 0.0;
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (t && JeCislo(t->QTp_C))
            s += t->QTp_C;
    }
    for (int i = 0; i < Telesa.Count; i++) {
        CTeleso* t = Telesa.Array.At(i);
        if (!t || (vse == 0 && (t->Flags & TELESO_Z_KATALOGU)))
            continue;
        double podil = JeCislo(t->QTp_C) ? t->QTp_C : 0.0;
        t->QTp_C = s > 0.0 ? u * podil / s : u / Telesa.Count;
        if (t->QTp_C > 0.0 && (!t->KatPolozka || t->KatPolozka->UmiChladit()))
            t->Flags |= TELESO_CHLADI;
    }
}

// ---- Checks ---------------------------------------------------------------------------

void CDataTalvek::RozdelZatezNaPlochy()
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (ps->Mistnosti.Array.At(i))
                ps->Mistnosti.Array.At(i)->RozdelZatezNaPlochy();
    }
}

int CDataTalvek::ZapornaSv()
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            if (!m)
                continue;
            double sv = m->DejSv();
            if (isnan(sv) || IsNoValue(sv) || sv < 0.0)
                return 1;
        }
    }
    return 0;
}

int CDataTalvek::MaKlimaSystemy()
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (ps->Mistnosti.Array.At(i) && ps->Mistnosti.Array.At(i)->KlimaSystemy.Count > 0)
                return 1;
    }
    return 0;
}

int CDataTalvek::MaSmycky()
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++)
            if (ps->Mistnosti.Array.At(i) && ps->Mistnosti.Array.At(i)->PocetSmycek() > 0)
                return 1;
    }
    return 0;
}

int CDataTalvek::PouzitoVPlochach(const CRoot* objekt)
{
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int p = 0; m && p < m->Plochy.Count; p++) {
                CPlocha* plocha = m->Plochy.Array.At(p);
                if (plocha && plocha->Konstrukce && plocha->Konstrukce->Trubka == objekt)
                    return 1;
            }
        }
    }
    return 0;
}

namespace {
bool PrazdnaPlocha(const CPlocha& p)
{
    return p.Smycky.Count == 0 && p.Useky1.Count == 0 && p.Useky0.Count == 0;
}
} // namespace

int CMistnost::MaPlochy()
{
    OdstranOsirelePrivody();
    if (Plochy.Count == 1 && Plochy.Array.At(0) && Plochy.Array.At(0)->Cislo2 == PLOCHA_PODLAHA &&
        PrazdnaPlocha(*Plochy.Array.At(0)))
        return 0;
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (p && (p->Cislo2 > 0 || !PrazdnaPlocha(*p)))
            return 1;
    }
    return 0;
}

void CMistnost::OdstranOsirelePrivody()
{
    CDataTalvek& data = DataMistnostiProgramu();
    for (int i = 0; i < Plochy.Count; i++) {
        CPlocha* p = Plochy.Array.At(i);
        if (!p)
            continue;
        TIdPtrArray<CUsekSmy>* seznamy[2] = {&p->Useky1, &p->Useky0};
        for (TIdPtrArray<CUsekSmy>* seznam : seznamy)
            for (int k = 0; k < seznam->Count;) {
                CUsekSmy* u = seznam->Array.At(k);
                if (u && !data.NajdiSmycku(u->IDSmycky))
                    seznam->Array.Delete(k);
                else
                    k++;
            }
    }
}

namespace {
// Loop marks of the mode a loop takes part in.
const unsigned SMYCKA_CHLADI = 0x400, SMYCKA_TOPI = 0x800;

// 1 when a radiator carries the radiator mark, a loop of an area the loop mark, or a supply
// section of an area names a loop that carries it (the loop found by `najdi`).
template <class Najdi> int MaZnacku(CMistnost& m, unsigned teleso, unsigned smycka, Najdi najdi)
{
    for (int i = 0; i < m.Telesa.Count; i++)
        if (m.Telesa.Array.At(i) && (m.Telesa.Array.At(i)->Flags & teleso))
            return 1;
    for (int i = 0; i < m.Plochy.Count; i++) {
        CPlocha* p = m.Plochy.Array.At(i);
        if (!p)
            continue;
        for (int k = 0; k < p->Smycky.Count; k++)
            if (p->Smycky.Array.At(k) && (p->Smycky.Array.At(k)->flags & smycka))
                return 1;
        TIdPtrArray<CUsekSmy>* seznamy[2] = {&p->Useky1, &p->Useky0};
        for (TIdPtrArray<CUsekSmy>* seznam : seznamy)
            for (int k = 0; k < seznam->Count; k++) {
                CUsekSmy* u = seznam->Array.At(k);
                CSmycka* s = u ? najdi(*u) : nullptr;
                if (s && (s->flags & smycka))
                    return 1;
            }
    }
    return 0;
}
} // namespace

int CMistnost::JeTopeni()
{
    CDataTalvek& data = DataMistnostiProgramu();
    return MaZnacku(*this, TELESO_TOPI, SMYCKA_TOPI, [&data](CUsekSmy& u) { return data.NajdiSmycku(u.IDSmycky); });
}

int CMistnost::JeChlazeni()
{
    CDataTalvek& data = DataMistnostiProgramu();
    return MaZnacku(*this, TELESO_CHLADI, SMYCKA_CHLADI,
                    [&data](CUsekSmy& u) { return data.NajdiSmycku(u.IDMistnosti, u.IDSmycky); });
}

int CDataTalvek::SumaQUsekuSmycek(int id, int rezim)
{
    double s = 0.0;
    for (int g = 0; g < ProvozniSkupiny.Count; g++) {
        CProvozniSkupina* ps = ProvozniSkupiny.Array.At(g);
        for (int i = 0; ps && i < ps->Mistnosti.Count; i++) {
            CMistnost* m = ps->Mistnosti.Array.At(i);
            for (int j = 0; m && j < m->Plochy.Count; j++) {
                CPlocha* p = m->Plochy.Array.At(j);
                if (!p)
                    continue;
                s += SoucetUseku(*p, [id, rezim](const CUsekSmy& u) {
                    const double q = QPrivodu(u, rezim == 0 ? 0 : 1);
                    return u.IDSmycky == id && q == q && !IsNoValue(q) ? q : 0.0;
                });
            }
        }
    }
    return RoundToInt(s);
}
