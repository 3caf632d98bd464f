#include "KalmeroPCX.h"

#include <stdint.h>
#include <string.h>

#include <vector>

#include "trace.h"

namespace {

const unsigned kHeaderSize = 128;
const unsigned char kManufacturer = 10;
const unsigned char kPaletteMarker = 12;

unsigned Word(const unsigned char* p) { return p[0] | (p[1] << 8); }

struct PcxHeader
{
    unsigned encoding;
    unsigned bits;       // per pixel and plane
    unsigned planes;
    unsigned bytesPerLine;  // per plane
    int width;
    int height;
    unsigned char palette16[48];
};

// The supported variants; false (with the error trace the variant deserves) otherwise.
bool CheckVariant(unsigned bits, unsigned planes)
{
    if (bits == 1 && planes > 4) {
        TRACE_ERROR("Can't handle image with more than 4 planes.");
        return false;
    }
    if ((bits == 2 || bits == 4) && planes == 3) {
        TRACE_ERROR("Can't handle more than 1 bit per pixel.");
        return false;
    }
    bool supported = (bits == 1 && planes >= 1) || ((bits == 2 || bits == 4) && planes == 1) ||
                     (bits == 8 && (planes == 1 || planes == 3));
    if (!supported)
        TRACE_ERROR("Can't handle bits per pixel image with planes.");
    return supported;
}

// The run-length coded image data: a byte with both top bits set repeats the next byte as
// often as its low six bits say; any other byte stands for itself. Runs may cross lines.
class RleStream
{
public:
    RleStream(PcxCursor& cursor, uint64_t imageBytes, bool traced)
        : m_cursor(cursor), m_missing(imageBytes), m_run(0), m_value(0), m_traced(traced)
    {
    }

    // The next n bytes of the image; false when the data ended before them.
    bool Fill(unsigned char* out, unsigned n)
    {
        for (unsigned i = 0; i < n; i++) {
            while (m_run == 0) {
                unsigned char b = m_cursor.Read();
                if (m_cursor.overrun)
                    return false;
                if (b < 0xC0) {
                    m_run = 1;
                    m_value = b;
                    break;
                }
                unsigned count = b & 0x3F;
                m_value = m_cursor.Read();
                if (m_cursor.overrun)
                    return false;
                if (count > m_missing) {
                    if (m_traced)
                        TRACE_ERROR("Repeat count spans end of image.");
                    count = static_cast<unsigned>(m_missing);
                }
                m_run = count;
            }
            if (out)
                out[i] = m_value;
            m_run--;
            m_missing--;
        }
        return true;
    }

private:
    PcxCursor& m_cursor;
    uint64_t m_missing;  // bytes of the image not yet produced
    unsigned m_run;
    unsigned char m_value;
    bool m_traced;
};

void TraceShortData() { TRACE_ERROR("Error decoding pcx: Data end before the image does."); }

}  // namespace

HBITMAP DecodePcx(PcxCursor& cursor)
{
    TRACE_INFO("Decoding PCX.");
    if (cursor.Remaining() < kHeaderSize || cursor.position[0] != kManufacturer) {
        TRACE_ERROR("Error decoding pcx: Not a PCX file.");
        return NULL;
    }
    const unsigned char* h = cursor.position;
    PcxHeader header;
    header.encoding = h[2];
    header.bits = h[3];
    header.planes = h[65];
    header.bytesPerLine = Word(h + 66);
    // The corners are 16-bit words; a right or bottom edge before the left or top one gives
    // an empty image, refused below.
    header.width = static_cast<int>(Word(h + 8)) - static_cast<int>(Word(h + 4)) + 1;
    header.height = static_cast<int>(Word(h + 10)) - static_cast<int>(Word(h + 6)) + 1;
    memcpy(header.palette16, h + 16, sizeof(header.palette16));
    unsigned imageStart = cursor.Offset() + kHeaderSize;
    cursor.position += kHeaderSize;

    if (header.encoding != 1)
        TRACE_ERROR("File has unknown encoding scheme.");
    if (!CheckVariant(header.bits, header.planes))
        return NULL;
    if (header.width < 1 || header.height < 1) {
        TRACE_ERROR("Error decoding pcx: Bad image size " << header.width << " x " << header.height << ".");
        return NULL;
    }
    const int width = header.width, height = header.height;
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kPcxMaxPixels) {
        TRACE_ERROR("Error decoding pcx: Image too large " << width << " x " << height << ".");
        return NULL;
    }

    // At most 65535 bytes per plane and 4 planes: a line fits easily, the whole image may not.
    const unsigned bpl = header.bytesPerLine;
    const unsigned lineBytes = bpl * header.planes;
    const uint64_t imageBytes = static_cast<uint64_t>(lineBytes) * static_cast<uint64_t>(height);
    const bool palette256 = header.bits == 8 && header.planes == 1;
    // Two coded bytes give at most 63 image bytes; data that cannot hold the image are refused
    // before anything is decoded.
    uint64_t coded = cursor.Remaining();
    if (palette256)
        coded = coded > 769 ? coded - 769 : 0;
    if (imageBytes > coded * 63 / 2 + 63) {
        TraceShortData();
        return NULL;
    }

    RGBQUAD palette[256];
    memset(palette, 0, sizeof(palette));
    for (int i = 0; i < 16; i++) {
        palette[i].rgbRed = header.palette16[3 * i];
        palette[i].rgbGreen = header.palette16[3 * i + 1];
        palette[i].rgbBlue = header.palette16[3 * i + 2];
    }
    if (palette256) {
        // The 256-colour palette follows the image data: a first pass finds where they end.
        RleStream skip(cursor, imageBytes, false);
        for (int y = 0; y < height; y++) {
            if (!skip.Fill(NULL, lineBytes)) {
                TraceShortData();
                return NULL;
            }
        }
        if (cursor.Read() != kPaletteMarker)
            TRACE_ERROR("Bad color map signature.");
        for (int i = 0; i < 256; i++) {
            palette[i].rgbRed = cursor.Read();
            palette[i].rgbGreen = cursor.Read();
            palette[i].rgbBlue = cursor.Read();
        }
        if (cursor.overrun) {
            TraceShortData();
            return NULL;
        }
        cursor.position = cursor.start + imageStart;
    }

    BITMAPINFO info;
    memset(&info, 0, sizeof(info));
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (!bitmap || !bits) {
        TRACE_ERROR("Error decoding pcx: No bitmap of " << width << " x " << height << ".");
        if (bitmap)
            DeleteObject(bitmap);
        return NULL;
    }

    std::vector<unsigned char> line(lineBytes ? lineBytes : 1);
    RleStream data(cursor, imageBytes, true);
    unsigned char* row = static_cast<unsigned char*>(bits);
    for (int y = 0; y < height; y++, row += static_cast<size_t>(width) * 4) {
        if (!data.Fill(line.data(), lineBytes)) {
            TraceShortData();
            DeleteObject(bitmap);
            return NULL;
        }
        // Pixels the line has no bytes for (bytes per line too small for the width) stay
        // colour 0: nothing is read beyond the line.
        for (int x = 0; x < width; x++) {
            unsigned char* pixel = row + 4 * x;
            unsigned char red = 0, green = 0, blue = 0;
            if (header.bits == 8 && header.planes == 3) {
                if (static_cast<unsigned>(x) < bpl) {
                    red = line[x];
                    green = line[bpl + x];
                    blue = line[2 * bpl + x];
                }
            } else {
                unsigned index = 0;
                if (header.planes == 1) {
                    unsigned bitPos = static_cast<unsigned>(x) * header.bits;
                    unsigned byte = bitPos / 8;
                    if (byte < bpl) {
                        unsigned shift = 8 - header.bits - bitPos % 8;
                        index = (line[byte] >> shift) & ((1u << header.bits) - 1);
                    }
                } else {
                    unsigned byte = static_cast<unsigned>(x) / 8;
                    if (byte < bpl) {
                        unsigned shift = 7 - static_cast<unsigned>(x) % 8;
                        for (unsigned k = 0; k < header.planes; k++)
                            if ((line[k * bpl + byte] >> shift) & 1)
                                index |= 1u << k;
                    }
                }
                red = palette[index].rgbRed;
                green = palette[index].rgbGreen;
                blue = palette[index].rgbBlue;
            }
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
            pixel[3] = 255;
        }
    }
    GdiFlush();
    return bitmap;
}

HBITMAP DecodePcxMemory(const void* data, unsigned size)
{
    PcxCursor cursor(data, size);
    return DecodePcx(cursor);
}

HBITMAP LoadPcxResource(HINSTANCE module, HRSRC resource)
{
    if (!resource)
        return NULL;
    HGLOBAL handle = LoadResource(module, resource);
    const void* data = handle ? LockResource(handle) : NULL;
    if (!data)
        return NULL;
    return DecodePcxMemory(data, SizeofResource(module, resource));
}
