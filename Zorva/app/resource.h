// Resource identifiers of the heating program.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC -1
#endif

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDD_UVOD 102
#define IDD_DLG_MAIN 131

#define IDC_MAIN_TAB 1000
#define IDC_VERZE 1001
// The recalculation warning label of the pages.
#define IDC_UPOZORNENI_VYPOCET 1339

// Commands.
#define ID_FILE_ZAKAZKA 32771
#define ID_MOZNOSTI 32772
#define ID_VYPOCET 32780
#define ID_PRIKLADY 32859
#define ID_FORUM 32860
#define ID_HLEDAT_AKTUALIZACE 32873
#define ID_OTEVRIT_ZALOHU 32875
