#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VYRDlgDialog.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDialog.h"
#include "rig/Desktop.h"
#include "rig/LoopThread.h"
#include "rig/User.h"
#include "x11/Resources.h"

using Letter = l_VYRInteractiveApplication;

class CountingApplication : public VYRInteractiveApplication {
public:
    CountingApplication() : VYRInteractiveApplication(nullptr, "Test") {}

    void BeginApplication() override { ++beginnings; }
    int EndApplication() override { return ++ends; }

    int beginnings = 0;
    int ends = 0;
};

/// For tests that arrange the environment first and then start the application themselves.
class Program : public testing::Test {
protected:
    void start(std::vector<const char*> commandLine = {"test"});
    void TearDown() override;

    /// A shown dialog with OK and Cancel, clear of the earlier ones.
    VYRDlgDialog& showDialog(const char* name, unsigned long style = 0);
    void onOK(VYRDlgDialog& dialog, std::function<void()> action);
    void clickOK(VYRDlgDialog& dialog) { user.click(rig::findLabelled(dialog, "OK")); }

    /// A plain Motif widget, alone in a window of its own.
    Widget showPlain(WidgetClass widgetClass, const char* name = "plain");

    rig::DesktopOptions desktopOptions;
    std::optional<rig::Desktop> desktop;
    std::optional<rig::LoopThread> loop;
    rig::User user;
    CountingApplication* application = nullptr;
    Letter* letter = nullptr;
    std::vector<const char*> arguments;

private:
    int nextTop = 60;
};

/// A letter without widgets that notes what the application does to it, as "name.operation".
class Probe : public l_VYRDialog {
public:
    explicit Probe(const char* name, l_VYRDialog* father = nullptr) : l_VYRDialog(father, name, nullptr, 0)
    {
        built = true;
    }
    ~Probe() override { note("delete"); }

    void Build() override {}
    void manage() override { note("manage"); }
    void update(unsigned long flags) override { note("update" + std::to_string(flags)); }
    void Destroy(unsigned char really) override
    {
        if (really)
            l_VYRDialog::Destroy(really);
        else
            note("zombify");
    }

    /// The notes since the last call that end in `operation`, or all of them.
    static std::vector<std::string> takeNotes(const std::string& operation = {});

private:
    void note(const std::string& operation) { notes.push_back(name.str() + "." + operation); }

    static inline std::vector<std::string> notes;
};
