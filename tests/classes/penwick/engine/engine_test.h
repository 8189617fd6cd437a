// The fixture of the engine's tests, and a reader for the pages that it saves.
#pragma once

#include "classes/penwick/engine/renderingengine.h"
#include "host/core/files.h"
#include "tests/support/gtest/host_test.h"

#include <cstring>

namespace tests {

/// Both corners are part of it.
struct Box {
    int left, top, right, bottom;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const Box&) const = default;

    friend void PrintTo(const Box& box, std::ostream* stream)
    {
        *stream << box.left << ',' << box.top << " to " << box.right << ',' << box.bottom;
    }
};

class SavedPage {
public:
    explicit SavedPage(const host::Value& path) : bytes_(host::read_bytes(path.text()).value_or("")) {}

    int width() const { return header_field(18); }
    int height() const { return header_field(22); }
    int dots_per_metre() const { return header_field(38); }

    /// As 0xRRGGBB.
    uint32_t pixel(int x, int y) const
    {
        const size_t row_bytes = (3 * width() + 3) / 4 * 4;
        uint32_t colour = 0;
        std::memcpy(&colour, &bytes_.at(header_field(10) + (height() - 1 - y) * row_bytes + 3 * x), 3);
        return colour;
    }

    /// Around all that is not white; nothing for a blank page.
    std::optional<Box> ink() const
    {
        Box box{width(), height(), -1, -1};
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                if (pixel(x, y) != 0xFFFFFF)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), y};
            }
        }
        return box.right < 0 ? std::nullopt : std::optional(box);
    }

    bool operator==(const SavedPage&) const = default;

private:
    int32_t header_field(size_t offset) const
    {
        int32_t field = 0;
        std::memcpy(&field, &bytes_.at(offset), sizeof field);
        return field;
    }

    std::string bytes_;
};

/// Scripts are written with "|" between their lines. The test is the desktop, and so sees every run of events.
class EngineTest : public HostTest, host::Desktop {
protected:
    EngineTest()
    {
        status->add_property("value", "");
        holder->add_property("abortnow");
    }
    ~EngineTest() override { host::set_desktop(real_desktop_); }

    /// Runs a job, and answers its code.
    int run(std::string script)
    {
        std::ranges::replace(script, '|', '\n');
        holder->add_property("script", host::with_crlf(script));
        texts.clear();
        engine->action(pages, holder, "script", status, holder);
        return engine->lasterrorcode.integer();
    }

    /// One white page of 400 by 200 pixels, with a pixel to a unit.
    static std::string page_of(const std::string& lines)
    {
        return "STARTJOB|BITMAP=200,400|SVSIZE=200|SHSIZE=400|BACKGROUNDCOLOR=255,255,255|NEWPAGE|PAGE=1|" + lines
               + "|PRINTPAGE|ENDJOB";
    }

    /// Adds a field at "left,top,width,height"; the further lines come before its FIELDADD.
    static std::string field(std::string_view name, std::string_view type, std::string_view place,
                             std::string_view further = "")
    {
        const auto measures = host::split(place, ',');
        return fmt::format(
            "FIELDNAME={}|FIELDTYPE={}|FIELDCOORDX={}|FIELDCOORDY={}|FIELDWIDTH={}|FIELDHEIGHT={}|{}|FIELDADD|", name,
            type, measures.at(0), measures.at(1), measures.at(2), measures.at(3), further);
    }

    SavedPage render(const std::string& lines)
    {
        EXPECT_EQ(run(page_of(lines)), 0) << status_text();
        return SavedPage(pages[1]);
    }

    std::string status_text() const { return status->get("value").text(); }
    bool has_file(size_t page) const { return host::file_exists(pages[page].text()); }

    std::shared_ptr<classes::renderingengine> engine = host::create<classes::renderingengine>();
    std::shared_ptr<host::Object> holder = host::create<host::Object>();
    std::shared_ptr<host::Object> status = host::create<host::Object>();
    host::Array pages = host::Array::of({"untouched"});

    /// The status at each run of events.
    std::vector<std::string> texts;
    std::function<void()> on_events;

private:
    void do_events() override
    {
        texts.push_back(status_text());
        if (on_events)
            on_events();
    }

    host::Desktop* real_desktop_ = host::set_desktop(this);
};

} // namespace tests
