// The job catalogue: the job's own copies of the catalogue items its model objects refer to,
// one list per item kind. Model objects point at the items; only the container deletes them.
#pragma once

#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUPdl.h"
#include "KUTelesa.h"
#include "KUTrubky.h"
#include "KUTvarovky.h"
#include "KUVentil.h"
#include "KUZak.h"
#include "KlimaSystem.h"

class CKUZak : public CRoot
{
public:
    enum { ClassID = 14800, Verze = 6 };

    CKUZak();
    WORD GetClassID() const override { return ClassID; }

    // Changed flag and reserved word 0, every list emptied with its items.
    void Inicializuj();
    // The first item of the list that the record's class id selects whose identity equals the
    // record (file names without regard to case, the three identifiers), or null; null for a
    // class id of no list.
    CRoot* Najdi(const structKatUdaje& udaje) const;
    // A radiator of the same catalogue file (case counting) and the same specification text;
    // for files of the "článková_A1" kind the identifiers must agree as well. Other class ids:
    // Najdi.
    CRoot* NajdiTeleso(const structKatUdaje& udaje, const char* tos) const;
    // 1: appended at the end of its list, the container owns the item; 0: refused (null, a
    // class of no list, an equal item present, an empty radiator record, a failed append), the
    // caller keeps the item.
    int Zarad(CRoot* polozka);
    // Copies of the items of the other container's lists but the climate systems, through
    // Zarad; refused copies are deleted, so items already present stay.
    void KopirujData(const CKUZak& zdroj);
    // For the radiator class id: refreshes every radiator from the catalogues (the maker's
    // radiator catalogue, or the user-defined consumer catalogue); a radiator that is not
    // found keeps its data and gets the flag CKUTelesa::NenalezenVKatalogu. Other ids: nothing.
    void AktualizujTelesa(int classId);
    // The same refresh under the name the job uses after reading an older version.
    void AktualizujKatUdaje(int classId) { AktualizujTelesa(classId); }

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    mutable int Zmeneno;                       // not stored
    int Rezerva;
    TIdPtrArray<CKUTelesa> Telesa;
    TIdPtrArray<CKUVentilu> Ventily;
    TIdPtrArray<CKUTrubky> Trubky;
    TIdPtrArray<CKUIzolace> Izolace;
    TIdPtrArray<CKUTvarovky> Tvarovky;
    TIdPtrArray<CKUCerpadla> Cerpadla;
    TIdPtrArray<CKUPasPrvku> PasivniPrvky;
    TIdPtrArray<CKomponent> Komponenty;
    TIdPtrArray<CKapalina> Kapaliny;
    TIdPtrArray<CKUPanelGIH> Panely;
    TIdPtrArray<CKUKlimaSystem> KlimaSystemy;

private:
    void PrevedVentilyNaPasivniPrvky();

    CKUZak(const CKUZak&) = delete;
    CKUZak& operator=(const CKUZak&) = delete;
};
