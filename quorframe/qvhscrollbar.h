#pragma once

#include "quorframe/thumb_bar.h"

namespace quorframe {

/// The horizontal scroll bar.
class qvhscrollbar : public ThumbBar {
    PUBLISHED_CLASS
public:
    qvhscrollbar();

    ui::CommandButton& goLeftBtn = back_button_;
    ui::CommandButton& goRightBtn = forward_button_;
};

} // namespace quorframe
