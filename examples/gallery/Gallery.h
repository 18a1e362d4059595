#pragma once

#include "Workbench.h"

#include <VYRInteractiveApplication.h>

#include <map>

namespace gallery {

/// The application: one document window, and a dialog for each topic. Any of its objects may be deleted at any time.
class Gallery : public VYRInteractiveApplication {
public:
    Gallery();

    void BeginApplication() override;

    /// The document window, which is made anew when there is none.
    Workbench& document();
    /// Shows a topic's dialog, which is made anew when there is none.
    VYRDlgDialog& open(const Topic& topic);

    void useMetricUnits();
    void useImperialUnits();

private:
    VYRWeak<Workbench> mainWindow;
    std::map<const Topic*, VYRWeak<VYRDlgDialog>> dialogs;
};

} // namespace gallery
