// Delivered energy of the building by purpose (heating, cooling, hot water, ventilation,
// humidity treatment, lighting) for the evaluated and the reference building, and the partial
// class of each purpose.
#pragma once

class CZakazkaENB;

// Sum over the evaluated zones, their heat shares in use (at least 1 %, a source number of 0
// or more) and the 12 months of the share's consumption; months without a value are left out.
// With the switch every zone's PrepinacReference is 1 during the call.
double SoucetSpotrebyTeplaRok(CZakazkaENB& zakazka, int varianta, int ref, int prepinac);
// The same over the cooled evaluated zones and their cooling shares.
double SoucetSpotrebyChladuRok(CZakazkaENB& zakazka, int varianta, int ref, int prepinac);

// Auxiliary energy of one purpose over the pumps, fans and other elements.
double PomocnaEnergieUcelu(CZakazkaENB& zakazka, int ucel, int varianta, int ref);

double DejDodanouEnergiiVytapeni(CZakazkaENB& zakazka, int varianta, int ref = 0);
double DejDodanouEnergiiChlazeni(CZakazkaENB& zakazka, int varianta, int ref = 0);
double DejDodanouEnergiiTV(CZakazkaENB& zakazka, int varianta, int ref = 0);
double DejDodanouEnergiiVetrani(CZakazkaENB& zakazka, int varianta, int ref = 0);
double DejDodanouEnergiiVlhceni(CZakazkaENB& zakazka, int varianta, int ref = 0);
// The lighting systems alone (the kind by the calculation variant; the reference building
// takes the other kind), and with the other elements' lighting purpose.
double DejEnergiiOsvetleni(CZakazkaENB& zakazka, int ref);
double DejDodanouEnergiiOsvetleni(CZakazkaENB& zakazka, int varianta, int ref = 0);

// Partial classes: index 0..6, -1 without a reference value, -2 for cooling of a building that
// has none at all; humidity treatment is "C" whenever there is some.
int DejTriduVytapeni(CZakazkaENB& zakazka, int varianta);
int DejTriduChlazeni(CZakazkaENB& zakazka, int varianta);
int DejTriduTV(CZakazkaENB& zakazka, int varianta);
int DejTriduVetrani(CZakazkaENB& zakazka, int varianta);
int DejTriduVlhceni(CZakazkaENB& zakazka, int varianta);
int DejTriduOsvetleni(CZakazkaENB& zakazka, int varianta);
