// Passes over the job's branches and the progress display of the calculations; shared by the
// calculation driver's files.
#pragma once

#include <string.h>

#include "Uloha.h"
#include "afxseams.h"

// Every branch in list order (empty entries skipped).
template <typename F> void CUloha::ProVetve(F f)
{
    for (int i = 0; i < Vetve.Array.Count; i++)
        if (CVetev* v = Vetve.Array.At(i))
            f(v);
}

// From the deepest level up to the branches fed from a source; list order within a level.
template <typename F> void CUloha::ProVetvePodleUrovne(F f)
{
    for (int uroven = Dej_MaxUrovenVetvi(); uroven >= 0; uroven--)
        for (int i = 0; i < Vetve.Array.Count; i++) {
            CVetev* v = Vetve.Array.At(i);
            if (v && v->Uroven == uroven)
                f(v);
        }
}

// The progress display of a calculation: one buffer of 100 bytes for the title and every
// step text; open for the life of the object.
class CPrubehVypoctu
{
public:
    explicit CPrubehVypoctu(const char* titulek) : m_sink(AfxGetProgressSink())
    {
        Vypln(titulek);
        m_sink->Open(m_text);
    }
    ~CPrubehVypoctu() { m_sink->Close(); }
    CPrubehVypoctu(const CPrubehVypoctu&) = delete;
    CPrubehVypoctu& operator=(const CPrubehVypoctu&) = delete;
    void Krok(const char* text, int pozice)
    {
        Text(text);
        m_sink->SetPos(pozice);
    }
    void Text(const char* text)
    {
        Vypln(text);
        m_sink->SetText(m_text);
    }
    void Pozice(int pozice) { m_sink->SetPos(pozice); }
    void Rozsah(int horni) { m_sink->SetRange(horni); }
    void Posun() { m_sink->StepIt(); }

private:
    void Vypln(const char* text)
    {
        memset(m_text, 0, sizeof m_text);
        strncpy(m_text, text, sizeof m_text - 1);
    }
    CProgressSink* m_sink;
    char m_text[100];
};
