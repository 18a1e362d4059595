/*
 * Checks that settings outlive the program that wrote them, also when two programs save, a save
 * breaks off, the file is damaged or administrators set values and locks. Writers mostly run in
 * child processes through run(), which saves at the end; the test then reads the result through
 * its own repository. Expectations inside a child count through its exit status, hence the
 * Succeeded() checks around them.
 */
#include "Support.h"

#include "VYRSettingRepository.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using testing::ElementsAre;

namespace {

VYRSettingRepository& repository()
{
    return *VYRSettingRepository::GetRepository("Test");
}

std::string ownFile()
{
    return scratch("config/VYRDialog/Test.VYRSettings");
}

// Gives -1 when the read fills nothing, so the tests never store -1 under a key they read this
// way.
int number(const char* key)
{
    int value = -1;
    repository().ReadSetting(key, &value);
    return value;
}

// A negative result means that the write was refused, as for a locked key.
long put(const char* key, int value)
{
    return repository().WriteSetting(key, &value);
}

VYRSettingInfo infoOf(const char* key)
{
    VYRSettingInfo info;
    EXPECT_EQ(repository().GetInfo(key, &info), 0);
    return info;
}

char lockOf(const char* key)
{
    // The '?' shows up in the comparison if GetLock() leaves the state untouched.
    char state = '?';
    infoOf(key).GetLock(state);
    return state;
}

std::string originOf(const char* key)
{
    VYRString* origin = nullptr;
    infoOf(key).GetOrigineValue(origin);
    // The string now belongs to the caller, so the unique_ptr deletes it. Only the last folder of
    // the path is kept, "company" for instance.
    return std::filesystem::path(std::unique_ptr<VYRString>(origin)->str()).filename();
}

/// One run of a program that saves at its end.
rig::Outcome run(const std::function<void()>& work, const rig::Environment& environment = {})
{
    return rig::Process(
               [&] {
                   work();
                   repository().SaveRepository();
               },
               environment)
        .wait();
}

/// Makes the disk full in the middle of the next save.
void outgrowTheDisk()
{
    // 5000 numbers take at least 5000 bytes as text, well over the limit of 1000 set below.
    const std::vector<int> many(5000, 1);
    repository().WriteSetting("many", many.data(), many.size());
    // A write beyond the limit raises SIGXFSZ, which ends a process by default, so callers choose
    // their handler first. The hard limit drops too and an ordinary process cannot raise it again,
    // so this belongs in a child.
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

TEST(Settings, ValuesSurviveARestart)
{
    // A quote, a line break, an empty text and a byte that is not UTF-8 all have to come back
    // unchanged.
    const VYRListValVYRUnicodeString history{"é\n\"", "", "caf\xE9"};
    ASSERT_THAT(run([&] {
                    const short position[] = {-32768, 7};
                    repository().WriteSetting("Main.path", position, 2);
                    repository().WriteSetting("\xE9.Stack", history);
                    repository().WriteSetting("none", VYRListValVYRUnicodeString());
                    put("gone", 1);
                    repository().DelAttribute("gone");
                    // Writing changes only memory; the file appears with SaveRepository().
                    EXPECT_FALSE(std::filesystem::exists(ownFile()));
                }),
                Succeeded());

    short position[2] = {};
    EXPECT_EQ(repository().ReadSetting("Main.path", position, 2), 2);
    EXPECT_THAT(position, ElementsAre(-32768, 7));
    VYRListValVYRUnicodeString texts;
    EXPECT_EQ(repository().ReadSetting("\xE9.Stack", texts), 3);
    EXPECT_EQ(texts, history);
    // A stored empty list reads as 0 values, unlike a missing key, which reads as -1.
    EXPECT_EQ(repository().ReadSetting("none", position, 2), 0);
    EXPECT_EQ(number("gone"), -1);
}

TEST(Settings, AReadFillsOnlyWhatItHas)
{
    const int written[] = {1, 100000};
    repository().WriteSetting("two", written, 2);
    int slots[] = {9, 9, 9};
    EXPECT_EQ(repository().ReadSetting("missing", slots, 3), -1);
    // The result counts the values filled in, not those stored: with room for one of two it is 1,
    // and the other slots keep their 9.
    EXPECT_EQ(repository().ReadSetting("two", slots, 1), 1);
    EXPECT_THAT(slots, ElementsAre(1, 9, 9));
    EXPECT_EQ(repository().ReadSetting("two", slots, 3), 2);
    EXPECT_THAT(slots, ElementsAre(1, 100000, 9));

    short small[] = {9, 9};
    VYRUnicodeString first = "a", second = "b";
    VYRUnicodeString* texts[] = {&first, &second};
    // 100000 is more than a short can hold, so the whole read answers -1 although the first value,
    // 1, would fit.
    EXPECT_EQ(repository().ReadSetting("two", small, 2), -1);
    EXPECT_EQ(repository().ReadSetting("two", texts, 2), -1);
    // Only "b" is written. Reading it back fills the first text and leaves the second alone, so
    // both are "b" and the sum is "bb".
    repository().WriteSetting("text", texts + 1, 1);
    EXPECT_EQ(repository().ReadSetting("text", texts, 2), 1);
    EXPECT_EQ(first + second, "bb");
    // A name that leads out of the settings folder gets no repository.
    EXPECT_EQ(VYRSettingRepository::GetRepository("../elsewhere"), nullptr);
}

TEST(Settings, TwoProgramsKeepEachOthersKeys)
{
    ASSERT_THAT(run([] {
                    // This read makes the outer program use its repository before the inner one
                    // saves, so its later save starts from a state without "theirs".
                    number("mine");
                    EXPECT_THAT(run([] { put("theirs", 2); }), Succeeded());
                    put("mine", 1);
                }),
                Succeeded());
    // 1 + 2 makes 3 only if both keys survived; a lost one would read as -1 and give 0 or 1.
    EXPECT_EQ(number("mine") + number("theirs"), 3);
}

TEST(Settings, ASaveThatFailsOrIsKilledLeavesTheOldFileWhole)
{
    run([] { put("kept", 1); });
    const std::string before = rig::readFile(ownFile());

    const auto failed = rig::Process([] {
                            // With the signal ignored, the write fails with an error instead of
                            // ending the process, so SaveRepository() can report it.
                            std::signal(SIGXFSZ, SIG_IGN);
                            outgrowTheDisk();
                            EXPECT_LT(repository().SaveRepository(), 0);
                        }).wait();
    EXPECT_THAT(failed, Succeeded());
    EXPECT_THAT(failed.output, IsOneLineNaming(ownFile()));

    const auto killed = run([] {
        // SIGKILL in the middle of the write leaves no chance to clean up, as in a sudden death of
        // the program. The expected status is 128 + 9 = 137.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        outgrowTheDisk();
    });
    EXPECT_EQ(killed.status, 128 + SIGKILL);
    EXPECT_EQ(rig::readFile(ownFile()), before);

    // Whatever the killed save left behind must not stop the next one.
    EXPECT_THAT(run([] { put("later", 2); }), Succeeded());
    EXPECT_EQ(number("kept") + number("later"), 3);
}

TEST(Settings, ADamagedFileIsSetAside)
{
    // The damages are a cut file, a list of mixed types, a number beyond int and a missing
    // "values". Each round finds the suffixes of the earlier ones taken, so the number goes up.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"values": {"a": [1)", ".damaged"},
        {R"({"values": {"a": [1, "b"]}})", ".damaged2"},
        {R"({"values": {"a": [99999999999]}})", ".damaged3"},
        {R"({"a": [1]})", ".damaged4"},
    };
    for (const auto& [damage, suffix] : cases) {
        // This overwrites the good file that the round before saved with "a" as 5.
        rig::writeFile("config/VYRDialog/Test.VYRSettings", damage);
        const auto outcome = run([] {
            EXPECT_EQ(number("a"), -1);
            put("a", 5);
        });
        EXPECT_THAT(outcome, Succeeded());
        EXPECT_THAT(outcome.output, IsOneLineNaming(ownFile()));
        EXPECT_EQ(rig::readFile(ownFile() + suffix), damage);
    }
    EXPECT_EQ(number("a"), 5);
}

TEST(Settings, AdministratorsGiveValuesAndLocks)
{
    // Saved as the user's own value before any reference path exists. Once the site locks its 2,
    // this 99 must no longer count.
    ASSERT_THAT(run([] { put("site", 99); }), Succeeded());
    setenv("VYRReferenceSettingPath", (scratch("company") + ':' + scratch("site/")).c_str(), 1);
    rig::writeFile("company/Test.VYRSettings", R"({"values": {"company": [1], "free": [1]}, "locked": ["company"]})");

    ASSERT_THAT(run(
                    [] {
                        EXPECT_LT(put("company", 2), 0);
                        EXPECT_LT(infoOf("company").Unlock(), 0);
                        put("site", 2);
                        put("free", 2);
                        infoOf("site").Lock();
                        // Capitals come from the administrator's run, small letters from the
                        // user's below. R is a lock from another folder, O one set in the folder
                        // this run saves to, and V means free.
                        EXPECT_EQ((std::string{lockOf("company"), lockOf("site"), lockOf("free")}), "ROV");
                    },
                    // The same folder as the last of the reference path, written otherwise.
                    {{"VYRUserSettingPath", scratch("company/../nowhere/../site/.")}}),
                Succeeded());

    infoOf("own").Lock();
    EXPECT_EQ((std::string{lockOf("company"), lockOf("site"), lockOf("free"), lockOf("own")}), "rrvo");
    infoOf("own").Unlock();
    EXPECT_EQ(lockOf("own"), 'v');
    EXPECT_EQ(originOf("company") + ' ' + originOf("free") + ' ' + originOf("own"), "company site VYRDialog");

    // The writes to "company" and "site" are refused by their locks, so 1 and 2 remain, while
    // "free" and "own" take the 3.
    for (const char* key : {"company", "site", "free", "own"})
        put(key, 3);
    EXPECT_THAT((std::vector{number("company"), number("site"), number("free"), number("own")}),
                ElementsAre(1, 2, 3, 3));
    const char* keys[] = {"free", "own"};
    // Without the user's value, "free" falls back to the 2 of the site, which comes later in the
    // path than the company's 1. Nobody else gives "own" a value, so it is missing again.
    repository().ResetToAdminValues(keys, 2);
    EXPECT_EQ(number("free"), 2);
    EXPECT_EQ(number("own"), -1);

    char state = 0;
    EXPECT_LT(VYRSettingInfo().GetLock(state), 0);
}
