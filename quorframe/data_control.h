#pragma once

#include "host/ui/input.h"
#include "quorframe/composite.h"

namespace quorframe {

/// A composite whose value lives in its inner control, and passes through its text form on every read and write.
class DataControl : public Composite {
    PUBLISHED_CLASS
public:
    ui::Label& Label1 = add_caption();

    host::Value mydefault = "";
    /// The rule of the stepping keys; empty turns them off.
    std::string myincdec;
    /// The code of the last key.
    host::Value mykeypress = "";

    host::Value value() override;
    void value_assign(const host::Value& value) override;
    /// Only while `hasdefault` is set.
    void settodefault();

protected:
    enum class Step { none, up, down };

    /// A change by the user marks it and runs the change command; a key runs the key command.
    template<class T>
    T& add_input(std::string member_name)
    {
        T& input = add_inner<T>(std::move(member_name));
        take_as_input(input);
        return input;
    }

    void Init() override;

    /// Notes the key and steps the value if it asks for that. False when the key command is to run instead.
    bool take_key(const ui::KeyEvent& key);
    virtual Step step_of(const ui::KeyEvent&) const { return Step::none; }
    /// Ctrl+D steps up and Ctrl+L down, with or without Shift.
    static Step step_of_ctrl_key(const ui::KeyEvent& key);

    /// Sets the dirty flags, if the control has storage.
    void mark_stored_change();
    /// Tells the form that this control has the focus.
    void become_current();
    /// What an edit box or a spinner does first when it loses the focus.
    void end_editing();

private:
    void take_as_input(ui::Input& input);
    host::Value call_incdec(std::string_view method, const host::Args& args);
    host::Value converted(const host::Value& value, const std::string& type);
    std::string inner_type() const { return {input_->value().type_letter()}; }

    /// Its class lies in a layer above this one.
    host::Object* incdec_ = add_by_class("Incdec1", "incdec");
    ui::Input* input_ = nullptr;
};

} // namespace quorframe
