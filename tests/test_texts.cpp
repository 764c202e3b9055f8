// Every text the player reads or hears goes through a catalogue: the game
// played in a made-up language, whose catalogue lupdate made from the
// game's code with every Latin letter in its full-width form
// (tests/make_pseudo_catalogue.py), shows and says no Latin letter at all.
// A text written outside the markers, or an English word joined in code,
// shows here as it is.
#include "tests/support/harness.h"
#include "ui/dialogs.h"
#include "ui/texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <set>

namespace {

// No word left in English; names that are no text (a file's, a folder's)
// taken out first.
bool translated(QString text, const QStringList& names)
{
    for (const QString& name : names) text.remove(name);
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return !latin.match(text).hasMatch();
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenReaderEar> ear;
    std::unique_ptr<Harness> h;
    std::set<QString> untranslated;
    QStringList names{QStringLiteral("PairwickGameHelp.txt")};
    frmPairwickGame& g() { return *h->game; }

    void note(const QString& text, const QString& where)
    {
        if (!translated(text, names)) untranslated.insert(where + ": " + text);
    }

    // What the window shows and what a screen reader can read in it now.
    void look()
    {
        QWidget* window = h->window();
        note(window->windowTitle(), "title");
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window;
        for (QWidget* w : widgets) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) note(b->text(), w->objectName());
            if (auto* l = qobject_cast<QLabel*>(w)) note(l->text(), w->objectName());
            if (auto* f = qobject_cast<QGroupBox*>(w)) note(f->title(), w->objectName());
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
                for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                    note(a->text(t), w->objectName() + " (spoken)");
        }
        for (const auto& heard : ear->heard) note(QString::fromStdString(heard.text), "heard");
        for (const auto& box : h->messages.shown) {
            note(QString::fromStdString(box.title), "message box title");
            note(QString::fromStdString(box.text), "message box");
        }
        for (const auto& shown : h->helpWindow.shown) note(QString::fromStdString(shown.title), "help window title");
    }

    void tryPairs(int pairA, int pairB)
    {
        h->clickBox(h->boxesOf(pairA).first);
        look();
        h->clickBox(pairA == pairB ? h->boxesOf(pairA).second : h->boxesOf(pairB).first);
        look();
        h->advance(600);
    }

private slots:
    void initTestCase() { QVERIFY2(ui::useCatalogue(PSEUDO_CATALOGUE), PSEUDO_CATALOGUE); }

    void init()
    {
        h = std::make_unique<Harness>();
        ear = std::make_unique<ScreenReaderEar>();
        untranslated.clear();
    }
    void cleanup()
    {
        h.reset();
        ear.reset();
    }

    void everyTextOfAWholeGameIsTranslated()
    {
        look();
        for (int kind = 0; kind < 4; ++kind) {
            h->clickButton(g().cmdChange);
            look();
        }
        h->clickButton(g().cmdStart);
        look();
        tryPairs(1, 2);
        h->advance(2000);
        look();
        g().TellNumbers();
        h->clickButton(g().cmdStart);   // pause
        look();
        h->launcher.succeed = false;     // no viewer: the game's own window
        h->clickButton(g().cmdHelp);
        look();
        h->clickButton(g().cmdStart);   // resume
        for (int pair = 1; pair <= 10; ++pair) tryPairs(pair, pair);
        h->advance(1000);                // the rating
        look();
        h->clickButton(g().cmdStart);
        h->advance(3600 * 1000);         // lost on the clock
        look();
        h->clickButton(g().cmdChange);   // abort from Game over's reset, then a new game to abort
        h->clickButton(g().cmdStart);
        h->clickButton(g().cmdChange);
        look();
        QVERIFY(ear->heard.size() > 20);
        QVERIFY2(untranslated.empty(), qPrintable(QStringList(untranslated.begin(), untranslated.end()).join("\n")));
    }

    // The game's own help window: its title is the game's, its button the toolkit layer's.
    void theHelpWindowsButtonIsTranslated()
    {
        ui::QtTextWindow help;
        help.show("title", "text");
        QWidget* window = ownHelpWindow();
        QVERIFY(window);
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 1);
        note(buttons[0]->text(), "help window");
        QVERIFY2(untranslated.empty(), qPrintable(QStringList(untranslated.begin(), untranslated.end()).join("\n")));
    }

    void aMissingHelpFileIsToldInTheCatalogue()
    {
        const QString folder = QStringLiteral("/nonexistent folder of the texts test");
        ear.reset();
        h = std::make_unique<Harness>(folder.toStdString());
        ear = std::make_unique<ScreenReaderEar>();
        names << folder;
        h->clickButton(g().cmdHelp);
        look();
        QCOMPARE(h->messages.shown.size(), size_t(1));
        QVERIFY2(untranslated.empty(), qPrintable(QStringList(untranslated.begin(), untranslated.end()).join("\n")));
    }
};

QTEST_MAIN(TextsTest)
#include "test_texts.moc"
