// Re-joining a room split into lettered parts ("12a", "12b", ...): the parts' heated areas
// go back into the room under new names and the parts disappear.
#include "Uloha.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "CallStack.h"
#include "Plocha.h"
#include "Smycka.h"
#include "str.h"

void CUloha::SpojRozdeleneMistnosti(CMistnost* mistnost)
{
    CALL_STACK_MESSAGE("CUloha::SpojRozdeleneMistnosti()");
    if (!mistnost)
        return;
    char oznaceni[16];
    StrCpyN(oznaceni, mistnost->DejOznaceni(), sizeof oznaceni);
    const int cisloSkupiny = mistnost->ProvozniSkupina ? mistnost->ProvozniSkupina->Cislo : 0;
    const char pismenoSkupiny = mistnost->ProvozniSkupina ? mistnost->ProvozniSkupina->Index : 0;

    TIndirectArray<CMistnost> casti(4, 4, 1);
    for (char pismeno = 'a'; pismeno <= 'z'; pismeno++) {
        char nazevCasti[20];
        snprintf(nazevCasti, sizeof nazevCasti, "%s%c", oznaceni, pismeno);
        if (CMistnost* cast = VyjmiMistnost(nazevCasti, cisloSkupiny, pismenoSkupiny))
            casti.Add(cast);
    }

    mistnost->Plochy.Array.DeleteAll();
    int n = 1;
    for (int c = 0; c < casti.Count; c++) {
        CMistnost* cast = casti.At(c);
        while (cast && cast->Plochy.Array.Count > 0) {
            CPlocha* plocha = cast->Plochy.Array.At(0);
            cast->Plochy.Array.Detach(0);
            if (!plocha)
                continue;
            for (int i = 0; i < plocha->Useky1.Array.Count; i++)
                if (CUsekSmy* us = plocha->Useky1.Array.At(i))
                    us->text = oznaceni;
            for (int i = 0; i < plocha->Useky0.Array.Count; i++)
                if (CUsekSmy* us = plocha->Useky0.Array.At(i))
                    us->text = oznaceni;
            char nazev[16];
            snprintf(nazev, sizeof nazev, "f%d", n);
            for (int i = 0; i < plocha->Smycky.Array.Count; i++) {
                CSmycka* smycka = plocha->Smycky.Array.At(i);
                if (!smycka)
                    continue;
                // The loop keeps naming the part it was drawn in (its first number is the
                // identifier of its room).
                smycka->cisloA = cast->cadID;
                CSpotrebic* spotrebic = Dej_SpotrebicSkupiny(smycka->Dej_Oznaceni(), cisloSkupiny, pismenoSkupiny);
                if (spotrebic) {
                    char popis[64];
                    snprintf(popis, sizeof popis, "%s-%02ds/%s", oznaceni, smycka->cislo, nazev);
                    StrCpyN(spotrebic->oznaceni, popis, sizeof spotrebic->oznaceni);
                }
            }
            plocha->Nazev = nazev;
            n++;
            plocha->Mistnost = mistnost;
            if (mistnost->Plochy.Array.Add(plocha) < 0)
                delete plocha;
        }
    }
    mistnost->Flags &= ~0x10000u;
}

// ---- A room's new designation carried through the job ----

namespace {

// The text with every occurrence of `stary` replaced by `novy`.
std::string Nahrad(const char* text, const char* stary, const char* novy)
{
    std::string s = text;
    const size_t delka = strlen(stary);
    if (delka == 0)
        return s;
    for (size_t i = s.find(stary); i != std::string::npos; i = s.find(stary, i + strlen(novy)))
        s.replace(i, delka, novy);
    return s;
}

// The text without leading and trailing blanks and control characters.
std::string Orez(const char* text)
{
    std::string s = text;
    size_t a = 0, b = s.size();
    while (a < b && (unsigned char)s[a] <= ' ')
        a++;
    while (b > a && (unsigned char)s[b - 1] <= ' ')
        b--;
    return s.substr(a, b - a);
}

} // namespace

void CUloha::PrejmenujMistnost(CMistnost* mistnost, const char* noveOznaceni)
{
    CALL_STACK_MESSAGE("CUloha::PrejmenujMistnost()");
    if (!mistnost || !noveOznaceni || !*noveOznaceni)
        return;
    char stare[sizeof mistnost->Cislo];
    StrCpyN(stare, mistnost->Cislo, sizeof stare);

    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        for (int j = 0; v && j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            CSpotrebic* s = u ? u->Spotrebic : nullptr;
            if (!s || s->typ == 5 || strcmp(s->mistnost, stare) != 0)
                continue;
            StrCpyN(s->oznaceni, Nahrad(s->oznaceni, stare, noveOznaceni).c_str(), sizeof s->oznaceni);
            StrCpyN(s->mistnost, noveOznaceni, sizeof s->mistnost);
        }
    }

    const CProvozniSkupina* skupinaMistnosti = mistnost->ProvozniSkupina;
    for (int g = 0; g < DataTalvek.ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(g);
        for (int m = 0; skupina && m < skupina->Mistnosti.Array.Count; m++) {
            CMistnost* jina = skupina->Mistnosti.Array.At(m);
            if (!jina || jina == mistnost)
                continue;
            if (jina->VytapejiciMistnosti.Array.Count > 0) {
                for (int k = 0; k < jina->VytapejiciMistnosti.Array.Count; k++) {
                    CVytapejiciMistnost* vazba = jina->VytapejiciMistnosti.Array.At(k);
                    if (!vazba || strcmp(vazba->Oznaceni, stare) != 0)
                        continue;
                    const bool skupinaSedi =
                        vazba->CisloSkupiny == -1 ||
                        (skupinaMistnosti && vazba->CisloSkupiny == skupinaMistnosti->Cislo &&
                         vazba->IndexSkupiny == skupinaMistnosti->Index);
                    if (skupinaSedi)
                        StrCpyN(vazba->Oznaceni, noveOznaceni, sizeof vazba->Oznaceni);
                }
            } else if (jina->VytapenaZ[0] && Orez(jina->VytapenaZ) == stare) {
                char text[8];
                StrCpyN(text, noveOznaceni, sizeof text);
                StrCpyN(jina->VytapenaZ, text, sizeof jina->VytapenaZ);
            }
        }
    }
    StrCpyN(mistnost->Cislo, noveOznaceni, sizeof mistnost->Cislo);
}
