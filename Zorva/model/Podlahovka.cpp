#include "Podlahovka.h"

#include <string.h>

#include "CallStack.h"
#include "KatalogKapalin.h"
#include "KatalogTeles.h"
#include "KatalogTrubek.h"
#include "Plocha.h"
#include "Pramlo.h"
#include "Uloha.h"
#include "afxapp.h"
#include "afxseams.h"
#include "afxwnd.h"
#include "ptools.h"
#include "str.h"
#include "trace.h"

HMODULE hPramloDLL = NULL;

namespace {

char cestaProTest[MAX_PATH] = "";

// The loops of the job in the order of groups, rooms, heated areas and loops: the same walk
// fills the exchange set and takes its answers back.
template <class F> void ProjdiSmycky(CUloha* uloha, F funkce)
{
    CDataTalvek& data = uloha->DataTalvek;
    for (int s = 0; s < data.ProvozniSkupiny.Array.Count; s++)
    {
        CProvozniSkupina* skupina = data.ProvozniSkupiny.Array.At(s);
        if (!skupina) continue;
        for (int m = 0; m < skupina->Mistnosti.Array.Count; m++)
        {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (!mistnost) continue;
            for (int p = 0; p < mistnost->Plochy.Array.Count; p++)
            {
                CPlocha* plocha = mistnost->Plochy.Array.At(p);
                if (!plocha) continue;
                for (int i = 0; i < plocha->Smycky.Array.Count; i++)
                    if (plocha->Smycky.Array.At(i)) funkce(mistnost, plocha->Smycky.Array.At(i));
            }
        }
    }
}

// The job's loops as the engine's exchange set; the set points into `smycky`, which the
// caller keeps while the engine works on it.
void NaplnDataPdl(CUloha* uloha, TDirectArray<structPramloSmycka>& smycky, structPramloData& data)
{
    ProjdiSmycky(uloha, [&](CMistnost* mistnost, CSmycka* smycka) {
        structPramloSmycka s;
        memset(&s, 0, sizeof s);
        s.IDMistnosti = mistnost->IdB;
        s.IDSmycky = smycka->ID;
        s.As = smycka->As;
        s.tw1 = smycka->tw1;
        s.sigma = smycka->sigma;
        s.ti = mistnost->ti_H;
        smycky.Add(s);
    });
    data.Velikost = sizeof data;
    data.PocetSmycek = smycky.Count;
    data.Smycky = smycky.Count > 0 ? &smycky[0] : nullptr;
}

}  // namespace

void Podlahovka_DejCestu(char* cesta, size_t velikost)
{
    if (!cesta || velikost == 0) return;
    cesta[0] = 0;
    if (cestaProTest[0] != 0)
    {
        StrCpyN(cesta, cestaProTest, (int)velikost);
        return;
    }
    // The program's full file name cut at its last backslash twice leaves the folder above
    // the program's folder.
    char program[MAX_PATH] = "";
    DWORD delka = GetModuleFileNameA(NULL, program, MAX_PATH);
    if (delka == 0 || delka >= MAX_PATH) return;
    for (int i = 0; i < 2; i++)
    {
        char* lomitko = strrchr(program, '\\');
        if (lomitko) *lomitko = 0;
    }
    CString vysledek = program;
    vysledek += "\\spolecne\\";
    vysledek += "Pramlo";
    vysledek += ".DLL";
    StrCpyN(cesta, vysledek, (int)velikost);
}

void Podlahovka_NastavCestuProTest(const char* cesta)
{
    Podlahovka_Uvolni();
    StrCpyN(cestaProTest, cesta ? cesta : "", sizeof cestaProTest);
}

HMODULE Podlahovka_Nacti()
{
    if (hPramloDLL) return hPramloDLL;
    char cesta[MAX_PATH] = "";
    Podlahovka_DejCestu(cesta, sizeof cesta);
    hPramloDLL = cesta[0] ? LoadLibraryA(cesta) : NULL;
    if (!hPramloDLL) AfxMessageBox("Spuštění Pramlo.DLL bylo neuspěšné.", MB_OK);
    return hPramloDLL;
}

void Podlahovka_Uvolni()
{
    if (!hPramloDLL) return;
    FreeLibrary(hPramloDLL);
    hPramloDLL = NULL;
}

// The engine's export `jmeno` of type F; without it the export's message, the engine freed and
// null.
template <class F> F ExportEnginu(const char* jmeno)
{
    F funkce = reinterpret_cast<F>(GetProcAddress(hPramloDLL, jmeno));
    if (!funkce)
    {
        CString zprava;
        zprava.Format("Funkce GetProcAddress-%s nebyla úspěšná", jmeno);
        AfxMessageBox(zprava, MB_OK);
        Podlahovka_Uvolni();
    }
    return funkce;
}

int VypocetSmycek(CUloha* uloha)
{
    CALL_STACK_MESSAGE("VypocetSmycek()");
    if (!uloha || !Podlahovka_Nacti()) return 0;
    PramloVypocet vypocet = ExportEnginu<PramloVypocet>(PRAMLO_VYPOCET);
    if (!vypocet) return 0;

    TDirectArray<structPramloSmycka> smycky(16, 16);
    structPramloData data;
    NaplnDataPdl(uloha, smycky, data);
    TRACE_INFO("ImpExpPdl.SetDataPdl()");
    const int vysledek = vypocet(&data);
    if (vysledek == 0) return 0;

    TRACE_INFO("ImpExpPdl.GetDataPdl()");
    int i = 0;
    ProjdiSmycky(uloha, [&](CMistnost*, CSmycka* smycka) {
        if (i >= smycky.Count) return;
        const structPramloSmycka& s = smycky[i++];
        smycka->QAs = s.QAs;
        smycka->M = s.M;
    });
    uloha->LinkKUZak();
    uloha->SpocitejMaterial(0);
    return vysledek;
}

void VypocetSmycky(CUloha* uloha, int a, int b)
{
    CALL_STACK_MESSAGE("VypocetSmycky(%d, %d)", a, b);
    if (!uloha || !Podlahovka_Nacti()) return;
    // The engine that can open the catalogues itself gets the handles of those loaded: pipes,
    // valves (none in this program), radiators, fluids.
    PramloKatHandles katalogy = reinterpret_cast<PramloKatHandles>(GetProcAddress(hPramloDLL, PRAMLO_KAT_HANDLES));
    if (katalogy) katalogy(HandleKatalogTrubek, NULL, HandleKatalogTeles, HandleKatalogKapalin);
    PramloNavrhSmycky navrh = ExportEnginu<PramloNavrhSmycky>(PRAMLO_NAVRH_SMYCKY);
    if (!navrh) return;
    TDirectArray<structPramloSmycka> smycky(16, 16);
    structPramloData data;
    NaplnDataPdl(uloha, smycky, data);
    TRACE_INFO("ImpExpPdl.SetDataPdl()");
    CWinApp* aplikace = AfxGetApp();
    HWND hlavni = aplikace && aplikace->m_pMainWnd ? aplikace->m_pMainWnd->GetSafeHwnd() : NULL;
    navrh(a, b, hlavni, &data);
}

void ZobrazitRozteceSmycky(CUloha* uloha, int parametr)
{
    CALL_STACK_MESSAGE("ZobrazitRozteceSmycky(%d)", parametr);
    if (!uloha || !Podlahovka_Nacti()) return;
    PramloMakeWith zobraz = ExportEnginu<PramloMakeWith>(PRAMLO_MAKE_WITH);
    if (!zobraz) return;
    TDirectArray<structPramloSmycka> smycky(16, 16);
    structPramloData data;
    NaplnDataPdl(uloha, smycky, data);
    TRACE_INFO("ImpExpPdl.SetDataPdl()");
    zobraz(parametr, &data);
}

// ---- The job's side ----------------------------------------------------------------------------

HMODULE CUloha::Dej_ModulPodlahovehoTopeni(int nenacitat)
{
    CALL_STACK_MESSAGE("CUloha::Dej_ModulPodlahovehoTopeni(%d)", nenacitat);
    if (nenacitat) return 0;
    return Podlahovka_Nacti();
}

// The room the drawing asks about is marked for the engine's design.
void CUloha::VypocetSmyckyObjektu(CRoot* objekt, int parametr)
{
    if (CMistnost* mistnost = dynamic_cast<CMistnost*>(objekt)) mistnost->Flags |= 0x80000;
    VypocetSmycky(this, 1, parametr);
}
