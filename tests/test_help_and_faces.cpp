// Help opens the help file in the desktop's viewer, whatever the program's
// folder is called, and says so when it cannot; faces come from the face
// files, and a bad face file changes nothing.
#include "tests/support/face_reading.h"
#include "tests/support/harness.h"
#include "ui/face_file.h"
#include "base/files.h"
#include "platform/launcher.h"
#include "ui/dialogs.h"

#include <QBuffer>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// A program folder of its own, with the named files from the build's.
QString makeFolder(const QTemporaryDir& root, const QString& name, const QStringList& files)
{
    const QString folder = root.path() + "/" + name;
    QDir().mkpath(folder);
    for (const QString& f : files)
        QFile::copy(QString::fromStdString(Harness::builtProgramFolder()) + "/" + f, folder + "/" + f);
    return folder;
}

const QStringList kFaces = {"Laugh.ico", "Smile.ico", "Flatmouth.ico", "Frown.ico"};

std::string contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

void putLittle(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// An icon file of these images, each given as what its directory entry points at.
QByteArray iconOf(const QList<QByteArray>& images)
{
    QByteArray out;
    putLittle(out, 0, 2);
    putLittle(out, 1, 2);
    putLittle(out, quint32(images.size()), 2);
    quint32 offset = quint32(6 + 16 * images.size());
    for (const QByteArray& image : images) {
        out.append(char(0)).append(char(0)).append(char(0)).append(char(0));   // 256 x 256, no palette
        putLittle(out, 1, 2);
        putLittle(out, 32, 2);
        putLittle(out, quint32(image.size()), 4);
        putLittle(out, offset, 4);
        offset += quint32(image.size());
    }
    for (const QByteArray& image : images) out.append(image);
    return out;
}

QByteArray pngOf(const QImage& image);

QByteArray firstImageOf(const QByteArray& ico)
{
    const auto at = [&](int i, int n) {
        quint32 v = 0;
        for (int b = n - 1; b >= 0; --b) v = (v << 8) | quint8(ico[i + b]);
        return v;
    };
    return ico.mid(int(at(6 + 12, 4)), int(at(6 + 8, 4)));
}

QByteArray pngOf(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    return pngOf(image);
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// While it lives, the face files' bytes are read through it, and counted
// for each file name.
class CountingFaceReads {
public:
    CountingFaceReads()
        : before_(ui::readFaceFilesWith([this](const std::string& path, std::size_t maxBytes) {
              ++reads_[QFileInfo(QString::fromStdString(path)).fileName()];
              return base::readFile(path, maxBytes);
          }))
    {
    }
    ~CountingFaceReads() { ui::readFaceFilesWith(std::move(before_)); }
    CountingFaceReads(const CountingFaceReads&) = delete;
    CountingFaceReads& operator=(const CountingFaceReads&) = delete;
    int of(const QString& file) const { return reads_.value(file); }

private:
    QHash<QString, int> reads_;
    ui::FaceFileReader before_;
};

// For as long as it lives, this thread, the one the game runs on, reads
// files as a player does: root without the capabilities that pass over a
// file's permissions. They go from the effective set only, and come back
// from the permitted set at the end. access() would still look with the
// permitted set for a real root, so the fix-up that does that goes too.
// A player without those capabilities has nothing to drop.
class ReadingAsAPlayer {
public:
    ReadingAsAPlayer()
    {
        if (::syscall(SYS_capget, &header_, before_) != 0) qFatal("capget: %s", std::strerror(errno));
        constexpr quint32 reading = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        bitsBefore_ = ::prctl(PR_GET_SECUREBITS);
        if (bitsBefore_ < 0) qFatal("PR_GET_SECUREBITS: %s", std::strerror(errno));
        if (::getuid() == 0 && (before_[0].permitted & reading) && !(bitsBefore_ & SECBIT_NO_SETUID_FIXUP)) {
            if (::prctl(PR_SET_SECUREBITS, bitsBefore_ | SECBIT_NO_SETUID_FIXUP) != 0)
                qFatal("cannot keep access() to the effective capabilities: %s", std::strerror(errno));
            bitsSet_ = true;
        }
        if (before_[0].effective & reading) {
            __user_cap_data_struct without[2] = {before_[0], before_[1]};
            without[0].effective &= ~reading;
            if (::syscall(SYS_capset, &header_, without) != 0) qFatal("capset: %s", std::strerror(errno));
            capsDropped_ = true;
        }
    }
    ~ReadingAsAPlayer()
    {
        // The securebits first, while CAP_SETPCAP is still effective.
        if (bitsSet_ && ::prctl(PR_SET_SECUREBITS, bitsBefore_) != 0)
            qFatal("cannot set the securebits back: %s", std::strerror(errno));
        if (capsDropped_ && ::syscall(SYS_capset, &header_, before_) != 0)
            qFatal("cannot raise the capabilities again: %s", std::strerror(errno));
    }
    ReadingAsAPlayer(const ReadingAsAPlayer&) = delete;
    ReadingAsAPlayer& operator=(const ReadingAsAPlayer&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before_[2]{};
    int bitsBefore_ = 0;
    bool bitsSet_ = false;
    bool capsDropped_ = false;
};

} // namespace

class HelpAndFacesTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;

private slots:
    // Whatever bytes the folder's name holds, a backslash among them (on
    // Linux an ordinary byte of a name), its files are found in it and the
    // viewer gets the help file's path as one argument.
    void theFolderMayHaveAnyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks, quotes, a semicolon, a dash") << QString::fromUtf8("odd name \"quoted\"; -x caf\u00e9");
        QTest::newRow("a backslash") << "a\\b";
        QTest::newRow("ends in a backslash") << "trailing\\";
    }
    void theFolderMayHaveAnyName()
    {
        QFETCH(QString, name);
        const QString folder = makeFolder(root, name, kFaces + QStringList{"PairwickGameHelp.txt"});
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        g.ShowFace(g.strFaceLaugh);
        QCOMPARE(h.faces(), std::string("Laugh"));
        g.ShowFace(g.strFaceFrown);
        QCOMPARE(h.faces(), std::string("Frown"));
        h.clickButton(g.cmdHelp);
        QCOMPARE(h.launcher.launches.size(), size_t(1));
        QCOMPARE(h.launcher.launches[0].program, platform::documentViewer());
        const std::vector<std::string> expected = {(folder + "/PairwickGameHelp.txt").toStdString()};
        QCOMPARE(h.launcher.launches[0].arguments, expected);
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(h.phase(), std::string("Idle"));
        // A viewer that gives up leaves the game to show that file itself.
        h.launcher.end(false);
        QCOMPARE(h.helpWindow.shown.size(), size_t(1));
        QCOMPARE(h.helpWindow.shown[0].text, contentsOf(folder + "/PairwickGameHelp.txt"));
    }

    void missingHelpFileIsReported_data()
    {
        QTest::addColumn<bool>("asDirectory");
        QTest::newRow("missing") << false;
        QTest::newRow("a directory") << true;
    }
    void missingHelpFileIsReported()
    {
        QFETCH(bool, asDirectory);
        const QString folder = makeFolder(root, asDirectory ? "help is a folder" : "no help", kFaces);
        if (asDirectory) QDir().mkpath(folder + "/PairwickGameHelp.txt");
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        h.clickButton(g.cmdStart);
        g.tmrHideContents.setEnabled(true);     // as after a miss
        h.clickButton(g.cmdHelp);
        QCOMPARE(h.launcher.launches.size(), size_t(0));
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].title, std::string("Pairwick Game"));
        QVERIFY(h.messages.shown[0].text.find("PairwickGameHelp.txt") != std::string::npos);
        // The game that Help paused stays paused; the pending blanking still runs.
        QCOMPARE(h.phase(), std::string("Paused"));
        QCOMPARE(g.lblCheerleader.caption(), std::string("<<Game Paused>>"));
        QVERIFY(g.tmrHideContents.enabled());
    }

    // No viewer to start, or one that gives up: the game shows the text in
    // its own window, and nothing else changes but the focus.
    void theGameShowsTheTextWhenNoViewerDoes_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("cannot start") << "cannot start";
        QTest::newRow("ends with a failure") << "fails";
    }
    void theGameShowsTheTextWhenNoViewerDoes()
    {
        QFETCH(QString, opener);
        const QString folder = makeFolder(root, "viewer refuses " + opener, kFaces + QStringList{"PairwickGameHelp.txt"});
        Harness h(folder.toStdString());
        h.launcher.succeed = opener != "cannot start";
        auto shown = [&] { return QList<QImage>{h.grab("frameBoxArray"), h.grab("lblCheerleader"), h.grab("picExpression1")}; };
        const QList<QImage> before = shown();
        h.clickButton(h.game->cmdHelp);
        QCOMPARE(h.launcher.launches.size(), size_t(1));
        if (opener == "fails") {
            QVERIFY(h.helpWindow.shown.empty());   // not while the opener may still show it
            h.launcher.end(false);
        }
        QCOMPARE(h.helpWindow.shown.size(), size_t(1));
        QCOMPARE(h.helpWindow.shown[0].title, std::string("Pairwick Game Help"));
        QFile help(folder + "/PairwickGameHelp.txt");
        QVERIFY(help.open(QIODevice::ReadOnly));
        QCOMPARE(h.helpWindow.shown[0].text, help.readAll().toStdString());
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(h.phase(), std::string("Idle"));
        QCOMPARE(shown(), before);
    }

    // A help file as Windows' Notepad wants it, with UTF-8's byte order
    // mark and CRLF line ends: the game's own window shows its text from
    // after the mark.
    void theGamesOwnWindowShowsAHelpFileWithItsByteOrderMark()
    {
        const QString folder = makeFolder(root, "help with a mark", kFaces);
        const QByteArray text = "Ged\xC3\xA4" "chtnisspiel\r\nZeile 2\r\n";
        writeFile(folder + "/PairwickGameHelp.txt", "\xEF\xBB\xBF" + text);
        Harness h(folder.toStdString());
        h.launcher.succeed = false;
        h.clickButton(h.game->cmdHelp);
        QCOMPARE(h.helpWindow.shown.size(), size_t(1));
        QCOMPARE(h.helpWindow.shown[0].text, text.toStdString());
    }

    // Every press of Help starts the viewer, also while one it started
    // before is still running; each is watched to its end, and one that
    // gives up leaves the text to the game.
    void everyPressStartsTheViewer()
    {
        const QString folder = makeFolder(root, "slow viewer", kFaces + QStringList{"PairwickGameHelp.txt"});
        Harness h(folder.toStdString());
        h.clickButton(h.game->cmdHelp);
        h.clickButton(h.game->cmdHelp);
        h.clickButton(h.game->cmdHelp);
        QCOMPARE(h.launcher.launches.size(), size_t(3));
        QCOMPARE(h.launcher.running.size(), size_t(3));
        h.launcher.end(true);
        QVERIFY(h.helpWindow.shown.empty());   // the viewer showed it
        h.launcher.end(false);
        h.launcher.end(false);
        QCOMPARE(h.helpWindow.shown.size(), size_t(2));
        QVERIFY(h.launcher.running.empty());
        QVERIFY(h.messages.shown.empty());
    }

    void facesComeFromTheFaceFiles_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("face");
        QTest::newRow("laugh") << "strFaceLaugh" << "Laugh";
        QTest::newRow("smile") << "strFaceSmile" << "Smile";
        QTest::newRow("flat") << "strFaceFlatmouth" << "Flatmouth";
        QTest::newRow("frown") << "strFaceFrown" << "Frown";
    }
    void facesComeFromTheFaceFiles()
    {
        QFETCH(QString, field);
        QFETCH(QString, face);
        Harness h;
        frmPairwickGame& g = *h.game;
        const std::string& file = field == "strFaceLaugh" ? g.strFaceLaugh
                                  : field == "strFaceSmile" ? g.strFaceSmile
                                  : field == "strFaceFlatmouth" ? g.strFaceFlatmouth : g.strFaceFrown;
        g.ShowFace(file);
        QCOMPARE(h.faces(), face.toStdString());
    }

    void facesAreToldApart()
    {
        Harness h;
        QList<QImage> shown;
        frmPairwickGame& g = *h.game;
        for (const std::string* f : {&g.strFaceLaugh, &g.strFaceSmile, &g.strFaceFlatmouth, &g.strFaceFrown}) {
            g.ShowFace(*f);
            shown << h.grab("picExpression1");
        }
        for (int a = 0; a < shown.size(); ++a)
            for (int b = a + 1; b < shown.size(); ++b) QVERIFY(shown[a] != shown[b]);
    }

    // A face file that changes while the game runs is shown as it is now.
    void aFaceFileIsReadAsItIsNow()
    {
        const QString folder = makeFolder(root, "changing faces", kFaces);
        const QString smile = folder + "/Smile.ico", laugh = folder + "/Laugh.ico";
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        g.ShowFace(g.strFaceSmile);
        QCOMPARE(h.faces(), std::string("Smile"));
        const QDateTime before = QFileInfo(smile).lastModified();
        QFile::remove(smile);
        QVERIFY(QFile::copy(laugh, smile));     // the same size and time: only its bytes tell
        {
            QFile f(smile);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(before, QFileDevice::FileModificationTime));
        }
        g.ShowFace(g.strFaceFlatmouth);
        g.ShowFace(g.strFaceSmile);
        QCOMPARE(h.faces(), std::string("Laugh"));
        QFile::remove(smile);
        g.ShowFace(g.strFaceFrown);
        g.ShowFace(g.strFaceSmile);               // gone: the faces stay as they were
        QCOMPARE(h.faces(), std::string("Frown"));
    }

    // Each face shown reads its file once for each face box, every time:
    // two changes, four reads, whether of one face or of two, shown by the
    // game's commands or asked for directly. The build's own face files,
    // laid before the tests ran and unchanged since, are read as often as
    // new ones.
    void everyFaceChangeReadsTheFileForEachBox_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<int>("laughReads");
        QTest::addColumn<int>("smileReads");
        QTest::addColumn<int>("frownReads");
        QTest::newRow("the same face twice") << "smile smile" << 0 << 4 << 0;
        QTest::newRow("two faces") << "laugh frown" << 2 << 0 << 2;
        QTest::newRow("a game started and paused") << "start pause" << 0 << 4 << 0;
    }
    void everyFaceChangeReadsTheFileForEachBox()
    {
        QFETCH(QString, changes);
        QFETCH(int, laughReads);
        QFETCH(int, smileReads);
        QFETCH(int, frownReads);
        Harness h;
        frmPairwickGame& g = *h.game;
        g.ShowFace(g.strFaceSmile);   // read before, as a game that has run a while has
        g.ShowFace(g.strFaceLaugh);
        g.ShowFace(g.strFaceFrown);
        const CountingFaceReads reads;
        for (const QString& change : changes.split(' ')) {
            if (change == "smile") g.ShowFace(g.strFaceSmile);
            if (change == "laugh") g.ShowFace(g.strFaceLaugh);
            if (change == "frown") g.ShowFace(g.strFaceFrown);
            if (change == "start" || change == "pause") h.clickButton(g.cmdStart);
        }
        QCOMPARE(h.phase(), std::string(changes == "start pause" ? "Paused" : "Idle"));
        QCOMPARE(reads.of("Laugh.ico"), laughReads);
        QCOMPARE(reads.of("Smile.ico"), smileReads);
        QCOMPARE(reads.of("Frown.ico"), frownReads);
        QCOMPARE(reads.of("Flatmouth.ico"), 0);
        QCOMPARE(h.faces(), std::string(changes.endsWith("frown") ? "Frown" : "Smile"));
    }

    // A face file rewritten in place, the same file and the same size, shows
    // its new picture at the next face change, even when nothing the system
    // says of it has changed: written through a shared mapping the program
    // that wrote it keeps (its page already written once before the game
    // read it, so the system has no reason to touch its times), or written
    // and its times of access and modification put back to the nanosecond.
    void aFaceFileRewrittenInPlaceShowsAtTheNextChange_data()
    {
        QTest::addColumn<QString>("rewrite");
        QTest::newRow("through a kept shared mapping") << "mapping";
        QTest::newRow("written, its times put back") << "times put back";
    }
    void aFaceFileRewrittenInPlaceShowsAtTheNextChange()
    {
        QFETCH(QString, rewrite);
        const QString folder = makeFolder(root, "rewritten faces " + rewrite, kFaces);
        const QByteArray smile = QByteArray::fromStdString(contentsOf(folder + "/Smile.ico"));
        const QByteArray laughing = QByteArray::fromStdString(contentsOf(folder + "/Laugh.ico"));
        QCOMPARE(laughing.size(), smile.size());
        const QByteArray path = QFile::encodeName(folder + "/Smile.ico");
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        void* const mapped = ::mmap(nullptr, size_t(smile.size()), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        QVERIFY(mapped != MAP_FAILED);
        const auto unmap = qScopeGuard([&] {
            ::munmap(mapped, size_t(smile.size()));
            ::close(fd);
        });
        std::memcpy(mapped, smile.constData(), size_t(smile.size()));   // its page written once, before the game reads it

        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        g.ShowFace(g.strFaceSmile);
        QCOMPARE(h.faces(), std::string("Smile"));
        struct stat before {};
        QVERIFY(::fstat(fd, &before) == 0);
        if (rewrite == "mapping") {
            std::memcpy(mapped, laughing.constData(), size_t(laughing.size()));
        } else {
            QCOMPARE(::pwrite(fd, laughing.constData(), size_t(laughing.size()), 0), ssize_t(laughing.size()));
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            QVERIFY(::futimens(fd, times) == 0);
            struct stat after {};
            QVERIFY(::fstat(fd, &after) == 0);
            QCOMPARE(after.st_size, before.st_size);
            QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
            QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        }
        g.ShowFace(g.strFaceSmile);   // the next change, to the same face
        QCOMPARE(h.faces(), std::string("Laugh"));
    }

    void badFaceFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("not a picture") << "text";
        QTest::newRow("a directory") << "directory";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("nine images") << "nine images";
        QTest::newRow("an image of 300 x 300") << "large image";
        QTest::newRow("a file of 300 KB") << "large file";
    }
    void badFaceFilesChangeNothing()
    {
        QFETCH(QString, damage);
        const QString folder = makeFolder(root, "damaged " + damage, kFaces);
        const QString frown = folder + "/Frown.ico";
        QFile::remove(frown);
        if (damage == "directory") QDir().mkpath(frown);
        if (damage == "pipe") QVERIFY(::mkfifo(QFile::encodeName(frown).constData(), 0600) == 0);
        if (damage != "missing" && damage != "directory" && damage != "pipe") {
            QFile original(QString::fromStdString(Harness::builtProgramFolder()) + "/Frown.ico");
            QVERIFY(original.open(QIODevice::ReadOnly));
            const QByteArray bytes = original.readAll();
            QFile out(frown);
            QVERIFY(out.open(QIODevice::WriteOnly));
            if (damage == "truncated") out.write(bytes.left(60));
            if (damage == "text") out.write(QByteArray("this is no picture\n").repeated(100));
            if (damage == "nine images") out.write(iconOf(QList<QByteArray>(9, firstImageOf(bytes))));
            if (damage == "large image") out.write(iconOf({pngOf(300)}));
            if (damage == "large file") out.write(bytes + QByteArray(300 * 1024, '\0'));
        }
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        g.ShowFace(g.strFaceLaugh);
        QCOMPARE(h.faces(), std::string("Laugh"));
        g.ShowFace(g.strFaceFrown);
        QCOMPARE(h.faces(), std::string("Laugh"));
        // The game goes on: a miss still shows its message.
        h.clickButton(g.cmdStart);
        QCOMPARE(g.lblCheerleader.caption(), std::string("Click on a green box."));
        QCOMPARE(h.faces(), std::string("Smile"));
        QVERIFY(h.messages.shown.empty());
    }

    // A face file at each of its limits is shown, one past it is not: the
    // frowning face, alone at the top-left of its image, in a file of so
    // many images, so large an image, or so many bytes.
    void aFaceFileAtItsLimitsIsShownAndOnePastIsNot_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fileBytes");   // 0: as long as its images make it
        QTest::addColumn<bool>("shown");
        QTest::newRow("eight images") << 8 << 32 << 32 << 0 << true;
        QTest::newRow("nine images") << 9 << 32 << 32 << 0 << false;
        QTest::newRow("256 x 256") << 1 << 256 << 256 << 0 << true;
        QTest::newRow("257 x 256") << 1 << 257 << 256 << 0 << false;
        QTest::newRow("256 x 257") << 1 << 256 << 257 << 0 << false;
        QTest::newRow("256 KB") << 1 << 32 << 32 << 256 * 1024 << true;
        QTest::newRow("256 KB and a byte") << 1 << 32 << 32 << 256 * 1024 + 1 << false;
    }
    void aFaceFileAtItsLimitsIsShownAndOnePastIsNot()
    {
        QFETCH(int, images);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fileBytes);
        QFETCH(bool, shown);
        const QString folder = makeFolder(root, QString("face at its limit %1 %2 %3 %4").arg(images).arg(width).arg(height).arg(fileBytes), kFaces);
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).drawImage(0, 0, QImageReader(QString::fromStdString(Harness::builtProgramFolder()) + "/Frown.ico").read());
        QByteArray file = iconOf(QList<QByteArray>(images, pngOf(picture)));
        if (fileBytes) {
            QVERIFY(file.size() <= fileBytes);
            file.append(QByteArray(fileBytes - file.size(), '\0'));
        }
        QFile::remove(folder + "/Frown.ico");
        writeFile(folder + "/Frown.ico", file);
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        g.ShowFace(g.strFaceLaugh);
        g.ShowFace(g.strFaceFrown);
        QCOMPARE(QString::fromStdString(h.faces()), QString(shown ? "Frown" : "Laugh"));
    }

    // Each press of Help looks at the help file as it is then: another
    // text is shown as it now reads, a file gone or unreadable is reported
    // (and handed to no viewer), and a good one after a bad one is shown
    // again. The game shows the text whole up to a megabyte; a longer one
    // up to the last line that fits, and a line that says so.
    void eachPressOfHelpFindsTheFileAsItIsNow_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("toTheViewer");
        QTest::addColumn<QString>("reported");   // the message box's words, or empty when the text is shown
        QTest::newRow("other text") << "other text" << true << "";
        QTest::newRow("a megabyte of text") << "a megabyte" << true << "";
        QTest::newRow("a megabyte and a byte") << "a megabyte and a byte" << true << "";
        QTest::newRow("removed") << "removed" << false << "is missing";
        QTest::newRow("a folder") << "a folder" << false << "is missing";
        QTest::newRow("unreadable") << "unreadable" << false << "cannot be read";
    }
    void eachPressOfHelpFindsTheFileAsItIsNow()
    {
        QFETCH(QString, replacement);
        QFETCH(bool, toTheViewer);
        QFETCH(QString, reported);
        const QString folder = makeFolder(root, "help replaced by " + replacement, kFaces + QStringList{"PairwickGameHelp.txt"});
        const QString help = folder + "/PairwickGameHelp.txt";
        Harness h(folder.toStdString());
        h.launcher.endsAtOnce = false;   // the viewer gives up: the game shows the text itself
        frmPairwickGame& g = *h.game;
        h.clickButton(g.cmdHelp);
        QCOMPARE(h.helpWindow.shown.size(), size_t(1));
        QCOMPARE(h.helpWindow.shown[0].text, contentsOf(help));

        const QByteArray megabyte = QByteArray("A line of help text.\n").repeated(50000).left(1024 * 1024);
        QFile::remove(help);
        if (replacement == "other text") writeFile(help, "Other help.\n");
        if (replacement == "a megabyte") writeFile(help, megabyte);
        if (replacement == "a megabyte and a byte") writeFile(help, megabyte + "!");
        if (replacement == "a folder") QDir().mkpath(help);
        std::optional<ReadingAsAPlayer> player;
        if (replacement == "unreadable") {
            writeFile(help, "Unreadable help.\n");
            QFile::setPermissions(help, {});
            player.emplace();   // as root too
            QFile file(help);
            QVERIFY2(::access(QFile::encodeName(help).constData(), R_OK) != 0 && !file.open(QIODevice::ReadOnly),
                     "the test can still read the file it made unreadable");
        }
        h.clickButton(g.cmdHelp);
        player.reset();
        QCOMPARE(h.launcher.launches.size(), size_t(toTheViewer ? 2 : 1));
        if (reported.isEmpty()) {
            QVERIFY(h.messages.shown.empty());
            QCOMPARE(h.helpWindow.shown.size(), size_t(2));
            std::string expected = contentsOf(help);
            if (replacement == "a megabyte and a byte")
                expected = expected.substr(0, megabyte.lastIndexOf('\n') + 1) +
                           "[The help file is longer than this window shows: the rest of it is left out.]\n";
            QCOMPARE(h.helpWindow.shown[1].text, expected);
        } else {
            QCOMPARE(h.helpWindow.shown.size(), size_t(1));
            QCOMPARE(h.messages.shown.size(), size_t(1));
            const std::string& text = h.messages.shown[0].text;
            QVERIFY2(text.find(reported.toStdString()) != std::string::npos, text.c_str());
            QVERIFY2(text.find(help.toStdString()) != std::string::npos, text.c_str());
        }

        if (replacement == "a folder") QDir(help).removeRecursively();
        QFile::remove(help);
        writeFile(help, "Help as it is now.\n");
        h.clickButton(g.cmdHelp);
        QCOMPARE(h.helpWindow.shown.back().text, std::string("Help as it is now.\n"));
    }

    // The game's own window, read at each press: it shows the file as it
    // reads then, not the text of the press before, from its first line.
    void theGamesOwnWindowShowsTheFileOfEachPress()
    {
        const QString folder = makeFolder(root, "help read twice", kFaces + QStringList{"PairwickGameHelp.txt"});
        const QString help = folder + "/PairwickGameHelp.txt";
        Harness h(folder.toStdString());
        ui::QtTextWindow own;
        h.helpWindow.alsoTo = &own;
        h.launcher.succeed = false;   // no viewer starts
        const auto shown = [] {
            QWidget* window = ownHelpWindow();
            return window && window->isVisible() ? window->findChild<QPlainTextEdit*>("helpText") : nullptr;
        };
        h.clickButton(h.game->cmdHelp);
        QVERIFY(shown());
        QCOMPARE(shown()->toPlainText().toStdString(), contentsOf(help));
        QTest::keyClick(shown(), Qt::Key_PageDown);
        QFile::remove(help);
        writeFile(help, "THE BOARD\nAs the help reads now.\n");
        h.clickButton(h.game->cmdHelp);
        QVERIFY(shown());
        QCOMPARE(shown()->toPlainText(), QString("THE BOARD\nAs the help reads now.\n"));
        QCOMPARE(shown()->textCursor().blockNumber(), 0);
    }

    // The viewer gives up only once the player has resumed the game, and
    // the file has gone meanwhile: the box comes with the game paused, as
    // Help pauses it, and no time is counted while it is open.
    void aBoxThatComesDuringPlayPausesTheGame()
    {
        const QString folder = makeFolder(root, "help gone during play", kFaces + QStringList{"PairwickGameHelp.txt"});
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        std::string phaseWhileOpen;
        h.messages.whileOpen = [&](const std::string&) {
            phaseWhileOpen = h.phase();
            h.advance(5000);
        };
        h.clickButton(g.cmdStart);
        h.clickButton(g.cmdHelp);
        h.clickButton(g.cmdStart);   // Resume Game
        h.advance(2000);
        QFile::remove(folder + "/PairwickGameHelp.txt");
        h.launcher.end(false);
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(phaseWhileOpen, std::string("Paused"));
        QCOMPARE(h.phase(), std::string("Paused"));
        QCOMPARE(g.lblGameTime.caption(), std::string("0:02"));
        QCOMPARE(g.lblCheerleader.caption(), std::string("<<Game Paused>>"));
    }

    // Help's word on a missing file comes during the pause, with the tenth
    // pair about to go: the won game waits until the box is closed, and
    // its rating never opens on top of it.
    void noMessageBoxOpensOverAnother()
    {
        const QString folder = makeFolder(root, "no help, tenth pair", kFaces);
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        int open = 0, most = 0;
        h.messages.whileOpen = [&](const std::string&) {
            most = std::max(most, ++open);
            h.advance(5000);   // the player reads it for a while
            --open;
        };
        h.clickButton(g.cmdStart);
        for (int pair = 1; pair <= 10; ++pair) {
            const auto [a, b] = h.boxesOf(pair);
            h.clickBox(a);
            h.clickBox(b);
            if (pair < 10) h.advance(600);
        }
        h.advance(100);
        h.clickButton(g.cmdHelp);   // 400 ms before the pair goes, 900 before the finish
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QVERIFY(h.messages.shown[0].text.find("is missing") != std::string::npos);
        QCOMPARE(h.phase(), std::string("Paused"));   // five seconds went by behind the box
        h.advance(899);
        QCOMPARE(h.phase(), std::string("Paused"));
        h.advance(1);
        QCOMPARE(h.phase(), std::string("Game over"));
        QCOMPARE(h.messages.shown.size(), size_t(2));
        QCOMPARE(h.messages.shown[1].text, std::string("You deserve an A!"));
        QCOMPARE(most, 1);
    }

    // A second press of Help finds the file gone while the viewer of the
    // first is still at work, and the viewer gives up while that box is
    // open: its own box opens over the first, and the won game the pause
    // held still waits for the last of them to close.
    void nothingRunsUntilTheLastBoxCloses()
    {
        const QString folder = makeFolder(root, "help gone, viewer gives up", kFaces + QStringList{"PairwickGameHelp.txt"});
        Harness h(folder.toStdString());
        frmPairwickGame& g = *h.game;
        h.messages.whileOpen = [&](const std::string& text) {
            if (text.find("is missing") != std::string::npos) h.launcher.end(false);
            h.advance(5000);
        };
        h.clickButton(g.cmdStart);
        for (int pair = 1; pair <= 10; ++pair) {
            const auto [a, b] = h.boxesOf(pair);
            h.clickBox(a);
            h.clickBox(b);
            if (pair < 10) h.advance(600);
        }
        h.advance(100);
        h.clickButton(g.cmdHelp);   // the viewer starts, the game pauses
        QFile::remove(folder + "/PairwickGameHelp.txt");
        h.clickButton(g.cmdHelp);
        QCOMPARE(h.messages.shown.size(), size_t(2));
        QVERIFY(h.messages.shown[0].text.find("is missing") != std::string::npos);
        QVERIFY(h.messages.shown[1].text.find("cannot be read") != std::string::npos);
        QCOMPARE(h.phase(), std::string("Paused"));
        QVERIFY(g.picBox(h.boxesOf(10).first).visible());   // the tenth pair not yet taken off
        h.advance(900);
        QCOMPARE(h.phase(), std::string("Game over"));
        QCOMPARE(h.messages.shown.size(), size_t(3));
        QCOMPARE(h.messages.shown[2].text, std::string("You deserve an A!"));
    }

    // With no folder to look in, the game looks nowhere else: no face
    // changes, and Help says why it shows nothing.
    void anUnknownFolderHoldsNoFiles()
    {
        Harness h("");
        frmPairwickGame& g = *h.game;
        g.ShowFace(g.strFaceFrown);
        QCOMPARE(h.faces(), std::string("Smile"));   // the built-in face
        h.clickButton(g.cmdHelp);
        QVERIFY(h.launcher.launches.empty());
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].text, std::string("The help file PairwickGameHelp.txt cannot be found: the game's own folder is unknown."));
    }
};

QTEST_MAIN(HelpAndFacesTest)
#include "test_help_and_faces.moc"
