#include "quorframe/key_table.h"

namespace quorframe {

namespace {

using enum ValueForm;

constexpr std::string_view itself;

void add_border_keys(KeyTable& keys, std::string_view border)
{
    keys.add(border, number, {"backstyle",     "borderstyle",   "borderwidth",  "colorscheme",     "colorsource",
                              "curvature",     "dragmode",      "drawmode",     "fillstyle",       "height",
                              "helpcontextid", "left",          "mousepointer", "oledragmode",     "oledropeffects",
                              "oledropmode",   "specialeffect", "top",          "whatsthishelpid", "width"})
        .add(border, colour, {"backcolor", "bordercolor", "fillcolor"})
        .add(border, logical, {"enabled", "visible"})
        .add(border, text, {"comment", "tag", "tooltiptext"})
        .add(border, picture, {"dragicon", "mouseicon", "oledragpicture"})
        .add(border, add_property, {"addproperty"});
}

void add_caption_keys(KeyTable& keys, ValueForm colour_form)
{
    keys.add("Label1", number,
             {"alignment", "backstyle", "borderstyle", "colorsource", "dragmode", "fontsize", "height", "helpcontextid",
              "left", "mousepointer", "oledragmode", "oledropeffects", "oledrophasdata", "oledropmode", "tabindex",
              "top", "whatsthishelpid", "width"})
        .add("Label1", colour_form, {"backcolor", "disabledbackcolor", "disabledforecolor", "forecolor"})
        .add("Label1", logical,
             {"autosize", "enabled", "fontbold", "fontitalic", "fontstrikethru", "fontunderline", "visible", "wordwrap",
              "righttoleft"})
        .add("Label1", text, {"caption", "comment", "fontname", "tag", "tooltiptext"})
        .add("Label1", picture, {"dragicon", "mouseicon", "oledragpicture"});
}

KeyTable make_root_keys()
{
    KeyTable keys;
    keys.add(itself, number,
             {"backstyle", "borderwidth", "colorsource", "dragmode", "height", "helpcontextid", "left", "mousepointer",
              "oledragmode", "oledropeffects", "oledropmode", "specialeffect", "tabindex", "top", "width", "mytaborder",
              "searchstart"})
        .add(itself, colour, {"backcolor", "bordercolor", "forecolor"})
        .add(itself, logical,
             {"enabled", "tabstop", "visible", "hasdefault", "hasquery", "hasreptdestination", "hasstorage",
              "searchable", "setoldvaluetoloadorcurrent"})
        .add(itself, text,
             {"comment", "tag", "mycfgpath", "myfname", "mygotfocus", "myhelptext", "myichangecommand", "mykccommand",
              "mylostfocus", "myname", "myquery", "myquerytable", "myreptdestination", "mystoragename", "mytype",
              "oldvalue", "value"})
        .add(itself, picture, {"dragicon", "mouseicon", "oledragpicture", "picture"})
        .add(itself, add_property, {"addproperty"})
        .add(itself, nothing, {"newobject"})
        .add("saveonprogrommaticchange", {itself, "saveonprogrammaticchange", logical});
    for (const auto* border : {"topBorder", "leftBorder", "bottomBorder", "rightBorder"})
        add_border_keys(keys, border);
    return keys;
}

KeyTable make_edit_box_keys()
{
    KeyTable keys = root_keys();
    add_caption_keys(keys, plain_colour);
    keys.add("Edit1", number, {"alignment",       "backstyle",
                               "borderstyle",     "colorsource",
                               "dragmode",        "fontsize",
                               "height",          "helpcontextid",
                               "imemode",         "left",
                               "margin",          "maxlength",
                               "mousepointer",    "oledragmode",
                               "oledropeffects",  "oledrophasdata",
                               "oledropmode",     "oledroptextinsertion",
                               "scrollbars",      "sellength",
                               "selstart",        "specialeffect",
                               "tabindex",        "top",
                               "whatsthishelpid", "width"})
        .add("Edit1", plain_colour,
             {"backcolor", "bordercolor", "disabledbackcolor", "disabledforecolor", "forecolor", "selectedbackcolor",
              "selectedforecolor"})
        .add("Edit1", logical,
             {"allowtabs", "enabled", "fontbold", "fontitalic", "fontstrikethru", "fontunderline", "hideselection",
              "integralheight", "readonly", "selectonentry", "righttoleft", "tabstop", "visible"})
        .add("Edit1", text,
             {"comment", "controlsource", "fontname", "format", "nulldisplay", "passwordchar", "seltext",
              "statusbartext", "tag", "tooltiptext", "value"})
        .add("Edit1", picture, {"dragicon", "mouseicon", "oledragpicture"})
        .add("Edit1", nothing, {"name"})
        .add(itself, text,
             {"myincdec", "mydefault", "mydisplaymask", "mymask", "mykeypress", "myrightclick", "arrowupkey"})
        .add(itself, number, {"mytopvalue", "mybotvalue", "searchlastpos"})
        .add("arrordownkey", {itself, "arrowdownkey", text});
    return keys;
}

KeyTable make_command_button_keys()
{
    KeyTable keys = root_keys();
    add_caption_keys(keys, plain_colour);
    keys.add("Command1", number,
             {"colorsource", "dragmode", "fontsize", "height", "helpcontextid", "left", "mousepointer", "oledragmode",
              "oledropeffects", "oledrophasdata", "oledropmode", "scrollbars", "specialeffect", "tabindex", "top",
              "whatsthishelpid", "width"})
        .add("Command1", plain_colour, {"disabledforecolor", "forecolor"})
        .add("Command1", logical,
             {"cancel", "default", "enabled", "fontbold", "fontitalic", "fontstrikethru", "fontunderline",
              "righttoleft", "tabstop", "visible", "wordwrap"})
        .add("Command1", text, {"caption", "comment", "fontname", "statusbartext", "tag", "tooltiptext"})
        .add("Command1", picture,
             {"disabledpicture", "downpicture", "dragicon", "mouseicon", "oledragpicture", "picture"})
        .add("Command1", nothing, {"name"})
        .add("Command1", numeric_switch, {"autosize"});
    return keys;
}

KeyTable make_label_keys()
{
    KeyTable keys = root_keys();
    add_caption_keys(keys, colour);
    keys.add(itself, text, {"mydblclick"});
    return keys;
}

} // namespace

KeyTable& KeyTable::add(std::string_view member, ValueForm form, std::initializer_list<std::string_view> properties)
{
    const std::string prefix = member.empty() ? std::string() : std::string(member) + '.';
    for (const auto property : properties)
        add(prefix + std::string(property), {member, property, form});
    return *this;
}

KeyTable& KeyTable::add(std::string_view name, Key key)
{
    keys_.emplace(name, key);
    return *this;
}

const Key* KeyTable::find(std::string_view name) const
{
    return host::find_named(keys_, host::without_trailing_blanks(name));
}

const KeyTable& root_keys()
{
    static const KeyTable keys = make_root_keys();
    return keys;
}

const KeyTable& edit_box_keys()
{
    static const KeyTable keys = make_edit_box_keys();
    return keys;
}

const KeyTable& command_button_keys()
{
    static const KeyTable keys = make_command_button_keys();
    return keys;
}

const KeyTable& label_keys()
{
    static const KeyTable keys = make_label_keys();
    return keys;
}

} // namespace quorframe
