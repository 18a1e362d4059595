/*
 * Starts the tests, running a lone test in this very process and giving each of several a child
 * process of its own. The listener decides by the number of selected tests. The parent starts this
 * same program once per test with a filter, adds up the failures and exits before RUN_ALL_TESTS()
 * reaches a test; the child finds one test selected and goes on to run it.
 */
#include "rig/Process.h"

#include <gtest/gtest.h>

#include <filesystem>

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

namespace {

/// A process holds one application, so when several tests are asked for each gets a process of its own.
class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override
    {
        // A child's filter is one full test name, so it counts 1 and starts no children again. Its
        // environment has to change here, before a test body can read it.
        if (tests.test_to_run_count() <= 1) {
            isolateSettings();
            return;
        }
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s)
            for (int t = 0; t < tests.GetTestSuite(s)->total_test_count(); ++t)
                if (const testing::TestInfo& test = *tests.GetTestSuite(s)->GetTestInfo(t); test.should_run())
                    failed += !passes(std::string(test.test_suite_name()) + "." + test.name());
        printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        // The guard that main() set up is still in force at this point, so it is lifted before
        // exit().
        rig::allowExit();
        exit(failed ? 1 : 0);
    }

    static void isolateSettings()
    {
        setenv("HOME", rig::scratchFolder().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (rig::scratchFolder() + "/config").c_str(), 1);
        unsetenv("DISPLAY");
    }

    static bool passes(const std::string& name)
    {
        const auto outcome =
            rig::Process({std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + name}).wait();
        printf("%s %s\n%s", outcome.status ? "FAILED" : "passed", name.c_str(),
               outcome.status ? outcome.output.c_str() : "");
        return outcome.status == 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    rig::guardAgainstEarlyExit();
    const int status = RUN_ALL_TESTS();
    rig::allowExit();
    return status;
}
