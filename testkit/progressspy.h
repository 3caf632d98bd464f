// Records the progress reports of the model (the class library's progress sink) as lines,
// each with the nesting depth at which it came: "1 open Probíhá výpočet", "1 pos 5",
// "2 open ...", "2 close". Only for tests that link the class library.
#pragma once
#include <string>
#include <vector>

#include "afxseams.h"

namespace testkit {

class ProgressSpy : public CProgressSink
{
public:
    ProgressSpy() : m_scope(this) {}
    void Open(LPCSTR text) override
    {
        ++m_depth;
        Add("open", text ? text : "");
    }
    void SetText(LPCSTR text) override { Add("text", text ? text : ""); }
    void SetRange(int upper) override { Add("range", std::to_string(upper)); }
    void SetPos(int pos) override { Add("pos", std::to_string(pos)); }
    void StepIt() override { Add("step", ""); }
    void Close() override
    {
        Add("close", "");
        --m_depth;
    }

    std::vector<std::string> lines;
    int Depth() const { return m_depth; }

private:
    void Add(const char* what, const std::string& value)
    {
        std::string line = std::to_string(m_depth) + " " + what;
        if (!value.empty())
            line += " " + value;
        lines.push_back(line);
    }
    int m_depth = 0;
    AfxProgressSinkScope m_scope;
};

}  // namespace testkit
