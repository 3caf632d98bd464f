// Table of contents of a print document: the chapters that PDAddChapter adds, in the order
// of the document. The preview shows them as a tree and keeps its tree item in each entry.
#pragma once
#include <windows.h>

#include <vector>

#include "kpv.h"

struct CContentItem
{
    int m_nAnchor;      // anchor id in the document's text
    char* m_pszTitle;   // own heap copy; null when memory ran out
    int m_nLevel;       // 0 = top
    int m_nIndex;       // index among its siblings, from 0
    char m_szNumber[100]; // "2.1.3", empty without numbering
    void* m_hTreeItem;  // the preview's tree item
};

class CContentList
{
public:
    CContentList(KPVDOC document, BOOL numbered) : m_nNextId(0), m_hDocument(document), m_bNumbered(numbered) {}
    ~CContentList()
    {
        for (CContentItem& item : m_items) free(item.m_pszTitle);
    }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    CContentItem& operator[](int i) { return m_items[i]; }
    const CContentItem& operator[](int i) const { return m_items[i]; }
    void Add(const CContentItem& item) { m_items.push_back(item); }

    int m_nNextId;
    KPVDOC m_hDocument;
    BOOL m_bNumbered;

private:
    std::vector<CContentItem> m_items;

    CContentList(const CContentList&);
    CContentList& operator=(const CContentList&);
};
