// A frame: an etched border with its caption set in it.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace ui {

class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent);
    QString caption;
    QColor back{255, 255, 255};
    QColor fore{0, 0, 0};
protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace ui
