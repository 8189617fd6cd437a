/*
 * Releases a whole tree of drawing objects at once, and holds the two controls that follow the
 * work without making an ownership cycle with their form.
 */
#include "classes/gdiplus/gdioutput.h"

#include "classes/gdiplus/tables.h"

namespace classes {

namespace {

host::Value object_or_zero(host::Object* object)
{
    return object ? host::Value(*object) : 0;
}

const host::Object& outermost(const host::Object& object)
{
    return object.parent() ? outermost(*object.parent()) : object;
}

void uncreate_members(const host::Object& holder)
{
    for (const auto& member : holder.members()) {
        // Goes to the members' members first, so the brush and pen of gdigraphics1 are released
        // before the graphics itself.
        uncreate_members(*member);
        // Members that hold nothing are passed over, as the base uncreate() would set an error on
        // them.
        if (auto* object = dynamic_cast<gdiobject*>(member.get()); object && object->gdihandle())
            object->uncreate();
    }
}

} // namespace

const host::ClassInfo& gdioutput::info()
{
    static const auto info =
        host::describe<gdioutput, gdiobject>("gdioutput")
            .property(
                "statuscontrol", [](gdioutput& self) { return object_or_zero(self.statuscontrol()); },
                [](gdioutput& self, const host::Value& control) { self.statuscontrol_assign(control.object()); })
            .property(
                "abortcontrol", [](gdioutput& self) { return object_or_zero(self.abortcontrol()); },
                [](gdioutput& self, const host::Value& control) { self.abortcontrol_assign(control.object()); })
            .method("uncreateeverything", &gdioutput::uncreateeverything, gdi_refusal());
    return info;
}

void gdioutput::uncreateeverything()
{
    uncreate_members(*this);
}

void gdioutput::uncreate()
{
    // The base method would report an error when this object has no handle of its own; here that
    // is a normal state.
    lasterrorcode = GDIPLUS_ERROR_NO_ERROR;
    uncreateeverything();
}

/// A control of this object's own form lives as long as it does. Owning that one would keep the form alive for ever.
std::shared_ptr<host::Object> gdioutput::reference_to(host::Object* control)
{
    if (control && &outermost(*control) != &outermost(*this))
        return control->share();
    // Points at the control with an empty owner, so it keeps nothing alive. A null control also
    // comes this way and reads back as none.
    return {std::shared_ptr<void>(), control};
}

} // namespace classes
