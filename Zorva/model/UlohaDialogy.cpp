// Dialog operations that the drawing library asks the job for (the dimension-label format,
// the connection of a section, the choice of a room for the plan) and the removal of a storey
// and of a connection with what refers to them.
#include "Uloha.h"

#include "CallStack.h"
#include "Globals.h"
#include "KUVentil.h"
#include "Prubeh.h"
#include "afxseams.h"

namespace {

// How the connection dialog preselects (1 the last choice, 0 the first item) and the code of
// the last chosen connection; kept for the program run.
int rezimPripojek = 0;
char posledniPripojka = 0;

int JenJednotrubkovy(const CKUVentilu* typ)
{
    return typ && (typ->Kod == 180 || typ->Kod == 181);
}

void ZrusPripojkuUseku(CUsek* usek, int iRegulaci)
{
    usek->PismenoPripojky = 0;
    usek->Priznaky &= ~0x10u;
    if (iRegulaci && usek->RegSpot) usek->RegSpot->Inicializuj();
    usek->Odpory.Array.DeleteAll();
}

}  // namespace

void Uloha_ZapomenVyberPripojky()
{
    rezimPripojek = 0;
    posledniPripojka = 0;
}

void CUloha::FormatKotovani()
{
    CALL_STACK_MESSAGE("CUloha::FormatKotovani()");
    int format = FormatKotyIzolace;
    if (AfxDoModal(IDD_FORMAT_KOTOVANI, NULL, &format) != IDOK) return;
    FormatKotyIzolace = format;
    if (HandleVykresu && GrafModul) GrafModul->ObnovVetve();
}

int CUloha::VyberPripojku(CAbstractUsek* abstraktni)
{
    CALL_STACK_MESSAGE("CUloha::VyberPripojku()");
    CUsek* usek = dynamic_cast<CUsek*>(abstraktni);
    if (!MaHlavniOkno() || !usek) return 1;
    structVyberPripojky zaznam = {usek, rezimPripojek, posledniPripojka, nullptr};
    if (AfxDoModal(IDD_PRIPOJKY_VKR, NULL, &zaznam) != IDOK) return 1;
    CVetev* vetev = usek->Vetev;
    if (CPripojka* pripojka = zaznam.Vysledek)
    {
        rezimPripojek = zaznam.Rezim;
        posledniPripojka = zaznam.Posledni;
        if ((JenJednotrubkovy(pripojka->TypRP1) || JenJednotrubkovy(pripojka->TypRP2)) &&
            !(vetev && (vetev->typ == 6 || vetev->typ == 7)))
            AfxMessageBox("Ve vybrané přípojce je ventil určený pouze pro jednotrubkové systémy.\nV jiném systému (než "
                          "jednotrubka) nebude přiřazen.",
                          MB_OK);
        *usek = *pripojka;
        if (!(usek->Priznaky & 0x2))
        {
            if (usek->Protejsi)
                *usek->Protejsi = *pripojka;
            else if (usek->Protejsi2)
                *usek->Protejsi2 = *pripojka;
        }
        if (vetev) vetev->UdajB = (unsigned char)pripojka->Pismeno;
        posledniPripojka = pripojka->Pismeno;
    }
    else
    {
        ZrusPripojkuUseku(usek, 1);
        if (vetev && (vetev->typ == 0 || vetev->typ == 3 || vetev->typ == 4 || vetev->typ == 5) && usek->Protejsi)
            ZrusPripojkuUseku(usek->Protejsi, 0);
        if (vetev) vetev->UdajB = 0;
        posledniPripojka = 0;
    }
    // The current page repaints, with it the label that warns that the results need
    // recalculation.
    ObnovOknoUlohy((WPARAM)-1);
    return 1;
}

CAbstractMistnost* CUloha::VyberMistnosti(int a, int b, int c)
{
    CALL_STACK_MESSAGE("CUloha::VyberMistnosti(%d)", a);
    structVyberMistnostiPudorysu zaznam = {&DataTalvek, a, b, c, nullptr};
    if (AfxDoModal(IDD_MISTNOSTI_PUDORYSU, NULL, &zaznam) != IDOK) return nullptr;
    return zaznam.Vysledek;
}

void CUloha::ZrusPodlazi(CPodlazi* podlazi)
{
    CALL_STACK_MESSAGE("CUloha::ZrusPodlazi()");
    if (!podlazi) return;
    if (HandleVykresu && GrafModul) GrafModul->ZrusPudorysPodlazi(podlazi->cislo);
    for (int i = 0; i < Podlazi.Array.Count; i++)
        if (Podlazi.Array.At(i) == podlazi)
        {
            Podlazi.Array.Delete(i);
            Zmeneno = 1;
            return;
        }
}

void CUloha::ZrusPripojku(CPripojka* pripojka)
{
    CALL_STACK_MESSAGE("CUloha::ZrusPripojku()");
    if (!pripojka) return;
    const signed char kod = (signed char)pripojka->Pismeno;
    for (int v = 0; v < Vetve.Array.Count; v++)
    {
        CVetev* vetev = Vetve.Array.At(v);
        if (!vetev) continue;
        TIdPtrArray<CUsek>* seznamy[2] = {&vetev->PrivodniUseky, &vetev->ZpatecniUseky};
        for (TIdPtrArray<CUsek>* seznam : seznamy)
            for (int i = 0; i < seznam->Array.Count; i++)
            {
                CUsek* usek = seznam->Array.At(i);
                if (usek && (signed char)usek->PismenoPripojky == kod) usek->PismenoPripojky = 0;
            }
    }
    for (int i = 0; i < Pripojky.Array.Count; i++)
        if (Pripojky.Array.At(i) == pripojka)
        {
            Pripojky.Array.Delete(i);
            Zmeneno = 1;
            return;
        }
}
