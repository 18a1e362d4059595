#pragma once

#include "windows/MDIHost.h"

/// The MDI client area as the document that owns it knows it.
class MDIClient : public MDIHost {
public:
    virtual ~MDIClient() = default;

    /// Called whenever the document is shown.
    virtual void Build() = 0;

    virtual void MDIActivate(l_VYRDlgDialog* child) = 0;
    /// Null when there is no active child.
    virtual l_VYRDlgDialog* MDIGetActive() = 0;
    virtual void MDIMaximize(l_VYRDlgDialog* child) = 0;
    virtual void MDIMinimize(l_VYRDlgDialog* child) = 0;
    virtual void MDIRestore(l_VYRDlgDialog* child) = 0;
    virtual void MDINext() = 0;
    virtual void MDIPrevious() = 0;
    virtual void MDITile(int mode) = 0;
    virtual void MDICascade(int mode) = 0;
};
