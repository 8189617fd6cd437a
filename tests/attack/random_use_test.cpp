// PENWICK_SEEDS=500 runs that many seeds in place of the usual few.

#include "host/core/files.h"
#include "host/core/registry.h"
#include "platform/system/handles.h"
#include "sourcetree/drawing/drawing_form.h"
#include "tests/attack/random_user.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/gtest/host_test.h"
#include "tests/support/gtest/real_input.h"

#include <unistd.h>

#include <algorithm>
#include <map>

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Each;
using testing::StartsWith;

constexpr int steps = 400;

unsigned seed_count()
{
    const char* count = std::getenv("PENWICK_SEEDS");
    return count ? std::stoul(count) : 4;
}

/// Lets the user act in the midst of a rendering: every fourth time that it runs events.
class Interrupter : public host::Desktop {
public:
    explicit Interrupter(tests::RandomUser& user) : user_(user) {}
    ~Interrupter() override { host::set_desktop(&real_); }

    void do_events() override
    {
        real_.do_events();
        // The user's own steps run events too.
        const auto renderings =
            std::ranges::count_if(ui::open_forms(), [](const auto& form) { return tests::is_rendering(*form); });
        if (renderings <= interrupted_ || ++calls_ % 4 != 0)
            return;
        const auto outer = std::exchange(interrupted_, renderings);
        const host::Running outside(nullptr);
        user_.act();
        interrupted_ = outer;
    }

    int main_window() override { return real_.main_window(); }
    int top_window() override { return real_.top_window(); }
    void quit() override { ADD_FAILURE() << "The program has ended itself"; }

private:
    tests::RandomUser& user_;
    host::Desktop& real_ = *host::set_desktop(this);
    /// How many renderings are waiting for a step of the user.
    ptrdiff_t interrupted_ = 0;
    int calls_ = 0;
};

class RandomUse : public tests::HostTest, public testing::WithParamInterface<unsigned> {
protected:
    void expect_no_harm()
    {
        // The main window's handle stays.
        host::desktop().main_window();
        const size_t handles = platform::handle_count();

        const Interrupter interrupter(random_user_);
        for (int step = 0; step < steps && errors.empty() && !HasFailure(); ++step) {
            random_user_.act();
            note_bitmaps();
        }
        ui::release_all_forms();
        tests::settle();

        EXPECT_THAT(take_boxes(),
                    Each(AnyOf("You must load a script before trying to render", "Problem writing to file",
                               "Create Objects Before Setting Color", "Coordinate (Height or Width) Error",
                               StartsWith("Trouble Creating Font "))));
        EXPECT_EQ(platform::handle_count(), handles);
        for (const auto& [form, bitmap] : bitmaps_)
            EXPECT_FALSE(host::file_exists(bitmap)) << bitmap;
    }

private:
    void note_bitmaps()
    {
        for (const auto& form : ui::open_forms()) {
            if (const auto* drawing = dynamic_cast<forms::DrawingForm*>(form.get()))
                bitmaps_[form] = drawing->bitmap_filename;
        }
    }

    tests::RandomUser random_user_{*this, GetParam()};
    /// Each drawing form's last. The engine's pages are meant to stay, as is a file that "Clear Form" has given up.
    std::map<std::weak_ptr<ui::Form>, std::string, std::owner_less<>> bitmaps_;
};

TEST_P(RandomUse, DoesNoHarm)
{
    expect_no_harm();
}

TEST_P(RandomUse, DoesNoHarmWithoutPicturesOrRoomForFiles)
{
    fs::current_path(scratch.root());
    host::variable("cwd") = "";
    if (GetParam() % 2 == 0) {
        const tests::FileSizeLimit full_disk(20'000);
        return expect_no_harm();
    }
    const std::string temporary_folder = "penwick-" + std::to_string(geteuid());
    fs::remove_all(temporary_folder);
    fs::create_symlink("nowhere", temporary_folder);
    expect_no_harm();
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0U, seed_count()));

} // namespace
