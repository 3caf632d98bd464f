// Reference zone: the merged lists of reference copies and the reference values of U_em and
// of the heat-transfer coefficients.
#include "ReferencniZona.h"

#include <math.h>
#include <string.h>

#include "ZakazkaENB.h"
#include "ZonaENB.h"

double OrizniNaDesetiny(double x)
{
    if (isnan(x) || IsNoValue(x)) return x;
    double cela;
    const double zlomek = modf(10.0 * x, &cela);
    double r = cela / 10.0;
    if (zlomek > 0.999999) r += 0.1;
    return r;
}

int PoradiTypuKonstrukce(int typ)
{
    static const int poradi[] = {6, 0, 3, 4, 5, 2, 1};
    if (typ >= 0 && typ <= 6) return poradi[typ];
    return 7;
}

void CSeznamSloucenychKonstrukciRZ::Zarad(CKonstrukceZonyENB* n, int varianta)
{
    if (n == nullptr) return;
    const int prostrediN = n->DejProstredi();
    const int poradiN = PoradiTypuKonstrukce(n->DejTyp());
    const double un20N = n->DejUN20();
    const double bN = n->DejB(varianta);
    for (int i = 0; i < Count; i++)
    {
        CBaseKonstrukceENB* q = At(i);
        if (q == nullptr) continue;
        if (q->DejProstredi() > prostrediN)
        {
            Insert(i, n);
            return;
        }
        if (q->DejProstredi() != prostrediN) continue;
        const int poradiQ = PoradiTypuKonstrukce(q->DejTyp());
        if (poradiQ > poradiN)
        {
            Insert(i, n);
            return;
        }
        if (poradiQ != poradiN) continue;
        const double un20Q = q->DejUN20();
        if (un20Q > un20N)
        {
            Insert(i, n);
            return;
        }
        if (!(un20Q == un20N)) continue;
        const double bQ = q->DejB(varianta);
        if (bQ > bN)
        {
            Insert(i, n);
            return;
        }
        if (bQ == bN && bN == 1.0)
        {
            CKonstrukceZonyENB* k = dynamic_cast<CKonstrukceZonyENB*>(q);
            if (k != nullptr)
            {
                if (varianta)
                {
                    k->PrictiRedukovanouPlochuV2(n->DejRedukovanouPlochuV2());
                    k->BRef2 = 1.0;
                }
                else
                {
                    k->PrictiRedukovanouPlochuV1(n->DejRedukovanouPlochuV1());
                    k->BRef1 = 1.0;
                }
                delete n;
                return;
            }
        }
    }
    Add(n);
}

CReferencniZona::CReferencniZona(int hodnotitJako)
{
    HodnotitJakoRZ = hodnotitJako;
    Zona = nullptr;
    for (int v = 0; v < 2; v++)
    {
        HNT[v] = PlochaRef[v] = AV[v] = UemN20[v] = PlochaUem[v] = 0.0;
        MaxUemN20[v] = UemRefZ[v] = HZony[v] = PlochaZony[v] = 0.0;
    }
    ObjemRef = Nepouzito1 = PlochaZirizuzRef = Nepouzito2 = 0.0;
    VariantyRuzne = Nepouzito3 = 0;
    TeplotaRefInt = 20;
    TeplotaRef = 20.0;
    E1 = 0.0;
    RozsahRZ = 0;
    ChybiUN = ChybiZemina = 0;
}

// The copies of the merged lists are deleted with their lists; the zone's own elements only
// leave the first list.
CReferencniZona::~CReferencniZona()
{
    for (int i = KonstrukceRefV2.Count - 1; i >= 0; i--) KonstrukceRefV2.Delete(i);
    for (int i = KonstrukceRefV1.Count - 1; i >= 0; i--) KonstrukceRefV1.Delete(i);
    KonstrukceZony.DetachAll();
}

double CReferencniZona::DejUem(int varianta) const
{
    const int v = varianta ? 1 : 0;
    return PlochaZony[v] > 0.0 ? HZony[v] / PlochaZony[v] : 0.0;
}

double CReferencniZona::DejUemZaklad(int varianta, double faktor) const
{
    const int v = varianta ? 1 : 0;
    const double u = PlochaRef[v] > 0.0 ? HNT[v] / PlochaRef[v] : 0.0;
    double r = faktor * (u + 0.02);
    const int skupina = Zona != nullptr ? Zona->HodnotitJako : HodnotitJakoRZ;
    if (skupina == 0)
    {
        if (r > 0.5) r = 0.5;
    }
    else if (skupina == 1 && AV[v] != 0.0)
    {
        double a = AV[v] < 1.0 ? AV[v] : 1.0;
        if (a < 0.2) a = 0.2;
        const double mez = 0.3 + 0.15 / a;
        if (r > mez) r = mez;
    }
    return r;
}

// 1.0 when the zone asks for the full factor, or for a change of a completed building or an
// existing building while the reference is being computed; 0.8 otherwise.
double CReferencniZona::FaktorReference() const
{
    if (Zona == nullptr) return 0.8;
    if (Zona->ReferencniFaktorJedna) return 1.0;
    if (Zona->HodnotitJako != 0 && Zona->HodnotitJako != 1 && Zona->PrepinacReference) return 1.0;
    return 0.8;
}

double CReferencniZona::DejUemNBRef(int varianta) const { return DejUemZaklad(varianta, FaktorReference()) * E1; }

double CReferencniZona::DejUemRefNB(int varianta) const
{
    const int skupina = Zona != nullptr ? Zona->HodnotitJako : HodnotitJakoRZ;
    const double f = (skupina >= 2 && skupina <= 5) ? 1.0 : 0.8;
    return DejUemZaklad(varianta, f) * E1;
}

double CReferencniZona::SoucetHRef(int varianta, int zemina) const
{
    const CSeznamSloucenychKonstrukciRZ& seznam = varianta ? KonstrukceRefV2 : KonstrukceRefV1;
    double s = 0.0;
    for (int i = 0; i < seznam.Count; i++)
    {
        const CKonstrukceZonyENB* k = dynamic_cast<const CKonstrukceZonyENB*>(seznam.At(i));
        if (k == nullptr) continue;
        if ((k->DejProstredi() == PROSTREDI_ZEMINA) != (zemina != 0)) continue;
        s += k->DejRedukovanouPlochu(varianta) * (varianta ? k->BRef2 : k->BRef1) * k->UNRef;
    }
    return s;
}

double CReferencniZona::DejHTReferencni(int varianta, int v) const
{
    const int i = varianta ? 1 : 0;
    if (v == 0) return SoucetHRef(varianta, 0);
    if (v == 1) return 0.8 * (HNT[i] + 0.02 * PlochaRef[i]);
    return PlochaRef[i] * DejUemOmezene(varianta, FaktorReference()) * E1;
}

double CReferencniZona::DejHgReferencni(int varianta, int v) const
{
    if (v > 1) return 0.0;
    return SoucetHRef(varianta, 1);
}

// =======================================================================================
// Area statistics of the job

CKonstPloch* CSeznamKPloch::Radek(CDefKonstrukce* typ)
{
    for (int i = 0; i < Count; i++)
        if (At(i) != nullptr && At(i)->TypKonstrukce == typ) return At(i);
    CKonstPloch* radek = new CKonstPloch(typ);
    if (Add(radek) < 0)
    {
        delete radek;
        return nullptr;
    }
    return radek;
}

int KategoriePlochy(int kod)
{
    switch (kod)
    {
    case 51011: case 51012: case 51030: case 51110: case 51050: case 52010: return 0;
    case 51420: case 51410: return 1;
    case 52120: return 2;
    case 52300: case 52310: case 52320: case 52330: case 52410: case 52420: case 52430: return 3;
    default: return 4;
    }
}

void CZakazkaENB::DejKonstrukceObalky(CSeznamKonstrukciRZ& seznam, int priznak) const
{
    (void)priznak;
    for (int z = 0; z < SeznamZon.Count; z++)
    {
        const CZonaENB* zona = SeznamZon.At(z);
        if (zona == nullptr || zona->TypZony != TYP_ZONY_POSUZOVANA) continue;
        for (int i = 0; i < zona->Konstrukce.Array.Count; i++)
        {
            CBaseKonstrukceENB* e = zona->Konstrukce.Array.At(i);
            if (e != nullptr && e->DejDruh() == 1 && e->DejProstredi() != PROSTREDI_VNITRNI) seznam.Add(e);
        }
    }
}

void CZakazkaENB::SectiPlochyKonstrukci(CSeznamKPloch& seznam)
{
    seznam.DeleteAll();
    CSeznamKonstrukciRZ obalka(10, 2);
    DejKonstrukceObalky(obalka, 0);
    for (int i = 0; i < obalka.Count; i++)
    {
        CBaseKonstrukceENB* e = obalka.At(i);
        CDefKonstrukce* t = e->DejKonstrukciBudovy();
        if (t == nullptr || !t->ZapocitatPlochu) continue;
        if (t->DruhB)
            seznam.PridejPlochuB(t, e->DejRedukovanouPlochuV1());
        else
            seznam.PridejPlochuA(t, e->DejRedukovanouPlochuV1());
    }
    for (double& p : PlochyKategorii) p = 0.0;
    for (int i = 0; i < seznam.Count; i++)
    {
        const CKonstPloch* r = seznam.At(i);
        if (r == nullptr || r->TypKonstrukce == nullptr || !r->TypKonstrukce->ZapocitatPlochu) continue;
        const int c = KategoriePlochy(r->TypKonstrukce->KodTypu);
        PlochyKategorii[c] += OrizniNaDesetiny(r->PlochaA);
        PlochyKategorii[5 + c] += OrizniNaDesetiny(r->PlochaB);
    }
    obalka.DetachAll();
}

void CZakazkaENB::ExportujPlochy(unsigned char* zaznam) const
{
    if (zaznam == nullptr) return;
    for (int c = 0; c < 5; c++)
    {
        const double a = OrizniNaDesetiny(PlochyKategorii[c]);
        const double b = OrizniNaDesetiny(PlochyKategorii[5 + c]);
        memcpy(zaznam + 712 + 16 * c, &a, sizeof(a));
        memcpy(zaznam + 720 + 16 * c, &b, sizeof(b));
    }
}
