#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgCheckButton.h"
#include "VYRSettingInfo.h"
#include "VYRSysWeakRef.h"

#include <vector>

class VYRDlgDialog;

/// A padlock beside the controls of one or more settings. Checked means locked, and a click locks or unlocks them all;
/// the father then gets the modify notification. Settings whose states differ are brought to one at construction.
///
/// It hides itself where there is nothing to lock, except in administrator mode (VYRReferenceSettingPath). Its tooltip
/// and contextual menu tell where a reset would take the values from.
class VYRDlgLock : public VYRDlgCheckButton {
    VYR_DECLARE_CLASS;

    VYRDlgLock(VYRDialog* father, const VYRString& name, const VYRSettingInfo& setting, unsigned long style = 0);
    VYRDlgLock(VYRDialog* father, const VYRString& name, const VYRSettingInfo* settings, int count,
               unsigned long style = 0);
    /// A plain check button. So is a lock whose repository is null or refuses an attribute.
    VYRDlgLock(VYRDialog* father, const VYRString& name, unsigned long style = 0);
    VYRDlgLock(VYRDialog* father, const VYRString& name, unsigned long style, VYRSettingRepository* repository,
               const char* attribute);
    VYRDlgLock(VYRDialog* father, const VYRString& name, unsigned long style, VYRSettingRepository* repository,
               const char* const* attributes, int count);

    /// Enables the object if the settings may be changed now, and else disables it. Later clicks do not reach it.
    void AddAssociatedDialog(VYRDialog* dialog);
    /// What AddAssociatedDialog gives. Answers 0.
    VYRDlgResult GetAssociatedDialogSensitivity(unsigned long& sensitivity) const;

    /// Takes the look of one VYRSettingLock state, and answers the sensitivity that goes with it.
    int ViewLock(char state);
    /// Prints advice on a wrong construction: 1 for a missing repository, 3 for a missing attribute.
    void MessageDInsulte(int code) const;

private:
    void Init();
    void showOrigin(const VYRSettingInfo& setting);
    void makeMenu();
    void OnLockCB();
    void MenuItem1CB();
    void CloseInformationPanelCB();

    std::vector<VYRSettingInfo> settings;
    unsigned long associatedSensitivity = VYRDlgDisable;
    VYRWeak<VYRDlgDialog> informationPanel;
};

#pragma GCC visibility pop
