// Reduced boundary areas of a zone, its heat-transfer coefficients through constructions and
// ground, the sums towards adjacent zones, and the small zone queries built on them.
#include <math.h>
#include <stdio.h>

#include "CallStack.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"
#include "afxseams.h"
#include "trace.h"

namespace {

// The no-value or a NaN in an entered dimension.
bool NeniCislo(double x) { return isnan(x) || IsNoValue(x); }

// The element's active heat transfer (without and with the ground) for the active variant.
double AktivniH(const CBaseKonstrukceENB* e, int v2) { return v2 ? e->DejHV2() : e->DejHV1(); }
double AktivniHZemina(const CBaseKonstrukceENB* e, int v2) { return v2 ? e->DejHZeminaV2() : e->DejHZeminaV1(); }

}  // namespace

int CZonaENB::AktualizujRedukovanouPlochu(int priznak)
{
    CALL_STACK_MESSAGE("CZonaENB::AktualizujRedukovanouPlochu(%d)", priznak);
    PlochaHranice1 = PlochaHranice2 = 0.0;
    HTKonstrukce = HTZemina = 0.0;
    HTKonstrukceV2 = HTZeminaV2 = 0.0;
    HTKonstrukceV1 = HTZeminaV1 = 0.0;
    SumyHi.Array.DeleteAll();
    CZakazkaENB* dokument = DejDokument();
    CSeznamZonENB* zony = dokument != nullptr ? &dokument->SeznamZon : nullptr;
    if (zony != nullptr) zony->VynulujSumyOdSousednich();
    const int v2 = dokument != nullptr && dokument->AktivniVarianta != 0;

    CKonstrukceZonyENB* nosna = nullptr;
    bool zapornaPlocha = false;

    // Closing the open carrying construction adds its own heat transfer.
    auto uzavri = [&]() {
        if (nosna == nullptr) return;
        CKonstrukceZonyENB* w = nosna;
        nosna = nullptr;
        if (w->DejBV2() > 0.0)
        {
            HTKonstrukceV2 += w->DejHV2();
            HTZeminaV2 += w->DejHZeminaV2();
        }
        if (w->DejBV1() > 0.0)
        {
            HTKonstrukceV1 += w->DejHAlternativniV1();
            HTZeminaV1 += w->DejHZeminaAlternativniV1();
        }
        if (w->DejB(v2) > 0.0)
        {
            HTKonstrukce += AktivniH(w, v2);
            HTZemina += AktivniHZemina(w, v2);
        }
        if (w->DejRedukovanouPlochuV1() < 0.0 || w->DejRedukovanouPlochuV2() < 0.0) zapornaPlocha = true;
    };

    for (int i = 0; i < Konstrukce.Array.Count; i++)
    {
        CBaseKonstrukceENB* e = Konstrukce.Array.At(i);
        if (e == nullptr) continue;
        CDefKonstrukce* typ = e->DejKonstrukciBudovy();
        if (typ == nullptr) continue;
        if (e->DejDruh() != 1)
        {
            // A linear link ends the carrying construction before it.
            uzavri();
            CVazbaENB* vazba = dynamic_cast<CVazbaENB*>(e);
            if (vazba != nullptr)
            {
                vazba->PsiV1 = typ->DejUV1();
                vazba->PsiV2 = typ->DejUV2();
            }
            HTKonstrukceV2 += e->DejHV2();
            HTZeminaV2 += e->DejHZeminaV2();
            HTKonstrukceV1 += e->DejHAlternativniV1();
            HTZeminaV1 += e->DejHZeminaAlternativniV1();
            HTKonstrukce += AktivniH(e, v2);
            HTZemina += AktivniHZemina(e, v2);
            continue;
        }
        CKonstrukceZonyENB* k = static_cast<CKonstrukceZonyENB*>(e);
        if (priznak == 1 && k->DejProstredi() == PROSTREDI_VNITRNI) continue;
        CZonaENB* soused = nullptr;
        if (zony != nullptr && k->DejCisloSousedniZony() > 0) soused = zony->DejZonu(k->DejCisloSousedniZony());

        if (typ->DejDruh() == 1)
        {
            uzavri();
            nosna = k;
            if (NeniCislo(k->XV1)) k->XV1 = 0.0;
            if (NeniCislo(k->YV1)) k->YV1 = 0.0;
            k->PrepocitejPlochuV1();
            k->NastavPocetVyplniV1(0);
            k->NastavPocetVyplniV2(0);
            if (NeniCislo(k->XV2)) k->XV2 = k->XV1;
            if (NeniCislo(k->YV2)) k->YV2 = k->YV1;
            k->PrepocitejPlochuV2();
            if (k->DejBV1() > 0.0) PlochaHranice1 += k->DejRedukovanouPlochuV1();
            if (k->DejBV2() > 0.0) PlochaHranice2 += k->DejRedukovanouPlochuV2();
            if (soused != nullptr)
            {
                soused->CisloZapisujiciZony = CisloZony;
                const double a1 = k->DejRedukovanouPlochuV1();
                const double a2 = k->DejRedukovanouPlochuV2();
                const double x = k->DejHodnotuPlochy();
                switch (soused->TypZony)
                {
                case TYP_ZONY_E:
                    soused->SumaOdSousednich(1) += typ->DejUV1() * a1;
                    soused->SumaOdSousednich(2) += typ->DejUAlternativni() * a1;
                    soused->SumaOdSousednich(3) += typ->DejUV2() * a2;
                    soused->SumaOdSousednich(5) += a1;
                    soused->SumaOdSousednich(7) += x * a1;
                    break;
                case TYP_ZONY_NZ:
                    soused->SumaOdSousednich(4) += typ->DejUV1() * a1;
                    soused->SumaOdSousednich(6) += a1;
                    soused->SumaOdSousednich(8) += x * a1;
                    break;
                case TYP_ZONY_POSUZOVANA:
                    if (k->DejProstredi() == PROSTREDI_VYTAPENA)
                    {
                        const double h = AktivniH(k, v2);
                        PridejHi(soused->CisloZony, h);
                        HTKonstrukce -= h;
                        HTKonstrukceV2 -= k->DejHV2();
                    }
                    break;
                default:
                    break;
                }
            }
            continue;
        }

        // A fill: its own areas first.
        const int kod = typ->DejKod();
        if (kod == 10 || kod == 11)
        {
            k->NastavRedukovanouPlochuV1(k->DejPlochuKusu() * k->DejPocetVyplniV1());
            k->NastavRedukovanouPlochuV2(k->DejPlochuKusu() * k->DejPocetVyplniV2());
        }
        else
        {
            k->XV1 = typ->DejRozmer1();
            k->YV1 = typ->DejRozmer2();
            k->XV2 = typ->DejRozmer3();
            k->YV2 = typ->DejRozmer4();
            k->NastavRedukovanouPlochuV2(k->XV2 * k->YV2 * k->DejPocetVyplniV2());
            k->NastavRedukovanouPlochuV1(k->DejPlochuKusu() * k->DejPocetVyplniV1());
        }
        const double a1 = k->DejRedukovanouPlochuV1();
        const double a2 = k->DejRedukovanouPlochuV2();
        if (soused != nullptr)
        {
            switch (soused->TypZony)
            {
            case TYP_ZONY_E:
                soused->SumaOdSousednich(1) += typ->DejUV1() * a1;
                soused->SumaOdSousednich(2) += typ->DejUAlternativni() * a1;
                soused->SumaOdSousednich(3) += typ->DejUV2() * a2;
                soused->SumaOdSousednich(5) += a1;
                break;
            case TYP_ZONY_NZ:
                soused->SumaOdSousednich(4) += typ->DejUV1() * a1;
                soused->SumaOdSousednich(6) += a1;
                break;
            case TYP_ZONY_POSUZOVANA:
                if (k->DejProstredi() == PROSTREDI_VYTAPENA) PridejHi(soused->CisloZony, AktivniH(k, v2));
                break;
            default:
                break;
            }
        }
        if (nosna == nullptr) continue;
        // The fill is set into the open carrying construction: it takes its area away and
        // brings its own heat transfer.
        CKonstrukceZonyENB* w = nosna;
        w->NastavPocetVyplniV1(w->DejPocetVyplniV1() + k->DejPocetVyplniV1());
        w->NastavPocetVyplniV2(w->DejPocetVyplniV2() + k->DejPocetVyplniV2());
        w->PrictiRedukovanouPlochuV1(-a1);
        w->PrictiRedukovanouPlochuV2(-a2);
        if (w->DejBV2() > 0.0)
        {
            HTKonstrukceV2 += k->DejHV2();
            HTZeminaV2 += k->DejHZeminaV2();
        }
        if (w->DejBV1() > 0.0)
        {
            HTKonstrukceV1 += k->DejHAlternativniV1();
            HTZeminaV1 += k->DejHZeminaAlternativniV1();
        }
        if (w->DejB(v2) > 0.0)
        {
            HTKonstrukce += AktivniH(k, v2);
            HTZemina += AktivniHZemina(k, v2);
        }
        if (soused != nullptr)
        {
            // Take back what the carrying construction added there for the fill's area.
            const CDefKonstrukce* typW = w->DejKonstrukciBudovy();
            switch (soused->TypZony)
            {
            case TYP_ZONY_E:
                soused->SumaOdSousednich(1) -= typW->DejUV1() * a1;
                soused->SumaOdSousednich(2) -= typW->DejUAlternativni() * a1;
                soused->SumaOdSousednich(3) -= typW->DejUV2() * a2;
                soused->SumaOdSousednich(5) -= a1;
                break;
            case TYP_ZONY_NZ:
                soused->SumaOdSousednich(4) -= typW->DejUV1() * a1;
                soused->SumaOdSousednich(6) -= a1;
                break;
            case TYP_ZONY_POSUZOVANA:
                if (k->DejProstredi() == PROSTREDI_VYTAPENA)
                {
                    const double h = AktivniH(k, v2);
                    PridejHi(soused->CisloZony, -h);
                    HTKonstrukce -= h;
                }
                break;
            default:
                break;
            }
        }
    }
    uzavri();

    const double hv = DejHV(v2);
    HCelkem = (v2 ? PrirazkaUem2 * PlochaHranice2 : PrirazkaUem1 * PlochaHranice1) + HTKonstrukce + hv;
    HCelkemZemina = HCelkem + HTZemina;
    HCelkemV2 = PrirazkaUem2 * PlochaHranice2 + HTKonstrukceV2 + hv;
    HCelkemZeminaV2 = HCelkemV2 + HTZeminaV2;
    HCelkemV1 = PrirazkaUem1 * PlochaHranice1 + HTKonstrukceV1 + hv;
    HCelkemZeminaV1 = HCelkemV1 + HTZeminaV1;
    if (dokument != nullptr) dokument->VariantaPoslednihoPrepoctu = dokument->AktivniVarianta;
    return zapornaPlocha ? 0 : 1;
}

double CZonaENB::DejHV(int varianta)
{
    DejDokument();
    if (ZonaVyrazena) return 0.0;
    if (JePomocna()) return 0.33 * DejPrutokPomocneZony();
    return MernaZtrataVetranim(varianta);
}

double CZonaENB::DejPrutokPomocneZony() const
{
    if (ZonaVyrazena || !JePomocna()) return 0.0;
    return ObjemPomocneZony * VymenaPomocneZony;
}

double CZonaENB::DejUemZony(int varianta) const
{
    const double plocha = varianta ? PlochaHranice2 : PlochaHranice1;
    const double s = (varianta ? PrirazkaUem2 * PlochaHranice2 : PrirazkaUem1 * PlochaHranice1) + HTKonstrukce;
    if (plocha > 0.0) return (s + HTZemina) / plocha;
    return s;
}

double CZonaENB::DejMernouZtratu()
{
    return PlochaHranice1 * PrirazkaUem1 + HTKonstrukce + HTZemina + DejHV(0);
}

double CZonaENB::DejRedukovanouPlochuKonstrukci() const
{
    double s = 0.0;
    for (int i = 0; i < Konstrukce.Array.Count; i++)
    {
        const CBaseKonstrukceENB* e = Konstrukce.Array.At(i);
        if (e != nullptr && e->DejDruh() == 1) s += e->DejRedukovanouPlochuV1();
    }
    return s;
}

double CZonaENB::DejSoucinitelTypuZony() const
{
    double e1;
    if (TeplotaVnitrni >= 18.0 && TeplotaVnitrni <= 22.0)
        e1 = 1.0;
    else if (TeplotaVnitrni == 4.0)
        e1 = 0.0;
    else
        e1 = 16.0 / fabs(TeplotaVnitrni - 4.0);
    if (e1 < 0.75) e1 = 0.75;
    if (e1 > 1.75) e1 = 1.75;
    return e1;
}

double CZonaENB::DejUemPozadavek(double a, double b, double c) const
{
    if (c == 0.0) return 0.0;
    return DejSoucinitelTypuZony() * a * (1.5 + 0.4 - b / c);
}

double CZonaENB::DejPocetOsobReal()
{
    if (ZonaVyrazena || IndexProfilu < 0) return 0.0;
    const ProfilUzivani* p = DejProfil();
    if (p == nullptr || !(p->Obsazenost > 0.0)) return 0.0;
    return PlochaZirizuz / p->Obsazenost;
}

int CZonaENB::DejPocetOsob()
{
    const double n = DejPocetOsobReal();
    // Truncated toward zero; an absurd area cannot overflow the int.
    if (!(n < 2147483647.0)) return 2147483647;
    return (int)n;
}

double CZonaENB::DejPrutokInfiltrace(int varianta) const
{
    const double a = (varianta ? ObjemInfiltraceV2 : ObjemInfiltrace) * (varianta ? N50Infiltrace2 : N50Infiltrace1);
    double q = 0.0;
    if (a != 0.0)
    {
        const double r = RozdilPrutoku / a;
        q = r * r;
    }
    if (SoucinitelE == 0.0) return 0.0;
    const double d = q * SoucinitelF / SoucinitelE + 1.0;
    return d != 0.0 ? a * SoucinitelE / d : 0.0;
}

double CZonaENB::DejBPresE(CZonaENB* k, double U)
{
    if (k == nullptr) return 0.0;
    if (k->SumaOdSousednich(3) == 0.0 || k->CisloZapisujiciZony != CisloZony) AktualizujRedukovanouPlochu(1);
    CZakazkaENB* d = DejDokument();
    const double h = (d != nullptr && d->AktivniVarianta) ? k->HCelkemV2 : k->HCelkemV1;
    const double jmenovatel = h + k->SumaOdSousednich(1);
    return jmenovatel != 0.0 ? U * h / jmenovatel : 0.0;
}

double CZonaENB::DejBPresNZ(CZonaENB* k, double U)
{
    if (k == nullptr) return 0.0;
    if (k->SumaOdSousednich(4) == 0.0 || k->CisloZapisujiciZony != CisloZony) AktualizujRedukovanouPlochu(1);
    const double h = k->HCelkemZemina;
    const double jmenovatel = h + k->SumaOdSousednich(4);
    return jmenovatel != 0.0 ? U * h / jmenovatel : 0.0;
}

void CZonaENB::PrepocitejB(int varianta)
{
    CALL_STACK_MESSAGE("CZonaENB::PrepocitejB(%d)", varianta);
    if (TypZony == TYP_ZONY_E || TypZony == TYP_ZONY_NZ) return;
    CZakazkaENB* d = DejDokument();
    for (int i = 0; i < Konstrukce.Array.Count; i++)
    {
        CBaseKonstrukceENB* e = Konstrukce.Array.At(i);
        if (e == nullptr || e->DejDruh() != 1) continue;
        CDefKonstrukce* typ = e->DejKonstrukciBudovy();
        if (typ == nullptr) continue;
        double v = NoValue;
        if (typ->DejUekv(&v, varianta)) e->Uekv = v;
        const double U = varianta ? e->DejUV2() : e->DejUV1();
        CZonaENB* k = (d != nullptr && e->DejCisloSousedniZony() > 0) ? d->SeznamZon.DejZonu(e->DejCisloSousedniZony()) : nullptr;
        if (k != nullptr && (k->TypZony == TYP_ZONY_E || k->TypZony == TYP_ZONY_NZ))
        {
            v = k->TypZony == TYP_ZONY_E ? DejBPresE(k, U) : DejBPresNZ(k, U);
            e->Uekv = v;
        }
        if (!NeniCislo(v) && U != 0.0)
        {
            if (varianta)
                e->NastavBV2(v / U);
            else
                e->NastavBV1(v / U);
        }
    }
    AktualizujRedukovanouPlochu(1);
}

void CZonaENB::OtocKonstrukce(int stara, int nova)
{
    const int rozdil = nova - stara;
    TRACE_INFO("Otoceni dif=" << rozdil);
    for (int i = 0; i < Konstrukce.Array.Count; i++)
    {
        CBaseKonstrukceENB* e = Konstrukce.Array.At(i);
        if (e == nullptr || e->DejDruh() != 1) continue;
        const int o = e->DejSvetovouStranu();
        if (o < 0 || o > 7) continue;
        e->NastavSvetovouStranu(o - rozdil);
        const int n = e->DejSvetovouStranu();
        if (n < 0)
            // A turn by more than a full circle still ends inside the compass.
            e->NastavSvetovouStranu(((o - rozdil) % 8 + 8) % 8);
        else if (n > 7)
            e->NastavSvetovouStranu(n % 8);
    }
}

void CZonaENB::ObnovTypyKonstrukci(const CSeznamTypuKonstrukci& typy)
{
    CALL_STACK_MESSAGE("CZonaENB::ObnovTypyKonstrukci()");
    for (int i = 0; i < Konstrukce.Array.Count; i++)
    {
        CBaseKonstrukceENB* e = Konstrukce.Array.At(i);
        if (e == nullptr || e->DejDruh() != 1) continue;
        const char* oznaceni = e->DejOznaceni();
        if (oznaceni != nullptr && oznaceni[0] != 0) e->NastavKonstrukciBudovy(typy.DejTyp(oznaceni));
    }
    bool odstraneno = false;
    for (int i = Konstrukce.Array.Count - 1; i >= 0; i--)
    {
        CBaseKonstrukceENB* e = Konstrukce.Array.At(i);
        if (e == nullptr || e->DejDruh() != 1 || e->DejKonstrukciBudovy() != nullptr) continue;
        Konstrukce.Array.Delete(i);
        odstraneno = true;
    }
    if (odstraneno)
    {
        char text[256];
        snprintf(text, sizeof(text),
                 "V zóně č.%d byly odstraněny některé konstrukce na hranici zóny z důvodu nekompatibility dat s předchozí verzí programu.",
                 CisloZony);
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
}
