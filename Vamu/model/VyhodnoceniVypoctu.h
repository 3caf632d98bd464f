// The questions and notes with which the job's calculation ends: the dialogs the program shows
// for them, asked by id through the class library's modal seam (the program registers the
// runners, tests answer them), and the records they are shown with.
#pragma once

#include <vector>

#include "afxstr.h"

// The partner-valve proposal: the lines of the explanation (texts with the program's "@t"
// bold and "@n" normal marks), and a question answered Yes (IDYES) or No; without a question
// the dialog is information only.
const unsigned IDD_VODA_PARTNERSKY_VENTIL = 23601;
struct structPartnerskyVentil
{
    std::vector<CString> Radky;
    CString Otazka;
};

// "Upozornění": some branch foot evaluates to "E"; no record.
const unsigned IDD_VODA_UPOZORNENI = 23602;

// A list of lines under a title ("Info": the pumps that were not judged).
const unsigned IDD_VODA_SEZNAM = 23603;
struct structSeznamZprav
{
    CString Titulek;
    std::vector<CString> Radky;
};
