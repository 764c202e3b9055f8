#include "tests/support/harness.h"

#include "ui/widgets.h"

#include <QTest>

Harness::Harness(std::string programFolder)
{
    ui::Services services{clock, messages, launcher, random, std::move(programFolder)};
    game = std::make_unique<frmPairwickGame>(services);
    game->LoadAndShow();
    if (!QTest::qWaitForWindowExposed(window())) qWarning("the game window was not exposed");
}

Harness::~Harness() = default;

QWidget* Harness::window() const { return game->form.widget(); }

QWidget* Harness::widget(const char* name) const
{
    if (window()->objectName() == QLatin1String(name)) return window();
    return window()->findChild<QWidget*>(QLatin1String(name));
}

QImage Harness::grab(const char* name) const { return widget(name)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage Harness::grabWindow() const { return grab("frmPairwickGame"); }

QImage Harness::boxImage(int k) const
{
    auto* box = static_cast<ui::PictureWidget*>(game->picBox(k).widget());
    return box->canvas().copy();
}
