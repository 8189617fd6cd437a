// The views of buttons and check boxes. Qt only draws them: clicks and marks come from the form and the controls.

#include "host/ui/buttons.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/picture_file.h"
#include "host/ui/qt/style.h"
#include "host/ui/qt/view.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>

namespace ui {

namespace {

// Keeps Qt's own reaction to a click from changing the mark, and shares the handling of captions
// among the three kinds of button.
template<class Widget, class Model>
class ButtonView : public ViewOf<Widget, Model> {
public:
    using ViewOf<Widget, Model>::ViewOf;

protected:
    void show_caption()
    {
        this->show_text_style(this->shown());
        this->setText(to_qt_caption(this->shown().caption.get()));
    }

    // Writes the size back into the control. The hint depends on text and font, so show_caption()
    // must have run first.
    void fit_caption()
    {
        if (!this->shown().autosize)
            return;
        this->shown().width = this->sizeHint().width();
        this->shown().height = this->sizeHint().height();
    }

private:
    bool is_button() const override { return true; }
    // Qt's check boxes and radio buttons would otherwise take clicks only on the mark and its
    // caption, not on the whole area.
    bool hitButton(const QPoint& point) const override { return this->rect().contains(point); }
    // Left empty so that Qt does not flip the mark itself; setChecked() in show_properties() sets
    // it from the control.
    void nextCheckState() override {}
};

class CommandButtonView : public ButtonView<QPushButton, CommandButton> {
public:
    using ButtonView::ButtonView;

private:
    static constexpr int padding = 3;

    void show_properties() override
    {
        show_caption();
        fit_caption();
        show_back_colour(QPalette::Button);
        up_.follow(shown().picture);
        down_.follow(shown().downpicture);
        disabled_.follow(shown().disabledpicture);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        const QImage* image = current_picture();
        // A picture counts as the whole button only without a caption and when it covers both
        // directions: on a button of 80 by 24, one of 80 by 24 does, one of 79 by 24 does not.
        const bool is_all_picture =
            image && text().isEmpty() && image->width() >= width() && image->height() >= height();
        QStyleOptionButton option;
        initStyleOption(&option);
        if (is_all_picture) {
            paint_picture(painter, *image, rect());
            // testFlags() asks for both flags, so the amber frame appears only when the focus is
            // there and was moved by keyboard. No style drawing follows to show the focus.
            if (option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange))
                paint_panel(painter, rect(), Qt::transparent, qt_colour(theme::amber));
            return;
        }

        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
        QRect room = rect().adjusted(padding, 0, -padding, 0);
        if (image) {
            // Here the picture keeps its own size. On a button 100 wide, the room spans 3 to 96; a
            // picture 16 wide beside a caption takes 3 to 18, and the caption starts at 21.
            const QRect area = QStyle::alignedRect(
                Qt::LeftToRight, text().isEmpty() ? Qt::AlignCenter : Qt::AlignVCenter, image->size(), room);
            paint_picture(painter, *image, area);
            room.setLeft(area.right() + padding);
        }
        // With this flag a doubled ampersand from to_qt_caption() is drawn as a single one.
        const int flags = int{Qt::AlignCenter} | Qt::TextHideMnemonic | (shown().wordwrap ? Qt::TextWordWrap : 0);
        painter.drawItemText(room, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);
    }

    void paint_picture(QPainter& painter, const QImage& image, const QRect& area) const
    {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A disabled button fades its picture only if it has no picture of its own for that state.
        painter.setOpacity(isEnabled() || disabled_.image() ? 1 : 0.4);
        painter.drawImage(area, image);
        // The same painter goes on to draw the caption, which must not be faded.
        painter.setOpacity(1);
    }

    const QImage* current_picture() const
    {
        // Disabled comes before pressed, and either state without a picture falls back on the
        // normal one.
        const QImage* special = !isEnabled() ? disabled_.image() : isDown() ? down_.image() : nullptr;
        return special ? special : up_.image();
    }

    PictureFile up_, down_, disabled_;
};

class OptionButtonView : public ButtonView<QRadioButton, OptionButton> {
public:
    // Qt's automatic exclusion would clear the marks of sibling buttons and refuse to clear the
    // last one, against what is_chosen() says.
    explicit OptionButtonView(OptionButton& button) : ButtonView(button) { setAutoExclusive(false); }

private:
    void show_properties() override
    {
        show_caption();
        fit_caption();
        setChecked(shown().is_chosen());
    }
};

/// The back colour is that of the box.
class CheckBoxView : public ButtonView<QCheckBox, CheckBox> {
public:
    using ButtonView::ButtonView;

private:
    void show_properties() override
    {
        show_caption();
        show_back_colour(QPalette::Base);
        setChecked(!shown().value().is_empty());
    }

    void click() override { shown().toggle(); }
};

} // namespace

View* make_button_view(Control& control)
{
    return first_view<view_if<CommandButtonView, CommandButton>, view_if<OptionButtonView, OptionButton>,
                      view_if<CheckBoxView, CheckBox>>(control);
}

} // namespace ui
