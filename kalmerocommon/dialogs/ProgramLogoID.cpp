// The library's answer for programs without a logo resource of their own: the logo is the
// "LGO" file beside the executable. Kept alone in its file, so that a program that defines
// GetProgramLogoID itself takes its own and this one is never linked.
#include "ProgramLogo.h"

int GetProgramLogoID() { return 0; }
