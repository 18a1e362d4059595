// What outlasts an editor: its history and its records.

#include "EditorTest.h"

#include "VYRSettingRepository.h"
#include "application/l_VYRInteractiveApplication.h"

#include <algorithm>
#include <filesystem>

using namespace rig;

class EditorMemory : public Editor {
protected:
    // Gives the editor the focus, presses the keys one after another and notes the text shown
    // after each, so the result has one entry per key. The place in the history carries over
    // between calls on one editor.
    Names walk(VYRDlgEditor& editor, const Names& keys)
    {
        user.click(editor);
        Names seen;
        for (const std::string& key : keys) {
            user.key(key);
            seen.push_back(shown(editor));
        }
        return seen;
    }
};

TEST_F(EditorMemory, HistoryOutlastsTheProgram)
{
    // The values are committed in a process that then ends, so what the editor below recalls can
    // only come from storage.
    EXPECT_SUCCEEDS(inNewProcess([&] {
        auto& editor = show<VYRDlgEditor>(VYRDlgEditorInteger, "count");
        for (const char* value : {"1\n", "2\n", "3\n", "2\n"})
            retype(editor, value);
    }));
    auto& editor = show<VYRDlgEditor>(VYRDlgEditorInteger, "count");
    // The second 2 makes no new entry, which leaves 1, 2, 3. They form a ring with an empty place:
    // Up past 1 shows nothing, Down from there shows 1 again, and Down past 3 is empty once more.
    EXPECT_EQ(walk(editor, {"Up", "Up", "Up", "Up", "Down", "Down", "Down", "Down", "Up"}),
              (Names{"3 ", "2 ", "1 ", "", "1 ", "2 ", "3 ", "", "3 "}));
    // Neither lock is a modifier to the history.
    EXPECT_EQ(walk(editor, {"Caps_Lock", "Up", "Caps_Lock", "Num_Lock", "Up", "Num_Lock"}),
              (Names{"3 ", "2 ", "2 ", "2 ", "1 ", "1 "}));
    EXPECT_EQ(eventsOf(editor), Names{"EditFocusIn"});
}

TEST_F(EditorMemory, HistoryKeepsTwentyAndDistrustsTheStoredSize)
{
    auto& busy = add<VYRDlgEditor>(0, "busy");
    VYRSettingRepository& settings = *l_VYRInteractiveApplication::DialogEditStack;
    // The lists hold one and two texts against sizes of -3 and 9. The negative size gives no
    // history, and the one that is too large must stop at the last text, b. Both are stored before
    // the editors of those names are made.
    const int sizes[] = {-3, 9};
    settings.WriteSetting("negative.StackSize", &sizes[0]);
    settings.WriteSetting("negative.Stack", {"a"});
    settings.WriteSetting("short.StackSize", &sizes[1]);
    settings.WriteSetting("short.Stack", {"a", "b"});
    auto& negative = add<VYRDlgEditor>(0, "negative");
    auto& tooShort = show<VYRDlgEditor>(0, "short");
    EXPECT_EQ(walk(negative, {"Up"}), Names{""});
    EXPECT_EQ(walk(tooShort, {"Up"}), Names{"b"});

    for (int number = 1; number <= 21; ++number) {
        busy.SetText(std::to_string(number));
        // A text set by the program reaches the field in an idle step, so without this the 21
        // texts could merge into the last.
        settle();
    }
    VYRListValVYRUnicodeString stored;
    ASSERT_EQ(settings.ReadSetting("busy.Stack", stored), 20);
    // Twenty of the 21 texts remain. The list counts from 1, so its first entry is 2 and the
    // oldest text is gone.
    EXPECT_EQ(stored[1], "2");
}

TEST_F(EditorMemory, HistoryInMemoryPassesToTheNextEditorOfTheName)
{
    application();
    l_VYRInteractiveApplication::EditStack = "memory";
    auto* first = &show<VYRDlgEditor>(0, "name");
    retype(*first, "kept\n");
    delete first;
    auto& second = show<VYRDlgEditor>(0, "name");
    dialog().SetRectDimensions(50, 50, 200, 200);
    settle();
    EXPECT_EQ(walk(second, {"Up"}), Names{"kept"});
    int size = 0;
    // A negative result means that no size was stored under the name: this history lived in memory
    // alone.
    EXPECT_LT(l_VYRInteractiveApplication::DialogEditStack->ReadSetting("name.StackSize", &size), 0);
}

TEST_F(EditorMemory, ReplaysTextsAndValuesButNoPassword)
{
    VYRDlgEditor *path = nullptr, *length = nullptr, *password = nullptr;
    const auto build = [&] {
        path = &add<VYRDlgEditor>();
        length = &add<VYRDlgEditor>(VYRDlgEditorDouble);
        length->SetUnit(VYRDlgUnits::Millimeter);
        password = &add<VYRDlgEditor>(VYRDlgEditorPassword);
        password->SetText("preset");
    };
    capture(
        [&] {
            build();
            settle();
            retype(*path, "/tmp/abc/x\n");
            retype(*length, "250\n");
            retype(*password, "hunter\n");
        },
        {{"JVU_ZEK_UUID", "abc"}});
    for (const auto& file : std::filesystem::recursive_directory_iterator(scratchFolder()))
        if (file.is_regular_file()) {
            for (const char* secret : {"hunter", "preset"})
                EXPECT_EQ(readFile(file.path()).find(secret), std::string::npos) << file.path();
        }

    l_VYRDialog::record_trace = '3';
    const Outcome outcome = replay(build,
                                   [&] {
                                       // The recording was made with abc in the environment, and
                                       // the replay's own value xyz takes its place in the path.
                                       EXPECT_EQ(shown(*path), "/tmp/xyz/x");
                                       // 250 typed in millimetres is 0.25 in the metres that
                                       // GetValue returns.
                                       EXPECT_EQ(length->GetValue(), 0.25);
                                       EXPECT_EQ(password->GetText(), "preset");
                                       // The commit is replayed without its text, so the
                                       // notification comes once and the preset stays.
                                       EXPECT_EQ(std::ranges::count(sentBy(*password), "EditModify"), 1);
                                   },
                                   {{"JVU_ZEK_UUID", "xyz"}});
    EXPECT_SUCCEEDS(outcome);
    EXPECT_NE(outcome.output.find("_refUniStr= 250 mm\n"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("preset"), std::string::npos);
}
