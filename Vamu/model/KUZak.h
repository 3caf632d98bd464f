// The job catalogue of the water-distribution program: the job's own copies of the
// catalogue items it uses, written with the job.
#pragma once

#include "array.h"
#include "KUCerpadla.h"
#include "KUIzolace.h"
#include "KUTrubky.h"
#include "KUVentil.h"
#include "KUVytoku.h"
#include "Kapalina.h"

class CIdStream;

class CKUZak : public CRoot
{
public:
    enum { ClassID = 14800, Verze = 0 };
    CKUZak();
    WORD GetClassID() const override { return ClassID; }

    // The item whose catalogue record equals the given one, in the list the record's kind
    // names; none for another kind.
    CRoot* Najdi(const structKatUdaje& udaje) const;
    // 1: the item belongs to the catalogue now; 0: refused (the caller still owns it).
    int Zarad(CRoot* polozka);
    // Copies of every item of another catalogue, each offered to Zarad.
    void PrevezmiPolozky(const CKUZak& jiny);
    void Vyprazdni();

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    mutable int Zmeneno;  // an item was inserted; cleared by reading and writing; not stored
    int Hodnota;        // kept and written as read
    TIdPtrArray<CKUVytoku> Vytoky;
    TIdPtrArray<CKUVentilu> Ventily;
    TIdPtrArray<CKUTrubky> Trubky;
    TIdPtrArray<CKUIzolace> Izolace;
    TIdPtrArray<CKUFitinku> Fitinky;
    TIdPtrArray<CKUCerpadla> Cerpadla;

    CKUZak(const CKUZak&) = delete;
    CKUZak& operator=(const CKUZak&) = delete;
};

// Registers every class of the job catalogue (and the fluid) with the stream; nothing with
// skip. 1 only when every registration succeeded.
BOOL RegistrujTridyKUZak(CIdStream& stream, BOOL skip);
