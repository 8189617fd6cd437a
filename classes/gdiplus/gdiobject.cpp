/*
 * Owns one native handle together with the function that releases it, and turns the outcome of
 * native calls into the two error fields. hold() takes a handle in, uncreate() or the destructor
 * gives it up, and 0 means none.
 */
#include "classes/gdiplus/gdiobject.h"

#include "classes/gdiplus/tables.h"

#include <utility>

namespace classes {

const host::ClassInfo& gdiobject::info()
{
    static const auto info = host::describe<gdiobject, gdibase>("gdiobject")
                                 .read_only("gdihandle", &gdiobject::gdihandle)
                                 .method("uncreate", &gdiobject::uncreate, gdi_refusal());
    return info;
}

double gdiobject::Setting::get() const
{
    // perform() takes its function by value; std::cref spares a copy of the std::function.
    return owner_.perform(std::cref(get_));
}

void gdiobject::Setting::operator=(double value)
{
    owner_.perform(std::cref(set_), value);
}

gdiobject::gdiobject()
{
    qvclass = "gdibase.gdiobject";
    note(GDIPLUS_Status_OK);
}

gdiobject::~gdiobject()
{
    if (handle_)
        release_(handle_);
}

void gdiobject::uncreate()
{
    // The handle is zeroed before the release runs, so even a failed release leaves the object
    // uncreated, and the destructor does not release it again.
    if (require(*this))
        note(release_(std::exchange(handle_, 0)), GDIPLUS_ERROR_CANNOT_UNCREATE);
}

void gdiobject::hold(gdi::Result<int> made, gdi::Kind kind)
{
    hold(made, [kind](int handle) { return gdi::destroy(kind, handle); });
}

void gdiobject::hold(gdi::Result<int> made, Release release)
{
    note(made.status, GDIPLUS_ERROR_CANNOT_CREATE);
    if (!made.ok())
        return;
    // Reached only with a new handle made; the old one must go through its own release_ before
    // that is replaced.
    if (handle_)
        release_(handle_);
    handle_ = made.value;
    release_ = std::move(release);
}

bool gdiobject::require(const gdiobject& object)
{
    // The missing object supplies the code, but it lands in this object's lasterrorcode.
    return object.handle_ != 0 || fail(object.not_created_code(), false);
}

void gdiobject::note(gdi::Status status, int failure_code)
{
    gdistatus = status;
    lasterrorcode = status == GDIPLUS_Status_OK ? int{GDIPLUS_ERROR_NO_ERROR} : failure_code;
}

} // namespace classes
