#include "host/ui/qt/dialogs.h"

#include "host/ui/qt/convert.h"
#include "host/ui/qt/event_loop.h"
#include "host/ui/qt/main_view.h"
#include "platform/system/paths.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace ui {

namespace {

/// More than fits on a screen.
constexpr size_t longest_message = 4000;
constexpr QSize file_dialog_size(720, 460);

/// Closes the dialog's popups before the dialog itself, such as the list of completions of a file's name. Qt would
/// leave such a list open, holding the pointer, until the dialog is deleted; a click on a form meanwhile would be lost.
template<class Dialog>
class Modal : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override
    {
        // The dialog is modal, so whatever popup is open is its own.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        Dialog::done(result);
    }
};

QWidget* owner()
{
    return QApplication::activeWindow() ? QApplication::activeWindow() : MainView::if_shown();
}

/// Answers whether the user accepted the dialog.
bool wait_for(QDialog& dialog)
{
    if (host::has_quit())
        return false;
    // The dialog lives on the stack, so its owner must not delete it, should that be closed meanwhile.
    const EventLoop::Hold hold;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    EventLoop::the().run_until([&dialog] { return !dialog.isVisible(); });
    return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
}

/// "Text Files:TXT;Pictures:BMP,PNG" gives "Text Files (*.txt)" and "Pictures (*.bmp *.png)".
QStringList name_filters(std::string_view types)
{
    QStringList filters;
    for (const QString& type : to_qt(types).split(';', Qt::SkipEmptyParts)) {
        const QString patterns = "*." + type.section(':', -1).toLower().remove(' ').replace(",", " *.");
        filters << (type.section(':', 0, -2) + " (" + patterns + ')').trimmed();
    }
    return filters << "All Files (*)";
}

/// Qt finds the patterns in the brackets at the end.
QString name_filter(const platform::FileFilter& filter)
{
    QStringList patterns;
    for (const auto& pattern : filter.patterns)
        patterns << to_qt(pattern);
    return to_qt(filter.description).section('(', 0, 0).trimmed() + " (" + patterns.join(' ') + ')';
}

} // namespace

void Dialogs::message_box(std::string_view text, std::string_view title, host::Icon icon)
{
    Modal<QMessageBox> box(icon == host::Icon::stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                           title.empty() ? "Penwick" : to_qt(title), {}, QMessageBox::Ok, owner());
    box.setTextFormat(Qt::PlainText);
    box.setText(to_qt_lines(text.substr(0, longest_message)));
    wait_for(box);
}

std::string Dialogs::choose_file(const host::FileRequest& request)
{
    Modal<QFileDialog> dialog(owner(), to_qt(request.title), folder_);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(name_filters(request.types));
    if (!request.name_label.empty())
        dialog.setLabelText(QFileDialog::FileName, to_qt_caption(request.name_label));
    if (!request.button_caption.empty())
        dialog.setLabelText(QFileDialog::Accept, to_qt_caption(request.button_caption));
    const auto chosen = run(dialog);
    return chosen.empty() ? std::string() : platform::program_path(chosen.front());
}

std::vector<std::string> Dialogs::choose_files(const platform::OpenFileRequest& request)
{
    QWidget* window = Drawable::window_of(request.owner);
    Modal<QFileDialog> dialog(window ? window : owner(), to_qt(request.title),
                              request.folder.empty() ? folder_ : QFile::decodeName(request.folder.c_str()));
    dialog.setFileMode(request.several      ? QFileDialog::ExistingFiles
                       : request.must_exist ? QFileDialog::ExistingFile
                                            : QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& filter : request.filters)
        filters << name_filter(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    return run(dialog);
}

int Dialogs::choose_colour(int preset)
{
    Modal<QColorDialog> dialog(qt_colour(preset), owner());
    dialog.setWindowTitle("Colour");
    if (!wait_for(dialog))
        return -1;
    const QColor chosen = dialog.selectedColor();
    return host::rgb(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<size_t> Dialogs::choose_from_menu(const Menu& menu)
{
    if (menu.prompts.empty() || host::has_quit())
        return std::nullopt;
    const EventLoop::Hold hold;
    QMenu popup(owner());
    if (menu.font_size > 0)
        popup.setFont(qt_font(menu.font_name, menu.font_size));
    std::optional<size_t> chosen;
    for (size_t index = 0; index < menu.prompts.size(); ++index)
        popup.addAction(to_qt_caption(menu.prompts[index]), [&chosen, index] { chosen = index; });
    popup.popup(QCursor::pos());
    EventLoop::the().run_until([&popup] { return !popup.isVisible(); });
    return chosen;
}

std::vector<std::string> Dialogs::run(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::List);
    dialog.resize(file_dialog_size);
    std::vector<std::string> paths;
    if (!wait_for(dialog))
        return paths;
    folder_ = dialog.directory().absolutePath();
    for (const QString& path : dialog.selectedFiles())
        paths.push_back(QFile::encodeName(path).toStdString());
    return paths;
}

} // namespace ui
