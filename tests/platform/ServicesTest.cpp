/*
 * Checks path joining, the choice of language, the switches in the environment, warnings, traces
 * and the crash report. Most tests set variables in their own process and ask again at once, so an
 * answer kept from the first call would fail them. Code whose output matters, or that ends the
 * program, runs in a rig::Process, and wait() hands back its output and status.
 */
#include "Support.h"

#include "VYRAbendInfo.h"
#include "VYRApplication.h"
#include "VYRServices.h"
#include "VYRTrace.h"

TEST(Services, PathsGetExactlyOneSeparator)
{
    // A null directory adds nothing, so "/b" keeps its own slash, while an empty name still gets
    // the separator: "a" and "" give "a/".
    const char* cases[][3] = {
        {"a", "b", "a/b"}, {"a//", "/b", "a/b"}, {"/", "b", "/b"}, {"a", "", "a/"}, {nullptr, "/b", "/b"}};
    for (const auto& [directory, name, joined] : cases)
        EXPECT_EQ(VYRMakePath(directory, name), joined);
}

TEST(Services, TheLanguageComesFromTheLocaleVariables)
{
    unsetenv("LC_MESSAGES");
    // An empty LC_ALL has to count as unset, or the LANG values below would decide nothing.
    setenv("LC_ALL", "", 1);
    // Only the whole language code counts: "kok_IN" starts with "ko" and still falls back to
    // English. Encoding and modifier are ignored, but the country tells the two Chinese apart.
    const char* cases[][2] = {{"C", "English"},
                              {"ja_JP.eucJP", "Japanese"},
                              {"zh_CN.UTF-8", "Simplified_Chinese"},
                              {"zh_TW", "Traditional_Chinese"},
                              {"ko", "Korean"},
                              {"kok_IN", "English"},
                              {"fr@euro", "French"}};
    for (const auto& [locale, language] : cases) {
        VYRPutEnv("LANG=" + VYRString(locale));
        EXPECT_STREQ(ComputeLang(), language);
    }
    // LANG still holds "fr@euro" from the last round, so Russian shows that LC_ALL wins.
    VYRPutEnv("LC_ALL=ru_RU");
    EXPECT_STREQ(ComputeLang(), "Russian");
}

TEST(Services, SwitchesAreOffUntilTheEnvironmentSetsThem)
{
    const std::pair<const char*, int (*)()> switches[] = {
        {"VYR_DEVELOPMENT_STAGE", [] { return VYRDevelopmentStage(0); }},
        {"VYR_BATCH_MODE", VYRSysGetBatchMode},
        {"VYR_START_MODE", VYRApplicationStartMode},
        {"VYR_APPLICATION_LOCKED", VYRApplicationIsLocked},
    };
    for (const auto& [variable, query] : switches) {
        EXPECT_FALSE(query()) << variable;
        setenv(variable, "2", 1);
        EXPECT_TRUE(query()) << variable;
    }
    // The loop has left VYR_BATCH_MODE at "2", which selects this mode.
    EXPECT_EQ(VYRSysGetBatchMode(), VYRBatchWithoutDisplay);
}

TEST(Services, WarningsAndTracesGoOnlyWhereTheyAreAskedFor)
{
    const auto report = [] {
        const VYRUnicodeString text = "Disk full";
        VYRSysErrLogExPopUpWarning(&text, VYRSysErrLogWarning);
        VYRTrace("Grid").Print("solved");
    };
    EXPECT_EQ(rig::Process(report).wait().output, "");
    // The warning goes to the log file alone, so the output holds nothing but the trace.
    EXPECT_EQ(rig::Process(report, {{"VYR_ERROR_LOG", scratch("log")}, {"VYR_TRACE", "Icons:Grid"}}).wait().output,
              "Grid: solved\n");
    EXPECT_EQ(rig::readFile(scratch("log")), "Warning: Disk full\n");
}

TEST(Services, ATraceIsOnWhenItsNameIsOneOfTheListed)
{
    // Names are compared whole between colons: "Gri:d" lists two names and neither is "Grid".
    // Empty entries match nothing.
    const std::pair<const char*, bool> cases[] = {{"Grid", true},        {"Icons:Grid", true}, {"::Grid:", true},
                                                  {"Grid::Icons", true}, {"Grids", false},     {"Gri:d", false},
                                                  {":", false},          {"", false},          {"Icons:", false}};
    for (const auto& [list, active] : cases) {
        setenv("VYR_TRACE", list, 1);
        EXPECT_EQ(VYRTrace("Grid").IsActive(), active) << list;
    }
    unsetenv("VYR_TRACE");
}

TEST(Services, AFatalErrorWritesTheCrashReport)
{
    struct Section : VYRAbendInfo {
        // The limit of 2 cuts the three lines of Dump() to "one" and "two" in the report.
        Section() : VYRAbendInfo(6) { SetInformationSpecs(6, "EVENTS", 2); }
        const char* Dump() override { return "one\ntwo\nthree\n"; }
    };
    const auto outcome = rig::Process([] {
                             const Section section;
                             // A deleted section must drop out of the report, which is why EVENTS
                             // is expected once and not twice.
                             delete new Section;
                             VYRFatalError("Broken", nullptr, nullptr, nullptr, "File.cpp", 12);
                         }).wait();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "Fatal error: Broken (File.cpp:12)\n--- EVENTS ---\none\ntwo\n");
}
