#include "Uloha.h"

#include "CallStack.h"
#include "Globals.h"
#include "idstream.h"

CUloha* Uloha = nullptr;

CUloha::CUloha()
{
    Inicializuj();
}

CUloha::~CUloha() {}

void CUloha::Inicializuj()
{
    CALL_STACK_MESSAGE("CUloha::Inicializuj()");
    Zmeneno = 0;
    ZmenenoProVypocet = 0;
    ChybyVykresu = 0;
    OtevrenaZeZalohy = 0;
    ArchivniJmeno = "BezJmena";
    NactenaVerze = 2147483647;
    CitacIDMistnosti = CitacIDSmycek = CitacIDTeles = CitacIDPrivodu = CitacIDZpatecek = 0;
}

BOOL CUloha::Load(CIdStream& /*stream*/)
{
    CALL_STACK_MESSAGE("CUloha::Load()");
    Inicializuj();
    return TRUE;
}

BOOL CUloha::Store(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CUloha::Store()");
    return stream.Status == idsOK;
}

// ---- The job interface: the small operations are built, the others answer neutral values
// and change nothing until their behaviour is -------------------------------------------------

void CUloha::VypocetSmycek() {}

HMODULE CUloha::Dej_ModulPodlahovehoTopeni(int /*nenacitat*/)
{
    return 0;
}

int CUloha::TestIDSmycekAPrivodu(CAbstractMistnost* /*mistnost*/, TDirectArray<int>& /*idSmycek*/,
                                 TDirectArray<int>& /*idPrivodu*/, TDirectArray<int>& /*idZpatecek*/)
{
    return 0;
}

void CUloha::ZobrazitRozteceSmycky(int /*parametr*/) {}

// The program-wide changed flag is the changed flag of the program's one job; copies of the
// job (undo steps, the file preview) keep theirs to themselves.
CAbstractUloha* CUloha::NastavZmeneno()
{
    Zmeneno = 1;
    if (this == Uloha)
        ZmenaUlohy = 1;
    return this;
}

CAbstractUsek* CUloha::Dej_Usek(int /*cisloVetve*/, char /*pismenoVetve*/, int /*cisloUseku*/,
                                int /*zpatecka*/)
{
    return nullptr;
}

CAbstractVetev* CUloha::Dej_Vetev(int /*cislo*/, char /*pismeno*/)
{
    return nullptr;
}

CAbstractSpotrebicPud* CUloha::Dej_SpotrebicPudorysu(int /*cislo*/, int /*neniSmycka*/)
{
    return nullptr;
}

CAbstractMistnost* CUloha::NajdiMistnost(const char* /*oznaceni*/)
{
    return nullptr;
}

int CUloha::ZrusSpotrebic(CAbstractSpotrebicPud* /*spotrebic*/)
{
    return 0;
}

CAbstractVetev* CUloha::NovaVetev(int /*cislo*/, char /*pismeno*/, int /*druh*/, int /*znacka*/,
                                  const CAbstractVetev* /*vzor*/)
{
    return nullptr;
}

CAbstractVetev* CUloha::DuplikujVetev(int /*cislo*/, char /*pismeno*/, int /*druh*/,
                                      CAbstractVetev* /*zdroj*/)
{
    return nullptr;
}

CAbstractVetev* CUloha::VyjmiVetev(int /*cislo*/, char /*pismeno*/)
{
    return nullptr;
}

int CUloha::PridejVetev(CAbstractVetev* /*vetev*/)
{
    return 0;
}

void CUloha::ZrusVetev(int /*cislo*/, char /*pismeno*/) {}

CIdPtrArrayBase* CUloha::Dej_SpotrebiceMistnosti()
{
    return nullptr;
}

void CUloha::VypocetSIteraci(int /*bezHodnoceni*/, int /*zobrazitZpravy*/) {}

int CUloha::Vypocet_ulohy(int /*zobrazitZpravy*/)
{
    return 0;
}

const char* CUloha::Dej_JmenoSouboru()
{
    return ArchivniJmeno;
}

void CUloha::FormatKotovani() {}

void CUloha::LinkKUZak() {}

void CUloha::LinkKUZakVetve(int /*cislo*/, char /*pismeno*/) {}

void CUloha::Dej_AdresarDXF(int /*druh*/, const char** vysledek)
{
    if (vysledek) *vysledek = nullptr;
}

void CUloha::ZobrazVybraneUseky() {}

TIndirectArray<CAbstractPodlazi>* CUloha::Dej_SeznamPodlazi()
{
    return nullptr;
}

void CUloha::PriradPodlaziUsekum() {}

int CUloha::VytvorTabulku(int /*druh*/, int /*parametr*/)
{
    return 0;
}

void CUloha::ZrusTabulku(int /*druh*/) {}

int CUloha::Dej_PolozkuTabulky(int /*tabulka*/, int /*radek*/, int /*sloupec*/, int /*regulace*/,
                               unsigned* /*priznaky*/, double* /*realne*/, int* /*cele*/, CString* /*text*/)
{
    return 0;
}

int CUloha::VyberUseky(int /*druh*/)
{
    return 0;
}

CAbstractUloha* CUloha::NastavChybyVykresu(int chyby)
{
    ChybyVykresu = chyby;
    return this;
}

TDirectArray<structOznaceniVetve>* CUloha::Dej_OznaceniVetvi()
{
    return nullptr;
}

int CUloha::SpojUseky(CAbstractUsek* /*usek*/, CAbstractUsek* /*druhy*/)
{
    return 0;
}

int CUloha::VyberPripojku(CAbstractUsek* /*usek*/)
{
    return 0;
}

CAbstractMistnost* CUloha::VyberMistnosti(int /*a*/, int /*b*/, int /*c*/)
{
    return nullptr;
}

void CUloha::MakeUnDo(CAbstractGrafModul* /*kopieVykresu*/) {}

CAbstractGrafModul* CUloha::UnDo(CAbstractGrafModul* /*kopieVykresu*/)
{
    return nullptr;
}

void CUloha::DelReDoBuff() {}

void CUloha::DelUnDoBuff() {}

void CUloha::DelLastUnDo() {}

CAbstractGrafModul* CUloha::ReDo(CAbstractGrafModul* /*kopieVykresu*/)
{
    return nullptr;
}

int CUloha::Dej_PocetReDo()
{
    return 0;
}

int CUloha::Dej_PocetUnDo()
{
    return 0;
}

TDirectArray<void*>* CUloha::Dej_SestavyRozdelovacu()
{
    return nullptr;
}

CAbstractUloha* CUloha::NastavSestavyRozdelovacu(const TDirectArray<void*>& /*zaznamy*/)
{
    return this;
}

int CUloha::Dej_PocetVetviSestavy(int /*idSestavy*/)
{
    return 0;
}

void CUloha::VypocetSmyckyObjektu(CRoot* /*objekt*/, int /*parametr*/) {}

int CUloha::Dej_NoveIDMistnosti()
{
    return ++CitacIDMistnosti;
}

int CUloha::Dej_NoveIDSmycky()
{
    return ++CitacIDSmycek;
}

int CUloha::Dej_NoveIDTelesa()
{
    return ++CitacIDTeles;
}

int CUloha::Dej_NoveIDUsekuSmycky(int privod)
{
    return privod ? ++CitacIDPrivodu : ++CitacIDZpatecek;
}

int CUloha::OznacPodlazi(double /*vyska*/, int /*a*/, int /*b*/)
{
    return 0;
}

int CUloha::JeZeZalohy()
{
    return OtevrenaZeZalohy;
}

int CUloha::Dej_VentilyKUZak(TIndirectArray<XVentil>* /*seznam*/)
{
    return 0;
}

void CUloha::PridejVentilyDoKUZak(const TDirectArray<XVentil*>& /*ventily*/) {}

void CUloha::ZpracujNactenou(int /*obnovit*/) {}
