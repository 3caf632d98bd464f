#include "RegistraceUlohy.h"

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

// The job record: the current version for writing, then every older one for reading, newest
// first. Versions 80 to 85 exist only while the floor-plan switch is on; version 50 is then
// read by the reader of 86.
BOOL RegistrujUlohu(CIdStream& stream, IdStreamLoadFunction cteni)
{
    IdStreamCreateFunction nova = IdStreamNew<CUloha>;
    if (!stream.RegisterClass(CUloha::ClassID, AktualniVerzeUlohy(), nova, cteni, IdStreamStore<CUloha>))
        return FALSE;
    if (PrepinacPudorysu)
    {
        if (!RegistrujStarsiVerze(stream, CUloha::ClassID, 85, 80, nova, cteni))
            return FALSE;
        if (!stream.RegisterLoad(CUloha::ClassID, 50, nova, cteni))
            return FALSE;
    }
    return RegistrujStarsiVerze(stream, CUloha::ClassID, 49, 0, nova, cteni);
}

// The preview reads the head of the job record only.
BOOL NactiUlohuNahled(CRoot* uloha, CIdStream& stream)
{
    return static_cast<CUloha*>(uloha)->Load(stream);
}

} // namespace

BOOL RegistrujTridyUlohy(CIdStream& stream, int mode)
{
    CALL_STACK_MESSAGE("RegistrujTridyUlohy(, %d)", mode);
    if (mode == 2)
        return RegistrujUlohu(stream, NactiUlohuNahled);
    if (mode != 0)
        return TRUE;
    return RegistrujSeznam(stream) && RegistrujUlohu(stream, IdStreamLoad<CUloha>) &&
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
