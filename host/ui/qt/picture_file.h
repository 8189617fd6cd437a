#pragma once

#include "host/ui/picture.h"

#include <QImage>

#include <string>

namespace ui {

/// The picture that a property names, read again only when the name changes.
class PictureFile {
public:
    void follow(const std::string& path)
    {
        if (path == path_)
            return;
        path_ = path;
        picture_ = Picture::from_file(path);
    }

    /// Null when there is none.
    const QImage* image() const { return picture_.image().get(); }

private:
    std::string path_;
    Picture picture_;
};

} // namespace ui
