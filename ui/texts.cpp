#include "ui/texts.h"

#include "base/catalogue_check.h"
#include "base/files.h"
#include "ui/direction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace ui {

namespace {

// A catalogue read from a file: the translator reads its bytes where they lie.
// Its language is the code the game ships it under, the one in its file's
// name ("pairwick_sv.qm" is "sv"), whatever its own language block says: a
// new catalogue's block often carries the translator's region ("sv_SE"),
// which would send Help and Qt's own catalogue after files of that name.
struct FileCatalogue : QTranslator {
    std::string bytes;
    std::string code;
};

struct Catalogues {
    std::unique_ptr<FileCatalogue> language;   // the player's, when not English
    std::unique_ptr<QTranslator> english;      // English's plural forms
};

Catalogues& catalogues()
{
    static Catalogues all = [] {
        Catalogues c;
        // Built into the program: missing, it is a build's fault, and the
        // game goes on with its counts as written ("%n tries").
        c.english = std::make_unique<QTranslator>();
        if (!c.english->load(QStringLiteral(":/i18n/pairwick_en.qm"))) {
            qWarning("Pairwick Game: the English plural forms are missing from the program");
            c.english.reset();
        }
        return c;
    }();
    return all;
}

QString lookUp(const char* context, const char* source, int n)
{
    const Catalogues& c = catalogues();
    const QTranslator* const inTurn[] = {c.language.get(), c.english.get()};
    for (const QTranslator* catalogue : inTurn) {
        if (!catalogue) continue;
        const QString found = catalogue->translate(context, source, nullptr, n);
        if (!found.isEmpty()) return found;
    }
    return QString::fromUtf8(source);
}

// Read by the game itself, as every file of its folder is, so that a folder
// whose name is no UTF-8, or is longer than the system's longest path, is no
// hindrance. A cut-short file either fails to load or loads empty; a damaged
// one, whose lengths point outside it, is refused before Qt reads it.
std::unique_ptr<FileCatalogue> readCatalogue(const std::string& path, std::string code)
{
    constexpr std::size_t kLargest = 4 * 1024 * 1024;   // a catalogue is some KB; Qt's own 200
    std::optional<std::string> bytes = base::readFile(path, kLargest);
    if (!bytes || !base::isSoundCatalogue(*bytes)) return nullptr;
    auto catalogue = std::make_unique<FileCatalogue>();
    catalogue->bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const uchar*>(catalogue->bytes.data());
    if (!catalogue->load(data, static_cast<int>(catalogue->bytes.size())) || catalogue->isEmpty()) return nullptr;
    catalogue->code = std::move(code);
    return catalogue;
}

// "de" of ".../pairwick_de.qm", "pt_BR" of "pairwick_pt_BR.qm"; empty for a
// file named otherwise.
std::string codeInName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string prefix = "pairwick_", suffix = ".qm";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

std::string translationsFolder(const std::string& programFolder) { return base::pathInFolder(programFolder, "\\translations\\"); }

} // namespace

std::string text(core::Text t) { return lookUp(t.context, t.source, -1).toStdString(); }

std::string text(core::CountedText t, int n)
{
    return lookUp(t.context, t.source, n).replace(QLatin1String("%n"), QString::number(n)).toStdString();
}

std::string usePlayersLanguage(const std::string& programFolder)
{
    if (programFolder.empty()) return {};
    // Each language comes with its longer forms ("de-DE", "de-Latn-DE",
    // "de"), but one asked with its region with those alone ("de-AT",
    // "de-Latn-AT"): the language itself is tried after each. A code Qt
    // does not know comes with "C", which is none.
    for (QString name : QLocale().uiLanguages()) {
        if (name == QLatin1String("C")) continue;
        if (name == QLatin1String("en") || name.startsWith(QLatin1String("en-"))) break;   // the game's own
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const QString& tried : {name, name.section(QLatin1Char('_'), 0, 0)})
            if (auto catalogue = readCatalogue(translationsFolder(programFolder) + "pairwick_" + tried.toStdString() + ".qm", tried.toStdString())) {
                catalogues().language = std::move(catalogue);
                useDirectionOf(language());
                return language();
            }
    }
    useDirectionOf({});
    return {};
}

std::string language()
{
    const auto& catalogue = catalogues().language;
    return catalogue ? catalogue->code : std::string();
}

void useToolkitCatalogue(const std::string& programFolder)
{
    static std::unique_ptr<FileCatalogue> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (language().empty()) return;
    const std::string name = "qtbase_" + language() + ".qm";
    // On Windows Qt's catalogues travel in the game's folder; on Linux they
    // are the system's.
    const std::string qts = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString() + "/";
    for (const std::string& folder : {translationsFolder(programFolder), qts}) {
        if (folder.empty()) continue;   // the game's folder unknown
        if ((installed = readCatalogue(folder + name, language()))) {
            QCoreApplication::installTranslator(installed.get());
            return;
        }
    }
}

bool useCatalogue(const std::string& path)
{
    // A test's own catalogue, named otherwise, goes by its language block.
    catalogues().language = readCatalogue(path, codeInName(path));
    auto& catalogue = catalogues().language;
    if (catalogue && catalogue->code.empty()) catalogue->code = catalogue->language().toStdString();
    useDirectionOf(language());
    return catalogues().language != nullptr;
}

} // namespace ui
