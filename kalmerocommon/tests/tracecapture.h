// Captures the trace messages of this test program: the test trace viewer listens, the
// program's own trace client connects to it, and a test takes the texts traced so far.
// Taking a batch disconnects the client (so that everything sent has arrived) and connects
// it again.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "trace.h"
#include "traceviewer.h"

namespace tracecapture {

class Session
{
public:
    // Starts listening and connects this program's trace client.
    bool Begin()
    {
        if (m_running) return true;
        m_running = m_viewer.Start(CTestTraceViewer::TakeClientHandles);
        m_seen = 0;
        if (m_running) TraceClient.Connect(1);
        return m_running;
    }

    // Disconnects the client and stops the viewer (other test programs may then have it).
    void End()
    {
        if (!m_running) return;
        TraceClient.Disconnect();
        m_viewer.WaitForClientEnd(GetCurrentProcessId(), 5000);
        m_viewer.Stop();
        m_running = false;
    }

    // Messages of this program traced since the last call (the client's own notes on
    // connecting and disconnecting left out).
    std::vector<TraceViewerMessage> TakeMessages()
    {
        std::vector<TraceViewerMessage> taken;
        if (!m_running) return taken;
        TraceClient.Disconnect();
        m_viewer.WaitForClientEnd(GetCurrentProcessId(), 5000);
        std::vector<TraceViewerMessage> all = m_viewer.Messages(GetCurrentProcessId());
        for (size_t i = m_seen; i < all.size(); i++)
        {
            if (all[i].type > 1) continue;
            std::string text = all[i].Text();
            if (text == "Disconnected." || text == "Connected on user's request." || text == "Connected.") continue;
            taken.push_back(all[i]);
        }
        m_seen = all.size();
        TraceClient.Connect(1);
        return taken;
    }

    // Their texts, one line each.
    std::string Take()
    {
        std::string text;
        for (const TraceViewerMessage& m : TakeMessages()) text += m.Text() + "\n";
        return text;
    }

    static Session& Instance()
    {
        static Session session;
        return session;
    }

private:
    CTestTraceViewer m_viewer;
    bool m_running = false;
    size_t m_seen = 0;
};

inline std::string Take()
{
    return Session::Instance().Take();
}

}  // namespace tracecapture
