// The floating-point check of calculation tests must catch what it is there for: a 0/0, a 1/0
// and an overflow each fail the test and are named; a clean calculation passes.
#include <float.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "fpcheck.h"

namespace {

enum Fault { ZeroByZero, OneByZero, Overflow, InfMinusInf, Clean };

// Runs one operation between Begin and End with every exception masked, so that a processor
// that does trap reports through the flags as well; End clears the flags before it restores
// the control word.
void RunChecked(Fault fault)
{
    testkit::FpCheck check;
    check.Begin();
    _controlfp(_MCW_EM, _MCW_EM);
    volatile double zero = 0.0, one = 1.0, big = 1e308, inf = 1e308;
    volatile double r = 0;
    switch (fault)
    {
    case ZeroByZero: r = zero / zero; break;
    case OneByZero: r = one / zero; break;
    case Overflow: r = big * 10.0; break;
    case InfMinusInf: inf = inf * 10.0; _clearfp(); r = inf - inf; break;
    case Clean: r = (one + 2.5) / 7.0; break;
    }
    (void)r;
    check.End();
}

TEST(FpCheck, ZeroByZeroFailsAsInvalid)
{
    EXPECT_NONFATAL_FAILURE(RunChecked(ZeroByZero), "floating-point fault flags raised: invalid");
}

TEST(FpCheck, OneByZeroFailsAsZeroDivide)
{
    EXPECT_NONFATAL_FAILURE(RunChecked(OneByZero), "floating-point fault flags raised: zero-divide");
}

TEST(FpCheck, OverflowFails)
{
    EXPECT_NONFATAL_FAILURE(RunChecked(Overflow), "overflow");
}

TEST(FpCheck, InfinityMinusInfinityFailsAsInvalid)
{
    EXPECT_NONFATAL_FAILURE(RunChecked(InfMinusInf), "invalid");
}

TEST(FpCheck, ACleanCalculationPasses)
{
    RunChecked(Clean);
}

TEST(FpCheck, BeginSetsTheProgramsControlWord)
{
    unsigned before = _controlfp(0, 0);
    testkit::FpCheck check;
    check.Begin();
    unsigned word = _controlfp(0, 0) & _MCW_EM;
    check.End();
    EXPECT_EQ(word & (_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_UNDERFLOW), 0u);
    EXPECT_EQ(word & _EM_INEXACT, (unsigned)_EM_INEXACT);
    EXPECT_EQ(_controlfp(0, 0) & _MCW_EM, before & _MCW_EM);
}

TEST(FpCheck, FlagNames)
{
    EXPECT_EQ(testkit::FpFlagNames(0), "");
    EXPECT_EQ(testkit::FpFlagNames(_SW_INVALID | _SW_OVERFLOW), "invalid, overflow");
    EXPECT_EQ(testkit::FpFlagNames(_SW_UNDERFLOW | _SW_INEXACT), "");
}

}  // namespace
