#include "core/l_VYRDlgWidgetExpose.h"

#include "x11/Resources.h"
#include "x11/WidgetRef.h"

#include <Xm/GadgetP.h>
#include <Xm/LabelP.h>
#include <Xm/ManagerP.h>
#include <Xm/PrimitiveP.h>

#include <unordered_set>
#include <utility>

namespace {

// Never destroyed, because objects may die during exit.
auto& livingObjects()
{
    static auto& objects = *new std::unordered_set<void*>;
    return objects;
}

/// Motif clears only the title before it draws, and anti-aliased text grows bolder each time it is drawn over itself.
void clearAcceleratorText(Widget label)
{
    const XmLabelPart& part = reinterpret_cast<XmLabelWidget>(label)->label;
    const XRectangle& text = part.acc_TextRect;
    if (part._acc_text && text.width > 0 && text.height > 0 && XtIsRealized(label))
        XClearArea(XtDisplay(label), XtWindow(label), text.x, text.y, text.width, text.height, False);
}

/// What XtGetValues gives for XmNuserData, without its walk through every resource of the class: this runs at each
/// build and at each paint of a label.
XtPointer userDataOf(Widget widget)
{
    if (!widget)
        return nullptr;
    if (XmIsPrimitive(widget))
        return reinterpret_cast<XmPrimitiveWidget>(widget)->primitive.user_data;
    if (XmIsManager(widget))
        return reinterpret_cast<XmManagerWidget>(widget)->manager.user_data;
    if (XmIsGadget(widget))
        return reinterpret_cast<XmGadget>(widget)->gadget.user_data;
    return x11::get<XtPointer>(widget, XmNuserData);
}

} // namespace

XtExposeProc l_VYRDlgWidgetExpose::saveExposeProc = nullptr;

l_VYRDlgWidgetExpose::l_VYRDlgWidgetExpose()
{
    livingObjects().insert(this);
}

l_VYRDlgWidgetExpose::~l_VYRDlgWidgetExpose()
{
    livingObjects().erase(this);
}

void l_VYRDlgWidgetExpose::standBehind(Widget target)
{
    // Setting a resource runs the set_values of the whole class chain, which for a text costs as much as making it.
    if (userDataOf(target) != this)
        x11::set(target, XmNuserData, this);
}

l_VYRDlgWidgetExpose* l_VYRDlgWidgetExpose::fromWidget(Widget source)
{
    void* data = userDataOf(source);
    return livingObjects().contains(data) ? static_cast<l_VYRDlgWidgetExpose*>(data) : nullptr;
}

void l_VYRDlgWidgetExpose::installLabelHook()
{
    if (!saveExposeProc)
        saveExposeProc = std::exchange(xmLabelClassRec.core_class.expose, labelExposeProc);
}

void l_VYRDlgWidgetExpose::labelExposeProc(Widget label, XEvent* event, Region region)
{
    if (!x11::isLive(label))
        return;
    clearAcceleratorText(label);
    saveExposeProc(label, event, region);
    if (l_VYRDlgWidgetExpose* painter = fromWidget(label))
        painter->Paint();
}
