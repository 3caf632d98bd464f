// The names under which the suite's reports call the print engine, mapped by meaning onto
// the engine's own entries (kpv.h; the full list of called operations is kpvcalls.inc).
// Where a caller's arguments differ from the engine's definition, the engine's definition
// holds: the mapping below passes what the engine takes, and 0 for what the caller lacks.
#pragma once
#include "kpvbind.h"

// ---- documents ----
inline KPVTEXT PSDocGetBodyText(KPVDOC document, int n1, int n2) { return PSDocGetBody(document, n1, n2); }
inline KPVTEXT PSDocAddText(KPVDOC document, int n1, int n2) { return PSDocGetBody(document, n1, n2); }
inline KPVTEXT PSDocGetText(KPVDOC document, int n1, int n2) { return PSDocGetBody(document, n1, n2); }
inline KPVTEXT PSDocBody(KPVDOC document, int n1, int n2) { return PSDocGetBody(document, n1, n2); }
// Lays the document out again after its page settings changed and shows it in an open preview.
inline int PSDocUpdate(KPVDOC document) { return PSPreviewUpdate(document); }
inline int PSDocRelayout(KPVDOC document) { return PSPreviewUpdate(document); }
inline int PSDocReformat(KPVDOC document, KPVDOC) { return PSPreviewUpdate(document); }
inline int PSDocSetPageData(KPVDOC document, const void* value) { return PSDocSetPageAppearance(document, value); }
inline int PSCreatePictureFromMetafile(KPVPICTURE picture, HENHMETAFILE metafile, double x, double y, double cx,
                                       double cy, const void* placement)
{
    return PSPictureSetMetafile(picture, metafile, x, y, cx, cy, placement);
}

// ---- texts ----
inline KPVTABLE PSTextInsertTable(KPVTEXT text, int kind, const KPVTABLEDESC* layout)
{
    return PSTextAddObject(text, kind, layout);
}
inline KPVTABLE PSTextAddTable(KPVTEXT text, int kind, const KPVTABLEDESC* layout)
{
    return PSTextAddObject(text, kind, layout);
}
inline KPVTABLE PSTableCreate(KPVTEXT text, int kind, const KPVTABLEDESC* layout)
{
    return PSTextAddObject(text, kind, layout);
}
// Called on a document: the table goes to the end of its body.
inline KPVTABLE PSTableCreate(KPVDOC document, int kind, const KPVTABLEDESC* layout)
{
    return PSTextAddObject(PSDocGetBody(document, 1, 0), kind, layout);
}
inline int PSTextNewParagraph(KPVTEXT text) { return PSTextNewLine(text); }
inline int PSTextAddPageBreak(KPVTEXT text) { return PSTextNewPage(text); }
inline int PSTextSetKeepWithNext(KPVTEXT text, int on) { return PSTextOption67(text, on); }
// Vertical space of that height at this point of the text.
inline int PSTextAddSpacer(KPVTEXT text, double height) { return PSTextSetSpacing(text, 0.0, height, 1, 1); }
// Heading brackets: before the heading and after its line end.
inline int PSTextBeginHeading(KPVTEXT text) { return PSTextMark161(text); }
inline int PSTextEndHeading(KPVTEXT text) { return PSTextMark162(text); }
inline int PSTextBlockStart(KPVTEXT text) { return PSTextMark161(text); }
inline int PSTextBlockEnd(KPVTEXT text) { return PSTextMark162(text); }
inline int PSTextHeadingStart(KPVTEXT text) { return PSTextMark161(text); }
inline int PSTextHeadingEnd(KPVTEXT text) { return PSTextMark162(text); }
inline int PSBeginTitleBlock(KPVDOC document) { return PSTextMark161(PSDocGetBody(document, 1, 0)); }
inline int PSEndTitleBlock(KPVDOC document) { return PSTextMark162(PSDocGetBody(document, 1, 0)); }

// ---- tables ----
inline int PSTableSetLayoutMode(KPVTABLE table, int mode) { return PSTableOption130(table, mode); }
inline int PSTableSetMode(KPVTABLE table, int mode) { return PSTableOption130(table, mode); }
inline int PSTableInit(KPVTABLE table, int mode) { return PSTableOption130(table, mode); }
inline int PSTableInitLayout(KPVTABLE table, int mode) { return PSTableOption130(table, mode); }
inline int PSTableSetLayoutOption(KPVTABLE table, int on) { return PSTableOption128(table, on); }
inline int PSTableKeepRowsTogether(KPVTABLE table, int row, int nextRow) { return PSTableRowPair129(table, row, nextRow); }
inline int PSTableLinkRows(KPVTABLE table, int row, int nextRow) { return PSTableRowPair129(table, row, nextRow); }
inline int PSTableSetBodyOption(KPVTABLE table, int part, int value) { return PSTableSetPartOption(table, part, value); }
inline int PSTableJoinCells(KPVTABLE table, int part, int c0, int r0, int c1, int r1)
{
    return PSTableMergeCells(table, part, c0, r0, c1, r1);
}
inline KPVOBJ PSTableGetCellObject(KPVTABLE table, int part, int column, int row, int kind, const void* description)
{
    return PSTableCellAddObject(table, part, column, row, kind, description);
}
inline KPVTEXT PSTableGetCellText(KPVTABLE table, int part, int column, int row)
{
    return PSTableCellAddObject(table, part, column, row, KPVOBJ_TEXT, nullptr);
}
inline int PSTableSetCellGroupLines(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, KPVLINE line,
                                   int n)
{
    return PSTableSetLines(table, part, c0, r0, c1, r1, sides, line, n);
}
// Alignment codes are the engine's: horizontal 1 centre, 2 left, 3 right.
inline int PSTableSetCellGroupAlignment(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int horizontal,
                                        int vertical, int flag)
{
    return PSTableSetAlignment(table, part, c0, r0, c1, r1, horizontal, vertical, flag);
}
inline int PSTableSetRangeAlignment(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int horizontal,
                                    int vertical, int flag)
{
    return PSTableSetAlignment(table, part, c0, r0, c1, r1, horizontal, vertical, flag);
}
inline int PSTableSetCellParam(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, double size)
{
    return PSTableSetPadding(table, part, c0, r0, c1, r1, sides, size);
}
inline int PSTableSetCellMargins(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, double size)
{
    return PSTableSetPadding(table, part, c0, r0, c1, r1, sides, size);
}
inline int PSTableSetCellGroupPadding(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, double size)
{
    return PSTableSetPadding(table, part, c0, r0, c1, r1, sides, size);
}
// Lines of a width (0 removes them) and lines of a colour (white ones vanish) become line
// styles of the engine, made once per width or colour while the engine is bound.
int PSTableSetBorders(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, int n, double width);
int PSTableSetLineColour(KPVTABLE table, int part, int c0, int r0, int c1, int r1, int sides, COLORREF colour, int n);
// Frees the line styles made by the two functions above (the binding calls it before unloading).
void KPVFreeMappedLines();
