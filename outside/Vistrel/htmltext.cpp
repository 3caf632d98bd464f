#include "htmltext.h"

#include <windows.h>
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>
#include <vector>

namespace {

std::string Mala(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

// One character of code page 1250 for a Unicode code point ('?' when it has none).
std::string ZnakCP1250(unsigned long codePoint)
{
    if (codePoint == 0 || codePoint > 0x10FFFF)
        return "?";
    if (codePoint < 0x80)
        return std::string(1, static_cast<char>(codePoint));
    wchar_t wide[2];
    int n = 1;
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        wide[0] = static_cast<wchar_t>(0xD800 + (codePoint >> 10));
        wide[1] = static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
        n = 2;
    } else {
        wide[0] = static_cast<wchar_t>(codePoint);
    }
    char out[8];
    BOOL lossy = FALSE;
    int len = WideCharToMultiByte(1250, WC_NO_BEST_FIT_CHARS, wide, n, out, sizeof(out), "?", &lossy);
    if (len <= 0 || lossy)
        return "?";
    return std::string(out, len);
}

std::string Utf8NaCP1250(const std::string& text)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0)
        return text;
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
    int m = WideCharToMultiByte(1250, 0, wide.data(), n, nullptr, 0, "?", nullptr);
    std::string out(m, '\0');
    WideCharToMultiByte(1250, 0, wide.data(), n, &out[0], m, "?", nullptr);
    return out;
}

struct Entita
{
    const char* Nazev;
    unsigned long Kod;
};
const Entita Entity[] = {
    {"amp", '&'},     {"lt", '<'},      {"gt", '>'},      {"quot", '"'},    {"apos", '\''},
    {"nbsp", 0xA0},   {"copy", 0xA9},   {"reg", 0xAE},    {"deg", 0xB0},    {"shy", 0xAD},
    {"ndash", 0x2013}, {"mdash", 0x2014}, {"bdquo", 0x201E}, {"ldquo", 0x201C}, {"rdquo", 0x201D},
    {"sbquo", 0x201A}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"hellip", 0x2026}, {"bull", 0x2022},
    {"euro", 0x20AC}, {"times", 0xD7},  {"sect", 0xA7},
};

// Decodes the entity that starts at text[i] ('&'); moves i past it. An unknown or
// unfinished entity is kept as it is written.
std::string Entitu(const std::string& text, size_t& i)
{
    size_t end = text.find(';', i);
    if (end == std::string::npos || end - i > 10) {
        ++i;
        return "&";
    }
    std::string name = text.substr(i + 1, end - i - 1);
    unsigned long code = 0;
    if (!name.empty() && name[0] == '#') {
        char* stop = nullptr;
        if (name.size() > 1 && (name[1] == 'x' || name[1] == 'X'))
            code = strtoul(name.c_str() + 2, &stop, 16);
        else
            code = strtoul(name.c_str() + 1, &stop, 10);
        if (!stop || *stop || name.size() < 2) {
            ++i;
            return "&";
        }
    } else {
        for (const Entita& e : Entity)
            if (name == e.Nazev)
                code = e.Kod;
        if (!code) {
            ++i;
            return "&";
        }
    }
    i = end + 1;
    return ZnakCP1250(code);
}

std::string DekodujText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '&')
            out += Entitu(text, i);
        else
            out += text[i++];
    }
    return out;
}

// Value of an attribute in the text of a start tag (after its name); empty when missing.
bool Atribut(const std::string& tag, const char* name, std::string& value)
{
    std::string lower = Mala(tag);
    size_t n = strlen(name);
    for (size_t pos = lower.find(name); pos != std::string::npos; pos = lower.find(name, pos + 1)) {
        if (pos > 0 && !isspace(static_cast<unsigned char>(lower[pos - 1])))
            continue;
        size_t p = pos + n;
        while (p < lower.size() && isspace(static_cast<unsigned char>(lower[p])))
            ++p;
        if (p >= lower.size() || lower[p] != '=')
            continue;
        ++p;
        while (p < lower.size() && isspace(static_cast<unsigned char>(lower[p])))
            ++p;
        if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
            char q = tag[p];
            size_t e = tag.find(q, p + 1);
            value = DekodujText(tag.substr(p + 1, e == std::string::npos ? std::string::npos : e - p - 1));
        } else {
            size_t e = p;
            while (e < tag.size() && !isspace(static_cast<unsigned char>(tag[e])) && tag[e] != '>')
                ++e;
            value = DekodujText(tag.substr(p, e - p));
        }
        return true;
    }
    return false;
}

bool Je(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

// Collects the shown text: blanks collapse to one, block elements start new lines.
class Sazec
{
public:
    void Text(const std::string& text, bool pre)
    {
        for (char c : text) {
            if (pre) {
                if (c == '\r')
                    continue;
                if (c == '\n')
                    NovyRadek();
                else
                    Znak(c);
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                m_Mezera = true;
                continue;
            }
            if (m_Mezera && !m_Radek.empty())
                m_Radek += ' ';
            m_Mezera = false;
            Znak(c);
        }
    }
    void Znak(char c) { m_Radek += c; }
    // Cells of a table row are separated by a tab.
    void Bunka()
    {
        if (!m_Radek.empty())
            m_Radek += '\t';
        m_Mezera = false;
    }
    void Odsazeni(const char* text)
    {
        KonecRadku();
        m_Radek = text;
        m_Mezera = false;
    }
    // Ends the current line when it holds anything.
    void KonecRadku()
    {
        if (!m_Radek.empty())
            NovyRadek();
        m_Mezera = false;
    }
    void NovyRadek()
    {
        while (!m_Radek.empty() && m_Radek.back() == ' ')
            m_Radek.pop_back();
        m_Radky.push_back(m_Radek);
        m_Radek.clear();
        m_Mezera = false;
    }
    // An empty line between paragraphs (never two in a row, none at the top).
    void Odstavec()
    {
        KonecRadku();
        if (!m_Radky.empty() && !m_Radky.back().empty())
            m_Radky.push_back(std::string());
    }
    std::string Vysledek()
    {
        KonecRadku();
        while (!m_Radky.empty() && m_Radky.back().empty())
            m_Radky.pop_back();
        std::string out;
        for (size_t i = 0; i < m_Radky.size(); ++i) {
            if (i)
                out += "\r\n";
            out += m_Radky[i];
        }
        return out;
    }

private:
    std::vector<std::string> m_Radky;
    std::string m_Radek;
    bool m_Mezera = false;
};

}  // namespace

HtmlStranka HtmlNaText(const std::string& source)
{
    HtmlStranka page;
    std::string html = source;
    {
        // The charset is looked for in the page's first part, where the head lies.
        std::string head = Mala(html.substr(0, 4096));
        size_t cs = head.find("charset");
        if (cs != std::string::npos) {
            size_t p = cs + 7;
            while (p < head.size() && (head[p] == '=' || head[p] == '"' || head[p] == '\'' || head[p] == ' '))
                ++p;
            if (head.compare(p, 5, "utf-8") == 0 || head.compare(p, 4, "utf8") == 0)
                html = Utf8NaCP1250(html);
        }
    }

    Sazec out;
    int pre = 0;
    bool inTitle = false;
    std::string title;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            size_t next = html.find('<', i);
            std::string text = DekodujText(html.substr(i, next == std::string::npos ? std::string::npos : next - i));
            if (inTitle)
                title += text;
            else
                out.Text(text, pre > 0);
            i = next == std::string::npos ? html.size() : next;
            continue;
        }
        if (html.compare(i, 4, "<!--") == 0) {
            size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        size_t end = html.find('>', i);
        if (end == std::string::npos) {
            out.Text(html.substr(i), pre > 0);
            break;
        }
        std::string tag = html.substr(i + 1, end - i - 1);
        i = end + 1;
        bool closing = !tag.empty() && tag[0] == '/';
        size_t n = closing ? 1 : 0;
        size_t nameEnd = n;
        while (nameEnd < tag.size() && (isalnum(static_cast<unsigned char>(tag[nameEnd]))))
            ++nameEnd;
        std::string name = Mala(tag.substr(n, nameEnd - n));
        if (name.empty()) {
            // "<!DOCTYPE ...>", "<?xml ...?>" and stray '<' characters.
            if (tag.empty() || (tag[0] != '!' && tag[0] != '?'))
                out.Text("<" + tag + ">", pre > 0);
            continue;
        }
        // Elements whose content is never shown: everything up to their end tag goes.
        if (!closing && Je(name, {"script", "style", "object", "embed", "applet", "iframe", "frameset", "frame",
                                  "noembed", "template", "svg", "math"})) {
            if (name == "embed" || name == "frame")
                continue;  // no content of their own
            std::string lower = Mala(html.substr(i));
            size_t close = lower.find("</" + name);
            if (close == std::string::npos) {
                i = html.size();
            } else {
                size_t gt = html.find('>', i + close);
                i = gt == std::string::npos ? html.size() : gt + 1;
            }
            continue;
        }
        if (name == "title") {
            inTitle = !closing;
            continue;
        }
        if (name == "meta" && !closing) {
            std::string metaName, content;
            if (Atribut(tag.substr(nameEnd), "name", metaName) && Mala(metaName) == "returnvalue" &&
                Atribut(tag.substr(nameEnd), "content", content)) {
                page.Hodnota = content;
                page.MaHodnotu = true;
            }
            continue;
        }
        if (name == "pre") {
            out.Odstavec();
            pre += closing ? (pre > 0 ? -1 : 0) : 1;
            continue;
        }
        if (name == "br") {
            out.NovyRadek();
            continue;
        }
        if (name == "hr") {
            out.KonecRadku();
            out.Text(std::string(40, '-'), true);
            out.NovyRadek();
            continue;
        }
        if (name == "li" && !closing) {
            out.Odsazeni("\x95 ");
            continue;
        }
        if (name == "img" && !closing) {
            std::string alt;
            if (Atribut(tag.substr(nameEnd), "alt", alt) && !alt.empty())
                out.Text("[" + alt + "]", pre > 0);
            continue;
        }
        if ((name == "td" || name == "th") && !closing) {
            out.Bunka();
            continue;
        }
        if (Je(name, {"p", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "table", "blockquote", "dl", "body"})) {
            out.Odstavec();
            continue;
        }
        if (Je(name, {"div", "tr", "dt", "dd", "li", "center", "address", "form", "section", "article",
                      "header", "footer", "caption", "head", "html"})) {
            out.KonecRadku();
            continue;
        }
        // Other elements (a, b, i, span, font, ...) only carry their text.
    }
    page.Text = out.Vysledek();
    Sazec t;
    t.Text(title, false);
    page.Titulek = t.Vysledek();
    return page;
}
