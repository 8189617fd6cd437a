#pragma once

#include "quorframe/qvbase.h"

namespace quorframe {

/// A view of a picture, whose click runs `mykccommand`. Image1 has the size that its picture or the form gives it.
class ccimage : public qvbase {
    PUBLISHED_CLASS
public:
    ccimage();

    ui::Image& Image1 = add<ui::Image>("Image1");

    void Click() override;
};

} // namespace quorframe
