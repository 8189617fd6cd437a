#pragma once

#include "quorframe/thumb_bar.h"

namespace quorframe {

/// The vertical scroll bar.
class qvvscrolbar : public ThumbBar {
    PUBLISHED_CLASS
public:
    qvvscrolbar();

    ui::CommandButton& goUpBtn = back_button_;
    ui::CommandButton& goDownBtn = forward_button_;
};

} // namespace quorframe
