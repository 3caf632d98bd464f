#pragma once
#define IDD_SEAM_QUESTION 600
#define IDD_SEAM_LATER 601  // a dialog that another module builds; no template here
#define IDC_SEAM_CHOICE 6001
