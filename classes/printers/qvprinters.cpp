/*
 * Keeps a list of the machine's printers, filled once in Init(), and answers for their names,
 * settings and device contexts. Work on the whole list goes through all_printers(), which skips
 * items that are not printers. The device context calls go through select(), which turns a name or
 * a position into a printer. Each printer has its own lasterrorcode beside the one of this object,
 * so the results of a printer's calls have to be carried over where they matter.
 */
#include "classes/printers/qvprinters.h"

#include "host/core/value_text.h"
#include "nxl/constants/class_errors.h"
#include "platform/gdi/device_context.h"

namespace classes {

using host::Value;

namespace {

// The answer suits the method: 0 or empty text where the method itself gives that on failure, and
// true for those that return nothing.
Refusal refusal(Value answer = true)
{
    return {PRINTERS_ERROR_PARAMETER_INCORRECT, PRINTERS_ERROR_PARAMETER_INCORRECT, std::move(answer)};
}

} // namespace

const host::ClassInfo& qvprinters::info()
{
    using Self = qvprinters;
    static const auto info = host::describe<Self, qvprintersbase>("qvprinters")
                                 .read_only("numprinters", &Self::numprinters)
                                 .read_only("printernamestring", &Self::printernamestring)
                                 .method("printernamearray", &Self::printernamearray, refusal())
                                 .method("printerbyname", &Self::printerbyname, refusal(0))
                                 .method("printerproperty", &Self::printerproperty, refusal(0))
                                 .method("printerpropertyasstring", &Self::printerpropertyasstring, refusal(""))
                                 .method("dc_createdc", &Self::dc_createdc, refusal(0))
                                 .method("dc_getdc", &Self::dc_getdc, refusal(0))
                                 .method("dc_deletedc", &Self::dc_deletedc, refusal())
                                 .method("dc_deletedc_all", &Self::dc_deletedc_all);
    return info;
}

qvprinters::qvprinters()
{
    qvclass = "qvcodebase.qvprinters";
    errorline = "qvPrinters";
}

void qvprinters::Init()
{
    qvprintersbase::Init();
    lasterrorcode = PRINTERS_ERROR_NO_ERROR;
    for (const host::Printer& row : host::installed_printers()) {
        const auto printer = host::create<qvoneprinter>();
        // Set before become(), so that it already holds while the printer's settings are read.
        printer->errorlogerrors = true;
        printer->become(row);
        printerscollection.add(printer);
    }
}

// Names

qvoneprinter* qvprinters::printer_at(size_t position) const
{
    const Value* item = printerscollection.Collection1.item(position);
    // The cast gives null for an object of another class, so callers have to test the result even
    // for a position within the count.
    return item ? dynamic_cast<qvoneprinter*>(item->object()) : nullptr;
}

std::vector<qvoneprinter*> qvprinters::all_printers()
{
    std::vector<qvoneprinter*> printers;
    for (size_t position = 1; position <= numprinters(); ++position) {
        if (qvoneprinter* printer = printer_at(position))
            printers.push_back(printer);
    }
    // Judged by the printers found, not by the count, so a list that holds only other objects also
    // reports that there are none.
    lasterrorcode = printers.empty() ? PRINTERS_NO_PRINTERS_FOUND : PRINTERS_ERROR_NO_ERROR;
    return printers;
}

std::string qvprinters::printernamestring()
{
    std::string names;
    // The comma goes in front of each name but the first, which is known by the text still being
    // empty.
    for (qvoneprinter* printer : all_printers())
        names += (names.empty() ? "" : ",") + printer->ptr_name();
    return names;
}

void qvprinters::printernamearray(Value& namearray)
{
    std::vector<Value> names;
    for (qvoneprinter* printer : all_printers())
        names.emplace_back(printer->ptr_name());
    if (!names.empty())
        namearray = host::Array::of(std::move(names));
}

size_t qvprinters::printerbyname(std::string_view thename)
{
    if (host::is_blank(thename))
        return fail(PRINTERS_ERROR_PARAMETER_INCORRECT, 0);
    lasterrorcode = numprinters() == 0 ? PRINTERS_NO_PRINTERS_FOUND : PRINTERS_ERROR_NO_ERROR;
    // Runs from the end, so of two printers with the same name the later position is answered.
    // Blanks at the end of the wanted name are ignored. A name without a match gives 0 but leaves
    // the no-error code, so callers have to test the position.
    for (size_t position = numprinters(); position > 0; --position) {
        qvoneprinter* printer = printer_at(position);
        if (printer && host::same_name(printer->ptr_name(), host::without_trailing_blanks(thename)))
            return position;
    }
    return 0;
}

// Settings

Value qvprinters::printerproperty(std::string_view theprinter, std::string_view theproperty)
{
    if (host::is_blank(theprinter) || host::is_blank(theproperty))
        return fail(PRINTERS_ERROR_PARAMETER_INCORRECT, 0);
    const auto printers = all_printers();
    if (printers.empty())
        return 0;

    // Stays at its default until a printer answers without a warning. There is no early exit, so
    // the last such printer with this name decides.
    Value setting;
    for (qvoneprinter* printer : printers) {
        if (!host::same_text(printer->ptr_name(), theprinter))
            continue;
        printer->printerproperty(theproperty);
        // A fallback value comes with a warning and is therefore not taken. An unset setting ends,
        // like an unknown printer name, in PRINTERS_ERROR_PROPERTY_NAME_NOT_FOUND.
        if (printer->lasterrorcode == PRINTERS_ERROR_NO_ERROR)
            setting = printer->realproperty;
    }
    return setting == Value() ? fail(PRINTERS_ERROR_PROPERTY_NAME_NOT_FOUND, Value(0)) : setting;
}

std::string qvprinters::printerpropertyasstring(std::string_view theprinter, std::string_view theproperty)
{
    const Value setting = printerproperty(theprinter, theproperty);
    // The code decides, since a value of 0 may be a real setting as well as a failure.
    return lasterrorcode == PRINTERS_ERROR_NO_ERROR ? host::value_text(setting) : "";
}

// Device contexts

qvoneprinter* qvprinters::select(const Value& theprinter)
{
    if (!theprinter.is_text() && !theprinter.is_number())
        return fail(PRINTERS_ERROR_PARAMETER_INCORRECT, nullptr);
    // A negative position becomes 0, where no printer lies, because a conversion to size_t would
    // make it huge.
    const size_t position = theprinter.is_text() ? printerbyname(theprinter.text()) : std::max(0, theprinter.integer());
    // The upper limit is compared as a double, before any narrowing to int counts. With 3
    // printers, 4 gives null.
    qvoneprinter* printer = theprinter.number() > static_cast<double>(numprinters()) ? nullptr : printer_at(position);
    // Replaces the code from printerbyname(), so a blank name is also reported as a printer not in
    // the list.
    lasterrorcode = printer ? PRINTERS_ERROR_NO_ERROR : PRINTERS_PRINTER_NOT_FOUND_IN_LIST;
    return printer;
}

int qvprinters::dc_createdc(const Value& theprinter)
{
    qvoneprinter* printer = select(theprinter);
    if (!printer)
        return 0;
    // A second call answers the context that is already there. A failed creation leaves 0, so a
    // later call tries again.
    if (printer->device_context == 0)
        printer->device_context = gdi::CreateDC(printer->ptr_name());
    return printer->device_context != 0 ? printer->device_context : fail(PRINTERS_ERROR_INTERNAL_ERROR, 0);
}

int qvprinters::dc_getdc(const Value& theprinter)
{
    const qvoneprinter* printer = select(theprinter);
    // 0 can also mean a printer that has no context yet. The code tells the two apart, as select()
    // sets an error only when there is no printer.
    return printer ? printer->device_context : 0;
}

void qvprinters::dc_deletedc(const Value& theprinter)
{
    if (qvoneprinter* printer = select(theprinter))
        delete_context(*printer);
}

void qvprinters::dc_deletedc_all()
{
    // A failure does not stop the loop, and its code survives later deletions, because
    // delete_context() leaves the code alone when it succeeds.
    for (qvoneprinter* printer : all_printers())
        delete_context(*printer);
}

void qvprinters::delete_context(qvoneprinter& printer)
{
    // Nothing to delete counts as success, so deleting twice does no harm.
    if (printer.device_context <= 0)
        return;
    if (!gdi::DeleteDC(printer.device_context))
        return fail(PRINTERS_ERROR_INTERNAL_ERROR);
    // Cleared only after the deletion has worked. After a failure the handle stays, so the call
    // can be repeated.
    printer.device_context = 0;
}

} // namespace classes
