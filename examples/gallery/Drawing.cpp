/*
 * Draws the workbench's girder, as an elevation or as a bending moment diagram, into a widget that
 * addDrawing places in a dialog. A Repainter answers the widget's events and the workbench's
 * callback, and makes a Painter for one repaint. The Painter reads girder, analysis and view,
 * turns stations into pixels and draws on its Canvas, an off-screen pixmap that is copied to the
 * window on destruction. Between repaints the drawing code keeps the allocated colours but no
 * picture.
 */
#include "Drawing.h"

#include <VYRDlgMotif.h>

#include <X11/StringDefs.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace gallery {
namespace {

using Colour = unsigned; // 0xRRGGBB

constexpr Colour paper = 0xFFFFFF, rule = 0xE6EBF0, ink = 0x2A3440, steel = 0xA9B8C6, red = 0xD23C32, amber = 0xF2C14E,
                 wash = 0xC4DAF2;
/// From no stress to the allowed one.
constexpr Colour stressScale[] = {0x3563C9, 0x3C8FDC, 0x3DB9D3, 0x45C48F, 0x86CF4E, 0xD9DB45, 0xF5B13C, 0xEC7634, red};

struct Point {
    double x, y;
};

/// One repaint of a widget, which reaches the screen at once when the canvas goes.
class Canvas {
public:
    explicit Canvas(Widget widget) : display(XtDisplay(widget)), window(XtWindow(widget))
    {
        // The buffer takes the window's size and depth as they are now; XCopyArea needs both
        // drawables to have the same depth.
        XGetWindowAttributes(display, window, &attributes);
        buffer = XCreatePixmap(display, window, attributes.width, attributes.height, attributes.depth);
        gc = XCreateGC(display, buffer, 0, nullptr);
        // Otherwise the final copy would send the program a NoExpose or GraphicsExpose event at
        // each repaint.
        XSetGraphicsExposures(display, gc, False);
    }
    Canvas(const Canvas&) = delete;
    ~Canvas()
    {
        XCopyArea(display, buffer, window, gc, 0, 0, attributes.width, attributes.height, 0, 0);
        XFreeGC(display, gc);
        XFreePixmap(display, buffer);
    }

    double width() const { return attributes.width; }
    double height() const { return attributes.height; }

    void fill(Colour colour, const std::vector<Point>& corners)
    {
        auto points = prepare(colour, corners);
        // Complex permits outlines that cross themselves, as the moment curve does where it passes
        // through its axis.
        XFillPolygon(display, buffer, gc, points.data(), static_cast<int>(points.size()), Complex, CoordModeOrigin);
    }

    void line(Colour colour, const std::vector<Point>& corners)
    {
        auto points = prepare(colour, corners);
        XDrawLines(display, buffer, gc, points.data(), static_cast<int>(points.size()), CoordModeOrigin);
    }

    void shape(Colour colour, std::vector<Point> corners)
    {
        fill(colour, corners);
        corners.push_back(corners.front());
        line(ink, corners);
    }

private:
    // Also sets the colour in the shared context, so the points have to be drawn before the next
    // call.
    std::vector<XPoint> prepare(Colour colour, const std::vector<Point>& corners)
    {
        XSetForeground(display, gc, pixelOf(colour));
        std::vector<XPoint> points;
        for (const auto& [x, y] : corners)
            points.push_back({static_cast<short>(std::lround(x)), static_cast<short>(std::lround(y))});
        return points;
    }

    /// Black and white stand in when the colour map is full.
    Pixel pixelOf(Colour colour)
    {
        // Shared by all canvases and keyed by colour alone, so it relies on one display and colour
        // map. A fallback is stored too, and a failed allocation is not tried again.
        static std::map<Colour, Pixel> pixels;
        if (!pixels.contains(colour)) {
            const auto channel = [colour](int shift) {
                // X takes 16 bits per channel. Multiplying by 0x101 repeats the byte, so 0x35
                // becomes 0x3535 and 0xFF becomes the full 0xFFFF.
                return static_cast<unsigned short>((colour >> shift & 0xFF) * 0x101);
            };
            XColor cell{0, channel(16), channel(8), channel(0), 0, 0};
            const Pixel fallback =
                colour == ink ? BlackPixelOfScreen(attributes.screen) : WhitePixelOfScreen(attributes.screen);
            pixels[colour] = XAllocColor(display, attributes.colormap, &cell) ? cell.pixel : fallback;
        }
        return pixels[colour];
    }

    Display* display;
    Window window;
    XWindowAttributes attributes{};
    Pixmap buffer;
    GC gc;
};

std::vector<Point> box(double left, double top, double right, double bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

class Painter {
public:
    // Members are initialised in the order of their declaration, which matters here: length needs
    // the canvas, and halfDepth needs length. A canvas 1000 pixels wide at zoom 1 gives a length
    // of 840; a depth of 0.4 on a span of 8 then gives a halfDepth of 21.
    Painter(Widget widget, const Workbench& bench)
        : canvas(widget), girder(bench.girder()), analysis(bench.analysis()), view(bench.view()),
          length(canvas.width() * 0.84 * view.zoom),
          halfDepth(std::clamp(length * girder.depth / girder.span / 2, 3.0, 40.0))
    {
        drawPaper();
    }

    void drawElevation()
    {
        drawSupport(0);
        drawSupport(last);
        std::vector<Point> outline;
        for (int i = 0; i < last; ++i) {
            canvas.fill(colourOf(i), {top(i), top(i + 1), bottom(i + 1), bottom(i)});
            if (view.mesh)
                canvas.line(ink, {top(i), bottom(i)});
        }
        for (int i = 0; i <= last; ++i)
            outline.push_back(top(i));
        for (int i = last; i >= 0; --i)
            outline.push_back(bottom(i));
        outline.push_back(top(0));
        canvas.line(ink, outline);
        drawLoad();
        if (view.stresses)
            drawScale();
    }

    /// On the side that is in tension.
    void drawMoment()
    {
        const auto [low, high] = std::minmax_element(analysis.moment.begin(), analysis.moment.end());
        // Puts the lowest moment at 15% of the height and the highest at 85%, with positive
        // moments pointing down. Without negative moments the axis lies at 15%; with equal and
        // opposite extremes it lies at 50%.
        const double scale = canvas.height() * 0.7 / (*high - *low);
        const double axis = canvas.height() * 0.15 - *low * scale;
        std::vector<Point> curve{{xOf(0), axis}};
        for (int i = 0; i <= last; ++i)
            curve.push_back({xOf(i), axis + analysis.moment[i] * scale});
        curve.push_back({xOf(last), axis});
        canvas.shape(wash, curve);
        // The curve begins with an extra point on the axis, so station i is found at index i + 1.
        for (int i = 2; i < last; i += 2)
            canvas.line(stressScale[0], {{xOf(i), axis}, curve[i + 1]});
    }

private:
    static constexpr int last = Analysis::elements;

    double xOf(double station) const { return canvas.width() / 2 + length * (station / last - 0.5); }

    /// The deflection is enlarged, and levels off so that an overloaded girder stays in the picture.
    double yOf(int station) const
    {
        // A peak of 16 mm on a span of 8 m gives tanh(0.6), about 0.54, and so a sag of about 11%
        // of the height; the limit is 20%. The division needs a peak above zero, which the
        // girder's own weight provides even without a load.
        const double peak = peakOf(analysis.deflection);
        const double sag = view.deflected ? canvas.height() * 0.2 * std::tanh(300 * peak / girder.span) : 0;
        return canvas.height() * 0.42 + sag * analysis.deflection[station] / peak;
    }

    Point top(int station) const { return {xOf(station), yOf(station) - halfDepth}; }
    Point bottom(int station) const { return {xOf(station), yOf(station) + halfDepth}; }

    Colour colourOf(int element) const
    {
        // The more heavily stressed end decides. A share of 0.5 picks index 4 of 0 to 8. The cast
        // rounds down, so the last colour appears only from the allowed stress upwards, where the
        // share is capped.
        const double share =
            std::max(analysis.stress[element], analysis.stress[element + 1]) / materials[girder.material].allowedStress;
        return view.stresses ? stressScale[static_cast<int>(std::min(share, 1.0) * (std::size(stressScale) - 1))]
                             : steel;
    }

    void drawPaper()
    {
        canvas.fill(paper, box(0, 0, canvas.width(), canvas.height()));
        for (double at = 20; at < std::max(canvas.width(), canvas.height()); at += 20) {
            canvas.line(rule, {{at, 0}, {at, canvas.height()}});
            canvas.line(rule, {{0, at}, {canvas.width(), at}});
        }
    }

    void drawSupport(int station)
    {
        const auto [x, y] = bottom(station);
        if (girder.clamped) {
            // Station 0 counts as false, so its block extends to the left and the other to the
            // right, both away from the span.
            canvas.shape(steel, box(x, top(station).y - 24, x + (station ? 18 : -18), y + 24));
        } else {
            canvas.shape(amber, {{x, y}, {x + 14, y + 24}, {x - 14, y + 24}});
            canvas.shape(steel, box(x - 24, y + 24, x + 24, y + 31));
        }
    }

    void drawLoad()
    {
        // The arrow stands at the trolley's exact place but takes its height from the nearest
        // station: 0.51 gives 20.4 for x and station 20 for y. The trolley must lie between 0 and
        // 1 to stay within the curve.
        const double x = xOf(girder.trolley * last), y = top(static_cast<int>(std::lround(girder.trolley * last))).y;
        canvas.shape(red, {{x, y},
                           {x + 11, y - 20},
                           {x + 4, y - 20},
                           {x + 4, y - 64},
                           {x - 4, y - 64},
                           {x - 4, y - 20},
                           {x - 11, y - 20}});
    }

    void drawScale()
    {
        constexpr double step = 22;
        double x = (canvas.width() - step * std::size(stressScale)) / 2;
        for (const Colour colour : stressScale) {
            canvas.shape(colour, box(x, canvas.height() - 24, x + step, canvas.height() - 14));
            x += step;
        }
    }

    Canvas canvas;
    const Girder& girder;
    const Analysis& analysis;
    const ViewOptions& view;
    double length, halfDepth;
};

/// Belongs to the widget, which can outlive both its holder and the workbench.
struct Repainter {
    VYRWeak<Workbench> bench;
    Subject subject;

    // Hands this object over to the widget, whose destroy callback deletes it, so it must have
    // been made with new.
    void attachTo(Widget widget)
    {
        XtAddEventHandler(widget, ExposureMask | StructureNotifyMask, False, handle, this);
        XtAddCallback(
            widget, XtNdestroyCallback, [](Widget, XtPointer self, XtPointer) { delete static_cast<Repainter*>(self); },
            this);
    }

    static void handle(Widget widget, XtPointer self, XEvent* event, Boolean*)
    {
        // One exposure can arrive as several events; a count of 0 marks the last, so a single
        // repaint covers them all.
        if (event->type == ConfigureNotify || (event->type == Expose && event->xexpose.count == 0))
            static_cast<Repainter*>(self)->paint(widget);
    }

    void paint(Widget widget) const
    {
        // A widget has no window to draw in until it is realized, and the workbench may be gone by
        // the time an event arrives.
        if (!bench || !widget || !XtIsRealized(widget))
            return;
        Painter painter(widget, *bench.get());
        if (subject == Subject::Elevation)
            painter.drawElevation();
        else
            painter.drawMoment();
    }
};

} // namespace

VYRDialog& addDrawing(VYRDialog& father, Workbench& bench, Subject subject)
{
    auto& holder = add<VYRDlgMotif>(father, "Drawing", {0, 0, wholeCell});
    holder.SetRectDimensions(0, 0, 100, 200);
    // Both callbacks hold copies of this one. The create callback makes a further copy on the
    // heap, because Xt keeps its address for later events.
    const Repainter repainter{&bench, subject};
    on(holder, holder.GetCreateNotification(), [&holder, repainter] {
        if (Widget widget = holder.GetFatherWidget())
            (new Repainter(repainter))->attachTo(widget);
    });
    bench.watch(holder, [&holder, repainter] { repainter.paint(holder.GetFatherWidget()); });
    return holder;
}

} // namespace gallery
