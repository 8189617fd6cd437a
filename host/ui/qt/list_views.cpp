// The views of list boxes and combo boxes.

#include "host/ui/lists.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace ui {

namespace {

// Remembers the items and the choice last shown, so that the widget is refilled only when they
// differ. The controls count from 1 and have 0 for no choice, while Qt counts rows from 0 and has
// -1: row 2 is index 3.
template<class Widget, class Model>
class ItemsView : public ViewOf<Widget, Model> {
public:
    using ViewOf<Widget, Model>::ViewOf;

protected:
    /// Answers whether the items or the choice among them have changed since the last call.
    bool show_items()
    {
        const Model& list = this->shown();
        this->show_text_style(list);
        this->show_back_colour(QPalette::Base);
        const bool has_other_items = items_ != list.items();
        if (has_other_items) {
            items_ = list.items();
            QStringList texts;
            for (const auto& item : items_)
                texts << to_qt(item);
            this->clear();
            this->addItems(texts);
        }
        // The exchange stands first because || would skip it after a change of items, and index_
        // would then be out of date.
        return std::exchange(index_, list.listindex()) != list.listindex() || has_other_items;
    }

    void choose(int row)
    {
        // Set before the control hears of it, so that the next show_items does not take the user's
        // own choice for a change by the program.
        index_ = row + 1;
        this->shown().choose(index_);
    }

private:
    std::vector<std::string> items_;
    int index_ = 0;
};

class ListBoxView : public ItemsView<QListWidget, ListBox> {
public:
    explicit ListBoxView(ListBox& list) : ItemsView(list)
    {
        setUniformItemSizes(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(this, &QListWidget::itemSelectionChanged, this, [this] { on_user_change(); });
    }

private:
    void show_properties() override
    {
        // Refilling the list and setting its row would otherwise count as changes by the user.
        const QSignalBlocker quiet(this);
        if (show_items())
            setCurrentRow(shown().listindex() - 1, QItemSelectionModel::ClearAndSelect);
    }

    void commit() override
    {
        // Goes by the selection, since a list can have a current row with nothing selected.
        const int chosen = selectedItems().isEmpty() ? -1 : row(selectedItems().constFirst());
        if (chosen + 1 != shown().listindex())
            choose(chosen);
    }
};

class ComboBoxView : public ItemsView<QComboBox, ComboBox> {
public:
    explicit ComboBoxView(ComboBox& combo) : ItemsView(combo)
    {
        setEditable(combo.style == ComboStyle::typed);
        setInsertPolicy(NoInsert);
        setMaxVisibleItems(16);
        // Qt sends activated, and textEdited below, only for what the user does, so
        // show_properties needs no signal blocker here.
        connect(this, &QComboBox::activated, this, [this] { note(Change::chosen); });
        if (!isEditable())
            return;
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { note(Change::typed); });
    }

private:
    enum class Change { none, chosen, typed };

    bool suits_control() const override { return isEditable() == (shown().style == ComboStyle::typed); }

    void note(Change change)
    {
        change_ = change;
        on_user_change();
    }

    void show_properties() override
    {
        if (!show_items() && text_ == shown().displayvalue())
            return;
        // The control's new value replaces what the user had not yet committed.
        change_ = Change::none;
        text_ = shown().displayvalue();
        const QString text = to_qt(text_);
        // Read before setCurrentIndex, which can move the caret. Other text is shown from its
        // start.
        const int caret = isEditable() && currentText() == text ? lineEdit()->cursorPosition() : 0;
        setCurrentIndex(shown().listindex() - 1);
        if (!isEditable())
            return;
        // A value that is not among the items has row -1, so its text must be put in separately.
        if (currentText() != text)
            setEditText(text);
        lineEdit()->setCursorPosition(caret);
    }

    void commit() override
    {
        const Change change = std::exchange(change_, Change::none);
        // Noted before enter, so that show_properties leaves the field alone if the control keeps
        // the text as typed.
        text_ = from_qt(currentText());
        if (change == Change::typed)
            shown().enter(text_);
        else if (change == Change::chosen && currentIndex() + 1 != shown().listindex())
            choose(currentIndex());
    }

    Change change_ = Change::none;
    std::string text_;
};

} // namespace

View* make_list_view(Control& control)
{
    return first_view<view_if<ListBoxView, ListBox>, view_if<ComboBoxView, ComboBox>>(control);
}

} // namespace ui
