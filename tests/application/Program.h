#pragma once

#include <gmock/gmock.h>

#include "application/l_VYRInteractiveApplication.h"
#include "core/l_VYRDialog.h"
#include "rig/DialogTest.h"
#include "x11/Resources.h"

using Letter = l_VYRInteractiveApplication;

class CountingApplication : public VYRInteractiveApplication {
public:
    CountingApplication() : VYRInteractiveApplication(nullptr, "Test") {}

    void BeginApplication() override { ++beginnings; }
    int EndApplication() override { return ++ends; }
    void RunApplication() override
    {
        VYRInteractiveApplication::RunApplication();
        loopHasEnded = true;
    }

    int beginnings = 0;
    int ends = 0;
    bool loopHasEnded = false;
};

/// For tests of the application object itself.
class Program : public rig::DialogTest {
protected:
    void start();

    /// A shown dialog with OK and Cancel, clear of the earlier ones.
    VYRDlgDialog& showDialog(const char* name, unsigned long style = 0);
    void onOK(VYRDlgDialog& box, std::function<void()> action);
    void clickOK(VYRDlgDialog& box) { user.click(rig::findLabelled(box, "OK")); }

    /// A plain Motif widget, alone in a window of its own.
    Widget showPlain(WidgetClass widgetClass);

    CountingApplication* program = nullptr;
    Letter* letter = nullptr;

private:
    int nextLeft = 60;
};

/// A letter without widgets that notes what the application does to it, as "name.operation".
class PlainLetter : public l_VYRDialog {
public:
    explicit PlainLetter(const char* name, l_VYRDialog* father = nullptr) : l_VYRDialog(father, name, nullptr, 0)
    {
        built = true;
    }
    ~PlainLetter() override { note("delete"); }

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
