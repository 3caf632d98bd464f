// What the job reads of a section for the distributor outlets and the connection check.
#include "Pripojka.h"
#include "Spotrebic.h"
#include "Usek.h"
#include "commdef.h"

int CUsek::OdpovidaPripojce(const CPripojka* pripojka)
{
    return pripojka ? ShodujeSeSPripojkou(*pripojka) : 0;
}

double CUsek::Dej_Prutok()
{
    if (IsNoValue(M))
        M = 0.0;
    return M;
}

int CUsek::ProchaziUsekem(const CUsek* usek) const
{
    return usek && (usek == this || JePredchudce(usek));
}

int CUsek::Dej_dpDoUseku(int cisloUseku)
{
    if (!Spotrebic || !(M > 0.0))
        return 0;
    return Dej_dpOkruhu(cisloUseku);
}
