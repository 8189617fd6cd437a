#pragma once

#include "quorframe/composite.h"

namespace quorframe {

/// A frame around a container.
class cshape : public Composite {
    PUBLISHED_CLASS
public:
    cshape();

    ui::Container& Container1 = add_inner<ui::Container>("Container1");

protected:
    void finish_setup() override;
};

} // namespace quorframe
