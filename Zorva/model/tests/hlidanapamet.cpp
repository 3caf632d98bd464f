// The program's operator new and delete for the test program, with the watch of freed blocks.
// Every module allocates from the one C run-time heap, so the blocks keep their sizes there.
#include "hlidanapamet.h"

#include <malloc.h>
#include <stdlib.h>
#include <string.h>

#include <new>

namespace {

const int MAX_BLOKU = 65536;
void* Uvolnene[MAX_BLOKU];
int PocetBloku = 0;
int Hlidani = 0;

void* Alokuj(size_t n)
{
    void* p = malloc(n ? n : 1);
    return p;
}

void Uvolni(void* p)
{
    if (!p) return;
    if (Hlidani && PocetBloku < MAX_BLOKU)
    {
        memset(p, 0xDD, _msize(p));
        Uvolnene[PocetBloku++] = p;
        return;
    }
    free(p);
}

} // namespace

void* operator new(size_t n)
{
    void* p = Alokuj(n);
    if (!p) throw std::bad_alloc();
    return p;
}
void* operator new[](size_t n)
{
    void* p = Alokuj(n);
    if (!p) throw std::bad_alloc();
    return p;
}
void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    return Alokuj(n);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept
{
    return Alokuj(n);
}
void operator delete(void* p) noexcept
{
    Uvolni(p);
}
void operator delete[](void* p) noexcept
{
    Uvolni(p);
}
void operator delete(void* p, size_t) noexcept
{
    Uvolni(p);
}
void operator delete[](void* p, size_t) noexcept
{
    Uvolni(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    Uvolni(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    Uvolni(p);
}

CHlidanaPamet::CHlidanaPamet()
{
    PocetBloku = 0;
    Hlidani = 1;
}

CHlidanaPamet::~CHlidanaPamet()
{
    Hlidani = 0;
    for (int i = 0; i < PocetBloku; i++) free(Uvolnene[i]);
    PocetBloku = 0;
}

bool CHlidanaPamet::BylUvolnen(const void* p) const
{
    for (int i = 0; i < PocetBloku; i++)
        if (Uvolnene[i] == p) return true;
    return false;
}

int CHlidanaPamet::PocetUvolnenych() const
{
    return PocetBloku;
}
