#include "Sablona.h"

#include <ctype.h>
#include <new>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "KUVerze.h"
#include "Spotrebic.h"
#include "idstream.h"
#include "str.h"
#include "trace.h"

CSablona::CSablona() : Vetve(1, 1, 1)
{
    Inicializuj();
}

CSablona::CSablona(const CSablona& zdroj) : CSablona()
{
    *this = zdroj;
}

CSablona::~CSablona()
{
    Vetve.Array.DeleteAll();
    KUZak.Vyprazdni();
}

void CSablona::Inicializuj()
{
    Rezerva = 0;
    Zmeneno = 0;
    Pouziti = 0;
    Vetve.Array.DeleteAll();
    KUZak.Vyprazdni();
    NazevSouboru.Empty();
    Oznaceni[0] = 0;
    Popis[0] = 0;
    Poznamka.Empty();
}

namespace {

// A copied branch leaves sub-branch appliances out, since in a job they name other branches
// of the job. Inside a template they name branches of the same template, which are copied
// too: without them the copy would fall apart into unconnected branches.
void PrevezmiPodvetve(CVetev& kopie, const CVetev& zdroj)
{
    const TIdPtrArray<CUsek>* zdroje[3] = { &zdroj.UsekySV, &zdroj.UsekyTV, &zdroj.UsekyCV };
    TIdPtrArray<CUsek>* cile[3] = { &kopie.UsekySV, &kopie.UsekyTV, &kopie.UsekyCV };
    for (int s = 0; s < 3; s++)
        for (int i = 0; i < zdroje[s]->Count; i++)
        {
            const CUsek* usek = zdroje[s]->Array.At(i);
            if (!usek || !usek->Spotrebic || usek->Spotrebic->Druh != CSpotrebic::Podvetev) continue;
            for (int j = 0; j < cile[s]->Count; j++)
            {
                CUsek* cil = cile[s]->Array.At(j);
                if (!cil || cil->Spotrebic || cil->Cislo != usek->Cislo ||
                    cil->CisloPredchoziho != usek->CisloPredchoziho)
                    continue;
                CSpotrebic* spotrebic = new (std::nothrow) CSpotrebic(*usek->Spotrebic);
                if (!spotrebic) break;
                spotrebic->Vetev = nullptr;
                spotrebic->Usek = cil;
                cil->Spotrebic = spotrebic;
                break;
            }
        }
}

}  // namespace

CSablona& CSablona::operator=(const CSablona& zdroj)
{
    if (this == &zdroj) return *this;
    Rezerva = zdroj.Rezerva;
    Zmeneno = zdroj.Zmeneno;
    StrCpyN(Oznaceni, zdroj.Oznaceni, sizeof Oznaceni);
    StrCpyN(Popis, zdroj.Popis, sizeof Popis);
    Poznamka = zdroj.Poznamka;
    NazevSouboru = zdroj.NazevSouboru;
    KUZak.Vyprazdni();
    KUZak.PrevezmiPolozky(zdroj.KUZak);
    Vetve.Array.DeleteAll();
    for (int i = 0; i < zdroj.Vetve.Count; i++)
    {
        const CVetev* vetev = zdroj.Vetve.Array.At(i);
        if (!vetev) continue;
        CVetev* kopie = new (std::nothrow) CVetev(*vetev);
        if (!kopie)
        {
            TRACE_ERROR("operátor = CSablona má málo paměti");
            continue;
        }
        PrevezmiPodvetve(*kopie, *vetev);
        Vetve.Array.Add(kopie);
    }
    LinkKatalog();
    LinkSpotrebice();
    return *this;
}

CVetev* CSablona::DejHlavniVetev() const
{
    if (Vetve.Count == 0) return nullptr;
    CVetev* vetev = Vetve.Array.At(0);
    // A parent chain never holds more branches than the template; a loop stops there.
    for (int krok = 0; vetev && krok < Vetve.Count; krok++)
    {
        CUsek* rodic = vetev->UsekPripojeniSV;
        if (!rodic || !rodic->Vetev) break;
        vetev = rodic->Vetev;
    }
    return vetev;
}

CVetev* CSablona::DejVetev(const char* odkaz) const
{
    if (!odkaz || (odkaz[0] != 'V' && odkaz[0] != 'v')) return nullptr;
    int cislo = atoi(odkaz + 1);
    for (int i = 0; i < Vetve.Count; i++)
        if (Vetve.Array.At(i) && Vetve.Array.At(i)->Cislo == cislo) return Vetve.Array.At(i);
    return nullptr;
}

void CSablona::LinkKatalog()
{
    CALL_STACK_MESSAGE("CSablona::LinkKatalog()");
    for (int i = 0; i < Vetve.Count; i++)
        if (Vetve.Array.At(i)) Vetve.Array.At(i)->LinkKatalog(KUZak, 0);
}

void CSablona::LinkSpotrebice()
{
    CALL_STACK_MESSAGE("CSablona::LinkSpotrebice()");
    for (int i = 0; i < Vetve.Count; i++)
    {
        CVetev* vetev = Vetve.Array.At(i);
        if (!vetev) continue;
        TIdPtrArray<CUsek>* seznamy[3] = { &vetev->UsekySV, &vetev->UsekyTV, &vetev->UsekyCV };
        for (TIdPtrArray<CUsek>* seznam : seznamy)
            for (int j = 0; j < seznam->Count; j++)
            {
                CUsek* usek = seznam->Array.At(j);
                if (!usek || !usek->Spotrebic || usek->Spotrebic->Druh != CSpotrebic::Podvetev) continue;
                CVetev* podvetev = DejVetev(usek->Spotrebic->Odkaz);
                usek->Spotrebic->Vetev = podvetev;
                if (podvetev)
                {
                    podvetev->PripojKUseku(usek);
                    continue;
                }
                TRACE_ERROR("LinkSpotrebice() -- Vetev " << usek->Spotrebic->Odkaz << " nebyla nalezena");
                delete usek->Spotrebic;
                usek->Spotrebic = nullptr;
            }
    }
}

void CSablona::NulujVysledky()
{
    for (int i = 0; i < Vetve.Count; i++)
    {
        CVetev* vetev = Vetve.Array.At(i);
        if (!vetev) continue;
        TIdPtrArray<CUsek>* seznamy[3] = { &vetev->UsekySV, &vetev->UsekyTV, &vetev->UsekyCV };
        for (TIdPtrArray<CUsek>* seznam : seznamy)
            for (int j = 0; j < seznam->Count; j++)
                if (seznam->Array.At(j)) seznam->Array.At(j)->NulujVysledky();
        vetev->NulujVysledkyZaznamu(0);
    }
}

void CSablona::OdeberVetev(CVetev* vetev)
{
    for (int i = 0; i < Vetve.Count; i++)
        if (Vetve.Array.At(i) == vetev)
        {
            Vetve.Array.Delete(i);
            Zmeneno = 1;
            return;
        }
}

CString HolyNazevSablony(const char* nazev)
{
    if (!nazev) return CString();
    // Whatever folder or drive a stored name carries, only its last part is used.
    const char* zacatek = nazev;
    for (const char* p = nazev; *p; p++)
        if (*p == '\\' || *p == '/' || *p == ':') zacatek = p + 1;
    if (strcmp(zacatek, ".") == 0 || strcmp(zacatek, "..") == 0) return CString();
    return CString(zacatek);
}

CString CestaSablony(const char* slozka, const char* nazev)
{
    if (!nazev || !nazev[0]) return CString();
    for (const char* p = nazev; *p; p++)
        if (*p == '\\' || *p == '/' || *p == ':') return CString();
    if (strcmp(nazev, ".") == 0 || strcmp(nazev, "..") == 0) return CString();
    CString cesta = slozka ? slozka : "";
    if (!cesta.IsEmpty() && cesta[cesta.GetLength() - 1] != '\\' && cesta[cesta.GetLength() - 1] != '/')
        cesta += "\\";
    cesta += nazev;
    return cesta;
}

int CSablona::NastavNazevSouboru(const char* nazev)
{
    CString holy = HolyNazevSablony(nazev);
    if (holy.IsEmpty()) return 0;
    NazevSouboru = holy;
    return 1;
}

CString CSablona::DejNazevSouboru() const
{
    CString nazev = NazevSouboru;
    const char* text = nazev;
    const char* tecka = strrchr(text, '.');
    if (tecka) nazev = nazev.Left((int)(tecka - text));
    nazev += Vetve.Count < 2 ? ".Sb1" : ".Sb2";
    return nazev;
}

BOOL CSablona::Load(CIdStream& st, int verze)
{
    (void)verze;
    Inicializuj();
    CString nazev;
    BOOL ok = st.Read(&Rezerva, 4) && st.Read(&Zmeneno, 4) && st.ReadShortString(Oznaceni, sizeof Oznaceni) &&
              st.ReadShortString(Popis, sizeof Popis) && st.ReadString(nazev) && st.ReadString(Poznamka) &&
              st.Get(KUZak) && st.Get(Vetve);
    if (!ok)
    {
        Inicializuj();
        return FALSE;
    }
    // The name is joined to the template folder later: a folder in the file goes.
    NazevSouboru = HolyNazevSablony(nazev);
    if (NazevSouboru != nazev) TRACE_ERROR("CSablona::Load -- nazev souboru " << (const char*)nazev << " bez slozky");
    LinkKatalog();
    LinkSpotrebice();
    return TRUE;
}

BOOL CSablona::Store(CIdStream& st) const
{
    return st.Write(&Rezerva, 4) && st.Write(&Zmeneno, 4) && st.WriteShortString(Oznaceni) &&
           st.WriteShortString(Popis) && st.WriteString(NazevSouboru) && st.WriteString(Poznamka) && st.Put(KUZak) &&
           st.Put(Vetve);
}

BOOL RegistrujSablonu(CIdStream& stream, BOOL skip)
{
    return KURegistruj<CSablona>(stream, skip);
}

BOOL RegistrujTridySablony(CIdStream& stream)
{
    return stream.RegisterClass(5001, 0, TIdPtrArray<CRoot>::New, TIdPtrArray<CRoot>::Load,
                                TIdPtrArray<CRoot>::Store) &&
           RegistrujSablonu(stream, FALSE) && RegistrujTridyKUZak(stream, FALSE) && RegistrujVetev(stream, FALSE) &&
           RegistrujUsek(stream, FALSE) && RegistrujOdporZ(stream, FALSE) && RegistrujSpotrebic(stream, FALSE) &&
           RegistrujVentil(stream, FALSE);
}

namespace {

// A template whose branches reach the same template again is summed once.
int HloubkaSouhrnu = 0;

}  // namespace

void CSablona::SectiPrvky(int kod, std::vector<CPrvekSouhrnu>& souhrn) const
{
    if (HloubkaSouhrnu > 8) return;
    HloubkaSouhrnu++;
    for (int i = 0; i < Vetve.Count; i++)
        if (Vetve.Array.At(i)) Vetve.Array.At(i)->SectiPrvky(kod, souhrn);
    HloubkaSouhrnu--;
}

void CSablona::SectiTvarovky(std::vector<CTvarovkaSouhrnu>& souhrn) const
{
    if (HloubkaSouhrnu > 8) return;
    HloubkaSouhrnu++;
    for (int i = 0; i < Vetve.Count; i++)
        if (Vetve.Array.At(i)) Vetve.Array.At(i)->SectiTvarovky(souhrn);
    HloubkaSouhrnu--;
}

void CSablona::NastavTeploty()
{
    for (int i = 0; i < Vetve.Count; i++)
        if (CVetev* v = Vetve.Array.At(i))
        {
            v->NastavTeploty();
            v->ProvedUseky(CVetev::KrokIzolace);
        }
}

void CSablona::PriradIzolace()
{
    for (int i = 0; i < Vetve.Count; i++)
        if (Vetve.Array.At(i)) Vetve.Array.At(i)->PriradIzolace();
}
