#pragma once

#include "classes/qvbaseclasses/win32base.h"
#include "classes/qvcode/qvctypesandsizes.h"

namespace classes {

/// What a container needs of each of its members. As it stands it is a placeholder: it takes up the bytes of its
/// type, and stores what it is given without checking or converting it.
class Element : public structbase {
    PUBLISHED_CLASS
public:
    host::Value myname;
    host::Value ctype;
    /// In bytes.
    host::Value offset;

    /// The container has checked the name and the type. False when the element refuses the offset.
    virtual bool set_up(qvctypesandsizes& table, std::string_view element_name, std::string_view type, double at);

    /// In digits of hex byte text.
    virtual size_t length() { return 2 * length_win32(); }
    /// In bytes; 0 without a table, or for a type that the table does not know.
    size_t length_win32();

    virtual host::Value value_access() { return value; }
    virtual std::string valuehex_access() { return valuehex_; }
    // Both leave their outcome in lasterrorcode.
    virtual void set_value(const host::Value& content);
    virtual void set_valuehex(std::string_view digits);

    /// What the element puts into the structure's image. Fewer digits than its bytes need leave a hole there.
    virtual std::string image_digits();
    /// Its share of the image in digits, which is its length without a 0x before its hex text.
    virtual size_t image_length() { return length(); }
    /// Gives it its share of an image, and leaves the outcome in lasterrorcode.
    virtual void take_image_digits(std::string_view digits) = 0;

protected:
    host::Value qvctypesandsizespointer() const;
    void refer_to_table(host::Object& table);
    /// Null when the element has none that it can ask.
    std::shared_ptr<qvctypesandsizes> table() const;

    /// Refuses a text that is blank or not hex.
    bool accepts_hex(std::string_view digits);

    std::string valuehex_;

private:
    /// Weak, since holding a container's table would hold the container, which holds this element.
    std::weak_ptr<host::Object> table_;
    /// A table that is nobody's member is kept alive here.
    std::shared_ptr<host::Object> unowned_table_;
};

} // namespace classes
