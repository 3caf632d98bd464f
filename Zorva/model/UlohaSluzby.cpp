// Small services of the job that need no branch: the file name, the duplicate room
// designations, the radiator types of the stock, the stock check and the group letters.
#include "Uloha.h"

#include <string.h>

#include <string>
#include <unordered_map>

#include "CallStack.h"
#include "XTeleso.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

int CUloha::SetFileName(const char* jmeno)
{
    CALL_STACK_MESSAGE("CUloha::SetFileName()");
    const char* text = jmeno ? jmeno : "";
    if (strlen(text) >= sizeof ArchivniJmeno)
        TRACE_ERROR("CUloha::SetFileName() - Překročena délka řetězce");
    StrCpyN(ArchivniJmeno, text, sizeof ArchivniJmeno);
    return 1;
}

int CUloha::MaDuplicitniOznaceniMistnosti()
{
    TIndirectArray<CMistnost> mistnosti(16, 16, 0);
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* s = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!s)
            continue;
        for (int j = 0; j < s->Mistnosti.Array.Count; j++)
            if (s->Mistnosti.Array.At(j))
                mistnosti.Add(s->Mistnosti.Array.At(j));
    }
    // Each designation with the first room that carries it (the designation sits in the room's
    // own buffer, so it is kept apart); a room listed twice is not a second room.
    std::unordered_map<std::string, const CMistnost*> prvni;
    for (int i = 0; i < mistnosti.Count; i++) {
        const CMistnost* m = mistnosti.At(i);
        auto vlozeno = prvni.emplace(std::string(mistnosti.At(i)->DejOznaceni()), m);
        if (!vlozeno.second && vlozeno.first->second != m)
            return 1;
    }
    return 0;
}

void CUloha::DejTypyTeles(TIndirectArray<XTeleso>* seznam)
{
    if (!seznam)
        return;
    seznam->DeleteAll();
    for (int i = 0; i < SkladTeles.Array.Count; i++) {
        const CKUTelesa* zaznam = SkladTeles.Array.At(i);
        if (!zaznam)
            continue;
        XTeleso* x = new XTeleso();
        StrCpyN(x->SouborKat, zaznam->KatUdaje.Soubor, sizeof x->SouborKat);
        StrCpyN(x->Text3, zaznam->KatKlic, sizeof x->Text3);
        seznam->Add(x);
    }
}

void CUloha::KontrolaSkladuTeles(const CKUTelesa* zaznam)
{
    if (!zaznam)
        return;
    SpocitejSkladTeles();
    for (int i = 0; i < SkladTeles.Array.Count; i++) {
        CKUTelesa* sklad = SkladTeles.Array.At(i);
        if (!sklad || !(sklad->KatUdaje == zaznam->KatUdaje))
            continue;
        if (sklad->PocetNaSiti > sklad->PocetNaSklade) {
            CString text;
            text.Format("Počet použitých těles %s = %d ks.\nPočet těchto těles na skladě = %d ks.\nNavýšit "
                        "počet na skladě?",
                        sklad->Typ, sklad->PocetNaSiti, sklad->PocetNaSklade);
            if (AfxMessageBox(text, MB_YESNO) == IDYES)
                sklad->PocetNaSklade = sklad->PocetNaSiti;
        }
        return;
    }
}

// Groups without a letter are passed until one has a letter; from then on any other letter,
// or none, makes the letters differ.
int CUloha::MaRuznaPismenaSkupin()
{
    char pismeno = 0;
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* s = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!s)
            continue;
        if (!pismeno) {
            pismeno = s->Index;
            continue;
        }
        if (s->Index != pismeno)
            return 1;
    }
    return 0;
}

// ---- Joining sections and the design temperatures ----------------------------------------------

namespace {

// A section that carries no data: nothing of it is lost when the other section's data win.
bool JePrazdny(const CUsek* u)
{
    return !(u->delka > 0.0) && JePrazdnyOdkazNaKatalog(u->ZaznamTrubky) &&
           JePrazdnyOdkazNaKatalog(u->ZaznamIzolace) && !u->VentilUseku && !u->RegSpot && !u->Spotrebic &&
           u->Odpory.Array.Count == 0 && u->AktivniPrvky.Array.Count == 0 && u->PasivniPrvky.Array.Count == 0;
}

// The consumers of the branch's supply sections take the new drop of the mode; the branch
// takes it as its current drop and its drop of the mode, and its mean temperature follows.
void ZmenSpadVetve(CVetev* v, double dt, int chlazeni)
{
    for (int i = 0; i < v->PrivodniUseky.Array.Count; i++) {
        CUsek* u = v->PrivodniUseky.Array.At(i);
        CSpotrebic* s = u ? u->Spotrebic : nullptr;
        if (v->typ == 6 && u && u->OkruhJJ && u->OkruhJJ->usekPrivod.Spotrebic)
            s = u->OkruhJJ->usekPrivod.Spotrebic;
        if (!s)
            continue;
        if (chlazeni)
            s->Nastav_dt_Ch(dt);
        else
            s->Nastav_dt_T(dt);
    }
    v->dt = dt;
    if (chlazeni) {
        v->dt_C = dt;
        v->STT = v->tw1_C + dt / 2.0;
    } else {
        v->dt_H = dt;
        v->STT = v->tw1_H - dt / 2.0;
    }
}

} // namespace

int CUloha::SpojUseky(CAbstractUsek* usek, CAbstractUsek* druhy)
{
    CALL_STACK_MESSAGE("CUloha::SpojUseky()");
    CUsek* u = dynamic_cast<CUsek*>(usek);
    CUsek* d = dynamic_cast<CUsek*>(druhy);
    if (!u || !d)
        return 0;
    if (JePrazdny(d))
        return 1;
    if (JePrazdny(u)) {
        u->KopirujData(d);
        return 1;
    }
    structSpojeniUseku zaznam = {u, d};
    return AfxDoModal(IDD_SPOJENI_USEKU, NULL, &zaznam) == IDOK ? 1 : 0;
}

void CUloha::ZmenTeplotniSpad(double novy, int jenShodne)
{
    CALL_STACK_MESSAGE("CUloha::ZmenTeplotniSpad()");
    const int chlazeni = RezimVypoctu == 1;
    const double puvodni = chlazeni ? dtChlazeni : dt;
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        if (jenShodne && (chlazeni ? v->dt_C : v->dt_H) != puvodni)
            continue;
        ZmenSpadVetve(v, novy, chlazeni);
    }
    if (chlazeni)
        dtChlazeni = novy;
    else
        dt = novy;
}

void CUloha::ZmenVstupniTeplotu(double novy, int jenShodne)
{
    CALL_STACK_MESSAGE("CUloha::ZmenVstupniTeplotu()");
    const int chlazeni = RezimVypoctu == 1;
    const double puvodni = chlazeni ? tw1Chlazeni : tw1;
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        if (jenShodne && (chlazeni ? v->tw1_C : v->tw1_H) != puvodni)
            continue;
        if (chlazeni) {
            v->tw1_C = novy;
            v->STT = novy + v->dt_C / 2.0;
        } else {
            v->tw1_H = novy;
            v->STT = novy - v->dt_H / 2.0;
        }
        // The branch's current supply temperature is the mode's, and its consumers take it.
        v->tw1 = novy;
        for (int k = 0; k < v->PrivodniUseky.Array.Count; k++) {
            CUsek* u = v->PrivodniUseky.Array.At(k);
            CSpotrebic* s = u ? u->Spotrebic : nullptr;
            if ((v->typ == 6 || v->typ == 7) && u && u->OkruhJJ && u->OkruhJJ->usekPrivod.Spotrebic)
                s = u->OkruhJJ->usekPrivod.Spotrebic;
            if (s)
                s->tw1 = novy;
        }
    }
    if (chlazeni)
        tw1Chlazeni = novy;
    else
        tw1 = novy;
}
