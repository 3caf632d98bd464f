// The job's hydraulic circuit against the job catalogue: the pump with its working point and
// the pipe and valve types of the circuit's elements with their size rows.
#include "CallStack.h"
#include "KUCerpadla.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "Uloha.h"

void CUloha::LinkHydraulickyOkruh()
{
    CALL_STACK_MESSAGE("CUloha::LinkHydraulickyOkruh()");
    CHydraulickyOkruh& okruh = HydraulickyOkruh;
    okruh.cerpadlo = static_cast<CKUCerpadla*>(KUZak.Najdi(okruh.katCerpadlo));
    // The circuit keeps its own copy of the pump's working point: the pump checks read it.
    if (okruh.cerpadlo && okruh.cerpadlo->PracovniBod) {
        if (!okruh.pracovniBod)
            okruh.pracovniBod = new CBodOKPV;
        *okruh.pracovniBod = *okruh.cerpadlo->PracovniBod;
    }
    for (int i = 0; i < okruh.prvky.Array.Count; i++) {
        CPrvekHO* p = okruh.prvky.Array.At(i);
        if (!p)
            continue;
        if (p->katVyrobek.ClassID == 14831) {
            p->trubka = static_cast<CKUTrubky*>(KUZak.Najdi(p->katVyrobek));
            p->rozmerTrubky = p->trubka ? p->trubka->Dej_DN(p->DN) : nullptr;
        } else if (p->katVyrobek.ClassID == 14821) {
            p->ventil = static_cast<CKUVentilu*>(KUZak.Najdi(p->katVyrobek));
            p->rozmerVentilu = p->ventil ? p->ventil->Dej_DN(p->DN, p->velikost) : nullptr;
        }
    }
}
