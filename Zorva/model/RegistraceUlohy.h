// Registration of every class of a job file with the object stream.
#pragma once

#include "idstream.h"

// The floor-plan switch: on from start. While it is on a saved job record gets version 86
// and versions 80 to 86 can be read; while it is off the record gets version 50 and
// versions 80 to 86 have no reader. The shell turns it off while it reads a template with
// a short extension. It is read at the moment of registration.
extern BOOL PrepinacPudorysu;

// The current (written) version of the job record under the present floor-plan switch.
WORD AktualniVerzeUlohy();

// Fills the registrations of a fresh stream for job files.
//   mode 0: every class that can occur in a job file: the common list (5001), the job record
//           (14000) and the classes of the network, rooms and job catalogue, in a fixed order;
//   mode 2: the job record only (the file preview reads the head of the record);
//   any other mode: nothing.
// 1 when every registration succeeded; the first failure ends the registration with 0.
BOOL RegistrujTridyUlohy(CIdStream& stream, int mode);
