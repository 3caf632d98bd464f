// Order of room numbers.
#include <gtest/gtest.h>

#include "porovnat_CM.h"
#include "porovnat_CTS.h"
#include "stream_test_util.h"

namespace {

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

struct Case
{
    const char* a;
    const char* b;
    int order;  // sign of the comparison of a with b
};

}  // namespace

using PorovnatTest = StreamTest;

TEST_F(PorovnatTest, RoomNumbers)
{
    const Case cases[] = {
        {"9", "10", -1},     {"10", "9", 1},      {"010", "10", -1},   {"05", "5", -1},    {"12", "12a", -1},
        {"12a", "12b", -1},  {"12ab", "12cb", 0}, {"12č", "12a", -1},  {"A1", "B1", -1},   {"1", "A", -1},
        {"12a", "12a", 0},   {"101", "11", 1},    {"99999999999999999999", "100000000000000000000", -1},
        {"4294967297", "1", 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Sign(PorovnatCM(c.a, c.b)), c.order) << c.a << " : " << c.b;
        EXPECT_EQ(Sign(PorovnatCM(c.b, c.a)), -c.order) << c.b << " : " << c.a;
    }
    EXPECT_EQ(tracecapture::Take(), "");
}

TEST_F(PorovnatTest, BadRoomNumbersCompareEqualWithATrace)
{
    const Case cases[] = {{"0", "0", 0}, {"00", "00", 0}, {"0", "05", 0}, {nullptr, "1", 0}, {"1", nullptr, 0}};
    for (const Case& c : cases) EXPECT_EQ(PorovnatCM(c.a, c.b), 0);
    std::string traces = tracecapture::Take();
    EXPECT_NE(traces.find("PorovnatCM(): jeden z parametru neobsahuje validni cislo!"), std::string::npos) << traces;
    EXPECT_NE(traces.find("PorovnatCM(): nektery z parametru je nullptr!"), std::string::npos) << traces;
}

TEST_F(PorovnatTest, RoomNumberWithOrdinal)
{
    const Case cases[] = {
        {"12-3", "12-10", -1}, {"12a-1", "12-5", 1}, {"12-x", "12-0", 0},
        {"12--3", "12-3", 0},  {"9-7", "10-1", -1},  {"12-3-9", "12-3-1", 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Sign(PorovnatCTS(c.a, c.b)), c.order) << c.a << " : " << c.b;
        EXPECT_EQ(Sign(PorovnatCTS(c.b, c.a)), -c.order) << c.b << " : " << c.a;
    }
    EXPECT_EQ(tracecapture::Take(), "");
    EXPECT_EQ(PorovnatCTS("12", "12-1"), 0);
    EXPECT_NE(tracecapture::Take().find("PorovnatCTS(): nektery z parametru neni ve formatu CM-nn!"), std::string::npos);
    EXPECT_EQ(PorovnatCTS(nullptr, "12-1"), 0);
    EXPECT_NE(tracecapture::Take().find("PorovnatCTS(): nektery z parametru je NULL!"), std::string::npos);
}
