/*
 * Drives the forms with random but repeatable input. Each call of act sets the answers for dialogs
 * and menus, then opens a form or picks a control of the current one to work on. The pick is
 * weighted by appeal_of; use then does what suits the kind of control, while work_anything does
 * not look at the kind. The choices draw on one generator in turn, so a draw that is added or
 * moved changes the later steps of a seed.
 */
#include "tests/attack/random_user.h"

#include "classes/penwick/scripttest/scripttest.h"
#include "host/ui/buttons.h"
#include "host/ui/lists.h"
#include "host/ui/text_inputs.h"
#include "tests/attack/two_page_script.h"
#include "tests/support/gtest/real_input.h"

namespace tests {

namespace {

// From this number on, act opens no further form.
constexpr size_t most_forms = 4;

constexpr std::string_view keys[] = {
    "Tab",    "Shift+Tab", "Return", "Escape", "Space",  "Up",     "Down",      "Left",       "Right",
    "Home",   "End",       "PgUp",   "PgDown", "Delete", "F4",     "Backspace", "Shift+End",  "Shift+Return",
    "Ctrl+A", "Ctrl+C",    "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+D", "Ctrl+L",    "Shift+Left", "Ctrl+Shift+Z",
};

constexpr std::string_view junk[] = {
    "",      " ",    "0",     "1",     "7",     "40",         "255",
    "256",   "-1",   "-300",  "0.001", "99999", "2147483648", "-99999999999",
    ".",     "-",    "1e300", "nan",   "a=b",   "\"'",        "&x",
    "<b>\n", "\t\t", "é߷€",   "שלום",  "😀́",     "12/31/2008", "99999999999999999999",
};

/// How often it is chosen, next to a label.
int appeal_of(const ui::Control& control)
{
    // Asked before the children are, since a frame with pages would otherwise get the 0 of a
    // container.
    if (dynamic_cast<const ui::PageFrame*>(&control))
        return 30;
    if (!control.children().empty())
        return 0;
    // Not 0, so that labels and disabled controls are still tried now and then.
    if (!control.takes_focus() || !control.is_usable())
        return 1;
    return dynamic_cast<const ui::CommandButton*>(&control) ? 20 : 8;
}

void collect_targets(ui::Control& control, std::vector<ui::Control*>& targets)
{
    // A control is listed once for each point of its appeal, so an even pick from the list is a
    // weighted one: a usable button comes up 20 times as often as a label.
    targets.insert(targets.end(), appeal_of(control), &control);
    for (ui::Control* child : control.children()) {
        if (child->is_shown())
            collect_targets(*child, targets);
    }
}

} // namespace

bool is_rendering(const ui::Form& form)
{
    const auto* script_form = dynamic_cast<const classes::ScriptForm*>(&form);
    return script_form && script_form->renderingengine1.is_rendering();
}

// Besides two good scripts, the files are one with a zero byte and broken UTF-8, a name not yet
// written, one in a folder that is not made here, a folder and an empty name. The length of 9 is
// given because the text would otherwise end at its zero byte.
RandomUser::RandomUser(StartedHost& host, unsigned seed)
    : host_(host),
      random_(seed),
      files_{host.scratch.write("pages.txt", two_page_script),
             host.scratch.write("other.txt", two_page_script),
             host.scratch.write("bytes.txt", std::string_view("a=\0\xFF\r\r\n\xE2\x82", 9)),
             host.scratch.path("new.txt"),
             host.scratch.path("no folder/new.txt"),
             host.scratch.root(),
             ""}
{
}

void RandomUser::act()
{
    prepare_answers();
    const auto& forms = ui::open_forms();
    if (forms.empty() || (forms.size() < most_forms && between(1, 30) == 1))
        return open_form();

    // The shared pointer keeps the form's object alive until the step is over, even if the step
    // closes its window.
    auto form = current_form_.lock();
    if (!form || form->is_released() || between(1, 20) == 1)
        current_form_ = form = one_of(forms);
    try {
        work(*form);
    } catch (const OutOfReach&) {
        // An earlier part of the step has hidden the control or closed the form.
    }
}

void RandomUser::prepare_answers()
{
    ScriptedUser& user = host_.user;
    user.files = {one_of(files_)};
    user.colours = {between(1, 4) == 1 ? -1 : between(0, 0xFFFFFF)};
    user.menu_choices = {static_cast<size_t>(between(0, 3))};
}

void RandomUser::open_form()
{
    // One script form is a class, and has no name among the forms.
    const auto form =
        between(1, 6) == 1 ? host::create<classes::scripttest>() : ui::open_form(one_of(ui::registered_forms()));
    form->show();
    if (auto* script_form = dynamic_cast<classes::ScriptForm*>(form.get()); script_form && between(1, 4) > 1)
        script_form->ceditbox1.value_assign(host::with_crlf(two_page_script));
    current_form_ = form;
}

void RandomUser::work(ui::Form& form)
{
    // The form is put in by hand because a container has an appeal of 0. It also keeps the list
    // from being empty, which one_of could not handle: it takes a remainder by the size.
    std::vector<ui::Control*> targets{&form};
    collect_targets(form, targets);
    ui::Control& control = *one_of(targets);
    // A form is closed four times as often while it renders: 1 step in 20 and not 1 in 80.
    if (between(1, is_rendering(form) ? 20 : 80) == 1)
        close_window(form);
    else if (between(1, 4) == 1)
        work_anything(control);
    else
        use(control);
}

void RandomUser::work_anything(ui::Control& control)
{
    ui::Form& form = *control.form();
    const ui::Point point{between(0, form.width - 1), between(0, form.height - 1)};
    // 7, 8 and 9 go to the default, so a third of these steps are key presses.
    switch (between(1, 9)) {
    case 1: return click(form, point, one_of(std::array{MouseButton::left, MouseButton::middle, MouseButton::right}));
    case 2: return double_click(control);
    case 3: return right_click(control);
    case 4: return turn_wheel(control, between(-30, 30));
    case 5: return type_text(form, one_of(junk));
    case 6:
        // With a key while the button is down.
        press_mouse(form, centre_of(control));
        move_mouse(form, point);
        if (form.window() && between(1, 3) == 1)
            press_key(form, one_of(keys));
        return release_mouse(form, point);
    default: return press_key(form, one_of(keys));
    }
}

void RandomUser::use(ui::Control& control)
{
    if (auto* frame = dynamic_cast<ui::PageFrame*>(&control); frame && frame->tabs)
        return click_tab(*frame, between(1, frame->pagecount()));
    // One time in three a text input falls through to the plain click below.
    if (dynamic_cast<ui::TextInput*>(&control) && between(1, 3) > 1) {
        type_over(control, one_of(junk));
        return press_key(*control.form(), one_of(keys));
    }
    click(control);
    if (dynamic_cast<ui::ListInput*>(&control)) {
        for (int steps = between(1, 4); steps > 0; --steps)
            press_key(*control.form(), between(1, 3) == 1 ? "Up" : "Down");
        press_key(*control.form(), "Return");
    }
}

} // namespace tests
