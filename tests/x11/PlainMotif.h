/*
 * Puts a realized Motif window on its own desktop for each test and hands its event loop to a
 * LoopThread, leaving the test body free to act as the user. SetUp returns after the first settle,
 * and TearDown ends the loop through a shared flag before it closes the observer.
 */
#pragma once

#include <gtest/gtest.h>

#include "rig/Complaints.h"
#include "rig/Desktop.h"
#include "rig/LoopThread.h"
#include "rig/User.h"
#include "x11/Bindings.h"
#include "x11/Loop.h"
#include "x11/Resources.h"

#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/TextF.h>

/// A shown window with a button and a text field, and no toolkit object.
class PlainMotif : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("LC_ALL", "C.UTF-8", 1);
        XtSetLanguageProc(nullptr, nullptr, nullptr);
        int count = 0;
        XtAppContext context = nullptr;
        shell = XtAppInitialize(&context, "Plain", nullptr, 0, &count, nullptr, nullptr, nullptr, 0);
        x11::setContext(context);
        rig::failOnComplaints();

        column = x11::create(xmRowColumnWidgetClass, shell, "column");
        button = x11::create(xmPushButtonWidgetClass, column, "button");
        field = x11::create(xmTextFieldWidgetClass, column, "field");
        for (const Widget widget : {button, field, column})
            XtManageChild(widget);
        XtRealizeWidget(shell);
        loop.emplace(XtDisplay(shell), [this] { x11::runUntil([this] { return ended; }); });
        rig::settle();
    }

    void TearDown() override
    {
        // The loop's runUntil returns only once this is true, so it must be set before the loop is
        // reset.
        ended = true;
        rig::settle();
        loop.reset();
        rig::closeObserver();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    rig::Desktop desktop;
    std::optional<rig::LoopThread> loop;
    rig::User user;
    x11::Bindings bindings;
    Widget shell = nullptr, column = nullptr, button = nullptr, field = nullptr;
    bool ended = false;
};
