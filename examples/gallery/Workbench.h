#pragma once

#include "Girder.h"
#include "Topic.h"

#include <VYRDlgDocument.h>

#include <string>

namespace gallery {

class Gallery;

/// How the drawings show the girder.
struct ViewOptions {
    double zoom = 1;
    bool mesh = false, stresses = true, deflected = true;
};

/// The document window, which holds the girder and its history. Its parts change the girder through it and watch it,
/// and know nothing of each other.
class Workbench : public VYRDlgDocument {
public:
    explicit Workbench(Gallery& application);

    const Girder& girder() const { return history[present]; }
    const Analysis& analysis() const { return results; }
    const ViewOptions& view() const { return options; }

    /// One step that can be undone, unless it changes nothing.
    void edit(const std::function<void(Girder&)>& change);
    void editView(const std::function<void(ViewOptions&)>& change);

    bool canUndo() const { return present > 0; }
    bool canRedo() const { return present + 1 < history.size(); }
    void undo();
    void redo();

    /// A snapshot is a girder to come back to, for as long as the window lasts.
    void keepSnapshot();
    void returnToSnapshot();

    /// Calls `show` now and after each change, for as long as `part` exists.
    void watch(VYRCommand& part, std::function<void()> show);

private:
    struct Watcher {
        VYRWeak<VYRCommand> part;
        std::function<void()> show;
    };

    void changed();

    std::vector<Girder> history{Girder()};
    size_t present = 0;
    Girder snapshot;
    Analysis results{Girder()};
    ViewOptions options;
    std::vector<Watcher> watchers;
};

// The parts of the window.

void addGirderPanel(Workbench& bench);
VYRDlgDialog& addLoadDialog(Workbench& bench);
/// The MDI children.
std::vector<VYRWeak<VYRDlgDialog>> addViews(Workbench& bench);
/// The menus and the tool bars.
void addCommands(Workbench& bench, Gallery& application, VYRDlgDialog& loadDialog,
                 const std::vector<VYRWeak<VYRDlgDialog>>& views);

/// With that many decimals.
std::string fixed(double value, int decimals);

} // namespace gallery
