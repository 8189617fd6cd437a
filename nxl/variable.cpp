/*
 * Reaches the caller's variables through a locator and the host's services. A Variable is a small
 * value: element copies it and sets subscripts, and load and store hand the locator to the host.
 * Without a reference, those two answer the bad-argument error themselves.
 */
#include "nxl/variable.h"

#include "nxl/services.h"

namespace nxl {

Loaded::~Loaded()
{
    if (value_.type == 'C')
        host().release(value_.handle);
}

bool Variable::exists() const
{
    NxlLocator found{};
    return is_reference() && host().find_variable(locator_.name_index, locator_.scope, &found) != 0;
}

std::optional<Dimensions> Variable::dimensions() const
{
    const auto length = [&](NxlArrayMeasure measure) { return host().array_length(locator_.name_index, measure); };
    const int rows = is_reference() ? length(NXL_ARRAY_ROWS) : -1;
    if (rows < 0)
        return std::nullopt;
    return Dimensions{rows, length(NXL_ARRAY_COLUMNS), length(NXL_ARRAY_ELEMENTS)};
}

Variable Variable::element(int index) const
{
    Variable element = *this;
    element.locator_.subscript_count = 1;
    element.locator_.subscript1 = index;
    return element;
}

Variable Variable::element(int row, int column) const
{
    Variable cell = element(row);
    cell.locator_.subscript_count = 2;
    cell.locator_.subscript2 = column;
    return cell;
}

Loaded Variable::load() const
{
    NxlValue value{};
    const int error = is_reference() ? host().load(&locator_, &value) : host_error_bad_argument;
    // A failed load gets an empty record, so that the destructor of Loaded finds no text handle to
    // release.
    return {error, error ? NxlValue{} : value};
}

int Variable::store_text(std::string_view bytes) const
{
    const NxlHandle handle = new_text_handle(bytes);
    if (!handle)
        return host_error_no_handle;
    const int error = store({.type = 'C', .length = static_cast<uint32_t>(bytes.size()), .handle = handle});
    // The handle was made here, so it is given back whether or not the store worked.
    host().release(handle);
    return error;
}

int Variable::store_number(double number) const
{
    // The load comes first because the old record supplies the format; if it fails, nothing is
    // stored. An old integer or text is replaced by a blank number record.
    const Loaded old = load();
    if (old.error())
        return old.error();
    NxlValue value = old.value().type == 'N' ? old.value() : NxlValue{.type = 'N'};
    value.real = number;
    return store(value);
}

int Variable::store_integer(int32_t integer) const
{
    return store({.type = 'I', .width = integer_width, .integer = integer});
}

int Variable::store(const NxlValue& value) const
{
    return is_reference() ? host().store(&locator_, &value) : host_error_bad_argument;
}

} // namespace nxl
