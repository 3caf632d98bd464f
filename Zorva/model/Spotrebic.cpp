#include "Spotrebic.h"

BOOL RegistrujTridySpotrebice(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CSpotrebic>(stream, 7);
}

BOOL RegistrujTridySpotrebicePudorysu(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CSpotrebicPudorysu>(stream, 2);
}

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

// CSpotrebic

void CSpotrebic::NastavPlochuSmycky(double /*plocha*/) {}

void CSpotrebic::NastavPlochu2Smycky(double /*plocha*/) {}

void CSpotrebic::NastavPripojeniSmycky(double /*delka*/, int /*privod*/) {}

const char* CSpotrebic::DejTextMistnosti()
{
    return "";
}

const char* CSpotrebic::DejText_ti()
{
    return "";
}

const char* CSpotrebic::DejText_tiMistnost()
{
    return "";
}

const char* CSpotrebic::DejTextNazev()
{
    return "";
}

const char* CSpotrebic::DejTextTyp()
{
    return "";
}

const char* CSpotrebic::DejTextRP1(int /*kv*/)
{
    return "";
}

const char* CSpotrebic::DejTextRP2(int /*kv*/)
{
    return "";
}

const char* CSpotrebic::DejTextRP3(int /*kv*/)
{
    return "";
}

const char* CSpotrebic::DejTextQ()
{
    return "";
}

const char* CSpotrebic::DejTextPismeno()
{
    return "";
}

const char* CSpotrebic::DejTextQTp()
{
    return "";
}

const char* CSpotrebic::DejTextQTr()
{
    return "";
}

const char* CSpotrebic::DejTextQAs()
{
    return "";
}

const char* CSpotrebic::DejTextQpr()
{
    return "";
}

const char* CSpotrebic::DejText_dt()
{
    return "";
}

const char* CSpotrebic::DejTextM()
{
    return "";
}

const char* CSpotrebic::DejTextV()
{
    return "";
}

const char* CSpotrebic::DejTextOdchylka()
{
    return "";
}

const char* CSpotrebic::DejText_dpS()
{
    return "";
}

const char* CSpotrebic::DejTextAs()
{
    return "";
}

const char* CSpotrebic::DejText_dp1max()
{
    return "";
}

const char* CSpotrebic::DejTextR()
{
    return "";
}

int CSpotrebic::DejRoztec(int /*druha*/)
{
    return 0;
}

double CSpotrebic::DejRozmer1()
{
    return 0;
}

int CSpotrebic::DejRozmer2()
{
    return 0;
}

int CSpotrebic::DejKodTelesa()
{
    return 0;
}

int CSpotrebic::Dej_Status()
{
    return 0;
}

int CSpotrebic::Edituj(int /*pozice*/, CWnd* /*rodic*/)
{
    return 0;
}

void CSpotrebic::NastavCislo(int /*cislo*/) {}

int CSpotrebic::Link()
{
    return 0;
}

void CSpotrebic::NastavPodlaziUseku() {}

// CSpotrebicPudorysu

void CSpotrebicPudorysu::NastavPlochuSmycky(double /*plocha*/) {}

void CSpotrebicPudorysu::NastavPlochu2Smycky(double /*plocha*/) {}

void CSpotrebicPudorysu::NastavPripojeniSmycky(double /*delka*/, int /*privod*/) {}

const char* CSpotrebicPudorysu::DejTextMistnosti()
{
    return "";
}

const char* CSpotrebicPudorysu::DejText_ti()
{
    return "";
}

const char* CSpotrebicPudorysu::DejTextNazev()
{
    return "";
}

const char* CSpotrebicPudorysu::DejTextTyp()
{
    return "";
}

const char* CSpotrebicPudorysu::DejTextQ()
{
    return "";
}

const char* CSpotrebicPudorysu::DejTextPismeno()
{
    return "";
}

const char* CSpotrebicPudorysu::DejTextQAs()
{
    return "";
}

const char* CSpotrebicPudorysu::DejTextQpr()
{
    return "";
}

const char* CSpotrebicPudorysu::DejText_dt()
{
    return "";
}

const char* CSpotrebicPudorysu::DejTextAs()
{
    return "";
}

double CSpotrebicPudorysu::DejRozmer1()
{
    return 0;
}

int CSpotrebicPudorysu::DejRozmer2()
{
    return 0;
}

int CSpotrebicPudorysu::DejKodTelesa()
{
    return 0;
}

int CSpotrebicPudorysu::Dej_Status()
{
    return 0;
}

const char* CSpotrebicPudorysu::DejTextR()
{
    return "";
}

int CSpotrebicPudorysu::DejRoztec(int /*druha*/)
{
    return 0;
}

void CSpotrebicPudorysu::Edituj(CWnd* /*rodic*/) {}
