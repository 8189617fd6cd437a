#include "classes/qvbaseclasses/control_bases.h"

#include "host/ui/displays.h"

namespace classes {

namespace {

struct BorderPiece {
    const char* name;
    ui::Rect place;
};

std::vector<BorderPiece> border_pieces(int width, int height)
{
    constexpr int corner = 4;
    const int across = std::max(width, 2 * corner) - 2 * corner;
    const int down = std::max(height, 2 * corner) - 2 * corner;
    const int right = across + 2 * corner - 1;
    const int bottom = down + 2 * corner - 1;
    return {
        {"leftborder", {0, corner, 1, down}},
        {"rightborder", {right, corner, 1, down}},
        {"topborder", {corner, 0, across, 1}},
        {"bottomborder", {corner, bottom, across, 1}},
        {"cornertopleftleft", {0, 0, 1, corner}},
        {"cornertoplefttop", {0, 0, corner, 1}},
        {"cornertoprightright", {right, 0, 1, corner}},
        {"cornertoprighttop", {corner + across, 0, corner, 1}},
        {"cornerbottomleftleft", {0, corner + down, 1, corner}},
        {"cornerbottomleftbottom", {0, bottom, corner, 1}},
        {"cornerbottomrightright", {right, corner + down, 1, corner}},
        {"cornerbottomrightbottom", {corner + across, bottom, corner, 1}},
    };
}

} // namespace

const host::ClassInfo& controlsbase::info()
{
    static const auto info =
        host::describe<controlsbase, qvbaseclass>("controlsbase")
            .stored({"hasquery", "hasreportdestination", "hasrightclick", "hasmousewheel"}, 0)
            .stored(
                {"hasstorage", "imdirty", "myname", "mystoragename", "mytype", "myfname", "myfieldname", "mycfgpath"},
                false)
            .stored({"myquery", "myreportdestination", "sendtoquery", "sendtoreport"}, false)
            .stored({"setoldvaluetoloadorcurrent", "pusholdvalue", "popoldvalue", "oldvalueslength"}, false)
            .stored({"arrowupkey", "arrowdownkey", "myincrementrule", "mydecrementrule", "myinckey", "mydeckey"}, false)
            .stored(
                {"mouseisdown", "passmousewheel", "mymousewheel", "myrightclick", "mypopupmenu", "mypopupmenuvalue"},
                false);
    return info;
}

const host::ClassInfo& qvinviscontrolsbase::info()
{
    static const auto info = host::describe<qvinviscontrolsbase, qvcontrolsbase>("qvinviscontrolsbase");
    return info;
}

const host::ClassInfo& qvvisctrlsbase::info()
{
    static const auto info = host::describe<qvvisctrlsbase, qvcontrolsbase>("qvvisctrlsbase")
                                 .stored({"bordersjoincorners", "borderscornerslocked"}, false)
                                 .stored({"bordersmaintainproportion"}, true)
                                 .stored({"borderscornerproporation"}, 0);
    return info;
}

qvvisctrlsbase::qvvisctrlsbase()
{
    borderwidth = 0;
    for (const auto& piece : border_pieces(width, height))
        border_pieces_.push_back(&add<ui::Shape>(piece.name));
    qvvisctrlsbase::Resize();
}

void qvvisctrlsbase::Resize()
{
    const auto pieces = border_pieces(width, height);
    for (size_t index = 0; index < border_pieces_.size(); ++index)
        border_pieces_[index]->move(pieces[index].place);
}

} // namespace classes
