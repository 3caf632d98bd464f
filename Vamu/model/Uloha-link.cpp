// Linking a job after loading: the stored keys of appliances, catalogue references and
// storeys turned into pointers. Every step may run any number of times.
#include <new>
#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Vychozi.h"
#include "str.h"
#include "trace.h"

CVetev* CUloha::Dej_VetevPodleOznaceni(const char* oznaceni) const
{
    if (!oznaceni || (oznaceni[0] != 'V' && oznaceni[0] != 'v')) return nullptr;
    int cislo = atoi(oznaceni + 1);
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i) && SeznamVetvi.Array.At(i)->Cislo == cislo) return SeznamVetvi.Array.At(i);
    return nullptr;
}

CSablona* CUloha::NajdiSablonu(const char* oznaceni, const char* soubor) const
{
    for (int i = 0; i < SeznamSablon.Count; i++)
    {
        CSablona* sablona = SeznamSablon.Array.At(i);
        if (sablona && strcmp(sablona->Oznaceni, oznaceni ? oznaceni : "") == 0 &&
            lstrcmpiA(sablona->NazevSouboru, soubor ? soubor : "") == 0)
            return sablona;
    }
    return nullptr;
}

CPodlazi* CUloha::NajdiPodlazi(double uroven) const
{
    for (int i = 0; i < SeznamPodlazi.Count; i++)
        if (SeznamPodlazi.Array.At(i) && SeznamPodlazi.Array.At(i)->Cislo == uroven) return SeznamPodlazi.Array.At(i);
    return nullptr;
}

namespace {

void Zrus(CUsek* usek, const char* co)
{
    TRACE_ERROR("LinkSpotrebice() -- " << co << usek->Spotrebic->Odkaz << " nebyla nalezena");
    delete usek->Spotrebic;
    usek->Spotrebic = nullptr;
}

// Sub-branch and template appliances of the SV or TV sections; 1 when the appliance stays.
void LinkSekce(CUloha& uloha, CUsek* usek)
{
    CSpotrebic* spotrebic = usek->Spotrebic;
    if (!spotrebic) return;
    if (spotrebic->Druh == CSpotrebic::Podvetev)
    {
        CVetev* podvetev = uloha.Dej_VetevPodleOznaceni(spotrebic->Odkaz);
        spotrebic->Vetev = podvetev;
        if (!podvetev)
        {
            Zrus(usek, "Vetev ");
            return;
        }
        podvetev->PripojKUseku(usek);
        if (!spotrebic->Popis[0]) StrCpyN(spotrebic->Popis, podvetev->Popis, sizeof spotrebic->Popis);
    }
    else if (spotrebic->Druh == CSpotrebic::Sablona)
    {
        CSablona* sablona = uloha.NajdiSablonu(spotrebic->Odkaz, spotrebic->KatUdaje.Soubor);
        spotrebic->Sablona_ = sablona;
        if (!sablona)
        {
            Zrus(usek, "Sablona ");
            return;
        }
        if (!spotrebic->Popis[0]) StrCpyN(spotrebic->Popis, sablona->Popis, sizeof spotrebic->Popis);
    }
}

}  // namespace

void LinkSpotrebice(CUloha& uloha)
{
    CALL_STACK_MESSAGE("LinkSpotrebice()");
    for (int v = 0; v < uloha.SeznamVetvi.Count; v++)
    {
        CVetev* vetev = uloha.SeznamVetvi.Array.At(v);
        if (!vetev) continue;
        vetev->Stav &= ~CVetev::SitiShodne;
        if (vetev->KontrolaSekci()) vetev->Stav |= CVetev::SitiShodne;
        for (int i = 0; i < vetev->UsekySV.Count; i++)
            if (vetev->UsekySV.Array.At(i)) LinkSekce(uloha, vetev->UsekySV.Array.At(i));
        for (int i = 0; i < vetev->UsekyTV.Count; i++)
        {
            CUsek* usek = vetev->UsekyTV.Array.At(i);
            if (!usek) continue;
            LinkSekce(uloha, usek);
            if (!usek->Spotrebic || usek->Spotrebic->Druh != CSpotrebic::Podvetev || !usek->Spotrebic->Vetev) continue;
            if (!(vetev->Stav & CVetev::SitiShodne)) continue;
            // The circulation follows the hot water: its section of the same number carries
            // the sub-branch too.
            CUsek* cv = vetev->Dej_UsekCV(usek->Cislo);
            if (!cv || cv->Spotrebic) continue;
            CVetev* podvetev = usek->Spotrebic->Vetev;
            CSpotrebic* novy = new (std::nothrow) CSpotrebic;
            if (!novy) continue;
            novy->Druh = CSpotrebic::Podvetev;
            novy->tOkoli = uloha.to;
            StrCpyN(novy->Odkaz, podvetev->DejOznaceni(), sizeof novy->Odkaz);
            StrCpyN(novy->Popis, podvetev->Popis, sizeof novy->Popis);
            cv->PripojSpotrebic(novy);
            novy->Vetev = podvetev;
            podvetev->PripojKUseku(cv);
        }
        for (int i = 0; i < vetev->UsekyCV.Count; i++)
        {
            CUsek* usek = vetev->UsekyCV.Array.At(i);
            if (!usek || !usek->Spotrebic || usek->Spotrebic->Druh != CSpotrebic::Podvetev) continue;
            CVetev* podvetev = uloha.Dej_VetevPodleOznaceni(usek->Spotrebic->Odkaz);
            usek->Spotrebic->Vetev = podvetev;
            if (podvetev)
                podvetev->PripojKUseku(usek);
            else
                Zrus(usek, "Vetev ");
        }
    }
}

void LinkSpotrebice()
{
    if (Uloha) LinkSpotrebice(*Uloha);
}

void CUloha::LinkKUZak()
{
    CALL_STACK_MESSAGE("CUloha::LinkKUZak()");
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i)) SeznamVetvi.Array.At(i)->LinkKatalog(KUZak, 1);
}

namespace {

void LinkPodlaziVetve(const CUloha& uloha, CVetev* vetev)
{
    TIdPtrArray<CUsek>* seznamy[3] = { &vetev->UsekySV, &vetev->UsekyTV, &vetev->UsekyCV };
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
            if (CUsek* usek = seznam->Array.At(i)) usek->Podlazi = uloha.NajdiPodlazi(usek->Podlazi_);
}

}  // namespace

void CUloha::LinkPodlazi()
{
    CALL_STACK_MESSAGE("CUloha::LinkPodlazi()");
    for (int i = 0; i < SeznamVetvi.Count; i++)
        if (SeznamVetvi.Array.At(i)) LinkPodlaziVetve(*this, SeznamVetvi.Array.At(i));
    for (int s = 0; s < SeznamSablon.Count; s++)
    {
        CSablona* sablona = SeznamSablon.Array.At(s);
        if (!sablona) continue;
        for (int i = 0; i < sablona->Vetve.Count; i++)
            if (sablona->Vetve.Array.At(i)) LinkPodlaziVetve(*this, sablona->Vetve.Array.At(i));
    }
}
