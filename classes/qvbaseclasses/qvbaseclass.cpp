// The root's table, its creation and its error handler. Conversions and parsers have files of their own.
#include "classes/qvbaseclasses/qvbaseclass.h"

#include "host/core/class_info.h"
#include "host/core/error_explanations.h"
#include "host/core/extensions.h"
#include "host/core/files.h"
#include "host/core/frontend.h"
#include "host/core/registry.h"
#include "host/core/value_text.h"
#include "nxl/constants/application.h"
#include "nxl/constants/burst.h"
#include "nxl/constants/class_errors.h"
#include "platform/system/paths.h"

#include <fstream>

namespace classes {

using host::Args;
using host::Array;
using host::Value;

namespace {

/// An error as the box and the log both tell it.
struct ErrorReport {
    std::string box = "Fatal Internal Error\r\r";
    std::string log;

    void add(const std::string& label, const std::string& fact, const char* log_separator = ", ")
    {
        box += label + fact + '\r';
        log += fact + log_separator;
    }
};

/// A log that cannot be written is passed over: the box still tells of the error.
void append_to_log(const Value& file_name, const std::string& line)
{
    const std::string start = host::start_folder();
    const std::string folder = host::is_blank(start) ? host::current_folder() : start;
    const std::string path = folder + '\\' + (file_name.is_text() ? file_name.text() : "errorlog.txt");
    std::ofstream(platform::native_path(path), std::ios::app | std::ios::binary) << line + "\r\n";
}

// What follows serves calls by name, whose arguments may have several kinds or come by reference.

Refusal root_refusal(Value answer = true)
{
    return {QVBASE_ERROR_PARAMETER_ERROR, QVBASE_ERROR_PARAMETER_ERROR, std::move(answer)};
}

Refusal burst_refusal(Value answer = true)
{
    return {BS_ERROR_PARAMETER_COUNT, BS_ERROR_PARAMETER_ERROR, std::move(answer)};
}

void str2array(qvbaseclass&, std::string_view text, Value& rows, std::string_view delimiter)
{
    const auto pieces = delimiter.empty() ? std::vector{text} : host::split(text, delimiter.front());
    Array column(pieces.size(), 1);
    for (size_t row = 1; row <= pieces.size(); ++row)
        column[row] = pieces[row - 1];
    rows = std::move(column);
}

Value parseonchar_ref_by_name(qvbaseclass& self, const Args& args)
{
    std::string before;
    std::string after;
    if (args.count() == 4 && args[1].is_text())
        self.parseonchar_ref(args[1].text(), args[2].text(), before, after);
    else
        self.lasterrorcode = QVBASE_ERROR_PARAMETER_ERROR;

    if (Value* variable = args.variable(3))
        *variable = before;
    if (Value* variable = args.variable(4))
        *variable = after;
    return true;
}

Value bs_burststring_by_name(qvbaseclass& self, std::string_view text, const Value& delimiter, const Value& use_ignores,
                             Array& tokens)
{
    if (!use_ignores.is_logical() && !use_ignores.is_number())
        return burst_refusal(-1)(self, host::Mismatch::kind);
    const std::string& character = delimiter.text();
    const int code = character.size() == 1 ? static_cast<unsigned char>(character.front()) : delimiter.integer();
    return self.bs_burststring(text, code, use_ignores == true || use_ignores == APP_TRUE, tokens);
}

void bs_dechar_ref_by_name(qvbaseclass& self, std::string_view text, std::string_view /*unused*/, Value& array,
                           Value& count)
{
    const auto tokens = self.bs_dechar_ref(text);
    array = tokens.empty() ? Array::of({""}) : Array::of({tokens.begin(), tokens.end()});
    count = tokens.size();
}

} // namespace

const host::ClassInfo& qvbaseclass::info()
{
    using Self = qvbaseclass;
    using Any = const Value&;
    using Text = std::string_view;
    static const auto info =
        host::describe<qvbaseclass, ui::Container>("qvbaseclass")
            .property("qvclass", &Self::qvclass)
            .property("imbusy", &Self::imbusy)
            .property("value", &Self::value)
            .property("lasterrorcode", &Self::lasterrorcode)
            .property("errorlogerrors", &Self::errorlogerrors)
            .property("errorlogfile", &Self::errorlogfile)
            .property("errorline", &Self::errorline)
            .property("parseleft", &Self::parseleft)
            .property("parseright", &Self::parseright)
            .property("bs_ignores", &Self::bs_ignores)
            .stored({"dequotelevel"}, "")
            .stored(
                {"hasdefault", "mydefault", "saveonprogramatticchange", "searchable", "searchlastpos", "searchstart"},
                false)
            .method("init", &Self::Init)
            .method("error", &Self::Error)
            .method("setbusyon", &Self::setbusyon)
            .method("setbusyoff", &Self::setbusyoff)
            .method("qvclass_check", &Self::qvclass_check, root_refusal(false))
            .method("errorexplanation",
                    [](Self&, Any number) {
                        return host::error_explanation(number == number.integer() ? number.integer() : 0);
                    })
            .method("setcharacterproperty",
                    [](Self&, const Args& args) { return host::text_or_default(args[1], args[2]); })
            .method("setnumericproperty",
                    [](Self&, const Args& args) { return host::number_or_default(args[1], args[2]); })
            .method("datatostring", [](Self&, const Args& args) { return host::value_text(args[1]); })
            .method("stringtodata",
                    [](Self&, Text text, Any letter) { return host::value_of_text(text, letter.text()); })
            .method(
                "convertbase",
                [](Self& self, Any from, Text digit_set, std::optional<double> /*width*/) {
                    return self.convertbase(from, digit_set);
                },
                root_refusal(""))
            .method("num2hex", &Self::num2hex, root_refusal(""))
            .method("hex2num", &Self::hex2num, root_refusal("00"))
            .method("ishex", &Self::ishex, root_refusal(false))
            .method("verifyhex", &Self::verifyhex, root_refusal(false))
            .method(
                "verifynumeric", [](Self&, Text text) { return verifynumeric(text); }, host::Answer{-1})
            .method(
                "isnumeric", [](Self&, Text text) { return isnumeric(text); }, host::Answer{Score::not_a_number})
            .method(
                "rgb_transpose", [](Self&, uint32_t colour) { return rgb_transpose(colour); }, host::Answer{0})
            .method("str2array", str2array)
            .method("parseonchar", &Self::parseonchar, root_refusal())
            .method("parseonchar_ref", parseonchar_ref_by_name)
            .method("bs_burststring", bs_burststring_by_name, burst_refusal(-1))
            .method("bs_parseonchar", &Self::bs_parseonchar, burst_refusal())
            .method("bs_dechar_ref", bs_dechar_ref_by_name, burst_refusal());
    return info;
}

void qvbaseclass::Init()
{
    require_extension_library();
    parseleft.clear();
    parseright.clear();
}

bool qvbaseclass::qvclass_check(host::Object& object, std::string_view tag)
{
    lasterrorcode = QVBASE_ERROR_NO_ERROR;
    if (host::is_blank(tag))
        return fail(QVBASE_ERROR_PARAMETER_ERROR, false);
    return object.has_property("qvclass")
           && host::same_text(host::upper(object.get("qvclass").text()), host::upper(tag));
}

void qvbaseclass::Error(int number, const std::string& method, int line)
{
    ErrorReport report;
    if (number != 0) {
        report.add("Error Number:", host::number_text(number), ",");
        report.add("", host::error_explanation(number));
    }
    report.add("Module name :", name);
    if (!host::is_blank(method))
        report.add("Method name :", method);
    if (line != 0)
        report.add("Line number :", host::number_text(line));

    const std::string closing = errorline.is_empty() ? "" : errorline.text();
    if (errorlogerrors)
        append_to_log(errorlogfile, report.log + closing);
    host::message_box(report.box + closing, "Quorvane Error", host::Icon::stop);
}

bool require_extension_library()
{
    if (host::is_library_loaded("qv_nxl"))
        return true;
    const std::string folder = host::start_folder();
    return host::load_library(folder.empty() ? "qv_nxl.nxl" : folder + "\\qv_nxl.nxl", host::Loading::in_addition);
}

} // namespace classes
