// The DXF writer: one output file and one scale factor for the whole process.
//
// The file is opened in text mode, so every line ends with the line feed written here
// and reaches the disk as CR LF. There is only the ENTITIES section; layers, line types
// and text styles are referred to by name.
#include "dxfwriter.h"

#include <cstdio>
#include <string>

#include "formatujcislo.h"

namespace {

// The output file, open between DXF_CreateFile and DXF_CloseFile. A file still open when
// the library is unloaded is closed with it (without the closing lines).
struct VystupniSoubor
{
    FILE* f = nullptr;
    ~VystupniSoubor()
    {
        if (f)
            std::fclose(f);
    }
} vystup;
FILE*& soubor = vystup.f;

double meritko = 1.0;

const int kBarvaHladiny = 255;  // the entity takes its layer's colour: no colour group

const char* Text(const char* s) { return s ? s : ""; }

// One value is one line of the file: a line break inside a value (a room name typed
// over two lines) would shift every later group and spoil the drawing, so it becomes a blank.
void ZapisRadek(const char* text)
{
    for (const char* c = Text(text); *c; ++c)
        std::fputc(*c == '\r' || *c == '\n' ? ' ' : *c, soubor);
    std::fputc('\n', soubor);
}

void ZapisRadek(const std::string& text) { ZapisRadek(text.c_str()); }

// Group codes stand right-aligned in three characters.
void ZapisKod(int kod)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", kod);
    ZapisRadek(buf);
}

void ZapisSkupinu(int kod, const std::string& hodnota)
{
    ZapisKod(kod);
    ZapisRadek(hodnota);
}

void ZapisSkupinu(int kod, const char* hodnota)
{
    ZapisKod(kod);
    ZapisRadek(hodnota);
}

void ZapisHladinu(const char* hladina, int kodStylu, const char* styl, int barva)
{
    ZapisSkupinu(8, hladina);
    ZapisSkupinu(kodStylu, styl);
    if (barva != kBarvaHladiny)
        ZapisSkupinu(62, CisloNaText(barva));
}

// A point of a line, circle or arc: y points up in the drawing and down in the file.
void ZapisBod(int kodX, double x, double y)
{
    ZapisSkupinu(kodX, FormatujCislo(x * meritko, 1));
    ZapisSkupinu(kodX + 10, FormatujCislo(-y * meritko, 1));
}

// The group 0 that ends a line, circle or arc has a single blank before it.
void UkonciKresbu() { ZapisRadek(" 0"); }

void ZapisUvod()
{
    ZapisSkupinu(0, "SECTION");
    ZapisSkupinu(2, "ENTITIES");
    ZapisKod(0);
}

void ZapisZaver()
{
    ZapisRadek("ENDSEC");
    ZapisSkupinu(0, "EOF");
}

}  // namespace

int __cdecl DXF_CreateFile(const char* path)
{
    // A file still open is finished first rather than left without its end.
    if (soubor)
        DXF_CloseFile();
    if (!path)
        return 0;
    soubor = std::fopen(path, "wt");
    if (!soubor)
        return 0;
    ZapisUvod();
    return 1;
}

void __cdecl DXF_CloseFile()
{
    if (!soubor)
        return;
    ZapisZaver();
    std::fclose(soubor);
    soubor = nullptr;
}

void __cdecl DXF_Line(double x1, double y1, double x2, double y2, int colour, const char* lineType,
                      const char* layer)
{
    if (!soubor)
        return;
    ZapisRadek("LINE");
    ZapisHladinu(layer, 6, lineType, colour);
    ZapisBod(10, x1, y1);
    ZapisBod(11, x2, y2);
    UkonciKresbu();
}

void __cdecl DXF_Circle(double x, double y, double r, int colour, const char* lineType, const char* layer)
{
    if (!soubor)
        return;
    ZapisRadek("CIRCLE");
    ZapisHladinu(layer, 6, lineType, colour);
    ZapisBod(10, x, y);
    ZapisSkupinu(40, FormatujCislo(r * meritko, 1));
    UkonciKresbu();
}

void __cdecl DXF_Arc(double x, double y, double r, double startAngle, double endAngle, int colour,
                     const char* lineType, const char* layer)
{
    if (!soubor)
        return;
    ZapisRadek("ARC");
    ZapisHladinu(layer, 6, lineType, colour);
    ZapisBod(10, x, y);
    ZapisSkupinu(40, FormatujCislo(r * meritko, 1));
    ZapisSkupinu(50, FormatujCislo(startAngle, 1));
    ZapisSkupinu(51, FormatujCislo(endAngle, 1));
    UkonciKresbu();
}

void __cdecl DXF_Text(const char* text, double x, double y, double height, double widthFactor, int rotation,
                      int horizontalJustification, int verticalJustification, int colour, const char* style,
                      const char* layer)
{
    if (!soubor)
        return;
    const std::string sx = FormatujCislo(x * meritko, 1);
    const std::string sy = FormatujCislo(y * meritko, 1);
    ZapisRadek("TEXT");
    ZapisHladinu(layer, 7, style, colour);
    ZapisSkupinu(10, sx);
    ZapisSkupinu(20, sy);
    ZapisSkupinu(40, FormatujCislo(height * meritko, 2));
    ZapisSkupinu(41, FormatujCislo(widthFactor, 2));
    ZapisSkupinu(50, CisloNaText(rotation));
    ZapisSkupinu(72, CisloNaText(horizontalJustification));
    ZapisSkupinu(73, CisloNaText(verticalJustification));
    ZapisSkupinu(11, sx);
    ZapisSkupinu(21, sy);
    ZapisSkupinu(1, text);
    ZapisKod(0);
}

void __cdecl DXF_Meritko(double scale) { meritko = scale; }
