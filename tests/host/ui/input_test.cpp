// How mouse and keyboard reach the controls.

#include "tests/host/ui/form_test.h"

namespace tests {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

using InputTest = FormTest;

TEST_F(InputTest, AnEventGoesToTheControlOnTopOnlyInFormCoordinates)
{
    auto& box = add<Container>("box", {100, 50, 200, 100});
    auto& under = add<Shape>("under", {10, 10, 50, 50}, &box);
    auto& label = add<Label>("label", {10, 10, 50, 20}, &box);
    // All four listen, so an event passed on to a holder as well would show up in the log.
    for (Control* control : std::initializer_list<Control*>{&form, &box, &under, &label}) {
        control->on_mouse_down = mouse_logger(control->name + " down");
        control->on_mouse_up = mouse_logger(control->name + " up");
        control->on_click = logger(control->name + " click");
        control->on_right_click = logger(control->name + " right");
    }

    // The label's corner is at (110, 60), yet the handler gets 115,65 and not 5,5. Shift counts 1
    // and Ctrl 2, which makes 3; the release comes without keys.
    press_mouse(form, {115, 65}, MouseButton::left, ctrl_key | shift_key);
    release_mouse(form, {116, 66});
    EXPECT_THAT(take_log(), ElementsAre("label down 1 3 115,65", "label up 1 0 116,66", "label click"));
    // Below the label, which ends at y = 79, but still on the shape. The right button leads to its
    // own handler in place of the click.
    click(form, {115, 100}, MouseButton::right);
    EXPECT_THAT(take_log(), ElementsAre("under down 2 0 115,100", "under up 2 0 115,100", "under right"));
    click(form, {250, 100});
    EXPECT_THAT(take_log(), ElementsAre("box down 1 0 250,100", "box up 1 0 250,100", "box click"));
}

TEST_F(InputTest, ADragStaysWithThePressedControlAndIsNoClick)
{
    auto& thumb = add<Image>("thumb", {10, 10, 21, 21});
    thumb.on_click = logger("click");
    thumb.on_mouse_up = mouse_logger("up");
    // Brings the pointer to the centre, (20, 20), before the move handlers are set, so that this
    // move is not logged.
    hover(thumb);
    thumb.on_mouse_move = mouse_logger("move");
    form.on_mouse_move = mouse_logger("form");
    // The drag goes in two steps, to x = 70 and x = 120, both outside the thumb. The pressed
    // control still gets them, and the release there makes no click.
    drag(thumb, {100, 0});
    // With the button up again, the move goes to whatever lies under the pointer, here the form.
    move_mouse(form, {121, 20});
    EXPECT_THAT(take_log(), ElementsAre("move 1 0 70,20", "move 1 0 120,20", "up 1 0 120,20", "form 0 0 121,20"));
}

TEST_F(InputTest, ADisabledControlGetsMovesAndNothingElse)
{
    auto& box = add<Container>("box", {0, 0, 200, 100});
    auto& button = add<CommandButton>("button", {10, 10, 81, 21}, &box);
    // Disabling the holder is enough to disable the button inside it.
    box.enabled = false;
    button.on_click = logger("click");
    button.on_mouse_wheel = mouse_logger("wheel");
    click(button);
    turn_wheel(button, 1);
    // Set only now, because the click and the wheel above also move the pointer.
    button.on_mouse_move = mouse_logger("move");
    move_mouse(form, {12, 12});
    box.enabled = true;
    turn_wheel(button, -1);
    // Neither the click nor the first turn of the wheel is logged; -120 is one notch back, after
    // the box was enabled again.
    EXPECT_THAT(take_log(), ElementsAre("move 0 0 12,12", "wheel -120 0 50,20"));
    // The click on the disabled button must not have given it the focus either.
    EXPECT_EQ(form.activecontrol(), nullptr);
}

TEST_F(InputTest, ADoubleClickIsTwoClicksOnAButtonOnly)
{
    auto& label = add<Label>("label", {10, 10, 80, 26});
    auto& button = add<CommandButton>("button", {10, 50, 80, 26});
    for (Control* control : std::initializer_list<Control*>{&label, &button}) {
        control->on_click = logger("click");
        control->on_double_click = logger("double");
        double_click(*control);
    }
    // On the label the second press counts as a double click in place of a click; the button
    // reports two clicks.
    EXPECT_THAT(take_log(), ElementsAre("click", "double", "click", "click"));
}

TEST_F(InputTest, KeysHaveTheirCodesAndTheHandlerRunsFirst)
{
    auto& field = add<EditBox>("field", {10, 10, 200, 26});
    std::vector<std::tuple<int, int, std::string>> keys;
    // Records the text as it is when the handler runs, which shows whether the key has already
    // taken effect.
    field.on_key_press = [&](const KeyEvent& key) { keys.emplace_back(key.code, key.shift, field.text()); };
    click(field);
    for (const auto* key : {"X", "Shift+Y", "Ctrl+D", "Ctrl+Shift+L", "Up", "Tab", "Shift+Tab"})
        press_key(form, key);
    using Key = decltype(keys)::value_type;
    // The text is empty at "x" and "x" at "Y", so each handler ran before its key was typed. The
    // Ctrl keys give the code of the small letter, even with Shift, and neither they nor Tab
    // change the text.
    EXPECT_THAT(keys, ElementsAre(Key('x', 0, ""), Key('Y', 1, "x"), Key(100, 2, "xY"), Key(108, 3, "xY"),
                                  Key(5, 0, "xY"), Key(9, 0, "xY"), Key(15, 1, "xY")));
}

TEST_F(InputTest, TabFollowsTheModelAndPassesOverWhatTakesNoPart)
{
    auto& last = add<TextBox>("last", {10, 10, 80, 26});
    // Moves the control that was added first to the end of the order.
    last.tabindex = 9;
    auto& first = add<CommandButton>("first", {10, 40, 80, 26});
    auto& closed = add<Container>("closed", {100, 0, 100, 100});
    // A container without a tab stop takes everything inside it out of the round.
    closed.tabstop = false;
    auto& inside = add<TextBox>("inside", {0, 0, 80, 26}, &closed);
    add<CheckBox>("disabled", {10, 70, 80, 26}).enabled = false;
    add<CheckBox>("hidden", {10, 70, 80, 26}).visible = false;
    auto& lines = add<EditBox>("lines", {10, 100, 200, 100});

    // The last step wraps from the end back to the first control.
    for (Control* expected : std::initializer_list<Control*>{&first, &lines, &last, &first}) {
        press_key(form, "Tab");
        EXPECT_EQ(form.activecontrol(), expected) << expected->name;
        EXPECT_TRUE(widget_of(*expected)->hasFocus());
    }
    press_key(form, "Shift+Tab");
    EXPECT_EQ(form.activecontrol(), &last);
    // A click can still enter the closed container. Tab then goes on from the container's place in
    // the order, which leads to "lines".
    click(inside);
    press_key(form, "Tab");
    EXPECT_EQ(form.activecontrol(), &lines);
    // With this set, Tab is typed into the text and no longer moves on.
    lines.allowtabs = true;
    type_text(form, "\t");
    EXPECT_EQ(lines.text(), "\t");
}

TEST_F(InputTest, SpaceEnterAndEscapeClickButtons)
{
    auto& field = add<EditBox>("field", {10, 10, 80, 26});
    auto& check = add<CheckBox>("check", {10, 40, 80, 26});
    auto& ok = add<CommandButton>("ok", {10, 70, 80, 26});
    auto& cancel = add<CommandButton>("cancel", {10, 100, 80, 26});
    ok.default_ = true;
    cancel.cancel = true;
    for (Control* control : std::initializer_list<Control*>{&check, &ok, &cancel})
        control->on_click = logger(control->name);

    click(field);
    // One run of keys: "a b" goes into the field, Enter clicks the default button without adding a
    // line, Tab moves to the check box, and the space ticks it.
    type_text(form, "a b\n\t ");
    press_key(form, "Escape");
    cancel.setfocus();
    // Enter clicks the button that has the focus, ahead of the default one, so the log ends with a
    // second "cancel".
    press_key(form, "Return");
    EXPECT_THAT(take_log(), ElementsAre("ok", "check", "cancel", "cancel"));
    EXPECT_EQ(field.text(), "a b");
    EXPECT_EQ(check.value(), true);
}

TEST_F(InputTest, ListsGroupsAndSpinnersTakeTheUsersChoice)
{
    auto& list = add<ListBox>("list", {10, 10, 100, 100});
    auto& combo = add<ComboBox>("combo", {120, 10, 100, 26});
    auto& group = add<OptionGroup>("group", {230, 10, 120, 100});
    auto& spinner = add<Spinner>("spinner", {360, 10, 80, 26});
    group.set_buttoncount(3);
    for (const auto* item : {"red", "green", "blue"}) {
        list.additem(item);
        combo.additem(item);
    }
    for (Input* input : std::initializer_list<Input*>{&list, &combo, &group, &spinner})
        input->on_interactive_change = logger(input->name);

    list.setfocus();
    // A value set by the program is no choice of the user, so the log has to stay empty.
    combo.set_value("red");
    settle();
    EXPECT_THAT(take_log(), IsEmpty());
    click_item(list, 2);
    click_item(combo, 3);
    click(*group.buttons()[1]);
    // The x is refused, so the typing counts as one change, to 4. The Up key then makes the
    // second, to 5.
    type_over(spinner, "4x");
    press_key(form, "Up");
    EXPECT_THAT(take_log(), ElementsAre("list", "combo", "group", "spinner", "spinner"));
    EXPECT_EQ(list.value(), "green");
    EXPECT_EQ(combo.value(), "blue");
    EXPECT_EQ(group.value(), 2);
    EXPECT_EQ(spinner.value(), 5);

    type_over(combo, "reddish");
    EXPECT_EQ(combo.displayvalue(), "reddish");
    // Text that equals no item leaves the list without a choice, even though "reddish" begins with
    // "red".
    EXPECT_EQ(combo.listindex(), 0);
}

TEST_F(InputTest, PagesGetTheirWidgetsWhenShownAndPassTheMouseToTheirFrame)
{
    auto& frame = add<PageFrame>("frame", {10, 10, 300, 200});
    frame.set_pagecount(2);
    auto& field = add<TextBox>("field", {10, 10, 80, 26}, &frame.page(2));
    // Page 2 has not been shown yet, so its field exists only in the model.
    EXPECT_EQ(widget_of(field), nullptr);

    click_tab(frame, 2);
    EXPECT_EQ(frame.activepage(), 2);
    type_over(field, "a");
    frame.set_activepage(1);
    // The field had the focus when its page was hidden; keys must no longer reach it.
    type_text(form, "b");
    EXPECT_EQ(field.text(), "a");

    frame.on_mouse_move = mouse_logger("frame");
    // An empty spot of the page: the move is reported by the frame, in form coordinates.
    move_mouse(form, {200, 150});
    EXPECT_THAT(take_log(), ElementsAre("frame 0 0 200,150"));
}

TEST_F(InputTest, AFormMayGoFromWithinItsOwnEventOrANestedPump)
{
    const std::function<void(Form&)> endings[] = {
        [](Form& doomed) { doomed.release(); },
        [](Form& doomed) {
            // Settling inside the handler runs the event loop again, so the form may be destroyed
            // while its own event is still being handled.
            close_window(doomed);
            settle();
        },
    };
    for (const auto& ending : endings) {
        for (const bool by_key : {false, true}) {
            auto doomed = host::create<Form>();
            auto& field = doomed->add<EditBox>("field");
            // One handler serves both ways in: the click, and the change made by a typed key.
            field.on_click = field.on_interactive_change = [&ending, &field] { ending(*field.form()); };
            doomed->show();
            // The test gives up its own pointer, so from here on it must not be what keeps the
            // form alive. The weak pointer shows whether any owner is left after the event.
            const std::weak_ptr watched = std::exchange(doomed, nullptr);
            by_key ? type_text(*field.form(), "a") : click(field);
            EXPECT_TRUE(watched.expired());
        }
    }
}

TEST_F(InputTest, AnExceptionInAHandlerIsAHostError)
{
    auto& button = add<CommandButton>("button", {10, 10, 80, 26});
    button.on_click = [] { throw std::bad_alloc(); };
    // The exception must not escape through the event loop; it ends up as an error number and the
    // program goes on.
    click(button);
    EXPECT_THAT(take_errors(), ElementsAre(43));
}

} // namespace
} // namespace tests
