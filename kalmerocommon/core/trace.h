// Trace output of the suite: internal errors, notes on unusual states and diagnostics.
//
//   TRACE_INFO("Nacteno " << count << " polozek");
//   TRACE_ERROR("Neplatny index " << index);
//   TRACE_C("Prilis velky buffer, pravdepodobne jde o chybu.");
//
// Every message carries the source file and line, the thread with its registration order
// number, the local time and a high-resolution time stamp. Messages go through an anonymous
// pipe to the outside trace viewer when one was running when the process started; otherwise
// they are built and dropped. TRACE_C also shows the message in a box and then ends the
// process with an access violation, so that the crash path writes a bug report.
//
// The caller's last-error value is the same after a trace as before it.
#pragma once
#include <stdint.h>
#include <windows.h>

#include <ostream>
#include <streambuf>

// Stream buffer that collects the text of one message in one block of the system's global
// heap; the block keeps its size between messages.
class C__StringStreamBuf : public std::streambuf
{
public:
    C__StringStreamBuf();
    virtual ~C__StringStreamBuf();

    // The text collected so far (not terminated) and its length.
    const char* Text() const { return pbase(); }
    int Length() const { return static_cast<int>(pptr() - pbase()); }
    // Starts the next message.
    void Clear() { setp(m_block, m_block + m_size); }

protected:
    virtual int_type overflow(int_type c);

private:
    char* m_block;
    int m_size;

    C__StringStreamBuf(const C__StringStreamBuf&);
    C__StringStreamBuf& operator=(const C__StringStreamBuf&);
};

class CTraceClient
{
public:
    // Message types on the wire.
    enum { ttInfo = 0, ttError = 1, ttProcessName = 2, ttThreadName = 3 };

    CTraceClient();
    ~CTraceClient();

    // The trace lock: recursive, taken for the whole building and sending of a message.
    void Lock() { EnterCriticalSection(&m_lock); }
    void Unlock() { LeaveCriticalSection(&m_lock); }

    std::ostream& Stream() { return m_stream; }
    void SaveLastError(DWORD lastError) { m_savedLastError = lastError; }

    CTraceClient& SetFileLine(const char* file, int line);
    // Sends the message built in the stream, empties the stream and leaves the trace lock
    // (which the caller must hold). A fatal message then shows its box and returns when the
    // box is closed; the caller ends the process.
    CTraceClient& SendTrace(int type, int fatal);

    // Names under which the viewer shows this process and the calling thread (the thread
    // must have been registered: the main thread, or one started by the functions below).
    void SetProcessName(const char* name);
    void SetThreadName(const char* name);

    // Connection to the viewer; done by the constructor and the destructor.
    BOOL Connect(int onUserRequest);
    void Disconnect();
    BOOL IsConnected() const { return m_pipe != NULL; }

    // Thread table (under the trace lock).
    BOOL RegisterThread(HANDLE thread, DWORD threadId);
    int LookupThread(DWORD threadId);

private:
    struct ThreadEntry
    {
        HANDLE thread;
        DWORD threadId;
        int order;
    };
    struct ThreadCacheSlot
    {
        DWORD threadId;
        int order;
    };
    struct ThreadTable
    {
        ThreadEntry* entries;
        int capacity;
        int count;
        int nextOrder;
        ThreadCacheSlot cache[16];
    };

    // The lock is the first member: the client's address is the lock's address.
    CRITICAL_SECTION m_lock;
    ThreadTable m_threads;
    HANDLE m_pipe;
    HANDLE m_semaphore;
    DWORD m_credit;
    LONGLONG m_frequency;
    BOOL m_hasCounter;
    const char* m_file;
    int m_line;
    C__StringStreamBuf m_streamBuf;
    std::ostream m_stream;
    DWORD m_savedLastError;

    BOOL Write(const void* data, DWORD size);
    void SendName(int type, const char* name);
    void ClosePipe();
    void RemoveEndedThreads();

    CTraceClient(const CTraceClient&);
    CTraceClient& operator=(const CTraceClient&);
};

// The client of this module (program or library); built before every other static object.
extern CTraceClient TraceClient;

// Thread starts that register the new thread in the trace's thread table, so that its
// messages carry its registration order number. The arguments are those of CreateThread and
// _beginthreadex; the thread is resumed unless CREATE_SUSPENDED was asked for.
HANDLE CreateTracedThread(LPSECURITY_ATTRIBUTES security, SIZE_T stackSize, LPTHREAD_START_ROUTINE startRoutine,
                          LPVOID parameter, DWORD flags, LPDWORD threadId);
uintptr_t BeginTracedThreadEx(void* security, unsigned stackSize, unsigned(__stdcall* startRoutine)(void*),
                              void* parameter, unsigned flags, unsigned* threadId);

// Pretends that the previous message was sent at the given performance-counter value (tests
// of the guard against a counter that goes backwards).
void TraceSetLastCounter(LONGLONG value);

// Ends the process after a fatal message: writes 0x666 to address 0, so that the access
// violation goes through the unhandled-exception path and its bug report.
void TraceFatalCrash();

#define TRACE_MESSAGE__(type, fatal, text)                              \
    do                                                                  \
    {                                                                   \
        DWORD traceLastError__ = ::GetLastError();                      \
        ::TraceClient.Lock();                                           \
        ::TraceClient.SaveLastError(traceLastError__);                  \
        ::TraceClient.Stream() << text;                                 \
        ::TraceClient.SetFileLine(__FILE__, __LINE__).SendTrace(type, fatal); \
        ::SetLastError(traceLastError__);                               \
    } while (0)

#define TRACE_INFO(text) TRACE_MESSAGE__(0, 0, text)
#define TRACE_ERROR(text) TRACE_MESSAGE__(1, 0, text)
#define TRACE_C(text)                          \
    do                                         \
    {                                          \
        TRACE_MESSAGE__(1, 1, text);           \
        TraceFatalCrash();                     \
    } while (0)
