// Resource numbers of the grid's dialogs and images (grid.rc).
#pragma once

#define IDD_GRID_SELECTCOLUMNS 10050
#define IDC_GRIDSEL_LIST 10051

#define IDD_GRID_CONFIGURATION 10060
#define IDC_GRIDCFG_VIEWS 10061
#define IDC_GRIDCFG_DEFAULT 10062
#define IDC_GRIDCFG_SHOWUNITS 10063
#define IDC_GRIDCFG_VSTYLE 10064
#define IDC_GRIDCFG_HSTYLE 10065
#define IDC_GRIDCFG_LINECOLOR 10066
#define IDC_GRIDCFG_DELETE 10067
#define IDC_GRIDCFG_RENAME 10068
#define IDC_GRIDCFG_NEW 10069
#define IDC_GRIDCFG_DOWN 10070
#define IDC_GRIDCFG_UP 10071

#define IDD_GRID_COLORS 10072
#define IDC_GRIDCOLOR_HEADER 10073
#define IDC_GRIDCOLOR_TEXT 10074

// The in-cell list's control id (GridCombo).
#define IDC_GRID_COMBO 10075

#define IDD_GRID_VIEWNAME 10080
#define IDC_GRIDNAME_EDIT 10081

// Images and cursors the grid loads from its resource module by number.
#define IDB_GRID_SORTMARKS 0x2710   // image list, 8 x 8 images: ascending, descending
#define IDB_GRID_CHECKBOXES 0x2711  // image list, 11 x 11 images: unchecked, checked
#define IDC_GRID_RESIZE 0x2713      // cursor over a column boundary of the header
#define IDC_GRID_REMOVE 0x2714      // cursor while a dragged column would be removed from the view
#define IDB_GRID_GLYPHS 0x2715      // monochrome, 7 x 9 edit-button glyphs
#define IDB_GRID_SEPARATOR 0x2716   // 1 x 1 black, blended as the themed header's separator
