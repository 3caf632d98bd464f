// What the open and save dialogs show beside the file list for a job file of the program:
// the job's texts and its two version stamps, read with a job object of its own so that the
// open job is never touched.
#pragma once
#include "KalmeroFileDialog.h"
#include "ShellJob.h"

class CShellFileInfo : public CFileInfo
{
public:
    // job: a job object of the program's kind kept only for reading (the caller owns it).
    CShellFileInfo(CIdStream* stream, CShellJob* job, const structShellProgram& program, BOOL acceptBackups);
    // Empties the job and registers its classes with the stream for the texts only; the
    // derived class calls it once its job exists.
    void Register();
    void GetFileInfo(const char* path) override;
    // 1 when the file could be opened; the texts are filled when it is a job file that passes
    // the header check, otherwise they stay empty.
    int ReadFileInfo(const char* path);

    CIdStream* m_pStream;
    CShellJob* m_pJob;
    const structShellProgram& m_program;
    BOOL m_bAcceptBackups;  // backups are described too
    int m_bRegistered;
};
