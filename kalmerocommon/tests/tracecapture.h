// Captures the trace messages of this process for tests: acts as the outside trace viewer
// inside the test program (the connection objects under their well-known names, a thread
// that accepts the client's pipe), connects the trace client and reads what it sends.
#pragma once
#include <windows.h>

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

class Viewer
{
public:
    // Connects the trace client once for the whole test program.
    static Viewer& Instance()
    {
        static Viewer viewer;
        return viewer;
    }

    bool Connected() const { return m_pipe != NULL; }

    // Messages sent since the last call.
    std::vector<Message> Take()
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
            if (type <= 1) messages.push_back(message);
            // Give the client back its credit: one count per 1024 bytes.
            m_consumed += 48 + dataLength;
            if (m_consumed >= 1024)
            {
                ReleaseSemaphore(m_semaphore, m_consumed / 1024, NULL);
                m_consumed %= 1024;
            }
        }
        return messages;
    }

    // Texts of the messages since the last call, joined by new lines.
    std::string TakeText()
    {
        std::string all;
        for (const Message& m : Take()) all += m.text + "\n";
        return all;
    }

private:
    struct ConnectRecord
    {
        volatile LONG state;
        volatile DWORD processId;
        volatile HANDLE first;
        volatile HANDLE second;
    };

    HANDLE m_mutex = NULL, m_mapping = NULL, m_ready = NULL, m_accepted = NULL;
    ConnectRecord* m_record = NULL;
    HANDLE m_pipe = NULL, m_semaphore = NULL;
    DWORD m_consumed = 0;

    // Closing the viewer's end tells the client that nobody reads any more.
    ~Viewer()
    {
        if (m_pipe) CloseHandle(m_pipe);
        if (m_semaphore) CloseHandle(m_semaphore);
        m_pipe = m_semaphore = NULL;
    }

    Viewer()
    {
        m_mutex = CreateMutexA(NULL, FALSE, "TraceServerOpenConnectionMutex");
        m_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 4096, "TraceServerMappingName");
        m_ready = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataReadyEvent");
        m_accepted = CreateEventA(NULL, FALSE, FALSE, "TraceServerConnectDataAcceptedEvent");
        if (m_mapping) m_record = static_cast<ConnectRecord*>(MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        if (!m_mutex || !m_record || !m_ready || !m_accepted) return;
        HANDLE thread = CreateThread(NULL, 0, Accept, this, 0, NULL);
        if (!thread) return;
        TraceClient.Connect(1);
        WaitForSingleObject(thread, 10000);
        CloseHandle(thread);
        Take();
    }

    // The viewer's side of the hand-shake: take the pipe and the semaphore the client offers.
    static DWORD WINAPI Accept(LPVOID parameter)
    {
        Viewer* self = static_cast<Viewer*>(parameter);
        if (WaitForSingleObject(self->m_ready, 10000) != WAIT_OBJECT_0) return 1;
        HANDLE process = GetCurrentProcess();
        if (self->m_record->state == 4 &&
            DuplicateHandle(process, self->m_record->first, process, &self->m_pipe, 0, FALSE, DUPLICATE_SAME_ACCESS) &&
            DuplicateHandle(process, self->m_record->second, process, &self->m_semaphore, 0, FALSE,
                            DUPLICATE_SAME_ACCESS))
            self->m_record->state = 1;
        else
            self->m_record->state = 0;
        SetEvent(self->m_accepted);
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

// Texts traced since the last call.
inline std::string Take()
{
    return Viewer::Instance().TakeText();
}

}  // namespace tracecapture
