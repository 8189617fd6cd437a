// What the drawing classes share. Every method leaves a GDIPLUS_ERROR_ code in lasterrorcode, and the status of its
// drawing call, if it came to one, in gdistatus:
//
//     GDIPLUS_ERROR_OBJECT_NOT_READY   this object, or one passed to it, has not been created
//     GDIPLUS_ERROR_CANNOT_CREATE      create failed; the object keeps what it held
//     GDIPLUS_ERROR_GDIPLUS_ERROR      any other drawing call failed
//
// Creating an object again replaces what it held. Colours are ARGB, and a height comes before a width.
#pragma once

#include "classes/qvbaseclasses/gdibase.h"
#include "platform/gdi/graphics.h"
#include "platform/gdi/image.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/string_format.h"

#include <functional>

namespace classes {

class gdiobject : public gdibase {
    PUBLISHED_CLASS
public:
    /// A numeric property that lives in the native object: `gdi_pagescale = 2`, `gdi_pagescale.get()`.
    class Setting {
    public:
        using WatchedType = double;

        template<class Key>
        Setting(gdiobject& owner, Key key)
            : owner_(owner),
              get_([key](int handle) { return gdi::get(handle, key); }),
              set_([key](int handle, double value) { return gdi::set(handle, key, value); })
        {
        }
        Setting(const Setting&) = delete;

        /// 0 on failure.
        double get() const;
        void operator=(double value);

    private:
        gdiobject& owner_;
        std::function<gdi::Result<double>(int)> get_;
        std::function<gdi::Status(int, double)> set_;
    };

    gdiobject();
    ~gdiobject() override;

    /// Above 0 while the object is created.
    int gdihandle() const { return handle_; }

    virtual void uncreate();

    /// Whether the last method left no error.
    bool succeeded() const { return lasterrorcode == GDIPLUS_ERROR_NO_ERROR; }

protected:
    using Release = std::function<gdi::Status(int handle)>;

    /// Takes over a newly made native object.
    void hold(gdi::Result<int> made, gdi::Kind);
    void hold(gdi::Result<int> made, Release);

    /// Makes a drawing call on the native object, and notes its outcome. Answers the value of a call that has one.
    template<class Function, class... Argument>
    auto perform(Function function, Argument... arguments)
    {
        using Answer = decltype(function(handle_, arguments...));
        if constexpr (std::same_as<Answer, gdi::Status>) {
            if (require(*this))
                note(function(handle_, arguments...));
        } else {
            Answer answer;
            if (require(*this))
                note((answer = function(handle_, arguments...)).status);
            return answer.value;
        }
    }

    /// False, with the code in this object's lasterrorcode, when that object has not been created.
    bool require(const gdiobject& object);
    void note(gdi::Status, int failure_code = GDIPLUS_ERROR_GDIPLUS_ERROR);

private:
    virtual int not_created_code() const { return GDIPLUS_ERROR_OBJECT_NOT_READY; }

    int handle_ = 0;
    Release release_;
};

} // namespace classes
