/*
 * Keeps the items, the row source and the selection of the list controls in step. Text from the
 * row source becomes items in requery(), and each change of the selection goes through
 * set_listindex(), which checks the position before it tells the derived control and refreshes. A
 * value is looked up as a text and turned into a position. The combo box adds a shown text that
 * can differ from every item.
 */
#include "host/ui/lists.h"

#include "host/core/class_info.h"

#include <algorithm>

namespace ui {

namespace {

host::Array list_of(const ListInput& list)
{
    return host::Array::of({list.items().begin(), list.items().end()});
}

void set_rowsourcetype(ListInput& list, RowSource type)
{
    list.rowsourcetype = type;
    list.requery();
}

} // namespace

const host::ClassInfo& ListInput::info()
{
    static const auto info = host::describe<ListInput, Input>("listinput")
                                 .property("rowsourcetype", &ListInput::rowsourcetype, set_rowsourcetype)
                                 .property("rowsource", &ListInput::rowsource, &ListInput::set_rowsource)
                                 .property("listindex", &ListInput::listindex, &ListInput::set_listindex)
                                 .read_only("list", list_of)
                                 .read_only("listcount", [](ListInput& self) { return self.items_.size(); })
                                 .method("additem", &ListInput::additem)
                                 .method("clear", &ListInput::clear)
                                 .method("requery", &ListInput::requery);
    return info;
}

void ListInput::set_rowsource(const std::string& source)
{
    row_source_ = source;
    requery();
}

void ListInput::requery()
{
    // Without a list of values, the items added one by one are the only record of the list, so
    // they stay.
    if (rowsourcetype != RowSource::values)
        return;
    items_.clear();
    if (!host::is_blank(row_source_)) {
        for (const auto item : host::split(row_source_, ','))
            items_.emplace_back(host::trimmed(item));
    }
    // Keeps the position, not the text: with item 3 selected, a new source of "a,b" leaves nothing
    // selected.
    set_listindex(index_);
}

void ListInput::additem(const std::string& item)
{
    // A list of values is its row source, or the next requery would lose the item.
    if (rowsourcetype == RowSource::values)
        return set_rowsource(items_.empty() ? item : row_source_ + ',' + item);
    items_.push_back(item);
    refresh();
}

void ListInput::clear()
{
    items_.clear();
    row_source_.clear();
    // value() indexes items_ with index_, so the selection must not outlive the items.
    set_listindex(0);
}

void ListInput::set_listindex(int index)
{
    index_ = index >= 1 && index <= std::ssize(items_) ? index : 0;
    selection_changed();
    refresh();
}

void ListInput::choose(int index)
{
    const host::Running running(*this, "interactivechange");
    set_listindex(index);
    InteractiveChange();
}

host::Value ListInput::value() const
{
    return index_ > 0 ? items_[static_cast<size_t>(index_ - 1)] : std::string();
}

bool ListInput::store(const host::Value& value)
{
    if (!value.is_text())
        return false;
    const auto item = std::ranges::find(items_, value.text());
    // A text that is not found gives end(): among three items that is 3 + 1 = 4, which
    // set_listindex() turns into 0.
    set_listindex(static_cast<int>(item - items_.begin()) + 1);
    return true;
}

const host::ClassInfo& ListBox::info()
{
    static const auto info = host::describe<ListBox, ListInput>("listbox");
    return info;
}

const host::ClassInfo& ComboBox::info()
{
    static const auto info = host::describe<ComboBox, ListInput>("combobox")
                                 .property("style", &ComboBox::style)
                                 .property("displayvalue", &ComboBox::displayvalue, &ComboBox::set_value);
    return info;
}

bool ComboBox::store(const host::Value& value)
{
    if (!ListInput::store(value))
        return false;
    // Must follow the base's store(), whose set_listindex() has just overwritten the shown text
    // with the selected item, or with nothing when the typed text is no item.
    if (style == ComboStyle::typed)
        shown_text_ = value.text();
    return true;
}

} // namespace ui
