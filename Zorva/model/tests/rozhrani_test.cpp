// The abstract bases shared with the drawing library: a library built apart from the model
// calls every operation of every base through a base pointer on objects made here, and each
// call must reach the operation of its name; both modules must place every operation at the
// position its order gives.
#include <stdint.h>
#include <string.h>

#include <vector>

#include "DataTalvek.h"
#include "Globals.h"
#include "PasivniPrvek.h"
#include "Plocha.h"
#include "Podlazi.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "abstract_ops.h"
#include "model_test_util.h"

#define DLL_IMPORT extern "C" __declspec(dllimport)
#define IMPORTY(Zaklad_, pocet)                               \
    DLL_IMPORT int Zavolej_##Zaklad_(Zaklad_* zakladni);      \
    DLL_IMPORT int Sloty_##Zaklad_(int* sloty, int max);      \
    DLL_IMPORT int TridaObjektu_##Zaklad_(Zaklad_* zakladni); \
    DLL_IMPORT void Zrus_##Zaklad_(Zaklad_* zakladni);
ZORVA_ABSTRAKTNI_ZAKLADY(IMPORTY)
DLL_IMPORT int SlotGetClassID();

namespace {

// Entries of the table of virtual functions: the run-time class, the destructor (two entries
// with this compiler), Serialize, AssertValid, Dump, GetClassID, then the base's operations.
const int SlotPrvniOperace = 7;

template <class R>
R NeutralniOdpoved()
{
    return R();
}

template <class F>
int IndexVTabulce(F f)
{
    uintptr_t slova[2];
    static_assert(sizeof(F) == sizeof(slova), "pointer to member of this compiler");
    memcpy(slova, &f, sizeof(slova));
    if ((slova[0] & 1) == 0) return -1;
    return (int)((slova[0] - 1) / sizeof(void*));
}

// A probe for each base: every operation writes its order into the record; the destructor
// writes -1.
const WORD TridaSondy = 4242;
#define SONDA_OPERACE(n, R, jmeno, P, A)  \
    R jmeno P override                    \
    {                                     \
        zaznam->push_back(n);             \
        return NeutralniOdpoved<R>();     \
    }
#define SONDA(Zaklad_, pocet)                                                        \
    class Sonda_##Zaklad_ : public Zaklad_                                           \
    {                                                                                \
    public:                                                                          \
        explicit Sonda_##Zaklad_(std::vector<int>* z) : zaznam(z) {}                 \
        ~Sonda_##Zaklad_() override { zaznam->push_back(-1); }                       \
        WORD GetClassID() const override { return TridaSondy; }                      \
        OPERACE_##Zaklad_(SONDA_OPERACE) std::vector<int>* zaznam;                   \
    };
ZORVA_ABSTRAKTNI_ZAKLADY(SONDA)

// The positions that this test program's compiler gives the operations of a base.
#define SLOT_TADY(n, R, jmeno, P, A) sloty.push_back(IndexVTabulce(static_cast<R(Zaklad::*) P>(&Zaklad::jmeno)));

std::vector<int> Poradi(int pocet)
{
    std::vector<int> v;
    for (int n = 1; n <= pocet; n++) v.push_back(n);
    return v;
}

std::vector<int> OcekavaneSloty(int pocet)
{
    std::vector<int> v;
    for (int n = 0; n < pocet; n++) v.push_back(SlotPrvniOperace + n);
    return v;
}

}  // namespace

TEST(ModelRozhrani, GetClassIDFollowsTheObjectOperationsInBothModules)
{
    int tady = IndexVTabulce(&CRoot::GetClassID);
    EXPECT_EQ(tady, SlotPrvniOperace - 1);
    EXPECT_EQ(SlotGetClassID(), tady);
}

// One test per base: the library calls every operation in the order of the base and deletes
// the probe; the probe must have seen exactly 1..N and then its destructor. The positions of
// the operations must be the same in both modules and follow the order without a gap.
#define TEST_ZAKLADU(Zaklad_, pocet)                                                         \
    TEST(ModelRozhrani, Zaklad_##_EveryOperationReachedFromTheOtherModule)                   \
    {                                                                                        \
        std::vector<int> zaznam;                                                             \
        Sonda_##Zaklad_* sonda = new Sonda_##Zaklad_(&zaznam);                               \
        EXPECT_EQ(TridaObjektu_##Zaklad_(sonda), TridaSondy);                                \
        EXPECT_EQ(Zavolej_##Zaklad_(sonda), pocet);                                          \
        EXPECT_EQ(zaznam, Poradi(pocet));                                                    \
        zaznam.clear();                                                                      \
        Zrus_##Zaklad_(sonda);                                                               \
        EXPECT_EQ(zaznam, std::vector<int>(1, -1));                                          \
                                                                                             \
        std::vector<int> sloty;                                                              \
        typedef Zaklad_ Zaklad;                                                              \
        OPERACE_##Zaklad_(SLOT_TADY);                                                        \
        EXPECT_EQ(sloty, OcekavaneSloty(pocet));                                             \
        std::vector<int> slotyKnihovny(pocet, -2);                                           \
        EXPECT_EQ(Sloty_##Zaklad_(slotyKnihovny.data(), pocet), pocet);                      \
        EXPECT_EQ(slotyKnihovny, sloty);                                                     \
    }
ZORVA_ABSTRAKTNI_ZAKLADY(TEST_ZAKLADU)

// The model's own classes stand behind the bases: the library reaches their identifiers and
// all their operations, and deletes them through the base.
TEST(ModelRozhrani, ModelClassesAnswerThroughTheBases)
{
    // Some operations ask the user; the recorder answers in the user's place.
    BoxRecorder boxy;
    CUloha* uloha = new CUloha;
    EXPECT_EQ(TridaObjektu_CAbstractUloha(uloha), 14000);
    EXPECT_EQ(Zavolej_CAbstractUloha(uloha), 56);
    Zrus_CAbstractUloha(uloha);

    CVetev* vetev = new CVetev;
    EXPECT_EQ(TridaObjektu_CAbstractVetev(vetev), 14100);
    Zavolej_CAbstractVetev(vetev);
    Zrus_CAbstractVetev(vetev);

    CUsek* usek = new CUsek;
    EXPECT_EQ(TridaObjektu_CAbstractUsek(usek), 14300);
    Zavolej_CAbstractUsek(usek);
    Zrus_CAbstractUsek(usek);

    CSpotrebic* spotrebic = new CSpotrebic;
    EXPECT_EQ(TridaObjektu_CAbstractSpotrebic(spotrebic), 14400);
    Zavolej_CAbstractSpotrebic(spotrebic);
    Zrus_CAbstractSpotrebic(spotrebic);

    CSpotrebicPudorysu* pudorys = new CSpotrebicPudorysu;
    EXPECT_EQ(TridaObjektu_CAbstractSpotrebicPud(pudorys), 14410);
    Zavolej_CAbstractSpotrebicPud(pudorys);
    Zrus_CAbstractSpotrebicPud(pudorys);

    CVentil* ventil = new CVentil;
    EXPECT_EQ(TridaObjektu_CAbstractPrvek(ventil), 14820);
    Zavolej_CAbstractPrvek(ventil);
    Zrus_CAbstractPrvek(ventil);

    CPasivniPrvek* pasivni = new CPasivniPrvek;
    EXPECT_EQ(TridaObjektu_CAbstractPrvek(pasivni), 14855);
    Zavolej_CAbstractPrvek(pasivni);
    Zrus_CAbstractPrvek(pasivni);

    CPlocha* plocha = new CPlocha;
    EXPECT_EQ(TridaObjektu_CAbstractPlocha(plocha), 14980);
    Zavolej_CAbstractPlocha(plocha);
    Zrus_CAbstractPlocha(plocha);

    CPodlazi* podlazi = new CPodlazi;
    EXPECT_EQ(TridaObjektu_CAbstractPodlazi(podlazi), 14880);
    Zavolej_CAbstractPodlazi(podlazi);
    Zrus_CAbstractPodlazi(podlazi);

    CMistnost* mistnost = new CMistnost;
    EXPECT_EQ(TridaObjektu_CAbstractMistnost(mistnost), 14720);
    Zavolej_CAbstractMistnost(mistnost);
    Zrus_CAbstractMistnost(mistnost);
}

// The small job operations that are built: the drawing library's identifier counters start
// at 1 after a reset, each counter on its own, and the changed mark is set.
TEST(ModelRozhrani, JobCountersAndChangedMark)
{
    CUloha uloha;
    CAbstractUloha* rozhrani = &uloha;
    EXPECT_EQ(rozhrani->Dej_NoveIDMistnosti(), 1);
    EXPECT_EQ(rozhrani->Dej_NoveIDMistnosti(), 2);
    EXPECT_EQ(rozhrani->Dej_NoveIDSmycky(), 1);
    EXPECT_EQ(rozhrani->Dej_NoveIDTelesa(), 1);
    EXPECT_EQ(rozhrani->Dej_NoveIDUsekuSmycky(1), 1);
    EXPECT_EQ(rozhrani->Dej_NoveIDUsekuSmycky(1), 2);
    EXPECT_EQ(rozhrani->Dej_NoveIDUsekuSmycky(0), 1);
    EXPECT_STREQ(rozhrani->Dej_JmenoSouboru(), "BezJmena");
    EXPECT_EQ(uloha.Zmeneno, 0);
    EXPECT_EQ(rozhrani->NastavZmeneno(), rozhrani);
    EXPECT_EQ(uloha.Zmeneno, 1);
    uloha.Inicializuj();
    EXPECT_EQ(rozhrani->Dej_NoveIDMistnosti(), 1);
}

// The program-wide changed flag follows the program's job only, not its copies.
TEST(ModelRozhrani, ChangedMarkOfTheProgramsJobIsTheProgramWideFlag)
{
    CUloha* puvodni = Uloha;
    CUloha uloha, kopie;
    Uloha = &uloha;
    ZmenaUlohy = 0;
    kopie.NastavZmeneno();
    EXPECT_EQ(ZmenaUlohy, 0);
    uloha.NastavZmeneno();
    EXPECT_EQ(ZmenaUlohy, 1);
    Uloha = puvodni;
    ZmenaUlohy = 0;
}

namespace {
std::vector<std::pair<WPARAM, LPARAM>> Obnoveni;
void ZapisObnoveni(WPARAM w, LPARAM l)
{
    Obnoveni.push_back({w, l});
}
}  // namespace

// The two names of each program-wide value are one value; the refresh reaches the main job
// window only through the function the shell installs.
TEST(ModelRozhrani, ProgramWideValuesAndRefreshOfTheJobWindow)
{
    JazykSestavy = 1;
    EXPECT_EQ(JazykDokumentu, 1);
    JazykDokumentu = 0;
    EXPECT_EQ(JazykSestavy, 0);
    PotrebaPrepoctu = 1;
    EXPECT_EQ(NutnoSpustitVypocet, 1);
    NutnoSpustitVypocet = 0;
    EXPECT_EQ(PotrebaPrepoctu, 0);

    Obnoveni.clear();
    ObnovOknoUlohy((WPARAM)-1);  // nothing installed: nothing delivered, no failure
    ObnovaOknaUlohy predchozi = NastavObnovuOknaUlohy(ZapisObnoveni);
    EXPECT_EQ(predchozi, nullptr);
    ObnovOknoUlohy(0);
    ObnovOknoUlohy(123, 0);
    EXPECT_EQ(NastavObnovuOknaUlohy(nullptr), &ZapisObnoveni);
    ObnovOknoUlohy(0);
    ASSERT_EQ(Obnoveni.size(), 2u);
    EXPECT_EQ(Obnoveni[0].first, 0u);
    EXPECT_EQ(Obnoveni[1].first, 123u);
    EXPECT_EQ(WM_ZORVA_OBNOVIT, 50184u);
}
