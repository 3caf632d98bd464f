// Resource identifiers of the dialog framework's own resources (dialogframe.rc): the side
// panel of the file dialog and the cursors of the splitter bars.
#pragma once

#define IDD_FILEINFO_PANEL 5000
#define IDC_FILEINFO_VERSION 5002
#define IDC_FILEINFO_ARCHIVE 5004
#define IDC_FILEINFO_BUILDING 5005
#define IDC_FILEINFO_PLACE 5006
#define IDC_FILEINFO_DESIGNER 5007
#define IDC_FILEINFO_INVESTOR 5008
#define IDC_FILEINFO_DATE 5009
#define IDC_FILEINFO_NOTE 5010

#define IDC_SPLITBAR_VERTICAL 20196
#define IDC_SPLITBAR_HORIZONTAL 20197
