#include "quorframe/layout/base_form.h"

#include "host/core/class_info.h"
#include "host/core/frontend.h"

namespace quorframe {

const host::ClassInfo& BaseForm::info()
{
    static const auto info = host::describe<BaseForm, ui::Form>("baseform")
                                 .method("init", &BaseForm::Init)
                                 .method("destroy", &BaseForm::Destroy);
    return info;
}

BaseForm::BaseForm(const Design& design) : status_text_(design.status_text)
{
    caption = std::string(design.caption);
    move({0, 0, design.width, design.height});
    autocenter = true;
    minbutton = false;
    maxbutton = false;
}

void BaseForm::MouseMove(const ui::MouseEvent& event)
{
    if (!status_text_.empty())
        host::set_status_text(status_text_);
    Form::MouseMove(event);
}

} // namespace quorframe
