// The PCX decoder: turns an image of the published ZSoft PCX format into a top-down 32-bit
// device-independent bitmap (blue, green, red, opaque alpha). The start-up logo is a PCX
// image, read from a file beside the program or from the program's resources.
//
// Supported: 1 bit per pixel in 1 to 4 planes (monochrome and planar 16 colours), 2, 4 or
// 8 bits per pixel in one plane (packed index images, 8 bits with the 256-colour palette at
// the end), and 8 bits per pixel in 3 planes (24-bit colour).
//
// A logo file is outside input: the header's sizes are checked before anything is allocated,
// a line never lends pixels to the next one, and data that end before the image (or before the
// 256-colour palette) are refused instead of being made up.
#pragma once
#include <windows.h>

// A read cursor over a memory block; reading past the end gives zero bytes and marks the
// cursor as overrun.
struct PcxCursor
{
    const unsigned char* start;
    const unsigned char* position;
    unsigned size;
    bool overrun;

    PcxCursor(const void* data, unsigned dataSize)
        : start(static_cast<const unsigned char*>(data)), position(start), size(data ? dataSize : 0), overrun(false)
    {
    }
    unsigned Offset() const { return static_cast<unsigned>(position - start); }
    unsigned Remaining() const { return size - Offset(); }
    unsigned char Read()
    {
        if (Offset() >= size) {
            overrun = true;
            return 0;
        }
        return *position++;
    }
};

// The bitmap of the PCX image at the cursor, or null (with an error trace) for data that are
// no PCX image, an unsupported variant, sizes beyond the decoder's limits or data too short for
// the image. The caller owns the bitmap.
HBITMAP DecodePcx(PcxCursor& cursor);
HBITMAP DecodePcxMemory(const void* data, unsigned size);
// An RCDATA resource holding a PCX image.
HBITMAP LoadPcxResource(HINSTANCE module, HRSRC resource);

// Largest picture the decoder makes, in pixels (a 32-bit bitmap of 64 MB).
const unsigned kPcxMaxPixels = 16u * 1024u * 1024u;
