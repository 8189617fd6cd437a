#pragma once

#include "classes/qvinvisiblecontrols/qvinvcollection.h"
#include "classes/struct/element.h"

namespace classes {

/// A structure in a memory block: named elements at byte offsets, without padding. Between the elements and the block
/// stands the image, the hex byte text of the whole. The codes are those of STRUCT_ERROR_, where success is 1.
class structcontainer : public structbase {
    PUBLISHED_CLASS
public:
    structcontainer() { qvclass = "structbase.structcontainer"; }

    qvinvcollection& structcollection = add<qvinvcollection>("structcollection");
    qvctypesandsizes& Qvctypesandsizes1 = add<qvctypesandsizes>("Qvctypesandsizes1");

    /// Of the block, which the owner frees before letting go of the container; 0 for none.
    int address = 0;
    /// Answers the address; below 1 on failure.
    int allocatememory(int howmuch);
    virtual void deallocatememory();
    /// Removes the elements and frees the block.
    void clearall();

    /// The kinds are S for a typed member, U for a union and E for an enumeration. The offset may be a text.
    bool addelement(std::string_view elementtype, std::string_view elementname, std::string_view ctype,
                    const host::Value& offset, const std::optional<host::Value>& initialvalue = {});
    void removeelement(std::string_view elementname);
    /// The position, from 1; 0 when no element has the name. Case counts.
    size_t elementnamesearch(std::string_view elementname);
    std::shared_ptr<Element> elementobjectbyname(std::string_view elementname);

    size_t elementcount() const { return structcollection.count(); }
    /// The sum of the elements' shares of the image in digits, and that of their bytes.
    size_t length();
    size_t length_win32();

    host::Value readelement(std::string_view elementname);
    void writeelement(std::string_view elementname, const host::Value& content);
    // A format's first letter counts: H hex, E hex with the bytes reversed, N a number, C a text, V the value as it is.
    host::Value readelementformatted(std::string_view elementname, const std::optional<std::string>& format = {});
    void writeelementformatted(std::string_view elementname, const std::optional<std::string>& format = {},
                               const std::optional<std::string>& data = {});

    // These four refuse while an element reaches past the image, the last two also when the block is too small.
    virtual std::string readstring();
    void writestring(std::string_view image);
    virtual void readmemory();
    virtual void writememory();

protected:
    // The block, with the library's answers as our codes.
    std::string read_block(size_t bytes) const;
    void write_block(std::string_view digits);
    void report_freeing(int answer);

private:
    using Elements = std::vector<std::shared_ptr<Element>>;

    /// Sets the code either way. None when an item of the collection is no element.
    Elements elements();
    /// For the methods that read and write one; null and a code when there is none.
    std::shared_ptr<Element> element_named(std::string_view elementname);
    /// False and a code when they do not.
    bool elements_fit_image();
    bool block_holds(size_t bytes) const;

    /// Nothing and a code when the library refuses.
    std::optional<std::string> reversed_bytes(std::string_view digits);
    std::optional<std::string> hex_in_format(Element& element, char format, std::string_view data);
    /// Nothing and the table's code when the table refuses.
    std::optional<std::string> number_as_hex(Element& element, std::string_view text);

    /// What allocatememory() last got. A caller may point `address` at another block, whose size we do not know.
    int own_block_ = 0;
    size_t own_block_size_ = 0;
};

} // namespace classes
