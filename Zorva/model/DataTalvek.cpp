#include "DataTalvek.h"

BOOL RegistrujTridyMistnosti(CIdStream& stream, int mode)
{
    if (mode != 0)
        return TRUE;
    return RegistrujVsechnyVerze<CDataTalvek>(stream, 1) &&
           RegistrujVsechnyVerze<CProvozniSkupina>(stream, 1) &&
           RegistrujVerze(stream, CMistnost::ClassID, 23, IdStreamNew<CMistnost>, IdStreamLoad<CMistnost>,
                          IdStreamStore<CMistnost>, 22, 21) &&
           RegistrujStarsiVerze(stream, CMistnost::ClassID, 19, 0, IdStreamNew<CMistnost>,
                                IdStreamLoad<CMistnost>) &&
           RegistrujVsechnyVerze<CVytapejiciMistnost>(stream, 2) && RegistrujVsechnyVerze<COkno>(stream, 1) &&
           RegistrujVsechnyVerze<CTeleso>(stream, 6);
}

// ---- Operations of the interface not built yet: neutral answers, no change -------------------

const char* CMistnost::DejOznaceni()
{
    return "";
}

const char* CMistnost::DejPopis()
{
    return "";
}

const char* CMistnost::DejTextTeploty()
{
    return "";
}

CAbstractMistnost* CMistnost::ZrusPlochuPudorysu()
{
    return this;
}

CAbstractMistnost* CMistnost::NastavCadID(int /*id*/)
{
    return this;
}

void CMistnost::OdstranUsekSmycky(int /*idUseku*/, int /*seznam*/) {}

void CMistnost::NovyUsekSmycky(int /*idUseku*/, int /*idPripojky*/, int /*seznam*/, double /*hodnota*/) {}

void CMistnost::NastavUsekSmycky(int /*idUseku*/, int /*seznam*/, double /*hodnota*/) {}

double CMistnost::DejPlochu()
{
    return 0;
}

CAbstractPlocha* CMistnost::NajdiPlochu(int /*idPlochy*/, int /*druh*/)
{
    return nullptr;
}

void CMistnost::NastavPlochuPudorysu(double /*plocha*/) {}

CAbstractMistnost* CMistnost::NastavAn1(double /*plocha*/)
{
    return this;
}

CAbstractPlocha* CMistnost::DejPlochuSKatalogem(int /*idPlochy*/, int /*druh*/, int /*povrch*/,
                                                int /*konstrukce*/)
{
    return nullptr;
}

CAbstractPlocha* CMistnost::DejNeboVytvorPlochu(int /*idPlochy*/, int /*druh*/)
{
    return nullptr;
}

int CMistnost::OdstranPrazdnouPlochu(int /*idPlochy*/, int /*druh*/)
{
    return 0;
}

void CMistnost::RozdelZatezNaPlochy() {}

void CMistnost::OdpojPanely() {}

int CMistnost::PridejPanelZPudorysu(int /*idSpotrebice*/)
{
    return 0;
}
