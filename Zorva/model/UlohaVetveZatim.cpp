// The operations that walk the branches answer neutral values and change nothing until the
// branch and its sections are built.
#include "Uloha.h"
void CUloha::OdpojOdkazyNaVetev(CVetev*) {}
CAbstractUsek* CUloha::Dej_Usek(int, char, int, int) { return nullptr; }
CAbstractVetev* CUloha::Dej_Vetev(int, char) { return nullptr; }
CAbstractSpotrebicPud* CUloha::Dej_SpotrebicPudorysu(int, int) { return nullptr; }
CIdPtrArrayBase* CUloha::Dej_SpotrebiceMistnosti() { return nullptr; }
void CUloha::LinkKUZak() {}
void CUloha::LinkKUZakVetve(int, char) {}
void CUloha::PriradPodlaziUsekum() {}
TDirectArray<structOznaceniVetve>* CUloha::Dej_OznaceniVetvi() { return nullptr; }
int CUloha::SpojUseky(CAbstractUsek*, CAbstractUsek*) { return 0; }
int CUloha::Dej_PocetVetviSestavy(int) { return 0; }
void CUloha::LinkSpotrebice() {}
void CUloha::KopirujVetveASestavy(const CUloha&) {}
void CUloha::KopirujSpoje(const CUloha&) {}
void CUloha::SpocitejSkladTeles() {}
