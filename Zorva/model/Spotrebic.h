// The consumer of a supply section and the consumer placed in the floor plan: the classes
// behind the consumer interfaces of the drawing library. Fields, texts and stored forms are
// filled in by the consumer's own code; here the classes take their place in the interfaces
// and in the job file's registrations.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

// Consumer fed by a supply section (radiator, entered consumer, sub-branch, loop, panel
// circuit, room panel), stored as class 14400.
class CSpotrebic : public CAbstractSpotrebic
{
    ZORVA_ULOZENI_NENI_HOTOVO(14400)

public:
    CSpotrebic() {}
    ~CSpotrebic() override {}

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    void NastavPlochuSmycky(double plocha) override;
    void NastavPlochu2Smycky(double plocha) override;
    void NastavPripojeniSmycky(double delka, int privod) override;
    const char* DejTextMistnosti() override;
    const char* DejText_ti() override;
    const char* DejText_tiMistnost() override;
    const char* DejTextNazev() override;
    const char* DejTextTyp() override;
    const char* DejTextRP1(int kv) override;
    const char* DejTextRP2(int kv) override;
    const char* DejTextRP3(int kv) override;
    const char* DejTextQ() override;
    const char* DejTextPismeno() override;
    const char* DejTextQTp() override;
    const char* DejTextQTr() override;
    const char* DejTextQAs() override;
    const char* DejTextQpr() override;
    const char* DejText_dt() override;
    const char* DejTextM() override;
    const char* DejTextV() override;
    const char* DejTextOdchylka() override;
    const char* DejText_dpS() override;
    const char* DejTextAs() override;
    const char* DejText_dp1max() override;
    const char* DejTextR() override;
    int DejRoztec(int druha) override;
    double DejRozmer1() override;
    int DejRozmer2() override;
    int DejKodTelesa() override;
    int Dej_Status() override;
    int Edituj(int pozice, CWnd* rodic) override;
    void NastavCislo(int cislo) override;
    int Link() override;
    void NastavPodlaziUseku() override;
};

// Consumer placed in the floor plan, stored as class 14410.
class CSpotrebicPudorysu : public CAbstractSpotrebicPud
{
    ZORVA_ULOZENI_NENI_HOTOVO(14410)

public:
    CSpotrebicPudorysu() {}
    ~CSpotrebicPudorysu() override {}

    // The operations of the interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    void NastavPlochuSmycky(double plocha) override;
    void NastavPlochu2Smycky(double plocha) override;
    void NastavPripojeniSmycky(double delka, int privod) override;
    const char* DejTextMistnosti() override;
    const char* DejText_ti() override;
    const char* DejTextNazev() override;
    const char* DejTextTyp() override;
    const char* DejTextQ() override;
    const char* DejTextPismeno() override;
    const char* DejTextQAs() override;
    const char* DejTextQpr() override;
    const char* DejText_dt() override;
    const char* DejTextAs() override;
    double DejRozmer1() override;
    int DejRozmer2() override;
    int DejKodTelesa() override;
    int Dej_Status() override;
    const char* DejTextR() override;
    int DejRoztec(int druha) override;
    void Edituj(CWnd* rodic) override;
};

// Version 7 for writing, 6 to 0 for reading; with a mode other than 0 nothing and 1.
// (Also named RegistrujCSpotrebic.)
BOOL RegistrujTridySpotrebice(CIdStream& stream, int mode);
// Version 2 for writing, 1 and 0 for reading; with a mode other than 0 nothing and 1.
// (Also named RegistrujCSpotrebicPudorysu.)
BOOL RegistrujTridySpotrebicePudorysu(CIdStream& stream, int mode);
