// A damaged catalogue never reaches the toolkit: a catalogue whose lengths
// or places point outside its bytes is refused, and the game speaks
// English, as it does with no catalogue. Qt itself checks only the blocks
// of a catalogue as it loads one; such a catalogue loads, and looking a
// text up in it reads outside it (a crash at start, in the shipped German
// with one length changed). Every catalogue the game ships, and Qt's own,
// pass the check.
#include "base/catalogue_check.h"
#include "ui/texts.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <functional>
#include <optional>

namespace {

const char kGerman[] = PAIRWICK_PROGRAM_FOLDER "/translations/pairwick_de.qm";
// A text shown as the window opens, which the damage below is done to.
const core::Text kDamagedText = GAME_TEXT("Buttons", "&Start New Game");

std::uint32_t read32(const QByteArray& b, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return std::uint32_t(quint8(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

void write32(QByteArray& b, qsizetype at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) b[at + i] = char(value >> (24 - 8 * i));
}

QByteArray block(char tag, const QByteArray& data)
{
    QByteArray b(5, '\0');
    b[0] = tag;
    write32(b, 1, std::uint32_t(data.size()));
    return b + data;
}

// Where things stand in a catalogue as lrelease writes it: the blocks after
// the 16 bytes of magic, and the fields of the damaged text's message.
struct Layout {
    qsizetype hashes = -1, hashesSize = 0, messages = -1, messagesSize = 0;
    qsizetype translation = -1;   // the damaged text's first translation: its length
    qsizetype sourceText = -1;    // its source text: its length
};

Layout layoutOf(const QByteArray& qm)
{
    Layout layout;
    for (qsizetype at = 16; at + 5 <= qm.size();) {
        const char tag = qm[at];
        const qsizetype size = read32(qm, at + 1);
        if (tag == 0x42) {
            layout.hashes = at + 5;
            layout.hashesSize = size;
        } else if (tag == 0x69) {
            layout.messages = at + 5;
            layout.messagesSize = size;
        }
        at += 5 + size;
    }
    // Each message: translations (3), a comment (8), its source (6), its context (7), an end (1).
    const qsizetype end = layout.messages + layout.messagesSize;
    for (qsizetype at = layout.messages; at < end;) {
        qsizetype translation = -1, sourceText = -1;
        QByteArray source, context;
        for (char field; at < end && (field = qm[at++]) != 1;) {
            const qsizetype size = read32(qm, at);
            if (field == 3 && translation < 0) translation = at;
            if (field == 6) {
                sourceText = at;
                source = qm.mid(at + 4, size);
            }
            if (field == 7) context = qm.mid(at + 4, size);
            at += 4 + size;
        }
        if (source == kDamagedText.source && context == kDamagedText.context) {
            layout.translation = translation;
            layout.sourceText = sourceText;
        }
    }
    return layout;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool sound(const QByteArray& qm) { return base::isSoundCatalogue(std::string_view(qm.constData(), std::size_t(qm.size()))); }

using Damage = std::function<void(QByteArray&, const Layout&)>;

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestCatalogues : public QObject {
    Q_OBJECT

    QByteArray german;
    Layout layout;
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        german = readAll(kGerman);
        QVERIFY2(!german.isEmpty(), kGerman);
        layout = layoutOf(german);
        QVERIFY(layout.hashes > 0 && layout.messages > 0 && layout.translation > 0 && layout.sourceText > 0);
    }

    void cleanup() { ui::useCatalogue(""); }

    void shippedCataloguesPassTheCheck_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& name : QDir(PAIRWICK_PROGRAM_FOLDER "/translations").entryList({"*.qm"}))
            QTest::newRow(qPrintable(name)) << PAIRWICK_PROGRAM_FOLDER "/translations/" + name;
        const QString qts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const QString& name : QDir(qts).entryList({"qtbase_*.qm"})) QTest::newRow(qPrintable(name)) << qts + "/" + name;
    }
    void shippedCataloguesPassTheCheck()
    {
        QFETCH(QString, path);
        const QByteArray qm = readAll(path);
        QVERIFY(!qm.isEmpty());
        QVERIFY(sound(qm));
    }

    void damagedCatalogueGivesEnglish_data()
    {
        QTest::addColumn<Damage>("damage");
        const auto translationLength = [](std::uint32_t length) {
            return Damage([length](QByteArray& qm, const Layout& l) { write32(qm, l.translation, length); });
        };
        QTest::newRow("a translation 2 GB long") << translationLength(0x80000000u);
        QTest::newRow("a translation of a negative length") << translationLength(0xfffffff0u);
        QTest::newRow("a translation a character past the messages")
            << Damage([](QByteArray& qm, const Layout& l) {
                   write32(qm, l.translation, std::uint32_t(l.messages + l.messagesSize - (l.translation + 4) + 2));
               });
        QTest::newRow("a source text past the messages")
            << Damage([](QByteArray& qm, const Layout& l) { write32(qm, l.sourceText, 0x7ffffff0u); });
        QTest::newRow("a message placed past the messages")
            << Damage([](QByteArray& qm, const Layout& l) {
                   for (qsizetype at = l.hashes; at < l.hashes + l.hashesSize; at += 8)
                       write32(qm, at + 4, std::uint32_t(l.messagesSize + 64));
               });
        QTest::newRow("a message cut short by the end of the messages")
            << Damage([](QByteArray& qm, const Layout& l) {
                   qm[l.messages + l.messagesSize - 1] = 3;   // a translation's field, its length outside
                   for (qsizetype at = l.hashes; at < l.hashes + l.hashesSize; at += 8)
                       write32(qm, at + 4, std::uint32_t(l.messagesSize - 1));
               });
        QTest::newRow("a table of hashes with half an entry")
            << Damage([](QByteArray& qm, const Layout& l) { qm += block(0x42, qm.mid(l.hashes, l.hashesSize - 4)); });
        QTest::newRow("a table of contexts with no buckets")
            << Damage([](QByteArray& qm, const Layout&) { qm += block(0x2f, QByteArray(2, '\0')); });
        QTest::newRow("a context name past its table")
            << Damage([](QByteArray& qm, const Layout&) { qm += block(0x2f, QByteArray::fromHex("0001" "0001" "00" "00" "ff" "41")); });
        QTest::newRow("another catalogue to read with it")
            << Damage([](QByteArray& qm, const Layout&) {
                   QByteArray name = QByteArray::fromHex("0000000e") + QByteArray("\0/\0e\0t\0c\0/\0x\0", 14);
                   qm += block(char(0x96), name);
               });
    }
    void damagedCatalogueGivesEnglish()
    {
        QFETCH(Damage, damage);
        QByteArray qm = german;
        damage(qm, layout);
        QVERIFY(!sound(qm));
        const QString path = folder.filePath("pairwick_de.qm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(qm) == qm.size());
        file.close();
        QVERIFY(!ui::useCatalogue(path.toStdString()));
        QCOMPARE(ui::language(), std::string());
        QCOMPARE(ui::text(kDamagedText), std::string("&Start New Game"));
        QCOMPARE(ui::text(GAME_COUNTED("Speech", "%n tries"), 2), std::string("2 tries"));
    }

    // The damage above, done to a copy, is all that makes the difference:
    // the same bytes undamaged speak German.
    void undamagedCopySpeaksGerman()
    {
        const QString path = folder.filePath("pairwick_de.qm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(german) == german.size());
        file.close();
        QVERIFY(ui::useCatalogue(path.toStdString()));
        QCOMPARE(ui::language(), std::string("de"));
        QCOMPARE(QString::fromStdString(ui::text(kDamagedText)), QStringLiteral("&Neues Spiel"));
    }
};

QTEST_APPLESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
