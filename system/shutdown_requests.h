#pragma once

#include <QObject>

#include <memory>

// Tells the program, on its event loop, that the system asks it to end (on Linux
// and the BSDs: SIGTERM, SIGINT or SIGHUP, as at log-out, shutdown or kill), so
// that it can save what it must before it goes. One instance a program.
class ShutdownRequests : public QObject {
    Q_OBJECT
public:
    explicit ShutdownRequests(QObject* parent = nullptr);
    ~ShutdownRequests() override;

Q_SIGNALS:
    void requested();

private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
};
