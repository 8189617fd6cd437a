// GDIPLUS_ImageCodec, GDIPLUS_ImageDecoders, GDIPLUS_ImageEncoders: the lists of image formats.
#include "nxl/families/families.h"
#include "nxl/families/gdiplus/family_state.h"
#include "nxl/hex.h"
#include "platform/gdi/codecs.h"

#include <algorithm>

namespace nxl {

namespace {

using CodecList = std::span<const gdi::Codec> (*)();

constexpr int entry_elements = 9;

FamilyState codecs{positive_codes};

bool store_entry(const gdi::Codec& codec, const Variable& array)
{
    const auto clsid = hex_of(codec.clsid);
    const auto format_id = hex_of(codec.format_id);
    const std::string_view texts[] = {
        clsid, format_id, codec.name, codec.library, codec.description, codec.extensions, codec.mime_type};
    int index = 0;
    for (const auto text : texts) {
        if (array.element(++index).store_text(text) != 0)
            return false;
    }
    for (const int integer : {codec.flags, codec.version}) {
        if (array.element(++index).store_integer(integer) != 0)
            return false;
    }
    return true;
}

template<CodecList list>
void codec_count(Call& call)
{
    codecs.record(GDIPLUS_Status_OK);
    call.answer(static_cast<int32_t>(list().size()));
}

template<CodecList list>
void information_size(Call& call)
{
    codecs.record(GDIPLUS_Status_OK);
    call.answer(gdi::information_size(list()));
}

/// (index, &array). The indices 0 and 1 both mean the first codec.
template<CodecList list>
void single_entry(Call& call)
{
    if (!codecs.accept(call, "NR"))
        return call.answer(0);
    const auto array = call.variable(2);
    if (const auto size = array.dimensions(); !size || size->elements < entry_elements)
        return codecs.refuse(call, codecs.codes.wrong_parameter);
    const auto index = std::max(static_cast<uint32_t>(call.integer(1)), 1u);
    if (!codecs.record(index <= list().size() ? GDIPLUS_Status_OK : GDIPLUS_Status_GenericError))
        return call.answer(0);
    if (!store_entry(list()[index - 1], array))
        return codecs.refuse(call, codecs.codes.call_failed);
    call.answer(1);
}

constexpr Entry functions[] = {
    {"GDIPLUS_ImageCodecLastStatusGet", "", last_status<codecs>},
    {"GDIPLUS_ImageCodecLastErrorCodeGet", "", last_error<codecs>},
    {"GDIPLUS_ImageDecodersSize_Num", "", codec_count<gdi::decoders>},
    {"GDIPLUS_ImageDecodersSize_Size", "", information_size<gdi::decoders>},
    {"GDIPLUS_ImageEncodersSize_Num", "", codec_count<gdi::encoders>},
    {"GDIPLUS_ImageEncodersSize_Size", "", information_size<gdi::encoders>},
    {"GDIPLUS_ImageDecodersSingleEntry_Get", "NR", single_entry<gdi::decoders>},
    {"GDIPLUS_ImageEncodersSingleEntry_Get", "NR", single_entry<gdi::encoders>},
};

} // namespace

Family codec_family()
{
    return publish<functions>();
}

} // namespace nxl
