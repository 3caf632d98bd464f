// The program's entry point for programs written on the class library: the application
// object (a global of the program) is made by the C run-time start-up; here it runs.
#include "afxapp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
