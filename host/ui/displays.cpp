#include "host/ui/displays.h"

#include "host/core/class_info.h"

namespace ui {

const host::ClassInfo& Shape::info()
{
    static const auto info = host::describe<Shape, Control>("shape")
                                 .property("borderstyle", &Shape::borderstyle)
                                 .property("borderwidth", &Shape::borderwidth)
                                 .property("curvature", &Shape::curvature)
                                 .property("fillstyle", &Shape::fillstyle)
                                 .property("fillcolor", &Shape::fillcolor)
                                 .stored({"colorscheme", "drawmode"}, 0);
    return info;
}

const host::ClassInfo& Label::info()
{
    static const auto info = host::describe<Label, TextControl>("label")
                                 .property("caption", &Label::caption)
                                 .property("borderstyle", &Label::borderstyle)
                                 .property("autosize", &Label::autosize)
                                 .property("wordwrap", &Label::wordwrap);
    return info;
}

const host::ClassInfo& Image::info()
{
    static const auto info = host::describe<Image, Control>("image")
                                 .property("stretch", &Image::stretch)
                                 .property("picture", &Image::picture, &Image::set_picture)
                                 .property("pictureval", &Image::pictureval, &Image::set_pictureval);
    return info;
}

void Image::set_picture(const std::string& path)
{
    path_ = path;
    contents_.clear();
    show(Picture::from_file(path_));
}

void Image::set_pictureval(const std::string& file_contents)
{
    contents_ = file_contents;
    path_.clear();
    show(Picture::from_contents(contents_));
}

void Image::show(Picture picture)
{
    picture_ = std::move(picture);
    if (!picture_.empty()) {
        width = picture_.width();
        height = picture_.height();
    }
    refresh();
}

} // namespace ui
