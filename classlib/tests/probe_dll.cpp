#include "probe.h"
#include "afxfile.h"

class CProbe : public CObject
{
    DECLARE_DYNCREATE(CProbe)
public:
    CProbe() = default;
    ~CProbe() override { Log('~'); }
    void Serialize(CArchive&) override { Log('S'); }
    void AssertValid() const override { Log('A'); }
    void Dump(CDumpContext&) const override { Log('D'); }
    CRuntimeClass* GetRuntimeClassLogged() const;

    char* m_log = nullptr;

private:
    void Log(char c) const
    {
        if (m_log) {
            size_t n = strlen(m_log);
            m_log[n] = c;
            m_log[n + 1] = '\0';
        }
    }
};

// GetRuntimeClass is written out so that it can log as well.
CObject* CProbe::CreateObject() { return new CProbe; }
CRuntimeClass CProbe::classCProbe = {"CProbe", (int)sizeof(CProbe), 0xFFFF, &CProbe::CreateObject,
                                     &CObject::GetThisClass, NULL};
static const AFX_CLASSINIT initProbe(&CProbe::classCProbe);
CRuntimeClass* CProbe::GetThisClass() { return &CProbe::classCProbe; }
CRuntimeClass* CProbe::GetRuntimeClass() const
{
    Log('R');
    return &CProbe::classCProbe;
}

CObject* ProbeCreate(char* log)
{
    CProbe* p = new CProbe;
    p->m_log = log;
    return p;
}

CRuntimeClass* ProbeClass() { return RUNTIME_CLASS(CProbe); }

CString ProbeMakeString(LPCSTR text)
{
    CString s("z knihovny: ");
    s += text;
    return s;
}

void ProbeAppend(CString& s, LPCSTR text) { s += text; }

HINSTANCE ProbeInstance() { return AfxGetInstanceHandle(); }

HINSTANCE ProbeFind(UINT nStringID)
{
    return AfxFindResourceHandle(MAKEINTRESOURCEA((nStringID >> 4) + 1), (LPCSTR)RT_STRING);
}

CString ProbeLoad(UINT nStringID)
{
    CString s;
    s.LoadString(nStringID);
    return s;
}

int ProbeMessageBox() { return AfxMessageBox(IDS_PROBE_QUESTION, MB_YESNO); }
