#include "trace.h"

#include <process.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "afxseams.h"
#include "str.h"

namespace {

// Header of every message on the pipe, little-endian, 48 bytes.
#pragma pack(push, 4)
struct TraceHeader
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
static_assert(sizeof(TraceHeader) == 48, "the viewer reads 48-byte headers");
static_assert(offsetof(TraceHeader, dataLength) == 28 && offsetof(TraceHeader, timeStamp) == 40,
              "header layout is fixed by the viewer");

// The first 16 bytes of the viewer's shared memory.
struct ConnectRecord
{
    volatile LONG state;
    volatile DWORD processId;
    volatile HANDLE first;   // the pipe
    volatile HANDLE second;  // the semaphore
};

enum
{
    csFailed = 0,
    csAccepted = 1,
    csConfirmed = 2,
    csTakenViewerHandles = 3,
    csOfferOwnHandles = 4,
    csAskViewerHandles = 5
};

const DWORD PipeSize = 102400;
const DWORD ConnectTimeout = 5000;
const DWORD CreditPerCount = 1024;
const int ThreadTableStep = 16;
const char CounterWarning[] = "[Performance Counter BUG detected! Using last good PC value]: ";

// Process-wide state beside the client.
LONGLONG lastCounter = 0;
volatile LONG fatalBoxShown = 0;

// Everything a fatal box needs, copied out of the stream before the lock is left.
struct FatalCopy
{
    int line;
    char* file;
    char* text;
};

const char FatalBoxHead[] = "TRACE_C message received!\n\nFile: %s\nLine: %d\n\nMessage: ";
const char FatalBoxTail[] =
    "\n\nTRACE_C message means that fatal error has occured. Application will be crashed by \"access "
    "violation\" exception after clicking OK. Please send us bug report to help us fix this problem. If "
    "you want to copy this message to clipboard, use Ctrl+C key.";
const char FatalBoxCaption[] = "TRACE_C - Fatal Error";

DWORD WINAPI FatalBoxThread(LPVOID parameter)
{
    const FatalCopy* copy = static_cast<const FatalCopy*>(parameter);
    char box[1000];
    int head = _snprintf(box, sizeof(box), FatalBoxHead, copy->file, copy->line);
    if (head < 0 || head >= static_cast<int>(sizeof(box))) head = static_cast<int>(sizeof(box)) - 1;
    box[head] = '\0';
    int room = static_cast<int>(sizeof(box)) - head - static_cast<int>(sizeof(FatalBoxTail) - 1);
    if (room > 0) StrCpyN(box + head, copy->text, room);
    StrCpyN(box + StrLen(box), FatalBoxTail, static_cast<int>(sizeof(box)) - StrLen(box));
    AfxShowFatalTrace(box, FatalBoxCaption);
    return 0;
}

}  // namespace

// Built before every other static object of the program, so that everything can trace from
// its own start-up on, and destroyed after them.
CTraceClient TraceClient __attribute__((init_priority(110)));

// ---------------------------------------------------------------------------------------
// Stream buffer

C__StringStreamBuf::C__StringStreamBuf()
    : m_block(static_cast<char*>(GlobalAlloc(GMEM_FIXED, 100))), m_size(m_block ? 100 : 0)
{
    Clear();
}

C__StringStreamBuf::~C__StringStreamBuf()
{
    if (m_block) GlobalFree(m_block);
}

C__StringStreamBuf::int_type C__StringStreamBuf::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) return 0;
    int used = Length();
    int step = m_size < 64 ? 32 : m_size / 2;
    while (step > 0 && m_size > 2147483647 - step)
        step /= 2;
    if (step <= 0) return traits_type::eof();
    int newSize = m_size + step;
    char* block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, newSize));
    if (!block) return traits_type::eof();
    if (used > 0) memcpy(block, m_block, used);
    if (m_block) GlobalFree(m_block);
    m_block = block;
    m_size = newSize;
    setp(m_block, m_block + m_size);
    pbump(used);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// ---------------------------------------------------------------------------------------
// Client

CTraceClient::CTraceClient()
    : m_pipe(NULL), m_semaphore(NULL), m_credit(0), m_frequency(0), m_hasCounter(FALSE), m_file(""), m_line(0),
      m_stream(&m_streamBuf), m_savedLastError(0)
{
    InitializeCriticalSection(&m_lock);
    m_threads.entries = static_cast<ThreadEntry*>(malloc(ThreadTableStep * sizeof(ThreadEntry)));
    m_threads.capacity = m_threads.entries ? ThreadTableStep : 0;
    m_threads.count = 0;
    m_threads.nextOrder = 0;
    for (int i = 0; i < 16; ++i)
    {
        m_threads.cache[i].threadId = 0;
        m_threads.cache[i].order = -1;
    }
    LARGE_INTEGER frequency;
    if (QueryPerformanceFrequency(&frequency)) m_frequency = frequency.QuadPart;
    m_hasCounter = m_frequency != 0;

    HANDLE self = NULL;
    if (DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, 0, FALSE,
                        DUPLICATE_SAME_ACCESS))
    {
        Lock();
        if (!RegisterThread(self, GetCurrentThreadId())) CloseHandle(self);
        Unlock();
    }
    Connect(0);
}

CTraceClient::~CTraceClient()
{
    Disconnect();
    DeleteCriticalSection(&m_lock);
    for (int i = 0; i < m_threads.count; ++i)
        CloseHandle(m_threads.entries[i].thread);
    free(m_threads.entries);
    m_threads.entries = NULL;
    m_threads.count = m_threads.capacity = 0;
}

CTraceClient& CTraceClient::SetFileLine(const char* file, int line)
{
    m_file = file ? file : "";
    m_line = line;
    return *this;
}

CTraceClient& CTraceClient::SendTrace(int type, int fatal)
{
    m_stream.flush();
    SYSTEMTIME now;
    GetLocalTime(&now);

    const char* warning = NULL;
    double timeStamp = 0.0;
    if (m_hasCounter)
    {
        LARGE_INTEGER counter;
        QueryPerformanceCounter(&counter);
        LONGLONG value = counter.QuadPart;
        if (lastCounter != 0 && lastCounter > value)
        {
            value = lastCounter + 1;
            warning = CounterWarning;
        }
        lastCounter = value;
        timeStamp = static_cast<double>(value) * 1000.0 / static_cast<double>(m_frequency);
    }

    // The text with its zero; a stream that cannot grow any more sends what it holds.
    if (m_streamBuf.sputc('\0') == std::char_traits<char>::eof() && m_streamBuf.Length() > 0)
        const_cast<char*>(m_streamBuf.Text())[m_streamBuf.Length() - 1] = '\0';
    const char* text = m_streamBuf.Length() > 0 ? m_streamBuf.Text() : "";
    int textLength = m_streamBuf.Length() > 0 ? m_streamBuf.Length() : 1;

    if (IsConnected())
    {
        TraceHeader header;
        memset(&header, 0, sizeof(header));
        header.type = type;
        header.threadId = GetCurrentThreadId();
        header.order = LookupThread(header.threadId);
        header.time = now;
        header.fileLength = static_cast<DWORD>(strlen(m_file) + 1);
        header.dataLength = header.fileLength + (warning ? sizeof(CounterWarning) - 1 : 0) + textLength;
        header.line = m_line;
        header.timeStamp = timeStamp;
        BOOL ok = Write(&header, sizeof(header)) && Write(m_file, header.fileLength);
        if (ok && warning) ok = Write(warning, sizeof(CounterWarning) - 1);
        if (ok) ok = Write(text, textLength);
        if (!ok) ClosePipe();
    }

    FatalCopy* copy = NULL;
    BOOL waitForever = FALSE;
    if (fatal)
    {
        if (InterlockedCompareExchange(&fatalBoxShown, 1, 0) != 0)
            waitForever = TRUE;
        else
        {
            size_t fileSize = strlen(m_file) + 1;
            copy = static_cast<FatalCopy*>(malloc(sizeof(FatalCopy) + fileSize + textLength));
            if (copy)
            {
                copy->line = m_line;
                copy->file = reinterpret_cast<char*>(copy + 1);
                copy->text = copy->file + fileSize;
                memcpy(copy->file, m_file, fileSize);
                memcpy(copy->text, text, textLength);
                copy->text[textLength - 1] = '\0';
            }
            else
                InterlockedExchange(&fatalBoxShown, 0);
        }
    }

    // Every message starts with a plain stream: a std::hex of one message must not turn the
    // numbers of the next one into hexadecimal.
    m_streamBuf.Clear();
    m_stream.clear();
    m_stream.flags(std::ios_base::dec | std::ios_base::skipws);
    m_stream.width(0);
    m_stream.precision(6);
    m_stream.fill(' ');
    m_file = "";
    m_line = 0;
    Unlock();

    if (copy)
    {
        HANDLE box = CreateThread(NULL, 2000, FatalBoxThread, copy, 0, NULL);
        if (box)
        {
            WaitForSingleObject(box, INFINITE);
            CloseHandle(box);
        }
        InterlockedExchange(&fatalBoxShown, 0);
        free(copy);
    }
    else if (waitForever)
    {
        // Another thread shows its fatal box; the process ends through that thread's report.
        for (;;)
            Sleep(1000);
    }
    return *this;
}

void CTraceClient::SendName(int type, const char* name)
{
    int textLength = StrLen(name) + 1;
    const char* text = name ? name : "";
    if (!IsConnected()) return;
    TraceHeader header;
    memset(&header, 0, sizeof(header));
    header.type = type;
    header.threadId = GetCurrentThreadId();
    header.order = LookupThread(header.threadId);
    header.dataLength = textLength;
    if (!Write(&header, sizeof(header)) || !Write(text, textLength)) ClosePipe();
}

void CTraceClient::SetProcessName(const char* name)
{
    DWORD lastError = GetLastError();
    Lock();
    SendName(ttProcessName, name);
    Unlock();
    SetLastError(lastError);
}

void CTraceClient::SetThreadName(const char* name)
{
    DWORD lastError = GetLastError();
    Lock();
    if (LookupThread(GetCurrentThreadId()) != -1) SendName(ttThreadName, name);
    Unlock();
    SetLastError(lastError);
}

BOOL CTraceClient::Write(const void* data, DWORD size)
{
    while (size > m_credit)
    {
        DWORD wait = WaitForSingleObject(m_semaphore, 500);
        if (wait == WAIT_OBJECT_0)
            m_credit += CreditPerCount;
        else if (wait == WAIT_TIMEOUT)
        {
            // The viewer is slow or gone: a write of nothing tells which.
            DWORD written = 0;
            if (!WriteFile(m_pipe, data, 0, &written, NULL)) return FALSE;
        }
        else
            return FALSE;
    }
    DWORD written = 0;
    return WriteFile(m_pipe, data, size, &written, NULL) && written == size;
}

void CTraceClient::ClosePipe()
{
    if (m_pipe) CloseHandle(m_pipe);
    if (m_semaphore) CloseHandle(m_semaphore);
    m_pipe = NULL;
    m_semaphore = NULL;
}

BOOL CTraceClient::Connect(int onUserRequest)
{
    DWORD lastError = GetLastError();
    Lock();
    if (IsConnected())
    {
        TRACE_INFO("Connect request received when already connected to Trace Server.");
        Unlock();
        SetLastError(lastError);
        return TRUE;
    }

    BOOL connected = FALSE;
    HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, "TraceServerOpenConnectionMutex");
    if (mutex)
    {
        DWORD wait;
        do
            wait = WaitForSingleObject(mutex, ConnectTimeout);
        while (wait == WAIT_ABANDONED);
        if (wait == WAIT_OBJECT_0)
        {
            HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "TraceServerMappingName");
            ConnectRecord* record =
                mapping ? static_cast<ConnectRecord*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(ConnectRecord)))
                        : NULL;
            HANDLE readyEvent = NULL, acceptedEvent = NULL, readEnd = NULL, writeEnd = NULL, semaphore = NULL;
            if (record)
            {
                m_credit = 0;
                semaphore = CreateSemaphoreA(NULL, 100, 100, NULL);
                // Default security for the pipe: the viewer reaches it only by duplication
                // from this process, so nobody else needs access to it.
                SECURITY_ATTRIBUTES security = {sizeof(SECURITY_ATTRIBUTES), NULL, FALSE};
                if (!CreatePipe(&readEnd, &writeEnd, &security, PipeSize)) readEnd = writeEnd = NULL;
            }
            if (record && semaphore && readEnd)
            {
                record->processId = GetCurrentProcessId();
                record->first = readEnd;
                record->second = semaphore;
                record->state = csOfferOwnHandles;
                readyEvent = OpenEventA(EVENT_MODIFY_STATE, FALSE, "TraceServerConnectDataReadyEvent");
                acceptedEvent = OpenEventA(SYNCHRONIZE, FALSE, "TraceServerConnectDataAcceptedEvent");
            }
            if (readyEvent && acceptedEvent)
            {
                SetEvent(readyEvent);
                if (WaitForSingleObject(acceptedEvent, ConnectTimeout) == WAIT_OBJECT_0)
                {
                    if (record->state == csAccepted)
                    {
                        // The viewer took our handles.
                        m_pipe = writeEnd;
                        m_semaphore = semaphore;
                        connected = TRUE;
                    }
                    else
                    {
                        // Ask for the viewer's own pipe end and semaphore instead.
                        record->state = csAskViewerHandles;
                        SetEvent(readyEvent);
                        if (WaitForSingleObject(acceptedEvent, ConnectTimeout) == WAIT_OBJECT_0 &&
                            record->state == csAccepted)
                        {
                            HANDLE viewer = OpenProcess(PROCESS_DUP_HANDLE, FALSE, record->processId);
                            HANDLE pipe = NULL, viewerSemaphore = NULL;
                            BOOL duplicated =
                                viewer &&
                                DuplicateHandle(viewer, record->first, GetCurrentProcess(), &pipe, GENERIC_WRITE, FALSE, 0) &&
                                DuplicateHandle(viewer, record->second, GetCurrentProcess(), &viewerSemaphore, 0, FALSE,
                                                DUPLICATE_SAME_ACCESS);
                            if (duplicated)
                            {
                                record->state = csTakenViewerHandles;
                                record->processId = GetCurrentProcessId();
                            }
                            else
                                record->state = csFailed;
                            if (viewer) CloseHandle(viewer);
                            SetEvent(readyEvent);
                            if (duplicated && WaitForSingleObject(acceptedEvent, ConnectTimeout) == WAIT_OBJECT_0 &&
                                record->state == csConfirmed)
                            {
                                CloseHandle(semaphore);
                                CloseHandle(writeEnd);
                                semaphore = writeEnd = NULL;
                                m_pipe = pipe;
                                m_semaphore = viewerSemaphore;
                                connected = TRUE;
                            }
                            else
                            {
                                if (pipe) CloseHandle(pipe);
                                if (viewerSemaphore) CloseHandle(viewerSemaphore);
                            }
                        }
                    }
                }
            }
            if (!connected)
            {
                if (writeEnd) CloseHandle(writeEnd);
                if (semaphore) CloseHandle(semaphore);
            }
            if (readEnd) CloseHandle(readEnd);
            if (readyEvent) CloseHandle(readyEvent);
            if (acceptedEvent) CloseHandle(acceptedEvent);
            if (record) UnmapViewOfFile(record);
            if (mapping) CloseHandle(mapping);
            ReleaseMutex(mutex);
        }
        CloseHandle(mutex);
    }

    if (connected)
    {
        if (onUserRequest)
            TRACE_INFO("Connected on user's request.");
        else
            TRACE_INFO("Connected.");
    }
    Unlock();
    SetLastError(lastError);
    return connected;
}

void CTraceClient::Disconnect()
{
    Lock();
    if (IsConnected())
    {
        TRACE_INFO("Disconnected.");
        ClosePipe();
    }
    Unlock();
}

// ---------------------------------------------------------------------------------------
// Thread table

BOOL CTraceClient::RegisterThread(HANDLE thread, DWORD threadId)
{
    ThreadTable& t = m_threads;
    int low = 0, high = t.count;
    while (low < high)
    {
        int mid = (low + high) / 2;
        if (t.entries[mid].threadId < threadId)
            low = mid + 1;
        else
            high = mid;
    }
    int order = t.nextOrder;
    if (low < t.count && t.entries[low].threadId == threadId)
    {
        CloseHandle(t.entries[low].thread);
        t.entries[low].thread = thread;
        t.entries[low].order = order;
    }
    else
    {
        if (t.count == t.capacity)
        {
            RemoveEndedThreads();
            if (t.count == t.capacity)
            {
                ThreadEntry* grown =
                    static_cast<ThreadEntry*>(realloc(t.entries, (t.capacity + ThreadTableStep) * sizeof(ThreadEntry)));
                if (!grown) return FALSE;
                t.entries = grown;
                t.capacity += ThreadTableStep;
            }
            // The removal may have moved the place.
            low = 0;
            while (low < t.count && t.entries[low].threadId < threadId)
                ++low;
        }
        memmove(t.entries + low + 1, t.entries + low, (t.count - low) * sizeof(ThreadEntry));
        t.entries[low].thread = thread;
        t.entries[low].threadId = threadId;
        t.entries[low].order = order;
        ++t.count;
    }
    ThreadCacheSlot& slot = t.cache[threadId & 15];
    slot.threadId = threadId;
    slot.order = order;
    ++t.nextOrder;
    return TRUE;
}

void CTraceClient::RemoveEndedThreads()
{
    ThreadTable& t = m_threads;
    int kept = 0;
    for (int i = 0; i < t.count; ++i)
    {
        DWORD exitCode = 0;
        if (GetExitCodeThread(t.entries[i].thread, &exitCode) && exitCode == STILL_ACTIVE)
        {
            t.entries[kept++] = t.entries[i];
            continue;
        }
        ThreadCacheSlot& slot = t.cache[t.entries[i].threadId & 15];
        if (slot.order != -1 && slot.threadId == t.entries[i].threadId) slot.order = -1;
        CloseHandle(t.entries[i].thread);
    }
    t.count = kept;
}

int CTraceClient::LookupThread(DWORD threadId)
{
    ThreadTable& t = m_threads;
    ThreadCacheSlot& slot = t.cache[threadId & 15];
    if (slot.order != -1 && slot.threadId == threadId) return slot.order;
    int low = 0, high = t.count - 1;
    while (low <= high)
    {
        int mid = (low + high) / 2;
        if (t.entries[mid].threadId == threadId)
        {
            slot.threadId = threadId;
            slot.order = t.entries[mid].order;
            return slot.order;
        }
        if (t.entries[mid].threadId < threadId)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------
// Thread starts

namespace {

// Registers a freshly created (suspended) thread; the duplicate handle belongs to the table.
void RegisterNewThread(HANDLE thread, DWORD threadId)
{
    HANDLE duplicate = NULL;
    if (!DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &duplicate, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return;
    TraceClient.Lock();
    if (!TraceClient.RegisterThread(duplicate, threadId)) CloseHandle(duplicate);
    TraceClient.Unlock();
}

}  // namespace

HANDLE CreateTracedThread(LPSECURITY_ATTRIBUTES security, SIZE_T stackSize, LPTHREAD_START_ROUTINE startRoutine,
                          LPVOID parameter, DWORD flags, LPDWORD threadId)
{
    DWORD id = 0;
    HANDLE thread = CreateThread(security, stackSize, startRoutine, parameter, flags | CREATE_SUSPENDED, &id);
    if (!thread) return NULL;
    RegisterNewThread(thread, id);
    if (!(flags & CREATE_SUSPENDED)) ResumeThread(thread);
    if (threadId) *threadId = id;
    return thread;
}

uintptr_t BeginTracedThreadEx(void* security, unsigned stackSize, unsigned(__stdcall* startRoutine)(void*),
                              void* parameter, unsigned flags, unsigned* threadId)
{
    unsigned id = 0;
    uintptr_t thread = _beginthreadex(security, stackSize, startRoutine, parameter, flags | CREATE_SUSPENDED, &id);
    if (!thread) return 0;
    RegisterNewThread(reinterpret_cast<HANDLE>(thread), id);
    if (!(flags & CREATE_SUSPENDED)) ResumeThread(reinterpret_cast<HANDLE>(thread));
    if (threadId) *threadId = id;
    return thread;
}

void TraceSetLastCounter(LONGLONG value)
{
    lastCounter = value;
}

void TraceFatalCrash()
{
    // Through volatile pointers, so that the compiler keeps the store as it is written.
    volatile int* volatile address = NULL;
    *address = 0x666;
    // Where address 0 happens to be mapped the write does not fault; the same exception is
    // then raised by hand, so the process still ends through the crash path.
    ULONG_PTR information[2] = {1, 0};
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 2, information);
}
