#include "Vychozi.h"

// Until the shell has read its settings: 10 °C cold and 55 °C hot water, 5 K cooling, 20 °C
// around the pipes, the velocity rule from 0.5 m/s at DN 15 to 1.5 m/s at DN 50.
structImplicitniHodnoty ImplicitniHodnoty = { 10.0, 55.0, 5.0, 20.0, 15, 50, 0.5, 1.5, 0.8, 0.0, 0.038, -1, -1, 1, 3000 };
int MazaniUlohy = 0;
int UkonceniProgramu = 0;
CUloha* Uloha = nullptr;
