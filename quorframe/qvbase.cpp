/*
 * Publishes the root control to the host by name, and carries out its behaviour at run time:
 * action verbs, a value kept in a configuration table, mouse and wheel events, and the error box.
 * Loading and saving both settle the path and the key in storage_for() before they run a host
 * program. Mouse events of inner parts arrive through slots and join the control's own path, which
 * ends in handle_mouse_move() or pass_wheel_on(). The mouse path also leaves a mark in
 * `errorline`, which Error() prints, and reads `mouseisdown`, which the button handlers keep.
 */
#include "quorframe/qvbase.h"

#include "host/core/class_info.h"
#include "host/core/error_explanations.h"
#include "host/core/files.h"
#include "host/core/frontend.h"
#include "host/core/registry.h"
#include "host/core/value_text.h"
#include "host/ui/form.h"
#include "quorframe/converting.h"
#include "quorframe/text_numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace quorframe {

namespace {

using host::Args;
using host::Value;

// Has to equal the number of shapes that borders() returns, because member_added() tells by it
// when all of them exist.
constexpr size_t border_count = 4;

// A number outside the list gets an empty text, which leaves a blank line in the error box.
std::string errorexplanation(int number)
{
    // Keep the numbers in ascending order, since the binary search below relies on it. 34 and 111
    // are absent because they have texts of their own here.
    static constexpr int explained[] = {1,   3,   4,   5,   6,   7,   9,   10,  11,  12,  13,  15,  16,  17,  18,
                                        19,  20,  21,  22,  23,  24,  26,  27,  30,  31,  36,  37,  38,  39,  41,
                                        42,  43,  44,  45,  46,  47,  50,  52,  54,  55,  56,  58,  61,  62,  67,
                                        78,  91,  94,  95,  96,  101, 102, 103, 104, 107, 108, 109, 110, 112, 114,
                                        115, 116, 117, 119, 120, 121, 124, 125, 127, 130, 138, 152, 164};
    if (number == 34)
        return "Operation is invalid for a Memo, General, or Picture field. ";
    if (number == 111)
        return "Cannot update the cursor. ";
    return std::ranges::binary_search(explained, number) ? host::error_explanation(number) : std::string();
}

/// The text between the parentheses of verb(argument).
std::string_view argument_of(std::string_view call, std::string_view verb)
{
    // Skips the verb and the opening parenthesis; the last character is dropped as the closing
    // one. For `read(a"b)` the start is 5 and the length 9 - 5 - 1 = 3, which gives `a"b`. A bare
    // `read` or `read(` gives an empty text.
    const size_t start = verb.size() + 1;
    return call.size() > start ? call.substr(start, call.size() - start - 1) : std::string_view();
}

/// Without the separator, the whole text is the second of the two.
std::pair<std::string_view, std::string_view> around(char separator, std::string_view text)
{
    // The first separator decides, so later ones stay in the second part: `a,b,c` becomes `a` and
    // `b,c`.
    const size_t found = text.find(separator);
    if (found == std::string_view::npos)
        return {{}, text};
    return {text.substr(0, found), text.substr(found + 1)};
}

/// Without a drive the path goes on from the start folder. A native one that finds no table there stands for itself.
std::string table_path(std::string_view path)
{
    // A colon in second place marks a drive, and such a path is used as it stands. `/data/x` is
    // tried below the start folder first, while `data/x` is put there whether or not the file
    // exists.
    const bool has_drive = path.size() > 1 && path[1] == ':';
    const std::string below_start = host::start_folder() + std::string(path);
    return has_drive || (path.starts_with('/') && !host::file_exists(below_start)) ? std::string(path) : below_start;
}

// The arguments count from 1: button, shift state, x and y.
ui::MouseEvent mouse_event(const Args& args)
{
    return {args[1].integer(), args[2].integer(), args[3].integer(), args[4].integer()};
}

// Both edges are outside: with start 10 and length 5, the positions 11 to 14 are within. The sum
// is taken in 64 bits so that a large start and length cannot overflow.
bool lies_within(int position, int start, int length)
{
    return position > start && position < int64_t{start} + length;
}

} // namespace

const host::ClassInfo& qvbase::info()
{
    // Built on the first call and kept, so later calls return the same description.
    static const auto info =
        host::describe<qvbase, Container>("qvbase")
            .property("value", &qvbase::value, &qvbase::value_assign)
            .property("enabled", &qvbase::enabled, &qvbase::enabled_assign)
            .property("action", &qvbase::action_, &qvbase::action_assign)
            .property(
                "library", [](qvbase&) { return "qvv1"; }, [](qvbase&, const Value&) {})
            .property("myhelptext", &qvbase::myhelptext)
            .property("mykccommand", &qvbase::mykccommand, converting(&qvbase::mykccommand))
            .property("myichangecommand", &qvbase::myichangecommand, converting(&qvbase::myichangecommand))
            .property("mygotfocus", &qvbase::mygotfocus, converting(&qvbase::mygotfocus))
            .property("mylostfocus", &qvbase::mylostfocus, converting(&qvbase::mylostfocus))
            .property("mymousemove", &qvbase::mymousemove, converting(&qvbase::mymousemove))
            .property("mousemoveusecallback", &qvbase::mousemoveusecallback)
            .property("mouseisdown", &qvbase::mouseisdown)
            .property("passmousewheel", &qvbase::passmousewheel)
            .property("ignoretabs", &qvbase::ignoretabs)
            .property("mytype", &qvbase::mytype, converting(&qvbase::mytype))
            .property("hasdefault", &qvbase::hasdefault)
            .property("searchable", &qvbase::searchable)
            .property("hasreptdestination", &qvbase::hasreptdestination)
            .property("hasstorage", &qvbase::hasstorage)
            .property("imdirty", &qvbase::imdirty)
            .property("myname", &qvbase::myname, converting(&qvbase::myname))
            .property("mystoragename", &qvbase::mystoragename, converting(&qvbase::mystoragename))
            .property("mycfgpath", &qvbase::mycfgpath, converting(&qvbase::mycfgpath))
            .property("oldvalue", &qvbase::oldvalue)
            .property("setoldvaluetoloadorcurrent", &qvbase::setoldvaluetoloadorcurrent)
            .property("dequotelevel", &qvbase::dequotelevel)
            .property("myfields", &qvbase::myfields)
            .property("errorline", &qvbase::errorline)
            .stored({"myfname", "myquery", "myquerytable", "myreptdestination"}, "")
            .stored({"mytaborder"}, 0)
            .stored({"searchstart"}, -1)
            .stored({"hasquery"}, false)
            .method("resetdirty", &qvbase::resetdirty)
            .method("loadcfg", [](qvbase& self, const Args& args) { self.loadcfg(args[1].text(), args[2].text()); })
            .method("savecfg", [](qvbase& self, const Args& args) { self.savecfg(args[1].text(), args[2].text()); })
            .method("setup", &qvbase::setup, [](qvbase& self, host::Mismatch) { return self.setup({}, {}); })
            .method("chaptersetup", &qvbase::chaptersetup, host::Answer{false})
            .method("setprops", &qvbase::setprops)
            .method(
                "dequote",
                [](qvbase& self, std::string_view text, std::optional<double> level) {
                    // A call without a level counts as level 0, at which quotes come off only if
                    // `dequotelevel` is 2 or no number.
                    return self.dequote(text, level.value_or(0));
                },
                host::Answer{""})
            .method(
                "numextract", [](qvbase&, std::string_view text, double part) { return numextract(text, part); },
                host::Answer{-1})
            .method(
                "hex2dec", [](qvbase&, std::string_view text) { return hex2dec(text); }, host::Answer{-1})
            .method(
                "chartoword", [](qvbase&, std::string_view text) { return chartoword(text); }, host::Answer{-1})
            .method("datatostring", [](qvbase&, const Args& args) { return host::value_text(args[1]); })
            .method("stringtodata", [](qvbase&, std::string_view text,
                                       std::string_view type) { return host::value_of_text(text, type); })
            .method("setcharacterproperty",
                    [](qvbase&, const Args& args) { return host::text_or_default(args[1], args[2]); })
            .method("setnumericproperty",
                    [](qvbase&, const Args& args) { return host::number_or_default(args[1], args[2]); })
            .method(
                "errorexplanation", [](qvbase&, int number) { return errorexplanation(number); }, host::Answer{""})
            .method("init", &qvbase::Init)
            .method("error", &qvbase::Error)
            .method("mousemovecallback",
                    [](qvbase& self, const Args& args) { return self.mousemovecallback(mouse_event(args)); })
            .method("mousemove", [](qvbase& self, const Args& args) {
                // Without numbers for both x and y there is no position to test, so the call takes
                // the path without an event, which shows the help text but runs no mouse-move
                // command.
                if (args[3].is_number() && args[4].is_number())
                    self.MouseMove(mouse_event(args));
                else
                    self.handle_mouse_move(std::nullopt);
            });
    return info;
}

// The borders already exist here, because the member initialisers create them before this body
// runs. Their wheel slots lead to the control, so a turn over a border counts as a turn over the
// control.
qvbase::qvbase()
{
    borderwidth = 0;
    for (ui::Shape* border : borders()) {
        border->move({});
        pass_wheel_of(*border);
    }
}

// Brings properties that a creator may have set with other types into the form that the methods
// expect. The switches at the end are reset whatever they held before, so a different
// `dequotelevel` has to be set after this.
void qvbase::Init()
{
    normalise_texts({"myfname", "mygotfocus", "myichangecommand", "mykccommand", "mylostfocus", "myname",
                     "myreptdestination", "mytype", "mycfgpath", "mymousemove"});
    errorline.clear();
    set("mytaborder", host::number_or_default(get("mytaborder"), 0));
    // The default of this property is a logical; as a number it can be compared with 1 and 2 in
    // pass_wheel_on().
    passmousewheel = host::number_or_default(passmousewheel, 0);
    mouseisdown = false;
    mousemoveusecallback = false;
    dequotelevel = 1;
}

// Puts the borders back above each newcomer, one after the other, so that they keep their own
// order. The count has to be tested first: borders() uses all four references, and the last is not
// bound until its own add() has returned.
void qvbase::member_added(Object& member)
{
    // The first members are the borders themselves.
    if (members().size() > border_count) {
        for (const ui::Shape* border : borders())
            move_to_end(*border);
    }
    Container::member_added(member);
}

void qvbase::normalise_texts(std::initializer_list<std::string_view> properties)
{
    for (const auto property : properties)
        set(property, host::text_or_default(get(property), ""));
}

// Only the beginning of the verb is compared, and with regard to case. A text that matches no
// branch does nothing.
void qvbase::action_assign(std::string_view verb)
{
    const host::Running running(*this);
    // The min() keeps an empty verb from throwing, since substr() does not accept a start beyond
    // the end.
    const std::string_view call = verb.substr(std::min<size_t>(1, verb.size()));
    if (call.starts_with("default")) {
        // The local `call` hides the method of that name, hence the `this->`. The verb goes
        // through the host by name, as this class declares no such method.
        this->call("settodefault");
    } else if (call.starts_with("resetDirty")) {
        resetdirty();
    } else if (call.starts_with("setup")) {
        // `=setup("Main","ctl.dbf")` splits at the comma into the name and the file. Without a
        // comma the whole argument is the file, and the blank name makes the root's setup() answer
        // false.
        const auto [script_name, file] = around(',', argument_of(call, "setup"));
        // Level 2 strips the quotes at every valid `dequotelevel`. The answer stays readable as
        // the value of `action`; the other verbs leave that value alone.
        action_ = setup(dequote(host::trimmed(script_name), 2), dequote(host::trimmed(file), 2));
    } else if (call.starts_with("read")) {
        // `=read(cfg.dbf"width)` means the key `width` in cfg.dbf. `=read(width)` has no quote, so
        // the file is empty and `mycfgpath` takes its place.
        const auto [file, key] = around('"', argument_of(call, "read"));
        loadcfg(file, key);
    } else if (call.starts_with("save")) {
        const auto [file, key] = around('"', argument_of(call, "save"));
        savecfg(file, key);
    }
}

// Gives nothing if neither the argument nor `mycfgpath` names a file; loading and saving then do
// nothing.
std::optional<qvbase::Storage> qvbase::storage_for(std::string_view file, std::string_view key) const
{
    const std::string_view path = host::is_blank(file) ? mycfgpath : file;
    if (host::is_blank(path))
        return std::nullopt;

    // The first name that is not blank wins, in this order. With a blank `mystoragename` and
    // `myname` set to "qty", an empty key becomes "qty"; a key from the caller is left as it is.
    for (const std::string* fallback : {&mystoragename, &myname, &name}) {
        if (host::is_blank(key))
            key = *fallback;
    }
    return Storage{table_path(path), std::string(key)};
}

void qvbase::loadcfg(std::string_view file, std::string_view key)
{
    const host::Running running(*this);
    const auto storage = storage_for(file, key);
    if (!storage)
        return;
    // Read before the assignment, because its type decides how the stored text is converted: a
    // control that holds a number now gets a number back.
    const Value before = value();
    if (!setoldvaluetoloadorcurrent)
        oldvalue = before;
    const Value text = host::run_program("readCFG", {storage->path, storage->key});
    value_assign(host::value_of_text(text.text(), std::string{before.type_letter()}));
    // Asks for the value again instead of keeping the converted one, since an override of
    // value_assign() may alter what it is given, as the scroll bar does when it clamps.
    if (setoldvaluetoloadorcurrent)
        oldvalue = value();
}

// Stores the value as text without its type. loadcfg() takes the type from the value that the
// control holds at that time.
void qvbase::savecfg(std::string_view file, std::string_view key)
{
    const host::Running running(*this);
    if (const auto storage = storage_for(file, key))
        host::run_program("writeCFG", {storage->path, storage->key, host::value_text(value())});
}

void qvbase::MouseDown(const ui::MouseEvent& event)
{
    // Set before the base class sees the event, so that whatever runs from there finds the new
    // state. The mouse-move command gets it as its last argument.
    mouseisdown = true;
    Container::MouseDown(event);
}

void qvbase::MouseUp(const ui::MouseEvent& event)
{
    mouseisdown = false;
    Container::MouseUp(event);
}

void qvbase::MouseMove(const ui::MouseEvent& event)
{
    handle_mouse_move(event);
    Container::MouseMove(event);
}

// The order matters: the help text appears even if the callback then vetoes the command. A blank
// help text leaves the status bar as it was.
void qvbase::handle_mouse_move(const std::optional<ui::MouseEvent>& event)
{
    const host::Running running(*this, "mousemove");
    if (!host::is_blank(myhelptext))
        host::set_status_text(myhelptext);
    // The callback is asked even without a position, and gets a default event then.
    if (mousemoveusecallback && !mousemovecallback(event.value_or(ui::MouseEvent())))
        return;
    // Set before the command runs, so that the error box can tell a move with a position from one
    // without, should the command fail.
    errorline = event ? "Point 2-LLNNNN" : "Point 2-LLLLLL";
    // The position has the same origin as `left` and `top`, and a move on the very edge runs no
    // command.
    if (event && lies_within(event->x, left, width) && lies_within(event->y, top, height))
        run_command(mouse_move_command(*event));
}

// Builds the call from the text up to the first closing parenthesis; what follows is dropped. With
// the control at 10,20, the pointer at 30,25, no button and no shift, `doit(5)` becomes
// `doit(5,0,0,20,5,"F")`. A text without a parenthesis runs unchanged.
std::string qvbase::mouse_move_command(const ui::MouseEvent& event) const
{
    const std::string_view command = host::trimmed(mymousemove);
    if (!host::contains(command, "("))
        return std::string(command);
    const std::string_view opening = command.substr(0, command.find(')'));
    // An empty argument list gets "" as its first argument, so that the button comes second there
    // too: `doit()` becomes `doit("",0,0,20,5,"F")`.
    const bool has_arguments = opening.find('(') + 1 != opening.size();
    return fmt::format(R"({}{},{},{},{},{},"{}"))", opening, has_arguments ? "" : R"("")", event.button, event.shift,
                       event.x - left, event.y - top, host::value_text(mouseisdown));
}

void qvbase::MouseWheel(const ui::MouseEvent& event)
{
    // The flag is set for the whole time of the passing, and a nested call ends at once, so the
    // base class handles the turn once.
    const host::Running running(*this);
    // The turn comes back when this control is the qvForm1 that it passes turns to.
    if (std::exchange(is_passing_wheel_, true))
        return;
    pass_wheel_on(event);
    is_passing_wheel_ = false;
    Container::MouseWheel(event);
}

void qvbase::pass_wheel_on(const ui::MouseEvent& event)
{
    if (passmousewheel != 1 && passmousewheel != 2)
        return;
    // Tested after the switch, so that a control that passes no turns needs no form.
    if (!form())
        return host::raise_error(host::ErrorCode::not_an_object, "form");
    // A qvForm1 that is not an object drops the turn without an error.
    const Value receiver = passmousewheel == 1 ? *form() : form()->get("qvForm1");
    if (receiver.is_object())
        receiver.object()->call("mousewheel", {event.button, event.shift, event.x, event.y});
}

// Passing no event keeps the mouse-move command from running when the focus arrives without a
// pointer move.
void qvbase::announce_focus()
{
    handle_mouse_move(std::nullopt);
    run_command(mygotfocus);
}

// The event's position is dropped, so `mymousemove` does not run for moves over this part. The
// slot holds a pointer to this control, which therefore has to live as long as the part can fire.
void qvbase::show_help_over(ui::Control& part)
{
    part.on_mouse_move = [this](const ui::MouseEvent&) { handle_mouse_move(std::nullopt); };
}

// Goes through the virtual MouseMove(), so an override sees the moves over the part as well. The
// position is passed on unchanged.
void qvbase::pass_mouse_moves_of(ui::Control& part)
{
    part.on_mouse_move = [this](const ui::MouseEvent& event) { MouseMove(event); };
}

// Enters by MouseWheel() and not by pass_wheel_on(), so that the guard against returning turns
// holds here too.
void qvbase::pass_wheel_of(ui::Control& part)
{
    part.on_mouse_wheel = [this](const ui::MouseEvent& event) { MouseWheel(event); };
}

// The lines are parted by carriage returns. Both numbers are set to the right in ten places, so 12
// follows eight blanks.
void qvbase::Error(int number, const std::string& method, int line)
{
    host::message_box(fmt::format("Fatal Internal Error - Call Support\r\r"
                                  "Error Number: {:>10}\r{}\rModule Name :{}\rMethod Name :{}\rLine Number :{:>10}\r{}",
                                  number, errorexplanation(number), name, method, line, errorline));
}

} // namespace quorframe
