#pragma once

#include "quorframe/qvbase.h"

namespace quorframe {

/// A page frame that fills it, with two pages and no tabs to begin with.
class qvpageset : public qvbase {
    PUBLISHED_CLASS
public:
    qvpageset();

    ui::PageFrame& Pageframe1 = add<ui::PageFrame>("Pageframe1");

protected:
    /// Shows the help text, even an empty one, and runs no command.
    void handle_mouse_move(const std::optional<ui::MouseEvent>& event) override;
    void Resize() override { Pageframe1.move({0, 0, width, height}); }
};

} // namespace quorframe
