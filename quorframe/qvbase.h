#pragma once

#include "host/ui/containers.h"
#include "host/ui/displays.h"

#include <optional>

namespace quorframe {

class KeyTable;

/// The root of every framework control: a container with a value, a help text, command texts that run on events,
/// configuration by property strings, and a box for the host errors of its methods.
class qvbase : public ui::Container {
    PUBLISHED_CLASS
public:
    qvbase();

    // They lie above the other members, and have no size until somebody gives them one.
    ui::Shape& topBorder = add<ui::Shape>("topBorder");
    ui::Shape& bottomBorder = add<ui::Shape>("bottomBorder");
    ui::Shape& leftBorder = add<ui::Shape>("leftBorder");
    ui::Shape& rightBorder = add<ui::Shape>("rightBorder");

    /// Goes to the status bar when the pointer moves over the control.
    std::string myhelptext = "Default Help Text";

    // Command texts: for a click or a key, for a change by the user, and for the focus.
    std::string mykccommand, myichangecommand, mygotfocus, mylostfocus;
    /// A call in it gets the button, the shift state, the position within the control and "T" or "F" for
    /// `mouseisdown` after its own arguments.
    std::string mymousemove;
    bool mousemoveusecallback = false;
    bool mouseisdown = false;
    /// Where a turn of the wheel goes: 1 to the form, 2 to the form's member qvForm1, anything else nowhere.
    host::Value passmousewheel = false;
    bool ignoretabs = false;

    /// The type letter that the value is read as; empty for the inner control's own type.
    std::string mytype;
    /// True, or the text "T".
    host::Value hasdefault = false;
    bool searchable = false;
    bool hasreptdestination = true;
    /// A change by the user marks the control and its form dirty.
    bool hasstorage = true;
    bool imdirty = false;

    std::string myname, mystoragename, mycfgpath;
    host::Value oldvalue = false;
    /// After a load, `oldvalue` is the loaded value, and not the one before.
    bool setoldvaluetoloadorcurrent = true;
    /// From 0 to 2: how readily dequote() strips.
    host::Value dequotelevel = 1;
    /// The lines that setup() read.
    host::Array myfields;
    /// The last line of the error box.
    std::string errorline;

    virtual host::Value value() { return value_; }
    virtual void value_assign(const host::Value& value) { value_ = value; }
    /// Hides the model's field, so that every write goes through the hook.
    bool enabled() const { return Container::enabled; }
    virtual void enabled_assign(bool enabled) { Container::enabled = enabled; }

    /// After any one character: default, resetDirty, setup(name,file), read(file"key) or save(file"key).
    void action_assign(std::string_view verb);
    void resetdirty() { imdirty = false; }

    /// An empty file stands for `mycfgpath`, an empty key for the first name that the control has.
    virtual void loadcfg(std::string_view file, std::string_view key);
    void savecfg(std::string_view file, std::string_view key);

    /// Applies the property strings that a control script table holds for the name. The root answers whether it did.
    virtual host::Value setup(std::string_view script_name, std::string_view file);
    /// Applies the `proplist` of a chapter object, up to its first line without "=".
    bool chaptersetup(host::Object& chapter);
    /// A key that the control does not know changes nothing.
    virtual void setprops(std::string_view key, std::string_view text);
    virtual const KeyTable& keys() const;
    std::string dequote(std::string_view text, double level) const;

    /// False vetoes the mouse-move command. Asked only while `mousemoveusecallback` is set.
    virtual bool mousemovecallback(const ui::MouseEvent&) { return true; }

    void MouseDown(const ui::MouseEvent& event) override;
    void MouseUp(const ui::MouseEvent& event) override;
    void MouseMove(const ui::MouseEvent& event) override;
    void MouseWheel(const ui::MouseEvent& event) override;

    bool handles_errors() const override { return true; }
    void Error(int number, const std::string& method, int line) override;

protected:
    void Init() override;
    void member_added(Object& member) override;

    /// Shows the help text, and runs the mouse-move command if there is a position.
    virtual void handle_mouse_move(const std::optional<ui::MouseEvent>& event);
    /// What most controls do when they get the focus: the help text, then `mygotfocus`.
    void announce_focus();

    // These fill a member's slots.
    void show_help_over(ui::Control& part);
    void pass_mouse_moves_of(ui::Control& part);
    void pass_wheel_of(ui::Control& part);

    std::vector<ui::Shape*> borders() const { return {&topBorder, &bottomBorder, &leftBorder, &rightBorder}; }
    /// For creation handlers: a number becomes its text, and a blank text the empty one.
    void normalise_texts(std::initializer_list<std::string_view> properties);

private:
    struct Storage {
        std::string path;
        std::string key;
    };

    std::optional<Storage> storage_for(std::string_view file, std::string_view key) const;
    std::string mouse_move_command(const ui::MouseEvent& event) const;
    void pass_wheel_on(const ui::MouseEvent& event);

    host::Value value_ = false;
    host::Value action_ = "";
    bool is_passing_wheel_ = false;
};

} // namespace quorframe
