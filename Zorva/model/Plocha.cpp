#include "Plocha.h"

static_assert(sizeof(structParametrySmycky) == 40, "the drawing library's loop record");

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

void CPlocha::NastavPocetUseku(int /*cislo*/, int /*druh*/, int /*pocet*/) {}

int CPlocha::DejPocetUseku(int /*cislo*/, int /*druh*/)
{
    return 0;
}

void CPlocha::ZrusUsekSmycky(int /*cislo*/, int /*druh*/) {}

int CPlocha::NovyUsekSmycky(int /*znacka*/, int /*druh*/, double /*delka*/)
{
    return 0;
}

void CPlocha::NastavDelkuUseku(int /*cislo*/, int /*druh*/, double /*delka*/) {}

double CPlocha::Dej_Plochu()
{
    return 0;
}

void CPlocha::Nastav_Plochu(double /*plocha*/) {}

int CPlocha::NovaSmycka(structParametrySmycky /*smycka*/, CAbstractUsek* /*usek*/)
{
    return 0;
}

int CPlocha::ZrusSmycku(int /*idSmycky*/)
{
    return 0;
}

int CPlocha::ZmenSmycku(structParametrySmycky /*smycka*/)
{
    return 0;
}

void CPlocha::SetFlags(unsigned /*maska*/, unsigned /*bity*/) {}

int CPlocha::VyberKonstrukciAPovrch()
{
    return 0;
}

int CPlocha::JeUsekSmycky(int /*cislo*/, int /*druh*/)
{
    return 0;
}

void CPlocha::DejIDKonstrukceAPovrchu(int& /*povrch*/, int& /*konstrukce*/) {}
