#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "commdef.h"

TEST(Commdef, OutsideNumbersBecomeNoValue)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct { double in, out; } cases[] = {
        {nan, NoValue}, {inf, NoValue}, {-inf, NoValue}, {1e305, NoValue},
        {12.5, 12.5}, {0.0, 0.0}, {-3.0, -3.0}, {NoValue, NoValue},
    };
    for (auto& c : cases)
        EXPECT_EQ(SanitizeDouble(c.in), c.out) << c.in;
}

TEST(Commdef, NoValueIsRecognisedWithoutOrderedNaNCompare)
{
    EXPECT_TRUE(IsNoValue(NoValue));
    EXPECT_FALSE(IsNoValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(IsNoValue(-1.5e38));
    EXPECT_FALSE(IsNoValue(0.0));
}
