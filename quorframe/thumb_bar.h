#pragma once

#include "host/ui/buttons.h"
#include "quorframe/qvscrollbar.h"

namespace quorframe {

/// A scroll bar that can be seen, along either axis: an arrow at each end, and a thumb on the track between them.
class ThumbBar : public qvscrollbar {
    PUBLISHED_CLASS
public:
    static constexpr int thickness = 16;

    /// The thumb.
    ui::Image& Image1 = add<ui::Image>("Image1");

    void value_assign(const host::Value& value) override;
    void enabled_assign(bool enabled) override;
    void positionthumb();

    /// A press on the track. The slot `on_mouse_down` runs after the step.
    void MouseDown(const ui::MouseEvent& event) override;

protected:
    enum class Axis { horizontal, vertical };

    struct Arrow {
        const char* name;
        const char* picture;
        const char* pressed_picture;
    };

    ThumbBar(Axis axis, Arrow back, Arrow forward, const char* thumb_picture);

    void Init() override;
    void Resize() override;

    ui::CommandButton& back_button_;
    ui::CommandButton& forward_button_;

    bool imsliding = false;
    /// Some drag has changed the value, so every release of the thumb runs the change command.
    bool valuechanged = false;
    /// Where the thumb and the pointer were when the drag began.
    int oldposition = 0;
    int drag_start_ = 0;

private:
    /// The first and the last position that the thumb can have.
    struct Track {
        double first;
        double last;
    };

    ui::CommandButton& add_arrow(Arrow arrow);
    int along(int x, int y) const { return axis_ == Axis::horizontal ? x : y; }
    ui::Property<int>& thumb_position() const { return axis_ == Axis::horizontal ? Image1.left : Image1.top; }
    Track track() const;

    void grab_thumb(const ui::MouseEvent& event);
    void drag_thumb(const ui::MouseEvent& event);
    void release_thumb();

    Axis axis_;
};

} // namespace quorframe
