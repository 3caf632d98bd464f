// The drawing interface as a test sees it: it keeps what it is told to refresh.
#pragma once

#include <vector>

#include "AbstractModel.h"

class VykresSpy : public CAbstractGrafModul
{
public:
    WORD GetClassID() const override { return 1600; }
    int JeSpotrebicNaPudorysu(int, int) override { return 0; }
    int MaOtevrenouVetev() override { return 0; }
    int MaPopisySpotrebicu() override { return 0; }
    unsigned GetFlags() override { return 0; }
    int SetFlags(unsigned, unsigned) override { return 0; }
    void ObnovPodlazi() override {}
    void OverPodlazi(TIndirectArray<CAbstractPodlazi>*) override {}
    int NastavVyskuPodlazi(double, double) override { return 0; }
    void Prekresli() override {}
    void NovyVykres() override {}
    void ObnovVykres() override {}
    void ObnovTextySpotrebice(CAbstractUsek* usek) override { useky.push_back(usek); }
    int ObnovTeleso(CAbstractSpotrebicPud* spotrebic) override
    {
        spotrebice.push_back(spotrebic);
        return 1;
    }
    void ObnovOznaceniVetve(CAbstractVetev*) override {}
    void ObnovUseky() override {}
    void ObnovTabulky() override {}
    int ObnovPopisyUseku(CAbstractUsek*) override { return 0; }
    void ObnovVetve() override {}
    int ObnovMistnosti() override { return 0; }
    int ObnovMistnost(CAbstractMistnost*) override { return 0; }
    void PrevezmiVyskyPodlazi(TIndirectArray<CAbstractPodlazi>*) override {}
    void ZrusPudorysPodlazi(double) override {}
    void Nic() override {}
    int JeVetevNaVykrese(int, char) override { return 0; }
    int JeZmenena() override { return 0; }
    void ObnovSpotrebice() override {}
    int NactiVykres(CIdStream*) override { return 0; }
    int UlozVykres(CIdStream*) override { return 0; }
    int NastavVyvodyVetve(int, int) override { return 0; }
    void ObnovVyvodyRozdelovacu() override {}

    std::vector<CAbstractUsek*> useky;
    std::vector<CAbstractSpotrebicPud*> spotrebice;
};
