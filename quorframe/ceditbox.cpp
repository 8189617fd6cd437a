#include "quorframe/ceditbox.h"

#include "host/core/class_info.h"
#include "host/core/registry.h"
#include "host/core/settings.h"
#include "host/core/statement.h"
#include "host/core/value_text.h"
#include "host/ui/form.h"
#include "quorframe/converting.h"
#include "quorframe/key_table.h"
#include "quorframe/menu_table.h"

namespace quorframe {

namespace {

constexpr std::string_view menu_marker = "MENU:";

void report_to_onerror(const host::HostError& error)
{
    host::run_program("onerror", {error.number, error.message, error.statement, error.method, error.line});
}

} // namespace

const host::ClassInfo& ceditbox::info()
{
    static const auto info = host::describe<ceditbox, TextField>("ceditbox")
                                 .property("myselectallonfocus", &ceditbox::myselectallonfocus)
                                 .property("saveonprogrammaticchange", &ceditbox::saveonprogrammaticchange)
                                 .property("multilinebox", &ceditbox::multilinebox)
                                 .property("myrightclick", &ceditbox::myrightclick, converting(&ceditbox::myrightclick))
                                 .property("workarray", &ceditbox::workarray)
                                 .stored({"arrowupkey", "arrowdownkey"}, "")
                                 .method("settodefault", &ceditbox::settodefault)
                                 .method("searchme", &ceditbox::searchme, host::Answer{0})
                                 .method("popupmenu", &ceditbox::popupmenu, host::Answer{true})
                                 .method("popupmenusdomenu", [](ceditbox& self, const host::Args& args) {
                                     return self.popupmenusdomenu(args[1]);
                                 });
    return info;
}

ceditbox::ceditbox()
{
    searchable = true;
    hasreptdestination = false;

    Edit1.on_got_focus = [this] { enter_field(); };
    Edit1.on_lost_focus = [this] { leave_field(); };
    Edit1.on_key_press = [this](const ui::KeyEvent& key) { handle_key(key); };
    Edit1.on_programmatic_change = [this] {
        if (saveonprogrammaticchange)
            mark_stored_change();
    };
    Edit1.on_right_click = [this] { myrightclick.empty() ? Edit1.show_edit_menu() : handle_right_click(); };
    Label1.on_right_click = [this] { handle_right_click(); };
    pass_mouse_moves_of(Edit1);
    pass_mouse_moves_of(Label1);
}

void ceditbox::Init()
{
    TextField::Init();
    normalise_texts({"myrightclick", "arrowdownkey", "arrowupkey"});
}

const KeyTable& ceditbox::keys() const
{
    return edit_box_keys();
}

void ceditbox::enter_field()
{
    become_current();
    const ui::Point pointer = form() ? form()->pointer() : ui::Point();
    handle_mouse_move(ui::MouseEvent{.x = pointer.x, .y = pointer.y});
    run_command(mygotfocus);
    if (!host::is_blank(mymask))
        Edit1.format = mymask;
    if (myselectallonfocus && !host::is_blank(Edit1.text()))
        Edit1.select(0, static_cast<int>(Edit1.text().size()));
}

void ceditbox::leave_field()
{
    end_editing();
    Edit1.format = mydisplaymask;
}

void ceditbox::handle_key(const ui::KeyEvent& key)
{
    // Edit1 has no error handler, so the errors of the key command reach the installed one, and not this control's box.
    const host::Running running(Edit1, "keypress");
    host::set_error_handler(report_to_onerror);
    if (!take_key(key) && !host::is_blank(mykccommand))
        host::execute(mykccommand, this);
    host::set_error_handler({});
}

void ceditbox::handle_right_click()
{
    if (host::upper(myrightclick).starts_with(menu_marker))
        popupmenu(myrightclick);
    else
        run_command(myrightclick);
}

double ceditbox::searchme(std::string_view text, std::optional<bool> match_case, std::optional<double> start)
{
    if (!searchable)
        return 0;
    host::settings.exact = true;
    const auto comparable = [&](std::string_view any) {
        return match_case == true ? std::string(any) : host::upper(any);
    };
    const auto from = static_cast<size_t>(std::max(0, host::whole(start.value_or(searchlastpos))));
    const size_t found = comparable(host::value_text(value())).find(comparable(text), from);
    searchlastpos = found == std::string::npos || text.empty() ? 0 : static_cast<double>(found) + 1;
    return searchlastpos;
}

void ceditbox::popupmenu(std::string_view reference)
{
    const host::Running running(*this);
    std::string path(host::trimmed(reference.substr(std::min(menu_marker.size(), reference.size()))));
    if (path.starts_with('\\'))
        path.insert(0, host::start_folder());
    auto rows = read_menu_table(path);
    if (!rows)
        return;
    workarray = std::move(*rows);

    const host::Value choice = popupmenusdomenu(value());
    if (!choice.is_text() || choice.is_empty())
        return;
    value_assign(choice);
    Edit1.InteractiveChange();
}

host::Value ceditbox::popupmenusdomenu(const host::Value& current)
{
    const host::Running running(*this);
    const auto item = choose_menu_item(workarray);
    if (!item)
        return true;
    return item->is_footer ? current : item->prompt;
}

} // namespace quorframe
