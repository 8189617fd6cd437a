// A job of 50 Letter pages, each with 160 texts and 40 lines, against the least that such pages can cost.
#include "bench/bench.h"

#include "classes/penwick/engine/renderingengine.h"
#include "host/core/files.h"
#include "host/ui/form.h"
#include "quorframe/ceditbox.h"
#include "tests/support/started_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include <fstream>
#include <set>

namespace {

using classes::renderingengine;

constexpr int page_count = 50;
constexpr QSize page_size(1700, 2200);
constexpr int rows = 40;
constexpr int texts = 4 * rows;
constexpr int font_size = 22;

QRect text_box(int index)
{
    return {50 + 400 * (index % 4), 60 + 52 * (index / 4 % rows), 390, 2 * font_size};
}

QRect rule_box(int row)
{
    return {50, 108 + 52 * row, 1600, 1};
}

std::string text_of(int page, int index)
{
    return fmt::format("Page {}, entry number {}", page, index);
}

std::string add_field(const std::string& name, std::string_view type, QRect box)
{
    return fmt::format(
        "FIELDNAME={}\nFIELDTYPE={}\nFIELDCOORDX={}\nFIELDCOORDY={}\nFIELDWIDTH={}\nFIELDHEIGHT={}\nFIELDADD\n", name,
        type, box.x(), box.y(), box.width(), box.height());
}

/// Every page gives every text a new value, by its name.
std::string script_of(int pages, int text_count)
{
    auto script = fmt::format("STARTJOB\nBITMAP={1},{0}\nSHSIZE={0}\nSVSIZE={1}\nBACKGROUNDCOLOR=255,255,255\n",
                              page_size.width(), page_size.height());
    for (int index = 0; index < text_count; ++index)
        script += add_field(fmt::format("text{}", index), "clabel", text_box(index));
    for (int row = 0; row < rows; ++row)
        script += add_field(fmt::format("rule{}", row), "hline", rule_box(row));
    for (int page = 1; page <= pages; ++page) {
        script += fmt::format("NEWPAGE\nPAGE={}\n", page);
        for (int index = 0; index < text_count; ++index)
            script += fmt::format("FIELDNAME=text{}\nFIELDVALUE={}\nFIELDSETVALUE\n", index, text_of(page, index));
        script += "PRINTPAGE\n";
    }
    return script;
}

/// Each way of making the pages writes new files, and removes them outside the time that is measured.
class Contest {
public:
    explicit Contest(const tests::ScratchFolder& scratch) : scratch_(scratch) {}

    std::function<void()> job(int pages, int text_count, const renderingengine::Optional& status = {}) const
    {
        const auto path = scratch_.write(fmt::format("{}x{}.txt", pages, text_count), script_of(pages, text_count));
        return [=] {
            host::Array names;
            host::create<renderingengine>()->action(names, path, "", status);
            bench::require(std::ssize(names) == pages && host::file_exists(names[names.size()].text()),
                           "pages are saved");
        };
    }

    void bare_painter_loop() const
    {
        QImage image(page_size, QImage::Format_RGB32);
        QFont font("Liberation Serif");
        font.setPixelSize(font_size);
        font.setStyleStrategy(QFont::NoAntialias);
        for (int page = 1; page <= page_count; ++page) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            for (int index = 0; index < texts; ++index)
                painter.drawText(text_box(index), Qt::AlignVCenter, QString::fromStdString(text_of(page, index)));
            for (int row = 0; row < rows; ++row)
                painter.drawLine(rule_box(row).topLeft(), rule_box(row).topRight());
            bench::require(image.save(QString::fromStdString(page_path(page))), "Qt saves the page");
        }
    }

    void plain_write() const
    {
        static const std::string bytes(size_t{3} * page_size.width() * page_size.height(), 'x');
        for (int page = 1; page <= page_count; ++page)
            bench::require(bool(std::ofstream(page_path(page)) << bytes), "the bytes are written");
    }

    std::vector<double> medians(const std::vector<std::function<void()>>& works) const
    {
        return bench::median_seconds(works, 9, [this] { remove_pages(); });
    }

    void remove_pages() const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_.root())) {
            if (entry.path().extension() == ".bmp")
                std::filesystem::remove(entry);
        }
    }

private:
    std::string page_path(int page) const { return scratch_.path(fmt::format("{}.bmp", page)); }

    const tests::ScratchFolder& scratch_;
};

double peak_megabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    bench::require(bool(status >> kilobytes), "the system tells the peak");
    return kilobytes / 1024;
}

/// Runs with the events, and notes how long they had to wait and what the user could read meanwhile.
class Onlooker {
public:
    Onlooker()
    {
        timer_.callOnTimeout([this] { look(); });
        timer_.start(1);
        since_last_look_.start();
    }

    void look()
    {
        longest_wait = std::max(longest_wait, since_last_look_.restart());
        for (const QWidget* widget : QApplication::allWidgets()) {
            if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget); box && box->isVisible())
                seen.insert(box->toPlainText());
        }
    }

    qint64 longest_wait = 0;
    std::set<QString> seen;

private:
    QTimer timer_;
    QElapsedTimer since_last_look_;
};

void with_a_status_box(const Contest& contest)
{
    const auto form = host::create<ui::Form>();
    form->move({0, 0, 520, 60});
    auto& box = form->add<quorframe::ceditbox>("status");
    box.move({10, 10, 500, 40});
    form->show();

    const auto shown_job = contest.job(page_count, texts, box);
    const auto times = contest.medians({shown_job, contest.job(page_count, texts)});
    bench::report("the job with a visible status box, against none", times[0] / times[1], "x", 1.25);

    Onlooker onlooker;
    shown_job();
    onlooker.look();
    bench::require(onlooker.seen.size() >= 5, "the status visibly advances");
    bench::report("different status texts on the screen", static_cast<double>(onlooker.seen.size()), "");
    bench::report("the longest wait of an event", static_cast<double>(onlooker.longest_wait), "ms", 50);
}

const bench::Suite suite("engine", [](tests::StartedHost& host) {
    const Contest contest(host.scratch);
    const auto job = contest.job(page_count, texts);
    job();
    bench::report("peak memory of the process after 50 pages", peak_megabytes(), "MB", 100);
    contest.remove_pages();

    const auto times = contest.medians({job, [&] { contest.bare_painter_loop(); }, [&] { contest.plain_write(); }});
    bench::report("a page, script and all", times[0] / page_count * 1e3, "ms");
    bench::report("the job, against a bare loop of QPainter and QImage::save", times[0] / times[1], "x", 1);
    bench::report("the job, against a plain write of as many bytes", times[0] / times[2], "x");

    const auto sizes = contest.medians({contest.job(1, 6'000), contest.job(1, 600)});
    bench::report("6,000 fields set again by name, against 600", sizes[0] / sizes[1], "x", 12);

    with_a_status_box(contest);
});

} // namespace
