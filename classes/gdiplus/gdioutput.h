#pragma once

#include "classes/gdiplus/gdigraphics.h"
#include "classes/gdiplus/gdiimage_bmp.h"

namespace classes {

/// The base of what draws whole pages: a bitmap, a graphics for it, and the controls that follow the work.
class gdioutput : public gdiobject {
    PUBLISHED_CLASS
public:
    gdioutput() { qvclass = "gdibase.gdioutput"; }

    gdigraphics& gdigraphics1 = add<gdigraphics>("gdigraphics1");
    gdiimage_bmp& gdiimage_bmp1 = add<gdiimage_bmp>("gdiimage_bmp1");

    // Null for none, which by name is 0. A control stays alive until it is replaced.
    host::Object* statuscontrol() const { return status_control_.get(); }
    host::Object* abortcontrol() const { return abort_control_.get(); }
    void statuscontrol_assign(host::Object* control) { status_control_ = reference_to(control); }
    void abortcontrol_assign(host::Object* control) { abort_control_ = reference_to(control); }

    /// Releases the native objects of the members, and of theirs. Leaves lasterrorcode as it is.
    void uncreateeverything();
    void uncreate() override;

private:
    std::shared_ptr<host::Object> reference_to(host::Object* control);

    std::shared_ptr<host::Object> status_control_;
    std::shared_ptr<host::Object> abort_control_;
};

} // namespace classes
