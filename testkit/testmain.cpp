// Main of every test program: GoogleTest, no error boxes that would wait for a click.
//
// A test named ChildProgram_<what it does> is no test of its own: it is the other program of
// a test that starts this program again with a filter naming just that child (for example
// --gtest_filter=LockHolder.ChildProgram_HoldsTheLockUntilReleased). Any run whose filter
// does not name a child leaves the children out.
#include <windows.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

int main(int argc, char** argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    testing::InitGoogleTest(&argc, argv);
    std::string filter = testing::GTEST_FLAG(filter);
    // A child runs whole, whatever shard of its parent started it.
    if (filter.find("ChildProgram_") != std::string::npos)
    {
        _putenv("GTEST_TOTAL_SHARDS=");
        _putenv("GTEST_SHARD_INDEX=");
    }
    else
        testing::GTEST_FLAG(filter) = filter + (filter.find('-') == std::string::npos ? "-" : ":") + "*.ChildProgram_*";
    return RUN_ALL_TESTS();
}
