/*
 * Measures how long the viewer form takes to repaint after a zoom or scroll step, at zooms from
 * 0.1 to 1e6. run() loads an invoice script, shows it, and times four steps at each zoom. A paint
 * counter on the image's widget checks that each timed step led to a painting, so one that paints
 * nothing is not taken for a fast one.
 */
#include "bench/bench.h"

#include "classes/penwick/scripttest/viewer_form.h"
#include "host/core/files.h"
#include "host/ui/qt/form_view.h"
#include "host/ui/qt/frame_timer.h"
#include "tests/support/started_host.h"

#include <QApplication>
#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr double frame_milliseconds = 16;

/// Counts the paintings of a widget.
struct PaintCounter : QObject {
    int count = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        // False passes the event on; true would swallow it, and the widget would not paint.
        return false;
    }
};

void run(tests::StartedHost&)
{
    const auto opened = ui::open_form("scripttest");
    auto& form = dynamic_cast<classes::ViewerForm&>(*opened);
    form.ceditbox1.value_assign(host::read_text("invoice.txt").value_or(""));
    form.Pageframe1.set_activepage(2);
    form.script_view();
    bench::require(form.bitmap_width == 1700 && form.bitmap_height == 2200, "the invoice is shown");

    ui::FormView& window = *ui::FormView::of(form);
    const auto paint = [&] {
        ui::FrameTimer::hurry_all();
        host::do_events();
        // Waits until the display has taken the pixels.
        QApplication::sync();
    };
    paint();
    // Installed after the first paint(), so paintings left over from opening the form are not
    // counted.
    PaintCounter paintings;
    window.views().view_of(&form.viewer.Image1)->widget().installEventFilter(&paintings);

    const auto painted = [&](const std::function<void()>& step) {
        // step is captured by value because the parameter is gone once painted() returns, while
        // this function runs later.
        return [&, step] {
            const int before = paintings.count;
            step();
            paint();
            bench::require(paintings.count > before, "the step is painted");
        };
    };

    for (const double zoom : {0.1, 0.2, 0.4, 0.6, 0.7, 0.9, 1.0, 2.0, 10.0, 1e3, 1e6}) {
        form.bitmap_zoom_assign(zoom);
        const auto times = bench::median_seconds(
            {
                painted([&] { form.bitmap_zoomin(); }),
                painted([&] { form.bitmap_zoomout(); }),
                painted([&] { form.bitmap_center(); }),
                painted([&] { form.qvvscrolbar1.bumpdown(form.qvvscrolbar1.smallchange()); }),
            },
            21);
        // The figure is the largest of the four medians, turned from seconds to milliseconds; a
        // zoom of 0.1 is labelled 10%.
        bench::report(fmt::format("the slowest zoom or scroll step at {:.0f}%", zoom * 100),
                      std::ranges::max(times) * 1e3, "ms", frame_milliseconds);
    }
}

const bench::Suite suite("viewer", run);

} // namespace
