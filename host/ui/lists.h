// Controls that offer a list of texts.
#pragma once

#include "host/ui/input.h"

namespace ui {

enum class RowSource { none, values };

/// Its value is the text of the selected item, or an empty text.
class ListInput : public Input {
    PUBLISHED_CLASS
public:
    ListInput() { backcolor = theme::field; }

    RowSource rowsourcetype = RowSource::none;
    /// For a list of values: the items, separated by commas.
    const std::string& rowsource() const { return row_source_; }
    void set_rowsource(const std::string& source);
    /// Reads the row source again.
    void requery();

    const std::vector<std::string>& items() const { return items_; }
    void additem(const std::string& item);
    void clear();

    /// Counted from 1; 0 while nothing is selected.
    int listindex() const { return index_; }
    /// A position that no item has selects nothing. No handler runs.
    void set_listindex(int index);
    /// The user's choice of an item.
    void choose(int index);

    host::Value value() const override;

protected:
    /// Selects the first item of that text, or nothing.
    bool store(const host::Value& value) override;
    virtual void selection_changed() {}

private:
    std::vector<std::string> items_;
    std::string row_source_;
    int index_ = 0;
};

class ListBox : public ListInput {
    PUBLISHED_CLASS
};

enum class ComboStyle { typed = 0, list_only = 2 };

class ComboBox : public ListInput {
    PUBLISHED_CLASS
public:
    Property<ComboStyle> style{this};

    /// What the field shows: the selected item, or a typed text that is no item.
    const std::string& displayvalue() const { return shown_text_; }

protected:
    bool store(const host::Value& value) override;
    void selection_changed() override { shown_text_ = value().text(); }

private:
    std::string shown_text_;
};

} // namespace ui
