// The reference zones of a zone: its elements copied, re-labelled and merged for the
// reference building, the glazing limited to half of each wall group, and the reference sums
// and limits.
#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"

namespace {

const char* const OznaceniStena = "10stena";
const char* const OznaceniVypln = "50vypln";
const char* const OznaceniVypln50 = "50vypln50";

bool MaOznaceni(const CBaseKonstrukceENB* e, const char* text) { return strcmp(e->DejOznaceni(), text) == 0; }

double Plocha(const CBaseKonstrukceENB* e, int v) { return e->DejRedukovanouPlochu(v); }

void NastavPlochu(CKonstrukceZonyENB* k, int v, double a)
{
    if (v)
        k->NastavRedukovanouPlochuV2(a);
    else
        k->NastavRedukovanouPlochuV1(a);
}

// The largest window (the first of the largest) moves just after the last window.
void PosunNejvetsiOkno(CSeznamSloucenychKonstrukciRZ& seznam, int v)
{
    int nejvetsi = -1, posledni = -1;
    double maximum = 0.0;
    for (int i = 0; i < seznam.Count; i++)
    {
        const CBaseKonstrukceENB* e = seznam.At(i);
        if (e == nullptr || !MaOznaceni(e, OznaceniVypln)) continue;
        if (nejvetsi < 0 || Plocha(e, v) > maximum)
        {
            nejvetsi = i;
            maximum = Plocha(e, v);
        }
        posledni = i;
    }
    if (nejvetsi < 0 || nejvetsi >= posledni) return;
    CBaseKonstrukceENB* okno = seznam.At(nejvetsi);
    seznam.Detach(nejvetsi);
    // After the removal the last window stands one place earlier.
    if (posledni >= seznam.Count)
        seznam.Add(okno);
    else
        seznam.Insert(posledni, okno);
}

// Glazing above half of the wall group goes into an element of its own with U_N,20 = 0.3.
void OmezZaskleni(CSeznamSloucenychKonstrukciRZ& seznam, int v)
{
    double W = 0.0, G = 0.0;
    bool testovano = false, rozdeleno = false;
    CKonstrukceZonyENB* okno = nullptr;
    CKonstrukceZonyENB* x = nullptr;
    int index = -1;
    auto test = [&](int i) {
        if (G > (W + G) / 2.0 && !rozdeleno && okno != nullptr)
        {
            const double prebytek = G - (W + G) / 2.0;
            x = new CKonstrukceZonyENB(*okno);
            x->NastavOznaceni(OznaceniVypln50);
            NastavPlochu(x, v, prebytek);
            x->UNRef = 0.3;
            NastavPlochu(okno, v, Plocha(okno, v) - prebytek);
            index = i;
            rozdeleno = true;
        }
        testovano = true;
    };
    const int posledni = seznam.Count - 1;
    for (int i = 0; i < seznam.Count; i++)
    {
        CKonstrukceZonyENB* e = dynamic_cast<CKonstrukceZonyENB*>(seznam.At(i));
        if (e == nullptr) continue;
        if (MaOznaceni(e, OznaceniStena))
            W += Plocha(e, v);
        else if (MaOznaceni(e, OznaceniVypln))
        {
            G += Plocha(e, v);
            okno = e;
            if (i == posledni) test(i);
        }
        else
        {
            if (!testovano) test(i);
            if (e->DejTyp() == TYP_VYPLN_ZA_STRECHOU) e->NastavTypKonstrukce(TYP_PRUSVITNA_VYPLN);
        }
    }
    if (x != nullptr)
    {
        if (index == posledni)
            seznam.Add(x);
        else
            seznam.Insert(index, x);
    }
}

}  // namespace

double CZonaENB::DejRedukciSousedniZony(double U, int varianta) const
{
    double h, s;
    if (TypZony == TYP_ZONY_E)
    {
        h = varianta ? HCelkemV2 : HCelkemV1;
        s = SumaOdSousednich(7);
    }
    else if (TypZony == TYP_ZONY_NZ)
    {
        h = varianta ? HCelkemZeminaV2 : HCelkemZeminaV1;
        s = SumaOdSousednich(8);
    }
    else
        return 0.0;
    return h + s != 0.0 ? h / (h + s) * U : 0.0;
}

int CZonaENB::VytvorReferencniZonuDolvit(int priznak)
{
    CALL_STACK_MESSAGE("CZonaENB::VytvorReferencniZonuDolvit()");
    CZakazkaENB* d = DejDokument();
    if (priznak != 0 && d != nullptr) d->AktivniVarianta = 0;
    AktualizujRedukovanouPlochu(1);
    ReferencniZony.Array.DeleteAll();
    const int variantaVypoctu = d != nullptr ? d->VariantaVypoctu : 0;

    for (int s = 0; s <= 1; s++)
    {
        CReferencniZona* r = new CReferencniZona(HodnotitJako);
        r->RozsahRZ = s;
        if (ReferencniZony.Array.Add(r) < 0)
        {
            delete r;
            break;
        }
        r->Zona = this;
        r->TeplotaRefInt = (int)TeplotaVnitrni;
        r->TeplotaRef = TeplotaVnitrni;
        r->ChybiUN = r->ChybiZemina = 0;
        r->ObjemRef = ObjemZony;
        PlochaKonstrukciRef1 = PlochaKonstrukciRef2 = 0.0;

        for (int i = 0; i < Konstrukce.Array.Count; i++)
        {
            CBaseKonstrukceENB* e = Konstrukce.Array.At(i);
            if (e == nullptr) continue;
            if (s == 1 && e->DejProstredi() == PROSTREDI_VNITRNI) continue;
            e->NastavCisloZony(CisloZony);
            if (e->DejBV1() > 0.0)
            {
                PlochaKonstrukciRef1 += e->DejRedukovanouPlochuV1();
                PlochaKonstrukciRef2 += e->DejRedukovanouPlochuV2();
                if (e->DejRedukovanouPlochuV1() != e->DejRedukovanouPlochuV2() || e->DejUV1() != e->DejUV2())
                    r->VariantyRuzne = 1;
            }
            r->KonstrukceZony.Add(e);
            const CDefKonstrukce* typ = e->DejKonstrukciBudovy();
            if (e->DejDruh() == 1 && e->DejProstredi() == PROSTREDI_ZEMINA && typ != nullptr &&
                (typ->UNekvZadano == 0 || typ->UNekv == 0.0))
                r->ChybiZemina = 1;
        }

        AktualizujRedukovanouPlochu(s == 1 ? 1 : 0);
        r->PlochaZony[0] = PlochaHranice1;
        r->PlochaZony[1] = PlochaHranice2;
        r->HZony[0] = PlochaHranice1 * PrirazkaUem1 + HTKonstrukceV1 + HTZeminaV1;
        r->HZony[1] = PlochaHranice2 * PrirazkaUem2 + HTKonstrukceV2 + HTZeminaV2;
        r->PlochaZirizuzRef = PlochaZirizuz;

        // Labelling and copying.
        bool zaStrechou = false;
        for (int i = 0; i < r->KonstrukceZony.Count; i++)
        {
            CBaseKonstrukceENB* e = r->KonstrukceZony.At(i);
            if (e == nullptr || e->DejDruh() == 2) continue;
            CKonstrukceZonyENB* c = new CKonstrukceZonyENB(*e);
            if (c->DejProstredi() == PROSTREDI_VNEJSI)
            {
                switch (c->DejTyp())
                {
                case TYP_STENA:
                    c->NastavOznaceni(OznaceniStena);
                    zaStrechou = false;
                    break;
                case TYP_NEPRUSVITNA_VYPLN:
                    c->NastavOznaceni(OznaceniStena);
                    break;
                case TYP_STRECHA:
                    zaStrechou = true;
                    break;
                case TYP_PRUSVITNA_VYPLN:
                    if (zaStrechou)
                        c->NastavTypKonstrukce(TYP_VYPLN_ZA_STRECHOU);
                    else
                        c->NastavOznaceni(OznaceniVypln);
                    break;
                default:
                    break;
                }
            }
            CKonstrukceZonyENB* c2 = new CKonstrukceZonyENB(*c);
            r->KonstrukceRefV1.ZaradV1(c);
            r->KonstrukceRefV2.ZaradV2(c2);
        }

        for (int v = 0; v <= 1; v++)
        {
            CSeznamSloucenychKonstrukciRZ& seznam = r->KonstrukceRef(v);
            PosunNejvetsiOkno(seznam, v);
            OmezZaskleni(seznam, v);
            // Reference values of each copy.
            for (int i = 0; i < seznam.Count; i++)
            {
                CKonstrukceZonyENB* e = dynamic_cast<CKonstrukceZonyENB*>(seznam.At(i));
                if (e == nullptr) continue;
                const bool vypln50 = MaOznaceni(e, OznaceniVypln50);
                double& bRef = v ? e->BRef2 : e->BRef1;
                double& uekvRef = v ? e->UekvRef2 : e->UekvRef1;
                double& pomerRef = v ? e->PomerRef2 : e->PomerRef1;
                const double b = e->DejB(v);
                bRef = b;
                if (!vypln50) e->UNRef = 0.0;
                uekvRef = 0.0;
                pomerRef = 0.0;
                const CDefKonstrukce* typ = e->DejKonstrukciBudovy();
                if (typ != nullptr)
                {
                    double u = 0.0;
                    if (typ->DejUekv(&u, v))
                        uekvRef = u;
                    else if (e->DejCisloSousedniZony() > 0 && d != nullptr)
                    {
                        AktualizujRedukovanouPlochu(0);
                        const CZonaENB* k = d->SeznamZon.DejZonu(e->DejCisloSousedniZony());
                        if (k != nullptr && (k->TypZony == TYP_ZONY_E || k->TypZony == TYP_ZONY_NZ))
                            uekvRef = k->DejRedukciSousedniZony(typ->DejUN20(), v);
                    }
                    if (!vypln50) e->UNRef = typ->DejUN20();
                    if (e->UNRef != 0.0) pomerRef = uekvRef / e->UNRef;
                    if (e->UNRef == 0.0 || e->UNRef == 0.38) r->ChybiUN = 1;
                    const int typK = e->DejTyp();
                    const bool venkovniStenaNeboVypln =
                        e->DejProstredi() == PROSTREDI_VNEJSI &&
                        (typK == TYP_STENA || typK == TYP_PRUSVITNA_VYPLN || typK == TYP_NEPRUSVITNA_VYPLN);
                    if (!venkovniStenaNeboVypln) bRef = pomerRef > 0.0 ? pomerRef : b;
                }
                const double prispevek = Plocha(e, v) * bRef * e->UNRef;
                if (bRef >= 0.0 && b > 0.0) r->PlochaRef[v] += Plocha(e, v);
                if (prispevek > 0.0) r->HNT[v] += prispevek;
            }
            if (r->ObjemRef > 0.0) r->AV[v] = r->PlochaRef[v] / r->ObjemRef;
            r->PlochaUem[v] = r->PlochaRef[v];
            if (r->PlochaUem[v] > 0.0) r->UemN20[v] = r->HNT[v] / r->PlochaUem[v] + 0.02;
        }

        // e1 from the internal temperature: whole degrees before the variant VV6.
        double theta;
        bool jednotkovy;
        if (variantaVypoctu < 4)
        {
            theta = r->TeplotaRefInt;
            jednotkovy = theta >= 18.0 && theta <= 22.0;
        }
        else
        {
            theta = r->TeplotaRef;
            jednotkovy = theta >= 18.0 && (d->VypocetNZEB || theta <= 22.0);
        }
        if (jednotkovy)
            r->E1 = 1.0;
        else if (theta != 4.0)
            r->E1 = fabs(16.0 / (theta - 4.0));

        for (int v = 0; v <= 1; v++)
        {
            switch (r->HodnotitJakoRZ)
            {
            case 0:
                r->MaxUemN20[v] = 0.5;
                r->UemRefZ[v] = (0.8 * r->UemN20[v] < 0.5 ? 0.8 * r->UemN20[v] : 0.5) * r->E1;
                break;
            case 1:
                r->MaxUemN20[v] = r->UemRefZ[v] = r->DejUemOmezene(v, 0.8);
                break;
            default:
                r->MaxUemN20[v] = r->UemRefZ[v] = r->UemN20[v] * r->E1;
                break;
            }
        }
    }

    if (priznak != 0 && d != nullptr) d->AktivniVarianta = 1;
    AktualizujRedukovanouPlochu(variantaVypoctu >= 5 ? 1 : 0);
    return 1;
}
