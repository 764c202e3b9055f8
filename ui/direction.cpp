/*
 * Mirrors the layout for right-to-left languages: the application's direction is set once from a
 * language, and the other functions convert places and alignments per widget, leaving
 * left-to-right ones unchanged.
 */
#include "ui/direction.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStyle>
#include <QWidget>

namespace ui {

void useDirectionOf(const std::string& language)
{
    const bool rightToLeft = !language.empty() && QLocale(QString::fromStdString(language)).textDirection() == Qt::RightToLeft;
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

QRect shownPlace(const QWidget* widget, const QRect& place)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || !widget->isRightToLeft()) return place;
    // In a parent 100 wide, a control at x 10 and 20 wide is shown at x 70.
    return QStyle::visualRect(Qt::RightToLeft, parent->rect(), place);
}

namespace {
constexpr Qt::Alignment kSides = Qt::AlignLeft | Qt::AlignRight;
}

Qt::Alignment shownAlignment(const QWidget* widget, Qt::Alignment placed)
{
    // Centred or purely vertical alignments have no side to swap.
    if (!widget->isRightToLeft() || !(placed & kSides)) return placed;
    // The XOR turns left into right and back; AlignAbsolute keeps Qt from mirroring the result
    // again.
    return (placed ^ kSides) | Qt::AlignAbsolute;
}

Qt::Alignment placedAlignment(const QWidget* widget, Qt::Alignment shown)
{
    if (!widget->isRightToLeft() || !(shown & Qt::AlignAbsolute) || !(shown & kSides)) return shown;
    return (shown ^ kSides) & ~Qt::AlignAbsolute;
}

} // namespace ui
