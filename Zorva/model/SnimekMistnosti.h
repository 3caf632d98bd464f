// Snapshots of what this program adds to the operating groups and rooms of the heat-loss
// data: taken before the job replaces its groups and rooms by those of the heat-loss module
// and given back to the groups and rooms that match afterwards. Never stored.
#pragma once

#include "DataTalvek.h"
#include "KatUdaje.h"
#include "Plocha.h"
#include "KlimaSystem.h"

// Snapshot of an operating group: its key and its text.
class CSaveDataPdl_PS
{
public:
    CSaveDataPdl_PS();
    CSaveDataPdl_PS& operator=(const CProvozniSkupina& skupina);

    int Cislo;
    char Index;
    char Text[260];
};

// Values of one radiator of a room.
class CSaveTeleso
{
public:
    CSaveTeleso() : Realna(0.0), Cele1(0), Cele2(0), Cele3(0), PodilPrutoku(0.35) {}

    double Realna;
    int Cele1, Cele2, Cele3;
    double PodilPrutoku;   // share of the ring flow in a one-pipe branch
};

// Snapshot of a room. Filling it takes the room's heated areas and panel circuits: until the
// snapshot is given back, it alone owns them, and it deletes whatever it still holds when it
// is destroyed.
class CSaveDataPdl_Mi
{
public:
    CSaveDataPdl_Mi();
    ~CSaveDataPdl_Mi();
    CSaveDataPdl_Mi(const CSaveDataPdl_Mi&) = delete;

    void Inicializuj();
    CSaveDataPdl_Mi& operator=(CMistnost& mistnost);

    // Key.
    int CisloSkupiny;
    char IndexSkupiny;
    char Cislo[7];
    char Index;

    int cadID;
    int Cele1;
    double td, tp, tpm, An1, Rozmer1, Rozmer2;
    int Cele2, Cele3;
    double Aup;
    int PouzitAup;
    double Ldp, Ldl;
    char Text[21];
    structKatUdaje KatKonstrukce;
    structKatUdaje KatPovrch;
    double Qv_C, Pp_C, HodnotaChlazeni1, HodnotaChlazeni2, td_C, HodnotaChlazeni3;
    int Cele4, Cele5;
    double As, fs;
    int QpKS_H, QpKS_C;
    int TrubkaPripojek;   // 0 flexible, 1 smooth
    int TrubkaPrivodu;
    double tw1KS_H, dtKS_H, tw1KS_C, dtKS_C;
    CString GbXmlID, GbXmlNazev, GbXmlPopis;
    TIndirectArray<CSaveTeleso> Telesa;         // owning
    TIndirectArray<CPlocha> Plochy;             // owning
    TIndirectArray<CKlimaSystem> KlimaSystemy;  // owning

    // Whether the snapshot belongs to the room by group number and letter, room number
    // (case-sensitive) and room letter.
    int PatriMistnosti(const CMistnost& mistnost) const;
};

// Gives the snapshot back to the room (every value but the key); the room's present heated
// areas and panel circuits are deleted and replaced by the snapshot's.
void VratSnimek(CMistnost& mistnost, CSaveDataPdl_Mi& snimek);

// The room side of the heat-loss data update: takes snapshots of every group and room of
// the data, replaces the groups (and their rooms) by the new ones, which the data takes
// over (the list is left empty), and gives the snapshots back. A room snapshot goes to the
// room of the same key; one that finds none goes to a room that got nothing and carries the
// same drawing identifier or, failing that, the same gbXML identifier, so that a room that
// was renumbered in the heat-loss data keeps its heated areas and panel circuits. Answers
// the number of room snapshots that found no room (their areas and circuits are deleted).
// The old rooms and their radiators are gone afterwards: the caller re-links the consumers.
int PrevedDataMistnosti(CDataTalvek& data, TIdPtrArray<CProvozniSkupina>& nove);
