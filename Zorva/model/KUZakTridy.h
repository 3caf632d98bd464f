// The job catalogue container and its item classes: the job's own copies of the pipes,
// insulation, valves, fittings, passive elements, radiators and pumps it uses. The fluids are
// in KUZak.h, the panel items in KlimaSystem.h.
#pragma once

#include "Registrace.h"

// The job catalogue: the job's own copies of the catalogue items it uses (class 14800, version 6; 5 to 0
// read).
class CKUZak : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14800)
};

// Radiator type of the job catalogue (class 14811, version 3; 2 to 0 read).
class CKUTelesa : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14811)
};

// Valve type of the job catalogue (class 14821, version 4; 3 to 0 read).
class CKUVentilu : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14821)
};

// Size row of a valve type (class 14822, version 6; 5 to 0 read).
class CDNVentilu : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14822)
};

// Setting rows of a valve size, first kind (class 14823, version 0).
class CNastA : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14823)
};

// Setting rows of a valve size, second kind (class 14824, version 0).
class CNastB : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14824)
};

// Setting rows of a valve size, third kind (class 14825, version 0).
class CNastC : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14825)
};

// Setting rows of a valve size, fourth kind (class 14826, version 0).
class CNastD : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14826)
};

// Setting rows of a valve size, fifth kind (class 14827, version 0).
class CNastE : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14827)
};

// Passive element type of the job catalogue (class 14856, version 0).
class CKUPasPrvku : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14856)
};

// Size row of a passive element type (class 14857, version 0).
class CDNPasPrvku : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14857)
};

// Pipe type of the job catalogue (class 14831, version 5; 4 to 0 read).
class CKUTrubky : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14831)
};

// Size row of a pipe type (class 14832, version 0).
class CDNTrubky : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14832)
};

// Insulation type of the job catalogue (class 14840, version 3; 2 to 0 read).
class CKUIzolace : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14840)
};

// Series of an insulation type (class 14841, version 0).
class CRadaIzolace : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14841)
};

// Size row of an insulation series (class 14842, version 0).
class CDNIzolace : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14842)
};

// Insulation record of a branch (class 14844, version 0).
class CIzolace : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14844)
};

// Fitting type of the job catalogue (class 14851, version 1; 0 read).
class CKUTvarovky : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14851)
};

// Size row of a fitting type (class 14852, version 0).
class CDNTvarovky : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14852)
};

// Point of a pump curve (class 14862, version 0).
class CBodOKPV : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14862)
};

// Pump type of the job catalogue (class 14861, version 1; 0 read).
class CKUCerpadla : public CRoot
{
    ZORVA_ULOZENI_NENI_HOTOVO(14861)
};

// Every class of the job catalogue, in the order the job registers them (the container,
// the radiator, valve, passive element, pipe, insulation, fitting and pump items, the fluids
// and the two panel items); nothing with a mode other than 0. CIzolace is registered with
// the branch's classes.
BOOL RegistrujTridyKUZak(CIdStream& stream, int mode);
