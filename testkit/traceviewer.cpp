#include "traceviewer.h"

#include <stdio.h>

struct Record
{
    volatile LONG state;
    volatile DWORD processId;
    volatile HANDLE first;
    volatile HANDLE second;
};

namespace {

#pragma pack(push, 4)
struct Header
{
    DWORD type;
    DWORD threadId;
    int order;
    SYSTEMTIME time;
    DWORD dataLength;
    DWORD fileLength;
    int line;
    double timeStamp;
};
#pragma pack(pop)
static_assert(sizeof(Header) == 48, "48-byte headers");

// Held by the test viewer that runs; others wait for it.
const char ViewerLockName[] = "KalmeroTestTraceViewerLock";
const DWORD ViewerLockWait = 300000;

bool ReadAll(HANDLE pipe, void* buffer, DWORD size)
{
    char* p = static_cast<char*>(buffer);
    while (size > 0)
    {
        DWORD read = 0;
        if (!ReadFile(pipe, p, size, &read, NULL)) return false;
        p += read;
        size -= read;
    }
    return true;
}

}  // namespace

std::string TraceViewerMessage::File() const
{
    if (fileLength == 0 || fileLength > data.size()) return std::string();
    return data.substr(0, fileLength - 1);
}

std::string TraceViewerMessage::Text() const
{
    if (fileLength > data.size() || data.empty()) return std::string();
    std::string text = data.substr(fileLength);
    if (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

CTestTraceViewer::CTestTraceViewer()
    : onMessage(NULL), m_mode(TakeClientHandles), m_viewerLock(NULL), m_mutex(NULL), m_mapping(NULL), m_ready(NULL),
      m_accepted(NULL), m_record(NULL), m_listener(NULL), m_stop(CreateEventA(NULL, TRUE, FALSE, NULL))
{
    InitializeCriticalSection(&m_lock);
}

CTestTraceViewer::~CTestTraceViewer()
{
    Stop();
    CloseHandle(m_stop);
    DeleteCriticalSection(&m_lock);
}

bool CTestTraceViewer::Start(Mode mode)
{
    m_mode = mode;
    m_viewerLock = CreateMutexA(NULL, FALSE, ViewerLockName);
    if (!m_viewerLock) return false;
    DWORD wait = WaitForSingleObject(m_viewerLock, ViewerLockWait);
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED)
    {
        CloseHandle(m_viewerLock);
        m_viewerLock = NULL;
        return false;
    }
    // A client that is just connecting may still hold the names for a moment (and a viewer of
    // another kind for longer).
    for (int attempt = 0; attempt < 1200; ++attempt)
    {
        m_mutex = CreateMutexA(NULL, FALSE, "TraceServerOpenConnectionMutex");
        if (m_mutex && GetLastError() != ERROR_ALREADY_EXISTS) break;
        if (m_mutex) CloseHandle(m_mutex);
        m_mutex = NULL;
        Sleep(50);
    }
    if (m_mutex)
    {
        m_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 4096, "TraceServerMappingName");
        m_ready = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataReadyEvent");
        m_accepted = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataAcceptedEvent");
        if (m_mapping) m_record = static_cast<Record*>(MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    }
    if (!m_record || !m_ready || !m_accepted)
    {
        CloseObjects();
        return false;
    }
    ResetEvent(m_stop);
    m_listener = CreateThread(NULL, 0, ListenThread, this, 0, NULL);
    if (!m_listener) CloseObjects();
    return m_listener != NULL;
}

void CTestTraceViewer::Stop()
{
    SetEvent(m_stop);
    if (m_listener)
    {
        WaitForSingleObject(m_listener, INFINITE);
        CloseHandle(m_listener);
        m_listener = NULL;
    }
    // Readers take what is still in their pipe and end.
    for (Reader* reader : m_readers)
    {
        WaitForSingleObject(reader->thread, INFINITE);
        CloseHandle(reader->thread);
        CloseHandle(reader->pipe);
        CloseHandle(reader->semaphore);
        if (reader->process) CloseHandle(reader->process);
        delete reader;
    }
    m_readers.clear();
    CloseObjects();
}

void CTestTraceViewer::CloseObjects()
{
    if (m_record) UnmapViewOfFile(m_record);
    m_record = NULL;
    // The connection mutex goes last: while it exists, clients take the viewer as running.
    for (HANDLE* h : {&m_mapping, &m_ready, &m_accepted, &m_mutex})
    {
        if (*h) CloseHandle(*h);
        *h = NULL;
    }
    if (m_viewerLock)
    {
        ReleaseMutex(m_viewerLock);
        CloseHandle(m_viewerLock);
        m_viewerLock = NULL;
    }
}

bool CTestTraceViewer::WaitForClientEnd(DWORD processId, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;)
    {
        bool found = false, running = false;
        EnterCriticalSection(&m_lock);
        for (Reader* reader : m_readers)
        {
            if (processId && reader->processId != processId) continue;
            found = true;
            running = running || !reader->ended;
        }
        LeaveCriticalSection(&m_lock);
        if (found && !running) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(20);
    }
}

int CTestTraceViewer::Connections(DWORD processId) const
{
    int connections = 0;
    EnterCriticalSection(&m_lock);
    for (DWORD client : m_clients)
        connections += !processId || client == processId;
    LeaveCriticalSection(&m_lock);
    return connections;
}

std::vector<TraceViewerMessage> CTestTraceViewer::Messages(DWORD processId) const
{
    std::vector<TraceViewerMessage> messages;
    EnterCriticalSection(&m_lock);
    for (const TraceViewerMessage& m : m_messages)
        if (!processId || m.processId == processId) messages.push_back(m);
    LeaveCriticalSection(&m_lock);
    return messages;
}

std::string CTestTraceViewer::Describe(const TraceViewerMessage& m)
{
    char head[200];
    snprintf(head, sizeof(head), "[%lu] type %lu thread %lu order %d %02u:%02u:%02u.%03u t=%.3f ms line %d: ",
             m.processId, m.type, m.threadId, m.order, m.time.wHour, m.time.wMinute, m.time.wSecond,
             m.time.wMilliseconds, m.timeStamp, m.line);
    if (m.type == 2 || m.type == 3) return head + std::string("name \"") + m.data.c_str() + "\"";
    return head + m.File() + ": " + m.Text();
}

DWORD WINAPI CTestTraceViewer::ListenThread(LPVOID parameter)
{
    static_cast<CTestTraceViewer*>(parameter)->Listen();
    return 0;
}

void CTestTraceViewer::Listen()
{
    HANDLE ownWrite = NULL, ownRead = NULL, ownSemaphore = NULL;
    HANDLE waits[2] = {m_stop, m_ready};
    for (;;)
    {
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) break;
        switch (m_record->state)
        {
        case 4:  // the client offers its own handles
            if (m_mode == TakeClientHandles)
            {
                DWORD processId = m_record->processId;
                HANDLE client = OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId);
                HANDLE pipe = NULL, semaphore = NULL;
                bool ok = client &&
                          DuplicateHandle(client, m_record->first, GetCurrentProcess(), &pipe, 0, FALSE,
                                          DUPLICATE_SAME_ACCESS) &&
                          DuplicateHandle(client, m_record->second, GetCurrentProcess(), &semaphore, 0, FALSE,
                                          DUPLICATE_SAME_ACCESS);
                if (client) CloseHandle(client);
                m_record->state = ok ? 1 : 0;
                if (ok) StartReader(processId, pipe, semaphore);
            }
            else
                m_record->state = 0;  // declined: the client then asks for ours
            SetEvent(m_accepted);
            break;
        case 5:  // the client asks for the viewer's handles
            ownSemaphore = CreateSemaphoreA(NULL, 100, 100, NULL);
            if (ownSemaphore && CreatePipe(&ownRead, &ownWrite, NULL, 102400))
            {
                m_record->processId = GetCurrentProcessId();
                m_record->first = ownWrite;
                m_record->second = ownSemaphore;
                m_record->state = 1;
            }
            else
                m_record->state = 0;
            SetEvent(m_accepted);
            break;
        case 3:  // the client has taken our handles and written its own process identifier
            CloseHandle(ownWrite);
            ownWrite = NULL;
            m_record->state = 2;
            StartReader(m_record->processId, ownRead, ownSemaphore);
            ownRead = ownSemaphore = NULL;
            SetEvent(m_accepted);
            break;
        default:  // the client gave up
            for (HANDLE* h : {&ownWrite, &ownRead, &ownSemaphore})
            {
                if (*h) CloseHandle(*h);
                *h = NULL;
            }
            break;
        }
    }
    for (HANDLE h : {ownWrite, ownRead, ownSemaphore})
        if (h) CloseHandle(h);
}

void CTestTraceViewer::StartReader(DWORD processId, HANDLE pipe, HANDLE semaphore)
{
    Reader* reader = new Reader{this, processId, OpenProcess(SYNCHRONIZE, FALSE, processId), pipe, semaphore, NULL, false};
    EnterCriticalSection(&m_lock);
    m_readers.push_back(reader);
    m_clients.push_back(processId);
    LeaveCriticalSection(&m_lock);
    reader->thread = CreateThread(NULL, 0, ReadThread, reader, 0, NULL);
}

DWORD WINAPI CTestTraceViewer::ReadThread(LPVOID parameter)
{
    Reader* reader = static_cast<Reader*>(parameter);
    CTestTraceViewer* viewer = reader->viewer;
    DWORD consumed = 0;
    for (;;)
    {
        // Polled, so that a viewer that stops does not wait for clients that run on.
        DWORD available = 0;
        if (!PeekNamedPipe(reader->pipe, NULL, 0, NULL, &available, NULL)) break;
        if (available == 0)
        {
            // A pipe whose writer has gone is not always reported as broken: the end of the
            // client's process counts as well, once the pipe is empty.
            HANDLE waits[2] = {viewer->m_stop, reader->process};
            DWORD wait = WaitForMultipleObjects(reader->process ? 2 : 1, waits, FALSE, 2);
            if (wait == WAIT_OBJECT_0) break;
            if (wait == WAIT_OBJECT_0 + 1)
            {
                if (!PeekNamedPipe(reader->pipe, NULL, 0, NULL, &available, NULL) || available == 0) break;
            }
            continue;
        }
        Header header;
        if (!ReadAll(reader->pipe, &header, sizeof(header))) break;
        TraceViewerMessage message;
        message.processId = reader->processId;
        message.type = header.type;
        message.threadId = header.threadId;
        message.order = header.order;
        message.time = header.time;
        message.dataLength = header.dataLength;
        message.fileLength = header.fileLength;
        message.line = header.line;
        message.timeStamp = header.timeStamp;
        message.data.resize(header.dataLength);
        if (header.dataLength > 0 && !ReadAll(reader->pipe, &message.data[0], header.dataLength)) break;
        // Hand back a count for every 1024 bytes taken out of the pipe.
        consumed += sizeof(header) + header.dataLength;
        while (consumed >= 1024)
        {
            ReleaseSemaphore(reader->semaphore, 1, NULL);
            consumed -= 1024;
        }
        if (viewer->onMessage) viewer->onMessage(message);
        EnterCriticalSection(&viewer->m_lock);
        viewer->m_messages.push_back(message);
        LeaveCriticalSection(&viewer->m_lock);
    }
    EnterCriticalSection(&viewer->m_lock);
    reader->ended = true;
    LeaveCriticalSection(&viewer->m_lock);
    return 0;
}
