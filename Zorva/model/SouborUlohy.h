// Job files: the signature at their start and the check of it against the program's mode.
#pragma once

// The program's own format number, the number of its own signatures.
const int CISLO_FORMATU_ULOHY = 32;

// The signature the save command writes in the present mode: "ZV032" in the main mode,
// "VW032" in the drawing mode, "VP032" in the drawing pro mode.
const char* PodpisUlohy();

// 1 when a file with this signature may be read in the present mode, else 0. With a file
// name a refusal is shown in an OK box naming the file; without one nothing is shown.
int KontrolaHlavicky(const char* podpis, const char* soubor);

#include <windows.h>

class CUloha;

// Reads a job file into the job: the reader is chosen by the file's extension and the
// program's mode; every failure shows one message and answers 0 (after a failure that
// passed the mode checks the job's file name is empty). On success the file is locked for
// this program (ZamekUlohy) and the job carries the file's name.
int CtiUlohu(const char* soubor, CUloha* uloha);

// Take-over reading: raised by a caller for one read of another job whose data it takes
// over (the room import of the rooms page; a job of the drawing programs read from another
// mode).
extern int ImportMistnostiZUlohy;
extern int CteniCizihoRezimu;
// 1 while a backup file (its name contains "~") is read.
extern int CteniZalohy;
// The job read last was found locked by another user (the save command then declines).
extern int UlohaZamcena;
// The lock file this program holds for its open job, or null.
extern HANDLE ZamekUlohy;

// The save of a job file: declines while the job was found locked by another user, refuses
// names shorter than 5 characters; writes through a work file (so a failed save leaves the
// previous file as it was) the mode's signature and the job, the job stamped with the
// program's version. A failure shows "Nepodařilo se uložit soubor:\n%s\n%s". 1 when saved.
int UlozUlohu(const char* soubor, CUloha* uloha);

// The error copy of a job that the drawing library reported an error for: the job's name
// with the extension replaced by ".ChybaVKR" (the reported text and a hyphen before it when
// there is a text), saved with the faulty-drawing bit of the job's flags set for that save
// only, so that the readers refuse the copy. 1 when saved.
int UlozChybovouKopii(CUloha* uloha, const char* text);
