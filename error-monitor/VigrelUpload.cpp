// Sending reports to the maker's server: one multipart form per report, POST /upload.php.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "VigrelMonitor.h"

namespace {

bool CtiSoubor(const std::string& path, std::string& data)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD size = GetFileSize(file, nullptr);
    bool ok = size != INVALID_FILE_SIZE;
    if (ok) {
        data.resize(size);
        DWORD read = 0;
        ok = size == 0 || (ReadFile(file, &data[0], size, &read, nullptr) && read == size);
    }
    CloseHandle(file);
    return ok;
}

std::string Pole(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Connects to "host" or "host:port" (port 80 by default).
SOCKET Pripoj(const std::string& server)
{
    std::string host = server, port = "80";
    size_t colon = server.find(':');
    if (colon != std::string::npos) {
        host = server.substr(0, colon);
        port = server.substr(colon + 1);
    }
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return INVALID_SOCKET;
    SOCKET s = INVALID_SOCKET;
    for (addrinfo* a = found; a && s == INVALID_SOCKET; a = a->ai_next) {
        s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == INVALID_SOCKET)
            continue;
        DWORD timeout = 30000;
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, (const char*)&timeout, sizeof(timeout));
        setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, (const char*)&timeout, sizeof(timeout));
        if (connect(s, a->ai_addr, (int)a->ai_addrlen) != 0) {
            closesocket(s);
            s = INVALID_SOCKET;
        }
    }
    freeaddrinfo(found);
    return s;
}

bool PosliVse(SOCKET s, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        int n = send(s, data.data() + sent, (int)(data.size() - sent), 0);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

void PridejPole(std::string& body, const std::string& boundary, const char* name, const std::string& value)
{
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

}  // namespace

std::string DejAdresuServeru()
{
    char value[256] = "";
    DWORD size = sizeof(value) - 1, type = 0;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, VIGREL_REGISTRY_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "";
    if (RegQueryValueExA(key, "Server", nullptr, &type, (BYTE*)value, &size) != ERROR_SUCCESS || type != REG_SZ)
        value[0] = 0;
    RegCloseKey(key);
    value[sizeof(value) - 1] = 0;
    return value;
}

bool OdesliHlaseni(const std::string& server, const CVigrelShared& block, const std::vector<std::string>& files)
{
    char boundary[64];
    snprintf(boundary, sizeof(boundary), "----VigrelHlaseni%08lX%08lX", GetTickCount(), GetCurrentProcessId());
    char id[32];
    _ui64toa(block.IdInstalace, id, 10);

    std::string body;
    PridejPole(body, boundary, "id", id);
    PridejPole(body, boundary, "program", Pole(block.NazevACisloCD, sizeof(block.NazevACisloCD)));
    for (const std::string& path : files) {
        std::string data;
        if (!CtiSoubor(path, data))
            return false;
        std::string name = path.substr(path.find_last_of('\\') + 1);
        body += std::string("--") + boundary + "\r\nContent-Disposition: form-data; name=\"soubor\"; filename=\"" +
                name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + data + "\r\n";
    }
    body += std::string("--") + boundary + "--\r\n";

    std::string host = server.substr(0, server.find(':'));
    std::string request = "POST /upload.php HTTP/1.0\r\nHost: " + host +
                          "\r\nUser-Agent: Vigrel\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                          "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";

    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return false;
    bool ok = false;
    SOCKET s = Pripoj(server);
    if (s != INVALID_SOCKET) {
        if (PosliVse(s, request) && PosliVse(s, body)) {
            shutdown(s, SD_SEND);
            std::string reply;
            char buffer[4096];
            int n;
            while (reply.size() < 65536 && (n = recv(s, buffer, sizeof(buffer), 0)) > 0)
                reply.append(buffer, n);
            size_t begin = reply.find("<response>");
            size_t end = reply.find("</response>");
            if (reply.compare(0, 7, "HTTP/1.") == 0 && reply.find(" 200") == 8 && begin != std::string::npos &&
                end != std::string::npos && end > begin)
                ok = atoi(reply.substr(begin + 10, end - begin - 10).c_str()) > 0;
        }
        closesocket(s);
    }
    WSACleanup();
    return ok;
}

DWORD DejBaleneCisloCD()
{
    char path[MAX_PATH];
    DWORD len = GetModuleFileNameA(nullptr, path, sizeof(path));
    if (len == 0 || len >= sizeof(path))
        return 0;
    char* slash = strrchr(path, '\\');
    if (!slash || (size_t)(slash - path) + sizeof("\\CisloCD.txt") > sizeof(path))
        return 0;
    strcpy(slash, "\\CisloCD.txt");
    FILE* f = fopen(path, "rb");
    if (!f)
        return 0;
    char line[64] = "";
    if (!fgets(line, sizeof(line), f))
        line[0] = 0;
    fclose(f);
    unsigned major = 0, minor = 0;
    if (sscanf(line, "%u.%u", &major, &minor) < 1 || major > 0xFFFF || minor > 0xFFFF)
        return 0;
    return major * 65536 + minor;
}
