#include "ui/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace ui {

namespace {

struct Catalogues {
    std::unique_ptr<QTranslator> language;   // the player's, when not English
    std::unique_ptr<QTranslator> english;    // English's plural forms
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
    for (const QTranslator* catalogue : {c.language.get(), c.english.get()}) {
        if (!catalogue) continue;
        const QString found = catalogue->translate(context, source, nullptr, n);
        if (!found.isEmpty()) return found;
    }
    return QString::fromUtf8(source);
}

// A truncated file either fails to load or loads as an empty catalogue.
std::unique_ptr<QTranslator> readCatalogue(const QString& path)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(path) || catalogue->isEmpty()) return nullptr;
    return catalogue;
}

QString translationsFolder(const std::string& programFolder)
{
    return QString::fromStdString(programFolder) + QStringLiteral("/translations/");
}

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
    // "de"); a code Qt does not know comes with "C", which is none.
    for (QString name : QLocale().uiLanguages()) {
        if (name == QLatin1String("C")) continue;
        if (name == QLatin1String("en") || name.startsWith(QLatin1String("en-"))) break;   // the game's own
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (auto catalogue = readCatalogue(translationsFolder(programFolder) + QStringLiteral("pairwick_") + name + QStringLiteral(".qm"))) {
            catalogues().language = std::move(catalogue);
            return language();
        }
    }
    return {};
}

std::string language()
{
    const auto& catalogue = catalogues().language;
    return catalogue ? catalogue->language().toStdString() : std::string();
}

void useToolkitCatalogue(const std::string& programFolder)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (language().empty()) return;
    const QString name = QStringLiteral("qtbase_") + QString::fromStdString(language()) + QStringLiteral(".qm");
    // On Windows Qt's catalogues travel in the game's folder; on Linux they
    // are the system's.
    for (const QString& folder : {translationsFolder(programFolder), QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/')}) {
        if ((installed = readCatalogue(folder + name))) {
            QCoreApplication::installTranslator(installed.get());
            return;
        }
    }
}

bool useCatalogue(const std::string& path)
{
    catalogues().language = readCatalogue(QString::fromStdString(path));
    return catalogues().language != nullptr;
}

} // namespace ui
