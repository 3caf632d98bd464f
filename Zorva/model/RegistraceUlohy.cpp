#include "RegistraceUlohy.h"

#include <utility>

#include "CallStack.h"
#include "DataTalvek.h"
#include "HydrOkruh.h"
#include "KUPdl.h"
#include "KUVerze.h"
#include "KUZakTridy.h"
#include "KlimaSystem.h"
#include "OdporZ.h"
#include "PasivniPrvek.h"
#include "Plocha.h"
#include "Podlazi.h"
#include "Pripojka.h"
#include "Smycka.h"
#include "Spotrebic.h"
#include "Uloha.h"
#include "Usek.h"
#include "Ventil.h"
#include "Vetev.h"
#include "poznamka.h"

BOOL PrepinacPudorysu = TRUE;

WORD AktualniVerzeUlohy()
{
    return PrepinacPudorysu ? 86 : 50;
}

namespace {

// The list of the job file is registered with the persistent base as its element type: a
// list that the stream makes while reading takes objects of every class, while a typed list
// that a reader fills in place keeps its own kind check.
BOOL RegistrujSeznam(CIdStream& stream)
{
    return stream.RegisterClass(TIdPtrArray<CRoot>::ClassID, 0, TIdPtrArray<CRoot>::New,
                                TIdPtrArray<CRoot>::Load, TIdPtrArray<CRoot>::Store);
}

// The reader of each stored version of the job record: the record's layout depends on the
// version, which the stream does not pass on, so every version has its own entry.
template <int V> BOOL NactiUlohuVerze(CRoot* uloha, CIdStream& stream)
{
    return static_cast<CUloha*>(uloha)->Nacti(stream, V);
}

template <int... V> IdStreamLoadFunction CtenarVerze(int verze, std::integer_sequence<int, V...>)
{
    static const IdStreamLoadFunction ctenari[] = {NactiUlohuVerze<V>...};
    return ctenari[verze];
}

IdStreamLoadFunction CtenarUlohy(int verze)
{
    return CtenarVerze(verze, std::make_integer_sequence<int, 87>());
}

// The preview reads the head of the job record only.
BOOL NactiUlohuNahled(CRoot* uloha, CIdStream& stream)
{
    return static_cast<CUloha*>(uloha)->CtiHlavicku(stream);
}

// The job record: the current version for writing, then every older one for reading, newest
// first. Versions 80 to 85 exist only while the floor-plan switch is on; version 50 is then
// read by the reader of 86. In the preview every version has the preview reader.
BOOL RegistrujUlohu(CIdStream& stream, bool nahled)
{
    IdStreamCreateFunction nova = IdStreamNew<CUloha>;
    auto cteni = [nahled](int verze) { return nahled ? NactiUlohuNahled : CtenarUlohy(verze); };
    const WORD aktualni = AktualniVerzeUlohy();
    if (!stream.RegisterClass(CUloha::ClassID, aktualni, nova, cteni(aktualni), IdStreamStore<CUloha>))
        return FALSE;
    if (PrepinacPudorysu)
    {
        for (int verze = 85; verze >= 80; verze--)
            if (!stream.RegisterLoad(CUloha::ClassID, (WORD)verze, nova, cteni(verze)))
                return FALSE;
        if (!stream.RegisterLoad(CUloha::ClassID, 50, nova, cteni(50)))
            return FALSE;
    }
    for (int verze = 49; verze >= 0; verze--)
        if (!stream.RegisterLoad(CUloha::ClassID, (WORD)verze, nova, cteni(verze)))
            return FALSE;
    return TRUE;
}

} // namespace

BOOL RegistrujTridyUlohy(CIdStream& stream, int mode)
{
    CALL_STACK_MESSAGE("RegistrujTridyUlohy(, %d)", mode);
    if (mode == 2)
        return RegistrujUlohu(stream, true);
    if (mode != 0)
        return TRUE;
    return RegistrujSeznam(stream) && RegistrujUlohu(stream, false) &&
           KURegistruj<CHydraulickyOkruh>(stream, FALSE) &&
           KURegistruj<CPrvekHO>(stream, FALSE) && RegistrujTridyVetve(stream, 0) &&
           RegistrujTridyUseku(stream, 0) && RegistrujTridySpotrebice(stream, 0) &&
           RegistrujTridySpotrebicePudorysu(stream, 0) && RegistrujTridyPanelu(stream, 0) &&
           RegistrujTridyMistnosti(stream, 0) && RegistrujTridyRegSpot(stream, 0) &&
           RegistrujTridyVentilu(stream, 0) && RegistrujVsechnyVerze<CPasivniPrvek>(stream, 0) &&
           RegistrujTridyPodlazi(stream, 0) && CPoznamka::Register(stream) &&
           KURegistruj<CExpanze>(stream, FALSE) && RegistrujVsechnyVerze<CUsekSmy>(stream, 5) &&
           RegistrujVsechnyVerze<CSmycka>(stream, 8) && RegistrujVsechnyVerze<CVrstva>(stream, 1) &&
           RegistrujVsechnyVerze<CSpoj>(stream, 1) && RegistrujVsechnyVerze<CTvarovkaSpec>(stream, 1) &&
           RegistrujVsechnyVerze<CVyrobek>(stream, 1) && RegistrujVsechnyVerze<CPlocha>(stream, 3) &&
           RegistrujTridyKlimaSystemu(stream, 0) && RegistrujTridyPripojky(stream, 0) &&
           RegistrujTridyKUZak(stream, 0) && RegistrujOdporZ(stream, FALSE) /* RegistrujTridyOdporZ */ && RegistrujTridyKUPdl(stream, 0);
}
