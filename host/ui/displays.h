// Controls that only show something.
#pragma once

#include "host/ui/control.h"
#include "host/ui/picture.h"

namespace ui {

enum class FillStyle { solid, transparent };

class Shape : public Control {
    PUBLISHED_CLASS
public:
    /// Beyond the two named styles: 2 dashes, 3 dots, 4 dash-dot, 5 dash-dot-dot.
    Property<BorderStyle> borderstyle{this, BorderStyle::single};
    Property<int> borderwidth{this, 1};
    /// From 0, a rectangle, to 99, an ellipse.
    Property<int> curvature{this};
    /// Beyond the two named styles: 2 to 7 are hatches.
    Property<FillStyle> fillstyle{this, FillStyle::transparent};
    Property<int> fillcolor{this};
};

class Label : public TextControl {
    PUBLISHED_CLASS
public:
    Property<std::string> caption{this};
    Property<BorderStyle> borderstyle{this};
    Property<bool> autosize{this};
    Property<bool> wordwrap{this};
};

enum class Stretch { clip, isometric, stretch };

class Image : public Control {
    PUBLISHED_CLASS
public:
    Image() { backstyle = BackStyle::transparent; }

    Property<Stretch> stretch{this};

    /// Both load anew every time, and give the image the picture's size. What holds no picture empties the image and
    /// leaves its size.
    void set_picture(const std::string& path);
    void set_pictureval(const std::string& file_contents);

    const std::string& picture() const { return path_; }
    const std::string& pictureval() const { return contents_; }
    const Picture& shown_picture() const { return picture_; }

private:
    void show(Picture picture);

    std::string path_;
    std::string contents_;
    Picture picture_;
};

} // namespace ui
