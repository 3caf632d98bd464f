// Generated whole jobs for the tests and the benchmark of the job calculation: a main branch
// whose distribution lines feed risers (connected branches), each riser a chain of storeys
// with radiator circuits (an entered output, a radiator's own resistance and a thermostatic
// valve with presetting), every section a steel pipe of the job's catalogue with a few
// fittings. The same parameters always give the same job.
#pragma once

#include "KatUdaje.h"

#include <string>

class CUloha;
class CKapalina;
class CKUTrubky;
class CKUVentilu;

struct structParametryGeneratoru
{
    int useku = 1000;             // sections wanted, supply and return together
    int podlazi = 10;             // storeys of a riser
    int telesNaPodlazi = 2;       // radiator circuits of a storey
    int stoupacekNaRozvod = 20;   // risers on one distribution line of the main branch
    unsigned semeno = 12345;      // start of the outputs' and lengths' sequence
    bool mistnosti = false;       // each radiator in a room of its own, all in one operating group
};

struct structGenerovanaUloha
{
    int vetvi = 0;
    int useku = 0;                // supply and return together
    int spotrebicu = 0;           // radiator circuits
    long long vykon = 0;          // W, all radiators together
};

// Fills an empty job (no branches, nothing in its catalogue) and links it as the program does
// after reading it: pipes, valves and the fluid found in the job's catalogue, the risers hung
// on the main branch.
structGenerovanaUloha GenerujUlohu(CUloha& uloha, const structParametryGeneratoru& parametry);

// The pieces of the generated jobs, for small hand-made networks too.
// Liquid water of a property table (not the built-in formulas of water), 10 to 90 °C.
void NastavVoduZTabulky(CKapalina& kapalina);
// Steel threaded pipe, DN 10 to DN 100, roughness 0.045 mm.
CKUTrubky* NovaOcelovaTrubka();
// Thermostatic radiator valve of DN 15 with six presettings (table kind 120).
CKUVentilu* NovyTermostatickyVentil();
structKatUdaje KatUdajeTrubky();
structKatUdaje KatUdajeVentilu();
// Every result of the calculation of every branch, section, consumer and valve, exactly, one
// line each: two calculations compare by their texts.
std::string VysledkyUlohy(CUloha& uloha);
