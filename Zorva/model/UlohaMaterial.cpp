// Material totals of the job: how much of each job catalogue item the network and the rooms
// use. Nothing here is stored; every run clears the totals and counts them again from the
// whole model, so running it twice gives what running it once gives.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "KUVentil.h"
#include "KlimaSystem.h"
#include "Plocha.h"
#include "TabulkyVykresu.h"
#include "Uloha.h"
#include "commdef.h"
#include "ptools.h"

namespace {

const double PI = 3.141592653589793;

// A number, and not the no-value.
bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// Presetting, label and designation, nominal flow of one valve position.
struct structVentilPocitany
{
    CKUVentilu* Typ;
    int DN;
    int IndexDN;
    double Nastaveni;
    const char* Popis;    // compared with table A
    const char* Oznaceni; // compared with tables D and E
    double Vn;            // compared with table D
};

// The valve count: table D first, then table E, then by the valve code.
void PocitejVentil(const structVentilPocitany& v)
{
    if (!v.Typ)
        return;
    CDNVentilu* r = v.Typ->Dej_DN(v.DN, v.IndexDN);
    if (!r)
        return;
    const char* oznaceni = v.Oznaceni ? v.Oznaceni : "";
    const char* popis = v.Popis ? v.Popis : "";
    if (r->NastaveniD.Array.Count > 0) {
        for (int i = 0; i < r->NastaveniD.Array.Count; i++) {
            CNastD* d = r->NastaveniD.Array.At(i);
            if (d && strcmp(d->Provedeni, oznaceni) == 0 && d->Vn == v.Vn) {
                d->PriznakNastaveni++;
                r->PriznakNastaveni++;
                break;
            }
        }
        return;
    }
    if (r->NastaveniE.Array.Count > 0) {
        for (int i = 0; i < r->NastaveniE.Array.Count; i++) {
            CNastE* e = r->NastaveniE.Array.At(i);
            if (e && strcmp(e->Typ, oznaceni) == 0) {
                e->PriznakNastaveni++;
                r->PriznakNastaveni++;
                break;
            }
        }
        return;
    }
    if (v.Typ->Kod == 211) {
        if (!MaHodnotu(v.Nastaveni))
            return;
        for (int i = 0; i < r->NastaveniA.Array.Count; i++) {
            CNastA* a = r->NastaveniA.Array.At(i);
            if (a && a->Np == v.Nastaveni) {
                a->Priznak++;
                r->PriznakNastaveni++;
            }
        }
    } else if (v.Typ->Kod == 126) {
        for (int i = 0; i < r->NastaveniA.Array.Count; i++) {
            CNastA* a = r->NastaveniA.Array.At(i);
            if (a && strcmp(a->Pr, popis) == 0) {
                a->Priznak++;
                r->PriznakNastaveni++;
            }
        }
    } else
        r->PriznakNastaveni++;
}

void PocitejVentilUseku(CVentil* v, bool oznacit)
{
    if (!v || !v->Typ)
        return;
    if (oznacit)
        v->Typ->PriznakNastaveni = 1;
    structVentilPocitany p = {v->Typ,           v->DN, v->IndexDN, v->Nastaveni, v->TextNastaveni,
                              v->TextNastaveni, v->Vn};
    PocitejVentil(p);
}

void PocitejPasivniPrvky(TIdPtrArray<CPasivniPrvek>& prvky)
{
    for (int i = 0; i < prvky.Array.Count; i++) {
        CPasivniPrvek* p = prvky.Array.At(i);
        if (!p || !p->TypPrvku)
            continue;
        CDNPasPrvku* r = p->TypPrvku->Dej_RadekKatalogu(p->DN, p->IndexDN);
        if (r)
            r->Pocet++;
    }
}

void PridejDelku(CDNTrubky* r, double delka)
{
    if (r && MaHodnotu(delka))
        r->PouzitaDelka += delka;
}

// Insulation of a section: metres of insulated pipe, or square metres of board insulation.
void PocitejIzolaci(CUsek* u)
{
    if (!u->TypIzolace || !u->RozmerTrubky || !MaHodnotu(u->delka))
        return;
    CDNIzolace* r = u->TypIzolace->Dej_Radek(u->RadaID, u->DNIzolace);
    if (!r)
        return;
    if (u->TypIzolace->JeUzivatelska() || r->d2 > 0.0)
        r->Mnozstvi += u->delka;
    else if (r->Rada && r->Rada->JeBezPrumeru())
        r->Mnozstvi += (u->RozmerTrubky->d1 + r->Tloustka) / 1000.0 * PI * u->delka;
}

void PocitejPotrubiUseku(CUsek* u)
{
    PridejDelku(u->RozmerTrubky, u->delka);
}

bool Vybran(const CUsek* u, int tisk)
{
    return !tisk || !(u->Priznaky & 0x400);
}

} // namespace

void CUloha::SpocitejMaterial(int tisk)
{
    CALL_STACK_MESSAGE("CUloha::SpocitejMaterial(%d)", tisk);
    // Step 1: clear.
    for (int i = 0; i < KUZak.Telesa.Array.Count; i++)
        if (CKUTelesa* t = KUZak.Telesa.Array.At(i))
            t->PocetNaSiti = t->PocetVMistnostech = 0;
    for (int i = 0; i < SkladTeles.Array.Count; i++)
        if (CKUTelesa* t = SkladTeles.Array.At(i))
            t->PocetNaSiti = t->PocetVMistnostech = 0;
    for (int i = 0; i < KUZak.Ventily.Array.Count; i++) {
        CKUVentilu* v = KUZak.Ventily.Array.At(i);
        if (!v)
            continue;
        v->PriznakNastaveni = 0;
        v->Priznaky &= ~3;
        for (int p = 0; p < Pripojky.Array.Count; p++)
            if (Pripojky.Array.At(p) && Pripojky.Array.At(p)->PouzivaVentil(v)) {
                v->Priznaky |= 1;
                break;
            }
        for (int r = 0; r < v->SeznamDN.Array.Count; r++) {
            CDNVentilu* dn = v->SeznamDN.Array.At(r);
            if (!dn)
                continue;
            dn->PriznakNastaveni = 0;
            for (int k = 0; k < dn->NastaveniA.Array.Count; k++)
                if (dn->NastaveniA.Array.At(k))
                    dn->NastaveniA.Array.At(k)->Priznak = 0;
            for (int k = 0; k < dn->NastaveniD.Array.Count; k++)
                if (dn->NastaveniD.Array.At(k))
                    dn->NastaveniD.Array.At(k)->PriznakNastaveni = 0;
            for (int k = 0; k < dn->NastaveniE.Array.Count; k++)
                if (dn->NastaveniE.Array.At(k))
                    dn->NastaveniE.Array.At(k)->PriznakNastaveni = 0;
        }
    }
    for (int i = 0; i < KUZak.PasivniPrvky.Array.Count; i++) {
        CKUPasPrvku* p = KUZak.PasivniPrvky.Array.At(i);
        for (int r = 0; p && r < p->Rozmery.Array.Count; r++)
            if (p->Rozmery.Array.At(r))
                p->Rozmery.Array.At(r)->Pocet = 0;
    }
    for (int i = 0; i < KUZak.Trubky.Array.Count; i++) {
        CKUTrubky* t = KUZak.Trubky.Array.At(i);
        for (int r = 0; t && r < t->Prumery.Array.Count; r++)
            if (t->Prumery.Array.At(r))
                t->Prumery.Array.At(r)->PouzitaDelka = 0.0;
    }
    for (int i = 0; i < KUZak.Izolace.Array.Count; i++) {
        CKUIzolace* iz = KUZak.Izolace.Array.At(i);
        for (int r = 0; iz && r < iz->Rady.Array.Count; r++) {
            CRadaIzolace* rada = iz->Rady.Array.At(r);
            for (int k = 0; rada && k < rada->Rozmery.Array.Count; k++)
                if (rada->Rozmery.Array.At(k))
                    rada->Rozmery.Array.At(k)->Mnozstvi = 0.0;
        }
    }
    for (int i = 0; i < KUZak.Cerpadla.Array.Count; i++)
        if (KUZak.Cerpadla.Array.At(i))
            KUZak.Cerpadla.Array.At(i)->Pocet = 0;
    for (int i = 0; i < KUZak.Komponenty.Array.Count; i++)
        if (KUZak.Komponenty.Array.At(i))
            KUZak.Komponenty.Array.At(i)->PocetKusu = 0.0;
    for (int i = 0; i < KUZak.Panely.Array.Count; i++)
        if (KUZak.Panely.Array.At(i))
            KUZak.Panely.Array.At(i)->PocetKusu = 0;
    for (int i = 0; i < KUPdl.Konstrukce.Array.Count; i++)
        if (KUPdl.Konstrukce.Array.At(i))
            KUPdl.Konstrukce.Array.At(i)->PolozenaPlocha = 0.0;
    for (int i = 0; i < KUPdl.Povrchy.Array.Count; i++)
        if (KUPdl.Povrchy.Array.At(i))
            KUPdl.Povrchy.Array.At(i)->PolozenaPlocha = 0.0;
    for (int i = 0; i < KUPdl.Komponenty.Array.Count; i++)
        if (KUPdl.Komponenty.Array.At(i))
            KUPdl.Komponenty.Array.At(i)->PocetKusu = 0.0;

    // Step 2: the branches.
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || (tisk && !v->Tisknout))
            continue;

        if (v->Sestava)
            for (int k = 0; k < v->Sestava->Komponenty.Array.Count; k++) {
                CKomponentRozdelovace* k2 = v->Sestava->Komponenty.Array.At(k);
                CKomponent* komponent = k2 ? dynamic_cast<CKomponent*>(k2->KUKomponent) : nullptr;
                if (komponent)
                    komponent->PocetKusu += k2->Pocet;
            }

        for (int k = 0; k < v->Pata.Prvky.Array.Count; k++) {
            CPrvekPatyVetve* p = v->Pata.Prvky.Array.At(k);
            if (!p)
                continue;
            const int d = p->typ_prvku;
            const bool ventil = (d >= 111 && d <= 117) || (d >= 121 && d <= 123) || (d >= 131 && d <= 134) ||
                                d == 139 || d == 141 || d == 142;
            if (ventil && p->kuVentilu) {
                if (p->kuVentilu->Kod == 222 || p->kuVentilu->Kod == 225) {
                    CNastD* radek = static_cast<CNastD*>(p->RadekNastaveni);
                    if (radek) {
                        radek->PriznakNastaveni++;
                        if (radek->DN)
                            radek->DN->PriznakNastaveni++;
                        p->kuVentilu->PriznakNastaveni = 1;
                    }
                } else {
                    structVentilPocitany pv = {p->kuVentilu,     p->DN,           p->indexDN, p->Nastaveni,
                                               p->TextNastaveni, p->TypNastaveni, p->Vn};
                    PocitejVentil(pv);
                }
            } else if (d == 151 && p->dnTrubky && p->delka > 0.0)
                p->dnTrubky->PouzitaDelka += p->delka;
        }

        for (int k = 0; k < v->PrivodniUseky.Array.Count; k++) {
            CUsek* u = v->PrivodniUseky.Array.At(k);
            if (!u || !Vybran(u, tisk))
                continue;
            CSpotrebic* s = u->Spotrebic;
            if (s && s->typ == 1 && s->teleso && s->teleso->KatPolozka)
                s->teleso->KatPolozka->PocetNaSiti++;
            if (s && s->typ == 6 && s->smycka && s->smycka->plocha && s->smycka->plocha->Konstrukce)
                PridejDelku(s->smycka->plocha->Konstrukce->RadekTrubky, s->smycka->Dej_Delku(1));
            if (v->typ == 6 && u->OkruhJJ) {
                CSpotrebic* sj = u->OkruhJJ->usekPrivod.Spotrebic;
                if (sj && sj->teleso && sj->teleso->KatPolozka)
                    sj->teleso->KatPolozka->PocetNaSiti++;
            }
            PocitejPotrubiUseku(u);
            if (v->typ == 6 && u->OkruhJJ) {
                PocitejPotrubiUseku(&u->OkruhJJ->usekPrivod);
                PocitejPotrubiUseku(&u->OkruhJJ->usekZpatecka);
                PocitejPotrubiUseku(&u->OkruhJJ->usekObtok);
            }
            PocitejIzolaci(u);
            PocitejVentilUseku(u->VentilUseku, true);
            for (int a = 0; a < u->AktivniPrvky.Array.Count; a++)
                PocitejVentilUseku(u->AktivniPrvky.Array.At(a), true);
            PocitejPasivniPrvky(u->PasivniPrvky);
            if (CRegSpot* r = u->RegSpot)
                for (int rp = 0; rp < 3; rp++) {
                    if (!r->Typ[rp])
                        continue;
                    if (tisk && rp < 2 && r->Typ[rp]->IndexKodu == 5 &&
                        r->Typ[rp]->Dej_DN(r->DN[rp], r->IndexDN[rp])) {
                        r->Typ[rp]->PriznakNastaveni = 1;
                        break;
                    }
                    r->Typ[rp]->PriznakNastaveni = 1;
                    structVentilPocitany pv = {
                        r->Typ[rp],           r->DN[rp],   r->IndexDN[rp], r->Nastaveni[rp],
                        r->TextNastaveni[rp], r->Text[rp], r->Vn[rp]};
                    PocitejVentil(pv);
                }
        }
        for (int k = 0; k < v->ZpatecniUseky.Array.Count; k++) {
            CUsek* u = v->ZpatecniUseky.Array.At(k);
            if (!u || !Vybran(u, tisk))
                continue;
            PocitejPotrubiUseku(u);
            PocitejIzolaci(u);
            PocitejVentilUseku(u->VentilUseku, false);
            for (int a = 0; a < u->AktivniPrvky.Array.Count; a++)
                PocitejVentilUseku(u->AktivniPrvky.Array.At(a), true);
            PocitejPasivniPrvky(u->PasivniPrvky);
        }
        if (CKUCerpadla* c = static_cast<CKUCerpadla*>(KUZak.Najdi(v->Pata.KatCerpadlo)))
            c->Pocet++;
    }

    // Step 3: the rooms, whatever the print selection.
    DelkaDilatacniPasky = DelkaDilatacniListy = 0.0;
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* ps = DataTalvek.ProvozniSkupiny.Array.At(i);
        for (int j = 0; ps && j < ps->Mistnosti.Array.Count; j++) {
            CMistnost* m = ps->Mistnosti.Array.At(j);
            if (!m)
                continue;
            if (m->DelkaDilatacniPasky > 0.0)
                DelkaDilatacniPasky += m->DelkaDilatacniPasky;
            if (m->DelkaDilatacniListy > 0.0)
                DelkaDilatacniListy += m->DelkaDilatacniListy;
            if (m->DejPlochu() > 0.0)
                for (int k = 0; k < m->Plochy.Array.Count; k++) {
                    CPlocha* p = m->Plochy.Array.At(k);
                    if (!p || !MaHodnotu(p->Plocha))
                        continue;
                    if (p->Konstrukce)
                        p->Konstrukce->PolozenaPlocha += p->Plocha;
                    if (p->Povrch)
                        p->Povrch->PolozenaPlocha += p->Plocha;
                }
            for (int k = 0; k < m->Telesa.Array.Count; k++) {
                CTeleso* t = m->Telesa.Array.At(k);
                if (t && t->KatPolozka)
                    t->KatPolozka->PocetVMistnostech++;
            }
            for (int k = 0; k < m->Panely.Array.Count; k++) {
                CPanel* p = m->Panely.Array.At(k);
                if (p && !(p->Priznaky & 0x4) && p->Polozka)
                    p->Polozka->PocetKusu++;
            }
        }
    }

    // Step 4: floor-heating components that do not come from the component catalogue.
    for (int i = 0; i < KUPdl.Komponenty.Array.Count; i++) {
        CKomponent* k = KUPdl.Komponenty.Array.At(i);
        if (!k || k->CisloC != 0)
            continue;
        for (int j = 0; j < KUPdl.Konstrukce.Array.Count; j++) {
            CKonstrukce* kon = KUPdl.Konstrukce.Array.At(j);
            for (int l = 0; kon && l < kon->Komponenty.Array.Count; l++) {
                CKomponent* kk = kon->Komponenty.Array.At(l);
                if (kk && kk->CisloA == k->CisloA && kk->PolozkaCislo == k->PolozkaCislo &&
                    kk->ModelCislo == k->ModelCislo)
                    k->PocetKusu += kon->PolozenaPlocha;
            }
        }
    }

    SpocitejSkladTeles();
    SpocitejTvarovky();
}

void CUloha::SpocitejSkladTeles()
{
    for (int i = 0; i < SkladTeles.Array.Count; i++)
        if (CKUTelesa* t = SkladTeles.Array.At(i))
            t->PocetNaSiti = t->PocetVMistnostech = 0;
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int k = 0; v && k < v->PrivodniUseky.Array.Count; k++) {
            CUsek* u = v->PrivodniUseky.Array.At(k);
            CSpotrebic* s = u ? u->Spotrebic : nullptr;
            if (!s || s->typ != 1 || !s->teleso || !s->teleso->KatPolozka)
                continue;
            for (int j = 0; j < SkladTeles.Array.Count; j++) {
                CKUTelesa* t = SkladTeles.Array.At(j);
                if (t && t->KatUdaje == s->teleso->KatPolozka->KatUdaje) {
                    t->PocetNaSiti++;
                    break;
                }
            }
        }
    }
}

void CUloha::SpocitejTvarovky()
{
    for (int i = 0; i < KUZak.Tvarovky.Array.Count; i++) {
        CKUTvarovky* t = KUZak.Tvarovky.Array.At(i);
        for (int r = 0; t && r < t->Polozky.Array.Count; r++) {
            CDNTvarovky* radek = t->Polozky.Array.At(r);
            if (!radek)
                continue;
            radek->Pocet = 0;
            for (int s = 0; s < TvarovkySpec.Array.Count; s++) {
                CTvarovkaSpec* spec = TvarovkySpec.Array.At(s);
                if (spec && spec->Radek == radek)
                    radek->Pocet += spec->Pocet;
            }
        }
    }
}

// ---- The report's pipe lengths --------------------------------------------------------------------

namespace {

void NulujDelkyTrubek(CKUZak& kuzak)
{
    for (int i = 0; i < kuzak.Trubky.Array.Count; i++) {
        CKUTrubky* t = kuzak.Trubky.Array.At(i);
        for (int r = 0; t && r < t->Prumery.Array.Count; r++)
            if (t->Prumery.Array.At(r))
                t->Prumery.Array.At(r)->PouzitaDelka = 0.0;
    }
}

bool JeSmycky(const CUsek* u)
{
    return u && u->Spotrebic && u->Spotrebic->typ == 6;
}

} // namespace

// The pipes without the floor-heating loops.
void CUloha::SpocitejDelkyTrubek(int tisk)
{
    NulujDelkyTrubek(KUZak);
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || (tisk && !v->Tisknout))
            continue;
        for (int k = 0; k < v->Pata.Prvky.Array.Count; k++) {
            CPrvekPatyVetve* p = v->Pata.Prvky.Array.At(k);
            if (p && p->typ_prvku == 151 && p->dnTrubky)
                p->dnTrubky->PouzitaDelka += p->delka;
        }
        for (int k = 0; k < v->PrivodniUseky.Array.Count; k++) {
            CUsek* u = v->PrivodniUseky.Array.At(k);
            if (!u || !Vybran(u, tisk) || JeSmycky(u))
                continue;
            PocitejPotrubiUseku(u);
            if (v->typ == 6 && u->OkruhJJ) {
                PocitejPotrubiUseku(&u->OkruhJJ->usekPrivod);
                PocitejPotrubiUseku(&u->OkruhJJ->usekZpatecka);
                PocitejPotrubiUseku(&u->OkruhJJ->usekObtok);
            }
        }
        for (int k = 0; k < v->ZpatecniUseky.Array.Count; k++) {
            CUsek* u = v->ZpatecniUseky.Array.At(k);
            if (!u || !Vybran(u, tisk) || JeSmycky(u->Protejsi) || JeSmycky(u->Protejsi2))
                continue;
            PocitejPotrubiUseku(u);
        }
    }
}

// Only the floor-heating loops: the pipe laid in the area, the loop's own connection and its
// return partner.
void CUloha::SpocitejDelkyTrubekSmycek(int tisk)
{
    NulujDelkyTrubek(KUZak);
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || (tisk && !v->Tisknout))
            continue;
        for (int k = 0; k < v->PrivodniUseky.Array.Count; k++) {
            CUsek* u = v->PrivodniUseky.Array.At(k);
            if (!u || !Vybran(u, tisk) || !JeSmycky(u))
                continue;
            CSmycka* s = u->Spotrebic->smycka;
            if (!s || !s->plocha || !s->plocha->Konstrukce || !s->plocha->Konstrukce->RadekTrubky)
                continue;
            PridejDelku(s->plocha->Konstrukce->RadekTrubky, s->Dej_Delku(1));
            PocitejPotrubiUseku(u);
            if (u->Protejsi && u->Protejsi->RozmerTrubky)
                PocitejPotrubiUseku(u->Protejsi);
            else if (u->Protejsi2 && u->Protejsi2->RozmerTrubky)
                PocitejPotrubiUseku(u->Protejsi2);
        }
    }
}

// ---- Queries of the pages and the report ---------------------------------------------------------

int CUloha::JeIzolacePouzita(const CKUIzolace* typ)
{
    if (!typ)
        return 0;
    for (int i = 0; i < Pripojky.Array.Count; i++) {
        CPripojka* p = Pripojky.Array.At(i);
        if (p && (p->IzolaceP == typ || p->IzolaceZ == typ))
            return 1;
    }
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int k = 0; v && k < v->Izolace.Array.Count; k++)
            if (v->Izolace.Array.At(k) && v->Izolace.Array.At(k)->KatUdaje == typ->KatUdaje)
                return 1;
    }
    return typ->JePouzita() ? 1 : 0;
}

int CUloha::JeTrubkaPouzita(const CKUTrubky* typ)
{
    if (!typ)
        return 0;
    if (DataTalvek.MaSmycky())
        for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
            CProvozniSkupina* ps = DataTalvek.ProvozniSkupiny.Array.At(i);
            for (int j = 0; ps && j < ps->Mistnosti.Array.Count; j++) {
                CMistnost* m = ps->Mistnosti.Array.At(j);
                for (int k = 0; m && k < m->Plochy.Array.Count; k++) {
                    CPlocha* p = m->Plochy.Array.At(k);
                    if (p && p->Konstrukce && p->Konstrukce->Trubka == typ)
                        return 1;
                }
            }
        }
    for (int i = 0; i < Pripojky.Array.Count; i++) {
        CPripojka* p = Pripojky.Array.At(i);
        if (p && (p->TrubkaP == typ || p->TrubkaZ == typ))
            return 1;
    }
    if (HydraulickyOkruh.PouzivaTrubku(typ))
        return 1;
    for (int i = 0; i < Vetve.Array.Count; i++)
        if (Vetve.Array.At(i) && Vetve.Array.At(i)->Trubka == typ)
            return 1;
    return typ->JePouzita() ? 1 : 0;
}

int CUloha::JeVentilPouzit(CKUVentilu* typ)
{
    if (!typ)
        return 0;
    typ->Priznaky &= ~3;
    for (int i = 0; i < Pripojky.Array.Count; i++)
        if (Pripojky.Array.At(i) && Pripojky.Array.At(i)->PouzivaVentil(typ)) {
            typ->Priznaky |= 1;
            return 1;
        }
    if (HydraulickyOkruh.PouzivaVentil(typ)) {
        typ->Priznaky |= 2;
        return 1;
    }
    return typ->MaNastaveni() ? 1 : 0;
}

int CUloha::MaVentilPaty()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int k = 0; v && k < v->Pata.Prvky.Array.Count; k++)
            if (v->Pata.Prvky.Array.At(k) && v->Pata.Prvky.Array.At(k)->Kat.ClassID == 14821)
                return 1;
    }
    return 0;
}

int CUloha::MaPrvekPaty111az116()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int k = 0; v && k < v->Pata.Prvky.Array.Count; k++) {
            CPrvekPatyVetve* p = v->Pata.Prvky.Array.At(k);
            if (p && p->typ_prvku >= 111 && p->typ_prvku <= 116)
                return 1;
        }
    }
    return 0;
}

int CUloha::MaPartnerskyVentil()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int k = 0; v && k < v->Pata.Prvky.Array.Count; k++) {
            CPrvekPatyVetve* p = v->Pata.Prvky.Array.At(k);
            if (p && (p->typ_prvku == 131 || p->typ_prvku == 132))
                return 1;
        }
    }
    return 0;
}

int CUloha::MaVentilUseku()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int strana = 0; v && strana < 2; strana++) {
            TIdPtrArray<CUsek>& useky = strana ? v->ZpatecniUseky : v->PrivodniUseky;
            for (int k = 0; k < useky.Array.Count; k++) {
                CUsek* u = useky.Array.At(k);
                if (u && u->VentilUseku && u->VentilUseku->Velikost)
                    return 1;
            }
        }
    }
    return 0;
}

int CUloha::MaSpotrebicSHodnotou()
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int k = 0; v && k < v->PrivodniUseky.Array.Count; k++) {
            CUsek* u = v->PrivodniUseky.Array.At(k);
            if (u && u->Spotrebic && u->Spotrebic->pomocneCislo > 0)
                return 1;
        }
    }
    return 0;
}

int CUloha::MaSmyckuSeSkladbou(int vyber)
{
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || (vyber && !v->Tisknout))
            continue;
        for (int k = 0; k < v->PrivodniUseky.Array.Count; k++) {
            CUsek* u = v->PrivodniUseky.Array.At(k);
            if (!u || !Vybran(u, vyber) || !JeSmycky(u))
                continue;
            CSmycka* s = u->Spotrebic->smycka;
            if (s && s->plocha && s->plocha->Konstrukce && s->plocha->Konstrukce->RadekTrubky)
                return 1;
        }
    }
    return 0;
}

// ---- Distributor assemblies as plain records ----------------------------------------------------

TDirectArray<void*> ZaznamySestav(4, 4);

void VyprazdniZaznamySestav()
{
    for (int i = 0; i < ZaznamySestav.Count; i++)
        delete static_cast<structSestavaRoz*>(ZaznamySestav.At(i));
    ZaznamySestav.DeleteAll();
    ZaznamySestav.ResetState();
}

TDirectArray<void*>* CUloha::Dej_SestavyRozdelovacu()
{
    VyprazdniZaznamySestav();
    for (int i = 0; i < SestavyRozdelovacu.Array.Count; i++) {
        CSestavaRozdelovace* s = SestavyRozdelovacu.Array.At(i);
        if (!s)
            continue;
        structSestavaRoz* z = new structSestavaRoz;
        z->Id = s->Id;
        z->Cislo = s->UdajA;
        z->Nazev = s->Nazev;
        for (int k = 0; k < s->Komponenty.Array.Count; k++) {
            CKomponentRozdelovace* kr = s->Komponenty.Array.At(k);
            if (!kr)
                continue;
            structKomponent* zk = new structKomponent;
            if (CKomponent* kat = dynamic_cast<CKomponent*>(kr->KUKomponent)) {
                zk->Cislo = kat->CisloA;
                zk->ModelID = kat->ModelCislo;
                zk->PolozkaID = kat->PolozkaCislo;
                zk->ObjCislo = kat->ObjCislo;
                zk->Popis = kat->Popis;
                zk->Typ = kat->Typ;
                zk->Rozmer = kat->Rozmer;
                zk->Znacka = kat->Znacka;
                zk->CisloD = kat->CisloD;
                zk->RealE = kat->RealE;
                zk->Mena = kat->Mena;
                zk->Cena = kat->Cena;
            }
            zk->Pocet = kr->Pocet;
            z->Komponenty.Add(zk);
        }
        ZaznamySestav.Add(z);
    }
    return &ZaznamySestav;
}

CAbstractUloha* CUloha::NastavSestavyRozdelovacu(const TDirectArray<void*>& zaznamy)
{
    CALL_STACK_MESSAGE("CUloha::NastavSestavyRozdelovacu()");
    SestavyRozdelovacu.Array.DeleteAll();
    SestavyRozdelovacu.Array.ResetState();
    for (int i = 0; i < zaznamy.Count; i++) {
        const structSestavaRoz* z = static_cast<const structSestavaRoz*>(zaznamy.At(i));
        if (!z)
            continue;
        CSestavaRozdelovace* s = new CSestavaRozdelovace;
        s->Id = z->Id;
        s->UdajA = z->Cislo;
        s->Nazev = z->Nazev;
        for (int k = 0; k < z->Komponenty.Count; k++) {
            const structKomponent* zk = z->Komponenty.At(k);
            if (!zk)
                continue;
            structKatUdaje kat;
            kat.ClassID = 14950;
            kat.ModelID = zk->ModelID;
            kat.PolozkaID = zk->PolozkaID;
            CKomponent* komponent = static_cast<CKomponent*>(KUZak.Najdi(kat));
            if (!komponent) {
                komponent = new CKomponent;
                komponent->CisloA = zk->Cislo;
                komponent->ModelCislo = zk->ModelID;
                komponent->PolozkaCislo = zk->PolozkaID;
                komponent->ObjCislo = zk->ObjCislo;
                komponent->Popis = zk->Popis;
                komponent->Typ = zk->Typ;
                komponent->Rozmer = zk->Rozmer;
                komponent->Znacka = zk->Znacka;
                komponent->CisloD = zk->CisloD;
                komponent->RealE = zk->RealE;
                komponent->Mena = zk->Mena;
                komponent->Cena = zk->Cena;
                komponent->KatUdaje = kat;
                if (!KUZak.Zarad(komponent)) {
                    delete komponent;
                    continue;
                }
                Zmeneno = 1;
            }
            komponent->KatUdaje = kat;
            CKomponentRozdelovace* kr = new CKomponentRozdelovace(kat);
            kr->Pocet = zk->Pocet;
            s->Komponenty.Array.Add(kr);
        }
        SestavyRozdelovacu.Array.Add(s);
    }
    for (int i = 0; i < SestavyRozdelovacu.Array.Count; i++) {
        CSestavaRozdelovace* s = SestavyRozdelovacu.Array.At(i);
        for (int k = 0; s && k < s->Komponenty.Array.Count; k++)
            if (s->Komponenty.Array.At(k))
                s->Komponenty.Array.At(k)->KUKomponent = KUZak.Najdi(s->Komponenty.Array.At(k)->Kat);
    }
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        v->Sestava = nullptr;
        for (int k = 0; v->IdSestavy != 0 && k < SestavyRozdelovacu.Array.Count; k++)
            if (SestavyRozdelovacu.Array.At(k) && SestavyRozdelovacu.Array.At(k)->Id == v->IdSestavy) {
                v->Sestava = SestavyRozdelovacu.Array.At(k);
                break;
            }
    }
    return this;
}

// ---- Distributor outlets --------------------------------------------------------------------

void CUloha::DejVyvodyRozdelovacu(TIndirectArray<structVyvodRozdelovace>& seznam)
{
    CALL_STACK_MESSAGE("CUloha::DejVyvodyRozdelovacu()");
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v || !(v->typ == 0 || v->typ == 3 || v->typ == 4 || v->typ == 5))
            continue;
        if (v->Kapalina)
            v->ro = v->Kapalina->Dej_ro(v->tw1);

        CUsek* prvni = v->Dej_PrvniUsek();
        if (!prvni || prvni->Nasledujici.Count <= 1)
            continue;
        structVyvodRozdelovace* hlava = new structVyvodRozdelovace;
        hlava->Popis.Format("Rozdělovač větve V%d", v->cislo);
        seznam.Add(hlava);

        for (int j = 0; j < prvni->Nasledujici.Count; j++) {
            CUsek* u = prvni->Nasledujici.At(j);
            if (!u)
                continue;
            structVyvodRozdelovace* r = new structVyvodRozdelovace;
            r->Druh = 1;
            r->Popis = "Vývod";
            r->CisloVyvodu = u->Udaj1 ? u->Udaj1 : j + 1;
            r->CisloUseku = u->cislo;
            if (u->RozmerTrubky) {
                if (u->TypTrubky)
                    r->Trubka = u->TypTrubky->NazevTypu;
                r->DN = u->RozmerTrubky->DN;
            }
            if (u->VentilUseku && u->VentilUseku->Velikost) {
                if (u->VentilUseku->Velikost->Typ)
                    r->Ventil = u->VentilUseku->Velikost->Typ->OznaceniTypu;
                r->kvVentilu = u->VentilUseku->kv;
                r->dpVentilu = u->VentilUseku->dp;
            }
            r->M = u->Dej_Prutok();
            r->w = u->Dej_Rychlost();
            if (MaHodnotu(u->tZacatek)) {
                r->tVstup = u->tZacatek;
                CUsek* z = u->DejProtejsi();
                if (z && MaHodnotu(z->tk))
                    r->Spad = fabs(r->tVstup - z->tk);
            }
            int nejvetsi = 0;
            for (int k = 0; k < v->PrivodniUseky.Array.Count; k++) {
                CUsek* s = v->PrivodniUseky.Array.At(k);
                if (!s || !s->Spotrebic || !s->ProchaziUsekem(u))
                    continue;
                const int dp = s->Dej_dpDoUseku(u->cislo);
                if (dp > nejvetsi)
                    nejvetsi = dp;
            }
            r->dpVyvodu = nejvetsi;
            seznam.Add(r);
        }
    }
}

void NaplnVyvodyRozdelovacu(CUloha* uloha, TIndirectArray<CVyvodRozdelovace>& seznam)
{
    if (!uloha)
        return;
    TIndirectArray<structVyvodRozdelovace> radky(10, 10, 1);
    uloha->DejVyvodyRozdelovacu(radky);
    for (int i = 0; i < radky.Count; i++) {
        const structVyvodRozdelovace* r = radky.At(i);
        CVyvodRozdelovace* t = new CVyvodRozdelovace;
        t->Druh = r->Druh;
        t->Text = r->Popis;
        t->CisloVyvodu = r->CisloVyvodu;
        t->CisloUseku = r->CisloUseku;
        t->OznaceniVentilu = r->Ventil;
        t->kv = r->kvVentilu;
        t->Dpve = r->dpVentilu;
        t->Trubka = r->Trubka;
        t->DN = r->DN;
        t->M = r->M;
        t->w = r->w;
        t->tw1 = r->tVstup;
        t->Dt = r->Spad;
        t->Dpvy = r->dpVyvodu;
        seznam.Add(t);
    }
}
