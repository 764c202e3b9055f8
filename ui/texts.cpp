#include "ui/texts.h"

#include <QString>
#include <QTranslator>

#include <deque>
#include <memory>

namespace ui {

namespace {

// The catalogues asked, first to last; English's plural forms always last.
std::deque<std::unique_ptr<QTranslator>>& catalogues()
{
    static std::deque<std::unique_ptr<QTranslator>> all = [] {
        std::deque<std::unique_ptr<QTranslator>> list;
        // Built into the program: missing, it is a build's fault, and the
        // game goes on with its counts as written ("%n tries").
        auto english = std::make_unique<QTranslator>();
        if (english->load(QStringLiteral(":/i18n/pairwick_en.qm"))) list.push_back(std::move(english));
        else qWarning("Pairwick Game: the English plural forms are missing from the program");
        return list;
    }();
    return all;
}

QString lookUp(const char* context, const char* source, int n)
{
    for (const auto& catalogue : catalogues()) {
        const QString found = catalogue->translate(context, source, nullptr, n);
        if (!found.isEmpty()) return found;
    }
    return QString::fromUtf8(source);
}

} // namespace

std::string text(core::Text t) { return lookUp(t.context, t.source, -1).toStdString(); }

std::string text(core::CountedText t, int n)
{
    return lookUp(t.context, t.source, n).replace(QLatin1String("%n"), QString::number(n)).toStdString();
}

bool putCatalogueFirst(const std::string& path)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QString::fromStdString(path))) return false;
    catalogues().push_front(std::move(catalogue));
    return true;
}

} // namespace ui
