// The floor the game is held to: the emptiest window of the same make-up
// that Qt Widgets can show. One fixed 387 x 481 window with a group box,
// twenty plain child widgets, a few labels and four buttons. Its first
// button (Alt+S) starts a one-second timer that updates one label, as a
// game in progress updates its clock.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(387, 481);

    auto* board = new QGroupBox("Board", &window);
    board->setGeometry(8, 8, 373, 307);
    for (int k = 0; k < 20; ++k) {
        auto* box = new QWidget(board);
        box->setGeometry(8 + 72 * (k % 5), 16 + 72 * (k / 5), 68, 68);
        box->setAutoFillBackground(true);
    }
    auto* message = new QLabel("Message", &window);
    message->setGeometry(48, 320, 289, 32);
    auto* clock = new QLabel("0:00", &window);
    clock->setGeometry(89, 435, 63, 28);
    new QLabel("Time:", &window);

    const char* captions[] = {"&Start", "&Change", "&Help", "E&xit"};
    const QRect places[] = {{176, 360, 201, 33}, {176, 400, 201, 33}, {176, 440, 105, 33}, {288, 440, 89, 33}};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(captions[i], &window);
        buttons[i]->setGeometry(places[i]);
    }

    QTimer tick;
    int seconds = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] { clock->setText(QString("0:%1").arg(++seconds, 2, 10, QChar('0'))); });
    QObject::connect(buttons[0], &QPushButton::clicked, [&] { tick.start(1000); });
    QObject::connect(buttons[3], &QPushButton::clicked, [&] { window.close(); });

    window.show();
    return app.exec();
}
