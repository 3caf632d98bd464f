// Envelope evaluation of the job.
//
// What the zone record calls by other names, taken here by meaning:
//   the envelope area A of a variant          -> PlochaHranice1 / PlochaHranice2
//   the thermal-bridge surcharge ΔU_em         -> PrirazkaUem1 / PrirazkaUem2
//   "the zone uses the surcharge"              -> LinearniVazby (the zone page lets the
//                                                 surcharges be entered only while it is set)
// and of a boundary element:
//   its kind (1 construction, 2 linear link)   -> DejDruh
//   its H of a variant, 0 for the ground       -> DejHV1 / DejHV2
//   its ground H of a variant                  -> DejHZeminaV1 / DejHZeminaV2
#include "HodnoceniObalky.h"

#include "HodnoceniENB.h"
#include "ZakazkaENB.h"
#include "ZonaENB.h"

namespace {

const char* const PismenaTrid[7] = {"A", "B", "C", "D", "E", "F", "G"};
const double FaktoryTrid[7] = {0.0, 0.65, 0.8, 1.0, 1.5, 2.0, 2.5};

int Index(int varianta) { return varianta ? 1 : 0; }

// The zone's reference zone of the building constructions only ("jen KB"); null when none.
const CReferencniZona* ReferencniJenKB(CZonaENB& z)
{
    for (int i = 0; i < z.ReferencniZony.Array.Count; i++)
    {
        const CReferencniZona* r = z.ReferencniZony.Array.At(i);
        if (r != nullptr && r->RozsahRZ == 1) return r;
    }
    return nullptr;
}

}  // namespace

CHodnoceniObalky::CHodnoceniObalky(CZakazkaENB* zakazka) : Zakazka(zakazka), Varianta(0)
{
    UemNBRef[0] = UemNBRef[1] = UemRefZ[0] = UemRefZ[1] = Uem[0] = Uem[1] = 0.0;
    DolniMez = HorniMez = Hodnota = 0.0;
}

int CHodnoceniObalky::Spocitej(int varianta)
{
    Varianta = varianta;
    double ht[2] = {0.0, 0.0}, hg[2] = {0.0, 0.0}, az[2] = {0.0, 0.0}, s[2] = {0.0, 0.0};
    UemNBRef[0] = UemNBRef[1] = UemRefZ[0] = UemRefZ[1] = Uem[0] = Uem[1] = 0.0;
    if (Zakazka == nullptr) return 1;
    CSeznamZonENB& zony = Zakazka->SeznamZon;

    for (int i = 0; i < zony.Count; i++)
    {
        CZonaENB* z = zony.At(i);
        if (z == nullptr || z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        for (int k = 0; k < z->Konstrukce.Array.Count; k++)
        {
            const CBaseKonstrukceENB* e = z->Konstrukce.Array.At(k);
            if (e == nullptr || e->DejDruh() != 1 || e->DejProstredi() == PROSTREDI_VNITRNI) continue;
            ht[0] += e->DejHV1();
            ht[1] += e->DejHV2();
            hg[0] += e->DejHZeminaV1();
            hg[1] += e->DejHZeminaV2();
        }
        az[0] += z->PlochaHranice1;
        az[1] += z->PlochaHranice2;
        if (z->LinearniVazby)
        {
            if (z->PlochaHranice1 > 0.0) s[0] += z->PlochaHranice1 * z->PrirazkaUem1;
            if (z->PlochaHranice2 > 0.0) s[1] += z->PlochaHranice2 * z->PrirazkaUem2;
        }
    }
    for (int i = 0; i < zony.Count; i++)
    {
        CZonaENB* z = zony.At(i);
        if (z == nullptr || z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        for (int k = 0; k < z->Konstrukce.Array.Count; k++)
        {
            const CBaseKonstrukceENB* e = z->Konstrukce.Array.At(k);
            if (e == nullptr || e->DejDruh() != 2) continue;
            ht[0] += e->DejHV1();
            ht[1] += e->DejHV2();
        }
    }

    double objem = 0.0, a[2] = {0.0, 0.0};
    for (int i = 0; i < zony.Count; i++)
    {
        CZonaENB* z = zony.At(i);
        if (z == nullptr || z->TypZony != TYP_ZONY_POSUZOVANA) continue;
        z->VytvorReferencniZonuDolvit(varianta);
        const CReferencniZona* r = ReferencniJenKB(*z);
        if (r == nullptr) continue;
        const double v = r->ObjemRef;
        objem += v;
        a[0] += r->PlochaRef[0];
        a[1] += r->PlochaRef[1];
        UemNBRef[0] += r->DejUemNBRef(0) * v;
        UemNBRef[1] += r->DejUemNBRef(1) * v;
        UemRefZ[0] += r->UemRefZ[0] * v;
        UemRefZ[1] += r->UemRefZ[1] * v;
    }
    for (int v = 0; v < 2; v++)
    {
        if (objem > 0.0)
        {
            UemNBRef[v] /= objem;
            UemRefZ[v] /= objem;
        }
        else
            UemNBRef[v] = UemRefZ[v] = 0.0;
        const double du = az[v] > 0.0 ? s[v] / az[v] : s[v];
        if (a[v] > 0.0) Uem[v] = (hg[v] + ht[v] + a[v] * du) / a[v];
    }
    return 1;
}

int CHodnoceniObalky::NajdiTridu(int varianta)
{
    const int v = Index(varianta);
    Hodnota = Uem[v];
    const double r = UemNBRef[v];
    for (int s = 0; s < 6; s++)
    {
        DolniMez = SoucinMeze(FaktoryTrid[s], r);
        HorniMez = SoucinMeze(FaktoryTrid[s + 1], r);
        if (DolniMez <= Hodnota && Hodnota < HorniMez) return s;
    }
    return 6;
}

double CHodnoceniObalky::DolniMezTridy(int varianta)
{
    if (NajdiTridu(varianta) == 6)
    {
        DolniMez = SoucinMeze(2.5, UemNBRef[Index(varianta)]);
        HorniMez = -1.0;
    }
    return DolniMez;
}

CString CHodnoceniObalky::TridaObalky(int varianta)
{
    const int s = NajdiTridu(varianta);
    // Class "G" keeps the upper bound of the last interval tried (2.5 R).
    if (s == 6) DolniMez = SoucinMeze(2.5, UemNBRef[Index(varianta)]);
    return CString(PismenaTrid[s]);
}

CString CHodnoceniObalky::SplnujeText(int varianta) const
{
    const int v = Index(varianta);
    return CString(Uem[v] > UemRefZ[v] ? "NE" : "ANO");
}

double CHodnoceniObalky::PozadovanaUem(int, int snizena) const
{
    return UemRefZ[Index(Varianta)] * (snizena ? 0.8 : 1.0);
}

double CHodnoceniObalky::PozadovanaUemNula(int, int snizena) const
{
    return UemRefZ[Index(Varianta)] * (snizena ? 0.7 : 0.7 / 0.8);
}

int CHodnoceniObalky::SplnujePozadavekNula(int nepouzito, int snizena) const
{
    return PozadovanaUemNula(nepouzito, snizena) >= Uem[Index(Varianta)] ? 1 : 0;
}
