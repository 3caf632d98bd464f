// Counts, through the catalogue bridges' loader seam, every catalogue library loaded and freed
// while it lives (by handle: a library loaded twice is one handle with two loads). Header only,
// for the test programs that link the catalogue bridges.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KnihovnaKatalogu.h"

namespace testkit {

class CatalogueLoads
{
public:
    CatalogueLoads()
    {
        s_self = this;
        m_previous = NastavZavadecKnihovenKatalogu(ZavadecKnihovenKatalogu{Load, Free});
    }
    ~CatalogueLoads()
    {
        NastavZavadecKnihovenKatalogu(m_previous);
        s_self = nullptr;
    }
    CatalogueLoads(const CatalogueLoads&) = delete;
    CatalogueLoads& operator=(const CatalogueLoads&) = delete;

    std::map<HMODULE, int> loads, frees;
    std::vector<std::string> paths;

    // Every load freed exactly once, and nothing freed that was not loaded.
    void ExpectEveryLoadFreedOnce(const char* when)
    {
        for (const auto& load : loads) EXPECT_EQ(frees[load.first], load.second) << when;
        EXPECT_EQ(frees.size(), loads.size()) << when;
    }
    std::string Paths() const
    {
        std::string text;
        for (const std::string& path : paths) text += path + "\n";
        return text;
    }

private:
    static HMODULE Load(const char* path)
    {
        HMODULE h = LoadLibraryA(path);
        if (h && s_self) {
            s_self->loads[h]++;
            s_self->paths.push_back(path);
        }
        return h;
    }
    static BOOL Free(HMODULE h)
    {
        if (s_self) s_self->frees[h]++;
        return FreeLibrary(h);
    }
    inline static CatalogueLoads* s_self = nullptr;
    ZavadecKnihovenKatalogu m_previous;
};

}  // namespace testkit
