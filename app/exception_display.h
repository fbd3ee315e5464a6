#pragma once

#include <QApplication>

class QString;

// Shows the message of an error that escaped an event handler and carries on with
// the next event, so one failing handler never takes the desk's tool down.
class QtxApplication : public QApplication {
public:
    QtxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

void ShowException(const QString& message);
