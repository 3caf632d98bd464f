// Evaluations of a flow distribution in one branch: the flows summed up the section tree, the
// velocities and gradients of the pipes, and the controlled value (the branch's pressure
// difference dpvyp, or the flow of its first section).
#pragma once

#include <unordered_map>
#include <vector>

class CUsek;
class CVetev;

// When raised, every evaluation of a flow distribution sums and measures the whole branch, as
// the plain evaluation does; kept so that both ways can be compared on the same network.
extern int RozdeleniCelaVyhodnoceni;

// After an evaluation of the whole branch it keeps every section's loss on both sides and the
// largest consumer circuit below each section, so that an evaluation after one sub-tree
// changed touches only that sub-tree, the sections above it and their direct sub-sections,
// and gives exactly what the whole evaluation gives. Only a branch whose return side mirrors
// its supply side section for section (one start, each supply section's partner linked as the
// section is) is evaluated this way; any other is always evaluated whole.
class CVyhodnoceniRozdeleni
{
public:
    CVyhodnoceniRozdeleni(CVetev& vetev, bool podleM);
    // The whole branch: flow summation and the controlled value.
    double Cele();
    // Only the sub-tree below and with `zmeneny` (its supply and return sections) has changed
    // since the last evaluation; null when nothing has changed.
    double Po(CUsek* zmeneny);
    // Flows may have changed anywhere: the next evaluation is whole.
    void Zneplatni() { platne = false; }
    // The branch is evaluated in parts (its sides mirror each other).
    bool PoCastech() const { return zrcadlo; }
    // For a sub-tree distributed as a temporary branch: the supply sections below `vrchol`
    // and the return sections below its partner, each in the order of the branch's list
    // (`vrchol` and its partner not included). False when the branch is not evaluated in parts.
    bool Podstrom(CUsek* vrchol, std::vector<CUsek*>& privodni, std::vector<CUsek*>& zpatecni);

private:
    bool Zrcadli();
    void PodstromIndexy(int k, std::vector<int>& strom);
    void Spocitej(int i);
    int Dvojice(int i);
    int Mistni(CUsek* s);

    CVetev& v;
    bool podleM;
    bool zrcadlo = false;
    bool platne = false;
    double E = 0.0;
    int koren = -1;
    std::unordered_map<CUsek*, int> index;
    std::vector<CUsek*> privod, zpatecka;
    // Position of each supply section's partner in the return list.
    std::vector<int> poziceZ;
    std::vector<int> rodic;
    // Children before their parents.
    std::vector<int> poradi;
    // A consumer lies in the sub-tree (only those sections are on a consumer's circuit).
    std::vector<char> sSpotrebicem;
    // A T-piece on the section or its partner: its loss follows the flow of the section before.
    std::vector<char> sTkusem;
    // Loss of the section and its partner; the largest rest of a circuit below the section
    // (the consumer's own terms or a sub-section's circuit); their sum.
    std::vector<int> dvojice, pod, nejvetsi;
};
