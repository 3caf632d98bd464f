// The job object: owner of the whole network model of one job, and the job interface through
// which the drawing library and the pages work on it.
#pragma once

#include "AbstractModel.h"
#include "Registrace.h"

class CUloha : public CAbstractUloha
{
public:
    enum
    {
        ClassID = 14000
    };

    CUloha();
    ~CUloha() override;

    WORD GetClassID() const override { return ClassID; }

    // Back to a new, empty job.
    void Inicializuj();

    // The job record. Its fields are not stored yet: the record of this build has an empty
    // body, which every registered version reads back as an empty job.
    BOOL Load(CIdStream& stream);
    BOOL Store(CIdStream& stream) const;

    int Zmeneno;           // changed since it was opened or saved
    int ZmenenoProVypocet; // changed since the last calculation
    int ChybyVykresu;      // the drawing reported errors
    int OtevrenaZeZalohy;  // opened from an automatic backup copy
    CString ArchivniJmeno; // full file name; "BezJmena" for a new job
    int NactenaVerze;      // stored version of the job record read last

    // Identifier counters of new rooms, loops, radiators (and panels), loop supply sections
    // and loop return sections; not stored.
    int CitacIDMistnosti;
    int CitacIDSmycek;
    int CitacIDTeles;
    int CitacIDPrivodu;
    int CitacIDZpatecek;

    // The operations of the job interface. Those whose behaviour is not built yet answer a
    // neutral value (an empty text, 0, no object) and change nothing.
    void VypocetSmycek() override;
    HMODULE Dej_ModulPodlahovehoTopeni(int nenacitat) override;
    int TestIDSmycekAPrivodu(CAbstractMistnost* mistnost, TDirectArray<int>& idSmycek,
                             TDirectArray<int>& idPrivodu, TDirectArray<int>& idZpatecek) override;
    void ZobrazitRozteceSmycky(int parametr) override;
    CAbstractUloha* NastavZmeneno() override;
    CAbstractUsek* Dej_Usek(int cisloVetve, char pismenoVetve, int cisloUseku, int zpatecka) override;
    CAbstractVetev* Dej_Vetev(int cislo, char pismeno) override;
    CAbstractSpotrebicPud* Dej_SpotrebicPudorysu(int cislo, int neniSmycka) override;
    CAbstractMistnost* NajdiMistnost(const char* oznaceni) override;
    int ZrusSpotrebic(CAbstractSpotrebicPud* spotrebic) override;
    CAbstractVetev* NovaVetev(int cislo, char pismeno, int druh, int znacka,
                              const CAbstractVetev* vzor) override;
    CAbstractVetev* DuplikujVetev(int cislo, char pismeno, int druh, CAbstractVetev* zdroj) override;
    CAbstractVetev* VyjmiVetev(int cislo, char pismeno) override;
    int PridejVetev(CAbstractVetev* vetev) override;
    void ZrusVetev(int cislo, char pismeno) override;
    CIdPtrArrayBase* Dej_SpotrebiceMistnosti() override;
    void VypocetSIteraci(int bezHodnoceni, int zobrazitZpravy) override;
    int Vypocet_ulohy(int zobrazitZpravy) override;
    const char* Dej_JmenoSouboru() override;
    void FormatKotovani() override;
    void LinkKUZak() override;
    void LinkKUZakVetve(int cislo, char pismeno) override;
    void Dej_AdresarDXF(int druh, const char** vysledek) override;
    void ZobrazVybraneUseky() override;
    TIndirectArray<CAbstractPodlazi>* Dej_SeznamPodlazi() override;
    void PriradPodlaziUsekum() override;
    int VytvorTabulku(int druh, int parametr) override;
    void ZrusTabulku(int druh) override;
    int Dej_PolozkuTabulky(int tabulka, int radek, int sloupec, int regulace, unsigned* priznaky,
                           double* realne, int* cele, CString* text) override;
    int VyberUseky(int druh) override;
    CAbstractUloha* NastavChybyVykresu(int chyby) override;
    TDirectArray<structOznaceniVetve>* Dej_OznaceniVetvi() override;
    int SpojUseky(CAbstractUsek* usek, CAbstractUsek* druhy) override;
    int VyberPripojku(CAbstractUsek* usek) override;
    CAbstractMistnost* VyberMistnosti(int a, int b, int c) override;
    void MakeUnDo(CAbstractGrafModul* kopieVykresu) override;
    CAbstractGrafModul* UnDo(CAbstractGrafModul* kopieVykresu) override;
    void DelReDoBuff() override;
    void DelUnDoBuff() override;
    void DelLastUnDo() override;
    CAbstractGrafModul* ReDo(CAbstractGrafModul* kopieVykresu) override;
    int Dej_PocetReDo() override;
    int Dej_PocetUnDo() override;
    TDirectArray<void*>* Dej_SestavyRozdelovacu() override;
    CAbstractUloha* NastavSestavyRozdelovacu(const TDirectArray<void*>& zaznamy) override;
    int Dej_PocetVetviSestavy(int idSestavy) override;
    void VypocetSmyckyObjektu(CRoot* objekt, int parametr) override;
    int Dej_NoveIDMistnosti() override;
    int Dej_NoveIDSmycky() override;
    int Dej_NoveIDTelesa() override;
    int Dej_NoveIDUsekuSmycky(int privod) override;
    int OznacPodlazi(double vyska, int a, int b) override;
    int JeZeZalohy() override;
    int Dej_VentilyKUZak(TIndirectArray<XVentil>* seznam) override;
    void PridejVentilyDoKUZak(const TDirectArray<XVentil*>& ventily) override;
    void ZpracujNactenou(int obnovit) override;
};

// The one job of the program.
extern CUloha* Uloha;
