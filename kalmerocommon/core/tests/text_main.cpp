// Main of the text and trace tests. Started with "--trace-child <scenario>" the program is
// the trace client of a trace test instead (the client connects only when its process
// starts, so a test starts a viewer and then a child process).
#include <windows.h>
#include <gtest/gtest.h>
#include <string.h>

int RunTraceChild(const char* scenario);

int main(int argc, char** argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    if (argc == 3 && strcmp(argv[1], "--trace-child") == 0) return RunTraceChild(argv[2]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
