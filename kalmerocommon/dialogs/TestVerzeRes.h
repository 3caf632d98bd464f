// Resource identifiers of the update check's dialog.
#pragma once
#define IDD_NOVA_VERZE 21290
#define IDC_NV_NADPIS 21460
#define IDC_NV_VASE_VERZE 21461
#define IDC_NV_NOVA_VERZE 21462
#define IDC_NV_ODKAZ 21463
#define ID_NV_ZOBRAZIT_ZMENY 21464
#define IDC_NV_IGNOROVAT 21465
// The menu command of the update search in the programs.
#define ID_VYHLEDAT_AKTUALIZACE 32923
