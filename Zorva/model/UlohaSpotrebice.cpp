// Consumers and rooms of the job: deleting a consumer placed in the floor plan, placing a
// radiator into a room named by its designation, taking a room out of its operating group
// and the test of a room's loop and loop-section identifiers.
#include "Uloha.h"

#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "KlimaSystem.h"
#include "Plocha.h"
#include "afxseams.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

namespace {

// Label of a panel in its room: room label, two-digit number and the kind letter.
void OznaceniPanelu(CPanel* panel, char* text, size_t velikost)
{
    const char* mistnost = panel->Mistnost ? panel->Mistnost->DejOznaceni() : "";
    snprintf(text, velikost, "%s-%02d%c", mistnost, panel->Cislo, panel->DejPismenoDruhu());
}

// Nearest whole number, halves away from zero.
int NaCele(double x)
{
    return x < 0.0 ? -(int)(-x + 0.5) : (int)(x + 0.5);
}

int NajdiUkazatel(CPArray& seznam, const void* polozka)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.At(i) == polozka) return i;
    return -1;
}

}  // namespace

// ---- Deleting a consumer of the plan -----------------------------------------------------------

int CUloha::ZrusSpotrebic(CAbstractSpotrebicPud* spotrebic)
{
    CALL_STACK_MESSAGE("CUloha::ZrusSpotrebic()");
    CSpotrebicPudorysu* hledany = dynamic_cast<CSpotrebicPudorysu*>(spotrebic);
    if (!hledany) return 0;
    int index = -1;
    for (int i = 0; i < SpotrebicePudorysu.Array.Count && index < 0; i++)
    {
        CSpotrebicPudorysu* s = SpotrebicePudorysu.Array.At(i);
        if (s && s->typ == hledany->typ && s->idPrvku == hledany->idPrvku) index = i;
    }
    if (index < 0) return 0;
    CSpotrebicPudorysu* s = SpotrebicePudorysu.Array.At(index);

    if (s->typ == 6)
    {
        CSmycka* smycka = s->smycka;
        CMistnost* mistnost = smycka && smycka->plocha ? smycka->plocha->Mistnost : nullptr;
        if (smycka && (smycka->flags & 0x80) && mistnost)
        {
            // The loop is found by identity among the loops of the room's heated areas.
            for (int p = 0; p < mistnost->Plochy.Array.Count; p++)
            {
                CPlocha* plocha = mistnost->Plochy.Array.At(p);
                const int i = plocha ? NajdiUkazatel(plocha->Smycky.Array, smycka) : -1;
                if (i >= 0)
                {
                    plocha->Smycky.Array.Delete(i);
                    break;
                }
            }
        }
        s->smycka = nullptr;
        s->typ = 0;
    }
    else if (s->typ == 8 && s->panel)
    {
        CPanel* panel = s->panel;
        CMistnost* mistnost = panel->Mistnost;
        if (mistnost)
        {
            const int i = NajdiUkazatel(mistnost->Panely.Array, panel);
            if (i >= 0) mistnost->Panely.Array.Delete(i);
            // The labels of the remaining panels may have shifted: their plan consumers follow.
            for (int p = 0; p < mistnost->Panely.Array.Count; p++)
            {
                CPanel* zbyly = mistnost->Panely.Array.At(p);
                if (!zbyly) continue;
                char oznaceni[40];
                OznaceniPanelu(zbyly, oznaceni, sizeof oznaceni);
                for (int k = 0; k < SpotrebicePudorysu.Array.Count; k++)
                {
                    CSpotrebicPudorysu* jiny = SpotrebicePudorysu.Array.At(k);
                    if (!jiny || jiny->typ == 6 || jiny->idPrvku != zbyly->Id) continue;
                    if (strcmp(jiny->oznaceni, oznaceni) != 0) StrCpyN(jiny->oznaceni, oznaceni, sizeof jiny->oznaceni);
                    break;
                }
            }
        }
        else
        {
            delete panel;
        }
        s->panel = nullptr;
        s->typ = 0;
    }
    SpotrebicePudorysu.Array.Delete(index);
    return 1;
}

// ---- Placing a radiator --------------------------------------------------------------------------

CTeleso* CUloha::PridejTeleso(const char* oznaceni)
{
    CALL_STACK_MESSAGE("CUloha::PridejTeleso()");
    if (!oznaceni || !*oznaceni) return nullptr;

    // The designation splits into the room number and at most one letter; bytes of 128 and
    // above count as below 'a'.
    char cislo[21];
    StrCpyN(cislo, oznaceni, sizeof cislo);
    const unsigned char* mala = LowerCaseTable();
    for (char* c = cislo; *c; c++) *c = (char)mala[(unsigned char)*c];
    char pismeno = 0;
    int delka = (int)strlen(cislo);
    if (delka > 0 && (signed char)cislo[delka - 1] >= 'a')
    {
        if (delka > 1 && (signed char)cislo[delka - 2] >= 'a')
        {
            AfxMessageBox("Pro označení místnosti je možné zadat jen 1 písmeno v rozsahu 'a' - 'z'", MB_OK);
            return nullptr;
        }
        pismeno = cislo[delka - 1];
        cislo[--delka] = 0;
    }

    int zruseno = 0;
    CMistnost* mistnost = VyberMistnost(oznaceni, &zruseno);
    if (zruseno) return nullptr;

    if (!mistnost)
    {
        CProvozniSkupina* skupina = DataTalvek.NajdiProvozniSkupinu(999, 0);
        if (!skupina)
        {
            if (VychoziVetve.RezimKresleni)
            {
                int teploty[3] = {NaCele(to), NaCele(tw1), NaCele(dt)};
                if (AfxDoModal(IDD_TEPLOTY_PS, NULL, teploty) == IDOK)
                {
                    to = teploty[0];
                    tw1 = teploty[1];
                    dt = teploty[2];
                }
            }
            skupina = new CProvozniSkupina(to, tw1, dt);
            if (!skupina)
            {
                TRACE_ERROR("Pridej teleso - Malo pameti 1.");
                return nullptr;
            }
            skupina->Cislo = 999;
            skupina->Index = 0;
            StrCpyN(skupina->Nazev, "ZORVA", sizeof skupina->Nazev);
            if (DataTalvek.ProvozniSkupiny.Add(skupina) < 0)
            {
                delete skupina;
                TRACE_ERROR("Pridej teleso - Malo pameti 1.");
                return nullptr;
            }
            if (VychoziVetve.Chlazeni)
            {
                skupina->tw1_H = tw1Chlazeni;
                skupina->dt_H = dtChlazeni;
                skupina->tw2_H = skupina->tw1_H + skupina->dt_H;
            }
            else
            {
                skupina->tw1_H = tw1;
                skupina->dt_H = dt;
                skupina->tw2_H = skupina->tw1_H - skupina->dt_H;
            }
        }
        mistnost = new CMistnost();
        if (!mistnost)
        {
            TRACE_ERROR("Pridej teleso - Malo pameti 2.");
            return nullptr;
        }
        StrCpyN(mistnost->Cislo, cislo, sizeof mistnost->Cislo);
        StrCpyN(mistnost->UzivatelskeCislo, cislo, sizeof mistnost->UzivatelskeCislo);
        mistnost->Index = pismeno;
        // The two options that every imported room carries set.
        mistnost->VolbaC = 1;
        mistnost->VolbaI = 1;
        mistnost->ti_H = VychoziTeplotaMistnosti;
        // Storey: the first two digits of a number longer than three characters, else the
        // first digit; an empty number is on storey 0.
        const int n = (int)strlen(mistnost->Cislo);
        char patro[3] = {0, 0, 0};
        if (n > 3)
        {
            patro[0] = mistnost->Cislo[0];
            patro[1] = mistnost->Cislo[1];
        }
        else if (n > 0)
            patro[0] = mistnost->Cislo[0];
        mistnost->Podlazi = n > 0 ? atoi(patro) : 0;
        if (skupina->PridejMistnost(mistnost) < 0)
        {
            delete mistnost;
            TRACE_ERROR("Pridej teleso - Malo pameti 2.");
            return nullptr;
        }
    }

    CTeleso* teleso = new CTeleso();
    if (!teleso)
    {
        TRACE_ERROR("Pridej teleso - Malo pameti 3.");
        return nullptr;
    }
    if (CProvozniSkupina* skupina = mistnost->ProvozniSkupina)
    {
        teleso->ti = skupina->to_H;
        teleso->tw1_H = skupina->tw1_H;
        teleso->dt_H = skupina->dt_H;
        teleso->tw1_C = skupina->tw1_C;
        teleso->dt_C = skupina->dt_C;
    }
    teleso->Mistnost = mistnost;
    if (mistnost->Telesa.Array.Add(teleso) < 0)
    {
        delete teleso;
        TRACE_ERROR("Pridej teleso - Malo pameti 3.");
        return nullptr;
    }
    mistnost->PocetTeles = mistnost->Telesa.Count;
    StrCpyN(teleso->Oznaceni, teleso->DejOznaceni(), sizeof teleso->Oznaceni);
    double q = mistnost->DejQPozadovany() - mistnost->SumaQCelkem();
    teleso->QTp_H = q < 50.0 ? 50.0 : q;
    teleso->Flags |= VychoziVetve.Chlazeni ? TELESO_CHLADI : TELESO_TOPI;
    return teleso;
}

// ---- Taking a room out -------------------------------------------------------------------------

CMistnost* CUloha::VyjmiMistnost(const char* oznaceni, int cisloSkupiny, char pismenoSkupiny)
{
    if (!oznaceni || !*oznaceni) return nullptr;
    for (int s = 0; s < DataTalvek.ProvozniSkupiny.Array.Count; s++)
    {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(s);
        if (!skupina || skupina->Cislo != cisloSkupiny || skupina->Index != pismenoSkupiny) continue;
        for (int m = 0; m < skupina->Mistnosti.Array.Count; m++)
        {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (mistnost && lstrcmpA(mistnost->DejOznaceni(), oznaceni) == 0)
            {
                skupina->Mistnosti.Array.Detach(m);
                return mistnost;
            }
        }
    }
    return nullptr;
}

// ---- Loop identifiers of a room ----------------------------------------------------------------

int CUloha::TestIDSmycekAPrivodu(CAbstractMistnost* abstraktni, TDirectArray<int>& idSmycek,
                                 TDirectArray<int>& idPrivodu, TDirectArray<int>& idZpatecek)
{
    CALL_STACK_MESSAGE("CUloha::TestIDSmycekAPrivodu()");
    CMistnost* mistnost = dynamic_cast<CMistnost*>(abstraktni);
    if (!mistnost) return 1;

    TDirectArray<int> smycky(16, 16), privody(16, 16), zpatecky(16, 16);
    for (int p = 0; p < mistnost->Plochy.Array.Count; p++)
    {
        CPlocha* plocha = mistnost->Plochy.Array.At(p);
        if (!plocha) continue;
        for (int i = 0; i < plocha->Smycky.Array.Count; i++)
            if (plocha->Smycky.Array.At(i)) smycky.Add(plocha->Smycky.Array.At(i)->ID);
        for (int i = 0; i < plocha->Useky1.Array.Count; i++)
            if (plocha->Useky1.Array.At(i)) privody.Add(plocha->Useky1.Array.At(i)->ID);
        for (int i = 0; i < plocha->Useky0.Array.Count; i++)
            if (plocha->Useky0.Array.At(i)) zpatecky.Add(plocha->Useky0.Array.At(i)->ID);
    }

    // The designation lives in the room's buffer: kept apart for the message.
    char oznaceni[16];
    StrCpyN(oznaceni, mistnost->DejOznaceni(), sizeof oznaceni);
    char text[300];
    auto chyba = [&](const char* format, int id, int sId) {
        if (sId)
            snprintf(text, sizeof text, format, oznaceni, id);
        else
            snprintf(text, sizeof text, format, oznaceni);
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        return 0;
    };

    struct Kontrola
    {
        TDirectArray<int>* vlastni;
        TDirectArray<int>* volajici;
        const char* duplicita;
        const char* pocet;
        const char* chybi;
    };
    const Kontrola kontroly[3] = {
        {&smycky, &idSmycek, "TestIDSmycekAPrivodu\nV ZORVA místosti č. %s je shodné ID = %d smyčky",
         "TestIDSmycekAPrivodu.\nV mistnosti %s nesouhlasi počet smyček.",
         "TestIDSmycekAPrivodu.\nV seznamu IDSm pro mistnost %s chybí smyčka s ID = %d."},
        {&privody, &idPrivodu, "TestIDSmycekAPrivodu\nV ZORVA místosti č. %s je shodné ID = %d přívodního úseku",
         "TestIDSmycekAPrivodu.\nV mistnosti %s nesouhlasi počet přívodních úseků.",
         "TestIDSmycekAPrivodu.\nV seznamu IDPPr pro mistnost %s chybí přívodní úsek s ID = %d."},
        {&zpatecky, &idZpatecek, "TestIDSmycekAPrivodu\nV ZORVA místosti č. %s je shodné ID = %d zpětného úseku",
         "TestIDSmycekAPrivodu.\nV mistnosti %s nesouhlasi počet zpátečních úseků.",
         "TestIDSmycekAPrivodu.\nV seznamu IDPPr pro mistnost %s chybí zpětný úsek s ID = %d."},
    };
    for (const Kontrola& k : kontroly)
    {
        int hodnota = 0;
        if (NajdiDuplicitu(*k.vlastni, hodnota)) return chyba(k.duplicita, hodnota, 1);
    }
    for (const Kontrola& k : kontroly)
        if (k.vlastni->Count != k.volajici->Count) return chyba(k.pocet, 0, 0);
    for (const Kontrola& k : kontroly)
        for (int i = 0; i < k.volajici->Count; i++)
        {
            const int id = k.volajici->At(i);
            int nalezeno = 0;
            for (int j = 0; j < k.vlastni->Count && !nalezeno; j++) nalezeno = k.vlastni->At(j) == id;
            if (!nalezeno) return chyba(k.chybi, id, 1);
        }
    return 1;
}
