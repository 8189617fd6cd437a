// What it costs to keep widgets in step with their controls.

#include "bench/bench.h"
#include "host/core/frontend.h"
#include "host/ui/form.h"
#include "host/ui/qt/form_view.h"
#include "host/ui/text_inputs.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWindow>

namespace {

// Times two loops of equal length, Qt's bare event pump and as many status writes each followed by
// do_events(), so that the ratio shows what the writing adds.
void pump_with_a_status(ui::EditBox& status)
{
    constexpr int pumps = 100'000;
    const auto times = bench::median_seconds({
        [] {
            for (int count = 0; count < pumps; ++count)
                QCoreApplication::processEvents();
        },
        [&status] {
            for (int count = 0; count < pumps; ++count) {
                // The number makes each text differ from the one before, so no pass writes what is
                // already there.
                status.set_value("Line " + std::to_string(count));
                host::do_events();
            }
        },
    });
    // times[1] covers the whole loop: 0.5 seconds over 100,000 pumps would be 5 us.
    bench::report("Writing a visible status and running events", times[1] / pumps * 1e6, "us");
    bench::report("The same, against Qt's bare pump", times[1] / times[0], "x", 1.5);
}

void type_into_a_long_script(ui::EditBox& script)
{
    std::string text;
    for (int line = 0; line < 60'000; ++line)
        text += "FIELDVALUE=Line " + std::to_string(line) + " of the script\r\n";
    ui::FormView& view = *ui::FormView::of(*script.form());
    const auto show = [&view] {
        view.views().catch_up();
        host::do_events();
    };

    QPlainTextEdit bare;
    bare.show();
    // Shared by both loads, so no two of them end in the same number.
    int round = 0;
    const auto loads = bench::median_seconds({
        [&] { bare.setPlainText(QString::fromStdString(text + std::to_string(++round))); },
        [&] {
            script.set_value(text + std::to_string(++round));
            show();
        },
    });
    bench::report("Showing 60,000 lines, against a bare Qt editor", loads[1] / loads[0], "x", 1.5);

    script.setfocus();
    // text ends in a line break, and the last load of the script put a round number after it. The
    // caret so stands at the start of the last line, before that number, and the check for \r\naaa
    // below relies on this.
    script.set_selstart(static_cast<int>(text.size()));
    const auto keys = bench::median_seconds({[&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {}, "a");
        // Sent to the window, the key takes Qt's usual way to the widget with the focus, hence
        // setfocus() above.
        QCoreApplication::sendEvent(view.windowHandle(), &key);
        show();
    }});
    bench::require(script.text().find("\r\naaa") != std::string::npos, "the keys reach the script");
    bench::report("A key at the end of 60,000 lines", keys[0] * 1e3, "ms");
}

const bench::Suite views("views", [](tests::StartedHost&) {
    const auto form = host::create<ui::Form>();
    auto& status = form->add<ui::EditBox>("status");
    auto& script = form->add<ui::EditBox>("script");
    script.move({0, 30, 400, 270});
    form->show();
    pump_with_a_status(status);
    type_into_a_long_script(script);
});

} // namespace
