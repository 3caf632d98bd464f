// A small trace viewer for tests: the viewer's side of the trace protocol (named objects,
// connect record, pipe, flow-control semaphore, 48-byte headers). It accepts clients that
// start while it runs and keeps every message it receives.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct TraceViewerMessage
{
    DWORD type;
    DWORD threadId;
    int order;
    SYSTEMTIME time;
    DWORD dataLength;
    DWORD fileLength;
    int line;
    double timeStamp;
    std::string data;  // everything after the header, zeros included

    // The parts of the data of an information or error message.
    std::string File() const;
    std::string Text() const;  // without its zero
};

class CTestTraceViewer
{
public:
    // How the handles change hands: the viewer duplicates the client's pipe end and
    // semaphore, or it refuses them and hands over its own.
    enum Mode { TakeClientHandles, GiveOwnHandles };

    CTestTraceViewer();
    ~CTestTraceViewer();

    // Creates the named objects and starts listening; false when another viewer runs.
    bool Start(Mode mode);
    void Stop();

    // Waits until the connected client's pipe is closed (the client ended or disconnected).
    bool WaitForClientEnd(DWORD timeoutMs);
    int Connections() const;
    std::vector<TraceViewerMessage> Messages() const;

    // One line per message, for the log of a failing test or of the tool.
    static std::string Describe(const TraceViewerMessage& message);

    // Called for every message as it arrives (the tool prints it); optional.
    void (*onMessage)(const TraceViewerMessage& message);

private:
    Mode m_mode;
    HANDLE m_mutex, m_mapping, m_ready, m_accepted;
    struct Record* m_record;
    HANDLE m_listener;
    HANDLE m_stop;
    HANDLE m_clientEnded;
    mutable CRITICAL_SECTION m_lock;
    std::vector<TraceViewerMessage> m_messages;
    std::vector<HANDLE> m_readers;
    int m_connections;

    struct Reader
    {
        CTestTraceViewer* viewer;
        HANDLE pipe;
        HANDLE semaphore;
    };
    static DWORD WINAPI ListenThread(LPVOID parameter);
    static DWORD WINAPI ReadThread(LPVOID parameter);
    void Listen();
    void StartReader(HANDLE pipe, HANDLE semaphore);
};
