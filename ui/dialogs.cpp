#include "ui/dialogs.h"

#include "ui/texts.h"

#include <QApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace ui {

void QtMessagePresenter::show(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // One OK button with no icon on it, whatever the style would add.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
    // The text can be selected and copied, a folder's path among it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

// --- The help window ---

namespace {

// The desktop's fixed font, for the help text's tables. Some desktop
// settings name a proportional one (qt6ct does when none is chosen); then
// the system's monospace face stands in, at the same size.
QFont fixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch()) return font;
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace

QtTextWindow::QtTextWindow() = default;
QtTextWindow::~QtTextWindow() = default;

void QtTextWindow::show(const std::string& title, const std::string& text)
{
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        window_->setObjectName(QStringLiteral("helpWindow"));
        auto* layout = new QVBoxLayout(window_.get());
        auto* view = new QPlainTextEdit(window_.get());
        view->setObjectName(QStringLiteral("helpText"));
        view->setReadOnly(true);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        if (view->isRightToLeft()) {
            // Unwrapped, a line has no width to stand at the right of: a
            // text read from the right is wrapped at the window's width,
            // and its lines stand at the right.
            view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            QTextOption lines = view->document()->defaultTextOption();
            lines.setTextDirection(Qt::RightToLeft);
            lines.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
            view->document()->setDefaultTextOption(lines);
        }
        view->setFont(fixedFont());
        // Read like a document: a caret the arrows move, line by line, and a
        // screen reader follows; the text can be selected, but not changed.
        view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        auto* close = new QPushButton(QString::fromStdString(ui::text(GAME_TEXT("Help", "&Close"))), window_.get());
        QObject::connect(close, &QPushButton::clicked, window_.get(), &QWidget::close);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
        QObject::connect(escape, &QShortcut::activated, window_.get(), &QWidget::close);
        layout->addWidget(view);
        layout->addWidget(close, 0, Qt::AlignRight);
        const QFontMetrics metrics(view->font());
        window_->resize(metrics.horizontalAdvance(QLatin1Char('x')) * 80 + 60, metrics.lineSpacing() * 30 + 80);
    }
    window_->setWindowTitle(QString::fromStdString(title));
    auto* view = window_->findChild<QPlainTextEdit*>();
    view->setPlainText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    window_->show();
    window_->raise();
    window_->activateWindow();
    view->setFocus();   // the text, not the Close button, is what the window is for
}

} // namespace ui
