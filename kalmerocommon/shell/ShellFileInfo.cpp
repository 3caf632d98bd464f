// File information of job files for the open and save dialogs.
#include "ShellFileInfo.h"

#include "CallStack.h"
#include "idstream.h"

CShellFileInfo::CShellFileInfo(CIdStream* stream, CShellJob* job, const structShellProgram& program, BOOL acceptBackups)
    : m_pStream(stream), m_pJob(job), m_program(program), m_bAcceptBackups(acceptBackups), m_bRegistered(0)
{
}

void CShellFileInfo::Register()
{
    m_pJob->Reset();
    m_bRegistered = m_pStream != nullptr && m_pJob->RegisterClasses(*m_pStream, 2);
}

void CShellFileInfo::GetFileInfo(const char* path) { ReadFileInfo(path); }

int CShellFileInfo::ReadFileInfo(const char* path)
{
    CALL_STACK_MESSAGE("CFileInfo::GetFileInfo(%s)", path);
    Clear();
    CString extension = ShellReaderExtension(path);
    if (m_pStream == nullptr || !m_pStream->Open(path, "rb")) {
        m_pJob->Reset();
        return 0;
    }
    BOOL ours = extension.CompareNoCase(m_program.jobExtension) == 0 ||
                (m_bAcceptBackups && extension.CompareNoCase(m_program.backupExtension) == 0);
    if (m_bRegistered && ours) {
        char header[7] = "";
        if (m_pStream->ReadShortString(header, sizeof header) && m_pJob->CheckHeader(header, nullptr) &&
            m_pJob->Read(*m_pStream)) {
            structShellJobTexts texts;
            m_pJob->GetTexts(texts);
            m_Archive = texts.archiv;
            m_Building = texts.stavba;
            m_Place = texts.misto;
            m_Designer = texts.projektant;
            m_Investor = texts.zadavatel;
            m_Date = texts.datum;
            m_Note = texts.poznamka;
            CString first = m_pJob->GetVersionStamp(), second = m_pJob->GetWriterStamp();
            m_Version.Format("%s/%s", first.IsEmpty() ? "??" : (LPCSTR)first, second.IsEmpty() ? "??" : (LPCSTR)second);
        }
        m_pJob->Reset();
    }
    m_pStream->Close2();
    return 1;
}
