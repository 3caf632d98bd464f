// The job catalogue: the job's own copies of the valve, pipe and insulation types, fittings
// and pumps it uses. Model objects refer to its items by plain pointers.
#pragma once

#include "array.h"
#include "KatUdaje.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentilu.h"

class CIdStream;

class CKUZak : public CRoot
{
public:
    enum { ClassID = 14800 };
    CKUZak();
    ~CKUZak() override;
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    // Empties the five lists (deleting their items) and clears the reserved value and the flag.
    void Vyprazdni();
    // The held item equal to the identity (file name without regard to case, model, type,
    // item), searched in the list its kind identifier names; null when none.
    CRoot* Najdi(const structKatUdaje& udaje) const;
    // Appends a valve, pipe or insulation type or a pump that is not held yet; 1 when the
    // container took it over, 0 otherwise (the caller keeps and deletes it).
    int Zarad(CRoot* polozka);

    int Zmeneno;      // 1 after an insert; 0 after every read or write; not stored
    int Rezerva;
    TIdPtrArray<CKUVentilu> Ventily;
    TIdPtrArray<CKUTrubky> Trubky;
    TIdPtrArray<CKUIzolace> Izolace;
    TIdPtrArray<CKUFitinku> Fitinky;
    TIdPtrArray<CKUCerpadla> Cerpadla;

    CKUZak(const CKUZak&) = delete;
    CKUZak& operator=(const CKUZak&) = delete;
};

// The catalogue identity that begins a job-catalogue item (fluids included); null for other
// objects.
const structKatUdaje* DejKatUdaje(const CRoot* polozka);

// Registers every job-catalogue class (and the fluid) with the stream; with `skip` nonzero
// nothing, and 1. 0 at the first failing registration.
int RegistrujTridyKUZak(CIdStream& stream, int skip);
