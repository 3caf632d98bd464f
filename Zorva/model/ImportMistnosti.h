// Steps that every import of archive rooms into the job's rooms shares.
#pragma once

class CMistnost;

namespace ImportMistnosti {

// A room without a storey whose number has more than two characters lies on the storey of
// its leading hundreds.
void PodlaziZCisla(CMistnost& m);
// A missing or non-positive floor area from the two dimensions, else 1 m².
void PlochaZRozmeru(CMistnost& m);
// The adjusted area from the archive, moving the single "f1" heated area and its loop along.
void UpravenaPlocha(CMistnost& m, double zdrojAup);
// The panel-circuit values that an imported room starts with.
void VychoziKlimaSystemy(CMistnost& m);

} // namespace ImportMistnosti
