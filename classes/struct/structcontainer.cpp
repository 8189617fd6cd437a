#include "classes/struct/structcontainer.h"

#include "classes/struct/placeholders.h"
#include "classes/struct/structelement.h"
#include "host/core/class_info.h"
#include "host/core/extensions.h"
#include "host/core/value_text.h"
#include "nxl/constants/application.h"
#include "nxl/constants/class_errors.h"

#include <algorithm>

namespace classes {

using host::Value;

namespace {

/// Null for any other letter.
std::shared_ptr<Element> create_element(std::string_view kind)
{
    if (host::same_name(kind, "S"))
        return host::create<structelement>();
    if (host::same_name(kind, "U"))
        return host::create<unionelement>();
    if (host::same_name(kind, "E"))
        return host::create<enumelement>();
    return nullptr;
}

bool has_element_tag(const Element& element)
{
    return std::ranges::any_of(std::array{structelement::tag, unionelement::tag, enumelement::tag},
                               [&](std::string_view tag) { return host::same_text(element.qvclass, tag); });
}

size_t first_byte(const Element& element)
{
    return static_cast<size_t>(element.offset.integer());
}

char format_letter(const std::optional<std::string>& format)
{
    return format ? host::upper(format->substr(0, 1)).c_str()[0] : 'V';
}

Refusal refusal(Value answer = true)
{
    return {STRUCT_ERROR_PARAMETER_COUNT, STRUCT_ERROR_PARAMETER_ERROR, std::move(answer)};
}

} // namespace

const host::ClassInfo& structcontainer::info()
{
    using Self = structcontainer;
    static const auto info = host::describe<Self, structbase>("structcontainer")
                                 .property("address", &Self::address)
                                 .read_only("length", &Self::length)
                                 .read_only("length_win32", &Self::length_win32)
                                 .read_only("elementcount", &Self::elementcount)
                                 .stored({"writeable", "readable", "synctomemory", "setupelements"}, false)
                                 .method("allocatememory", &Self::allocatememory,
                                         Refusal{STRUCT_ERROR_PARAMETER_ERROR, STRUCT_ERROR_PARAMETER_ERROR, 0})
                                 .method("deallocatememory", &Self::deallocatememory)
                                 .method("clearall", &Self::clearall)
                                 .method("addelement", &Self::addelement, refusal(false))
                                 .method("removeelement", &Self::removeelement, refusal())
                                 .method("elementnamesearch", &Self::elementnamesearch, refusal(0))
                                 .method("elementobjectbyname", &Self::elementobjectbyname, refusal(host::null))
                                 .method("readelement", &Self::readelement, refusal(host::null))
                                 .method("writeelement", &Self::writeelement, refusal())
                                 .method("readelementformatted", &Self::readelementformatted, refusal(host::null))
                                 .method("writeelementformatted", &Self::writeelementformatted, refusal())
                                 .method("readstring", &Self::readstring)
                                 .method("writestring", &Self::writestring, refusal())
                                 .method("readmemory", &Self::readmemory)
                                 .method("writememory", &Self::writememory);
    return info;
}

// The block

int structcontainer::allocatememory(int howmuch)
{
    const host::Running running(*this);
    lasterrorcode = STRUCT_ERROR_NO_ERROR;
    if (howmuch < 1)
        return fail(STRUCT_ERROR_PARAMETER_ERROR, 0);
    if (address > 0)
        return fail(STRUCT_ERROR_MEMORY_ALREADY_ALOCATED, 0);

    const int answer = host::call_function("STRUCT_allocate_memory", {howmuch}).integer();
    if (answer < 1)
        return fail(answer == -3 ? STRUCT_ERROR_NOT_ALLOCATED : STRUCT_ERROR_NXL_FAILURE, answer);
    address = own_block_ = answer;
    own_block_size_ = howmuch;
    return address;
}

void structcontainer::deallocatememory()
{
    const host::Running running(*this);
    if (address < 1)
        return fail(STRUCT_ERROR_NO_MEMORY_TO_DEALLOCATE);
    report_freeing(host::call_function("STRUCT_deallocate_memory", {address}).integer());
    if (lasterrorcode == STRUCT_ERROR_NO_ERROR)
        address = own_block_ = 0;
}

void structcontainer::report_freeing(int answer)
{
    switch (answer) {
    case -1:
    case -2: return fail(STRUCT_ERROR_PARAMETER_ERROR);
    case -3: return fail(STRUCT_ERROR_HEAP_VIOLATION);
    default: lasterrorcode = answer == address ? STRUCT_ERROR_NO_ERROR : STRUCT_ERROR_NXL_FAILURE;
    }
}

void structcontainer::clearall()
{
    structcollection.Collection1.remove(-1);
    if (address > 0)
        deallocatememory();
}

bool structcontainer::block_holds(size_t bytes) const
{
    return address != 0 && (address != own_block_ || bytes <= own_block_size_);
}

std::string structcontainer::read_block(size_t bytes) const
{
    return host::call_function("STRUCT_readstruct", {address, bytes}).text();
}

void structcontainer::write_block(std::string_view digits)
{
    lasterrorcode = STRUCT_ERROR_NO_ERROR;
    if (host::call_function("STRUCT_writestruct", {digits, address}) == APP_STATUS_OPERATION_SUCCESS)
        return;
    switch (host::call_function("STRUCT_LastErrorCode_Get").integer()) {
    case 1: return fail(STRUCT_ERROR_PARAMETER_COUNT);
    case 2: return fail(STRUCT_ERROR_PARAMETER_ERROR);
    default: return fail(STRUCT_ERROR_NXL_FAILURE);
    }
}

// The list of elements

structcontainer::Elements structcontainer::elements()
{
    lasterrorcode = elementcount() > 0 ? STRUCT_ERROR_NO_ERROR : STRUCT_ERROR_NO_ELEMENTS;
    Elements all;
    for (size_t position = 1; position <= elementcount(); ++position) {
        host::Object* item = structcollection.Collection1.item(position)->object();
        if (!item)
            return fail(STRUCT_ERROR_COLLECTION_ERROR, Elements());
        auto element = std::dynamic_pointer_cast<Element>(item->share());
        if (!element || !has_element_tag(*element))
            return fail(STRUCT_ERROR_OBJECT_ERROR, Elements());
        all.push_back(std::move(element));
    }
    return all;
}

bool structcontainer::addelement(std::string_view elementtype, std::string_view elementname, std::string_view ctype,
                                 const Value& offset, const std::optional<Value>& initialvalue)
{
    const auto element = create_element(elementtype);
    if (!element || host::is_blank(elementname) || host::is_blank(ctype) || (!offset.is_number() && !offset.is_text()))
        return fail(STRUCT_ERROR_PARAMETER_ERROR, false);
    if (elementnamesearch(elementname) != 0)
        return fail(STRUCT_ERROR_ELEMENT_SETUP_ERROR, false);
    if (!Qvctypesandsizes1.ctypeexists(ctype))
        return fail(STRUCT_ERROR_CTYPE, false);
    const double at = offset.is_text() ? host::number_of(offset.text()) : offset.number();
    if (at < 0)
        return fail(STRUCT_ERROR_OFFSET, false);

    if (!element->set_up(Qvctypesandsizes1, elementname, ctype, at))
        return fail(STRUCT_ERROR_ELEMENT_SETUP_ERROR, false);
    if (initialvalue) {
        element->set_value(*initialvalue);
        if (element->lasterrorcode != STRUCT_ERROR_NO_ERROR)
            return fail(STRUCT_ERROR_ELEMENT_SETUP_ERROR, false);
    }
    lasterrorcode = STRUCT_ERROR_NO_ERROR;
    return structcollection.Collection1.add(element);
}

void structcontainer::removeelement(std::string_view elementname)
{
    if (const size_t position = elementnamesearch(elementname))
        structcollection.Collection1.remove(position);
    else if (!host::is_blank(elementname) && elementcount() > 0)
        fail(STRUCT_ERROR_OBJECT_ERROR);
}

size_t structcontainer::elementnamesearch(std::string_view elementname)
{
    if (host::is_blank(elementname))
        return fail(STRUCT_ERROR_PARAMETER_ERROR, 0);
    const Elements all = elements();
    size_t position = all.size();
    while (position > 0 && !host::same_text(all[position - 1]->myname.text(), elementname))
        --position;
    return position;
}

std::shared_ptr<Element> structcontainer::elementobjectbyname(std::string_view elementname)
{
    const size_t position = elementnamesearch(elementname);
    return position > 0 ? elements()[position - 1] : nullptr;
}

size_t structcontainer::length()
{
    size_t digits = 0;
    for (const auto& element : elements())
        digits += element->image_length();
    return digits;
}

size_t structcontainer::length_win32()
{
    size_t bytes = 0;
    for (const auto& element : elements())
        bytes += element->length_win32();
    return bytes;
}

// One element's content

std::shared_ptr<Element> structcontainer::element_named(std::string_view elementname)
{
    auto element = elementobjectbyname(elementname);
    if (!element && !host::is_blank(elementname))
        fail(STRUCT_ERROR_COLLECTION_ERROR);
    return element;
}

Value structcontainer::readelement(std::string_view elementname)
{
    return readelementformatted(elementname);
}

void structcontainer::writeelement(std::string_view elementname, const Value& content)
{
    if (const auto element = element_named(elementname)) {
        element->set_value(content);
        lasterrorcode = element->lasterrorcode;
    }
}

Value structcontainer::readelementformatted(std::string_view elementname, const std::optional<std::string>& format)
{
    const host::Running running(*this);
    if (format && host::is_blank(*format))
        return fail(STRUCT_ERROR_PARAMETER_ERROR, host::null);
    const auto element = element_named(elementname);
    if (!element)
        return host::null;

    switch (format_letter(format)) {
    case 'H': return element->valuehex_access();
    case 'E': {
        const auto reversed = reversed_bytes(element->valuehex_access());
        return reversed ? Value(*reversed) : host::null;
    }
    case 'N': return host::number_of(host::value_text(element->value_access()));
    case 'C': return host::value_text(element->value_access());
    case 'V': return element->value_access();
    default: return host::null;
    }
}

void structcontainer::writeelementformatted(std::string_view elementname, const std::optional<std::string>& format,
                                            const std::optional<std::string>& data)
{
    const host::Running running(*this);
    const auto element = element_named(elementname);
    if (!element)
        return;
    if (const auto digits = hex_in_format(*element, format_letter(format), data.value_or("00"))) {
        element->set_valuehex(*digits);
        lasterrorcode = element->lasterrorcode;
    }
}

std::optional<std::string> structcontainer::hex_in_format(Element& element, char format, std::string_view data)
{
    switch (format) {
    case 'H': return std::string(data);
    case 'E': return reversed_bytes(data);
    case 'N': return number_as_hex(element, data);
    case 'C':
    case 'V': return host::call_function("STRUCT_writechar", {data, data.size()}).text();
    default: return "";
    }
}

/// In the element's own type, as writeelement() writes a number: an integer type drops a fraction and the bits that
/// it has no room for, and a character type refuses.
std::optional<std::string> structcontainer::number_as_hex(Element& element, std::string_view text)
{
    std::string digits = Qvctypesandsizes1.hst2c(element.ctype.text(), host::number_of(text));
    if (Qvctypesandsizes1.lasterrorcode != QVCTAS_ERROR_NO_ERROR)
        return fail(Qvctypesandsizes1.lasterrorcode.integer(), std::nullopt);
    return digits;
}

std::optional<std::string> structcontainer::reversed_bytes(std::string_view digits)
{
    std::string answer = host::call_function("STRUCT_revendian", {without_hex_prefix(digits)}).text();
    if (answer == "*Error02" || answer == "*Error03")
        return fail(STRUCT_ERROR_OUT_OF_STRING_SPACE, std::nullopt);
    if (answer == "*Error01" || answer == "*Error04")
        return fail(STRUCT_ERROR_PARAMETER_ERROR, std::nullopt);
    if (answer.starts_with("*Error"))
        return fail(STRUCT_ERROR_NXL_FAILURE, std::nullopt);
    return answer;
}

// The image

bool structcontainer::elements_fit_image()
{
    const size_t size = length_win32();
    const auto fits = [size](const auto& element) {
        return first_byte(*element) <= size && element->length_win32() <= size - first_byte(*element);
    };
    return std::ranges::all_of(elements(), fits) || fail(STRUCT_ERROR_OFFSET, false);
}

std::string structcontainer::readstring()
{
    if (length() == 0 || address == 0)
        return fail(STRUCT_ERROR_MEMORY_NOT_INITIALIZED, "");
    if (!elements_fit_image())
        return "";

    // An element without a value empties its cells, which makes the image short.
    std::vector<std::string> cells(length_win32(), "00");
    for (const auto& element : elements()) {
        const std::string digits = element->image_digits();
        for (size_t byte = 0, size = element->length_win32(); byte < size; ++byte)
            cells[first_byte(*element) + byte] = digits.substr(std::min(2 * byte, digits.size()), 2);
    }
    std::string image;
    for (const std::string& cell : cells)
        image += cell;
    return image;
}

void structcontainer::writestring(std::string_view image)
{
    if (!elements_fit_image())
        return;
    if (host::is_blank(image) || image.size() != length())
        return fail(STRUCT_ERROR_PARAMETER_ERROR);

    // The first refusal is reported, and the other elements still get their digits.
    for (const auto& element : elements()) {
        element->take_image_digits(
            image.substr(std::min(2 * first_byte(*element), image.size()), element->image_length()));
        if (lasterrorcode == STRUCT_ERROR_NO_ERROR)
            lasterrorcode = element->lasterrorcode;
    }
}

void structcontainer::readmemory()
{
    const host::Running running(*this);
    if (length() == 0 || address == 0)
        return fail(STRUCT_ERROR_MEMORY_NOT_INITIALIZED);
    if (!elements_fit_image())
        return;
    const size_t size = length_win32();
    if (!block_holds(size))
        return fail(STRUCT_ERROR_MEMORY_NOT_INITIALIZED);
    writestring(read_block(size));
}

void structcontainer::writememory()
{
    const host::Running running(*this);
    const std::string image = readstring();
    if (lasterrorcode == STRUCT_ERROR_OFFSET)
        return;
    if (image.size() < length() || !block_holds(image.size() / 2))
        return fail(STRUCT_ERROR_MEMORY_NOT_INITIALIZED);
    // Without elements the code is the one that length() has left.
    if (!image.empty())
        write_block(image);
}

} // namespace classes
