// A checking allocator for the tests of the model: while a watch is open, every block that is
// freed is filled with 0xDD and kept (not given back), and its address is remembered. A test
// then asks whether an object it still uses was freed, and what the model read from a freed
// block shows as the poison bytes instead of plausible old data.
#pragma once
#include <stddef.h>

class CHlidanaPamet
{
public:
    CHlidanaPamet();   // opens the watch
    ~CHlidanaPamet();  // gives the kept blocks back and closes it
    CHlidanaPamet(const CHlidanaPamet&) = delete;
    CHlidanaPamet& operator=(const CHlidanaPamet&) = delete;

    // Whether the block at p was freed while the watch was open.
    bool BylUvolnen(const void* p) const;
    int PocetUvolnenych() const;
};
