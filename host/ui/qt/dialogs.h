/*
 * Shows the host's message boxes, file and colour dialogs and menus as Qt windows, each call
 * returning once its window has gone. Both file choosers end in run(), which records the folder
 * where later ones start unless their request names another.
 */
#pragma once

#include "host/core/frontend.h"
#include "platform/system/desktop.h"

#include <QString>

class QFileDialog;

namespace ui {

class Dialogs : public host::Dialogs {
public:
    void message_box(std::string_view text, std::string_view title, host::Icon icon) override;
    std::string choose_file(const host::FileRequest& request) override;
    std::vector<std::string> choose_files(const platform::OpenFileRequest& request) override;
    int choose_colour(int preset) override;
    std::optional<size_t> choose_from_menu(const Menu& menu) override;

private:
    /// The chosen native paths.
    std::vector<std::string> run(QFileDialog& dialog);

    /// Where the last file was chosen.
    QString folder_ = ".";
};

} // namespace ui
