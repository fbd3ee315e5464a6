#include "exception_display.h"

#include <QMessageBox>

#include <exception>

QtxApplication::QtxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtxApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

void ShowException(const QString& message)
{
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
}
