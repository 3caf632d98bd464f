#include "Kapalina.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "KatalogKapalin.h"
#include "XKapalina.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

namespace {

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

// The density and heat-capacity formulas hold from 0 to 200 °C; a temperature outside (a
// missing one among them) counts as the nearer end.
double Omez(double t)
{
    if (isnan(t) || !(t >= 0.0)) return 0.0;
    return t > 200.0 ? 200.0 : t;
}

}  // namespace

// ---- CParametryKapaliny -------------------------------------------------------------------

CParametryKapaliny::CParametryKapaliny() : Cislo(0), t(0.0), Hodnota2(0.0), ro(0.0), c(0.0), Hodnota5(0.0), ni(0.0) {}

CParametryKapaliny& CParametryKapaliny::operator=(const CParametryKapaliny& z)
{
    Cislo = z.Cislo;
    t = z.t;
    Hodnota2 = z.Hodnota2;
    ro = z.ro;
    c = z.c;
    Hodnota5 = z.Hodnota5;
    ni = z.ni;
    return *this;
}

BOOL CParametryKapaliny::Load(CIdStream& s, int)
{
    return s.Read(&Cislo, 4) && s.Read(&t, 8) && s.Read(&Hodnota2, 8) && s.Read(&ro, 8) && s.Read(&c, 8) &&
           s.Read(&Hodnota5, 8) && s.Read(&ni, 8);
}

BOOL CParametryKapaliny::Store(CIdStream& s) const
{
    return s.Write(&Cislo, 4) && s.Write(&t, 8) && s.Write(&Hodnota2, 8) && s.Write(&ro, 8) && s.Write(&c, 8) &&
           s.Write(&Hodnota5, 8) && s.Write(&ni, 8);
}

// ---- CKapalina ----------------------------------------------------------------------------

CKapalina::CKapalina() : Cislo(0), PolozkaID(0), BodTuhnuti(0.0), Parametry(1, 1, 1)
{
    Vyprazdni();
}

CKapalina::CKapalina(const CKapalina& zdroj) : CKapalina()
{
    *this = zdroj;
}

CKapalina& CKapalina::operator=(const CKapalina& z)
{
    if (this == &z) return *this;
    KatUdaje = z.KatUdaje;
    Cislo = z.Cislo;
    PolozkaID = z.PolozkaID;
    memcpy(Kod, z.Kod, sizeof Kod);
    memcpy(Nazev, z.Nazev, sizeof Nazev);
    BodTuhnuti = z.BodTuhnuti;
    Poznamka = z.Poznamka;
    Parametry.Array.DeleteAll();
    for (int i = 0; i < z.Parametry.Array.Count; i++)
    {
        CParametryKapaliny* r = new CParametryKapaliny(*z.Parametry.Array.At(i));
        if (Parametry.Add(r) < 0)
        {
            delete r;
            Parametry.Array.ResetState();
        }
    }
    return *this;
}

void CKapalina::Vyprazdni()
{
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    Cislo = 0;
    PolozkaID = 0;
    Kod[0] = 0;
    Nazev[0] = 0;
    BodTuhnuti = 0.0;
    Poznamka = "";
    Parametry.Array.DeleteAll();
}

void CKapalina::NastavZKatalogu(const XKapalina& x)
{
    Vyprazdni();
    StrCpyN(KatUdaje.Soubor, (const char*)x.SouborKat, sizeof KatUdaje.Soubor);
    PolozkaID = x.PolozkaID;
    StrCpyN(Kod, x.Kod, sizeof Kod);
    StrCpyN(Nazev, x.Nazev, sizeof Nazev);
    BodTuhnuti = SanitizeDouble(x.BodTuhnuti);
    Poznamka = x.Text1;
    for (int i = 0; i < x.Parametry.Count; i++)
    {
        const XParametr* p = x.Parametry.At(i);
        if (!p) continue;
        CParametryKapaliny* r = new CParametryKapaliny;
        r->Cislo = p->Rezerva;
        r->t = SanitizeDouble(p->t);
        r->Hodnota2 = SanitizeDouble(p->Hodnota2);
        r->ro = SanitizeDouble(p->ro);
        r->c = SanitizeDouble(p->c);
        r->Hodnota5 = SanitizeDouble(p->Hodnota5);
        r->ni = SanitizeDouble(p->ni);
        // Rows of the exchange record carry no number of their own: their position numbers
        // them, so the catalogue's order stays.
        if (r->Cislo == 0) r->Cislo = i + 1;
        if (Parametry.Add(r) < 0)
        {
            delete r;
            Parametry.Array.ResetState();
        }
    }
}

void CKapalina::NastavVodu()
{
    CALL_STACK_MESSAGE("CKapalina::NastavVodu()");
    XKapalina zaznam;
    XNastavText(zaznam.Kod, "100");
    if (KatalogKapalin_DejPolozku(&zaznam, nullptr))
        NastavZKatalogu(zaznam);
    else
        Vyprazdni();
}

void CKapalina::Aktualizuj()
{
    CALL_STACK_MESSAGE("CKapalina::Aktualizuj()");
    if (JePrazdnyOdkazNaKatalog(KatUdaje)) return;
    XKapalina zaznam;
    zaznam.SouborKat = KatUdaje.Soubor;
    zaznam.PolozkaID = PolozkaID;
    XNastavText(zaznam.Kod, Kod);
    if (KatalogKapalin_DejPolozku(&zaznam, nullptr)) NastavZKatalogu(zaznam);
}

int CKapalina::JeVoda() const
{
    return strcmp(Kod, "100") == 0;
}

int CKapalina::JePrazdna() const
{
    return JePrazdnyOdkazNaKatalog(KatUdaje) || Parametry.Array.Count == 0;
}

double CKapalina::DejHustotu(double t) const
{
    if (JeVoda())
    {
        const double x = Omez(t);
        return 1006.0 - 0.26 * x - 0.0022 * x * x;
    }
    return Tabulka(t, sRo);
}

double CKapalina::Dej_c(double t) const
{
    if (JeVoda())
    {
        const double x = Omez(t);
        return 4210.0 - 1.363 * x + 0.014 * x * x;
    }
    return Tabulka(t, sC);
}

double CKapalina::Dej_ni(double t) const
{
    if (JeVoda())
    {
        // A missing temperature would overflow the exponential: no viscosity.
        if (!MaHodnotu(t) || t < -1000.0 || t > 1e6) return NoValue;
        if (t <= 40.0) return exp(0.498 - 0.0236 * t) * 1e-6;
        return 19.8 * pow(t, -0.915) * 1e-6;
    }
    const double ni = Tabulka(t, sNi);
    return IsNoValue(ni) ? NoValue : ni * 1e-6;
}

int CKapalina::Dej_RozsahTeplot(double& tMin, double& tMax) const
{
    const int n = Parametry.Array.Count;
    if (n == 0) return 0;
    double a = Parametry.Array.At(0)->t, b = a;
    for (int i = 1; i < n; i++)
    {
        const double t = Parametry.Array.At(i)->t;
        if (t < a) a = t;
        if (t > b) b = t;
    }
    tMin = a;
    tMax = b;
    return 1;
}

double CKapalina::Tabulka(double t, Sloupec sloupec) const
{
    const int n = Parametry.Array.Count;
    if (n == 0 || !MaHodnotu(t)) return NoValue;
    auto hodnota = [sloupec](const CParametryKapaliny* r) {
        return sloupec == sRo ? r->ro : sloupec == sC ? r->c : r->ni;
    };
    if (n == 1)
    {
        const CParametryKapaliny* r = Parametry.Array.At(0);
        return r->t == t ? hodnota(r) : NoValue;
    }
    const CParametryKapaliny* dolni = nullptr;
    const CParametryKapaliny* horni = nullptr;
    for (int i = 0; i < n; i++)
    {
        const CParametryKapaliny* r = Parametry.Array.At(i);
        if (r->t <= t && (!dolni || t - r->t < t - dolni->t)) dolni = r;
        if (r->t >= t && (!horni || r->t - t < horni->t - t)) horni = r;
    }
    // A side without a row counts as the point (0, 0).
    const double tD = dolni ? dolni->t : 0.0, vD = dolni ? hodnota(dolni) : 0.0;
    const double tH = horni ? horni->t : 0.0, vH = horni ? hodnota(horni) : 0.0;
    if (vD == vH) return vD;
    if (tD == tH) return NoValue;
    return vD + (t - tD) * (vH - vD) / (tH - tD);
}

BOOL CKapalina::Load(CIdStream& s, int)
{
    Vyprazdni();
    BOOL ok = KatUdaje.Load(s) && s.Read(&Cislo, 4) && s.Read(&PolozkaID, 4) && s.ReadShortString(Kod, sizeof Kod) &&
              s.ReadShortString(Nazev, sizeof Nazev) && s.Read(&BodTuhnuti, 8) && s.ReadString(Poznamka);
    if (ok)
    {
        Parametry.Array.DeleteAll();
        ok = s.Get(Parametry);
    }
    if (ok) Aktualizuj();
    return ok;
}

BOOL CKapalina::Store(CIdStream& s) const
{
    return KatUdaje.Store(s) && s.Write(&Cislo, 4) && s.Write(&PolozkaID, 4) && s.WriteShortString(Kod) &&
           s.WriteShortString(Nazev) && s.Write(&BodTuhnuti, 8) && s.WriteString(Poznamka) && s.Put(Parametry);
}
