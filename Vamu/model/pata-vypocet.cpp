// The foot's calculations: the pressure loss of its elements, its requirement, the presetting
// of its balancing valve, the check of its pump and the evaluation shown on the foot page.
#include "PataVetve.h"

#include <limits.h>
#include <math.h>

#include "CallStack.h"
#include "Globals.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vetev.h"
#include "Vychozi.h"
#include "commdef.h"
#include "ptools.h"
#include "XCerpadlo.h"

namespace {

FunkceKontrolaPracBodu KontrolaPracBodu = nullptr;

bool Kladne(double x)
{
    return !isnan(x) && !IsNoValue(x) && x > 0.0;
}

// The rounded loss; a rounding that ran out of the integer range counts as none.
int Zaokrouhli(double dp)
{
    if (isnan(dp) || IsNoValue(dp)) return 0;
    const int r = RoundToInt(dp);
    return r == INT_MIN || r == INT_MAX ? 0 : r;
}

// M²/ρ · 100/kv² in Pa, 0 without a positive kv, density or flow.
double DpKv(double kv, double M, double ro)
{
    if (!Kladne(kv) || !Kladne(M) || !Kladne(ro)) return 0.0;
    return M * M / ro * 100.0 / (kv * kv);
}

const int NejotevrenejsiRadek = 2147483647;

}  // namespace

double CPrvekPatyVetve::Dej_M() const
{
    return Pata && Pata->Vetev ? Pata->Vetev->MCV : NoValue;
}

double CPrvekPatyVetve::Dej_ro() const
{
    if (!Pata || !Pata->Vetev || !Uloha) return NoValue;
    return Uloha->Kapalina.DejHustotu(Pata->Vetev->tw1TV);
}

CDNVentilu* CPrvekPatyVetve::Dej_VelikostVentilu() const
{
    return Kod == KodTrubky ? nullptr : dynamic_cast<CDNVentilu*>(Polozka);
}

double CPrvekPatyVetve::Dej_kvPlne() const
{
    const CDNVentilu* v = Dej_VelikostVentilu();
    return v ? v->Dej_kvRadku(NejotevrenejsiRadek) : 0.0;
}

int CPrvekPatyVetve::Dej_dp() const
{
    CALL_STACK_MESSAGE("CPrvekPatyVetve::Dej_dp()");
    const double M = Dej_M();
    if (IsNoValue(M) || isnan(M)) return 0;
    const double ro = Dej_ro();
    const CDNVentilu* v = Dej_VelikostVentilu();
    switch (Kod)
    {
    case 111: case 112: case 113: case 114: case 115:
    case 121: case 122: case 123:
    case 141: case 142:
        if (!v) return 0;
        return Zaokrouhli(DpKv(v->kvs, M, ro) + v->Fc * 1000.0);
    case 131:
    case 132:
    {
        if (!v) return 0;
        const double kvPlne = v->Dej_kvRadku(NejotevrenejsiRadek);
        if (!Kladne(kvPlne)) return 0;
        return Zaokrouhli(DpKv(kvPlne, M, ro) + v->Fc * 1000.0);
    }
    case KodKv:
        return Zaokrouhli(DpKv(kv, M, ro));
    case KodTrubky:
    {
        CDNTrubky* radek = dynamic_cast<CDNTrubky*>(Polozka);
        if (!radek || !Trubka || !Uloha || !Pata || !Pata->Vetev) return 0;
        // A section of its own carries the pipe's friction and local losses.
        CUsek usek;
        usek.Priznaky = CUsek::TV;
        usek.Trubka = Trubka;
        usek.RadekTrubky = radek;
        usek.DN = radek->DN;
        usek.L = Delka;
        usek.Zp = Zp;
        usek.M = M;
        usek.UrciRychlost(ro);
        usek.UrciR(ro, Uloha->Kapalina.Dej_ni(Pata->Vetev->tw1TV));
        const int dp = usek.Dej_dp(ro);
        return dp > 0 ? dp : 0;
    }
    case 171:
    case 172:
        if (dpDef > 0 && MDef > 0) return Zaokrouhli(dpDef * (M / MDef) * (M / MDef));
        return 0;
    default:
        return 0;
    }
}

int CPrvekPatyVetve::Dej_dpSkutecne() const
{
    if (Kod != 131 && Kod != 132) return Dej_dp();
    if (!Kladne(Dej_kvPlne())) return Dej_dp();
    if (!Kladne(Nastaveni)) return 0;
    return Dej_dpKv(kv, Dej_M(), Dej_ro());
}

int CPataVetve::Dej_dp() const
{
    int dp = 0;
    for (int i = 0; i < Prvky.Count; i++)
        if (Prvky.Array.At(i)) dp += Prvky.Array.At(i)->Dej_dp();
    return dp;
}

int CPataVetve::Dej_dpSkutecne() const
{
    int dp = 0;
    for (int i = 0; i < Prvky.Count; i++)
        if (Prvky.Array.At(i)) dp += Prvky.Array.At(i)->Dej_dpSkutecne();
    return dp;
}

void CPataVetve::UrciPozadavek()
{
    dpmin2 = Dej_dp() + (Vetev ? Vetev->ZadDT1CV : 0);
}

double CPataVetve::Dej_NastaveniPrvku131() const
{
    const CPrvekPatyVetve* vv = Dej_Prvek(131);
    if (!vv || IsNoValue(vv->Nastaveni) || isnan(vv->Nastaveni)) return 0.0;
    return vv->Nastaveni;
}

void CPataVetve::NavrhniVV()
{
    CALL_STACK_MESSAGE("CPataVetve::NavrhniVV()");
    CPrvekPatyVetve* vv = Dej_Prvek(131);
    if (!vv || !Vetev) return;
    const CDNVentilu* v = vv->Dej_VelikostVentilu();
    if (!v || Vetev->DTVV < 0) return;
    const double ro = Vetev->roTV, M = Vetev->MCV;
    const int cil = v->Dej_dpMin(ro, M) + Vetev->DTVV;
    double Xp = 0.0, XpVyp = NoValue;
    char text[16] = {0};
    char znacka[2] = {0, 0};
    int dp = 0;
    v->Dej_Nastaveni(cil, NoValue, ro, M, &vv->Nastaveni, &vv->kv, &Xp, &XpVyp, text, znacka, &dp);
}

void CPataVetve::KontrolaCerpadla()
{
    CALL_STACK_MESSAGE("CPataVetve::KontrolaCerpadla()");
    if (!Cerpadlo) return;
    // Without a requirement worked out the pump is held against 15 kPa and 1.5 m³/h.
    double H = 15.0, V = 1.5;
    if (Vetev)
    {
        const int dpmin = Vetev->Dej_dpmin2();
        if (dpmin > 0) H = dpmin / 1000.0;
        if (Kladne(Vetev->MCV) && Kladne(Vetev->roTV)) V = Vetev->MCV / Vetev->roTV;
    }
    if (Cerpadlo->Priznaky & 1)
    {
        if (PracovniBod)
        {
            PracovniBod->Vyska = Cerpadlo->Vyska;
            PracovniBod->Prutok = Cerpadlo->Prutok;
            if (Cerpadlo->PracovniBod) PracovniBod->Text = Cerpadlo->PracovniBod->Text;
            CerpadloVyhovuje = PracovniBod->Vyska >= H && PracovniBod->Prutok + 0.01 >= V ? 1 : 0;
        }
    }
    else
    {
        XCerpadlo zaznam;
        Cerpadlo->DejDoKatalogu(zaznam);
        zaznam.PozVyska = H;
        zaznam.PozPrutok = V;
        if (PracovniBod)
        {
            zaznam.PracovniBod.Cislo1 = PracovniBod->Cislo;
            zaznam.PracovniBod.Cislo2 = PracovniBod->Priznak;
            zaznam.PracovniBod.Text = PracovniBod->Text;
            zaznam.PracovniBod.Prutok = PracovniBod->Prutok;
            zaznam.PracovniBod.Vyska = PracovniBod->Vyska;
        }
        CerpadloVyhovuje = KontrolaPracBodu ? KontrolaPracBodu(&zaznam) : 0;
        if (PracovniBod)
        {
            // The catalogue's working point, with the head the foot had.
            PracovniBod->Cislo = zaznam.PracovniBod.Cislo1;
            PracovniBod->Priznak = zaznam.PracovniBod.Cislo2;
            PracovniBod->Text = zaznam.PracovniBod.Text;
            PracovniBod->Prutok = SanitizeDouble(zaznam.PracovniBod.Prutok);
            const char* druh = Cerpadlo->Provedeni2;
            if (CerpadloVyhovuje == 1 && druh && druh[0] == 'E' && !(PracovniBod->Vyska >= H)) PracovniBod->Vyska = H;
        }
    }
    Vyhodnot();
}

FunkceKontrolaPracBodu NastavKontroluPracBodu(FunkceKontrolaPracBodu funkce)
{
    FunkceKontrolaPracBodu dosavadni = KontrolaPracBodu;
    KontrolaPracBodu = funkce;
    return dosavadni;
}

void CPataVetve::Vyhodnot()
{
    CALL_STACK_MESSAGE("CPataVetve::Vyhodnot()");
    Vyhodnoceni = 0;
    if (!Vetev) return;
    Vetev->UrciSkDT1CV();
    if (Vetev->SkDT1CV != INT_MIN && Vetev->ZadDT1CV < Vetev->SkDT1CV && Vetev->MaPodrizenyOkruhBezOhrivace())
        Vyhodnoceni = 1;
    const int odchylka = Vetev->Dej_OdchylkaVV();
    if (odchylka != INT_MIN && odchylka > 0)
    {
        const CPrvekPatyVetve* vv = Dej_Prvek(131);
        if (!vv)
            Vyhodnoceni = 4;
        else
            Vyhodnoceni = vv->Polozka ? 5 : 6;
    }
}
