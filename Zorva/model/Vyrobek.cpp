#include "Vyrobek.h"

#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "afxseams.h"
#include "idstream.h"
#include "ptools.h"
#include "str.h"

// ---- CVyrobek ---------------------------------------------------------------------------

CVyrobek::CVyrobek() : Cena(0.0), Pocet(0)
{
    memset(Znacka, 0, sizeof Znacka);
    memset(Nazev, 0, sizeof Nazev);
    memset(Parametry, 0, sizeof Parametry);
    memset(ObjednaciCislo, 0, sizeof ObjednaciCislo);
    memset(Mena, 0, sizeof Mena);
    memset(Jednotky, 0, sizeof Jednotky);
}

CVyrobek::CVyrobek(const CVyrobek& zdroj) : CVyrobek()
{
    *this = zdroj;
}

CVyrobek& CVyrobek::operator=(const CVyrobek& z)
{
    if (this == &z) return *this;
    StrCpyN(Znacka, z.Znacka, sizeof Znacka);
    StrCpyN(Nazev, z.Nazev, sizeof Nazev);
    StrCpyN(Parametry, z.Parametry, sizeof Parametry);
    StrCpyN(ObjednaciCislo, z.ObjednaciCislo, sizeof ObjednaciCislo);
    StrCpyN(Mena, z.Mena, sizeof Mena);
    StrCpyN(Jednotky, z.Jednotky, sizeof Jednotky);
    Cena = z.Cena;
    Pocet = z.Pocet;
    return *this;
}

BOOL CVyrobek::Load0(CIdStream& s)
{
    return s.ReadShortString(Znacka, sizeof Znacka) && s.ReadShortString(Nazev, sizeof Nazev) &&
           s.ReadShortString(Parametry, sizeof Parametry) &&
           s.ReadShortString(ObjednaciCislo, sizeof ObjednaciCislo) && s.ReadShortString(Mena, sizeof Mena) &&
           s.Read(&Cena, 8) && s.Read(&Pocet, 4);
}

BOOL CVyrobek::Load1(CIdStream& s)
{
    return Load0(s) && s.ReadShortString(Jednotky, sizeof Jednotky);
}

BOOL CVyrobek::Store(CIdStream& s) const
{
    return s.WriteShortString(Znacka) && s.WriteShortString(Nazev) && s.WriteShortString(Parametry) &&
           s.WriteShortString(ObjednaciCislo) && s.WriteShortString(Mena) && s.Write(&Cena, 8) &&
           s.Write(&Pocet, 4) && s.WriteShortString(Jednotky);
}

namespace {

BOOL NactiVyrobek0(CRoot* o, CIdStream& s)
{
    return static_cast<CVyrobek*>(o)->Load0(s);
}
BOOL NactiVyrobek1(CRoot* o, CIdStream& s)
{
    return static_cast<CVyrobek*>(o)->Load1(s);
}

const char SignaturaSouboru[] = "KOV001";
const int VerzeSouboru = 1;

}  // namespace

BOOL RegistrujCVyrobek(CIdStream& stream, BOOL skip)
{
    if (skip) return TRUE;
    return stream.RegisterClass(CVyrobek::ClassID, 1, IdStreamNew<CVyrobek>, NactiVyrobek1,
                                IdStreamStore<CVyrobek>) &&
           stream.RegisterLoad(CVyrobek::ClassID, 0, IdStreamNew<CVyrobek>, NactiVyrobek0);
}

template <> BOOL RegistrujVsechnyVerze<CVyrobek>(CIdStream& stream, WORD /*aktualni*/)
{
    return RegistrujCVyrobek(stream, FALSE);
}

// ---- the file of other products -----------------------------------------------------------

BOOL RegistrujTridySouboruVyrobku(CIdStream& stream)
{
    return stream.RegisterClass(TIdPtrArray<CVyrobek>::ClassID, 0, TIdPtrArray<CVyrobek>::New,
                                TIdPtrArray<CVyrobek>::Load, TIdPtrArray<CVyrobek>::Store) &&
           stream.RegisterClass(CVyrobek::ClassID, 0, IdStreamNew<CVyrobek>, NactiVyrobek1,
                                IdStreamStore<CVyrobek>);
}

int UlozSouborVyrobku(const char* cesta, const TIdPtrArray<CVyrobek>& vyrobky)
{
    CALL_STACK_MESSAGE("UlozSouborVyrobku(%s)", cesta ? cesta : "");
    if (!cesta) return 0;
    CIdStream stream;
    BOOL ok = RegistrujTridySouboruVyrobku(stream) && stream.Open(cesta, "wb", TRUE);
    if (ok)
    {
        stream.WriteShortString(SignaturaSouboru);
        stream.Put(vyrobky);
        // Close2 answers 1 only when everything was written and the file was replaced.
        ok = stream.Close2();
    }
    if (!ok)
    {
        CString text;
        FormatCString(text, "Nepodařilo se uložit soubor:\n%s\n%s", cesta, (const char*)stream.GetErrnoText());
        AfxShowMessageBox(NULL, text, stream.GetStatusText(), MB_OK | MB_ICONWARNING);
    }
    return ok ? 1 : 0;
}

int NactiSouborVyrobku(const char* cesta, TIdPtrArray<CVyrobek>& vyrobky)
{
    CALL_STACK_MESSAGE("NactiSouborVyrobku(%s)", cesta ? cesta : "");
    if (!cesta) return -1;
    CIdStream stream;
    if (!RegistrujTridySouboruVyrobku(stream)) return -1;
    CString text;
    if (!stream.Open(cesta, "rb"))
    {
        FormatCString(text, "Nepodařilo se otevřít soubor:\n%s\n%s", cesta, (const char*)stream.GetErrnoText());
        AfxMessageBox(text, MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
        return -1;
    }
    char signatura[7] = {0};
    if (!stream.ReadShortString(signatura, sizeof signatura))
    {
        stream.Close2();
        FormatCString(text, "Chyba při ověřování souboru %s", cesta);
        AfxMessageBox(text, MB_OK);
        return -1;
    }
    if (strcmp(signatura, SignaturaSouboru) != 0)
    {
        stream.Close2();
        // A file of the same kind from a newer program is refused with a word; any other
        // file is not a product file and is left alone.
        if (strncmp(signatura, "KOV", 3) == 0 && atoi(signatura + 3) > VerzeSouboru)
        {
            FormatCString(text, "Pro načtení souboru %s je třeba vyšší verze programu ZORVA.\nKontaktujte firmu Kalmero",
                          cesta);
            AfxMessageBox(text, MB_OK);
        }
        return -1;
    }
    // Read into a list of its own: only a list read to its end is taken over.
    TIdPtrArray<CVyrobek> nactene(10, 1, 1);
    BOOL ok = stream.Get(nactene);
    ok = stream.Close2() && ok;
    if (!ok)
    {
        FormatCString(text,
                      "Soubor %s\nbyl pořízen vyšší verzí programu ZORVA nebo je porušen nebo není archivem programu "
                      "ZORVA.",
                      cesta);
        AfxMessageBox(text, MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
        return -1;
    }
    int pocet = 0;
    while (nactene.Array.Count > 0)
    {
        CVyrobek* vyrobek = nactene.Array.At(0);
        nactene.Array.Detach(0);
        if (!vyrobek) continue;
        if (vyrobky.Array.Add(vyrobek) < 0)
        {
            delete vyrobek;
            break;
        }
        pocet++;
    }
    return pocet;
}
