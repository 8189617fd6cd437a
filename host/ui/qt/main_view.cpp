#include "host/ui/qt/main_view.h"

#include "host/core/errors.h"
#include "host/core/frontend.h"
#include "host/core/settings.h"
#include "host/ui/application.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/event_loop.h"
#include "host/ui/qt/form_view.h"
#include "host/ui/qt/keys.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

constexpr QSize smallest_size(360, 200);
constexpr QSize usual_size(1100, 680);
constexpr int farthest = 1 << 15;
/// More than any status bar has room for.
constexpr size_t longest_status = 1000;

std::unique_ptr<MainView> main_view;

/// The screen that shows enough of a window's top edge to take hold of it, or null.
QScreen* screen_showing(const QRect& window)
{
    constexpr QSize grip(100, 20);
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->geometry() & QRect(window.topLeft(), QSize(window.width(), 2 * grip.height()));
        if (seen.width() >= grip.width() && seen.height() >= grip.height())
            return screen;
    }
    return nullptr;
}

/// The area moved, and shrunk where it must be, so that the window lies wholly in the room with its frame. The area's
/// top left is that of the frame, and its size that of the window within.
QRect fitted(QRect area, const QMargins& frame, const QRect& room)
{
    const QSize frame_size(frame.left() + frame.right(), frame.top() + frame.bottom());
    area.setSize(area.size().boundedTo(room.size() - frame_size).expandedTo(smallest_size));
    area.moveTo(kept_in({area.topLeft(), area.size() + frame_size}, room));
    return area;
}

QString pad_title(const MenuPad& pad)
{
    QString title = to_qt_caption(pad.prompt);
    if (const auto letter = title.indexOf(QChar::fromLatin1(pad.access_key), 0, Qt::CaseInsensitive); letter >= 0)
        title.insert(letter, '&');
    return title;
}

void add_bar(QMenu& menu, MenuBar bar)
{
    QAction* action = menu.addAction(to_qt_caption(bar.prompt));
    action->setShortcut(QKeySequence(to_qt(bar.hot_key)));
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (!bar.action)
        return;
    QObject::connect(action, &QAction::triggered, [work = std::move(bar.action)] {
        const host::Running outside(nullptr);
        host::run_guarded(std::function(work)); // a copy, since it may replace the menu
    });
}

/// Waits for a key in any window, and keeps all input from the program meanwhile.
struct KeyListener : QObject {
    bool has_heard_key = false;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && key_event(static_cast<QKeyEvent&>(*event)))
            has_heard_key = true;
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return event->isInputEvent() && receiver->isWindowType();
    }
};

} // namespace

MainView::MainView()
{
    QPalette colours = surface_.palette();
    colours.setColor(QPalette::Window, qt_colour(theme::backdrop));
    surface_.setPalette(colours);
    surface_.setAutoFillBackground(true);
    surface_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    surface_.setMargin(16);
    surface_.setWordWrap(true);
    setCentralWidget(&surface_);

    for (QLabel* label : {&surface_, &status_}) {
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    status_.setIndent(6);
    clock_.setContentsMargins(8, 2, 8, 2);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addPermanentWidget(&status_, 1);
    statusBar()->addPermanentWidget(&clock_);
    show_status();

    clock_timer_.setSingleShot(true);
    clock_timer_.callOnTimeout([this] { show_time(); });
    show_time();

    setContextMenuPolicy(Qt::NoContextMenu);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { enable_access_keys(); });
    setMinimumSize(smallest_size);
    set_placement({});
}

MainView& MainView::the()
{
    if (!main_view)
        main_view = std::make_unique<MainView>();
    return *main_view;
}

MainView* MainView::if_made()
{
    return main_view.get();
}

MainView* MainView::if_shown()
{
    return main_view && main_view->isVisible() ? main_view.get() : nullptr;
}

void MainView::destroy()
{
    main_view.reset();
}

void MainView::set_placement(Rect placement)
{
    const bool has_size = placement.width > 0 && placement.height > 0;
    const QRect usual_room = QGuiApplication::primaryScreen()->availableGeometry();
    // A screen that nobody sees has room for any window of a sensible size.
    const QSize largest = has_display() ? screen()->virtualSize() : QSize(4096, 4096);
    const QSize size = has_size ? QSize(placement.width, placement.height).boundedTo(largest)
                                : usual_size.boundedTo(usual_room.size() * 0.9);

    QRect area({std::clamp(placement.left, -farthest, farthest), std::clamp(placement.top, -farthest, farthest)},
               size.expandedTo(smallest_size));
    if (!screen_showing(area)) {
        area.setSize(area.size().boundedTo(usual_room.size() * 0.9));
        area.moveCenter(usual_room.center());
    }
    // Until the window manager has framed the window, its frame is not known.
    is_awaiting_frame_ = true;
    place(area);
}

void MainView::place(QRect area)
{
    if (has_display()) {
        const QScreen* room = screen_showing(area);
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        area = fitted(area, frame, (room ? room : QGuiApplication::primaryScreen())->availableGeometry());
    }
    resize(area.size());
    move(area.topLeft());
}

void MainView::fit_framed_window()
{
    if (!is_awaiting_frame_ || !isVisible() || windowHandle()->frameMargins().isNull())
        return;
    is_awaiting_frame_ = false;
    // A window that opens maximised or minimised gets its placement back from the window manager later, in steps
    // whose first ones are no placement to fit.
    if (windowState() == Qt::WindowNoState)
        place({pos(), size()});
}

void MainView::set_menu(std::vector<MenuPad> pads)
{
    menuBar()->clear();
    for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        old->setParent(nullptr);
        EventLoop::the().retire(std::unique_ptr<QWidget>(old));
    }
    for (QAction* old : actions())
        removeAction(old);
    for (MenuPad& pad : pads) {
        QMenu* menu = menuBar()->addMenu(pad_title(pad));
        for (MenuBar& bar : pad.bars)
            add_bar(*menu, std::move(bar));
        if (pad.access_key)
            add_access_key(*menu, pad.access_key);
    }
    enable_access_keys();
}

void MainView::add_access_key(QMenu& pad, char letter)
{
    // A child of the pad, so that it goes with it.
    auto* key = new QAction(&pad);
    key->setShortcut(QKeySequence(QStringLiteral("Alt+") + QChar::fromLatin1(letter).toUpper()));
    key->setShortcutContext(Qt::ApplicationShortcut);
    connect(key, &QAction::triggered, this, [this, &pad] {
        menuBar()->setActiveAction(pad.menuAction());
        // As the menu bar opens it for its own key: Return then chooses the first bar.
        if (!pad.actions().isEmpty())
            pad.setActiveAction(pad.actions().constFirst());
    });
    addAction(key);
}

void MainView::enable_access_keys()
{
    // This window's menu bar takes the keys itself, and two takers would leave the keys to neither.
    for (QAction* key : actions())
        key->setEnabled(QGuiApplication::focusWindow() != windowHandle());
}

void MainView::write_lines(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const auto& line : lines)
        texts << to_qt_lines(line);
    // Not before it is needed: finding a font takes milliseconds of the program's start.
    surface_.setFont(qt_font(theme::monospaced_font_name, theme::font_size + 1));
    surface_.setText(texts.join('\n'));
    show();
}

void MainView::wait_for_key()
{
    const QString written = surface_.text();
    surface_.setText(written + "\n\nPress any key to continue...");
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateWindow();
    // Forms lie above this window, and would cover what the user is to read.
    for (const auto& form : open_forms()) {
        if (FormView* view = FormView::of(*form))
            view->hide();
    }

    KeyListener listener;
    qApp->installEventFilter(&listener);
    is_waiting_for_key_ = true;
    EventLoop::the().run_until([&] { return listener.has_heard_key || !is_waiting_for_key_; });
    is_waiting_for_key_ = false;
    surface_.setText(written);
    for (const auto& form : open_forms())
        form->refresh();
}

void MainView::show_status()
{
    status_.setText(to_qt_lines(std::string_view(host::status_text()).substr(0, longest_status)).replace('\n', ' '));
}

void MainView::show_time()
{
    const QTime now = QTime::currentTime();
    clock_.setText(host::settings.clock ? now.toString("HH:mm:ss") : QString());
    clock_timer_.start(1000 - now.msec());
}

void MainView::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    fit_framed_window();
}

void MainView::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fit_framed_window();
}

void MainView::closeEvent(QCloseEvent* event)
{
    // The shut-down handler reads the placement of a window that is still there.
    event->ignore();
    if (!std::exchange(is_waiting_for_key_, false))
        host::quit();
}

} // namespace ui
