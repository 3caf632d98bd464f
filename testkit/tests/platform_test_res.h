#pragma once
#define IDD_PLATFORM_TEST 100
#define IDC_TEXT 1001
#define IDC_EDIT 1002
#define IDS_VYPOCET 200
