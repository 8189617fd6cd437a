#pragma once

#include "host/ui/qt/input_router.h"

namespace ui {

/// A form's top-level window. It keeps the form alive, since it may outlast the release by the rest of an event.
class FormView : public ViewOf<QWidget, Form> {
public:
    explicit FormView(Form& form);
    ~FormView() override;

    /// Null unless the form is open.
    static FormView* of(const Form& form);

    void open();
    ViewTree& views() { return views_; }
    /// In the form's coordinates.
    QPoint pointer() const;

private:
    QRect place() const override { return geometry(); }
    void show_properties() override;
    QPoint opening_position() const;

    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    std::shared_ptr<host::Object> form_alive_;
    ViewTree views_{shown(), *this};
    InputRouter input_{shown(), views_};
    /// The form's left and top when the window last agreed with them.
    QPoint position_;
};

/// Where the area's top left goes so that the area lies in the room, as far as it fits there.
QPoint kept_in(const QRect& area, const QRect& room);

} // namespace ui
