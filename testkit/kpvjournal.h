// What a test reads of the print engine (KPV.dll beside the test program): the journal of its
// calls, which the engine appends to the file named by KPV_JOURNAL (one call a line, texts in
// UTF-8), and a document's body as plain text in code page 1250. Header only; the test links
// the print-document layer.
#pragma once
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testkit {

class KpvJournal
{
public:
    // Points the engine at fresh journal and text files in the temporary folder, named with the
    // process's number as well: shards of one test program run at the same time.
    explicit KpvJournal(const char* name)
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        const std::string zaklad = std::string(temp) + name + "_" + std::to_string(GetCurrentProcessId());
        m_journal = zaklad + "_journal.txt";
        m_text = zaklad + "_text.txt";
        DeleteFileA(m_journal.c_str());
        DeleteFileA(m_text.c_str());
        SetEnvironmentVariableA("KPV_JOURNAL", m_journal.c_str());
    }
    ~KpvJournal()
    {
        SetEnvironmentVariableA("KPV_JOURNAL", nullptr);
        DeleteFileA(m_journal.c_str());
        DeleteFileA(m_text.c_str());
    }
    KpvJournal(const KpvJournal&) = delete;
    KpvJournal& operator=(const KpvJournal&) = delete;

    const std::string& TextFile() const { return m_text; }

    // Journal lines from the first one that starts with `from`.
    std::vector<std::string> Lines(const std::string& from = "") const
    {
        std::vector<std::string> out;
        bool on = from.empty();
        for (const std::string& l : SplitLines(ReadFile(m_journal)))
        {
            if (!on && l.rfind(from, 0) == 0) on = true;
            if (on) out.push_back(l);
        }
        return out;
    }

    // The calls whose name starts with `prefix`, with the leading handle and the answer
    // dropped: "PSTableSetLines(1, 0, 0, 2, 1, 16, 0x..., 1)".
    static std::vector<std::string> Calls(const std::vector<std::string>& lines, const char* prefix)
    {
        std::vector<std::string> out;
        for (std::string l : lines)
        {
            if (l.rfind(prefix, 0) != 0) continue;
            size_t open = l.find("(0x");
            if (open != std::string::npos)
            {
                size_t end = l.find_first_of(",)", open);
                if (l[end] == ',') end += 2;
                l.erase(open + 1, end - open - 1);
            }
            size_t arrow = l.find(" -> ");
            if (arrow != std::string::npos) l.erase(arrow);
            out.push_back(l);
        }
        return out;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::vector<std::string> SplitLines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::string line;
        std::istringstream in(text);
        while (std::getline(in, line))
        {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::string m_journal, m_text;
};

}  // namespace testkit
