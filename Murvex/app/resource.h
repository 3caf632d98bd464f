// Resource identifiers of the circulation program.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC -1
#endif

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDD_UVOD 102
#define IDD_DLG_MAIN 131
#define IDD_PP_ADRESARE 136
#define IDD_PP_BARVY 137
#define IDD_PP_VYCHOZI 138
#define IDD_PP_AUTOSAVE 139

#define IDC_MAIN_TAB 1000
#define IDC_VERZE 1001

// Options: folders.
#define IDC_ADR_ZAKAZKY 1007
#define IDC_ADR_ZAKAZKY_BTN 1014
#define IDC_ADR_PDF 1020
#define IDC_ADR_PDF_BTN 1022
// Options: colours.
#define IDC_BARVY_VELICINY 1018
#define IDC_BARVA_VELICINY 1021
#define IDC_BARVY_JEDNOTKY 1023
#define IDC_BARVA_JEDNOTKY 1024
// Options: defaults of new jobs.
#define IDC_TW1 1076
#define IDC_DT 1077
#define IDC_TO 1112
#define IDC_U 1058
#define IDC_U_IZOLACE 1194
// Options: backup.
#define IDC_AUTOSAVE_INTERVAL 1029
#define IDC_AUTOSAVE_SPIN 1030
#define IDC_ZACHOVAT_ZALOHU 1526

// Commands.
#define ID_FILE_ZAKAZKA 32771
#define ID_MOZNOSTI 32772
#define ID_KATALOG_TRUBEK_EDIT 32809
#define ID_KATALOG_TRUBEK 32810
#define ID_KATALOG_IZOLACI 32811
#define ID_KATALOG_IZOLACI_EDIT 32812
#define ID_KATALOG_KAPALIN 32814
#define ID_KATALOG_KAPALIN_EDIT 32815
#define ID_OTEVRIT_ZALOHU 32823
#define ID_KATALOG_VENTILU 32829
#define ID_KATALOG_VENTILU_EDIT 32831
#define ID_KATALOG_CERPADEL 32832
#define ID_KATALOG_CERPADEL_EDIT 32833
#define ID_FORUM 32850
#define ID_PRIKLADY 32851
#define ID_HLEDAT_AKTUALIZACE 32860

// The title string of the application (the class library's name of the program).
#define IDS_APP_TITLE 57344
