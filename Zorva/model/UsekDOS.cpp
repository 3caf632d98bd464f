// A pipe section made from a section record of a DOS-era job or drawing file.
#include "Usek.h"

#include <stdio.h>
#include <stdlib.h>

#include <new>

#include "DOSZaznamy.h"
#include "ptools.h"

namespace {

// One mark of the old records: a bit of the return pipe's own word (`zCasti`) or of the
// section record's word, the section flags it stands for and the T-piece value it gives
// (-1: none). The marks are tested in table order, so a later one's T-piece value wins.
struct ZnackaDOS
{
    bool zCasti;
    unsigned bit;
    unsigned priznaky;
    int tkus;
};

const ZnackaDOS ZpatecniZnacky1[] = {
    {true, 0x10, 0x10, -1},        {true, 0x200, 0x20, -1},         {true, 0x40, 0x1000, 1},
    {true, 0x80, 0x3000, 3},       {false, 0x4000000, 0x1000, 1},   {false, 0x8000000, 0x2000, 2},
};
const ZnackaDOS PrivodniZnacky1[] = {
    {false, 0x40, 0x10, -1},       {false, 0x40000000, 0x20, -1},   {false, 0x40, 0x1000, 1},
    {false, 0x80, 0x3000, 3},      {false, 0x4000000, 0x1000, 1},   {false, 0x8000000, 0x2000, 2},
};
// The drawing files moved the T-piece marks to other bits; a supply section's marks there
// leave the T-piece value of the load.
const ZnackaDOS ZpatecniZnacky2[] = {
    {true, 0x10, 0x10, -1},        {true, 0x200, 0x20, -1},         {true, 0x80, 0x1000, 1},
    {true, 0x100, 0x3000, 3},      {false, 0x1000000, 0x1000, 1},   {false, 0x2000000, 0x2000, 2},
};
const ZnackaDOS PrivodniZnacky2[] = {
    {false, 0x40, 0x10, -1},       {false, 0x40000000, 0x20, -1},   {false, 0x2000, 0x1000, -1},
    {false, 0x800000, 0x3000, -1}, {false, 0x1000000, 0x1000, -1},  {false, 0x2000000, 0x2000, -1},
};

template <size_t N>
void PrevezmiZnacky(CUsek& u, const ZnackaDOS (&tabulka)[N], unsigned cast, unsigned zaznam)
{
    for (const ZnackaDOS& z : tabulka)
    {
        if (!((z.zCasti ? cast : zaznam) & z.bit)) continue;
        u.Priznaky |= z.priznaky;
        if (z.tkus >= 0) u.stredni_vyvod_Tkusu = z.tkus;
    }
}

// The values that the supply and the return part store alike.
struct CastDOS
{
    double delka;
    double zeta;
    int tOkoli;      // whole degrees
    int dpVl;
    const char* dn;
    const char* dnIzolace;
    const TSeznamDOS* fitinky;
};

void PrevezmiCast(CUsek& u, const CastDOS& c)
{
    u.delka = c.delka;
    u.zadany_soucinitel_Z = c.zeta;
    u.tOkoli = (double)c.tOkoli;
    u.dpVl = c.dpVl;
    u.DN = atoi(c.dn);
    u.DNIzolace = atoi(c.dnIzolace);
    // A fitting marked for the calculation becomes a local resistance; its code is a letter
    // and the old number of its kind, which the old entry's text carries in its first three
    // characters, before the caption. A fitting without a code is none.
    for (int i = 0; i < c.fitinky->Count; i++)
    {
        const CDOSZorva_PouzFitinek* f = dynamic_cast<const CDOSZorva_PouzFitinek*>(c.fitinky->At(i));
        if (!f || !(f->priznaky & 0x2) || !f->kod[0]) continue;
        char text[40];
        snprintf(text, sizeof text, "%-3.3s%s", f->kod + 1, f->nazev);
        COdporZ* odpor = new (std::nothrow) COdporZ(text, f->dzeta, f->pocet);
        if (odpor && u.Odpory.Array.Add(odpor) < 0) delete odpor;
    }
}

// Both formats store the same values in the same kinds of field; they differ in the bits of
// their marks.
template <class TUsek, class TZpatecka>
void NactiZaznam(CUsek& u, const TUsek* z, int zpatecka, const ZnackaDOS (&zpatecni)[6], const ZnackaDOS (&privodni)[6])
{
    u.Inicializuj();
    if (!z) return;
    u.cislo = z->cislo;
    u.pcislo = z->pcislo;
    u.stredni_vyvod_Tkusu = z->zatez ? 1 : 0;
    if (zpatecka)
    {
        const TZpatecka* c = dynamic_cast<const TZpatecka*>(z->zpatecka);
        if (!c) return;
        u.Priznaky |= 0x2;
        PrevezmiZnacky(u, zpatecni, (unsigned)c->priznaky, (unsigned)z->priznaky);
        PrevezmiCast(u, {c->delka, c->udajZpatecky3, c->udajZpatecky1, c->udajZpatecky2, c->dn, c->prumerIzolace,
                         &c->fitinky});
        return;
    }
    PrevezmiZnacky(u, privodni, 0, (unsigned)z->priznaky);
    PrevezmiCast(u, {z->delka, z->udajUseku2, z->udajUseku6, z->udajUseku4, z->dn, z->prumerIzolace, &z->fitinky});
    u.M = z->udajUseku7;
    u.Q = RoundToInt(z->udajUseku3);
    u.R = z->udajUseku8;
    u.PodlaziHodnota = z->udajUseku1;
    u.xcislo = z->xcislo;
}

} // namespace

void CUsek::NactiZDOS(const CDOSZorva_Usek* z, int zpatecka)
{
    NactiZaznam<CDOSZorva_Usek, CDOSZorva_Zpatecka>(*this, z, zpatecka, ZpatecniZnacky1, PrivodniZnacky1);
}

void CUsek::NactiZDOS2(const CDOSVKR_Usek* z, int zpatecka)
{
    NactiZaznam<CDOSVKR_Usek, CDOSVKR_Zpatecka>(*this, z, zpatecka, ZpatecniZnacky2, PrivodniZnacky2);
}
