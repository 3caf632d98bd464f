// Turns an HTML page into the plain text the page window shows.
#pragma once
#include <string>

struct HtmlStranka
{
    std::string Text;         // the page as lines of text, "\r\n" between lines
    std::string Titulek;      // text of <title>, empty when none
    std::string Hodnota;      // content of <meta name="returnValue">
    bool MaHodnotu = false;
};

// The page is 8-bit text in code page 1250, or UTF-8 when its charset says so; the
// results are in code page 1250. Scripts, style sheets, plug-ins and frames are left out
// with their contents; comments are dropped; links show their text only.
HtmlStranka HtmlNaText(const std::string& html);
