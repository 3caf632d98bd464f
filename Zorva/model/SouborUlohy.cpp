#include "SouborUlohy.h"

#include <stdlib.h>
#include <string.h>

#include "CallStack.h"
#include "RegistraceUlohy.h"
#include "Uloha.h"
#include "ZamekSouboru.h"
#include "idstream.h"
#include "ptools.h"
#include "Globals.h"
#include "afxseams.h"
#include "afxstr.h"

namespace {

void Odmitni(const char* format, const char* soubor)
{
    if (!soubor)
        return;
    CString text;
    text.Format(format, soubor);
    AfxMessageBox(text, MB_OK);
}

} // namespace

const char* PodpisUlohy()
{
    if (RezimVykresuPud)
        return "VP032";
    if (RezimVykresu)
        return "VW032";
    return "ZV032";
}

int KontrolaHlavicky(const char* podpis, const char* soubor)
{
    CALL_STACK_MESSAGE("KontrolaHlavicky()");
    const char* p = podpis ? podpis : "";
    if (strcmp(p, "VKR20") == 0)
        return 1;
    const bool dos = strncmp(p, "ZVD", 3) == 0;
    if (RezimVykresuPud) {
        if (strncmp(p, "VP", 2) != 0) {
            Odmitni("Soubor %s není souborem pro program VKRP.", soubor);
            return 0;
        }
    } else if (RezimVykresu) {
        if (strncmp(p, "VW", 2) != 0) {
            Odmitni("Soubor %s není souborem pro program VKR.", soubor);
            return 0;
        }
    } else if (strncmp(p, "ZV", 2) != 0) {
        Odmitni("Soubor %s není souborem pro program ZORVA.", soubor);
        return 0;
    }
    // The format number: the last two characters of a DOS-era signature, the last three of
    // any other; a signature too short for its number has none.
    const size_t delka = strlen(p);
    const size_t cislic = dos ? 2 : 3;
    const int cislo = delka >= cislic ? atoi(p + delka - cislic) : 0;
    if (cislo > CISLO_FORMATU_ULOHY) {
        Odmitni("Pro načtení souboru %s je třeba vyšší verze programu ZORVA.\nKontaktujte firmu Kalmero",
                soubor);
        return 0;
    }
    return 1;
}

int ImportMistnostiZUlohy = 0;
int CteniCizihoRezimu = 0;
int CteniZalohy = 0;
int UlohaZamcena = 0;
HANDLE ZamekUlohy = NULL;

namespace {

enum Ctenar
{
    ZADNY,
    CTENAR_A, // the program's own job files
    CTENAR_B, // jobs of the drawing programs and backups of them
    DOS_ULOHA,
    DOS_VYKRES
};

const char* NazevProgramu()
{
    if (RezimVykresuPud)
        return "VKRP";
    if (RezimVykresu)
        return "VKR";
    return "ZORVA";
}

const char* VlastniPripona()
{
    if (RezimVykresuPud)
        return "vkp";
    if (RezimVykresu)
        return "vkw";
    return "zvw";
}

CString PriponaVelkymi(const char* soubor)
{
    const char* tecka = strrchr(soubor, '.');
    CString e = tecka ? tecka + 1 : "";
    e.MakeUpper();
    return e;
}

bool JeJednaZ(const CString& e, const char* const* seznam)
{
    for (; *seznam; ++seznam)
        if (e == *seznam)
            return true;
    return false;
}

Ctenar VyberCtenare(const CString& e)
{
    if (e.Find("~VK") >= 0 || e.Find("~KV") >= 0)
        return CTENAR_B;
    static const char* const vykresove[] = {"VKW",  "VKWS",  "VKWP", "VKWPS", "VKP",   "VKPS",
                                            "VKPP", "VKPPS", "KVP",  "KVPP",  "KVPPS", nullptr};
    if (RezimVykresu || RezimVykresuPud) {
        CString vlastni = VlastniPripona();
        vlastni.MakeUpper();
        if (e == vlastni || JeJednaZ(e, vykresove))
            return CTENAR_B;
    }
    if ((ImportMistnostiZUlohy || CteniCizihoRezimu) && (e == "VKW" || e == "VKP"))
        return CTENAR_B;
    static const char* const vlastniSoubory[] = {"ZVW", "ZVWS", "ZVWP", "ZVWPS", nullptr};
    if (e.Find("~ZV") >= 0 || JeJednaZ(e, vlastniSoubory))
        return CTENAR_A;
    if (e == "ZVD")
        return DOS_ULOHA;
    if (e == "VK2")
        return DOS_VYKRES;
    return ZADNY;
}

void Zprava(const char* format, const char* a, const char* b = nullptr, UINT styl = MB_OK | MB_SYSTEMMODAL)
{
    CString text;
    text.Format(format, a, b ? b : "", b ? b : "");
    AfxMessageBox(text, styl);
}

} // namespace

int CtiUlohu(const char* soubor, CUloha* uloha)
{
    CALL_STACK_MESSAGE("CtiUlohu()");
    if (!soubor || !uloha)
        return 0;
    UlohaZamcena = JeSouborZamcen(soubor, "lockzv");
    const CString e = PriponaVelkymi(soubor);
    if (!ImportMistnostiZUlohy && !CteniCizihoRezimu) {
        if (RezimVykresuPud && e == "VKW") {
            AfxMessageBox("Pro načtení souboru s příponou 'VKW' je třeba spustit program v režimu VKR.",
                          MB_OK | MB_ICONSTOP);
            return 0;
        }
        if (!RezimVykresu && !RezimVykresuPud && e == "VKP") {
            AfxMessageBox("Pro načtení souboru s příponou 'VKP' je třeba spustit program v režimu VKP.",
                          MB_OK | MB_ICONSTOP);
            return 0;
        }
    }
    CteniZalohy = strchr(soubor, '~') ? 1 : 0;
    int vysledek = 0;
    CIdStream s;
    if (!s.Open(soubor, "rb"))
        Zprava("Nepodařilo se otevřít soubor:\n%s\n%s", soubor, s.GetStatusText(),
               MB_OK | MB_SYSTEMMODAL | MB_ICONEXCLAMATION);
    else {
        const Ctenar ctenar = VyberCtenare(e);
        if (ctenar == ZADNY)
            Zprava("Soubor\n%s\nnení archivem programu %s.", soubor, NazevProgramu());
        else if (ctenar == DOS_ULOHA || ctenar == DOS_VYKRES)
            // The readers of the DOS-era jobs are not part of this program yet.
            Zprava("Soubor %s\nje porušen nebo není archivem programu ZORVA.", soubor);
        else {
            char podpis[7] = "";
            if (!RegistrujTridyUlohy(s, 0) || !s.ReadShortString(podpis, sizeof podpis))
                Zprava("Chyba při ověřování souboru %s", soubor, nullptr, MB_OK);
            else if (ctenar == CTENAR_A && !KontrolaHlavicky(podpis, soubor))
                ;
            else {
                uloha->Inicializuj();
                if (ctenar == CTENAR_B)
                    uloha->SetFileName(soubor);
                if (s.Get(*uloha)) {
                    uloha->SetFileName(soubor);
                    vysledek = 1;
                } else if (ctenar == CTENAR_A)
                    Zprava("Soubor %s\nbyl pořízen vyšší verzí programu VOVAZA, nebo je porušen nebo není "
                           "archivem "
                           "programu VOVAZA.",
                           soubor);
                else {
                    CString text;
                    text.Format(
                        "Soubor %s\nbyl pořízen vyšší verzí programu %s nebo je porušen nebo není archivem "
                        "programu %s.",
                        soubor, NazevProgramu(), NazevProgramu());
                    AfxMessageBox(text, MB_OK | MB_SYSTEMMODAL);
                }
            }
        }
        s.Close2();
    }
    if (vysledek) {
        if (PrepinacPudorysu) {
            CString jmeno = soubor;
            const int tecka = jmeno.ReverseFind('.');
            if (tecka >= 0)
                jmeno = jmeno.Left(tecka + 1) + VlastniPripona();
            uloha->SetFileName(jmeno);
        }
        if (ZamekUlohy)
            CloseHandle(ZamekUlohy);
        ZamekUlohy = ZamkniSoubor(soubor, "lockzv");
        if (uloha->RegulacniPrvkyVUsecich)
            AfxMessageBox(
                "V úloze byly nalezeny regulační prvky v úsecích, kterými jsou podřízené větve napojeny na "
                "nadřazenou "
                "větev.\nTyto úseky jsou na kartě Úseky červeně podbarveny.\nPokud tyto armatury mají plnit "
                "funkci "
                "regulačních prvků na patě větve, jedná se o chybný způsob zadání.\nRegulační prvky určené k "
                "zaregulování podřízené větve v místě napojení na nadřazenou větev, je třeba zadat na kartě "
                "Paty "
                "větví.\nK odstranění těchto prvků lze  využit povel umístěný v místní nabídce.\nS dotazy se "
                "obracejte "
                "na technickou podporu.",
                MB_OK);
    } else
        uloha->SetFileName("");
    CteniZalohy = 0;
    return vysledek;
}

int UlozUlohu(const char* soubor, CUloha* uloha)
{
    CALL_STACK_MESSAGE("UlozUlohu()");
    if (!uloha || !soubor || UlohaZamcena)
        return 0;
    if (strlen(soubor) < 5)
        return 0;
    CIdStream s;
    BOOL ok = s.Open(soubor, "wb", TRUE) && RegistrujTridyUlohy(s, 0);
    if (ok) {
        StrCpyN(uloha->VerzeUlozeni, VerzeProgramu, sizeof uloha->VerzeUlozeni);
        ok = s.WriteShortString(PodpisUlohy()) && s.Put(*uloha);
    }
    ok = s.Close2() && ok;
    if (!ok) {
        CString text;
        text.Format("Nepodařilo se uložit soubor:\n%s\n%s", soubor, (const char*)s.GetStatusText());
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

int UlozChybovouKopii(CUloha* uloha, const char* text)
{
    if (!uloha)
        return 0;
    CString jmeno = uloha->ArchivniJmeno;
    const int tecka = jmeno.ReverseFind('.');
    const int lomitko = jmeno.ReverseFind('\\');
    if (tecka > lomitko)
        jmeno = jmeno.Left(tecka);
    if (text && *text) {
        jmeno += "-";
        jmeno += text;
    }
    jmeno += ".ChybaVKR";
    const int priznaky = uloha->Priznaky;
    const int zamcena = UlohaZamcena;
    uloha->Priznaky |= 2;
    UlohaZamcena = 0;
    const int ok = UlozUlohu(jmeno, uloha);
    uloha->Priznaky = priznaky;
    UlohaZamcena = zamcena;
    return ok;
}
