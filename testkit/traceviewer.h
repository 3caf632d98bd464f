// A small trace viewer for tests: the viewer's side of the trace protocol (named objects,
// connect record, pipe, flow-control semaphore, 48-byte headers). It accepts every client
// that starts while it runs and keeps each message with the client's process identifier.
//
// The viewer's object names are the same for every process of a Wine server, and tests run in
// parallel: Start() therefore waits until no other test viewer runs, and a test should look
// only at the messages of its own child process (every program of the suite that starts while
// the viewer runs connects to it).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct TraceViewerMessage
{
    DWORD processId;  // the client that sent it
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

    // Waits until no other test viewer runs, creates the named objects and starts listening;
    // false when the objects cannot be had.
    bool Start(Mode mode);
    void Stop();

    // Waits until the client's pipe is closed (the client ended or disconnected); without a
    // process identifier, until every client connected so far has closed its pipe.
    bool WaitForClientEnd(DWORD processId, DWORD timeoutMs);
    bool WaitForClientEnd(DWORD timeoutMs) { return WaitForClientEnd(0, timeoutMs); }
    // Connections made (by one client, or by all with 0); still known after Stop().
    int Connections(DWORD processId = 0) const;
    // Messages received (from one client, or from all with 0), in the order of arrival.
    std::vector<TraceViewerMessage> Messages(DWORD processId = 0) const;

    // One line per message, for the log of a failing test or of the tool.
    static std::string Describe(const TraceViewerMessage& message);

    // Called for every message as it arrives (the tool prints it); optional.
    void (*onMessage)(const TraceViewerMessage& message);

private:
    struct Reader
    {
        CTestTraceViewer* viewer;
        DWORD processId;
        HANDLE process;
        HANDLE pipe;
        HANDLE semaphore;
        HANDLE thread;
        bool ended;
    };

    Mode m_mode;
    HANDLE m_viewerLock;
    HANDLE m_mutex, m_mapping, m_ready, m_accepted;
    struct Record* m_record;
    HANDLE m_listener;
    HANDLE m_stop;
    mutable CRITICAL_SECTION m_lock;
    std::vector<TraceViewerMessage> m_messages;
    std::vector<Reader*> m_readers;
    std::vector<DWORD> m_clients;  // every connection made, also after Stop()

    static DWORD WINAPI ListenThread(LPVOID parameter);
    static DWORD WINAPI ReadThread(LPVOID parameter);
    void Listen();
    void StartReader(DWORD processId, HANDLE pipe, HANDLE semaphore);
    void CloseObjects();
};
