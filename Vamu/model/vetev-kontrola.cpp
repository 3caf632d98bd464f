// The check of a branch before the calculation: one start per network, the placement of the
// hot-water and circulation pipes, the hot-water source, the circulation branch-off and the
// insulation method; densities that are still missing are worked out here.
#include "Vetev.h"

#include <math.h>
#include <stdio.h>

#include <string>

#include "CallStack.h"
#include "KUVytoku.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Vychozi.h"
#include "afxapp.h"
#include "afxseams.h"
#include "commdef.h"

namespace {

bool Chybi(double x)
{
    return isnan(x) || IsNoValue(x) || x == 0.0;
}

CUsek* PrvniSOdbockou(const TIdPtrArray<CUsek>& seznam)
{
    for (int i = 0; i < seznam.Count; i++)
        if (seznam.Array.At(i) && (seznam.Array.At(i)->Priznaky & CUsek::OdbockaCV)) return seznam.Array.At(i);
    return nullptr;
}

// A TV sub-branch, at any depth, with a circulation branch-off.
bool PodvetevSOdbockou(const CVetev& vetev, int hloubka)
{
    if (hloubka <= 0) return false;
    for (int i = 0; i < vetev.UsekyTV.Count; i++)
    {
        const CUsek* u = vetev.UsekyTV.Array.At(i);
        if (!u || !u->Spotrebic || u->Spotrebic->Druh != CSpotrebic::Podvetev || !u->Spotrebic->Vetev) continue;
        const CVetev* p = u->Spotrebic->Vetev;
        if (p == &vetev) continue;
        if (PrvniSOdbockou(p->UsekyTV) || PodvetevSOdbockou(*p, hloubka - 1)) return true;
    }
    return false;
}

}  // namespace

int CVetev::KontrolaVypoctu(int hlasit)
{
    CALL_STACK_MESSAGE("CUloha::Vypocet() V%d", Cislo);
    char text[512];
    auto odmitni = [&](const char* zprava) {
        if (hlasit) AfxMessageBox(zprava, MB_OK);
        return 0;
    };

    Stav &= ~SitiShodne;
    if (KontrolaSekci()) Stav |= SitiShodne;

    if (Uloha)
    {
        if (Chybi(roSV)) roSV = Uloha->Kapalina.DejHustotu(tw1SV);
        if (Chybi(roTV))
        {
            const bool tw = !isnan(tw1TV) && !IsNoValue(tw1TV) && tw1TV > 0.0;
            roTV = Uloha->Kapalina.DejHustotu(tw ? tw1TV : Uloha->tw1TV);
        }
    }

    if (UsekyCV.Count > 0 && !Dej_PrvniUsekCV())
    {
        if (Volby & Nesymetrie)
        {
            snprintf(text, sizeof text,
                     "Výpočet nelze provést.\nVětev V%d má více začátků cirkulačního okruhu.\nJe třeba opravit "
                     "číslování úseků na kartě Zadání úseků.",
                     Cislo);
            return odmitni(text);
        }
        for (int i = 0; i < UsekyTV.Count; i++)
        {
            const CUsek* u = UsekyTV.Array.At(i);
            if (!u || !u->Spotrebic || u->Spotrebic->Druh != CSpotrebic::Podvetev || !u->Spotrebic->Vetev) continue;
            const CVetev* p = u->Spotrebic->Vetev;
            if (p->UsekyCV.Count > 0 && !p->Dej_UsekOhrivace())
            {
                snprintf(text, sizeof text,
                         "Výpočet nelze provést.\nVětev V%d má více začátků cirkulačního okruhu, které jsou ve "
                         "sloupci Čpu zvýrazněny červeně.\nAby program provedl aktualizaci propojení úseků "
                         "cirkulačního okruhu, je třeba odpojit a znovu připojit některý ze spotřebičů připojených "
                         "na soustavu před tímto úsekem.",
                         Cislo);
                return odmitni(text);
            }
        }
        return 0;
    }

    bool zacatky = UsekySV.Count == 0 || Dej_PrvniUsekSV();
    if (zacatky) zacatky = UsekyTV.Count == 0 || Dej_PrvniUsekTV();
    if (!zacatky)
    {
        snprintf(text, sizeof text,
                 "Výpočet nelze provést.\nVětev V%d má víc začátků.\nJe třeba opravit číslování úseků na kartě "
                 "Zadání úseků.",
                 Cislo);
        return odmitni(text);
    }

    for (int i = 0; i < UsekySV.Count; i++)
    {
        const CUsek* u = UsekySV.Array.At(i);
        if (!u || !(u->Priznaky & CUsek::ZdrojTV) || u->JeZdrojTV()) continue;
        // Asked even in a silent check: the user has to learn how to mend the node.
        snprintf(text, sizeof text,
                 "Úsek %d větve V%d má nastaven atribut Zdroj TV.\nDo uzlu je třeba přidat úsek a na něj "
                 "připojit výtok typu \"Zdroj TV\".\nBez toho nelze výpočet provést.\n\nOtevřít nápovědu?",
                 u->Cislo, Cislo);
        if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES)
        {
            CWinApp* app = AfxGetApp();
            std::string tema = app && app->m_pszHelpFilePath ? app->m_pszHelpFilePath : "";
            tema += "::/ZdrojTV.html";
            AfxHtmlHelp(nullptr, tema.c_str(), 0 /* HH_DISPLAY_TOPIC */, 0);
        }
        return 0;
    }

    if (Stav & SitiShodne)
    {
        for (int i = 0; i < UsekySV.Count; i++)
        {
            const CUsek* u = UsekySV.Array.At(i);
            if (!u || !u->Spotrebic || u->Spotrebic->Druh != CSpotrebic::Vytok) continue;
            if (const CUsek* cv = Dej_UsekCV(u->Cislo))
            {
                snprintf(text, sizeof text,
                         "Výpočet nelze provést.\nK úseku %dS větve V%d je chybně umístěno potrubí CV.\n", cv->Cislo,
                         cv->Vetev ? cv->Vetev->Cislo : Cislo);
                return odmitni(text);
            }
            const CKUVytoku* vyrobek = u->Spotrebic->Vyrobek;
            if (vyrobek && !vyrobek->Smesovaci)
            {
                const CUsek* tv = Dej_UsekTV(u->Cislo);
                if (tv && tv->CisloSV == u->Cislo)
                {
                    snprintf(text, sizeof text,
                             "Výpočet nelze provést.\nK úseku %dS větve V%d je chybně umístěno potrubí TV.\n",
                             u->Cislo, Cislo);
                    return odmitni(text);
                }
            }
        }
    }

    if (CUsek* odbocka = PrvniSOdbockou(UsekyTV))
    {
        if (odbocka->Nasledujici.Count > 1)
        {
            for (int i = 0; i < odbocka->Nasledujici.Count; i++)
            {
                const CUsek* n = odbocka->Nasledujici.At(i);
                const CUsek* cv = n && n->Vetev ? n->Vetev->Dej_UsekCV(n->Cislo) : nullptr;
                if (!cv) continue;
                snprintf(text, sizeof text,
                         "Výpočet nelze provést.\nK úseku %dT větve V%d je chybně umístěno potrubí CV.\n", cv->Cislo,
                         cv->Vetev ? cv->Vetev->Cislo : Cislo);
                return odmitni(text);
            }
        }
        if (PodvetevSOdbockou(*this, 64))
        {
            snprintf(text, sizeof text,
                     "Výpočet nelze provést.\nV úseku %dT větve V%d je chybně nastavena odbocka CV.\nJe-li v "
                     "některé z podřízených větví umístěn bod pro počátek cirkulace,\nnemůže být tento bod umístěn "
                     "i v nadřízené větvi.\nViz soubor příkladů.",
                     odbocka->Cislo, Cislo);
            return odmitni(text);
        }
    }

    if (UsekyTV.Count > 0 && (MetodaIzolace == -1 || ((MetodaIzolace == 1 || MetodaIzolace == 2) && UlozeniIzolace == -1)))
    {
        snprintf(text, sizeof text,
                 "Větev V%d nemá určenou metodu pro výpočet izolace.\nVýpočet nelze provést.\nMetodu lze nastavit "
                 "v okně Parametry větve nebo na kartě zakázka.",
                 Cislo);
        return odmitni(text);
    }

    TIdPtrArray<CUsek>* seznamy[2] = {&UsekySV, &UsekyTV};
    for (TIdPtrArray<CUsek>* seznam : seznamy)
        for (int i = 0; i < seznam->Count; i++)
            if (CUsek* u = seznam->Array.At(i))
                if (u->L < 0.0) u->L = 0.0;
    if (UsekyCV.Count == 0) Pata.Inicializuj();
    return 1;
}
