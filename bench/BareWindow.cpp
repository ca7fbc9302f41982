// The yardstick for the start-up figure: a bare Qt Widgets window of the main window's size, titled "Main".

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Main"));
    window.resize(472, 290);
    window.show();
    return QApplication::exec();
}
