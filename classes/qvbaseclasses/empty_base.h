#pragma once

#include "host/core/class_info.h"

#include <algorithm>

namespace classes {

/// Lets a string literal be a template argument.
template<size_t size>
struct ClassName {
    constexpr ClassName(const char (&literal)[size]) { std::copy_n(literal, size, text); }
    char text[size]{};
};

/// A published class that adds nothing but its name, so that a family of classes has a base to share.
template<ClassName published_name, class Base>
class EmptyBase : public Base {
    PUBLISHED_CLASS
};

template<ClassName published_name, class Base>
const host::ClassInfo& EmptyBase<published_name, Base>::info()
{
    static const host::ClassInfo info(published_name.text, &Base::info());
    return info;
}

} // namespace classes
