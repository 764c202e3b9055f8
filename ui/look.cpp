// The look of the game's controls, the same on every desktop: Fusion, with
// access keys always underlined and buttons painted in their own back
// colour with a plain raised bevel.
#include "ui/look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace ui {

namespace {

// Push buttons are painted here from bevel to focus frame, with only the label left to Fusion;
// other controls pass through. The proxy base owns the Fusion style it is given.
class GameStyle : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_UnderlineShortcut) return 1;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;   // a message box's OK is a word only
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // The cast gives null when the option is of another type, so such a call also goes to the
        // base style.
        if (element != CE_PushButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // A checked button stays drawn as pressed.
        const bool sunken = button->state & (State_Sunken | State_On);
        drawBevel(*button, sunken, painter);
        QStyleOptionButton label = *button;
        label.rect = button->rect.adjusted(4, 4, -4, -4);
        // The label moves one pixel right and down with the press; it is a copy, so the bevel and
        // the focus frame stay put.
        if (sunken) label.rect.translate(1, 1);
        QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (button->state & State_HasFocus) {
            painter->save();
            QPen pen(Qt::black, 1, Qt::DotLine);
            painter->setPen(pen);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence
            // -5: on a button 80 wide the frame covers 72 pixels, as the unshifted label area
            // does.
            painter->drawRect(button->rect.adjusted(4, 4, -5, -5));
            painter->restore();
        }
    }

private:
    static void drawBevel(const QStyleOptionButton& button, bool sunken, QPainter* p)
    {
        QRect r = button.rect;
        p->save();
        p->fillRect(r, button.palette.color(QPalette::Button));
        const bool focused = button.state & State_HasFocus;
        if (focused || sunken) {
            p->setPen(Qt::black);
            p->drawRect(r.adjusted(0, 0, -1, -1));
            // The black outline takes the outermost pixel, so the bevel moves inside it.
            r.adjust(1, 1, -1, -1);
        }
        if (sunken) {
            p->setPen(QColor(128, 128, 128));
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            p->setPen(Qt::white);
            // The white lines stop a pixel short, leaving the top right and bottom left corners to
            // the dark edge.
            p->drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
            p->drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
            p->setPen(QColor(64, 64, 64));
            p->drawLine(r.bottomLeft(), r.bottomRight());
            p->drawLine(r.topRight(), r.bottomRight());
            p->setPen(QColor(128, 128, 128));
            p->drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
            p->drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
        }
        p->restore();
    }
};

} // namespace

void installLook()
{
    // A repeated call keeps the style already installed.
    if (dynamic_cast<GameStyle*>(QApplication::style())) return;
    // The application takes ownership of the style.
    QApplication::setStyle(new GameStyle);
}

} // namespace ui
