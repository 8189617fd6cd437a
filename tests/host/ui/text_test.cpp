// Text fields and their widgets.

#include "tests/host/ui/form_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest/qtestmouse.h>

namespace tests {
namespace {

using namespace ui;
using testing::ElementsAre;

class TextTest : public FormTest {
protected:
    EditBox& line = add<EditBox>("line", {10, 10, 200, 26});
    EditBox& lines = add<EditBox>("lines", {10, 50, 400, 200});
};

TEST_F(TextTest, TypedBreaksAreCrLfAndUntouchedBytesStay)
{
    lines.set_value("caf\xE9\nb\rc\r\n\xF0\x9F\x98\x80\xC2\xA0!");
    EXPECT_EQ(widget_of<QPlainTextEdit>(lines)->document()->toRawText(), u"café\u2029b\u2029c\u2029😀\u00A0!");

    lines.setfocus();
    press_key(form, "Ctrl+End");
    type_text(form, "\né");
    press_key(form, "Shift+Return");
    EXPECT_EQ(lines.text(), "caf\xE9\nb\rc\r\n\xF0\x9F\x98\x80\xC2\xA0!\r\n\xC3\xA9\r\n");
}

TEST_F(TextTest, ADeletionThatJoinsACrAndAnLfKeepsBothBreaks)
{
    lines.set_value("a\rx\nb");
    lines.setfocus();
    lines.select(2, 1);
    press_key(form, "Delete");
    type_text(form, "y");
    EXPECT_EQ(lines.text(), "a\r\ny\r\nb");
}

TEST_F(TextTest, TheSelectionIsInStepBothWays)
{
    for (EditBox* field : {&line, &lines}) {
        field->set_value("\xC3\xA9\r\nabc");
        field->setfocus();
        field->select(4, 2);
        type_text(form, "X");
        EXPECT_EQ(field->text(), "\xC3\xA9\r\nXc");
        EXPECT_EQ(field->selstart(), 5);
        press_key(form, "Shift+Left");
        press_key(form, "Shift+Left");
        EXPECT_EQ(field->seltext(), "\r\nX");
        field->set_value("something else");
        EXPECT_EQ(field->sellength(), 0);
    }
}

TEST_F(TextTest, UndoAndTheClipboardAreChangesOfTheUser)
{
    type_over(line, "word");
    press_key(form, "Ctrl+A");
    press_key(form, "Ctrl+X");
    EXPECT_EQ(line.text(), "");
    press_key(form, "Ctrl+Z");
    EXPECT_EQ(line.text(), "word");

    lines.set_value("a ");
    lines.on_interactive_change = [this] { logger(lines.text())(); };
    click(lines);
    press_key(form, "Ctrl+V");
    press_key(form, "Ctrl+Z");
    EXPECT_THAT(take_log(), ElementsAre("a word", "a "));
}

TEST_F(TextTest, EditsAfterAPastedLineBreakLandWhereTheCaretIs)
{
    QApplication::clipboard()->setText("a\r\nbc");
    for (EditBox* field : {&line, &lines}) {
        click(*field);
        for (const auto* key : {"Ctrl+V", "Left", "Backspace"})
            press_key(form, key);
        EXPECT_EQ(field->text(), "a\r\nc") << field->name;
        EXPECT_EQ(field->selstart(), 3) << field->name;
    }
}

TEST_F(TextTest, PastingFromAnEmptyClipboardChangesNothing)
{
    QApplication::clipboard()->setMimeData(new QMimeData);
    for (EditBox* field : {&line, &lines}) {
        type_over(*field, "word");
        press_key(form, "Ctrl+V");
        EXPECT_EQ(field->text(), "word");
    }
}

TEST_F(TextTest, ARightClickShowsTheEditMenuUnlessItHasAnotherUse)
{
    type_over(lines, "word");
    right_click(lines);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
    settle();
    EXPECT_EQ(lines.text(), "");

    lines.on_right_click = logger("right");
    right_click(lines);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_THAT(take_log(), ElementsAre("right"));
}

TEST_F(TextTest, AValueWrittenByCodeIsNeverOverwrittenByAStaleWidget)
{
    line.on_key_press = [this](const KeyEvent&) { line.set_value("7"); };
    line.setfocus();
    type_text(form, "x");
    line.on_key_press = nullptr;
    EXPECT_EQ(line.text(), "x7");

    // A change that has not reached the control yet, as from an input method.
    widget_of<QLineEdit>(line)->insert("typed");
    line.set_value("written");
    EXPECT_EQ(widget_of<QLineEdit>(line)->text(), "written");
    EXPECT_EQ(line.text(), "written");

    line.on_interactive_change = [this] { line.set_value("written"); };
    type_text(form, "x");
    EXPECT_EQ(widget_of<QLineEdit>(line)->text(), "written");
}

TEST_F(TextTest, TheSteppingKeyDeletesNothing)
{
    line.on_key_press = [this](const KeyEvent&) { line.set_value("10"); };
    line.setfocus();
    press_key(form, "Ctrl+D");
    EXPECT_EQ(line.text(), "10");
}

TEST_F(TextTest, WritesReachTheWidgetTogetherWhileEventsArePumped)
{
    auto* widget = widget_of<QLineEdit>(line);
    int writes = 0;
    const auto counting = QObject::connect(widget, &QLineEdit::textChanged, [&writes] { ++writes; });
    for (int count = 1; count <= 100; ++count)
        line.set_value(std::to_string(count));
    while (widget->text() != "100")
        host::do_events();
    EXPECT_EQ(writes, 1);
    QObject::disconnect(counting);
}

TEST_F(TextTest, SelectingAllOnEntryDoesNotEndangerALongText)
{
    std::string script;
    for (int count = 0; count < 200; ++count)
        script += "line\r\n";
    lines.set_value(script);
    line.set_value("old");
    lines.selectonentry = line.selectonentry = true;

    click(line);
    type_text(form, "new\t");
    EXPECT_EQ(line.text(), "new");
    EXPECT_EQ(lines.seltext(), script);
    EXPECT_EQ(widget_of<QPlainTextEdit>(lines)->verticalScrollBar()->value(), 0);

    click(line);
    click(lines);
    type_text(form, "x");
    EXPECT_EQ(lines.text().size(), script.size() + 1);
}

TEST_F(TextTest, LimitsFormatsAndMasksBindWhatIsTyped)
{
    const struct {
        int maxlength;
        const char *format, *mask, *typed, *expected;
    } cases[] = {
        {3, "", "", "abcde", "abc"},         {0, "!", "", "a1é", "A1É"},       {0, "A", "", "a1 b", "ab"},
        {0, "", "99/99", "1x2345", "12/34"}, {0, "", "99/99", "12/3", "12/3"}, {0, "", "!A#", "a1b-", "Ab-"},
    };
    for (EditBox* field : {&line, &lines}) {
        for (const auto& each : cases) {
            field->set_value("");
            field->maxlength = each.maxlength;
            field->format = each.format;
            field->inputmask = each.mask;
            type_over(*field, each.typed);
            EXPECT_EQ(field->text(), each.expected) << field->name;
        }
        field->readonly = true;
        type_over(*field, "z");
        EXPECT_EQ(field->text(), "Ab-");
    }
}

TEST_F(TextTest, TheWidgetFollowsTheRoomAndThePasswordCharacter)
{
    type_over(line, "a\nb");
    EXPECT_EQ(line.text(), "ab");
    line.height = 100;
    type_text(form, "\n");
    EXPECT_EQ(line.text(), "ab\r\n");

    line.passwordchar = "#";
    EXPECT_EQ(widget_of<QLineEdit>(line)->displayText(), "###");
}

} // namespace
} // namespace tests
