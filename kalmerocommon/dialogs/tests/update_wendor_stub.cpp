// Stands in for the tool program in the update-check tests: writes its command line to
// wendor_args.txt beside itself, stays running until the test lets it go (wendor_release.txt
// beside it, or a minute at most), then writes wendor_end.txt.
#include <windows.h>
#include <string.h>

static void Beside(const char* name, char* path)
{
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* slash = strrchr(path, '\\');
    lstrcpyA(slash ? slash + 1 : path, name);
}

static void Write(const char* name, const char* text)
{
    char path[MAX_PATH];
    Beside(name, path);
    char temp[MAX_PATH + 8];
    lstrcpyA(temp, path);
    lstrcatA(temp, ".tmp");
    HANDLE file = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, text, lstrlenA(text), &written, nullptr);
    CloseHandle(file);
    MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    Write("wendor_args.txt", commandLine);
    char release[MAX_PATH];
    Beside("wendor_release.txt", release);
    for (int i = 0; i < 600 && GetFileAttributesA(release) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(100);
    Write("wendor_end.txt", "end");
    return 0;
}
