// The real distribution of the mass flow to the consumers, as the operating-states window
// asks for it: the branch distribution routines in the order the network needs, then per
// branch the consumers with the smallest and the largest ratio of distributed to design flow.
#include "Uloha.h"
#include "UlohaPruchody.h"
#include "UlohaVypocet.h"

#include <float.h>

#include <algorithm>
#include <vector>

#include "CallStack.h"
#include "Globals.h"
#include "KatalogKapalin.h"
#include "commdef.h"

int RozdeleniPodleM = 0;
double& ZadaneM = ZadanyPrutokRozdeleni;

namespace {

bool PodleZadanehoM()
{
    return RozdeleniPodleM == 1 && JeKladneCislo(ZadaneM);
}

void HodnotyKapaliny(CVetev* v)
{
    if (v->Kapalina)
        v->ro = v->Kapalina->Dej_ro(v->tw1);
}

// The running extremes of the ratio distributed / design flow over the branch's supply
// sections; every new extreme names its consumer on the branch.
void Extremy(CVetev* v, double& minimum, double& maximum)
{
    for (int i = 0; i < v->PrivodniUseky.Array.Count; i++) {
        CUsek* u = v->PrivodniUseky.Array.At(i);
        if (!u || !u->Spotrebic || u->Spotrebic->typ == 5)
            continue;
        if (!(u->M > 0.0) || !(u->M_Predchozi > 0.0))
            continue;
        const double pomer = u->M_Predchozi / u->M;
        if (pomer < minimum) {
            minimum = pomer;
            v->MinSpotrebic = u->Spotrebic;
        }
        if (pomer > maximum) {
            maximum = pomer;
            v->MaxSpotrebic = u->Spotrebic;
        }
    }
}

} // namespace

int CUloha::SkutecneRozdeleniM()
{
    CALL_STACK_MESSAGE("CUloha::SkutecneRozdeleniM()");
    CKurzorCekani kurzor;
    CPrubehVypoctu prubeh("Probíhá výpočet skutečného rozdělení M do jednotlivých spotřebičů  ");
    prubeh.Pozice(50);
    const bool podleM = PodleZadanehoM();

    if (JakoJednaVetev == 1) {
        CVetev* S = nullptr;
        ProVetve([&S](CVetev* v) {
            if (!S && v->MaPodrizeneVetve())
                S = v;
        });
        if (!S)
            return 0;
        std::vector<CVetev*> strom;
        ProVetve([&strom, S](CVetev* v) {
            if (v == S || v->Dej_HlavniVetev() == S)
                strom.push_back(v);
        });
        // The network routine saves the design flows of every branch of the tree before it
        // distributes and the job takes the distributed flows over afterwards.
        for (CVetev* v : strom) {
            v->UlozPrutoky();
            v->Stav |= 0x20u;
            HodnotyKapaliny(v);
        }
        if (podleM)
            S->RozdeleniPrutoku_v_siti_M();
        else
            S->RozdeleniPrutoku_v_siti();
        ProVetvePodleUrovne([&strom](CVetev* v) {
            if (std::find(strom.begin(), strom.end(), v) == strom.end())
                return;
            v->PrevezmiPrutoky();
            v->Stav &= ~0x20u;
        });
        double minimum = DBL_MAX, maximum = 0.0;
        ProVetve([&](CVetev* v) { Extremy(v, minimum, maximum); });
    } else {
        ProVetvePodleUrovne([podleM](CVetev* v) {
            HodnotyKapaliny(v);
            const bool podvetve = v->MaPripojeneVetve() != 0;
            if (RozdeleniPodleM == 0 && podvetve)
                v->RozdeleniPrutoku_v_nv();
            else if (!podvetve) {
                if (podleM)
                    v->RozdeleniPrutoku_vetev_M();
                else
                    v->RozdeleniPrutoku_vetev();
            }
            double minimum = DBL_MAX, maximum = 0.0;
            Extremy(v, minimum, maximum);
        });
    }
    prubeh.Pozice(100);
    return 1;
}
