// Heated area of a room with its floor-heating loops and loop sections.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// Heated area (class 14980, version 3; 2 to 0 read).
class CPlocha : public CAbstractPlocha
{
    ZORVA_ULOZENI_NENI_HOTOVO(14980)

public:
    CPlocha() {}
    ~CPlocha() override {}

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    void NastavPocetUseku(int cislo, int druh, int pocet) override;
    int DejPocetUseku(int cislo, int druh) override;
    void ZrusUsekSmycky(int cislo, int druh) override;
    int NovyUsekSmycky(int znacka, int druh, double delka) override;
    void NastavDelkuUseku(int cislo, int druh, double delka) override;
    double Dej_Plochu() override;
    void Nastav_Plochu(double plocha) override;
    int NovaSmycka(structParametrySmycky smycka, CAbstractUsek* usek) override;
    int ZrusSmycku(int idSmycky) override;
    int ZmenSmycku(structParametrySmycky smycka) override;
    void SetFlags(unsigned maska, unsigned bity) override;
    int VyberKonstrukciAPovrch() override;
    int JeUsekSmycky(int cislo, int druh) override;
    void DejIDKonstrukceAPovrchu(int& povrch, int& konstrukce) override;
};
