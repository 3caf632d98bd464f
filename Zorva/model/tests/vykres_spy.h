// The drawing interface as a test sees it: it keeps what it is told to refresh.
#pragma once

#include <vector>

#include "vykres_test_util.h"

class VykresSpy : public PrazdnyVykres
{
public:
    void ObnovTextySpotrebice(CAbstractUsek* usek) override { useky.push_back(usek); }
    int ObnovTeleso(CAbstractSpotrebicPud* spotrebic) override
    {
        spotrebice.push_back(spotrebic);
        return 1;
    }

    std::vector<CAbstractUsek*> useky;
    std::vector<CAbstractSpotrebicPud*> spotrebice;
};
