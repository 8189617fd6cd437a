/*
 * Publishes the engine to the host and puts the steps of a job in order. A whole job runs
 * start_up(), scan() and the clean-up inside one call of exclusively(); the script_ methods run
 * the same steps singly, startup first and shutdown last. The steps answer a code, which
 * exclusively() stores in lasterrorcode, and it refuses a step while another is running. Status
 * texts go out through outmessage(), which also lets events in, so engine state may have changed
 * when it returns.
 */
#include "classes/penwick/engine/renderingengine.h"

#include "host/core/class_info.h"
#include "host/core/extensions.h"
#include "host/core/frontend.h"
#include "host/core/value_text.h"
#include "host/ui/form.h"

namespace classes {

using host::Array;
using host::Value;

namespace {

using Table = host::ClassTable<renderingengine>;

// Both accessors look the member up in registers at the time of the call, so they still work after
// start_new_job() has replaced the whole Field.
template<class T>
void publish_register(Table& table, std::string_view name, T Field::*member)
{
    table.property(
        name, [member](renderingengine& self) { return self.registers.*member; },
        [member](renderingengine& self, const T& value) { self.registers.*member = value; });
}

Table with_registers(Table table)
{
    publish_register(table, "rvkfieldname", &Field::name);
    publish_register(table, "rvkfieldtype", &Field::type);
    publish_register(table, "rvkfieldvalue", &Field::value);
    publish_register(table, "rvkfieldheight", &Field::height);
    publish_register(table, "rvkfieldwidth", &Field::width);
    publish_register(table, "rvkcoordy", &Field::top);
    publish_register(table, "rvkcoordx", &Field::left);
    publish_register(table, "rvkfieldextravalue", &Field::extra);
    publish_register(table, "rvkfieldextravalue1", &Field::extra1);
    publish_register(table, "rvkfieldextravalue2", &Field::extra2);
    return table;
}

/// Null unless the value is an object with that property.
host::Object* control_with(std::string_view property, const Value& control)
{
    // The kind is tested first, so that the property is looked up only on an object. Callers
    // decide what null means: accept_controls() makes it a parameter error, while action() goes on
    // without a new status control.
    return control.is_object() && control.object()->has_property(property) ? control.object() : nullptr;
}

} // namespace

const host::ClassInfo& renderingengine::info()
{
    using Self = renderingengine;
    // Going through exclusively() keeps a badly called step from touching the code or the status
    // text of a job in progress.
    const auto refusal = [](Self& self, host::Mismatch mismatch) {
        self.exclusively([&] {
            self.clear_status();
            return mismatch == host::Mismatch::count ? GDIPLUS_ERROR_PARAMETER_COUNT : GDIPLUS_ERROR_PARAMETER_ERROR;
        });
        return Value(true);
    };
    const auto startup_refusal = [refusal](Self& self, host::Mismatch mismatch) {
        // This runs outside exclusively(), so without the test a refused startup would take the
        // page count and file names from a running job.
        if (!self.is_rendering_)
            self.forget_last_job();
        return refusal(self, mismatch);
    };
    // Built on the first call and kept, since callers get a reference to it. rvkscript and
    // rvkrecord are not stored as arrays, so a read builds one and a write converts it back.
    static const auto info = with_registers(host::describe<renderingengine, gdioutput>("renderingengine"))
                                 .property("rvkheight", &Self::rvkheight)
                                 .property("rvkwidth", &Self::rvkwidth)
                                 .property("rvksheight", &Self::rvksheight)
                                 .property("rvkswidth", &Self::rvkswidth)
                                 .property("rvkbitmapbackground", &Self::rvkbitmapbackground)
                                 .property("rvkfontname", &Self::rvkfontname)
                                 .property("rvkfontsize", &Self::rvkfontsize)
                                 .property("rvkfontpercentage", &Self::rvkfontpercentage)
                                 .property("rvkfontstyle", &Self::rvkfontstyle)
                                 .property("rvkfontcolor", &Self::rvkfontcolor)
                                 .property("rvkprintername", &Self::rvkprintername)
                                 .property("rvkimageorientation", &Self::rvkimageorientation)
                                 .property("rvkreportlines", &Self::rvkreportlines)
                                 .property("rvkscriptcurrentline", &Self::rvkscriptcurrentline)
                                 .property("rvkpages", &Self::rvkpages)
                                 .property("rvkcurrentpage", &Self::rvkcurrentpage)
                                 .property("rvkbitmapnames", &Self::rvkbitmapnames)
                                 .property(
                                     "rvkscript", [](Self& self) { return as_array(self.rvkscript); },
                                     [](Self& self, const Array& array) { self.rvkscript = as_script(array); })
                                 .property(
                                     "rvkrecord", [](Self& self) { return self.rvkrecord.as_array(); },
                                     [](Self& self, const Array& array) { self.rvkrecord = FieldTable(array); })
                                 .method("action", &Self::action_by_name)
                                 .method("script_startup", &Self::script_startup, startup_refusal)
                                 .method("script_scan", &Self::script_scan, refusal)
                                 .method("script_output", &Self::script_output, refusal)
                                 .method("script_shutdown", &Self::script_shutdown)
                                 .method("outmessage", &Self::outmessage)
                                 .method("fieldname_seek", &Self::fieldname_seek);
    return info;
}

/// What a form or a derived class has preset stays.
void renderingengine::Init()
{
    gdioutput::Init();
    // A new engine holds false as its font name and 0 as its size and percentage; these lines give
    // it usable values.
    rvkfontname = host::text_or_default(rvkfontname, default_font_name);
    rvkfontsize = host::number_or_default(rvkfontsize, default_font_size);
    rvkfontpercentage = host::number_or_default(rvkfontpercentage, default_font_percentage);
    statuscontrol_assign(nullptr);
    abortcontrol_assign(nullptr);
}

bool renderingengine::action(Array& pages, const Value& script_name, const Optional& script_source,
                             const Optional& status, const Optional& abort)
{
    // One call of exclusively() spans all the steps, so a handler cannot slip a step of its own in
    // between them.
    return exclusively([&] {
        // At once, so that it can tell of bad arguments too.
        if (auto* control = control_with("value", status.value_or(false)))
            statuscontrol_assign(control);

        // A code counts as failure when it is not zero, so no_error has to be 0 for these tests to
        // work.
        if (const Code code = start_up(script_name, script_source, status, abort))
            return end_failed_job(code, "Startup");
        if (const Code code = scan(status, abort))
            return end_failed_job(code, "Scan/Output");

        pages = rvkbitmapnames;
        // A handler may have changed rvkpages during the job. With three names and a count of 4
        // the text is shown, but the job still succeeds and the caller gets the three names.
        if (rvkpages != pages.size())
            show(" Image Transfer Failure (Shutdown)");
        uncreateeverything();
        return no_error;
    });
}

void renderingengine::action_by_name(const host::Args& args)
{
    // Has to come first: what follows lies outside exclusively(), and uncreateeverything() would
    // hit the objects of the running job.
    if (is_rendering_)
        return;
    if (args.count() > 5)
        return fail(GDIPLUS_ERROR_PARAMETER_COUNT);

    if (!args.array(1)) {
        // start_up() is not reached on this path, so the control for the message is taken from the
        // fourth argument here.
        if (auto* control = control_with("value", args[4]))
            statuscontrol_assign(control);
        // Comes before the message, because no step is running here: a handler could start a job
        // during the message's events, and a later clean-up would tear it down.
        uncreateeverything();
        return show(" Improper Image Destination (Pre-Startup)");
    }
    // With the array alone the call is a clean-up; no job runs and the array stays as it was.
    if (args.count() == 1)
        return uncreateeverything();

    // Handlers may assign to the caller's variables during the job, so it works on copies.
    const auto given = [&](size_t position) {
        // A missing argument becomes an empty Optional, which differs from one passed as false.
        // With three arguments given(4) is empty and no status control is asked for; a false in
        // fourth place is a parameter error.
        return position <= args.count() ? Optional(args[position]) : Optional();
    };
    // The names are collected in a local array and reach the caller's variable only when the job
    // has succeeded.
    if (Array pages; action(pages, Value(args[2]), given(3), given(4), given(5)))
        args.target(1) = std::move(pages);
}

// The single steps drop the answer of exclusively(), so their callers read lasterrorcode. Unlike
// action(), they do not clean up after a failure; script_shutdown() does that.
void renderingengine::script_startup(const Value& script_name, const Optional& script_source, const Optional& status,
                                     const Optional& abort)
{
    exclusively([&] { return start_up(script_name, script_source, status, abort); });
}

void renderingengine::script_scan(const Optional& status, const Optional& abort)
{
    exclusively([&] { return scan(status, abort); });
}

void renderingengine::script_output(double page, const Optional& status, const Optional& abort)
{
    exclusively([&] { return output(page, status, abort); });
}

void renderingengine::script_shutdown()
{
    // Within exclusively(), so that a handler cannot release the objects of a running job. Success
    // sets lasterrorcode to no_error, so the code of an earlier step has to be read before this.
    exclusively([this] {
        uncreateeverything();
        return no_error;
    });
}

/// Does the work and leaves its code, unless a step is running already. True when the work succeeded.
bool renderingengine::exclusively(const std::function<Code()>& work)
{
    // Leaves lasterrorcode alone, as it belongs to the step that is running.
    if (is_rendering_)
        return false;
    const host::Running running(*this, "action");
    lasterrorcode = no_error;

    is_rendering_ = true;
    // Stands if run_guarded() returns without work() having delivered a code, so that work cut
    // short counts as failed.
    Code code = GDIPLUS_ERROR_SCRIPT_INTERNAL_ERROR;
    host::run_guarded([&] { code = work(); });
    is_rendering_ = false;

    // Written last and from the local code, because handlers and the steps themselves write to
    // lasterrorcode on the way.
    lasterrorcode = code;
    return code == no_error;
}

bool renderingengine::is_abandoned()
{
    // An engine may have no form; then only the end of the program counts. Loops that run events
    // ask this again on each round.
    const ui::Form* owner = form();
    return host::has_quit() || (owner && owner->is_released());
}

renderingengine::Code renderingengine::end_failed_job(Code code, std::string_view step)
{
    uncreateeverything();
    // Without priority, so that a more exact text from the failed step stays, such as the one
    // about the page type. The general text appears only where the step left the status empty.
    outmessage(fmt::format(" GDI+ Error Number {} Returned ({})", code, step), false);
    return code;
}

/// A control that is not given stays as it is.
renderingengine::Code renderingengine::accept_controls(const Optional& status, const Optional& abort)
{
    // The status control is set before the abort control is checked, so a bad abort control can
    // already be reported in it.
    if (status) {
        if (!control_with("value", *status))
            return GDIPLUS_ERROR_PARAMETER_ERROR;
        statuscontrol_assign(status->object());
    }
    if (abort) {
        if (!control_with("abortnow", *abort))
            return GDIPLUS_ERROR_PARAMETER_ERROR;
        abortcontrol_assign(abort->object());
    }
    return no_error;
}

void renderingengine::outmessage(std::string_view text, std::optional<bool> takepriority)
{
    host::Object* control = statuscontrol();
    // Without a status control no events run here either.
    if (!control)
        return;
    const host::Running running(*this);
    // Priority is the default: only an explicit false spares a text that is already there. Events
    // run in both cases.
    if (takepriority.value_or(true) || control->get("value").is_empty())
        control->set("value", text);
    run_events();
}

void renderingengine::run_events()
{
    // Asked at each call, since an earlier handler may have ended the program.
    if (!host::has_quit())
        host::call_function("APP_FastDoEvents");
}

} // namespace classes
