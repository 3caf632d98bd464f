// Small services of the job that need no branch: the file name, the duplicate room
// designations, the radiator types of the stock, the stock check and the group letters.
#include "Uloha.h"

#include <string.h>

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
    if (strlen(text) >= sizeof ArchivniJmeno) TRACE_ERROR("CUloha::SetFileName() - Překročena délka řetězce");
    StrCpyN(ArchivniJmeno, text, sizeof ArchivniJmeno);
    return 1;
}

int CUloha::MaDuplicitniOznaceniMistnosti()
{
    TIndirectArray<CMistnost> mistnosti(16, 16, 0);
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++)
    {
        CProvozniSkupina* s = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!s) continue;
        for (int j = 0; j < s->Mistnosti.Array.Count; j++)
            if (s->Mistnosti.Array.At(j)) mistnosti.Add(s->Mistnosti.Array.At(j));
    }
    for (int i = 0; i < mistnosti.Count; i++)
    {
        // The designation sits in the room's own buffer, so it is kept apart before the next
        // room makes its own.
        CString prvni = mistnosti.At(i)->DejOznaceni();
        for (int j = i + 1; j < mistnosti.Count; j++)
            if (mistnosti.At(j) != mistnosti.At(i) && strcmp(prvni, mistnosti.At(j)->DejOznaceni()) == 0) return 1;
    }
    return 0;
}

void CUloha::DejTypyTeles(TIndirectArray<XTeleso>* seznam)
{
    if (!seznam) return;
    seznam->DeleteAll();
    for (int i = 0; i < SkladTeles.Array.Count; i++)
    {
        const CKUTelesa* zaznam = SkladTeles.Array.At(i);
        if (!zaznam) continue;
        XTeleso* x = new XTeleso();
        StrCpyN(x->SouborKat, zaznam->KatUdaje.Soubor, sizeof x->SouborKat);
        StrCpyN(x->Text3, zaznam->KatKlic, sizeof x->Text3);
        seznam->Add(x);
    }
}

void CUloha::KontrolaSkladuTeles(const CKUTelesa* zaznam)
{
    if (!zaznam) return;
    SpocitejSkladTeles();
    for (int i = 0; i < SkladTeles.Array.Count; i++)
    {
        CKUTelesa* sklad = SkladTeles.Array.At(i);
        if (!sklad || !(sklad->KatUdaje == zaznam->KatUdaje)) continue;
        if (sklad->PocetNaSiti > sklad->PocetNaSklade)
        {
            CString text;
            text.Format("Počet použitých těles %s = %d ks.\nPočet těchto těles na skladě = %d ks.\nNavýšit počet na skladě?",
                        sklad->Typ, sklad->PocetNaSiti, sklad->PocetNaSklade);
            if (AfxMessageBox(text, MB_YESNO) == IDYES) sklad->PocetNaSklade = sklad->PocetNaSiti;
        }
        return;
    }
}

// Groups without a letter are passed until one has a letter; from then on any other letter,
// or none, makes the letters differ.
int CUloha::MaRuznaPismenaSkupin()
{
    char pismeno = 0;
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++)
    {
        CProvozniSkupina* s = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (!s) continue;
        if (!pismeno)
        {
            pismeno = s->Index;
            continue;
        }
        if (s->Index != pismeno) return 1;
    }
    return 0;
}
