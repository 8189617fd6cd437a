// The root of the class libraries. Errors are codes: a method that can fail reads "check, work, answer", and leaves
// a code of its family in lasterrorcode.
//
//     std::string counter::label(int position)
//     {
//         lasterrorcode = COUNTER_NO_ERROR;
//         if (position < 1)
//             return fail(COUNTER_PARAMETER_ERROR, "");
//         ...
//     }
//
//     .method("label", &counter::label, Refusal{COUNTER_PARAMETER_COUNT, COUNTER_PARAMETER_ERROR, ""})
#pragma once

#include "host/core/binding.h"
#include "host/ui/containers.h"

namespace classes {

class qvbaseclass : public ui::Container {
    PUBLISHED_CLASS
public:
    /// The type tag. A class's constructor sets its own.
    std::string qvclass = "qvbase";
    /// False until a method sets it.
    host::Value lasterrorcode;
    host::Value value;

    bool imbusy = false;
    void setbusyon() { imbusy = true; }
    void setbusyoff() { imbusy = false; }

    /// Whether the object has this tag, case ignored.
    bool qvclass_check(host::Object& object, std::string_view tag);

    // Host errors within a method end in a stop box, and in the log if that is switched on. The method goes on.
    bool errorlogerrors = false;
    host::Value errorlogfile = "errorlog.txt";
    /// A text here closes the box and the line in the log.
    host::Value errorline = "";

    bool handles_errors() const override { return true; }
    void Error(int number, const std::string& method, int line) override;

    // Digits, with the codes of QVBASE_ERROR_.
    /// The digits of a number, or the number of some digits. The first digit of the set is worth 0.
    host::Value convertbase(const host::Value& number_or_digits, std::string_view digit_set);
    /// Despite its name, reads the value's text as hexadecimal digits.
    host::Value num2hex(const host::Value& digits);
    /// Converts either way. With a width the result is a text, filled on the left with zeros.
    host::Value hex2num(const host::Value& number_or_digits, const std::optional<host::Value>& pad_width = {});
    /// Allows a leading 0x, and an empty text; verifyhex() does not.
    bool ishex(std::string_view text);
    bool verifyhex(std::string_view text);

    /// Where the number in the text stops, counted from 1; negative when there is no sound number.
    static int verifynumeric(std::string_view text);
    enum class Score { number, incomplete, not_a_number };
    static Score isnumeric(std::string_view text);

    /// Exchanges red and blue, and drops everything above them.
    static uint32_t rgb_transpose(uint32_t colour);

    // Splitting at the first separator, case ignored, with the codes of QVBASE_ERROR_.
    std::string parseleft;
    std::string parseright;
    /// Into parseleft and parseright. A separator at either end of the text stays in it.
    void parseonchar(std::string_view text, std::string_view separator);
    void parseonchar_ref(std::string_view text, std::string_view separator, std::string& before, std::string& after);

    // Splitting with the codes of BS_ERROR_.
    /// Up to 16 codes of bytes that bs_burststring() is to pass over.
    host::Array bs_ignores{1};
    /// The number of tokens; 0 when the text holds no delimiter, -1 on failure. Spare elements are not texts.
    int bs_burststring(std::string_view text, int delimiter, bool use_ignores, host::Array& tokens);
    /// Into parseleft and parseright; case counts.
    void bs_parseonchar(std::string_view text, std::string_view separator);
    /// Splits at commas outside double quotes. A blank text has no tokens.
    std::vector<std::string> bs_dechar_ref(std::string_view text);

protected:
    /// Sets the code, for a method without a result: `return fail(code);`
    void fail(int code) { lasterrorcode = code; }
    /// Sets the code and hands on the answer: `return fail(code, false);`
    template<class Answer>
    Answer fail(int code, Answer answer)
    {
        lasterrorcode = code;
        return answer;
    }

    /// A class with a creation handler of its own calls this one first.
    void Init() override;

private:
    std::optional<size_t> find_separator(std::string_view text, std::string_view separator);
};

/// For the class tables: what a method sets and answers when a call by name has the wrong arguments.
struct Refusal {
    int count_code = 0;
    int kind_code = 0;
    /// A method without a result answers true.
    host::Value answer = true;

    host::Value operator()(qvbaseclass& self, host::Mismatch mismatch) const
    {
        self.lasterrorcode = mismatch == host::Mismatch::count ? count_code : kind_code;
        return answer;
    }
};

/// Loads qv_nxl from the start folder, unless it is loaded. False, after a host error, when that failed.
bool require_extension_library();

} // namespace classes
