// How fast the drawing forms open, and that they leave nothing behind.

#include "bench/bench.h"
#include "host/core/frontend.h"
#include "host/ui/form.h"
#include "host/ui/qt/form_view.h"
#include "platform/system/handles.h"
#include "tests/support/started_host.h"

#include <QCoreApplication>
#include <QWindow>

#include <malloc.h>

namespace {

struct Subject {
    std::string name;
    std::vector<const char*> drawing_methods;
};

const Subject subjects[] = {
    {"drawandfilltest", {"view_results"}},
    {"texttest", {"measuretext", "view_results"}},
    {"basictest", {"bitmap_create", "graphics_create", "bitmap_view"}},
    {"about", {"drawbitmaps"}},
};

/// Returns when the window is on the screen and painted.
std::shared_ptr<ui::Form> open_on_screen(const std::string& name)
{
    auto form = ui::open_form(name);
    ui::FormView& view = *ui::FormView::of(*form);
    while (!view.windowHandle()->isExposed())
        host::do_events();
    view.repaint();
    return form;
}

void close(ui::Form& form)
{
    form.release();
    host::do_events();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void use(const Subject& subject, int times)
{
    for (int time = 0; time < times; ++time) {
        const auto form = open_on_screen(subject.name);
        for (const char* method : subject.drawing_methods)
            form->call(method);
        close(*form);
    }
}

struct Holdings {
    double kilobytes;
    double handles;
    double files;
};

Holdings holdings(const tests::StartedHost& host)
{
    using std::filesystem::recursive_directory_iterator;
    const auto count = [](const std::filesystem::path& folder) {
        return static_cast<double>(std::distance(recursive_directory_iterator(folder), {}));
    };
    const auto heap = mallinfo2();
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / 1024,
            static_cast<double>(platform::handle_count()) + count("/proc/self/fd"), count(host.scratch.root())};
}

const bench::Suite suite("drawing-forms", [](tests::StartedHost& host) {
    for (const Subject& subject : subjects) {
        const auto open_and_close = [&] { close(*open_on_screen(subject.name)); };
        bench::report(subject.name + ": opened, painted and closed, the first time",
                      bench::seconds(open_and_close) * 1e3, "ms", 100);
        bench::report("  from then on", bench::median_seconds({open_and_close})[0] * 1e3, "ms", 100);

        // Fills the caches of fonts and pictures.
        use(subject, 10);
        const Holdings before = holdings(host);
        use(subject, 100);
        const Holdings after = holdings(host);
        bench::report("  after 100 more, memory gained", after.kilobytes - before.kilobytes, "KB", 100);
        bench::report("  handles and descriptors gained", after.handles - before.handles, "", 0);
        bench::report("  temporary files gained", after.files - before.files, "", 0);
    }
    bench::require(host.errors.empty() && host.user.boxes.empty(), "the forms work without complaint");
});

} // namespace
