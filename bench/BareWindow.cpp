// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The yardstick for the start-up figure: a bare Qt Widgets window of the main window's size, titled "Main".
// With KELVORY_TRACE=1 it writes "kelvory-trace painted wall=MS mono=MS" to standard error once its first
// paint is done, as the program does for its list.

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Window : public QWidget
{
  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_painted || qEnvironmentVariableIntValue("KELVORY_TRACE") != 1)
            return;
        m_painted = true;
        QElapsedTimer mono;
        mono.start();
        std::fprintf(stderr, "kelvory-trace painted wall=%lld mono=%lld\n",
                     static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                     static_cast<long long>(mono.msecsSinceReference()));
        std::fflush(stderr);
    }

  private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("Main"));
    window.resize(472, 290);
    window.show();
    return QApplication::exec();
}
