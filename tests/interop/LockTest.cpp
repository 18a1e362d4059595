/*
 * Clicks on lock widgets whose settings come from files in a scratch folder. start writes a site
 * file and an own file and points the path variables at them, so a test that needs them calls it
 * before lockOver asks for the repository. lockOver builds a lock over some keys, and states reads
 * the outcome back from that repository rather than from the widget.
 */
#include "rig/DialogTest.h"

#include "VYRDlgEditor.h"
#include "VYRDlgLabel.h"
#include "VYRDlgLock.h"
#include "VYRSettingRepository.h"

using namespace rig;

namespace {

struct Lock : DialogTest {
    /// The site has locked "fixed". The session, an administrator's or a user's, has locked "mine".
    void start(bool administrator)
    {
        writeFile("site/Units.VYRSettings", R"({"locked": ["fixed"], "values": {"fixed": [1]}})");
        writeFile("own/Units.VYRSettings", R"({"locked": ["mine"], "values": {"mine": [2], "a": [3], "b": [4]}})");
        setenv("VYRUserSettingPath", own.c_str(), 1);
        // For an administrator the reference path is the site folder and the own folder joined by
        // a colon; for a user it is the site folder alone.
        setenv("VYRReferenceSettingPath", (scratchFolder() + "/site" + (administrator ? ":" + own : "")).c_str(), 1);
        add<VYRDlgLabel>(0, "Units of measure");
    }

    VYRDlgLock& lockOver(std::vector<const char*> keys)
    {
        auto& lock = *new VYRDlgLock(&dialog(), "lock", 0, repository(), keys.data(), static_cast<int>(keys.size()));
        // Counting up before use gives each lock a column of its own, from 1 on.
        lock.SetGridConstraints(0, ++column, 1, 1, 0);
        settle();
        return lock;
    }

    static VYRSettingRepository* repository() { return VYRSettingRepository::GetRepository("Units"); }

    static std::string states(std::vector<const char*> keys)
    {
        std::string all;
        for (const char* key : keys) {
            VYRSettingInfo info;
            repository()->GetInfo(key, &info);
            // GetLock writes into the character just appended, so a key for which it wrote nothing
            // would show as a question mark.
            info.GetLock(all.append("?").back());
        }
        return all;
    }

    const std::string own = scratchFolder() + "/own";
    short column = 0;
};

} // namespace

TEST_F(Lock, AClickLocksAndUnlocksEverySettingAndTheFatherHearsOnce)
{
    start(true);
    auto& lock = lockOver({"a", "b"});
    const Picture open(lock);
    user.click(lock);
    EXPECT_EQ(states({"a", "b"}), "OO");
    EXPECT_EQ(sentBy(lock), Names{"ChkBModify"});
    EXPECT_NE(Picture(lock), open);
    user.click(lock);
    EXPECT_EQ(states({"a", "b"}), "VV");

    // The second click has unlocked "a", while the own file locks "mine". Building a lock over
    // such a mix is enough to lock both, without a click.
    auto& mixed = lockOver({"a", "mine"});
    EXPECT_EQ(mixed.GetState(), VYRDlgChecked);
    EXPECT_EQ(states({"a", "mine"}), "OO");
    lockOver({"fixed"});
    screenshot("locks");
}

TEST_F(Lock, ASettingLockedAboveDisablesWhatIsAssociated)
{
    start(false);
    // The session is a user's, so the lock is disabled in both rounds. The label is disabled only
    // for the key that the site locks.
    for (const auto& [key, associated] : {std::pair{"fixed", VYRDlgDisable}, {"a", VYRDlgEnable}}) {
        auto& lock = lockOver({key});
        auto& label = add<VYRDlgLabel>();
        lock.AddAssociatedDialog(&label);
        EXPECT_EQ(label.GetSensitivity(), associated) << key;
        EXPECT_EQ(lock.GetSensitivity(), VYRDlgDisable) << key;
    }
    auto& unreadable = *new VYRDlgLock(&dialog(), "unreadable", VYRSettingInfo());
    EXPECT_EQ(unreadable.GetSensitivity(), VYRDlgDisable);
}

TEST_F(Lock, HidesFromAUserWhoHasNoAdministrator)
{
    EXPECT_EQ(lockOver({"a"}).GetVisibility(), VYRDlgHide);
}

TEST_F(Lock, ItsMenuOpensAPanelWithTheOrigin)
{
    start(true);
    auto& lock = lockOver({"a"});
    EXPECT_TRUE(lock.GetShortHelp().str().ends_with("Reset is: \n" + own));

    user.press(lock, 3);
    user.moveTo(findLabelled(dialog(), "Copy Path"));
    user.pause(std::chrono::milliseconds(300)); // Motif ignores a release that comes sooner.
    user.release(3);
    // A weak pointer, so that the last check can see that closing the window destroyed the panel.
    VYRWeak<VYRDialog> panel = lock.GetChildFromChildNumber(1);
    ASSERT_TRUE(panel);
    screenshot("lock-panel");
    EXPECT_TRUE(isShown(panel.get()));
    EXPECT_EQ(static_cast<VYRDlgEditor*>(panel->GetChildFromChildNumber(0))->GetText(), own);
    user.closeWindow(panel.get());
    EXPECT_FALSE(panel);
}
