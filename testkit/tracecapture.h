// Captures the trace messages of this test program (header only): the program acts as the
// outside trace viewer for its own trace client and reads what the client sends.
//
//   tracecapture::Take()   texts traced since the last call, one line each; the first call
//                          starts the capture, which then lasts until End() or the end of the test
//                          that started it.
//
// The viewer's names are the same for every process of a Wine server: the capture takes the
// test viewers' lock first (so it never runs beside another test viewer), accepts only its
// own process and refuses every other client at once.
//
// A thread of the capture keeps reading the pipe and gives the client its credit back, so a
// test may trace any amount between two calls of Take(): the client, which is the test's own
// thread, would otherwise wait for credit that only the test itself could return.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trace.h"

namespace tracecapture {

struct Message
{
    DWORD type;  // 0 information, 1 error
    std::string file;
    int line;
    std::string text;
};

class Session
{
public:
    static Session& Instance()
    {
        static Session session;
        return session;
    }

    bool Begin()
    {
        if (m_pipe) return true;
        m_attempted = true;
        m_lock = CreateMutexA(NULL, FALSE, "KalmeroTestTraceViewerLock");
        if (!m_lock) return false;
        DWORD wait = WaitForSingleObject(m_lock, 300000);
        if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED)
        {
            Close(m_lock);
            return false;
        }
        // A client that is just connecting to a viewer that ended may hold the names a moment.
        for (int attempt = 0; attempt < 200 && !m_mutex; attempt++)
        {
            m_mutex = CreateMutexA(NULL, FALSE, "TraceServerOpenConnectionMutex");
            if (m_mutex && GetLastError() == ERROR_ALREADY_EXISTS) Close(m_mutex);
            if (!m_mutex) Sleep(50);
        }
        if (m_mutex)
        {
            m_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 4096, "TraceServerMappingName");
            m_ready = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataReadyEvent");
            m_accepted = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataAcceptedEvent");
            m_stop = CreateEventA(NULL, TRUE, FALSE, NULL);
            if (m_mapping) m_record = static_cast<Record*>(MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        }
        if (m_record && m_ready && m_accepted && m_stop) m_listener = CreateThread(NULL, 0, Listen, this, 0, NULL);
        if (m_listener) TraceClient.Connect(1);
        if (!m_pipe) Stop();
        if (m_pipe)
        {
            InitializeCriticalSection(&m_reading);
            m_readingReady = true;
            Drain();
            m_reader = CreateThread(NULL, 0, KeepReading, this, 0, NULL);
        }
        if (m_pipe) EndAfterThisTest();
        return m_pipe != NULL;
    }

    // Ends the capture; a later Take() starts a new one (a test that ended its capture must not
    // leave the tests after it without one).
    void End()
    {
        Stop();
        m_attempted = false;
    }

    // Messages of this program since the last call (the client's notes on connecting left out).
    std::vector<Message> TakeMessages()
    {
        if (!m_pipe && !m_attempted) Begin();
        if (!m_pipe) return {};
        EnterCriticalSection(&m_reading);
        std::vector<Message> messages;
        messages.swap(m_pending);
        for (Message& m : Drain()) messages.push_back(m);
        LeaveCriticalSection(&m_reading);
        return messages;
    }

    std::string Take()
    {
        std::string text;
        for (const Message& m : TakeMessages()) text += m.text + "\n";
        return text;
    }

    ~Session() { Stop(); }

private:
    // A capture lasts at most until the end of the test that started it: left open, it would
    // hold the viewers' lock for the rest of the program and slow every later test that
    // traces (each message then goes through the pipe).
    static void EndAfterThisTest()
    {
        static bool registered = false;
        if (registered || !testing::UnitTest::GetInstance()->current_test_info()) return;
        registered = true;
        struct Ending : testing::EmptyTestEventListener
        {
            void OnTestEnd(const testing::TestInfo&) override
            {
                Session& session = Instance();
                if (session.m_pipe) session.End();
            }
        };
        testing::UnitTest::GetInstance()->listeners().Append(new Ending);
    }

    // Closes everything of a capture; a failed start stays failed (m_attempted is kept), so that
    // a program without a viewer does not wait for the lock again at every Take().
    void Stop()
    {
        if (m_pipe) TraceClient.Disconnect();
        if (m_stop) SetEvent(m_stop);
        if (m_reader)
        {
            WaitForSingleObject(m_reader, 10000);
            Close(m_reader);
        }
        if (m_listener)
        {
            WaitForSingleObject(m_listener, 10000);
            Close(m_listener);
        }
        if (m_readingReady)
        {
            DeleteCriticalSection(&m_reading);
            m_readingReady = false;
        }
        m_pending.clear();
        if (m_record) UnmapViewOfFile(m_record);
        m_record = NULL;
        for (HANDLE* h : {&m_pipe, &m_semaphore, &m_stop, &m_mapping, &m_ready, &m_accepted, &m_mutex}) Close(*h);
        if (m_lock)
        {
            ReleaseMutex(m_lock);
            Close(m_lock);
        }
        m_consumed = 0;
    }

    std::vector<Message> Drain()
    {
        std::vector<Message> messages;
        if (!m_pipe) return messages;
        for (;;)
        {
            DWORD available = 0;
            if (!PeekNamedPipe(m_pipe, NULL, 0, NULL, &available, NULL) || available < 48) break;
            unsigned char header[48];
            if (!ReadAll(header, sizeof(header))) break;
            DWORD type, dataLength, fileLength;
            int line;
            memcpy(&type, header, 4);
            memcpy(&dataLength, header + 28, 4);
            memcpy(&fileLength, header + 32, 4);
            memcpy(&line, header + 36, 4);
            std::string data(dataLength, '\0');
            if (dataLength && !ReadAll(&data[0], dataLength)) break;
            Message message;
            message.type = type;
            message.line = line;
            message.file = std::string(data.c_str());
            message.text = std::string(data.c_str() + (fileLength < dataLength ? fileLength : dataLength));
            if (type <= 1 && message.text != "Connected on user's request.") messages.push_back(message);
            // The client's credit: one count of its semaphore per 1024 bytes taken.
            m_consumed += 48 + dataLength;
            if (m_consumed >= 1024)
            {
                ReleaseSemaphore(m_semaphore, m_consumed / 1024, NULL);
                m_consumed %= 1024;
            }
        }
        return messages;
    }

    struct Record
    {
        volatile LONG state;  // 0 failed, 1 accepted, 4 client offers its handles
        volatile DWORD processId;
        volatile HANDLE first;   // the pipe
        volatile HANDLE second;  // the semaphore
    };

    HANDLE m_lock = NULL, m_mutex = NULL, m_mapping = NULL, m_ready = NULL, m_accepted = NULL, m_stop = NULL;
    HANDLE m_listener = NULL, m_pipe = NULL, m_semaphore = NULL, m_reader = NULL;
    CRITICAL_SECTION m_reading;     // the pipe, m_pending and m_consumed
    bool m_readingReady = false;
    std::vector<Message> m_pending;  // read by the reading thread, not yet taken
    Record* m_record = NULL;
    DWORD m_consumed = 0;
    bool m_attempted = false;

    static void Close(HANDLE& handle)
    {
        if (handle) CloseHandle(handle);
        handle = NULL;
    }

    // Answers every request: this process's first offer is taken, everything else refused.
    static DWORD WINAPI Listen(LPVOID parameter)
    {
        Session* self = static_cast<Session*>(parameter);
        HANDLE events[2] = {self->m_stop, self->m_ready};
        while (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
        {
            Record* record = self->m_record;
            HANDLE process = GetCurrentProcess();
            if (record->state == 4 && record->processId == GetCurrentProcessId() && !self->m_pipe &&
                DuplicateHandle(process, record->first, process, &self->m_pipe, 0, FALSE, DUPLICATE_SAME_ACCESS) &&
                DuplicateHandle(process, record->second, process, &self->m_semaphore, 0, FALSE, DUPLICATE_SAME_ACCESS))
                record->state = 1;
            else
                record->state = 0;
            SetEvent(self->m_accepted);
        }
        return 0;
    }

    // Reads what the client wrote every few milliseconds until the capture ends.
    static DWORD WINAPI KeepReading(LPVOID parameter)
    {
        Session* self = static_cast<Session*>(parameter);
        while (WaitForSingleObject(self->m_stop, 10) == WAIT_TIMEOUT)
        {
            EnterCriticalSection(&self->m_reading);
            for (Message& m : self->Drain()) self->m_pending.push_back(m);
            LeaveCriticalSection(&self->m_reading);
        }
        return 0;
    }

    bool ReadAll(void* buffer, DWORD size)
    {
        char* p = static_cast<char*>(buffer);
        while (size > 0)
        {
            DWORD read = 0;
            if (!ReadFile(m_pipe, p, size, &read, NULL) || read == 0) return false;
            p += read;
            size -= read;
        }
        return true;
    }
};

inline std::string Take()
{
    return Session::Instance().Take();
}

}  // namespace tracecapture
