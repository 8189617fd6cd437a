#include "host/core/printers.h"

#include "platform/printing/queues.h"

#include <algorithm>
#include <span>

namespace host {

namespace {

/// A keyword of IPP, of lp or of a driver, and the value of a setting that stands for it.
struct Meaning {
    std::string_view keyword;
    int value;
};

// clang-format off
constexpr Meaning orientations[] = {{"landscape", 2}, {"4", 2}, {"reverse-landscape", 2}, {"5", 2}, {"true", 2}};
constexpr Meaning qualities[] = {{"draft", -4}, {"3", -4}, {"high", -1}, {"5", -1}};
constexpr Meaning colour_modes[] = {{"color", 2}, {"auto", 2}, {"rgb", 2}, {"cmy", 2}, {"cmyk", 2}};
constexpr Meaning collations[] = {{"separate-documents-collated-copies", 1}, {"true", 1}};

constexpr Meaning sides[] = {
    {"two-sided-long-edge", 2}, {"duplexnotumble", 2}, {"two-sided-short-edge", 3}, {"duplextumble", 3},
};

constexpr Meaning sources[] = {
    {"top", 1},    {"upper", 1},  {"tray-1", 1}, {"tray1", 1}, {"main", 1},
    {"bottom", 2}, {"lower", 2},  {"tray-2", 2}, {"tray2", 2},
    {"middle", 3}, {"tray-3", 3}, {"tray3", 3},
    {"manual", 4}, {"by-pass-tray", 4},
    {"envelope", 5}, {"auto", 7}, {"tractor", 8}, {"large-capacity", 11}, {"largecapacity", 11}, {"cassette", 14},
};

constexpr Meaning papers[] = {
    {"na_letter_8.5x11in", 1},           {"na_ledger_11x17in", 3},           {"na_legal_8.5x14in", 5},
    {"na_invoice_5.5x8.5in", 6},         {"na_executive_7.25x10.5in", 7},    {"iso_a3_297x420mm", 8},
    {"iso_a4_210x297mm", 9},             {"iso_a5_148x210mm", 11},           {"jis_b4_257x364mm", 12},
    {"jis_b5_182x257mm", 13},            {"na_foolscap_8.5x13in", 14},       {"na_quarto_8.5x10.83in", 15},
    {"na_10x14_10x14in", 16},            {"na_number-9_3.875x8.875in", 19},  {"na_number-10_4.125x9.5in", 20},
    {"na_number-11_4.5x10.375in", 21},   {"na_number-12_4.75x11in", 22},     {"na_number-14_5x11.5in", 23},
    {"na_c_17x22in", 24},                {"na_d_22x34in", 25},               {"na_e_34x44in", 26},
    {"iso_dl_110x220mm", 27},            {"iso_c5_162x229mm", 28},           {"iso_c3_324x458mm", 29},
    {"iso_c4_229x324mm", 30},            {"iso_c6_114x162mm", 31},           {"iso_c6c5_114x229mm", 32},
    {"iso_b4_250x353mm", 33},            {"iso_b5_176x250mm", 34},           {"iso_b6_125x176mm", 35},
    {"om_italian_110x230mm", 36},        {"na_monarch_3.875x7.5in", 37},     {"na_personal_3.625x6.5in", 38},
    {"na_fanfold-us_11x14.875in", 39},   {"na_fanfold-eur_8.5x12in", 40},
};
// clang-format on

int value_of(std::string_view keyword, std::span<const Meaning> meanings, int otherwise)
{
    const auto found = std::ranges::find(meanings, keyword, &Meaning::keyword);
    return found == meanings.end() ? otherwise : found->value;
}

int tenths(int hundredths)
{
    return std::max(1, hundredths / 10);
}

} // namespace

std::vector<Printer> installed_printers()
{
    std::vector<Printer> printers;
    for (const auto& queue : platform::print_queues())
        printers.push_back({queue.name, queue.device_uri, queue.make_and_model, queue.info, queue.location});
    return printers;
}

std::optional<PrinterInformation> printer_information(std::string_view name)
{
    // The print server has no setting for these two.
    constexpr int full_scale = 100;
    constexpr int fonts_as_graphics = 1;

    const auto queue = platform::queue_defaults(name);
    if (!queue)
        return std::nullopt;
    return PrinterInformation{{
        value_of(queue->orientation, orientations, 1),
        value_of(queue->medium.name, papers, 256),
        tenths(queue->medium.length),
        tenths(queue->medium.width),
        full_scale,
        queue->copies,
        value_of(queue->media_source, sources, 15),
        value_of(queue->quality, qualities, -2),
        value_of(queue->colour_mode, colour_modes, 1),
        value_of(queue->sides, sides, 1),
        queue->resolution,
        fonts_as_graphics,
        value_of(queue->collation, collations, 0),
    }};
}

} // namespace host
