// Values inside object bodies: doubles, strings, and the forms of the DOS-era files.
#include <string.h>
#include <gtest/gtest.h>

#include "commdef.h"
#include "idstream.h"
#include "stream_test_util.h"

namespace {

class ValuesTest : public StreamTest
{
protected:
    CIdStream s;
    // Opens a file holding exactly these bytes for reading.
    void OpenBytes(const Bytes& bytes)
    {
        std::string path = PathOf("values.bin");
        WriteFileBytes(path, bytes);
        ASSERT_TRUE(s.Open(path.c_str(), "rb"));
        tracecapture::Take();
    }
    void TearDown() override
    {
        if (s.HFile) s.Close2();
        StreamTest::TearDown();
    }
};

Bytes DoubleBytes(unsigned long long bits)
{
    Bytes b;
    for (int i = 0; i < 8; i++) b.push_back((unsigned char)(bits >> (8 * i)));
    return b;
}

}  // namespace

TEST_F(ValuesTest, Real48Fixtures)
{
    struct
    {
        Bytes bytes;
        double value;
    } cases[] = {
        {{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, 1.0},
        {{0x82, 0x00, 0x00, 0x00, 0x00, 0x80}, -2.0},
        {{0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}, 0.0},       // exponent 0: zero whatever follows
        {{0x83, 0x00, 0x00, 0x00, 0x00, 0x40}, 6.0},       // 2^2 * 1.5
        {{0x7F, 0x00, 0x00, 0x00, 0x00, 0x00}, 0.25},
        {{0x87, 0x00, 0x00, 0x00, 0x00, 0x48}, 100.0},     // 2^6 * 1.5625
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, NoValue},   // about -1.7e38: the old programs' missing value
    };
    Bytes all;
    for (auto& c : cases) all.insert(all.end(), c.bytes.begin(), c.bytes.end());
    OpenBytes(all);
    for (auto& c : cases)
    {
        double value = 12345.0;
        ASSERT_TRUE(s.ReadReal48(value)) << Hex(c.bytes);
        EXPECT_EQ(value, c.value) << Hex(c.bytes);
    }
    double value = 1.0;
    EXPECT_FALSE(s.ReadReal48(value));  // end of the file
    EXPECT_EQ(s.Status, 4);
    EXPECT_NE(tracecapture::Take().find("Chyba pri cteni ze souboru. Chyba: ("), std::string::npos);
}

TEST_F(ValuesTest, DosNumbers)
{
    OpenBytes({0xFF, 0xFF, 0x34, 0x12, 0x80});
    int value = 0;
    ASSERT_TRUE(s.ReadByte(value));
    EXPECT_EQ(value, 255);
    ASSERT_TRUE(s.ReadShortInt(value));
    EXPECT_EQ(value, -1);
    ASSERT_TRUE(s.ReadWord(value));
    EXPECT_EQ(value, 0x1234);
    ASSERT_TRUE(s.ReadShortInt(value));
    EXPECT_EQ(value, -128);
    EXPECT_FALSE(s.ReadWord(value));
    EXPECT_EQ(s.Status, 4);
}

TEST_F(ValuesTest, DosTextsBecomeCodePage1250)
{
    // A 21-byte field with "č", "a", "°" and an unused rest; then a field with a box-drawing
    // byte; then a short string "Příliš žluťoučký kůň úpěl ďábelské ódy" in Kamenický.
    Bytes field = {3, 0x87, 0x61, 0xF8};
    field.resize(21, 0x20);
    Bytes box = {2, 0xC4, 0x41, 0x00, 0x00};
    Bytes phrase = {'P', 0xA9, 0xA1, 'l', 'i', 0xA8, ' ', 0x91, 'l', 'u', 0x9F, 'o', 'u', 0x87, 'k', 0x98, ' ',
                    'k', 0x96, 0xA4, ' ', 0xA3, 'p', 0x88, 'l', ' ', 0x83, 0xA0, 'b', 'e', 'l', 's', 'k', 0x82,
                    ' ', 0xA2, 'd', 'y'};
    Bytes upper = {0x80, 0x85, 0x86, 0x89, 0x8A, 0x8B, 0x8E, 0x8F, 0x90, 0x92, 0x95, 0x97, 0x99, 0x9A,
                   0x9B, 0x9C, 0x9D, 0x9E, 0xA5, 0xA6, 0xA7, 0xAB};
    Bytes all = field;
    all.insert(all.end(), box.begin(), box.end());
    all.push_back((unsigned char)phrase.size());
    all.insert(all.end(), phrase.begin(), phrase.end());
    all.push_back((unsigned char)upper.size());
    all.insert(all.end(), upper.begin(), upper.end());
    OpenBytes(all);

    char text[64];
    ASSERT_TRUE(s.ReadDosString(text, 21));
    EXPECT_EQ(Hex(Bytes(text, text + strlen(text))), "E8 61 B0 ");
    ASSERT_TRUE(s.ReadDosString(text, 5));
    EXPECT_EQ(Hex(Bytes(text, text + strlen(text))), "C4 41 ");
    CString converted;
    ASSERT_TRUE(s.ReadDosShortString(converted));
    EXPECT_EQ(std::string(converted), "Příliš žluťoučký kůň úpěl ďábelské ódy");
    ASSERT_TRUE(s.ReadDosShortString(text, sizeof(text)));
    EXPECT_EQ(std::string(text), "ČĎŤĚĹÍÄÁÉŽÓÚÖÜŠĽÝŘŇŮÔŔ");
}

// Magnitudes from 1e200 on are beyond every quantity of the model (their product would
// overflow): they become NoValue; a value just below stays.
TEST_F(ValuesTest, HugeMagnitudeFromAFileBecomesNoValue)
{
    const double values[] = {1e200, -1e250, 1.7e308, 9.9e199};
    const double expected[] = {NoValue, NoValue, NoValue, 9.9e199};
    Bytes all;
    for (double v : values)
    {
        unsigned long long bits;
        memcpy(&bits, &v, 8);
        Bytes b = DoubleBytes(bits);
        all.insert(all.end(), b.begin(), b.end());
    }
    OpenBytes(all);
    for (double e : expected)
    {
        double value = 0.0;
        ASSERT_TRUE(s.Read(&value, 8));
        EXPECT_EQ(value, e);
    }
}

// A subnormal number from a file would trap on the program's unmasked underflow exception
// the moment it is loaded: it reads as zero. Zero itself and the smallest normal number stay.
TEST_F(ValuesTest, SubnormalFromAFileReadsAsZero)
{
    Bytes all;
    const unsigned long long patterns[] = {
        0x0000000000000001ull,  // the smallest subnormal
        0x800FFFFFFFFFFFFFull,  // the largest negative subnormal
        0x0008000000000000ull,  // a subnormal with only the top fraction bit
        0x0000000000000000ull,  // +0
        0x0010000000000000ull,  // the smallest normal number, about 2.2e-308
    };
    for (unsigned long long p : patterns)
    {
        Bytes b = DoubleBytes(p);
        all.insert(all.end(), b.begin(), b.end());
    }
    OpenBytes(all);
    for (int i = 0; i < 4; i++)
    {
        double value = 1.0;
        ASSERT_TRUE(s.Read(&value, 8));
        EXPECT_EQ(value, 0.0) << i;
    }
    unsigned long long bits = 0;
    double value = 0.0;
    ASSERT_TRUE(s.Read(&value, 8));
    memcpy(&bits, &value, 8);
    EXPECT_EQ(bits, 0x0010000000000000ull);
}

TEST_F(ValuesTest, NaNAndInfinityFromAFileBecomeNoValue)
{
    Bytes all;
    const unsigned long long patterns[] = {
        0x7FF8000000000000ull,  // quiet NaN
        0x7FF0000000000001ull,  // signalling NaN: must not even be loaded into the FPU
        0xFFF8000000000000ull,  // negative quiet NaN
        0x7FF0000000000000ull,  // +infinity
        0x4004000000000000ull,  // 2.5
    };
    for (unsigned long long p : patterns)
    {
        Bytes b = DoubleBytes(p);
        all.insert(all.end(), b.begin(), b.end());
    }
    OpenBytes(all);
    const double expected[] = {NoValue, NoValue, NoValue, NoValue, 2.5};
    for (double e : expected)
    {
        double value = 0.0;
        ASSERT_TRUE(s.Read(&value, 8));
        EXPECT_EQ(value, e);
    }
}

TEST_F(ValuesTest, DoubleOfAWrongWidthFailsWithoutStoppingTheStream)
{
    OpenBytes(DoubleBytes(0x4004000000000000ull));
    double value = 0.0;
    EXPECT_FALSE(s.Read(&value, 4));
    EXPECT_EQ(s.Status, 0);
    EXPECT_NE(tracecapture::Take().find("Chybna velikost v CIdStream::Read(double *buffer, WORD len); len=4"),
              std::string::npos);
    ASSERT_TRUE(s.Read(&value, 8));
    EXPECT_EQ(value, 2.5);
}

TEST_F(ValuesTest, ShortStringIsCutToItsBufferAndTheRestSkipped)
{
    Bytes bytes = {10, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 0x2A, 0x00};
    OpenBytes(bytes);
    char buffer[6];
    ASSERT_TRUE(s.ReadShortString(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "01234");
    EXPECT_NE(tracecapture::Take().find("Prekrocena delka retezce. Retezec nebude nacten cely."), std::string::npos);
    EXPECT_EQ(s.Status, 0);
    WORD next = 0;
    ASSERT_TRUE(s.Read(&next, 2));
    EXPECT_EQ(next, 0x2A);
}

TEST_F(ValuesTest, StringLongerThanItsBufferStopsTheStream)
{
    Bytes bytes = {0x2C, 0x01};  // 300 characters
    bytes.resize(2 + 300, 'x');
    OpenBytes(bytes);
    char buffer[256];
    EXPECT_FALSE(s.ReadString(buffer, sizeof(buffer)));
    EXPECT_EQ(s.Status, 4);
    EXPECT_STREQ(buffer, "");
    EXPECT_NE(tracecapture::Take().find("Prekrocena delka retezce. Offset = 2"), std::string::npos);
}

TEST_F(ValuesTest, StringsRoundTrip)
{
    std::string path = PathOf("strings.bin");
    CString longText('ž', 40000);
    ASSERT_TRUE(s.Open(path.c_str(), "wb"));
    EXPECT_TRUE(s.WriteString(longText));
    EXPECT_TRUE(s.WriteString((const char*)nullptr));
    EXPECT_TRUE(s.WriteShortString("Kotelna č. 2"));
    ASSERT_TRUE(s.Close2());
    ASSERT_TRUE(s.Open(path.c_str(), "rb"));
    CString a, b, c;
    ASSERT_TRUE(s.ReadString(a));
    ASSERT_TRUE(s.ReadString(b));
    ASSERT_TRUE(s.ReadShortString(c));
    EXPECT_TRUE(a == longText);
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(std::string(c), "Kotelna č. 2");
    EXPECT_FALSE(s.ReadString(a));  // end of the file
    EXPECT_NE(tracecapture::Take().find("Neocekavany konec souboru"), std::string::npos);
}
