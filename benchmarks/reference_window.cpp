// The reference for start-up time and memory: a bare toolkit window of the
// program's size with one line of text.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Korvane"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(1100, 760);
    window.show();
    return QApplication::exec();
}
