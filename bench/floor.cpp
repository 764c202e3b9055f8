// The floor the game is held to: what Qt Widgets cost for a window that
// draws what the game's first frame draws, with none of the game's own
// work. One fixed 387 x 481 window in the game's colours and fonts: the
// board's frame with twenty boxes, each with its digit of the ordered board
// in 36-point Arial; the message line between two faces, one 32 x 32
// picture painted once with QPainter and shown in both; the statistics; and
// four coloured buttons, each where the game has it. Alt+S starts a
// one-second timer that updates the clock label, as a game in progress
// does; a click on a box repaints it in another colour, as a pick uncovers
// a box.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

QFont arial(int pixels, bool bold)
{
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setBack(QWidget* w, QColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A frame with an etched border and a caption, painted as the game paints its own.
class Frame : public QWidget {
public:
    Frame(QWidget* parent, QString caption, QColor back) : QWidget(parent), caption_(std::move(caption)), back_(back)
    {
        setFont(arial(13, true));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), back_);
        const int top = fontMetrics().height() / 2;
        const QRect r = rect().adjusted(0, top, -1, -1);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawRect(r.adjusted(1, 1, 0, 0));
        if (!caption_.isEmpty()) {
            const QRect text(8, 0, fontMetrics().horizontalAdvance(caption_) + 4, fontMetrics().height());
            p.fillRect(text, back_);
            p.setPen(QColor(86, 0, 164));
            p.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
        }
    }

private:
    QString caption_;
    QColor back_;
};

// A box: light green with a black border and its digit in navy, as the
// ordered board shows it; a click turns it another colour.
class Box : public QWidget {
public:
    Box(QWidget* parent, int digit) : QWidget(parent), digit_(QString(" %1").arg(digit))
    {
        setFont(arial(48, false));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), uncovered_ ? QColor(255, 255, 255) : QColor(192, 255, 192));
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QColor(0, 0, 128));
        p.drawText(1, 1 + fontMetrics().ascent(), digit_);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        uncovered_ = !uncovered_;
        update();
    }

private:
    QString digit_;
    bool uncovered_ = false;
};

// A yellow face with a black outline, two eyes and a smile, on the message
// line's back colour.
QPixmap face()
{
    QPixmap picture(32, 32);
    picture.fill(QColor(255, 247, 206));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(1, 1, 29, 29);
    p.setBrush(Qt::black);
    p.drawEllipse(10, 9, 3, 6);
    p.drawEllipse(19, 9, 3, 6);
    p.setBrush(Qt::NoBrush);
    p.drawArc(8, 10, 16, 14, 200 * 16, 140 * 16);
    return picture;
}

QLabel* label(QWidget* parent, const char* text, QRect at, int pixels, QColor fore, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    l->setFont(arial(pixels, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, fore);
    l->setPalette(p);
    l->setAlignment(align | Qt::AlignTop);
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(387, 481);
    setBack(&window, QColor(255, 224, 192));

    auto* board = new Frame(&window, "Match Digits", QColor(255, 255, 192));
    board->setGeometry(8, 8, 373, 307);
    for (int k = 0; k < 20; ++k) {
        auto* box = new Box(board, k % 10);
        box->setGeometry(8 + 72 * (k % 5), 16 + 72 * (k / 5), 68, 68);
    }
    const QPixmap smile = face();
    for (int x : {8, 344}) {
        auto* place = new QLabel(&window);
        place->setGeometry(x, 320, 32, 32);
        place->setPixmap(smile);
    }
    QLabel* message = label(&window, "Pairwick Game", {48, 320, 289, 32}, 24, QColor(0, 0, 255), Qt::AlignHCenter);
    setBack(message, QColor(255, 247, 206));

    auto* stats = new Frame(&window, "", QColor(255, 224, 192));
    stats->setGeometry(8, 355, 161, 118);
    const QColor purple(86, 0, 164), valueFore(0, 36, 162), valueBack(238, 255, 187);
    label(stats, "Matches:", {8, 16, 105, 25}, 24, purple, Qt::AlignRight);
    label(stats, "Tries:", {34, 48, 65, 25}, 24, purple, Qt::AlignRight);
    label(stats, "Time:", {15, 80, 65, 25}, 24, purple, Qt::AlignRight);
    QLabel* values[3] = {label(stats, "0", {122, 16, 30, 28}, 24, valueFore, Qt::AlignLeft),
                         label(stats, "0", {109, 48, 43, 28}, 24, valueFore, Qt::AlignLeft),
                         label(stats, "0:00", {89, 80, 63, 28}, 24, valueFore, Qt::AlignLeft)};
    for (QLabel* v : values) setBack(v, valueBack);

    const char* captions[] = {"&Start New Game", "&Change Contents", "&Help", "E&xit"};
    const QRect places[] = {{176, 360, 201, 33}, {176, 400, 201, 33}, {176, 440, 105, 33}, {288, 440, 89, 33}};
    const QColor backs[] = {{208, 208, 255}, {252, 185, 255}, {163, 228, 198}, {215, 221, 138}};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(captions[i], &window);
        buttons[i]->setGeometry(places[i]);
        buttons[i]->setFont(arial(16, true));
        setBack(buttons[i], backs[i]);
    }

    QTimer tick;
    int seconds = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++seconds;
        values[2]->setText(QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0')));
    });
    QObject::connect(buttons[0], &QPushButton::clicked, [&] { tick.start(1000); });
    QObject::connect(buttons[3], &QPushButton::clicked, [&] { window.close(); });

    window.show();
    return app.exec();
}
