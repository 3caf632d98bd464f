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
    : onMessage(NULL), m_mode(TakeClientHandles), m_mutex(NULL), m_mapping(NULL), m_ready(NULL), m_accepted(NULL),
      m_record(NULL), m_listener(NULL), m_stop(CreateEventA(NULL, TRUE, FALSE, NULL)),
      m_clientEnded(CreateEventA(NULL, TRUE, FALSE, NULL)), m_connections(0)
{
    InitializeCriticalSection(&m_lock);
}

CTestTraceViewer::~CTestTraceViewer()
{
    Stop();
    CloseHandle(m_stop);
    CloseHandle(m_clientEnded);
    DeleteCriticalSection(&m_lock);
}

bool CTestTraceViewer::Start(Mode mode)
{
    m_mode = mode;
    m_mutex = CreateMutexA(NULL, FALSE, "TraceServerOpenConnectionMutex");
    if (!m_mutex || GetLastError() == ERROR_ALREADY_EXISTS) return false;
    m_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 4096, "TraceServerMappingName");
    m_ready = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataReadyEvent");
    m_accepted = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataAcceptedEvent");
    if (!m_mapping || !m_ready || !m_accepted) return false;
    m_record = static_cast<Record*>(MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    if (!m_record) return false;
    ResetEvent(m_stop);
    m_listener = CreateThread(NULL, 0, ListenThread, this, 0, NULL);
    return m_listener != NULL;
}

void CTestTraceViewer::Stop()
{
    if (m_listener)
    {
        SetEvent(m_stop);
        WaitForSingleObject(m_listener, INFINITE);
        CloseHandle(m_listener);
        m_listener = NULL;
    }
    for (HANDLE reader : m_readers)
    {
        // Readers end when their client closes the pipe.
        WaitForSingleObject(reader, 10000);
        CloseHandle(reader);
    }
    m_readers.clear();
    if (m_record) UnmapViewOfFile(m_record);
    m_record = NULL;
    for (HANDLE* h : {&m_mapping, &m_ready, &m_accepted, &m_mutex})
    {
        if (*h) CloseHandle(*h);
        *h = NULL;
    }
}

bool CTestTraceViewer::WaitForClientEnd(DWORD timeoutMs)
{
    return WaitForSingleObject(m_clientEnded, timeoutMs) == WAIT_OBJECT_0;
}

int CTestTraceViewer::Connections() const
{
    EnterCriticalSection(&m_lock);
    int connections = m_connections;
    LeaveCriticalSection(&m_lock);
    return connections;
}

std::vector<TraceViewerMessage> CTestTraceViewer::Messages() const
{
    EnterCriticalSection(&m_lock);
    std::vector<TraceViewerMessage> messages = m_messages;
    LeaveCriticalSection(&m_lock);
    return messages;
}

std::string CTestTraceViewer::Describe(const TraceViewerMessage& m)
{
    char head[200];
    snprintf(head, sizeof(head), "type %lu thread %lu order %d %02u:%02u:%02u.%03u t=%.3f ms line %d: ",
             m.type, m.threadId, m.order, m.time.wHour, m.time.wMinute, m.time.wSecond, m.time.wMilliseconds,
             m.timeStamp, m.line);
    if (m.type == 2 || m.type == 3)
        return head + std::string("name \"") + m.data.c_str() + "\"";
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
                HANDLE client = OpenProcess(PROCESS_DUP_HANDLE, FALSE, m_record->processId);
                HANDLE pipe = NULL, semaphore = NULL;
                bool ok = client &&
                          DuplicateHandle(client, m_record->first, GetCurrentProcess(), &pipe, 0, FALSE,
                                          DUPLICATE_SAME_ACCESS) &&
                          DuplicateHandle(client, m_record->second, GetCurrentProcess(), &semaphore, 0, FALSE,
                                          DUPLICATE_SAME_ACCESS);
                if (client) CloseHandle(client);
                m_record->state = ok ? 1 : 0;
                if (ok) StartReader(pipe, semaphore);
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
        case 3:  // the client has taken our handles
            CloseHandle(ownWrite);
            ownWrite = NULL;
            m_record->state = 2;
            StartReader(ownRead, ownSemaphore);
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
}

void CTestTraceViewer::StartReader(HANDLE pipe, HANDLE semaphore)
{
    EnterCriticalSection(&m_lock);
    ++m_connections;
    LeaveCriticalSection(&m_lock);
    ResetEvent(m_clientEnded);
    Reader* reader = new Reader{this, pipe, semaphore};
    m_readers.push_back(CreateThread(NULL, 0, ReadThread, reader, 0, NULL));
}

DWORD WINAPI CTestTraceViewer::ReadThread(LPVOID parameter)
{
    Reader* reader = static_cast<Reader*>(parameter);
    CTestTraceViewer* viewer = reader->viewer;
    DWORD consumed = 0;
    for (;;)
    {
        Header header;
        if (!ReadAll(reader->pipe, &header, sizeof(header))) break;
        TraceViewerMessage message;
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
    CloseHandle(reader->pipe);
    CloseHandle(reader->semaphore);
    delete reader;
    SetEvent(viewer->m_clientEnded);
    return 0;
}
