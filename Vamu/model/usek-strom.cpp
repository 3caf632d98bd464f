// Numbering of a section tree, its texts in a tree view and the queries of the pages.
#include <limits.h>
#include <stdio.h>

#include "KUTrubky.h"
#include "KUVytoku.h"
#include "Sablona.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "Vetev.h"

int CUsek::Precisluj(int n)
{
    CUsek* T = nullptr;
    CUsek* C = nullptr;
    if (Vetev && (Vetev->Stav & CVetev::SitiShodne))
    {
        T = Vetev->Dej_UsekTV(Cislo, CisloPredchoziho);
        C = Vetev->Dej_UsekCV(Cislo, CisloPredchoziho);
    }
    else
        T = PartnerTV;
    if (!JeCV())
    {
        if (PartnerTV) PartnerTV->CisloSV = n;
        if (T && T->PartnerSV) T->PartnerSV->CisloTV = n;
    }
    if (T) T->Cislo = n;
    if (C) C->Cislo = n;
    Cislo = n;
    if (Vetev)
    {
        for (int i = 0; i < Vetev->UsekySV.Count; i++)
            if (CUsek* usek = Vetev->UsekySV.Array.At(i))
                if (usek->Predchozi == this) usek->CisloPredchoziho = n;
        if (T)
            for (int i = 0; i < Vetev->UsekyTV.Count; i++)
                if (CUsek* usek = Vetev->UsekyTV.Array.At(i))
                    if (usek->Predchozi == T) usek->CisloPredchoziho = n;
        if (C)
            for (int i = 0; i < Vetev->UsekyCV.Count; i++)
                if (CUsek* usek = Vetev->UsekyCV.Array.At(i))
                    if (usek->Predchozi == C) usek->CisloPredchoziho = n;
    }
    n--;
    // Of two runs at a junction the one that stood later in the SV list is numbered first.
    int pocet = Nasledujici.Count;
    if (pocet == 0) return n;
    CUsek** poradi = new CUsek*[pocet];
    int* pozice = new int[pocet];
    int vlozeno = 0;
    for (int i = 0; i < pocet; i++)
    {
        CUsek* usek = Nasledujici.At(i);
        int p = Vetev ? CVetev::Dej_IndexUseku(Vetev->UsekySV, usek->Cislo) : -1;
        int kam = vlozeno;
        for (int j = 0; j < vlozeno; j++)
            if (pozice[j] < p)
            {
                kam = j;
                break;
            }
        for (int j = vlozeno; j > kam; j--)
        {
            poradi[j] = poradi[j - 1];
            pozice[j] = pozice[j - 1];
        }
        poradi[kam] = usek;
        pozice[kam] = p;
        vlozeno++;
    }
    for (int i = 0; i < vlozeno; i++) n = poradi[i]->Precisluj(n);
    delete[] poradi;
    delete[] pozice;
    return n;
}

CString CUsek::DejTextStromu() const
{
    char pismeno = (Priznaky & (TV | CV)) == (TV | CV) ? ' ' : JeTV() ? 'T' : JeCV() ? 'C' : 'S';
    CString text;
    text.Format("%d%c", Cislo, pismeno);
    if (Spotrebic)
    {
        text += " - ";
        text += Spotrebic->DejOznaceni();
    }
    else if (JeCV() && PartnerTV && (PartnerTV->Priznaky & OdbockaCV))
    {
        CString odbocka;
        odbocka.Format(" <-- %dT", PartnerTV->Cislo);
        text += odbocka;
    }
    else if (!Vetev || Vetev->JeKoncovyUsek(this))
        text += " - ?";
    return text;
}

void CUsek::VlozDoStromu(IStromUseku& strom, void* rodic)
{
    CString text = DejTextStromu();
    void* polozka = strom.Vloz(rodic, text, this, (Priznaky & Kriticky) != 0);
    for (int i = 0; i < Nasledujici.Count; i++)
        if (Nasledujici.At(i)) Nasledujici.At(i)->VlozDoStromu(strom, polozka);
}

int CUsek::Dej_PozadovanyTlak() const
{
    if (Spotrebic) return Spotrebic->DejPozadovanyTlak();
    if (!JeCV() || Nasledujici.Count > 0) return INT_MIN;
    const CUsek* P = Vetev && (Vetev->Stav & CVetev::SitiShodne) ? Vetev->Dej_UsekTV(Cislo) : PartnerTV;
    if (P && P->Spotrebic && P->Spotrebic->Druh == CSpotrebic::Podvetev && P->Spotrebic->Vetev)
        return P->Spotrebic->Vetev->dpmin1CV;
    return INT_MIN;
}

double CUsek::Dej_dMin() const
{
    double d = 0.0;
    for (int i = 0; i < Nasledujici.Count; i++)
    {
        const CUsek* usek = Nasledujici.At(i);
        if (usek && usek->RadekTrubky)
        {
            double di = usek->RadekTrubky->d2;
            if (di > d) d = di;
        }
    }
    if (d != 0.0) return d;
    if (!Spotrebic) return 0.0;
    CVetev* vetev = nullptr;
    if (Spotrebic->Druh == CSpotrebic::Podvetev)
        vetev = Spotrebic->Vetev;
    else if (Spotrebic->Druh == CSpotrebic::Sablona && Spotrebic->Sablona_)
        vetev = Spotrebic->Sablona_->DejHlavniVetev();
    if (!vetev) return 0.0;
    CUsek* prvni = JeTV() ? vetev->Dej_PrvniUsekTV() : JeCV() ? vetev->Dej_PrvniUsekCV() : vetev->Dej_PrvniUsekSV();
    return prvni && prvni->RadekTrubky ? prvni->RadekTrubky->d2 : 0.0;
}

void CUsek::NastavPriznakyStromu(int maska)
{
    for (int i = 0; i < Nasledujici.Count; i++)
        if (Nasledujici.At(i)) Nasledujici.At(i)->NastavPriznakyStromu(maska);
    Priznaky |= maska;
}

void CUsek::NastavBarvuStromu(int barva)
{
    for (int i = 0; i < Nasledujici.Count; i++)
        if (Nasledujici.At(i)) Nasledujici.At(i)->NastavBarvuStromu(barva);
    BarvaTextu = barva;
}

void CUsek::OznacPredchudce(int maska)
{
    // A damaged numbering may loop; no path is longer than the branch's lists together.
    int mez = Vetev ? Vetev->UsekySV.Count + Vetev->UsekyTV.Count + Vetev->UsekyCV.Count + 1 : 1000;
    for (CUsek* usek = this; usek && mez-- > 0; usek = usek->Predchozi) usek->Priznaky |= maska;
}

int CUsek::JeZdrojTV() const
{
    return Spotrebic && Spotrebic->Druh == CSpotrebic::Vytok && Spotrebic->Vyrobek && Spotrebic->Vyrobek->ZdrojTUV;
}

namespace {

void SeberKoncove(const CUsek* usek, TIndirectArray<CUsek>& koncove, int hloubka)
{
    if (hloubka <= 0) return;
    if (usek->Nasledujici.Count == 0)
    {
        koncove.Add(const_cast<CUsek*>(usek));
        return;
    }
    for (int i = 0; i < usek->Nasledujici.Count; i++)
        if (usek->Nasledujici.At(i)) SeberKoncove(usek->Nasledujici.At(i), koncove, hloubka - 1);
}

}  // namespace

int CUsek::NajdiZdrojTV(int& cislo) const
{
    cislo = 0;
    int mez = Vetev ? Vetev->UsekySV.Count + Vetev->UsekyTV.Count + Vetev->UsekyCV.Count + 1 : 1000;
    const CUsek* J = Predchozi;
    for (int krok = 0; J && krok < mez && J->Nasledujici.Count <= 1; krok++) J = J->Predchozi;
    if (!J || J->Nasledujici.Count <= 1) return 1;
    TIndirectArray<CUsek> koncove(8, 8, 0);
    SeberKoncove(J, koncove, mez);
    for (int i = 0; i < koncove.Count; i++)
    {
        int kroky = mez;
        for (const CUsek* usek = koncove.At(i); usek && kroky-- > 0; usek = usek->Predchozi)
            if (usek->JeZdrojTV())
            {
                cislo = usek->Cislo;
                return 0;
            }
    }
    return 1;
}
