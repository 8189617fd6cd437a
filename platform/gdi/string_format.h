// How a text is laid out in its rectangle.
#pragma once

#include "platform/gdi/types.h"

namespace gdi {

enum class FormatSetting { alignment, line_alignment, trimming, flags };

struct DigitSubstitution {
    int language = 0; ///< Its low 16 bits are kept.
    int substitute = GDIPLUS_StringDigitSubstitute_StringDigitSubstituteUser;
};

/// Near alignment both ways, trimming at a character, no flags.
Result<Handle> create_string_format();

Result<double> get(Handle format, FormatSetting);
Status set(Handle format, FormatSetting, double value);

Result<DigitSubstitution> digit_substitution(Handle format);
Status set_digit_substitution(Handle format, DigitSubstitution);

} // namespace gdi
