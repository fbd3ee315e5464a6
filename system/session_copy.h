// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace qtx {

// One copy of the program a user runs in one desktop session. The first copy to
// start holds the session's place while it lives; a later copy finds the place
// taken, brings the first copy's window to the front and ends, before it touches
// the reader or shows a window of its own.
class SessionCopy : public QObject {
    Q_OBJECT
public:
    // program: the program's name, which the place is named after.
    explicit SessionCopy(const QString& program, QObject* parent = nullptr);
    ~SessionCopy() override;

    bool isFirst() const;
    // The first copy's window, as the system names it, for a later copy to find.
    void setWindow(quintptr window);
    // A later copy: brings the first copy's window forward, or asks it to come
    // forward. False when the first copy could not be reached.
    bool bringFirstForward();

Q_SIGNALS:
    // A later copy asked the first copy's window to come to the front.
    void forwardAsked();

private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
};

// The place's name for the user and the desktop session the program runs in.
QString SessionCopyName(const QString& program);

} // namespace qtx
