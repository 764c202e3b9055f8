/*
 * Runs the real game window on a hand-driven clock and recording services, and reads the outcome
 * back from widgets, canvases and the game's own fields. The constructor must have the window
 * exposed before a test acts on it. Clicks on boxes go to whatever widget lies on top at that
 * place, so hidden boxes behave as they do for a player. The screen reader part swaps the
 * announcer's send function for one that records, and puts the usual one back when it ends.
 */
#include "tests/support/harness.h"

#include "rules/kinds.h"
#include "tests/support/face_reading.h"
#include "ui/announcer.h"
#include "ui/picture_widget.h"
#include "ui/window_widget.h"

#include <QAccessible>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <map>

void addKindPairRows(const std::vector<std::string>& kinds, const std::vector<int>& pairs)
{
    // The columns must exist before the first row is added, and a row's values are streamed in the
    // same order and types: kind, then pair.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("pair");
    for (const auto& kind : kinds)
        for (int pair : pairs)
            QTest::newRow(QByteArray::fromStdString(kind + " " + std::to_string(pair)).constData())
                << QString::fromStdString(kind) << pair;
}

std::vector<std::string> contentKinds()
{
    std::vector<std::string> names;
    for (int i = 0; i < kContentKinds; ++i) names.push_back(ContentKindName(static_cast<ContentKind>(i)));
    return names;
}

// Judges a kind by its pair 1 alone, so it relies on the ten pairs of a kind being shown the same
// way.
static std::vector<std::string> kindsThatShow(bool printed)
{
    std::vector<std::string> names;
    for (int i = 0; i < kContentKinds; ++i) {
        const auto kind = static_cast<ContentKind>(i);
        // With printed true, a kind is kept when pair 1 is not a Figure (false != true); with
        // printed false, when it is one (true != false).
        if (std::holds_alternative<Figure>(PairContentsOf(kind, 1).shows) != printed) names.push_back(ContentKindName(kind));
    }
    return names;
}
std::vector<std::string> printedKinds() { return kindsThatShow(true); }
std::vector<std::string> figureKinds() { return kindsThatShow(false); }

std::string Harness::builtProgramFolder() { return PAIRWICK_PROGRAM_FOLDER; }

Harness::Harness(std::string programFolder)
{
    core::Services services{clock, messages, launcher, helpWindow, random, texts, std::move(programFolder)};
    game = std::make_unique<frmPairwickGame>(services);
    game->LoadAndShow();
    // Nothing a test checks means anything on a window that was never shown.
    if (!QTest::qWaitForWindowExposed(window())) qFatal("the game window was not exposed");
}

// Members are destroyed in reverse order of declaration, so the game, declared last, goes while
// the clock and the recorders it was given still exist.
Harness::~Harness() = default;

QWidget* Harness::window() const { return game->form.widget(); }

// findChild looks among the descendants and never at the window itself, hence the check before it.
// The result is null for an unknown name, and grab and face use it unchecked, so they must be
// given a name that exists.
QWidget* Harness::widget(const char* name) const
{
    if (window()->objectName() == QLatin1String(name)) return window();
    return window()->findChild<QWidget*>(QLatin1String(name));
}

bool samePixels(const QImage& a, const QImage& b)
{
    // With equal strides the two buffers can be compared in one run. Images in other formats, or
    // of different sizes, go to QImage's own comparison.
    if (a.format() == QImage::Format_RGB32 && b.format() == QImage::Format_RGB32 && a.size() == b.size() &&
        a.bytesPerLine() == b.bytesPerLine())
        return std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
    return a == b;
}

QImage Harness::grab(const char* name) const { return widget(name)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage Harness::grabWindow() const { return grab("frmPairwickGame"); }

QImage Harness::boxImage(int k) const
{
    auto* box = game->picBox(k).widget();
    // A deep copy, so the picture a test holds does not change when the box is drawn again.
    return box->canvas().copy();
}

// Blank means 66 by 66 pixels of one green: a single pixel of another colour, or another size,
// makes this false.
bool Harness::boxIsBlank(int k) const
{
    static const QImage blank = [] {
        QImage image(66, 66, QImage::Format_RGB32);
        image.fill(QColor(192, 255, 192));
        return image;
    }();
    return samePixels(game->picBox(k).widget()->canvas(), blank);
}

std::string Harness::face(const char* box) const
{
    // What the face shows, without the focus frame a keyboard player sees on it.
    // A face is read once: the random play asks after every event.
    static std::map<QByteArray, std::string> read;
    // The cast is unchecked, so the name must be that of a picture widget. ARGB32 keeps
    // transparent pixels transparent for readFace.
    const QImage shown = static_cast<ui::PictureWidget*>(widget(box))->canvas().convertToFormat(QImage::Format_ARGB32);
    // The key owns a copy of the bytes, so it stays valid in the map after the image is gone.
    const QByteArray pixels(reinterpret_cast<const char*>(shown.constBits()), shown.sizeInBytes());
    auto known = read.find(pixels);
    if (known == read.end()) known = read.emplace(pixels, readFace(shown).face).first;
    return known->second;
}

std::string Harness::faces() const
{
    const std::string left = face("picExpression1");
    return left == face("picExpression2") ? left : "different";
}

// Three flags allow eight combinations and the rules use four of them. The rest, such as paused
// with no game in progress, come out as "impossible" so that a test can catch them.
std::string Harness::phase() const
{
    const frmPairwickGame& g = *game;
    if (!g.blnGameInProgress && !g.blnGamePaused && !g.blnGameOver) return "Idle";
    if (g.blnGameInProgress && !g.blnGamePaused && !g.blnGameOver) return "Playing";
    if (g.blnGameInProgress && g.blnGamePaused && !g.blnGameOver) return "Paused";
    if (!g.blnGameInProgress && !g.blnGamePaused && g.blnGameOver) return "Game over";
    return "impossible";
}

namespace {

// Where box k stands in the window, whether or not the box is there.
QPoint placeOfBox(const frmPairwickGame& g, int k) { return g.picBox(k).widget()->mapTo(g.form.widget(), QPoint(30, 30)); }

// What a press at a place of the window reaches: the control on top there.
std::pair<QWidget*, QPoint> underTheMouse(QWidget* window, QPoint place)
{
    // childAt passes over hidden widgets and returns null where no child stands; the window itself
    // then takes the click, with the point mapped into the target's own coordinates.
    QWidget* target = window->childAt(place);
    if (!target) target = window;
    return {target, target->mapFrom(window, place)};
}

} // namespace

void Harness::clickBox(int k)
{
    const auto [target, point] = underTheMouse(window(), placeOfBox(*game, k));
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

void Harness::doubleClickBox(int k)
{
    // As a real mouse sends it: press, release, double-click, release, each
    // to whatever stands under the mouse by then.
    clickBox(k);
    // Looked up afresh, because the first click may have hidden the box or put something else in
    // its place.
    const auto [target, point] = underTheMouse(window(), placeOfBox(*game, k));
    QTest::mouseDClick(target, Qt::LeftButton, {}, point);
    QTest::mouseRelease(target, Qt::LeftButton, {}, point);
}

// The lower box number comes first. Boxes count from 1, so 0 can mean "none yet", and {0, 0} says
// that fewer than two boxes hold the pair.
std::pair<int, int> Harness::boxesOf(int pair) const
{
    int first = 0;
    for (int k = 1; k <= 20; ++k)
        if (game->intBoard(k) == pair) {
            if (!first) first = k;
            else return {first, k};
        }
    return {0, 0};
}

// The kind the game's rules call by this name ("Digit", ...).
static ContentKind contentKindNamed(const std::string& name)
{
    for (int i = 0; i < kContentKinds; ++i)
        if (ContentKindName(static_cast<ContentKind>(i)) == name) return static_cast<ContentKind>(i);
    // qFatal ends the program, so no value needs to be returned after it.
    qFatal("no content kind is named \"%s\"", name.c_str());
}

std::string printedText(const std::string& kind, int pair)
{
    const PairShows& shows = PairContentsOf(contentKindNamed(kind), pair).shows;
    // A digit gets a space in front, so 4 becomes " 4"; a text is returned as its row has it.
    if (const auto* digit = std::get_if<PrintedDigit>(&shows)) return " " + std::to_string(digit->value);
    if (const auto* text = std::get_if<PrintedText>(&shows)) return text->text;
    qFatal("the pairs of the kind \"%s\" are not printed", kind.c_str());
}

// Writes straight into the game's fields, with no click and no rules applied. The kind, box 1 and
// intBox keep these values afterwards, so the board may no longer hold ten matching pairs.
QImage Harness::drawPair(const std::string& kind, int pair)
{
    game->strContentKind = contentKindNamed(kind);
    game->intBoard(1) = static_cast<std::int16_t>(pair);
    game->intBox = 1;
    game->DrawBox();
    return boxImage(1);
}

// The focus is asked of the whole application, so it may lie in another window. A focused widget
// without an object name gives an empty string, not "none".
std::string Harness::focused() const
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "none";
}

void Harness::clickButton(ui::Button& button)
{
    QTest::mouseClick(button.widget(), Qt::LeftButton);
}

namespace {

// hear is a plain function with no object of its own, so it finds the listener here. One ear may
// live at a time: a second would take over the first one's events, and its end would clear the
// pointer for both.
ScreenReaderEar* g_ear = nullptr;

// What a screen reader speaks at once: an announcement, or before Qt 6.8 a
// notification that shows, spoken by its name. And what it reads of a box
// it is told has a new description.
void hear(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::DescriptionChanged) {
        QAccessibleInterface* changed = event->accessibleInterface();
        // A change with no interface behind it is still recorded, with an empty text, so the
        // number of changes stays right.
        g_ear->newDescriptions.push_back({changed ? changed->text(QAccessible::Description).toStdString() : std::string(), event->object()});
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        g_ear->heard.push_back({static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString(), event->object()});
#else
    QAccessibleInterface* said = event->accessibleInterface();
    // Other objects send ObjectShow as well; the role tells a spoken notification from them.
    if (event->type() == QAccessible::ObjectShow && said && said->role() == QAccessible::Notification)
        g_ear->heard.push_back({said->text(QAccessible::Name).toStdString(), event->object()});
#endif
}

} // namespace

ScreenReaderEar::ScreenReaderEar()
{
    // The pointer is set before hear can be called, and accessibility is switched on last, so that
    // whatever this sets off is already heard. The destructor gives send back before it clears the
    // pointer, for the same reason.
    g_ear = this;
    ui::Announcer::send = hear;
    QAccessible::setActive(true);
}

ScreenReaderEar::~ScreenReaderEar()
{
    QAccessible::setActive(false);
    ui::Announcer::send = QAccessible::updateAccessibility;
    g_ear = nullptr;
}

std::vector<std::string> ScreenReaderEar::texts() const
{
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.text);
    return out;
}

QWidget* ownHelpWindow()
{
    // The list of top-level widgets includes hidden ones, so a help window that was closed but not
    // deleted is found too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("helpWindow")) return w;
    return nullptr;
}

QImage devicePixels(QImage image)
{
    // The image came by value, so the caller's keeps its ratio. No pixel is scaled: 200 by 100
    // pixels marked with ratio 2 stay 200 by 100.
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}
