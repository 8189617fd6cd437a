// The members that keep their place in a structure, but do not read their bytes.
#pragma once

#include "classes/struct/element.h"

namespace classes {

class unionelement : public Element {
    PUBLISHED_CLASS
public:
    static constexpr std::string_view tag = "struct.unionelement";

    unionelement() { qvclass = tag; }

    void take_image_digits(std::string_view) override { set_valuehex("00"); }
};

class enumelement : public Element {
    PUBLISHED_CLASS
public:
    static constexpr std::string_view tag = "struct.enumelement";

    enumelement() { qvclass = tag; }

    void take_image_digits(std::string_view) override { set_value(false); }
};

} // namespace classes
