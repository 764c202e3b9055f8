#include "ui/desktop_watch.h"

#include "ui/bounded_cache.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace ui {

namespace {

class DesktopWatch : public QObject {
public:
    explicit DesktopWatch(QObject* parent) : QObject(parent)
    {
        for (QScreen* screen : QGuiApplication::screens()) watch(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            watch(screen);
            KeptForTheDesktop::emptyAll();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, [] { KeptForTheDesktop::emptyAll(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        // The application hears of a new palette or font first, before any
        // widget takes it on and is drawn again.
        case QEvent::ApplicationPaletteChange:
        case QEvent::ApplicationFontChange:
            if (watched == QCoreApplication::instance()) KeptForTheDesktop::emptyAll();
            break;
        // A window's screen or pixel ratio, or its style: told to the window
        // first, then to each widget in it.
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
        case QEvent::StyleChange:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) KeptForTheDesktop::emptyAll();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watch(QScreen* screen)
    {
        // The pixel ratio follows the screen's dots per inch.
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [] { KeptForTheDesktop::emptyAll(); });
        connect(screen, &QScreen::physicalDotsPerInchChanged, this, [] { KeptForTheDesktop::emptyAll(); });
    }
};

} // namespace

void installDesktopWatch()
{
    static DesktopWatch* watch = nullptr;
    if (watch) return;
    watch = new DesktopWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

} // namespace ui
