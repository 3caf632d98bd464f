// A trace viewer for developers (a test tool, not part of the installed suite): listens for
// trace clients and prints every message it receives. Start it, then the program to watch:
//
//   tools/wine-run build/KALMERO/tests/traceviewer_test_tool.exe [seconds] [--own-handles]
//
// The clients connect only when they start, so the viewer must run first.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "traceviewer.h"

static void Print(const TraceViewerMessage& message)
{
    printf("%s\n", CTestTraceViewer::Describe(message).c_str());
    fflush(stdout);
}

int main(int argc, char** argv)
{
    int seconds = 60;
    CTestTraceViewer::Mode mode = CTestTraceViewer::TakeClientHandles;
    for (int i = 1; i < argc; ++i)
    {
        if (strcmp(argv[i], "--own-handles") == 0)
            mode = CTestTraceViewer::GiveOwnHandles;
        else
            seconds = atoi(argv[i]);
    }
    CTestTraceViewer viewer;
    viewer.onMessage = Print;
    if (!viewer.Start(mode))
    {
        fprintf(stderr, "Another trace viewer is running.\n");
        return 1;
    }
    printf("Listening for %d s.\n", seconds);
    fflush(stdout);
    Sleep(seconds * 1000);
    viewer.Stop();
    return 0;
}
