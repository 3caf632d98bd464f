// Floating-point faults made visible (header only).
//
// The program unmasks the invalid-operation, zero-divide, overflow and underflow exceptions, so
// such faults trap. Where Wine runs through the 32-bit user-mode emulator no trap arrives, but
// the status word keeps its flags. So a calculation test sets the program's control word,
// clears the status before it runs and fails when invalid, zero-divide or overflow is set
// afterwards; that check, not the trap, is the proof.
//
//   testkit::FpCheck check;            // or derive the fixture from testkit::FpCheckedTest
//   check.Begin();                     // control word of the program, status cleared
//   ... calculation ...
//   check.End();                       // a test failure naming the flags that were raised
#pragma once
#include <float.h>
#include <gtest/gtest.h>

#include <string>

// The status bits of _statusfp/_clearfp (the same bits as the exception masks); this tool
// chain's float.h lacks the names.
#ifndef _SW_INVALID
#define _SW_INEXACT 0x00000001
#define _SW_UNDERFLOW 0x00000002
#define _SW_OVERFLOW 0x00000004
#define _SW_ZERODIVIDE 0x00000008
#define _SW_INVALID 0x00000010
#endif

namespace testkit {

// The status flags that count as a fault; underflow and inexact are ordinary results.
const unsigned FpFaultFlags = _SW_INVALID | _SW_ZERODIVIDE | _SW_OVERFLOW;

// "invalid, zero-divide, overflow" for the fault flags set in `status`; empty for none.
inline std::string FpFlagNames(unsigned status)
{
    std::string names;
    const struct
    {
        unsigned flag;
        const char* name;
    } flags[] = {{_SW_INVALID, "invalid"}, {_SW_ZERODIVIDE, "zero-divide"}, {_SW_OVERFLOW, "overflow"}};
    for (const auto& f : flags)
        if (status & f.flag)
        {
            if (!names.empty())
                names += ", ";
            names += f.name;
        }
    return names;
}

class FpCheck
{
public:
    // Unmasks invalid, zero-divide, overflow and underflow as the program does and clears the
    // status flags.
    void Begin()
    {
        _clearfp();
        m_saved = _controlfp(0, 0);
        _controlfp(_MCW_EM & ~(_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_UNDERFLOW), _MCW_EM);
        m_active = true;
    }
    // Adds a test failure when a fault flag was raised since Begin; restores the control word.
    void End()
    {
        if (!m_active)
            return;
        m_active = false;
        unsigned status = _clearfp();
        _controlfp(m_saved, _MCW_EM);
        if (status & FpFaultFlags)
            ADD_FAILURE() << "floating-point fault flags raised: " << FpFlagNames(status);
    }
    // The fault flags raised so far, without ending the check.
    static unsigned Raised() { return _statusfp() & FpFaultFlags; }

private:
    unsigned m_saved = 0;
    bool m_active = false;
};

// A fixture whose every test runs under the check.
class FpCheckedTest : public ::testing::Test
{
protected:
    void SetUp() override { m_fpCheck.Begin(); }
    void TearDown() override { m_fpCheck.End(); }
    FpCheck m_fpCheck;
};

}  // namespace testkit
