// The views of text boxes, spinners and edit boxes. An edit box with room for one line only is shown as a text box.

#include "host/ui/qt/convert.h"
#include "host/ui/qt/style.h"
#include "host/ui/qt/text_link.h"
#include "host/ui/qt/view.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

constexpr int widest_margin = 1000;

int margin_of(const TextInput& field)
{
    return std::clamp(field.margin.get(), 0, widest_margin);
}

bool has_room_for_lines(const TextInput& field)
{
    // With a line spacing of 15 and no margin, two lines need a height of 2 * (15 + 0 + 1) = 32. A
    // password character rules lines out at any height, since the line edit is what can mask its
    // text.
    return dynamic_cast<const EditBox*>(&field) && field.passwordchar->empty()
           && field.height >= 2 * (QFontMetrics(qt_font(field)).lineSpacing() + margin_of(field) + 1);
}

/// Lets the box that the view paints show through.
void clear_base(QWidget& widget)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    widget.setPalette(colours);
}

void pop_up(QMenu* menu, QPoint on_screen)
{
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(on_screen);
}

/// Every text widget's colours, and what it does when the focus comes and goes.
template<class Widget, class Model>
class FieldView : public ViewOf<Widget, Model> {
public:
    using ViewOf<Widget, Model>::ViewOf;

protected:
    virtual TextLink& link() = 0;

    // The order matters: show_text_style() sets the text colour that a hidden selection borrows
    // below, and the palette is complete before the link touches the text.
    void show_field()
    {
        const Model& field = this->shown();
        this->show_text_style(field);
        this->setReadOnly(field.readonly);
        QPalette colours = this->palette();
        colours.setColor(QPalette::Highlight, qt_colour(field.selectedbackcolor));
        colours.setColor(QPalette::HighlightedText, qt_colour(field.selectedforecolor));
        // The selection still exists in the widget; it is merely drawn like the text around it
        // until the focus returns.
        if (field.hideselection && !this->hasFocus()) {
            colours.setColor(QPalette::Highlight, Qt::transparent);
            colours.setColor(QPalette::HighlightedText, this->palette().text().color());
        }
        this->setPalette(colours);
        link().catch_up();
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return Widget::event(event);
        // The selection is the control's: for this reason alone Qt's widgets leave it as it is.
        QFocusEvent harmless(event->type(), Qt::ActiveWindowFocusReason);
        this->shown().refresh();
        return Widget::event(&harmless);
    }

private:
    void commit() override { link().commit(); }
};

// Links a single line edit, be it the whole widget of a LineView or the one inside a spinner.
class LineLink : public TextLink {
public:
    LineLink(TextInput& field, QLineEdit& line, View& view) : TextLink(field), line_(line)
    {
        // A line edit cuts its text at 32767 characters by default, which would alter what code
        // has set. The field's own maximum is applied when typing is read back.
        line.setMaxLength(std::numeric_limits<int>::max());
        on_user_change = [&view] { view.on_user_change(); };
        // The connections hang on lifetime_, a member of the link, so they end with it. The line
        // edit outlives the link and could otherwise still signal into a destroyed object.
        QObject::connect(&line, &QLineEdit::textChanged, &lifetime_, [this] { text_changed(); });
        QObject::connect(&line, &QLineEdit::selectionChanged, &lifetime_, [this] { selection_changed(); });
        // Moving the caret with nothing selected emits no selectionChanged, so the caret needs a
        // signal of its own.
        QObject::connect(&line, &QLineEdit::cursorPositionChanged, &lifetime_, [this] { selection_changed(); });
    }

private:
    QString widget_text() const override { return line_.text(); }
    void set_widget_text(const QString& text) override { line_.setText(text); }

    void amend_widget_text(Span span, const QString& text) override
    {
        // setText() sends the caret to the end, so its place is kept as a distance from there. If
        // an x is dropped from "12x34" with the caret behind it, 2 units follow the caret, and in
        // "1234" it lands at 4 - 2 = 2.
        const int behind_caret = static_cast<int>(line_.text().size()) - line_.cursorPosition();
        line_.setText(line_.text().replace(span.start, span.length, text));
        line_.setCursorPosition(static_cast<int>(line_.text().size()) - behind_caret);
    }

    Span widget_selection() const override
    {
        // Without a selection selectionStart() is -1, so the caret's position stands in, with a
        // length of 0.
        return {line_.hasSelectedText() ? line_.selectionStart() : line_.cursorPosition(), line_.selectionLength()};
    }

    void set_widget_selection(Span span) override
    {
        if (span.length > 0)
            line_.setSelection(span.start, span.length);
        else
            line_.setCursorPosition(span.start);
    }

    QLineEdit& line_;
    QObject lifetime_;
};

class LineView : public FieldView<QLineEdit, TextInput> {
public:
    explicit LineView(TextInput& field) : FieldView(field)
    {
        // paint_field() draws the box instead, and the base colour is cleared so that the line
        // edit does not paint over it.
        setFrame(false);
        clear_base(*this);
    }

private:
    TextLink& link() override { return link_; }
    // The same test picks the view in make_text_view(), so a view that no longer suits is replaced
    // by one that does.
    bool suits_control() const override { return !has_room_for_lines(shown()); }
    void show_edit_menu(QPoint on_screen) override { pop_up(createStandardContextMenu(), on_screen); }

    void show_properties() override
    {
        setAlignment(qt_alignment(shown().alignment) | Qt::AlignVCenter);
        // The extra unit on either side leaves room for the painted outline.
        setTextMargins(margin_of(shown()) + 1, 0, margin_of(shown()) + 1, 0);
        show_password_character();
        show_field();
    }

    void show_password_character()
    {
        setEchoMode(shown().passwordchar->empty() ? Normal : Password);
        // Leaving here also means that at(0) below is reached just when there is a password
        // character. If there are several, the first counts.
        if (echoMode() == Normal)
            return;
        setProperty(password_character_property, to_qt(shown().passwordchar.get()).at(0));
        // A line edit asks the style for its password character when the style changes. Setting
        // the property alone would leave the old character on show.
        QEvent reread(QEvent::StyleChange);
        QCoreApplication::sendEvent(this, &reread);
    }

    void paintEvent(QPaintEvent* event) override
    {
        // The box goes first, because the text is drawn on top of it.
        paint_field(shown().borderstyle != BorderStyle::none);
        QLineEdit::paintEvent(event);
    }

    // What the focus handlers select stays selected, though the hand shakes a little during the click.
    void focused_by_mouse() override { ignores_drag_ = shown().sellength() > 0; }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Each press starts a new drag. If the flag stayed set, the mouse could no longer select
        // text in this field.
        ignores_drag_ = false;
        QLineEdit::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!ignores_drag_)
            QLineEdit::mouseMoveEvent(event);
    }

    // The bases are complete by the time members are initialised, so the link may already take the
    // model and the line edit from them.
    LineLink link_{shown(), *this, *this};
    bool ignores_drag_ = false;
};

class SpinnerView : public FieldView<QAbstractSpinBox, Spinner> {
public:
    using FieldView::FieldView;

private:
    TextLink& link() override { return link_; }
    void show_edit_menu(QPoint on_screen) override { pop_up(lineEdit()->createStandardContextMenu(), on_screen); }

    /// The style draws a spinner into a picture of its whole size first, however little of it shows.
    QRect place() const override
    {
        constexpr QSize largest(4096, 1024);
        const QRect wanted = View::place();
        // Width and height are limited separately: a spinner of 5000 by 30 gets 4096 by 30. Its
        // position is kept.
        return {wanted.topLeft(), wanted.size().boundedTo(largest)};
    }

    void show_properties() override
    {
        setAlignment(qt_alignment(shown().alignment));
        setFrame(shown().borderstyle != BorderStyle::none);
        show_back_colour(QPalette::Base);
        show_field();
    }

    // The value's limits are not looked at here, so both arrows stay enabled at either end of the
    // range and the step goes to the control.
    StepEnabled stepEnabled() const override { return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled; }

    // Does not touch the text, but gathers steps until the next commit. Two up and one down before
    // it become a single spin(1).
    void stepBy(int steps) override
    {
        steps_ += steps;
        on_user_change();
    }

    void commit() override
    {
        // The steps are set to zero before spin() runs, so a commit that comes in the meantime
        // does not apply them again. Steps that cancel out count as none, and the text and
        // selection are committed instead.
        if (steps_ != 0)
            shown().spin(std::exchange(steps_, 0));
        else
            link_.commit();
    }

    LineLink link_{shown(), *lineEdit(), *this};
    int steps_ = 0;
};

class DocumentLink : public TextLink {
public:
    DocumentLink(TextInput& field, QPlainTextEdit& editor, View& view) : TextLink(field), editor_(editor)
    {
        on_user_change = [&view] { view.on_user_change(); };
        QObject::connect(&editor, &QPlainTextEdit::textChanged, &lifetime_, [this] { text_changed(); });
        // Both signals take no arguments and so have the same type, which lets one loop connect
        // them.
        for (const auto signal : {&QPlainTextEdit::selectionChanged, &QPlainTextEdit::cursorPositionChanged})
            QObject::connect(&editor, signal, &lifetime_, [this] { selection_changed(); });
    }

private:
    /// The plain text would have blanks for no-break spaces.
    QString widget_text() const override
    {
        // Each paragraph separator becomes one line feed, which keeps the length the same.
        // Positions in this string are thus positions in the document, as the cursors below need.
        return editor_.document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
    }

    void set_widget_text(const QString& text) override { editor_.setPlainText(text); }

    void amend_widget_text(Span span, const QString& text) override
    {
        // Joining the user's last edit makes one undo step of the typing and its correction.
        // Otherwise the first undo would bring the refused text back.
        QTextCursor cursor = cursor_over(span);
        cursor.joinPreviousEditBlock();
        // Inserting replaces what the cursor spans, so an empty text deletes it.
        cursor.insertText(text);
        cursor.endEditBlock();
    }

    Span widget_selection() const override
    {
        const QTextCursor cursor = editor_.textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }

    /// Selecting everything leaves the reader at the same place.
    void set_widget_selection(Span span) override
    {
        // setTextCursor() scrolls to the caret, which for a full selection stands at the end of
        // the text.
        const int scrolled = editor_.verticalScrollBar()->value();
        editor_.setTextCursor(cursor_over(span));
        // The count includes the closing paragraph separator: "abc" counts as 4, and selecting it
        // whole has a length of 3.
        if (span.length == editor_.document()->characterCount() - 1)
            editor_.verticalScrollBar()->setValue(scrolled);
    }

    // The anchor is at the start and the caret at the end. The span must lie within the document,
    // since a position outside it is not taken.
    QTextCursor cursor_over(Span span) const
    {
        QTextCursor cursor(editor_.document());
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        return cursor;
    }

    QPlainTextEdit& editor_;
    QObject lifetime_;
};

class DocumentView : public FieldView<QPlainTextEdit, EditBox> {
public:
    explicit DocumentView(EditBox& field) : FieldView(field)
    {
        // Only keeps the room for the box that is painted in its place.
        setFrameStyle(Box);
        setLineWidth(2);
        // Nothing is lost without the bar, as a plain text editor wraps its lines at the widget's
        // width by default.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        clear_base(*this);
        // The viewport is a widget of its own on top of the painted box and would cover it with
        // its background.
        viewport()->setAutoFillBackground(false);
    }

private:
    TextLink& link() override { return link_; }
    bool suits_control() const override { return has_room_for_lines(shown()); }
    void show_edit_menu(QPoint on_screen) override { pop_up(createStandardContextMenu(), on_screen); }

    /// A click into a long text puts the caret there, so that the next key cannot replace it all.
    void focused_by_mouse() override { link_.commit_selection(); }

    bool wants_key(const QKeyEvent& event) const override
    {
        // With another modifier, as in Ctrl+Tab, the key is left to the form. Shift+Tab arrives as
        // Key_Backtab and gets the same answer from the last line.
        if (event.key() == Qt::Key_Tab)
            return shown().allowtabs && event.modifiers() == Qt::NoModifier;
        return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    }

    void show_properties() override
    {
        setVerticalScrollBarPolicy(shown().scrollbars == ScrollBars::none ? Qt::ScrollBarAlwaysOff
                                                                          : Qt::ScrollBarAsNeeded);
        show_paragraph_style();
        show_field();
    }

    /// Either change lays the whole text out anew.
    void show_paragraph_style()
    {
        // This runs at every catch_up(), hence the comparison first. Clearing the stacks keeps the
        // new margin out of what the user can undo, at the price of the typing done before.
        if (const int margin = margin_of(shown()) + 1; document()->documentMargin() != margin) {
            document()->setDocumentMargin(margin);
            document()->clearUndoRedoStacks();
        }
        if (QTextOption option = document()->defaultTextOption();
            option.alignment() != qt_alignment(shown().alignment)) {
            option.setAlignment(qt_alignment(shown().alignment));
            document()->setDefaultTextOption(option);
        }
    }

    bool event(QEvent* event) override
    {
        // The text is painted through the viewport, so a paint event that arrives here is for the
        // outer widget. Returning without the base class leaves out the frame that it would draw.
        if (event->type() != QEvent::Paint)
            return FieldView::event(event);
        paint_field(shown().borderstyle != BorderStyle::none);
        return true;
    }

    /// Qt's Shift+Enter would put in a separator that no script knows.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::InsertLineSeparator))
            event->setModifiers(Qt::NoModifier);
        QPlainTextEdit::keyPressEvent(event);
    }

    /// Qt's own crashes on an empty clipboard, and reads some texts as Markdown.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (isReadOnly() || !canInsertFromMimeData(source))
            return;
        // The insertion replaces the selection and signals a change like typing does, so pasted
        // text passes the field's rules at the next commit.
        insertPlainText(source->text());
        ensureCursorVisible();
    }

    DocumentLink link_{shown(), *this, *this};
};

} // namespace

// An edit box without room for lines falls through to LineView, being a TextInput as well. So is a
// spinner, which is why SpinnerView must be tried before LineView. Any other control gets null.
View* make_text_view(Control& control)
{
    if (auto* box = dynamic_cast<EditBox*>(&control); box && has_room_for_lines(*box))
        return new DocumentView(*box);
    return first_view<view_if<SpinnerView, Spinner>, view_if<LineView, TextInput>>(control);
}

} // namespace ui
