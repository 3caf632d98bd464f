// A print engine that only answers its version: the binding tests load it in place of the
// real engine to see how the binding meets an engine of another version or revision, or
// one that lacks an export. The version word and the revision come from the environment
// (FAKEKPV_VERSION, hexadecimal; FAKEKPV_REVISION, decimal).
#include <windows.h>

#include <cstdlib>

namespace {

unsigned long FromEnvironment(const char* name, int base, unsigned long fallback)
{
    char value[32];
    DWORD n = GetEnvironmentVariableA(name, value, sizeof(value));
    if (n == 0 || n >= sizeof(value)) return fallback;
    return strtoul(value, nullptr, base);
}

} // namespace

extern "C" {

__declspec(dllexport) DWORD __cdecl FakeGetVersion(void)
{
    return FromEnvironment("FAKEKPV_VERSION", 16, 0x00020000u);
}

__declspec(dllexport) void __cdecl FakeVersion(short* major, short* minor, short* build, short* revision, short* flags)
{
    if (major) *major = 2;
    if (minor) *minor = 0;
    if (build) *build = 0;
    if (revision) *revision = static_cast<short>(FromEnvironment("FAKEKPV_REVISION", 10, 267));
    if (flags) *flags = 0;
}

// Every other entry: does nothing and answers 0.
__declspec(dllexport) int __cdecl FakeStub(void)
{
    return 0;
}
}
