#pragma once

#include "classes/gdiplus/gdiobject.h"

namespace classes {

/// A rectangle. Its native object is a block of memory, whose address is gdihandle; text is laid out in what
/// rect_set() last wrote there. Without the block a method fails with GDIPLUS_ERROR_MEMORY_NOT_ALLOCATED.
class gdipoints_rectangle_f : public gdiobject {
    PUBLISHED_CLASS
public:
    gdipoints_rectangle_f() { qvclass = "gdibase.gdipoints_rectangle_f"; }

    // The far edge and the size are kept in step. Moving the near edge keeps whichever of them was written last.
    double x1() const { return across_.start; }
    double y1() const { return down_.start; }
    double x2() const { return across_.end(); }
    double y2() const { return down_.end(); }
    double w() const { return across_.size(); }
    double h() const { return down_.size(); }
    void x1_assign(double left) { across_.start = left; }
    void y1_assign(double top) { down_.start = top; }
    void x2_assign(double right) { across_ = {x1(), right, Axis::Given::end}; }
    void y2_assign(double bottom) { down_ = {y1(), bottom, Axis::Given::end}; }
    void w_assign(double width) { across_ = {x1(), width, Axis::Given::size}; }
    void h_assign(double height) { down_ = {y1(), height, Axis::Given::size}; }

    /// Makes every coordinate 0.
    void clear();

    /// GDIPLUS_ERROR_MEMORY_ALREADY_ALLOCATED when the block exists.
    void rect_memoryallocate();
    void rect_set();
    void rect_memorydeallocate() { uncreate(); }

    /// Takes all four coordinates, into the block too if there is one.
    void take(gdi::Rect);

private:
    struct Axis {
        enum class Given { size, end };

        double start = 0;
        double value = 0;
        Given given = Given::size;

        double end() const { return given == Given::end ? value : start + value; }
        double size() const { return given == Given::size ? value : value - start; }
    };

    int not_created_code() const override { return GDIPLUS_ERROR_MEMORY_NOT_ALLOCATED; }

    Axis across_;
    Axis down_;
};

} // namespace classes
