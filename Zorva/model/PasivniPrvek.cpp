#include "PasivniPrvek.h"

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

const char* CPasivniPrvek::DejTyp()
{
    return "";
}

const char* CPasivniPrvek::DejDN()
{
    return "";
}

const char* CPasivniPrvek::DejProvedeni()
{
    return "";
}

const char* CPasivniPrvek::DejNastaveni()
{
    return "";
}

const char* CPasivniPrvek::DejDelku()
{
    return "";
}

const char* CPasivniPrvek::DejPopisNaVykres()
{
    return "";
}

const char* CPasivniPrvek::DejPoznamku()
{
    return "";
}
