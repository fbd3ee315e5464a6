// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A logind "sleep:idle" inhibitor: logind holds sleep off for as long as the
// file descriptor it hands out stays open anywhere.
#include "system/keep_awake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

namespace qtx {

namespace {

// logind answers at once; a bus that does not must not hold up the Start button for long.
constexpr int InhibitReplyTimeoutMs = 2000;

class LogindInhibitor final : public AwakeHold {
public:
    explicit LogindInhibitor(int descriptor) : descriptor_(descriptor) {}
    ~LogindInhibitor() override { ::close(descriptor_); }
    LogindInhibitor(const LogindInhibitor&) = delete;
    LogindInhibitor& operator=(const LogindInhibitor&) = delete;

private:
    int descriptor_;
};

} // namespace

std::unique_ptr<AwakeHold> KeepComputerAwake(const std::string& why)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return nullptr;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("QTX basic") << QString::fromStdString(why)
         << QStringLiteral("block");
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, InhibitReplyTimeoutMs);
    if (!reply.isValid() || !reply.value().isValid())
        return nullptr;
    // Our own copy, closed on exec, so that only the hold decides when it goes.
    const int descriptor = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        return nullptr;
    return std::make_unique<LogindInhibitor>(descriptor);
}

} // namespace qtx
