// The rooms of the job: the room data, operating groups, rooms, heated rooms, windows and
// radiators.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// The room data of the job (class 14700, version 1; 0 read).
class CDataTalvek : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14700)
};

// Operating group of rooms (class 14710, version 1; 0 read).
class CProvozniSkupina : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14710)
};

// Room (class 14720, version 23; 22, 21 and 19 to 0 read: version 20 was never written).
class CMistnost : public CAbstractMistnost
{
    ZORVA_ULOZENI_NENI_HOTOVO(14720)

public:
    CMistnost() {}
    ~CMistnost() override {}

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    const char* DejOznaceni() override;
    const char* DejPopis() override;
    const char* DejTextTeploty() override;
    CAbstractMistnost* ZrusPlochuPudorysu() override;
    CAbstractMistnost* NastavCadID(int id) override;
    void OdstranUsekSmycky(int idUseku, int seznam) override;
    void NovyUsekSmycky(int idUseku, int idPripojky, int seznam, double hodnota) override;
    void NastavUsekSmycky(int idUseku, int seznam, double hodnota) override;
    double DejPlochu() override;
    CAbstractPlocha* NajdiPlochu(int idPlochy, int druh) override;
    void NastavPlochuPudorysu(double plocha) override;
    CAbstractMistnost* NastavAn1(double plocha) override;
    CAbstractPlocha* DejPlochuSKatalogem(int idPlochy, int druh, int povrch, int konstrukce) override;
    CAbstractPlocha* DejNeboVytvorPlochu(int idPlochy, int druh) override;
    int OdstranPrazdnouPlochu(int idPlochy, int druh) override;
    void RozdelZatezNaPlochy() override;
    void OdpojPanely() override;
    int PridejPanelZPudorysu(int idSpotrebice) override;
};

// Link to a room that this room gives heat to (class 14730, version 2; 1 and 0 read).
class CVytapejiciMistnost : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14730)
};

// Window of a room (class 14740, version 1; 0 read).
class COkno : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14740)
};

// Radiator of a room (class 14810, version 6; 5 to 0 read).
class CTeleso : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14810)
};

// The classes of the rooms in the order the job registers them; nothing with a mode other
// than 0.
BOOL RegistrujTridyMistnosti(CIdStream& stream, int mode);
