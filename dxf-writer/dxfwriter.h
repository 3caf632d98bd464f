// Skevor.dll: writes an ASCII DXF file of lines, circles, arcs and texts.
//
// The users load the library by its file name and bind the seven entry points by
// ordinal (DxfOrdinal) into a table in ordinal order. Every entry point is cdecl: the
// caller removes the arguments. Texts are 8-bit, code page 1250, written as given.
//
// Order of calls: DXF_Meritko at any time (the scale factor stays for later files),
// DXF_CreateFile, any number of entity calls, DXF_CloseFile. One file at a time.
#pragma once

#ifdef SKEVOR_BUILDING
#define SKEVOR_API extern "C" __declspec(dllexport)
#else
#define SKEVOR_API extern "C" __declspec(dllimport)
#endif

// 1 when the file was created (an existing file is emptied) and its opening lines
// written; 0 when it cannot be opened, and then nothing is written.
SKEVOR_API int __cdecl DXF_CreateFile(const char* path);
// Writes the closing lines and closes the file.
SKEVOR_API void __cdecl DXF_CloseFile();
// Line, circle and arc take y upwards and write it negated. Colour 255 is the layer's.
SKEVOR_API void __cdecl DXF_Line(double x1, double y1, double x2, double y2, int colour,
                                 const char* lineType, const char* layer);
SKEVOR_API void __cdecl DXF_Circle(double x, double y, double r, int colour, const char* lineType,
                                   const char* layer);
// Angles in degrees, written as given (not scaled, not mirrored).
SKEVOR_API void __cdecl DXF_Arc(double x, double y, double r, double startAngle, double endAngle,
                                int colour, const char* lineType, const char* layer);
// The text's y is written as given; the insertion point is also the alignment point.
SKEVOR_API void __cdecl DXF_Text(const char* text, double x, double y, double height, double widthFactor,
                                 int rotation, int horizontalJustification, int verticalJustification,
                                 int colour, const char* style, const char* layer);
// Scale factor of coordinates, radii and text heights (not of angles or width factors).
SKEVOR_API void __cdecl DXF_Meritko(double scale);

// Binding by ordinal: GetProcAddress(module, MAKEINTRESOURCEA(ordinal)).
enum DxfOrdinal
{
    DXF_ORD_CREATEFILE = 1,
    DXF_ORD_CLOSEFILE = 2,
    DXF_ORD_LINE = 3,
    DXF_ORD_CIRCLE = 4,
    DXF_ORD_ARC = 5,
    DXF_ORD_TEXT = 6,
    DXF_ORD_MERITKO = 7,
    DXF_ORD_COUNT = 7
};

typedef int(__cdecl* PFN_DXF_CreateFile)(const char*);
typedef void(__cdecl* PFN_DXF_CloseFile)();
typedef void(__cdecl* PFN_DXF_Line)(double, double, double, double, int, const char*, const char*);
typedef void(__cdecl* PFN_DXF_Circle)(double, double, double, int, const char*, const char*);
typedef void(__cdecl* PFN_DXF_Arc)(double, double, double, double, double, int, const char*, const char*);
typedef void(__cdecl* PFN_DXF_Text)(const char*, double, double, double, double, int, int, int, int,
                                    const char*, const char*);
typedef void(__cdecl* PFN_DXF_Meritko)(double);
