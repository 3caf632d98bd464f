// The stored job record: the job's own settings and texts, then its lists and objects, each
// framed as an object, then the drawing's own part when the job has a drawing. Versions 50
// and 86 share one layout; every older version (80 to 85 are read as 44 to 49) is the newest
// layout without what later versions added, plus two values that versions 18 to 32 stored
// and nothing uses (and one that versions 10 and 11 stored).
#include <stdio.h>
#include <string.h>

#include "CallStack.h"
#include "Globals.h"
#include "RegistraceUlohy.h"
#include "Uloha.h"
#include "afxseams.h"
#include "idstream.h"

namespace {

BOOL PisVzhled(CIdStream& st, const structVzhledStranky& v, WORD vypln)
{
    WORD okraje[5] = {v.nOkrajLevy, v.nOkrajPravy, v.nOkrajHorni, v.nOkrajDolni, v.nVazba};
    WORD orientace = (WORD)v.nOrientace, papir = (WORD)v.nPapir, delka = (WORD)v.nDelkaPapiru,
         sirka = (WORD)v.nSirkaPapiru;
    int zrcadlove = v.bZrcadlove, bokem = v.nVazbaBokem, zdroj = v.nZdroj, obracene = v.bObracenePoradi;
    return st.Write(okraje, sizeof okraje) && st.Write(&vypln, 2) && st.Write(&zrcadlove, 4) &&
           st.Write(&bokem, 4) && st.Write(&orientace, 2) && st.Write(&papir, 2) && st.Write(&delka, 2) &&
           st.Write(&sirka, 2) && st.Write(&zdroj, 4) && st.Write(&obracene, 4);
}

BOOL CtiVzhled(CIdStream& st, structVzhledStranky& v, WORD& vypln)
{
    WORD okraje[5];
    WORD orientace = 0, papir = 0, delka = 0, sirka = 0;
    int zrcadlove = 0, bokem = 0, zdroj = 0, obracene = 0;
    if (!(st.Read(okraje, sizeof okraje) && st.Read(&vypln, 2) && st.Read(&zrcadlove, 4) &&
          st.Read(&bokem, 4) && st.Read(&orientace, 2) && st.Read(&papir, 2) && st.Read(&delka, 2) &&
          st.Read(&sirka, 2) && st.Read(&zdroj, 4) && st.Read(&obracene, 4)))
        return FALSE;
    v.nOkrajLevy = okraje[0];
    v.nOkrajPravy = okraje[1];
    v.nOkrajHorni = okraje[2];
    v.nOkrajDolni = okraje[3];
    v.nVazba = okraje[4];
    v.bZrcadlove = zrcadlove;
    v.nVazbaBokem = bokem;
    v.nOrientace = orientace;
    v.nPapir = papir;
    v.nDelkaPapiru = delka;
    v.nSirkaPapiru = sirka;
    v.nZdroj = zdroj;
    v.bObracenePoradi = obracene;
    return TRUE;
}

class Zapis
{
public:
    explicit Zapis(CIdStream& s) : st(s), ok(TRUE) {}
    void Kratky(const CString& t) { ok = ok && st.WriteShortString(t); }
    void Kratky(const char* t, BYTE) { ok = ok && st.WriteShortString(t); }
    void Vzhled(structVzhledStranky& v, WORD& vypln) { ok = ok && PisVzhled(st, v, vypln); }
    void Dlouhy(const CString& t) { ok = ok && st.WriteString(t); }
    void Cele(int v) { ok = ok && st.Write(&v, 4); }
    void Realne(double v) { ok = ok && st.Write(&v, 8); }
    void Kat(const structKatUdaje& k) { ok = ok && k.Store(st); }
    void Objekt(const CRoot& o) { ok = ok && st.Put(o); }
    void Vynechane32() { Cele(0); }
    void VynechaneRealne() { Realne(0.0); }
    CIdStream& st;
    BOOL ok;
};

class Cteni
{
public:
    explicit Cteni(CIdStream& s) : st(s), ok(TRUE) {}
    void Kratky(CString& t) { ok = ok && st.ReadShortString(t); }
    void Kratky(char* t, BYTE velikost) { ok = ok && st.ReadShortString(t, velikost); }
    void Dlouhy(CString& t) { ok = ok && st.ReadString(t); }
    void Vzhled(structVzhledStranky& v, WORD& vypln) { ok = ok && CtiVzhled(st, v, vypln); }
    void Cele(int& v) { ok = ok && st.Read(&v, 4); }
    void Realne(double& v) { ok = ok && st.Read(&v, 8); }
    void Kat(structKatUdaje& k) { ok = ok && k.Load(st); }
    void Objekt(CRoot& o) { ok = ok && st.Get(o); }
    // Values that older versions stored and nothing uses any more: read and dropped.
    void Vynechane32()
    {
        int v = 0;
        Cele(v);
    }
    void VynechaneRealne()
    {
        double v = 0.0;
        Realne(v);
    }
    CIdStream& st;
    BOOL ok;
};

} // namespace

// Items 1 to 104 of the newest record: texts, page appearance, print selection, settings.
// The reader's version decides which items are there.
template <class P>
static void Polozky(P& p, CUloha& u, int verze, WORD& vypln, bool cteni, bool& chybaVykresu)
{
    p.Kratky(u.CADID);
    p.Kratky(u.CisloZakazky);
    p.Kratky(u.DalsiUdaj);
    p.Kratky(u.Stavba);
    p.Kratky(u.Misto);
    p.Kratky(u.Projektant);
    p.Kratky(u.Investor);
    p.Kratky(u.Datum);
    p.Kratky(u.VerzeZalozeni, sizeof u.VerzeZalozeni);
    p.Kratky(u.VerzeUlozeni, sizeof u.VerzeUlozeni);
    p.Dlouhy(u.Poznamka);
    p.Vzhled(u.VzhledStranky, vypln);
    // The version that added each print selection, in the stored order.
    static const int tiskOd[CUloha::PocetTisku] = {26, 27, 0, 0, 6, 5, 0, 0, 0, 0, 0, 0, 7, 13, 16, 38, 16, 17, 20};
    static const int tiskDalsiOd[3] = {28, 28, 35};
    for (int i = 0; i < CUloha::PocetTisku; i++)
        if (verze >= tiskOd[i])
            p.Cele(u.Tisk[i]);
    for (int i = 0; i < 3; i++)
        if (verze >= tiskDalsiOd[i])
            p.Cele(u.TiskDalsi[i]);
    if (verze >= 48) {
        p.Cele(u.TiskDalsi[3]);
        p.Cele(u.TiskDalsi[4]);
    }
    p.Cele(u.RezimVypoctu);
    p.Cele(u.d1);
    p.Cele(u.d2);
    p.Realne(u.w1);
    p.Realne(u.w2);
    p.Realne(u.u);
    p.Realne(u.U);
    p.Realne(u.tw1);
    p.Realne(u.dt);
    if (verze >= 43)
        p.Realne(u.tStredni);
    p.Realne(u.to);
    p.Realne(u.vyska_hz);
    p.Realne(u.DruhaVyska);
    p.Cele(u.UrceniDN);
    p.Realne(u.lambda0);
    p.Realne(u.wMax);
    p.Realne(u.RMax);
    p.Cele(u.VypocetOchlazovani);
    if (verze >= 1)
        p.Cele(u.Zobrazovat3RP);
    if (verze >= 2)
        p.Realne(u.wLim);
    if (verze >= 3) {
        p.Cele(u.HodnoceniQssQsp);
        p.Cele(u.HodnoceniOdchylka);
    }
    if (verze >= 4)
        p.Cele(u.TkusySoucinitelOdporu);
    if (verze == 10 || verze == 11)
        p.Vynechane32();
    if (verze >= 10)
        p.Cele(u.ZuzeniLisovanychSpoju);
    if (verze >= 25)
        p.Cele(u.XpVentilu138a158);
    if (verze >= 42)
        p.Cele(u.UzivatelskeCisloMistnosti);
    if (verze >= 43)
        p.Cele(u.StredniTeplotaTelesa);
    if (verze >= 44)
        p.Cele(u.ZapocitatQu);
    if (verze >= 9) {
        p.Realne(u.tr);
        p.Realne(u.sigma);
        p.Realne(u.tpm);
        p.Realne(u.td);
    }
    if (verze >= 14)
        p.Cele(u.VolbaA);
    if (verze >= 15)
        p.Cele(u.Priznaky);
    // A job saved while its drawing data were faulty is never loaded as a job (the mark
    // exists from version 36 on; in older files the bit means nothing).
    if (cteni && p.ok && verze >= 36 && (u.Priznaky & 2)) {
        chybaVykresu = true;
        return;
    }
    const bool vynechane = verze >= 18 && verze <= 32;
    if (vynechane)
        p.VynechaneRealne();
    if (verze >= 18) {
        p.Realne(u.dt3Min);
        p.Realne(u.dt3Max);
    }
    if (vynechane)
        p.Vynechane32();
    if (verze >= 23) {
        p.Cele(u.NastavitVentilRefSpotrebice);
        p.Cele(u.NastavitPartnerskyVentil);
        p.Cele(u.dpVentilRefSpotrebice);
        p.Cele(u.dpPartnerskyVentil);
    }
    if (verze >= 24) {
        p.Cele(u.VolbaB);
        p.Cele(u.FormatKotyIzolace);
    }
    if (verze >= 26)
        p.Cele(u.NezobrazovatUpozorneniPS);
    if (verze >= 29) {
        p.Cele(u.MetodaIzolace);
        p.Cele(u.UlozeniPotrubi);
    }
    if (verze >= 32)
        p.Cele(u.BytoveStaniceVyrobce);
    if (verze >= 41)
        p.Cele(u.BytoveStanice);
    if (verze >= 48) {
        p.Realne(u.Qzdr2);
        p.Cele(u.dtZasobniku);
        p.Cele(u.VR);
        p.Cele(u.Tas);
        p.Cele(u.DobaSpicky);
    }
    if (verze >= 39) {
        p.Realne(u.tw1Chlazeni);
        p.Realne(u.dtChlazeni);
        p.Realne(u.toChlazeni);
        p.Realne(u.trChlazeni);
        p.Realne(u.sigmaChlazeni);
        p.Realne(u.tpmChlazeni);
        p.Realne(u.tdChlazeni);
    }
    if (verze >= 46) {
        p.Kat(u.KatUdaje1);
        p.Kat(u.KatUdaje2);
        p.Cele(u.KatCislo1);
    }
    if (verze >= 47)
        p.Kat(u.KatUdajeNovehoUseku);
    if (verze >= 49) {
        p.Cele(u.KatCislo2);
        p.Cele(u.KatCislo3);
        p.Kat(u.KatUdaje4);
        p.Kratky(u.DoplnkovyText);
    }
    if (verze >= 50)
        p.Cele(u.VolbaC);
}

// Items 105 to 121: the lists and objects, each framed.
template <class P> static void Seznamy(P& p, CUloha& u, int verze)
{
    p.Objekt(u.Podlazi);
    p.Objekt(u.Vetve);
    p.Objekt(u.Pripojky);
    p.Objekt(u.DataTalvek);
    p.Objekt(u.KUZak);
    p.Objekt(u.Kapalina);
    p.Objekt(u.HydraulickyOkruh);
    if (verze >= 8)
        p.Objekt(u.KUPdl);
    if (verze >= 11)
        p.Objekt(u.SkladTeles);
    if (verze >= 19)
        p.Objekt(u.Expanze);
    if (verze >= 30)
        p.Objekt(u.Spoje);
    if (verze >= 31)
        p.Objekt(u.ProvozniSkupiny);
    if (verze >= 34)
        p.Objekt(u.TvarovkySpec);
    if (verze >= 36)
        p.Objekt(u.Vyrobky);
    if (verze >= 37)
        p.Objekt(u.SpotrebicePudorysu);
    if (verze >= 40)
        p.Objekt(u.SestavyRozdelovacu);
    if (verze >= 45)
        p.Objekt(u.ZadavaneSpotrebice);
}

// True when the stream's file has no byte left (a later read would fail only then).
static bool NaKonciSouboru(CIdStream& stream)
{
    if (!stream.HFile || stream.Status != idsOK)
        return false;
    const int c = fgetc(stream.HFile);
    if (c == EOF) {
        clearerr(stream.HFile);
        return true;
    }
    ungetc(c, stream.HFile);
    return false;
}

BOOL CUloha::UlozPolozky(CIdStream& stream) const
{
    Zapis z(stream);
    WORD vypln = VzhledStrankyVypln;
    bool chyba = false;
    Polozky(z, const_cast<CUloha&>(*this), 50, vypln, false, chyba);
    return z.ok;
}

BOOL CUloha::UlozZaznam(CIdStream& stream) const
{
    CALL_STACK_MESSAGE("CUloha::UlozZaznam()");
    Zapis z(stream);
    WORD vypln = VzhledStrankyVypln;
    bool chyba = false;
    Polozky(z, const_cast<CUloha&>(*this), 50, vypln, false, chyba);
    Seznamy(z, const_cast<CUloha&>(*this), 50);
    if (z.ok && HandleVykresu && GrafModul)
        z.ok = GrafModul->UlozVykres(&stream);
    return z.ok;
}

BOOL CUloha::Nacti(CIdStream& stream, int verze)
{
    CALL_STACK_MESSAGE("CUloha::Nacti(%d)", verze);
    const int rozlozeni = verze >= 80 && verze <= 85 ? verze - 36 : (verze == 86 ? 50 : verze);
    NactenaVerze = rozlozeni;
    if (rozlozeni < 0 || rozlozeni > 50) {
        stream.SetStatus(idsRead, 0);
        Inicializuj();
        return FALSE;
    }
    Cteni c(stream);
    bool chybaVykresu = false;
    Polozky(c, *this, rozlozeni, VzhledStrankyVypln, true, chybaVykresu);
    if (chybaVykresu) {
        Inicializuj();
        AfxMessageBox("V uloze je chyba v datech pro výkres a nelze ji načíst.", MB_OK);
        return FALSE;
    }
    // The reset job's catalogue already holds the default fluid; a catalogue read from the
    // file that brings fluids of its own replaces it, so that every open and save does not
    // add one more copy.
    const int kapalinPredtim = KUZak.Kapaliny.Array.Count;
    Seznamy(c, *this, rozlozeni);
    if (c.ok && KUZak.Kapaliny.Array.Count > kapalinPredtim)
        for (int i = 0; i < kapalinPredtim; i++)
            KUZak.Kapaliny.Array.Delete(0);
    // The drawing part follows the record from version 22 on. A job saved while the drawing
    // library could not be loaded ends with its record: that end is no damage, the job simply
    // has no drawing part.
    if (c.ok && rozlozeni >= 22 && !ImportMistnosti && HandleVykresu && GrafModul && !NaKonciSouboru(stream))
        c.ok = GrafModul->NactiVykres(&stream);
    // The after-load update converts what older versions could not hold (it compares
    // NactenaVerze) and re-links the job.
    if (c.ok) {
        ZpracujNactenou(0);
        // Catalogues have changed since these versions were written: their radiator records
        // are refreshed from the installed catalogues. Later versions keep what they stored.
        if (rozlozeni <= 20)
            AktualizujKatUdaje(CKUTelesa::ClassID);
    } else
        Inicializuj();
    // Version 0 had no switch for the third regulating element and always showed it.
    if (rozlozeni == 0)
        Zobrazovat3RP = 1;
    Zmeneno = 0;
    ZmenenoProVypocet = 1;
    return c.ok;
}

// The head of the record alone (the file preview): the texts up to the note.
BOOL CUloha::CtiHlavicku(CIdStream& stream)
{
    CALL_STACK_MESSAGE("CUloha::CtiHlavicku()");
    Inicializuj();
    Cteni c(stream);
    c.Kratky(CADID);
    c.Kratky(CisloZakazky);
    c.Kratky(DalsiUdaj);
    c.Kratky(Stavba);
    c.Kratky(Misto);
    c.Kratky(Projektant);
    c.Kratky(Investor);
    c.Kratky(Datum);
    c.Kratky(VerzeZalozeni, sizeof VerzeZalozeni);
    c.Kratky(VerzeUlozeni, sizeof VerzeUlozeni);
    c.Dlouhy(Poznamka);
    if (!c.ok)
        Inicializuj();
    return c.ok;
}

// The stream's entry points: the newest record. Older versions are read through the reader
// registered for each of them (Nacti with that version).
BOOL CUloha::Load(CIdStream& stream)
{
    return Nacti(stream, AktualniVerzeUlohy());
}

BOOL CUloha::Store(CIdStream& stream) const
{
    return UlozZaznam(stream);
}
