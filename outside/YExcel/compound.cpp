// The compound file (version 3, 512-byte sectors) around the Workbook stream:
//   header | Workbook stream sectors | directory sector | FAT sectors | DIFAT sectors
// The stream is kept at 4096 bytes or more so that it lives in ordinary sectors and the
// file needs no mini stream; readers stop at the last sheet's EOF record, the zeros after
// it are never read.
#include "yexcel_internal.h"

#include <cstring>

namespace yexcel {
namespace {

const uint32_t kFreeSect = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD,
               kDifSect = 0xFFFFFFFC, kNoStream = 0xFFFFFFFF;
const size_t kSector = 512;
const size_t kMiniStreamCutoff = 4096;
const uint32_t kIdsPerSector = kSector / 4;
const uint32_t kHeaderDifat = 109;

void Put16(unsigned char* p, unsigned v) { p[0] = (unsigned char)v; p[1] = (unsigned char)(v >> 8); }
void Put32(unsigned char* p, uint32_t v) { Put16(p, v & 0xFFFF); Put16(p + 2, v >> 16); }

void DirectoryEntry(unsigned char* e, const wchar_t* name, unsigned type, uint32_t child,
                    uint32_t start, uint32_t size)
{
    size_t n = 0;
    for (; name[n]; ++n)
        Put16(e + 2 * n, name[n]);
    Put16(e + 0x40, (unsigned)(2 * (n + 1)));
    e[0x42] = (unsigned char)type;
    e[0x43] = 1;  // black: a tree of one node
    Put32(e + 0x44, kNoStream);
    Put32(e + 0x48, kNoStream);
    Put32(e + 0x4C, child);
    Put32(e + 0x74, start);
    Put32(e + 0x78, size);
}

uint32_t CeilDiv(uint32_t a, uint32_t b) { return (a + b - 1) / b; }

}  // namespace

std::vector<unsigned char> BuildCompoundFile(std::vector<unsigned char> workbook)
{
    if (workbook.size() < kMiniStreamCutoff)
        workbook.resize(kMiniStreamCutoff, 0);
    const uint32_t streamSize = (uint32_t)workbook.size();
    const uint32_t streamSectors = CeilDiv(streamSize, kSector);

    // The FAT must also map its own sectors and those of the DIFAT: grow both until they fit.
    uint32_t fatSectors = 0, difatSectors = 0;
    for (;;) {
        uint32_t total = streamSectors + 1 + fatSectors + difatSectors;
        uint32_t needFat = CeilDiv(total, kIdsPerSector);
        uint32_t needDifat = needFat > kHeaderDifat ? CeilDiv(needFat - kHeaderDifat, kIdsPerSector - 1) : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const uint32_t dirSector = streamSectors;
    const uint32_t firstFat = dirSector + 1;
    const uint32_t firstDifat = firstFat + fatSectors;
    const uint32_t totalSectors = firstDifat + difatSectors;

    std::vector<unsigned char> file((size_t)(totalSectors + 1) * kSector, 0);
    auto sector = [&](uint32_t i) { return file.data() + (size_t)(i + 1) * kSector; };

    // Header.
    unsigned char* h = file.data();
    static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(h, signature, 8);
    Put16(h + 0x18, 0x003E);  // minor version
    Put16(h + 0x1A, 0x0003);  // major version 3
    Put16(h + 0x1C, 0xFFFE);  // little-endian
    Put16(h + 0x1E, 9);       // 512-byte sectors
    Put16(h + 0x20, 6);       // 64-byte mini sectors
    Put32(h + 0x2C, fatSectors);
    Put32(h + 0x30, dirSector);
    Put32(h + 0x38, (uint32_t)kMiniStreamCutoff);
    Put32(h + 0x3C, kEndOfChain);  // no mini FAT
    Put32(h + 0x40, 0);
    Put32(h + 0x44, difatSectors ? firstDifat : kEndOfChain);
    Put32(h + 0x48, difatSectors);
    for (uint32_t i = 0; i < kHeaderDifat; ++i)
        Put32(h + 0x4C + 4 * i, i < fatSectors ? firstFat + i : kFreeSect);

    // The stream.
    std::memcpy(sector(0), workbook.data(), workbook.size());

    // Directory: the root storage and its one stream; the other two slots stay unused.
    unsigned char* dir = sector(dirSector);
    DirectoryEntry(dir, L"Root Entry", 5, 1, kEndOfChain, 0);
    DirectoryEntry(dir + 128, L"Workbook", 2, kNoStream, 0, streamSize);
    for (int i = 2; i < 4; ++i) {
        Put32(dir + 128 * i + 0x44, kNoStream);
        Put32(dir + 128 * i + 0x48, kNoStream);
        Put32(dir + 128 * i + 0x4C, kNoStream);
    }

    // FAT.
    auto setFat = [&](uint32_t i, uint32_t v) {
        Put32(sector(firstFat + i / kIdsPerSector) + 4 * (i % kIdsPerSector), v);
    };
    for (uint32_t i = 0; i < fatSectors * kIdsPerSector; ++i)
        setFat(i, kFreeSect);
    for (uint32_t i = 0; i < streamSectors; ++i)
        setFat(i, i + 1 < streamSectors ? i + 1 : kEndOfChain);
    setFat(dirSector, kEndOfChain);
    for (uint32_t i = 0; i < fatSectors; ++i)
        setFat(firstFat + i, kFatSect);
    for (uint32_t i = 0; i < difatSectors; ++i)
        setFat(firstDifat + i, kDifSect);

    // DIFAT sectors: the FAT sectors beyond the header's 109, 127 a sector, chained.
    for (uint32_t d = 0; d < difatSectors; ++d) {
        unsigned char* p = sector(firstDifat + d);
        for (uint32_t k = 0; k < kIdsPerSector - 1; ++k) {
            uint32_t fat = kHeaderDifat + d * (kIdsPerSector - 1) + k;
            Put32(p + 4 * k, fat < fatSectors ? firstFat + fat : kFreeSect);
        }
        Put32(p + 4 * (kIdsPerSector - 1), d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
    }
    return file;
}

}  // namespace yexcel
