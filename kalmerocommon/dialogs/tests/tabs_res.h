// Resources of the tab, splitter and dialog-frame tests.
#pragma once

#define IDD_SPLITTER_TEST 100
#define IDC_VBAR 1001
#define IDC_LEFT 1002
#define IDC_RIGHT 1003
#define IDC_FAR 1004
#define IDC_IGNORED 1005
#define IDC_MOVED 1006
#define IDC_RESIZED 1007
#define IDC_HBAR 1010
#define IDC_UPPER 1011
#define IDC_LOWER 1012

#define IDD_TAB_HOST 110
#define IDD_TAB_PAGE0 111
#define IDD_TAB_PAGE1 112
#define IDD_TAB_PAGE2 113
#define IDC_TAB 1020
#define IDC_PAGE_VALUE 1101
#define IDC_PAGE_SHOWN 1102

#define IDD_MDI_TEST 120
#define IDC_MDI_FIRST 1201
#define IDC_MDI_SECOND 1202
#define IDC_MDI_THIRD 1203

#define IDR_TABS_TOOLBAR 130
#define ID_TABS_CMD1 32801
#define ID_TABS_CMD2 32802
#define ID_TABS_CMD3 32803
#define ID_TABS_CMD4 32804

#define IDD_PP_ROOMS 140
#define IDD_PP_PIPES 141
