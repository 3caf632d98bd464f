#include "Kapalina.h"

#include <math.h>
#include <string.h>

#include "CallStack.h"
#include "Perzistence.h"
#include "XKapalina.h"
#include "commdef.h"
#include "idstream.h"
#include "str.h"

namespace {

DodavatelKapalin Dodavatel = nullptr;

bool MaHodnotu(double x)
{
    return !isnan(x) && !IsNoValue(x);
}

enum { sRo, sC, sNi };

}  // namespace

DodavatelKapalin NastavDodavateleKapalin(DodavatelKapalin dodavatel)
{
    DodavatelKapalin predchozi = Dodavatel;
    Dodavatel = dodavatel;
    return predchozi;
}

CParametryKapaliny::CParametryKapaliny() : Hodnota1(0), t(0.0), Hodnota2(0.0), ro(0.0), c(0.0), Hodnota5(0.0), ni(0.0)
{
}

BOOL CParametryKapaliny::Load(CIdStream& st, int)
{
    return CtiInt(st, Hodnota1) && CtiDouble(st, t) && CtiDouble(st, Hodnota2) && CtiDouble(st, ro) &&
           CtiDouble(st, c) && CtiDouble(st, Hodnota5) && CtiDouble(st, ni);
}

BOOL CParametryKapaliny::Store(CIdStream& st) const
{
    return PisInt(st, Hodnota1) && PisDouble(st, t) && PisDouble(st, Hodnota2) && PisDouble(st, ro) &&
           PisDouble(st, c) && PisDouble(st, Hodnota5) && PisDouble(st, ni);
}

CKapalina::CKapalina() : Parametry(1, 1, 1)
{
    Vymaz();
}

CKapalina::~CKapalina() {}

void CKapalina::Vymaz()
{
    KatUdaje = structKatUdaje();
    KatUdaje.ClassID = ClassID;
    Hodnota1 = 0;
    PolozkaID = 0;
    memset(Kod, 0, sizeof Kod);
    memset(Nazev, 0, sizeof Nazev);
    Hodnota2 = 0.0;
    Text.Empty();
    Parametry.Array.DeleteAll();
}

void CKapalina::NastavZKatalogu(const XKapalina& zaznam)
{
    Vymaz();
    StrCpyN(KatUdaje.Soubor, zaznam.SouborKat, sizeof KatUdaje.Soubor);
    PolozkaID = zaznam.PolozkaID;
    char kod[sizeof zaznam.Kod + 1];
    memcpy(kod, zaznam.Kod, sizeof zaznam.Kod);
    kod[sizeof zaznam.Kod] = 0;
    StrCpyN(Kod, kod, sizeof Kod);
    char nazev[sizeof zaznam.Nazev + 1];
    memcpy(nazev, zaznam.Nazev, sizeof zaznam.Nazev);
    nazev[sizeof zaznam.Nazev] = 0;
    StrCpyN(Nazev, nazev, sizeof Nazev);
    // Numbers handed over by another module pass the same gate as numbers read from a file.
    Hodnota2 = SanitizeDouble(zaznam.BodTuhnuti);
    Text = zaznam.Text1;
    for (int i = 0; i < zaznam.Parametry.Count; i++)
    {
        const XParametr* x = zaznam.Parametry.At(i);
        if (!x) continue;
        CParametryKapaliny* r = new CParametryKapaliny;
        r->t = SanitizeDouble(x->t);
        r->Hodnota2 = SanitizeDouble(x->Hodnota2);
        r->ro = SanitizeDouble(x->ro);
        r->c = SanitizeDouble(x->c);
        r->Hodnota5 = SanitizeDouble(x->Hodnota5);
        r->ni = SanitizeDouble(x->ni);
        if (Parametry.Array.Add(r) < 0) delete r;
    }
}

void CKapalina::NastavVodu()
{
    XKapalina zaznam;
    XNastavText(zaznam.Kod, "100");
    if (Dodavatel && Dodavatel(&zaznam))
        NastavZKatalogu(zaznam);
    else
        Vymaz();
}

void CKapalina::Aktualizuj()
{
    if (!Dodavatel || Kod[0] == 0) return;
    XKapalina zaznam;
    zaznam.SouborKat = KatUdaje.Soubor;
    zaznam.PolozkaID = PolozkaID;
    XNastavText(zaznam.Kod, Kod);
    if (Dodavatel(&zaznam)) NastavZKatalogu(zaznam);
}

int CKapalina::JeVoda() const
{
    return strcmp(Kod, "100") == 0;
}

BOOL CKapalina::Load(CIdStream& st, int)
{
    BOOL ok = KatUdaje.Load(st) && CtiInt(st, Hodnota1) && CtiInt(st, PolozkaID) &&
              st.ReadShortString(Kod, sizeof Kod) && st.ReadShortString(Nazev, sizeof Nazev) &&
              CtiDouble(st, Hodnota2) && st.ReadString(Text);
    if (ok)
    {
        Parametry.Array.DeleteAll();
        ok = st.Get(Parametry);
    }
    if (ok) Aktualizuj();
    return ok;
}

BOOL CKapalina::Store(CIdStream& st) const
{
    return KatUdaje.Store(st) && PisInt(st, Hodnota1) && PisInt(st, PolozkaID) && st.WriteShortString(Kod) &&
           st.WriteShortString(Nazev) && PisDouble(st, Hodnota2) && st.WriteString(Text) && st.Put(Parametry);
}

double CKapalina::ZTabulky(double t, int sloupec) const
{
    const CParametryKapaliny *dolni = nullptr, *horni = nullptr;
    for (int i = 0; i < Parametry.Count; i++)
    {
        const CParametryKapaliny* r = Parametry.Array.At(i);
        if (!r || !MaHodnotu(r->t)) continue;
        if (r->t <= t && (!dolni || r->t > dolni->t)) dolni = r;
        if (r->t >= t && (!horni || r->t < horni->t)) horni = r;
    }
    auto hodnota = [sloupec](const CParametryKapaliny* r) {
        return sloupec == sRo ? r->ro : sloupec == sC ? r->c : r->ni;
    };
    if (dolni && horni)
    {
        double vd = hodnota(dolni), vh = hodnota(horni);
        if (vd == vh || horni->t == dolni->t) return vd;
        return vd + (t - dolni->t) * (vh - vd) / (horni->t - dolni->t);
    }
    if (horni) return hodnota(horni);
    if (dolni) return hodnota(dolni);
    return 0.0;
}

double CKapalina::DejHustotu(double t) const
{
    if (!MaHodnotu(t)) return NoValue;
    if (JeVoda())
    {
        if (t < 0.0) t = 0.0;
        if (t >= 10.0 && t <= 200.0) return 1006.0 - 0.26 * t - 0.0022 * t * t;
    }
    return ZTabulky(t, sRo);
}

double CKapalina::Dej_c(double t) const
{
    if (JeVoda())
    {
        // A missing temperature is negative, so for water it counts as 0 °C.
        if (isnan(t) || t < 0.0) t = 0.0;
        if (t <= 200.0) return 4210.0 - 1.363 * t + 0.014 * t * t;
    }
    if (!MaHodnotu(t)) return NoValue;
    return ZTabulky(t, sC);
}

double CKapalina::Dej_ni(double t) const
{
    if (!MaHodnotu(t)) return NoValue;
    if (JeVoda() && t >= 10.0 && t <= 200.0)
    {
        if (t <= 40.0) return exp(0.498 - 0.0236 * t) * 1e-6;
        return 19.8 * pow(t, -0.915) * 1e-6;
    }
    return ZTabulky(t, sNi) * 1e-6;
}
