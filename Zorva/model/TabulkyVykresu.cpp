// The job's side of the drawing library's tables: row containers, their builds and releases,
// and the content of each cell.
#include "TabulkyVykresu.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CallStack.h"
#include "Globals.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"
#include "str.h"

namespace {

structZdrojeTabulek dotazy = {};

// The row containers: program-wide, for the one job of the program. They hold rows only
// between a build of their table and its release.
TIndirectArray<structTabPaty> tabulkaPat(10, 10, 1);             // 1, owning
TIndirectArray<CKUTelesa> tabulkaTeles(10, 10, 0);               // 2
TIndirectArray<CDNVentilu> tabulkaVentilu(10, 10, 1);           // 3, owning copies
TIndirectArray<CDNTrubky> tabulkaTrubek(10, 10, 0);              // 4
TIndirectArray<CDNIzolace> tabulkaIzolaci(10, 10, 0);            // 5
int radkuPodlah = 0;                                             // 6, held by the module
TIndirectArray<CVetev> tabulkaVetvi(10, 10, 0);                  // 7
TIndirectArray<CVetev> tabulkaVyvazovacich(10, 10, 0);           // 8 and 9
TIndirectArray<CSpotrebic> tabulkaRegulace(10, 10, 0);           // 10
TIndirectArray<CVyvodRozdelovace> tabulkaVyvodu(10, 10, 1);      // 11, owning

template <class T>
void Vyprazdni(TIndirectArray<T>& seznam)
{
    seznam.DeleteAll();  // deletes only in an owning list
    seznam.ResetState();
}

template <class T>
void Pripoj(TIndirectArray<T>& seznam, T* polozka, bool vlastni)
{
    if (seznam.Add(polozka) < 0)
    {
        seznam.ResetState();
        if (vlastni) delete polozka;
    }
}

bool MaHodnotu(double x)
{
    return !std::isnan(x) && !IsNoValue(x);
}

// A branch hung on a section of another branch.
bool JePripojena(const CVetev* vetev)
{
    return (vetev->Stav & 0x4) != 0;
}

// The foot pressures come from the branch itself unless a source is installed for them.
int DTVP(CVetev* v)
{
    if (dotazy.DTVP) return dotazy.DTVP(v);
    return v ? v->Dej_DTVP() : 0;
}
int DTVS(CVetev* v)
{
    if (dotazy.DTVS) return dotazy.DTVS(v);
    return v ? v->Dej_DTVS() : 0;
}
int SkDT2(CVetev* v)
{
    if (dotazy.SkDT2) return dotazy.SkDT2(v);
    return v ? v->Dej_SkDT2() : INT_MIN;
}
const char* UcelPrvku(CPrvekPatyVetve* p)
{
    const char* t = dotazy.UcelPrvku ? dotazy.UcelPrvku(p) : nullptr;
    return t ? t : "";
}

// Largest presetting of a size: the last row of its setting table.
double MaxNastaveni(const CDNVentilu* dn)
{
    if (!dn || dn->NastaveniA.Array.Count <= 0) return 0.0;
    const CNastA* posledni = dn->NastaveniA.Array.At(dn->NastaveniA.Array.Count - 1);
    return posledni ? posledni->Np : 0.0;
}

// Stroke in % of a valve of kind code 129 at a presetting; 0 when it cannot be given.
int Zdvih(const CKUVentilu* typ, const CDNVentilu* dn, double nastaveni)
{
    if (!typ || typ->Kod != 129 || !MaHodnotu(nastaveni)) return 0;
    double max = MaxNastaveni(dn);
    if (!(max > 0.0)) return 0;
    return RoundToInt(nastaveni / max * 100.0);
}

// Extension of a catalogue file name in capitals (empty without one).
CString NazevKatalogu(const char* soubor)
{
    char pripona[8] = "";
    GetFileExtension(soubor ? soubor : "", pripona);
    for (char* c = pripona; *c; c++)
        if (*c >= 'a' && *c <= 'z') *c = (char)(*c - 'a' + 'A');
    return CString(pripona);
}

// A number without trailing zeros ("26.9", "2").
CString BezNul(double x)
{
    char text[64];
    snprintf(text, sizeof text, "%.3f", x);
    char* konec = text + strlen(text) - 1;
    while (konec > text && *konec == '0')
        *konec-- = 0;
    if (*konec == '.') *konec = 0;
    return CString(text);
}

void Kopiruj(char* cil, int velikost, const char* zdroj)
{
    StrCpyN(cil, zdroj ? zdroj : "", velikost);
}

// ---- table 1: branch feet ----------------------------------------------------------------

bool MaCerpadlo(const CPataVetve& pata)
{
    return pata.Cerpadlo != nullptr;
}

bool PatriDoTabulkyPat(const CVetev* vetev)
{
    const CPataVetve& pata = vetev->Pata;
    if (pata.Prvky.Array.Count <= 0) return false;
    if (MaCerpadlo(pata)) return true;
    for (int i = 0; i < pata.Prvky.Array.Count; i++)
    {
        const CPrvekPatyVetve* p = pata.Prvky.Array.At(i);
        if (p && p->Kat.ClassID == CKUVentilu::ClassID) return true;
    }
    return false;
}

structTabPaty* NovyRadekPaty(CVetev* vetev)
{
    structTabPaty* r = new structTabPaty;
    Kopiruj(r->Vetev, sizeof r->Vetev, vetev->DejOznaceni());
    Kopiruj(r->Popis, sizeof r->Popis, vetev->popis);
    r->M1 = vetev->Dej_M1();
    r->M2 = vetev->Dej_M2();
    r->Pata = vetev->Pata.typ_paty;
    return r;
}

const char* TextRegulatoru(int stav)
{
    switch (stav)
    {
    case 1: return "ANO";
    case 0:
    case 2: return "NE";
    case 3: return "?";
    default: return "";
    }
}

void RadkyPaty(CVetev* vetev)
{
    CPataVetve& pata = vetev->Pata;
    if (MaCerpadlo(pata))
    {
        structTabPaty* r = NovyRadekPaty(vetev);
        Kopiruj(r->Znacka, sizeof r->Znacka, pata.Cerpadlo->Znacka);
        Kopiruj(r->Typ, sizeof r->Typ, pata.Cerpadlo->NazevModelu);
        Kopiruj(r->Provedeni, sizeof r->Provedeni, pata.Cerpadlo->Provedeni2);
        Kopiruj(r->DN, sizeof r->DN, pata.Cerpadlo->DN);
        Pripoj(tabulkaPat, r, true);
    }
    if (pata.BodOKPV)
    {
        structTabPaty* r = NovyRadekPaty(vetev);
        snprintf(r->Typ, sizeof r->Typ, "H = %.0f Pa; V = %.2f m3/h", pata.BodOKPV->Vyska * 1000.0,
                 pata.BodOKPV->Prutok);
        Pripoj(tabulkaPat, r, true);
    }
    const double ro = vetev->ro;
    for (int i = 0; i < pata.Prvky.Array.Count; i++)
    {
        CPrvekPatyVetve* p = pata.Prvky.Array.At(i);
        if (!p || p->Kat.ClassID != CKUVentilu::ClassID || !p->kuVentilu || !p->dnVentilu) continue;
        const CKUVentilu* typ = p->kuVentilu;
        const CDNVentilu* dn = p->dnVentilu;
        structTabPaty* r = NovyRadekPaty(vetev);
        r->M = p->PrimSek == 1 ? r->M2 : p->PrimSek == 2 ? r->M1 : 0.0;
        Kopiruj(r->KC, sizeof r->KC, typ->Dej_Oznaceni());
        Kopiruj(r->Typ, sizeof r->Typ, typ->OznaceniTypu);
        Kopiruj(r->Model, sizeof r->Model, typ->NazevModelu);
        Kopiruj(r->Vykres, sizeof r->Vykres, typ->NazevProVykres);
        Kopiruj(r->PoznamkaVykres, sizeof r->PoznamkaVykres, typ->PoznamkaNaVykres);
        r->Kod = typ->Kod;
        snprintf(r->DN, sizeof r->DN, "%d", dn->DN);
        r->SkDT1 = vetev->SkDT1;
        r->DTVV = p->PrimSek == 1 ? DTVP(vetev) : p->PrimSek == 2 ? DTVS(vetev) : 0;
        r->NpVV = p->Nastaveni;
        r->dpVV = p->Dej_dp();
        r->kv = p->kv;
        if (typ->Kod == 129) r->Zdvih = Zdvih(typ, dn, p->Nastaveni);
        r->SkDT2 = SkDT2(vetev);
        if (r->M1 > 0.0 && ro > 0.0) r->V = r->M1 / ro;
        r->Vmax = dn->Vmax;
        r->kvs = dn->kvs;
        r->Fc = dn->Fc;
        r->dp = Dej_dpKv(dn->kvs, r->M, ro);
        Kopiruj(r->Nastaveni, sizeof r->Nastaveni, p->Dej_RozsahNastaveni());
        if (p->typ_prvku >= 111 && p->typ_prvku <= 115 && !Uloha->JakoJednaVetev && vetev->ZadDT1 > 0)
            r->dpSET = vetev->ZadDT1 / 1000.0;
        Kopiruj(r->Info, sizeof r->Info, TextRegulatoru(pata.Dej_StavRDT()));
        Kopiruj(r->Znacka, sizeof r->Znacka, typ->Znacka);
        Kopiruj(r->Provedeni, sizeof r->Provedeni, typ->Provedeni);
        Kopiruj(r->Ucel, sizeof r->Ucel, UcelPrvku(p));
        Pripoj(tabulkaPat, r, true);
    }
}

// ---- cell helpers --------------------------------------------------------------------------

struct Bunka
{
    unsigned* priznaky;
    double* realne;
    int* cele;
    CString* text;

    void Text(const char* t, bool vzdy = false, bool skupina = false)
    {
        *text = t ? t : "";
        *priznaky = TAB_TEXT;
        if (text->IsEmpty())
        {
            if (!vzdy) *priznaky |= TAB_PRAZDNA;
        }
        else if (skupina)
        {
            *priznaky |= TAB_SKUPINA;
        }
    }
    void Cele(int x, bool prazdna = false)
    {
        *cele = x;
        *priznaky = TAB_CELE | (prazdna ? TAB_PRAZDNA : 0);
    }
    void Realne(double x, bool prazdna = false)
    {
        *realne = x;
        *priznaky = TAB_REALNE | (prazdna ? TAB_PRAZDNA : 0);
    }
    // A double that is empty when it is NaN or the no-value.
    void Hodnota(double x) { Realne(x, !MaHodnotu(x)); }
};

void BunkaPaty(const structTabPaty& r, int sloupec, Bunka& b)
{
    switch (sloupec)
    {
    case 0: *b.text = r.Vetev; *b.priznaky = TAB_TEXT | TAB_SKUPINA; return;
    case 1: b.Text(r.Popis, false, true); return;
    case 2: b.Realne(r.M1, r.M1 < 0.0); return;
    case 3: b.Realne(r.M2, r.M2 < 0.0); return;
    case 4: b.Realne(r.M, r.M < 0.0); return;
    case 5:
        b.Cele(r.Pata, r.Pata <= 0);
        if (r.Pata > 0) *b.priznaky |= TAB_SKUPINA;
        return;
    case 6: b.Text(r.KC); return;
    case 7: b.Text(r.Typ); return;
    case 9: b.Text(r.DN); return;
    case 22: b.Text(r.Nastaveni); return;
    case 24: b.Text(r.Info); return;
    case 25: b.Text(r.Znacka); return;
    case 26: b.Text(r.ObjednaciCislo); return;
    case 27: b.Text(r.Provedeni); return;
    case 28: b.Text(r.Ucel); return;
    case 29: b.Text(r.Vykres); return;
    case 30: b.Text(r.PoznamkaVykres); return;
    case 31: b.Text(r.Model); return;
    case 8: b.Cele(r.Kod); return;
    case 10: b.Cele(r.SkDT1); return;
    case 15: b.Cele(r.Zdvih); return;
    case 16: b.Cele(r.SkDT2); return;
    case 21: b.Cele(r.dp); return;
    case 19: b.Realne(r.kvs); return;
    case 11: b.Cele(r.DTVV, r.DTVV <= 0); return;
    case 13: b.Cele(r.dpVV, r.dpVV <= 0); return;
    case 20: b.Cele(r.Fc, r.Fc <= 0); return;
    case 12: b.Realne(r.NpVV, !MaHodnotu(r.NpVV) || r.NpVV <= 0.0); return;
    case 14: b.Realne(r.kv, r.kv < 0.0); return;
    case 17: b.Realne(r.V, r.V < 0.0); return;
    case 18: b.Realne(r.Vmax, r.Vmax < 0.0); return;
    case 23: b.Realne(r.dpSET, r.dpSET < 0.0); return;
    default: return;
    }
}

const char* const ZkratkyTypu[] = {"D", "Ti", "Ns", "TS", "RA", "RB", "JJ", "JV", "BSTV"};

void BunkaVetve(CVetev* v, int sloupec, Bunka& b)
{
    char text[80];
    switch (sloupec)
    {
    case 150: snprintf(text, sizeof text, "%s", v->DejOznaceni()); b.Text(text); return;
    case 151: b.Text(v->typ >= 0 && v->typ <= 8 ? ZkratkyTypu[v->typ] : ""); return;
    case 152: b.Hodnota(v->tw1); return;
    case 153: b.Hodnota(v->dt); return;
    case 154:
        if (MaHodnotu(v->tw1) && MaHodnotu(v->dt)) b.Realne(v->Dej_tw2());
        else b.Realne(0.0, true);
        return;
    case 155: b.Hodnota(dotazy.tw1vyp ? dotazy.tw1vyp(v) : v->Dej_tw1vyp()); return;
    case 156: b.Hodnota(v->dtVyp); return;
    case 157: b.Hodnota(dotazy.tw2vyp ? dotazy.tw2vyp(v) : v->Dej_tw2vyp()); return;
    case 158: b.Hodnota(v->u); return;
    case 159: b.Cele(v->dpmin1, v->dpmin1 <= -1000000); return;
    case 160: b.Cele(v->ZadDT1, v->ZadDT1 <= 0 || (Uloha->JakoJednaVetev && JePripojena(v))); return;
    case 161: b.Cele(v->Dej_Q(), v->Dej_Q() <= 0); return;
    case 162: b.Hodnota(v->Dej_M1()); return;
    case 163:
    {
        double objem = v->Dej_Objem();
        b.Hodnota(MaHodnotu(objem) ? objem * 1000.0 : NoValue);
        return;
    }
    case 164:
    {
        int q = dotazy.Qd ? dotazy.Qd(v) : 0;
        b.Cele(q, q <= 0);
        return;
    }
    case 165:
    {
        int q = dotazy.Qprikon ? dotazy.Qprikon(v) : 0;
        b.Cele(q, q <= 0);
        return;
    }
    case 166: b.Text(v->popis); return;
    default: return;
    }
}

// Tables 8 (primary valve, kind 131, columns 180-197) and 9 (secondary, kind 132, columns
// 200-216, without M2).
void BunkaVyvazovacihoVentilu(CVetev* v, int tabulka, int sloupec, Bunka& b)
{
    const bool prim = tabulka == 8;
    CPrvekPatyVetve* p = v->Pata.Dej_Prvek(prim ? 131 : 132);
    if (!p) return;
    // The columns of table 9 are those of table 8 without M2.
    int s = sloupec - (prim ? 180 : 200);
    if (!prim && s >= 3) s++;
    if (s < 0 || s > 17) return;
    const CKUVentilu* typ = p->kuVentilu;
    const double nastaveni = prim ? v->Pata.Dej_NastaveniPrvku131() : v->Pata.Dej_NastaveniPrvku132();
    char text[80];
    switch (s)
    {
    case 0:
        if (JePripojena(v) && v->PripojnyUsek && v->PripojnyUsek->Vetev)
        {
            CString vlastni = v->DejOznaceni();
            snprintf(text, sizeof text, "%s->%s", (const char*)vlastni, v->PripojnyUsek->Vetev->DejOznaceni());
        }
        else
        {
            snprintf(text, sizeof text, "%s", v->DejOznaceni());
        }
        b.Text(text);
        return;
    case 1: b.Text(v->popis, false, true); return;
    case 2: b.Hodnota(v->Dej_M1()); return;
    case 3: b.Hodnota(v->Dej_M2()); return;
    case 4: b.Cele(v->Pata.typ_paty); return;
    case 5: b.Text(typ ? typ->Dej_Oznaceni() : ""); return;
    case 6:
        if (!typ) b.Text("");
        else if (p->dnVentilu && p->dnVentilu->IndexV == 101) b.Text(p->dnVentilu->Poznamka);
        else b.Text(typ->OznaceniTypu);
        return;
    case 7: b.Cele(typ ? typ->Kod : 0, !typ); return;
    case 8: b.Cele(p->DN, p->DN <= 0); return;
    case 9: b.Cele(v->SkDT1, v->SkDT1 <= 0); return;
    case 10: b.Cele(prim ? DTVP(v) : DTVS(v)); return;
    case 11:
        if (nastaveni > 0.0) b.Realne(nastaveni);
        else b.Realne(0.0, true);
        return;
    case 12: b.Realne(p->kv, !(p->kv > 0.0)); return;
    case 13:
    {
        int dp = Dej_dpKv(p->kv, prim ? v->Dej_M2() : v->Dej_M1(), v->ro);
        b.Cele(dp, dp <= 0);
        return;
    }
    case 14:
    {
        int z = p->dnVentilu && nastaveni > 0.0 ? Zdvih(typ, p->dnVentilu, nastaveni) : 0;
        b.Cele(z, z <= 0);
        return;
    }
    case 15:
    {
        int sk = SkDT2(v);
        b.Cele(sk, sk <= 0);
        return;
    }
    case 16: b.Text(typ ? typ->NazevProVykres : ""); return;
    case 17: b.Text(typ ? typ->NazevModelu : ""); return;
    }
}

void BunkaTelesa(const CKUTelesa* t, int sloupec, Bunka& b)
{
    const int pocet = t->PocetNaSiti;
    switch (sloupec)
    {
    case 40: b.Text(t->Znacka); return;
    case 41: b.Text(NazevKatalogu(t->KatUdaje.Soubor)); return;
    case 42: b.Text(t->Model); return;
    case 43: b.Text(t->Typ); return;
    case 44: b.Cele(t->LT > 0.0 ? RoundToInt(t->LT * 1000.0) : 0, !(t->LT > 0.0)); return;
    case 45: b.Text(t->TOS); return;
    case 46: b.Cele(pocet, pocet < 1); return;
    case 47: b.Realne(t->Cena, !(t->Cena > 0.0)); return;
    case 48: b.Realne(t->Cena > 0.0 ? pocet * t->Cena : 0.0, !(t->Cena > 0.0)); return;
    case 49: b.Text(t->Mena); return;
    }
}

void BunkaTrubky(const CDNTrubky* r, int sloupec, Bunka& b)
{
    const CKUTrubky* t = r->Typ;
    if (!t) return;
    switch (sloupec)
    {
    case 80: b.Text(t->Znacka, false, true); return;
    case 81: b.Text(NazevKatalogu(t->KatUdaje.Soubor)); return;
    case 82: b.Text(t->Dej_Oznaceni(), true, true); return;
    case 83: b.Text(t->NazevTypu); return;
    case 84: b.Cele(r->DN); return;
    case 85: b.Text(BezNul(r->d1) + " x " + BezNul(r->s), true); return;
    case 86: b.Text(r->ObjednaciCislo); return;
    case 87: b.Realne(r->PouzitaDelka); return;
    case 88: b.Realne(r->Cena, !(r->Cena > 0.0)); return;
    case 89: b.Realne(r->Cena > 0.0 ? r->PouzitaDelka * r->Cena : 0.0, !(r->Cena > 0.0)); return;
    case 90: b.Text(r->Mena); return;
    case 91: b.Text(t->PopisNaVykres); return;
    case 92: b.Text(t->PoznamkaNaVykres); return;
    }
}

// Table 3. The copy of a size row of code 211 holds its one insert row.
void BunkaVentilu(const CDNVentilu* r, int sloupec, Bunka& b)
{
    const CKUVentilu* t = r->Typ;
    if (!t) return;
    const bool vlozka = t->Kod == 211;
    const CNastA* v = vlozka && r->NastaveniA.Array.Count > 0 ? r->NastaveniA.Array.At(0) : nullptr;
    const int pocet = vlozka ? (v ? v->Priznak : 0) : r->PriznakNastaveni;
    char text[40];
    switch (sloupec)
    {
    case 60: b.Text(t->Znacka, false, true); return;
    case 61: b.Text(NazevKatalogu(t->KatUdaje.Soubor)); return;
    case 62: b.Text(t->Dej_Oznaceni(), true, true); return;
    case 63: b.Text(t->OznaceniTypu, false, true); return;
    case 64: snprintf(text, sizeof text, "%d", r->DN); b.Text(text, true); return;
    case 65: b.Realne(r->kvs, !(r->kvs > 0.0)); return;
    case 66: b.Text(t->Provedeni, false, true); return;
    case 67:
        if (v && v->Np > 0.0) b.Realne(v->Np);
        else b.Realne(0.0, true);
        return;
    case 68: b.Text(v ? v->Pr : ""); return;
    case 69: b.Text(""); return;  // the job's size rows keep no order number
    case 70: b.Cele(pocet, !vlozka && pocet <= 0); return;
    // The job's size rows keep no price: the price cells and their currency stay empty.
    case 71: b.Realne(0.0, true); return;
    case 72: b.Realne(0.0, true); return;
    case 73: b.Text(""); return;
    case 74: b.Text(t->NazevProVykres); return;
    case 75: b.Text(t->PoznamkaNaVykres); return;
    case 76: b.Text(t->NazevModelu); return;
    }
}

// Table 5. The job's insulation rows keep no order number, price or currency.
void BunkaIzolace(const CDNIzolace* r, int sloupec, Bunka& b)
{
    const CKUIzolace* t = r->Rada ? r->Rada->Izolace : nullptr;
    if (!t) return;
    const bool potrubni = r->d2 > 0.0;
    switch (sloupec)
    {
    case 100: b.Text(t->Znacka, false, true); return;
    case 101: b.Text(NazevKatalogu(t->KatUdaje.Soubor)); return;
    case 102: b.Text(t->Dej_Oznaceni(), true, true); return;
    case 103: b.Text(r->Rada->OznaceniTypu, false, true); return;
    case 104: b.Realne(r->d2); return;
    case 105: b.Realne(r->Tloustka); return;
    case 106: b.Text(""); return;
    case 107: b.Realne(potrubni ? r->Mnozstvi : 0.0, !potrubni); return;
    case 108: b.Realne(potrubni ? 0.0 : r->Mnozstvi, potrubni); return;
    case 109: b.Realne(0.0, true); return;
    case 110: b.Realne(0.0, true); return;
    case 111: b.Text(""); return;
    case 112: b.Text(t->PopisNaVykres); return;
    case 113: b.Text(t->PoznamkaNaVykres); return;
    }
}

void BunkaRegulace(CSpotrebic* s, int sloupec, int regulace, Bunka& b)
{
    switch (sloupec)
    {
    case 220: b.Text(s->DejTextMistnosti()); return;
    case 221:
    {
        CMistnost* m = s->DejMistnostEmitoru();
        b.Text(m ? m->Popis : "");
        return;
    }
    case 222: b.Text(s->DejTextNazev()); return;
    case 223: b.Text(s->DejTextTyp()); return;
    case 224: b.Text(s->DejTextRP1(regulace)); return;
    case 225: b.Text(s->DejTextRP2(regulace)); return;
    }
}

void BunkaVyvodu(const CVyvodRozdelovace* r, int sloupec, Bunka& b)
{
    if (sloupec == 230)
    {
        b.Text(r->Text);
        return;
    }
    if (sloupec < 231 || sloupec > 242) return;
    if (r->Druh == 0)
    {
        *b.priznaky = TAB_PRAZDNA;
        return;
    }
    switch (sloupec)
    {
    case 231: b.Cele(r->CisloVyvodu); return;
    case 232: b.Cele(r->CisloUseku); return;
    case 233: b.Text(r->OznaceniVentilu); return;
    case 234: b.Realne(r->kv, !(r->kv > 0.0)); return;
    case 235: b.Cele(r->Dpve, r->Dpve <= 0); return;
    case 236: b.Text(r->Trubka); return;
    case 237: b.Cele(r->DN); return;
    case 238: b.Realne(r->M); return;
    case 239: b.Realne(r->w); return;
    case 240: b.Realne(r->tw1); return;
    case 241: b.Realne(r->Dt); return;
    case 242: b.Cele(r->Dpvy); return;
    }
}

template <class T>
T* Radek(TIndirectArray<T>& seznam, int radek)
{
    return radek >= 0 && radek < seznam.Count ? seznam.At(radek) : nullptr;
}

int Vytvor(int druh, int parametr)
{
    switch (druh)
    {
    case 1: return NaplnTabulkuPat();
    case 2: return NaplnTabulkuTeles();
    case 3: return NaplnTabulkuVentilu();
    case 4: return NaplnTabulkuTrubek();
    case 5: return NaplnTabulkuIzolaci();
    case 6: return NaplnTabulkuPodlah(parametr);
    case 7: return NaplnTabulkuVetvi();
    case 8: return NaplnTabulkuVyvazovacichVentiluPrim();
    case 9: return NaplnTabulkuVyvazovacichVentiluSek();
    case 10: return NaplnTabulkuRegulace();
    case 11: return NaplnTabulkuVyvodu();
    default: return 0;
    }
}

}  // namespace

void structTabPaty::Inicializuj()
{
    memset(this, 0, sizeof *this);
}

void NastavZdrojeTabulek(const structZdrojeTabulek& d)
{
    dotazy = d;
}

void RegistrujTabulkyVykresu()
{
    const structTabulkaVykresu tabulka = {Vytvor, ZrusTabulkuVykresu};
    for (int druh = 1; druh <= POCET_DRUHU_TABULEK; druh++)
        NastavTabulkuVykresu(druh, tabulka);
    NastavPolozkuTabulkyVykresu(DejPolozkuTabulkyUlohy);
}

int NaplnTabulkuPat()
{
    CALL_STACK_MESSAGE("NaplnTabulkuPat()");
    Vyprazdni(tabulkaPat);
    // The job's list is kept in the branches' order.
    for (int i = 0; i < Uloha->Vetve.Array.Count; i++)
    {
        CVetev* v = Uloha->Vetve.Array.At(i);
        if (v && PatriDoTabulkyPat(v)) RadkyPaty(v);
    }
    return tabulkaPat.Count;
}

int NaplnTabulkuTeles()
{
    CALL_STACK_MESSAGE("NaplnTabulkuTeles()");
    Vyprazdni(tabulkaTeles);
    for (int i = 0; i < Uloha->KUZak.Telesa.Array.Count; i++)
    {
        CKUTelesa* t = Uloha->KUZak.Telesa.Array.At(i);
        if (t && t->PocetNaSiti > 0) Pripoj(tabulkaTeles, t, false);
    }
    return tabulkaTeles.Count;
}

int NaplnTabulkuVentilu()
{
    CALL_STACK_MESSAGE("NaplnTabulkuVentilu()");
    Vyprazdni(tabulkaVentilu);
    // The job catalogue keeps its valve types in their order already.
    for (int i = 0; i < Uloha->KUZak.Ventily.Array.Count; i++)
    {
        CKUVentilu* t = Uloha->KUZak.Ventily.Array.At(i);
        if (!t || !t->MaNastaveni() || t->IndexKodu == 5) continue;
        for (int j = 0; j < t->SeznamDN.Array.Count; j++)
        {
            const CDNVentilu* dn = t->SeznamDN.Array.At(j);
            if (!dn) continue;
            if (t->Kod == 211)
            {
                for (int k = 0; k < dn->NastaveniA.Array.Count; k++)
                {
                    const CNastA* vlozka = dn->NastaveniA.Array.At(k);
                    if (!vlozka || vlozka->Priznak <= 0) continue;
                    CDNVentilu* kopie = new CDNVentilu(*dn);
                    kopie->Typ = t;
                    kopie->NastaveniA.Array.DeleteAll();
                    kopie->NastaveniA.Array.ResetState();
                    kopie->NastaveniA.Array.Add(new CNastA(*vlozka));
                    Pripoj(tabulkaVentilu, kopie, true);
                }
            }
            else if (dn->PriznakNastaveni > 0)
            {
                CDNVentilu* kopie = new CDNVentilu(*dn);
                kopie->Typ = t;
                kopie->PriznakNastaveni = dn->PriznakNastaveni;
                Pripoj(tabulkaVentilu, kopie, true);
            }
        }
    }
    return tabulkaVentilu.Count;
}

int NaplnTabulkuIzolaci()
{
    CALL_STACK_MESSAGE("NaplnTabulkuIzolaci()");
    Vyprazdni(tabulkaIzolaci);
    for (int i = 0; i < Uloha->KUZak.Izolace.Array.Count; i++)
    {
        CKUIzolace* t = Uloha->KUZak.Izolace.Array.At(i);
        if (!t || !t->JePouzita()) continue;
        for (int j = 0; j < t->Rady.Array.Count; j++)
        {
            CRadaIzolace* rada = t->Rady.Array.At(j);
            for (int k = 0; rada && k < rada->Rozmery.Array.Count; k++)
            {
                CDNIzolace* r = rada->Rozmery.Array.At(k);
                if (r && r->Mnozstvi > 0.0) Pripoj(tabulkaIzolaci, r, false);
            }
        }
    }
    return tabulkaIzolaci.Count;
}

int NaplnTabulkuPodlah(int idTabulky)
{
    CALL_STACK_MESSAGE("NaplnTabulkuPodlah(%d)", idTabulky);
    radkuPodlah = dotazy.InitTabulkuProVKR ? dotazy.InitTabulkuProVKR(Uloha, idTabulky) : 0;
    if (radkuPodlah < 0) radkuPodlah = 0;
    return radkuPodlah;
}

int NaplnTabulkuTrubek()
{
    CALL_STACK_MESSAGE("NaplnTabulkuTrubek()");
    Vyprazdni(tabulkaTrubek);
    for (int i = 0; i < Uloha->KUZak.Trubky.Array.Count; i++)
    {
        CKUTrubky* t = Uloha->KUZak.Trubky.Array.At(i);
        if (!t || !t->JePouzita()) continue;
        for (int j = 0; j < t->Prumery.Array.Count; j++)
        {
            CDNTrubky* r = t->Prumery.Array.At(j);
            if (r && r->PouzitaDelka > 0.0) Pripoj(tabulkaTrubek, r, false);
        }
    }
    return tabulkaTrubek.Count;
}

int NaplnTabulkuVetvi()
{
    CALL_STACK_MESSAGE("NaplnTabulkuVetvi()");
    Vyprazdni(tabulkaVetvi);
    for (int i = 0; i < Uloha->Vetve.Array.Count; i++)
        if (Uloha->Vetve.Array.At(i)) Pripoj(tabulkaVetvi, Uloha->Vetve.Array.At(i), false);
    return tabulkaVetvi.Count;
}

static int NaplnTabulkuVentilu(int druh)
{
    Vyprazdni(tabulkaVyvazovacich);
    for (int i = 0; i < Uloha->Vetve.Array.Count; i++)
    {
        CVetev* v = Uloha->Vetve.Array.At(i);
        if (v && v->Tisknout && v->Pata.ObsahujePrvek(druh)) Pripoj(tabulkaVyvazovacich, v, false);
    }
    return tabulkaVyvazovacich.Count;
}

int NaplnTabulkuVyvazovacichVentiluPrim()
{
    CALL_STACK_MESSAGE("NaplnTabulkuVyvazovacichVentiluPrim()");
    return NaplnTabulkuVentilu(131);
}

int NaplnTabulkuVyvazovacichVentiluSek()
{
    CALL_STACK_MESSAGE("NaplnTabulkuVyvazovacichVentiluSek()");
    return NaplnTabulkuVentilu(132);
}

int NaplnTabulkuRegulace()
{
    CALL_STACK_MESSAGE("NaplnTabulkuRegulace()");
    Vyprazdni(tabulkaRegulace);
    for (int i = 0; i < Uloha->Vetve.Array.Count; i++)
    {
        CVetev* v = Uloha->Vetve.Array.At(i);
        if (!v) continue;
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++)
        {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            if (u && u->Spotrebic && u->Spotrebic->teleso && u->RegSpot) Pripoj(tabulkaRegulace, u->Spotrebic, false);
        }
    }
    return tabulkaRegulace.Count;
}

int NaplnTabulkuVyvodu()
{
    CALL_STACK_MESSAGE("NaplnTabulkuVyvodu()");
    Vyprazdni(tabulkaVyvodu);
    // Outlets of results that are no longer current would show flows and losses the drawing
    // no longer has.
    if (Uloha->ZmenenoProVypocet)
    {
        AfxMessageBox("Před zobrazením seznamu vývodů je potřeba spustit výpočet.", MB_ICONINFORMATION);
        return 0;
    }
    if (dotazy.NaplnVyvody) dotazy.NaplnVyvody(Uloha, tabulkaVyvodu);
    else NaplnVyvodyRozdelovacu(Uloha, tabulkaVyvodu);
    return tabulkaVyvodu.Count;
}

void ZrusTabulkuVykresu(int tabulka)
{
    CALL_STACK_MESSAGE("ZrusTabulkuVykresu(%d)", tabulka);
    switch (tabulka)
    {
    case 1: Vyprazdni(tabulkaPat); break;
    case 2: Vyprazdni(tabulkaTeles); break;
    case 3: Vyprazdni(tabulkaVentilu); break;
    case 4: Vyprazdni(tabulkaTrubek); break;
    case 5: Vyprazdni(tabulkaIzolaci); break;
    case 6:
        if (dotazy.DestroyTabulkuProVKR) dotazy.DestroyTabulkuProVKR();
        radkuPodlah = 0;
        break;
    case 7: Vyprazdni(tabulkaVetvi); break;
    case 8:
    case 9: Vyprazdni(tabulkaVyvazovacich); break;
    case 10: Vyprazdni(tabulkaRegulace); break;
    case 11: Vyprazdni(tabulkaVyvodu); break;
    }
}

int DejPolozkuTabulkyUlohy(int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky, double* realne,
                           int* cele, CString* text)
{
    unsigned p0 = 0;
    double r0 = 0.0;
    int c0 = 0;
    CString t0;
    Bunka b = {priznaky ? priznaky : &p0, realne ? realne : &r0, cele ? cele : &c0, text ? text : &t0};
    *b.priznaky = 0;
    *b.realne = 0.0;
    *b.cele = 0;
    b.text->Empty();

    switch (tabulka)
    {
    case 1:
        if (structTabPaty* r = Radek(tabulkaPat, radek)) BunkaPaty(*r, sloupec, b);
        break;
    case 2:
        if (CKUTelesa* t = Radek(tabulkaTeles, radek)) BunkaTelesa(t, sloupec, b);
        break;
    case 3:
        if (CDNVentilu* r = Radek(tabulkaVentilu, radek)) BunkaVentilu(r, sloupec, b);
        break;
    case 4:
        if (CDNTrubky* r = Radek(tabulkaTrubek, radek)) BunkaTrubky(r, sloupec, b);
        break;
    case 5:
        if (CDNIzolace* r = Radek(tabulkaIzolaci, radek)) BunkaIzolace(r, sloupec, b);
        break;
    case 6:
        if (radek >= 0 && radek < radkuPodlah && dotazy.DejPolozkuTabulkyProVKR)
            dotazy.DejPolozkuTabulkyProVKR(radek, sloupec, b.priznaky, b.realne, b.cele, b.text);
        break;
    case 7:
        if (CVetev* v = Radek(tabulkaVetvi, radek)) BunkaVetve(v, sloupec, b);
        break;
    case 8:
    case 9:
        if (CVetev* v = Radek(tabulkaVyvazovacich, radek)) BunkaVyvazovacihoVentilu(v, tabulka, sloupec, b);
        break;
    case 10:
        if (CSpotrebic* s = Radek(tabulkaRegulace, radek)) BunkaRegulace(s, sloupec, regulace, b);
        break;
    case 11:
        if (CVyvodRozdelovace* r = Radek(tabulkaVyvodu, radek)) BunkaVyvodu(r, sloupec, b);
        break;
    }
    return 1;
}
