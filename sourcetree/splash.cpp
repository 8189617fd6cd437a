/*
 * Sets up a window without a title bar, as large as its picture, that releases itself from the
 * timer or from the picture's command.
 */
#include "sourcetree/splash.h"

#include "host/core/class_info.h"

namespace forms {

namespace {

constexpr int milliseconds_shown = 5000;

} // namespace

const host::ClassInfo& splash::info()
{
    static const auto info = host::describe<splash, ui::Form>("splash");
    return info;
}

splash::splash()
{
    caption = "Penwick";
    titlebar = false;
    minbutton = false;
    maxbutton = false;
    autocenter = true;

    Ccimage1.myhelptext = "Penwick Drawing And Scripting Program";
    Ccimage1.mykccommand = "form.release()";
    Ccimage1.Image1.set_picture("splash.bmp");
    // The size passes from picture to control to form, so both moves must follow set_picture, in
    // this order.
    Ccimage1.move(Ccimage1.Image1.bounds());
    move(Ccimage1.bounds());

    Timer1.on_timer = [this] { release(); };
    Timer1.set_interval(milliseconds_shown);
}

} // namespace forms
