/*
 * Shows pages of a CHM help file in a single window with back, forward and home. show_help() opens
 * the file and reads the wanted page before it touches the present window, so a failure leaves
 * that one as it was. On success a new viewer takes over the old one's geometry and place. Its
 * browser then fetches pages and their resources from the open file through loadResource().
 */
#include "host/ui/qt/help_viewer.h"

#include "host/core/frontend.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/event_loop.h"
#include "host/ui/qt/main_view.h"
#include "platform/system/paths.h"

#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <chm_lib.h>

namespace ui {

namespace {

/// A damaged file may claim any size for a page.
constexpr LONGUINT64 largest_page = 64 << 20;

using HelpFile = std::unique_ptr<chmFile, decltype(&chm_close)>;

/// Empty when the file has no such entry, or cannot give it.
QByteArray read_entry(chmFile& file, const QString& path)
{
    chmUnitInfo entry{};
    // Entries are looked up from the root, so "a.html" becomes "/a.html".
    const QByteArray name = (path.startsWith('/') ? path : '/' + path).toUtf8();
    // The size is checked before the buffer is allocated, as it comes from the file itself.
    if (chm_resolve_object(&file, name.constData(), &entry) != CHM_RESOLVE_SUCCESS || entry.length > largest_page)
        return {};
    QByteArray bytes(static_cast<qsizetype>(entry.length), '\0');
    const auto count = chm_retrieve_object(&file, &entry, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                                           static_cast<LONGINT64>(entry.length));
    // A partial read counts as a failure, so callers get the whole entry or nothing.
    return count == bytes.size() ? bytes : QByteArray();
}

/// Reads nothing but the help file.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(HelpFile file) : file_(std::move(file))
    {
        setFrameStyle(NoFrame);
        setFont(qt_font(theme::font_name, theme::font_size + 1));
    }

    // Only the URL's path picks the entry; scheme and host are ignored, and an entry that cannot
    // be read gives empty data.
    QVariant loadResource(int, const QUrl& name) override { return read_entry(*file_, name.path()); }

private:
    HelpFile file_;
};

class HelpViewer : public QMainWindow {
public:
    HelpViewer(HelpFile file, const QString& page) : browser_(std::move(file))
    {
        setWindowTitle("Penwick Help");
        setContextMenuPolicy(Qt::NoContextMenu);
        // The window becomes the browser's parent, but as a member the browser is destroyed first
        // and leaves the parent's list of children, so Qt does not delete it a second time.
        setCentralWidget(&browser_);
        resize(QSize(860, 700).boundedTo(screen()->availableSize() * 0.9));

        QToolBar* tools = addToolBar("Navigation");
        tools->setMovable(false);
        QAction* back = tools->addAction("Back", QKeySequence::Back, &browser_, &QTextBrowser::backward);
        QAction* forward = tools->addAction("Forward", QKeySequence::Forward, &browser_, &QTextBrowser::forward);
        tools->addAction("Home", &browser_, &QTextBrowser::home);
        // Connected before setSource() below, so that the actions follow the history from the
        // first page on.
        connect(&browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(&browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

        browser_.setSource(QUrl(page));
        browser_.setFocus();
    }

private:
    HelpBrowser browser_;
    // Declared after browser_, so it is destroyed while its client still exists.
    Drawable drawable_{browser_};
};

std::unique_ptr<HelpViewer> viewer;

} // namespace

void show_help(std::string_view file, std::string_view topic)
{
    const std::string path = platform::native_path(file);
    const QString page = '/' + to_qt(topic) + ".html";
    HelpFile help(chm_open(path.c_str()), chm_close);
    if (!help || read_entry(*help, page).isEmpty())
        return host::message_box("The help file is missing or cannot be read:\r" + path);

    auto fresh = std::make_unique<HelpViewer>(std::move(help), page);
    if (viewer) {
        fresh->restoreGeometry(viewer->saveGeometry());
        // The call may come from an event of the old viewer, so that is retired rather than
        // deleted outright. Its geometry must be read before this, as the move leaves the pointer
        // null.
        EventLoop::the().retire(std::move(viewer));
    }
    viewer = std::move(fresh);
    viewer->show();
}

void destroy_help_viewer()
{
    // A static would otherwise outlive the application object, and Qt needs widgets to be gone
    // before that.
    viewer.reset();
}

} // namespace ui
