// The job's look-ups over its rooms, storeys and connection types, and the list builders of
// the job interface that need no branch. Every search answers the first match in list order.
#include "Uloha.h"

#include <string.h>

#include "CallStack.h"
#include "DataV9.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"

namespace {

// Calls `f(skupina, mistnost)` for every room of every operating group of the job, in order,
// until it answers true; answers that room's result.
template <class F> bool ProMistnosti(CDataTalvek& data, F f)
{
    for (int i = 0; i < data.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* skupina = data.ProvozniSkupiny.Array.At(i);
        if (!skupina)
            continue;
        for (int j = 0; j < skupina->Mistnosti.Array.Count; j++) {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(j);
            if (mistnost && f(skupina, mistnost))
                return true;
        }
    }
    return false;
}

} // namespace

CMistnost* CUloha::Dej_Mistnost(const char* oznaceni, int cisloSkupiny, char pismenoSkupiny)
{
    if (!oznaceni || !*oznaceni)
        return nullptr;
    CMistnost* nalezena = nullptr;
    ProMistnosti(DataTalvek, [&](CProvozniSkupina* s, CMistnost* m) {
        if (s->Cislo != cisloSkupiny || s->Index != pismenoSkupiny)
            return false;
        if (strcmp(m->DejOznaceni(), oznaceni) != 0)
            return false;
        nalezena = m;
        return true;
    });
    return nalezena;
}

CMistnost* CUloha::Dej_MistnostSkupiny(const char* oznaceni, char pismenoSkupiny)
{
    if (!oznaceni || !*oznaceni)
        return nullptr;
    CMistnost* nalezena = nullptr;
    ProMistnosti(DataTalvek, [&](CProvozniSkupina* s, CMistnost* m) {
        if (s->Index != pismenoSkupiny || strcmp(m->DejOznaceni(), oznaceni) != 0)
            return false;
        nalezena = m;
        return true;
    });
    return nalezena;
}

CAbstractMistnost* CUloha::NajdiMistnost(const char* oznaceni)
{
    CMistnost* mistnost = DataTalvek.NajdiMistnost(oznaceni);
    if (mistnost)
        mistnost->Flags |= MISTNOST_PUDORYS;
    return mistnost;
}

int CUloha::JeOznaceniMistnostiVolne(const char* oznaceni)
{
    const char* text = oznaceni ? oznaceni : "";
    return ProMistnosti(DataTalvek,
                        [&](CProvozniSkupina*, CMistnost* m) { return strcmp(m->DejOznaceni(), text) == 0; })
               ? 0
               : 1;
}

CProvozniSkupina* CUloha::Dej_ProvozniSkupinu(int cislo, char pismeno)
{
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* s = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (s && s->Cislo == cislo && s->Index == pismeno)
            return s;
    }
    return nullptr;
}

CTeleso* CUloha::Dej_TelesoSkupiny(const char* nazev, char pismenoSkupiny)
{
    if (!nazev)
        return nullptr;
    CTeleso* nalezene = nullptr;
    ProMistnosti(DataTalvek, [&](CProvozniSkupina* s, CMistnost* m) {
        if (s->Index != pismenoSkupiny)
            return false;
        for (int k = 0; k < m->Telesa.Array.Count; k++) {
            CTeleso* t = m->Telesa.Array.At(k);
            if (t && strcmp(t->DejOznaceni(), nazev) == 0) {
                nalezene = t;
                return true;
            }
        }
        return false;
    });
    return nalezene;
}

CTeleso* CUloha::Dej_Teleso(const char* nazev, int cisloSkupiny, char pismenoSkupiny)
{
    if (!nazev)
        return nullptr;
    CTeleso* nalezene = nullptr;
    ProMistnosti(DataTalvek, [&](CProvozniSkupina* s, CMistnost* m) {
        if (s->Index != pismenoSkupiny)
            return false;
        for (int k = 0; k < m->Telesa.Array.Count; k++) {
            CTeleso* t = m->Telesa.Array.At(k);
            if (!t || strcmp(t->DejOznaceni(), nazev) != 0)
                continue;
            CProvozniSkupina* skupinaMistnosti = t->Mistnost ? t->Mistnost->ProvozniSkupina : s;
            if (skupinaMistnosti && skupinaMistnosti->Cislo == cisloSkupiny) {
                nalezene = t;
                return true;
            }
        }
        return false;
    });
    return nalezene;
}

CKlimaSystem* CUloha::Dej_KlimaSystem(const char* nazev, char pismenoSkupiny)
{
    if (!nazev)
        return nullptr;
    CKlimaSystem* nalezeny = nullptr;
    ProMistnosti(DataTalvek, [&](CProvozniSkupina* s, CMistnost* m) {
        if (s->Index != pismenoSkupiny)
            return false;
        for (int k = 0; k < m->KlimaSystemy.Array.Count; k++) {
            CKlimaSystem* ks = m->KlimaSystemy.Array.At(k);
            if (ks && strcmp(ks->Nazev, nazev) == 0) {
                nalezeny = ks;
                return true;
            }
        }
        return false;
    });
    return nalezeny;
}

// The room and radiator choice: a text that names nothing is no choice; otherwise the dialog
// decides, preselected by the text.
CMistnost* CUloha::VyberMistnost(const char* oznaceni, int* zruseno)
{
    return static_cast<CMistnost*>(Vyber(oznaceni, "Vyber místnost", 0, zruseno));
}

CTeleso* CUloha::VyberTeleso(const char* oznaceni, int* zruseno)
{
    return static_cast<CTeleso*>(Vyber(oznaceni, "Vyber těleso", 1, zruseno));
}

void* CUloha::Vyber(const char* oznaceni, const char* titulek, int telesa, int* zruseno)
{
    if (zruseno)
        *zruseno = 0;
    if (!oznaceni || !*oznaceni)
        return nullptr;
    structVyberTelesaTalvek zaznam = {&DataTalvek, oznaceni, titulek, telesa, nullptr};
    if (AfxDoModal(IDD_TELESA_TALVEK, NULL, &zaznam) == IDOK)
        return zaznam.Vysledek;
    if (zruseno)
        *zruseno = 1;
    return nullptr;
}

// ---- Storeys and connection types --------------------------------------------------------------

CPodlazi* CUloha::Dej_PodlaziVeVysce(double vyska)
{
    for (int i = 0; i < Podlazi.Array.Count; i++) {
        CPodlazi* p = Podlazi.Array.At(i);
        if (p && p->cislo == vyska)
            return p;
    }
    return nullptr;
}

CPripojka* CUloha::Dej_Pripojku(char kod)
{
    for (int i = 0; i < Pripojky.Array.Count; i++) {
        CPripojka* p = Pripojky.Array.At(i);
        if (p && p->Pismeno == kod)
            return p;
    }
    return nullptr;
}

// The scan starts again from the first connection type after every match, so the answer is
// used by none of them whatever their order.
char CUloha::Dej_VolnePismenoPripojky()
{
    char kandidat = 'A';
    for (int i = 0; i < Pripojky.Array.Count;) {
        CPripojka* p = Pripojky.Array.At(i);
        if (p && p->Pismeno == kandidat) {
            if (++kandidat > 'Z')
                return 0;
            i = 0;
            continue;
        }
        i++;
    }
    return kandidat;
}

char CUloha::Dej_VolnePismenoImportu()
{
    char kandidat = 'a';
    for (int i = 0; i < DataTalvek.ProvozniSkupiny.Array.Count; i++) {
        CProvozniSkupina* s = DataTalvek.ProvozniSkupiny.Array.At(i);
        if (s && s->Index == kandidat)
            kandidat++;
        if (kandidat > 'z') {
            AfxMessageBox("Příliš mnoho importů V9.", MB_OK);
            return 0;
        }
    }
    return kandidat;
}

int CUloha::Dej_Rezim() const
{
    switch (BytoveStaniceVyrobce) {
    case 0:
        return 0;
    case 3:
    case 15:
    case 16:
    case 99:
        return 3;
    default:
        return -1;
    }
}

TIndirectArray<CAbstractPodlazi>* CUloha::Dej_SeznamPodlazi()
{
    SeznamPodlazi.DeleteAll();
    for (int i = 0; i < Podlazi.Array.Count; i++)
        SeznamPodlazi.Add(Podlazi.Array.At(i));
    return &SeznamPodlazi;
}

// ---- Rooms of a V9 room file's group --------------------------------------------------------

CMistnostV9* CProvozniSkupinaV9::Dej_Mistnost(const char* oznaceni) const
{
    if (!oznaceni)
        return nullptr;
    while (*oznaceni && (unsigned char)*oznaceni <= 32)
        oznaceni++;
    char klic[11] = "";
    StrCpyN(klic, oznaceni, sizeof klic);
    for (int n = (int)strlen(klic); n > 0 && (unsigned char)klic[n - 1] <= 32; n--)
        klic[n - 1] = 0;
    for (int i = 0; i < Mistnosti.Array.Count; i++) {
        CMistnostV9* m = Mistnosti.Array.At(i);
        if (m && strcmp(m->Cislo, klic) == 0)
            return m;
    }
    return nullptr;
}
