#include "NahledUlohy.h"

#include <string.h>

#include "CallStack.h"
#include "RegistraceUlohy.h"
#include "SouborUlohy.h"
#include "Uloha.h"
#include "idstream.h"

namespace {

CString Verze(const char* text)
{
    return text && *text ? CString(text) : CString("??");
}

} // namespace

CNahledUlohy::CNahledUlohy() : m_uloha(new CUloha)
{
    m_uloha->Inicializuj();
}

CNahledUlohy::~CNahledUlohy()
{
    delete m_uloha;
}

int CNahledUlohy::CtiInfo(const char* soubor)
{
    CALL_STACK_MESSAGE("CNahledUlohy::CtiInfo()");
    const char* tecka = soubor ? strrchr(soubor, '.') : nullptr;
    CString e = tecka ? CString(tecka + 1).Left(3) : CString("");
    e.MakeUpper();
    const bool uloha = e == "ZVW" || e == "VKW" || e == "VKP" || e == "KVP" || e == "KVG";
    // The DOS-era jobs and drawings have no reader in this program yet: their panel stays
    // empty.
    if (!uloha && e != "ZVD" && e != "VK2") {
        m_uloha->Inicializuj();
        return 0;
    }
    if (!uloha)
        return 1;
    CIdStream s;
    if (!s.Open(soubor, "rb"))
        return 1;
    char podpis[7] = "";
    if (RegistrujTridyUlohy(s, 2) && s.ReadShortString(podpis, sizeof podpis) &&
        KontrolaHlavicky(podpis, nullptr) && s.Get(*m_uloha)) {
        m_Archive = m_uloha->CisloZakazky;
        m_Building = m_uloha->Stavba;
        m_Place = m_uloha->Misto;
        m_Designer = m_uloha->Projektant;
        m_Investor = m_uloha->Investor;
        m_Date = m_uloha->Datum;
        m_Version.Format("%s/%s", (const char*)Verze(m_uloha->VerzeZalozeni),
                         (const char*)Verze(m_uloha->VerzeUlozeni));
        m_Note = m_uloha->Poznamka;
    }
    m_uloha->Inicializuj();
    s.Close2();
    return 1;
}
