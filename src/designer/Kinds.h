#pragma once

// The classes that a design can hold.

#include "KWxDevSimulate.h"
#include "VYRDlgCheckButton.h"
#include "VYRDlgCombo.h"
#include "VYRDlgContainer.h"
#include "VYRDlgDialog.h"
#include "VYRDlgEditor.h"
#include "VYRDlgFrame.h"
#include "VYRDlgIconBox.h"
#include "VYRDlgLabel.h"
#include "VYRDlgMultiList.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgRadioButton.h"
#include "VYRDlgScrollBar.h"
#include "VYRDlgSelectorList.h"
#include "VYRDlgSeparator.h"
#include "VYRDlgSlider.h"
#include "VYRDlgSpinner.h"
#include "VYRDlgSplitter.h"
#include "VYRDlgTabContainer.h"
#include "VYRDlgTabPage.h"
