#pragma once

#include "host/ui/form.h"

namespace classes {

/// A form that keeps its creation arguments and shows its help text in the status bar.
class formbase : public ui::Form {
    PUBLISHED_CLASS
public:
    std::string myhelptext = "Default Help Text";

    void MouseMove(const ui::MouseEvent&) override;

protected:
    /// For the derived form: gets up to five creation arguments.
    virtual void formInit(const host::Args&) {}
    virtual void formdestroy() {}

    void take_creation_arguments(const host::Args& args) override;
    void Init() override;
    void Destroy() override;

private:
    host::Args arguments_;
};

} // namespace classes
