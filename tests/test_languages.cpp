// Every language the game ships, as a player of it meets the window: in
// each state of the game the buttons shown together have an access key
// each, all different; every caption fits its control as drawn, at the
// scale this run has (the test runs at 1, 1.5 and 2), the statistics'
// captions whole to the last descender and at full size; counts take the
// plural form the language's grammar asks for; and the help file names
// each button as the window shows it, with its key.
#include "tests/support/harness.h"
#include "ui/dialogs.h"
#include "ui/texts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QKeySequence>
#include <QGlyphRun>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

namespace {

const QStringList kLanguages = QString(GAME_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

QString catalogueOf(const QString& language)
{
    return QStringLiteral(PAIRWICK_PROGRAM_FOLDER "/translations/pairwick_%1.qm").arg(language);
}

QString withoutMnemonic(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString accessKey(const QString& caption) { return QKeySequence::mnemonic(caption).toString(); }

// The name a text calls a button by: its caption without the access key.
// Japanese, Chinese and Korean give the key after the caption in brackets,
// "新しいゲーム(&S)", and their help files say "新しいゲーム (Alt+S)".
QString nameOf(const QString& caption)
{
    static const QRegularExpression bracketedKey(QStringLiteral("\\(&[^&]\\)$"));
    return withoutMnemonic(QString(caption).remove(bracketedKey));
}

QString sourceOf(const QString& language)
{
    return language == "da" ? QStringLiteral(DANISH_SOURCE) : QStringLiteral(PAIRWICK_SOURCE_FOLDER "/translations/pairwick_%1.ts").arg(language);
}

// CLDR's plural categories of 0, 1, 2, 5, 21 and 1000, as each language's
// grammar has them: z zero, o one, t two, f few, m many, x other. A
// catalogue holds one form for each of its language's categories, in
// that order (Qt's). Two forms may well be spelled alike ("1 försök",
// "2 försök"). Danish is the tests' own, a language the game does not ship.
const QString kCategoryOrder = QStringLiteral("zotfmx");
const std::map<QString, QString> kPluralCategories = {
    {"da", "xoxxxx"}, {"de", "xoxxxx"}, {"es", "xoxxxx"}, {"it", "xoxxxx"}, {"nl", "xoxxxx"}, {"sv", "xoxxxx"},
    {"fr", "ooxxxx"}, {"pt_BR", "ooxxxx"},
    // CLDR's "two" for Hebrew is there for the few nouns with a dual form
    // (שעתיים, יומיים); Qt gives Hebrew one and other alone, and a count in
    // figures takes the plural of every noun the game counts: 2 ניסיונות.
    {"he", "xoxxxx"},
    {"ko", "xxxxxx"},   // one form for every count
    {"ja", "xxxxxx"},   // one form for every count
    {"pl", "mofmmm"},   // 2-4 (not 12-14) few, 1 one, the rest many
    {"zh_CN", "xxxxxx"},   // one form for every count
    {"cs", "xofxxx"},   // 1 one, 2-4 few, the rest other (many is for fractions)
    {"ru", "mofmom"}, {"uk", "mofmom"},   // ends in 1 (not 11) one, 2-4 (not 12-14) few
    {"tr", "xxxxxx"},   // CLDR's 1 one, the rest other; Qt gives one form, a noun after a count being alike for all ("1 deneme", "5 deneme")
};
const int kCounts[] = {0, 1, 2, 5, 21, 1000};
// And the tries, as a speaker of each says them: a form that stands in the
// wrong place of the catalogue fails here, where the categories above
// would still all agree.
const std::map<QString, QStringList> kTriesSaid = {
    {"cs", {"0 tahů", "1 tah", "2 tahy", "5 tahů", "21 tahů", "1000 tahů"}},
    {"da", {"0 forsøg", "1 forsøg", "2 forsøg", "5 forsøg", "21 forsøg", "1000 forsøg"}},
    {"de", {"0 Züge", "1 Zug", "2 Züge", "5 Züge", "21 Züge", "1000 Züge"}},
    {"es", {"0 intentos", "1 intento", "2 intentos", "5 intentos", "21 intentos", "1000 intentos"}},
    {"fr", {"0 essai", "1 essai", "2 essais", "5 essais", "21 essais", "1000 essais"}},
    {"he", {"0 ניסיונות", "1 ניסיון", "2 ניסיונות", "5 ניסיונות", "21 ניסיונות", "1000 ניסיונות"}},
    {"it", {"0 tentativi", "1 tentativo", "2 tentativi", "5 tentativi", "21 tentativi", "1000 tentativi"}},
    {"ko", {"시도 0번", "시도 1번", "시도 2번", "시도 5번", "시도 21번", "시도 1000번"}},
    {"ja", {"0手", "1手", "2手", "5手", "21手", "1000手"}},
    {"nl", {"0 zetten", "1 zet", "2 zetten", "5 zetten", "21 zetten", "1000 zetten"}},
    {"pl", {"0 prób", "1 próba", "2 próby", "5 prób", "21 prób", "1000 prób"}},
    {"pt_BR", {"Jogadas: 0", "Jogadas: 1", "2 jogadas", "5 jogadas", "21 jogadas", "1000 jogadas"}},
    {"ru", {"0 ходов", "1 ход", "2 хода", "5 ходов", "21 ход", "1000 ходов"}},
    {"uk", {"0 ходів", "1 хід", "2 ходи", "5 ходів", "21 хід", "1000 ходів"}},
    {"sv", {"0 försök", "1 försök", "2 försök", "5 försök", "21 försök", "1000 försök"}},
    {"zh_CN", {"0 步", "1 步", "2 步", "5 步", "21 步", "1000 步"}},
    {"tr", {"0 deneme", "1 deneme", "2 deneme", "5 deneme", "21 deneme", "1000 deneme"}},
};
// The other counts at 1, 2 and 5, where each language's forms all show:
// two forms swapped in a catalogue fail here.
const char* const kOthersCounted[] = {"%n matches", "%n seconds", "%n minutes"};
const int kOthersAt[] = {1, 2, 5};
const std::map<QString, QStringList> kOthersSaid = {
    {"cs", {"1 pár", "2 páry", "5 párů", "1 sekunda", "2 sekundy", "5 sekund", "1 minuta", "2 minuty", "5 minut"}},
    {"da", {"1 par", "2 par", "5 par", "1 sekund", "2 sekunder", "5 sekunder", "1 minut", "2 minutter", "5 minutter"}},
    {"de", {"1 Paar", "2 Paare", "5 Paare", "1 Sekunde", "2 Sekunden", "5 Sekunden", "1 Minute", "2 Minuten", "5 Minuten"}},
    {"es", {"1 pareja", "2 parejas", "5 parejas", "1 segundo", "2 segundos", "5 segundos", "1 minuto", "2 minutos", "5 minutos"}},
    {"fr", {"1 paire", "2 paires", "5 paires", "1 seconde", "2 secondes", "5 secondes", "1 minute", "2 minutes", "5 minutes"}},
    {"he", {"1 זוג", "2 זוגות", "5 זוגות", "1 שנייה", "2 שניות", "5 שניות", "1 דקה", "2 דקות", "5 דקות"}},
    {"it", {"1 coppia", "2 coppie", "5 coppie", "1 secondo", "2 secondi", "5 secondi", "1 minuto", "2 minuti", "5 minuti"}},
    {"ko", {"찾은 짝 1개", "찾은 짝 2개", "찾은 짝 5개", "1초", "2초", "5초", "1분", "2분", "5분"}},
    {"ja", {"1ペア", "2ペア", "5ペア", "1秒", "2秒", "5秒", "1分", "2分", "5分"}},
    {"nl", {"1 paar", "2 paren", "5 paren", "1 seconde", "2 seconden", "5 seconden", "1 minuut", "2 minuten", "5 minuten"}},
    {"pl", {"1 para", "2 pary", "5 par", "1 sekunda", "2 sekundy", "5 sekund", "1 minuta", "2 minuty", "5 minut"}},
    {"pt_BR", {"pares: 1", "2 pares", "5 pares", "1 segundo", "2 segundos", "5 segundos", "1 minuto", "2 minutos", "5 minutos"}},
    {"ru", {"1 пара", "2 пары", "5 пар", "1 секунда", "2 секунды", "5 секунд", "1 минута", "2 минуты", "5 минут"}},
    {"uk", {"1 пара", "2 пари", "5 пар", "1 секунда", "2 секунди", "5 секунд", "1 хвилина", "2 хвилини", "5 хвилин"}},
    {"sv", {"1 par", "2 par", "5 par", "1 sekund", "2 sekunder", "5 sekunder", "1 minut", "2 minuter", "5 minuter"}},
    {"zh_CN", {"1 对", "2 对", "5 对", "1 秒", "2 秒", "5 秒", "1 分钟", "2 分钟", "5 分钟"}},
    {"tr", {"1 çift", "2 çift", "5 çift", "1 saniye", "2 saniye", "5 saniye", "1 dakika", "2 dakika", "5 dakika"}},
};

// The plural forms a catalogue's source gives a counted text, in order.
QStringList numerusForms(const QString& ts, const QString& context, const QString& source)
{
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QString inContext, inSource;
    QStringList forms;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"message") {
            if (inContext == context && inSource == source) return forms;
            forms.clear();
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"name") inContext = xml.readElementText();
            else if (xml.name() == u"source") inSource = xml.readElementText();
            else if (xml.name() == u"numerusform") forms << xml.readElementText();
        }
    }
    return {};
}

// The statistics' captions, each with the number beside it.
const std::pair<const char*, const char*> kStatistics[] = {
    {"lblMatches", "lblNumMatches"}, {"lblTries", "lblNumTries"}, {"lblTime", "lblGameTime"}};
constexpr int kCaptionPixels = 24;   // English's: Arial 18 pt bold

// Where a label's caption puts its ink, in device pixels of the label: drawn
// as the label draws it, at the screen's ratio, with nothing cut off.
QRect inkOf(const QLabel* label)
{
    const qreal ratio = label->devicePixelRatioF();
    const int margin = 40;
    QImage image(((label->size() + QSize(2 * margin, 2 * margin)) * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(label->contentsRect().translated(margin, margin)),
                     int(label->alignment()) | Qt::TextSingleLine | Qt::TextDontClip, label->text());
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    const int m = qRound(margin * ratio);
    return ink.translated(-m, -m);
}

// What the window shows of a transparent label's caption: its pixels that
// are not the frame's, in device pixels of the label.
QRect inkSeen(const QLabel* label, const QImage& window)
{
    const qreal ratio = label->devicePixelRatioF();
    const QPoint at = label->mapTo(label->window(), QPoint());
    const QRect shown(qRound(at.x() * ratio), qRound(at.y() * ratio), qRound(label->width() * ratio), qRound(label->height() * ratio));
    const QRgb back = window.pixel(shown.topLeft() - QPoint(0, 1));
    QRect ink;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            if (window.pixel(x, y) != back) ink |= QRect(x - shown.left(), y - shown.top(), 1, 1);
    return ink;
}

// Where a control shows ink in the window: its pixels unlike its top left
// corner's (its back), in its device pixels; only its first rows, if given.
QRect inkShown(const QWidget* w, const QImage& window, int rows = 0)
{
    const qreal ratio = w->devicePixelRatioF();
    const QPoint at = w->mapTo(w->window(), QPoint());
    const QRect shown(qRound(at.x() * ratio), qRound(at.y() * ratio), qRound(w->width() * ratio), qRound((rows ? rows : w->height()) * ratio));
    const QRgb back = window.pixel(shown.topLeft());
    QRect ink;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            if (window.pixel(x, y) != back) ink |= QRect(x - shown.left(), y - shown.top(), 1, 1);
    return ink;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    QStringList faults;
    frmPairwickGame& g() { return *h->game; }

    void fault(const QString& what) { faults << what; }

    // Buttons shown now: each has a key, and no two share one; each caption
    // fits inside the focus frame the style draws 5 pixels in.
    void checkButtons(const QString& state)
    {
        std::map<QString, QString> byKey;
        for (auto* button : h->window()->findChildren<QPushButton*>()) {
            if (!button->isVisible()) continue;
            const QString key = accessKey(button->text()).toUpper();
            if (key.isEmpty()) fault(state + ": \"" + button->text() + "\" has no access key");
            else if (byKey.count(key)) fault(state + ": \"" + button->text() + "\" and \"" + byKey[key] + "\" share " + key);
            else byKey[key] = button->text();
            const qreal width = QFontMetricsF(button->font(), button).horizontalAdvance(withoutMnemonic(button->text()));
            if (width > button->width() - 10)
                fault(QStringLiteral("%1: \"%2\" is %3 px wide, its button has room for %4").arg(state, button->text()).arg(width).arg(button->width() - 10));
        }
    }

    // A label fitted to its room: in its own font or smaller, never cut off.
    void checkLabel(const char* name, const QString& state)
    {
        auto* label = qobject_cast<QLabel*>(h->widget(name));
        const qreal width = QFontMetricsF(label->font(), label).horizontalAdvance(label->text());
        if (width > label->contentsRect().width())
            fault(QStringLiteral("%1: %2's \"%3\" is cut off (%4 px in %5)").arg(state, name, label->text()).arg(width).arg(label->contentsRect().width()));
    }

    // The board frame's caption, 8 pixels in from its left, with room to its right.
    void checkFrameCaption(const QString& state)
    {
        QWidget* frame = h->widget("frameBoxArray");
        const QString caption = QString::fromStdString(g().frameBoxArray.caption());
        const qreal width = QFontMetricsF(frame->font(), frame).horizontalAdvance(caption);
        if (8 + width + 4 > frame->width() - 8) fault(state + ": the board's caption \"" + caption + "\" does not fit");
    }

    // A statistics caption: its ink whole inside its label, descenders and
    // all, drawn at the size of English's captions (or within a pixel), not
    // visibly narrowed, and on the line its number stands on.
    void checkCaption(const char* name, const char* numberName, const QString& state)
    {
        auto* label = qobject_cast<QLabel*>(h->widget(name));
        auto* number = qobject_cast<QLabel*>(h->widget(numberName));
        const QString said = QStringLiteral("%1: %2's \"%3\"").arg(state, name, label->text());
        const qreal ratio = label->devicePixelRatioF();
        const QRect ink = inkOf(label), inside(QPoint(), label->size() * ratio);
        if (!inside.contains(ink))
            fault(QStringLiteral("%1 is cut: its ink (%2, %3) to (%4, %5) in a label of %6 x %7 device pixels")
                      .arg(said).arg(ink.left()).arg(ink.top()).arg(ink.right() + 1).arg(ink.bottom() + 1).arg(inside.width()).arg(inside.height()));
        // The ink drawn as the test draws it is the ink the window shows.
        const QRect seen = inkSeen(label, devicePixels(h->window()->grab().toImage()));
        if (inside.contains(ink) && (seen.isEmpty() || (seen.topLeft() - ink.topLeft()).manhattanLength() > 2 ||
                                     (seen.bottomRight() - ink.bottomRight()).manhattanLength() > 2))
            fault(QStringLiteral("%1: the window shows its ink at (%2, %3) to (%4, %5), not where it is drawn")
                      .arg(said).arg(seen.left()).arg(seen.top()).arg(seen.right() + 1).arg(seen.bottom() + 1));
        const QFont font = label->font();
        if (std::abs(font.pixelSize() - kCaptionPixels) > 1 || (font.stretch() != 0 && font.stretch() < 95))
            fault(QStringLiteral("%1 is drawn at %2 px, %3 %, beside captions of %4 px").arg(said).arg(font.pixelSize()).arg(font.stretch()).arg(kCaptionPixels));
        const auto baseline = [](const QLabel* l) { return l->y() + l->contentsRect().top() + qRound(QFontMetricsF(l->font(), l).ascent()); };
        if (std::abs(baseline(label) - baseline(number)) > 1)
            fault(QStringLiteral("%1 stands on the line %2 px down, its number on %3").arg(said).arg(baseline(label)).arg(baseline(number)));
        if (!qEnvironmentVariableIsEmpty("PAIRWICK_SHOW_CAPTIONS"))
            qInfo("%s: %d x %d at (%d, %d), %d px %d %%, ink (%d, %d) to (%d, %d) device px, number at %d", qPrintable(said), label->width(), label->height(),
                  label->x(), label->y(), font.pixelSize(), font.stretch(), ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1, number->x());
        // No two of the frame's labels overlap, and all stay inside it.
        QWidget* frame = label->parentWidget();
        if (!QRect(2, 0, frame->width() - 4, frame->height() - 2).contains(label->geometry()) || !QRect(2, 0, frame->width() - 4, frame->height() - 2).contains(number->geometry()))
            fault(said + " or its number leaves the frame");
        for (auto* other : frame->findChildren<QLabel*>())
            if (other != label && other->geometry().intersects(label->geometry())) fault(said + " overlaps " + other->objectName());
    }

    void checkWindow(const QString& state)
    {
        checkButtons(state);
        for (const auto& [caption, number] : kStatistics) checkCaption(caption, number, state);
        for (const char* label : {"lblCheerleader", "lblMatches", "lblTries", "lblTime"}) checkLabel(label, state);
        checkFrameCaption(state);
    }

    void report()
    {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private slots:
    void init() { faults.clear(); }
    void cleanup()
    {
        h.reset();
        ui::useCatalogue("");   // back to English
        ui::useToolkitCatalogue("");
    }

    void everyLanguageIsShipped()
    {
        QVERIFY(kLanguages.size() >= 8);
        for (const QString& language : kLanguages) QVERIFY2(ui::useCatalogue(catalogueOf(language).toStdString()), qPrintable(language));
    }

    // Every letter the window shows has a glyph in some font the system
    // has: a Japanese, Chinese, Korean or Hebrew window without its fonts
    // draws empty boxes.
    void everyLetterShownHasItsGlyph_data() { theWindowInEveryState_data(); }
    void everyLetterShownHasItsGlyph()
    {
        QFETCH(QString, language);
        if (!language.isEmpty()) QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
        h = std::make_unique<Harness>();
        const auto check = [&](const QString& state) {
            for (QWidget* w : h->window()->findChildren<QWidget*>()) {
                QString text;
                if (auto* button = qobject_cast<QPushButton*>(w)) text = withoutMnemonic(button->text());
                else if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
                if (!w->isVisible() || text.isEmpty()) continue;
                QTextLayout layout(text, w->font());
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns())
                    if (run.glyphIndexes().contains(0))
                        fault(QStringLiteral("%1: %2's \"%3\" has a letter no font has (drawn from %4)").arg(state, w->objectName(), text, run.rawFont().familyName()));
            }
        };
        check("between games");
        h->clickButton(g().cmdStart);
        h->clickBox(h->boxesOf(1).first);
        check("one box uncovered");
        h->clickButton(g().cmdStart);
        check("paused");
        report();
    }

    void theWindowInEveryState_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
    }
    void theWindowInEveryState()
    {
        QFETCH(QString, language);
        if (!language.isEmpty()) QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
        h = std::make_unique<Harness>();
        for (int kind = 0; kind < 4; ++kind) {
            checkWindow("between games, " + QString::fromStdString(g().frameBoxArray.caption()));
            h->clickButton(g().cmdChange);
        }
        h->clickButton(g().cmdStart);
        checkWindow("playing");
        h->clickBox(h->boxesOf(1).first);
        checkWindow("one box uncovered");
        h->clickBox(h->boxesOf(2).first);
        checkWindow("a miss");
        h->advance(600);
        h->clickBox(h->boxesOf(3).first);
        h->clickBox(h->boxesOf(3).second);
        checkWindow("a match");
        h->clickButton(g().cmdStart);
        checkWindow("paused");
        h->clickButton(g().cmdStart);
        h->advance(3600 * 1000);
        checkWindow("lost on the clock");
        h->clickButton(g().cmdStart);
        for (int pair = 1; pair <= 10; ++pair) {
            h->clickBox(h->boxesOf(pair).first);
            h->clickBox(h->boxesOf(pair).second);
            h->advance(600);
        }
        h->advance(1000);
        checkWindow("won");
        // Every message the line can show, in the line.
        for (const char* text : {"Guess the matching box.", "Click on a green box.", "<<Game Paused>>", "Game Finished", "You lost!",
                                 "You found a match!", "Sorry, try again."}) {
            g().lblCheerleader.setCaption(ui::text(core::Text{"Message line", text}));
            checkLabel("lblCheerleader", "the message line");
        }
        report();
    }

    // Captions a translator may well choose, longer or deeper than those
    // shipped: whole and at full size too, in the language's own window.
    void longerCaptionsKeepTheirSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        const char* rows[][3] = {
            {"de", "lblTries", "Züge:"},         {"de", "lblMatches", "Treffer:"},   {"es", "lblTries", "Intentos:"},
            {"es", "lblTime", "Tiempo:"},        {"it", "lblTries", "Tentativi:"},   {"pl", "lblTries", "Próby:"},
            {"pl", "lblMatches", "Pary gry:"},   {"ru", "lblTries", "Попытки:"},      {"nl", "lblTries", "Beurten:"},
            {"fr", "lblMatches", "Trouvées :"},  {"pt_BR", "lblMatches", "Acertos:"}, {"ru", "lblTime", "Время:"},
            {"ja", "lblTries", "試行回数:"},
        };
        for (const auto& [language, label, caption] : rows)
            QTest::addRow("%s %s", language, caption) << QString(language) << QString(label) << QString::fromUtf8(caption);
    }
    void longerCaptionsKeepTheirSize()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
        h = std::make_unique<Harness>();
        ui::Label& shown = label == "lblMatches" ? g().lblMatches : label == "lblTries" ? g().lblTries : g().lblTime;
        shown.setCaption(caption.toStdString());
        for (const auto& [name, number] : kStatistics) checkCaption(name, number, "with " + caption);
        h->clickButton(g().cmdStart);
        for (int pair = 1; pair <= 10; ++pair) h->clickBox(h->boxesOf(pair).first), h->clickBox(h->boxesOf(pair % 10 + 1).first), h->advance(600);
        h->advance(754 * 1000);
        for (const auto& [name, number] : kStatistics) checkCaption(name, number, "with " + caption + ", playing");
        report();
    }

    void theHelpWindowsCloseHasAKey_data() { theWindowInEveryState_data(); }
    void theHelpWindowsCloseHasAKey()
    {
        QFETCH(QString, language);
        if (!language.isEmpty()) QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
        h = std::make_unique<Harness>();
        ui::QtTextWindow shown;
        h->helpWindow.alsoTo = &shown;
        h->launcher.succeed = false;
        h->clickButton(g().cmdHelp);
        QWidget* help = ownHelpWindow();
        QVERIFY(help);
        const QList<QAbstractButton*> buttons = help->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 1);
        QVERIFY2(!accessKey(buttons[0]->text()).isEmpty(), qPrintable(buttons[0]->text()));
        help->close();
    }

    void countsTakeTheLanguagesPluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue");
        for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language << catalogueOf(language);
        // Not shipped: a language whose forms are at times alike.
        QTest::newRow("da, a catalogue of the test's own") << "da" << QStringLiteral(DANISH_CATALOGUE);
    }
    void countsTakeTheLanguagesPluralForms()
    {
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        QVERIFY2(kPluralCategories.count(language) && kTriesSaid.count(language) && kOthersSaid.count(language), "a new language: add it to the three tables");
        QVERIFY(ui::useCatalogue(catalogue.toStdString()));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(QString::fromStdString(ui::text(core::CountedText{"Speech", "%n tries"}, kCounts[i])), kTriesSaid.at(language)[i]);
        for (int t = 0; t < 3; ++t)
            for (int i = 0; i < 3; ++i)
                QCOMPARE(QString::fromStdString(ui::text(core::CountedText{"Speech", kOthersCounted[t]}, kOthersAt[i])), kOthersSaid.at(language)[3 * t + i]);
        // Each count in the form its category has in the catalogue: the
        // language's categories, in their order, whatever rules Qt took
        // from the catalogue's language block.
        const QString categories = kPluralCategories.at(language);
        QString present;
        for (const QChar category : kCategoryOrder)
            if (categories.contains(category)) present += category;
        for (const char* counted : {"%n tries", "%n matches", "%n seconds", "%n minutes"}) {
            const QStringList forms = numerusForms(sourceOf(language), "Speech", counted);
            QVERIFY2(forms.size() == present.size(),
                     qPrintable(QStringLiteral("%1 has %2 forms, the language %3 (%4)").arg(counted).arg(forms.size()).arg(present.size()).arg(forms.join(" | "))));
            for (int i = 0; i < 6; ++i) {
                const QString said = QString::fromStdString(ui::text(core::CountedText{"Speech", counted}, kCounts[i]));
                QString form = forms[present.indexOf(categories[i])];
                form.replace(QLatin1String("%n"), QString::number(kCounts[i]));
                QVERIFY2(said == form, qPrintable(QStringLiteral("%1: \"%2\" for %3, not \"%4\"").arg(counted, said).arg(kCounts[i]).arg(form)));
            }
        }
    }

    // Qt's own texts (the help text's menu) follow the game's language, and
    // go back to English with it.
    void qtsOwnTextsTakeTheLanguage()
    {
        QVERIFY(ui::useCatalogue(catalogueOf("de").toStdString()));
        ui::useToolkitCatalogue("/nonexistent folder of the languages test");
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Kopieren"));
        ui::useCatalogue("");
        ui::useToolkitCatalogue("/nonexistent folder of the languages test");
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Copy"));
    }

    // Help opens the language's own help file, or the English one where the
    // folder has none in the language: in the desktop's viewer, and in the
    // game's own window when no viewer starts or the viewer gives up.
    void helpShowsTheLanguagesOwnFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("viewer");   // shows it, cannot start, gives up
        for (const QString& language : kLanguages)
            for (const QString viewer : {"shows it", "cannot start", "gives up"})
                QTest::newRow(qPrintable(language + ", the viewer " + viewer)) << language << viewer;
        QTest::newRow("de in a folder with the English alone, the viewer gives up") << "de English only" << "gives up";
    }
    void helpShowsTheLanguagesOwnFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, viewer);
        QTemporaryDir englishOnly;
        QString folder = QStringLiteral(PAIRWICK_PROGRAM_FOLDER), file = folder + "/PairwickGameHelp_" + language + ".txt";
        if (language.endsWith(" English only")) {
            language = language.section(' ', 0, 0);
            folder = englishOnly.path();
            file = englishOnly.filePath("PairwickGameHelp.txt");
            QVERIFY(QFile::copy(PAIRWICK_PROGRAM_FOLDER "/PairwickGameHelp.txt", file));
        }
        QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
        h = std::make_unique<Harness>(folder.toStdString());
        ui::QtTextWindow own;
        h->helpWindow.alsoTo = &own;
        h->launcher.succeed = viewer != "cannot start";
        h->clickButton(g().cmdHelp);
        QCOMPARE(h->launcher.launches.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h->launcher.launches[0].arguments.at(0)), file);
        if (viewer == "shows it") {
            h->launcher.end(true);
            QVERIFY(h->helpWindow.shown.empty());
            return;
        }
        if (viewer == "gives up") h->launcher.end(false);
        QFile help(file);
        QVERIFY(help.open(QIODevice::ReadOnly));
        QWidget* window = ownHelpWindow();
        QVERIFY(window && window->isVisible());
        auto* text = window->findChild<QPlainTextEdit*>("helpText");
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), QString::fromUtf8(help.readAll()));
        window->close();
    }

    // The player's language as the game finds it when it starts, in the
    // program's folder (or one made for the case): the first of the
    // desktop's languages that the game has a catalogue for, whatever comes
    // before it that it has none for; English when English comes first,
    // when none is asked for, and when the one asked for is empty or cut
    // short. What the player then reads: the Start button in the language.
    void thePlayersLanguageIsTheFirstTheGameHas_data()
    {
        QTest::addColumn<QStringList>("asked");     // the environment's languages, as the desktop sets them
        QTest::addColumn<QString>("folder");        // the program's own, or one whose German is empty or cut short
        QTest::addColumn<QString>("language");      // found, empty for English
        QTest::newRow("German") << QStringList{"LANGUAGE=de"} << "built" << "de";
        QTest::newRow("Brazilian Portuguese from LANG") << QStringList{"LANG=pt_BR.UTF-8"} << "built" << "pt_BR";
        QTest::newRow("Brazilian Portuguese from LC_ALL") << QStringList{"LC_ALL=pt_BR.UTF-8"} << "built" << "pt_BR";
        QTest::newRow("Brazilian Portuguese from LANGUAGE") << QStringList{"LANGUAGE=pt_BR", "LANG=de_DE.UTF-8"} << "built" << "pt_BR";
        QTest::newRow("Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << "built" << "de";
        QTest::newRow("Swiss German before French") << QStringList{"LANGUAGE=de_CH:fr"} << "built" << "de";
        QTest::newRow("Canadian French") << QStringList{"LC_ALL=fr_CA.UTF-8"} << "built" << "fr";
        QTest::newRow("an unknown code before German") << QStringList{"LANGUAGE=xx:de"} << "built" << "de";
        QTest::newRow("unknown codes before Russian") << QStringList{"LANGUAGE=xx:yy:zz_QQ:tlh:ru"} << "built" << "ru";
        QTest::newRow("a language with no catalogue before German") << QStringList{"LANGUAGE=eo:de"} << "built" << "de";
        QTest::newRow("English before German") << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << "built" << "";
        QTest::newRow("none asked") << QStringList{} << "built" << "";
        QTest::newRow("an empty German") << QStringList{"LANGUAGE=de"} << "empty German" << "";
        QTest::newRow("an empty German before French") << QStringList{"LANGUAGE=de:fr"} << "empty German" << "fr";
        QTest::newRow("German cut short") << QStringList{"LANGUAGE=de"} << "German cut short" << "";
    }
    void thePlayersLanguageIsTheFirstTheGameHas()
    {
        QFETCH(QStringList, asked);
        QFETCH(QString, folder);
        QFETCH(QString, language);
        QString programFolder = QStringLiteral(PAIRWICK_PROGRAM_FOLDER);
        QTemporaryDir made;
        if (folder != "built") {
            programFolder = made.path();
            QVERIFY(QDir(made.path()).mkdir("translations"));
            QVERIFY(QFile::copy(catalogueOf("fr"), made.filePath("translations/pairwick_fr.qm")));
            QFile german(made.filePath("translations/pairwick_de.qm"));
            if (folder == "empty German") {
                QVERIFY(QFile::copy(EMPTY_CATALOGUE, german.fileName()));
                // Whole, and empty: it loads, with no message in it.
                QTranslator empty;
                QVERIFY(empty.load(german.fileName()));
                QVERIFY(empty.isEmpty());
            } else {
                QFile whole(catalogueOf("de"));
                QVERIFY(whole.open(QIODevice::ReadOnly) && german.open(QIODevice::WriteOnly));
                const QByteArray bytes = whole.readAll();
                german.write(bytes.left(bytes.size() / 2));
                german.close();
            }
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(variable);
        environment.insert("LANG", "C.UTF-8");
        for (const QString& variable : asked) environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(PLAYERS_LANGUAGE, {programFolder});
        QVERIFY(start.waitForFinished(60000));
        QCOMPARE(start.exitCode(), 0);
        const QStringList said = QString::fromUtf8(start.readAllStandardOutput()).split('\n');
        QCOMPARE(said.size(), 3);
        if (!language.isEmpty()) QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
        const QString startButton = QString::fromStdString(ui::text(core::Text{"Buttons", "&Start New Game"}));
        QVERIFY(language.isEmpty() == (startButton == "&Start New Game"));
        QCOMPARE(said[0], language);
        QCOMPARE(said[1], startButton);
    }

    // A new catalogue's language block names a region ("xx_YY", as
    // update_translations writes "da_DK"). Shipped as pairwick_xx.qm, its
    // language is "xx": Help opens PairwickGameHelp_xx.txt, and Qt's own
    // texts come from qtbase_xx.qm. Found at the start, in a folder whose
    // Danish the build does not ship, Danish whose block says "da_DK",
    // shipped as pairwick_da.qm, is "da".
    void aCatalogueGoesByTheCodeItShipsUnder()
    {
        QTemporaryDir made;
        QVERIFY(QDir(made.path()).mkdir("translations"));
        const QString catalogue = made.filePath("translations/pairwick_xx.qm");
        QVERIFY(QFile::copy(XX_CATALOGUE, catalogue));
        QVERIFY(QFile::copy(XX_CATALOGUE, made.filePath("translations/qtbase_xx.qm")));
        QVERIFY(QFile::copy(DANISH_CATALOGUE, made.filePath("translations/pairwick_da.qm")));
        for (const QString name : {"PairwickGameHelp.txt", "PairwickGameHelp_xx.txt", "PairwickGameHelp_xx_YY.txt"}) {
            QFile help(made.filePath(name));
            QVERIFY(help.open(QIODevice::WriteOnly) && help.write(name.toUtf8()) > 0);
        }
        QVERIFY(ui::useCatalogue(catalogue.toStdString()));
        QCOMPARE(ui::language(), std::string("xx"));
        QCOMPARE(ui::text(core::Text{"Buttons", "&Start New Game"}), std::string("&Xx Start"));
        ui::useToolkitCatalogue(made.path().toStdString());
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Xx Copy"));
        h = std::make_unique<Harness>(made.path().toStdString());
        h->clickButton(g().cmdHelp);
        QCOMPARE(h->launcher.launches.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h->launcher.launches[0].arguments.at(0)), made.filePath("PairwickGameHelp_xx.txt"));
        h->launcher.end(true);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(variable);
        environment.insert("LANG", "C.UTF-8");
        environment.insert("LANGUAGE", "da");
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(PLAYERS_LANGUAGE, {made.path()});
        QVERIFY(start.waitForFinished(60000));
        QCOMPARE(start.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(start.readAllStandardOutput()).split('\n'), (QStringList{"da", "&Start nyt spil", ""}));
    }

    // A right-to-left language sees English's window in a mirror: every
    // control at the mirrored place within its parent, box 1 at the top
    // right, the board's caption on the right, each statistics caption to
    // the right of its number and leaning towards it, and the arrow that
    // points left going on to the next box.
    void aRightToLeftWindowIsEnglishsInAMirror()
    {
        QStringList rightToLeft;
        for (const QString& language : kLanguages)
            if (QLocale(language).textDirection() == Qt::RightToLeft) rightToLeft << language;
        QVERIFY2(!rightToLeft.isEmpty(), "no right-to-left language is shipped");
        h = std::make_unique<Harness>();
        std::map<QString, QRect> english;
        for (QWidget* w : h->window()->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && w->parentWidget()->objectName() != "frameGameStats") english[w->objectName()] = w->geometry();
        QVERIFY(english.count("picBox(1)") && english.count("cmdExit") && english.count("picExpression2"));
        for (const QString& language : rightToLeft) {
            h.reset();
            QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
            h = std::make_unique<Harness>();
            for (const auto& [name, place] : english) {
                QWidget* w = h->window()->findChild<QWidget*>(name);
                const QRect mirrored = QStyle::visualRect(Qt::RightToLeft, w->parentWidget()->rect(), place);
                if (w->geometry() != mirrored)
                    fault(QStringLiteral("%1: %2 at (%3, %4), not at English's in a mirror (%5, %6)")
                              .arg(language, name).arg(w->x()).arg(w->y()).arg(mirrored.x()).arg(mirrored.y()));
            }
            const QImage window = devicePixels(h->window()->grab().toImage());
            for (const auto& [caption, number] : kStatistics) {
                auto* label = qobject_cast<QLabel*>(h->widget(caption));
                auto* value = qobject_cast<QLabel*>(h->widget(number));
                if (label->x() < value->x() + value->width())
                    fault(QStringLiteral("%1: %2 is not to the right of its number").arg(language, caption));
                const QRect ink = inkShown(label, window), valueInk = inkShown(value, window);
                if (ink.isEmpty() || ink.left() > label->width() * label->devicePixelRatioF() - 1 - ink.right())
                    fault(QStringLiteral("%1: %2's caption leans away from its number").arg(language, caption));
                if (valueInk.isEmpty() || valueInk.left() < value->width() * value->devicePixelRatioF() - 1 - valueInk.right())
                    fault(QStringLiteral("%1: %2 leans away from its caption").arg(language, number));
            }
            QWidget* frame = h->widget("frameBoxArray");
            const QRect frameInk = inkShown(frame, window, QFontMetrics(frame->font()).height() / 2 - 1);   // above its border
            if (frameInk.isEmpty() || frameInk.left() < frame->width() * frame->devicePixelRatioF() / 2)
                fault(QStringLiteral("%1: the board's caption is not on its right: its ink (%2, %3) to (%4, %5)").arg(language).arg(frameInk.left()).arg(frameInk.top()).arg(frameInk.right() + 1).arg(frameInk.bottom() + 1));
            h->clickButton(g().cmdStart);
            QWidget* first = h->widget("picBox(1)");
            first->setFocus();
            QTest::keyClick(first, Qt::Key_Left);
            if (h->focused() != "picBox(2)") fault(QStringLiteral("%1: Left from box 1 goes to %2").arg(language, QString::fromStdString(h->focused())));
            QTest::keyClick(h->widget("picBox(2)"), Qt::Key_Right);
            if (h->focused() != "picBox(1)") fault(QStringLiteral("%1: Right from box 2 goes to %2").arg(language, QString::fromStdString(h->focused())));
            // The help text, in the game's own window, stands at the right.
            ui::QtTextWindow own;
            h->helpWindow.alsoTo = &own;
            h->launcher.succeed = false;
            h->clickButton(g().cmdHelp);
            auto* text = ownHelpWindow()->findChild<QPlainTextEdit*>("helpText");
            const QImage page = text->viewport()->grab().toImage();
            QRect firstLine;
            for (int y = 0; y < QFontMetrics(text->font()).lineSpacing() * page.devicePixelRatio(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (page.pixel(x, y) != page.pixel(0, 0)) firstLine |= QRect(x, y, 1, 1);
            if (firstLine.isEmpty() || firstLine.left() < page.width() / 2)
                fault(QStringLiteral("%1: the help text's first line stands at the left, from %2 of %3").arg(language).arg(firstLine.left()).arg(page.width()));
            ownHelpWindow()->close();
        }
        report();
    }

    // The help file says "Start New Game (Alt+S)" as the window shows it.
    void theHelpFileNamesEachButtonWithItsKey_data() { theWindowInEveryState_data(); }
    void theHelpFileNamesEachButtonWithItsKey()
    {
        QFETCH(QString, language);
        if (!language.isEmpty()) QVERIFY(ui::useCatalogue(catalogueOf(language).toStdString()));
        QFile file(QStringLiteral(PAIRWICK_PROGRAM_FOLDER "/PairwickGameHelp%1.txt").arg(language.isEmpty() ? QString() : "_" + language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString help = QString::fromUtf8(file.readAll());
        for (const char* caption : {"&Start New Game", "&Pause Game", "&Resume Game", "&Change Contents", "&Abort Game", "&Help", "E&xit"}) {
            const QString shown = QString::fromStdString(ui::text(core::Text{"Buttons", caption}));
            const QString key = accessKey(shown).replace(QLatin1String("Alt+"), QString());
            const QRegularExpression line(QStringLiteral("^ *%1 +\\(Alt\\+%2\\)").arg(QRegularExpression::escape(nameOf(shown)), QRegularExpression::escape(key)),
                                          QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
            if (!line.match(help).hasMatch()) fault(QStringLiteral("no line \"%1 (Alt+%2)\"").arg(nameOf(shown), key));
        }
        report();
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
