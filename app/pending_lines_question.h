// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QCoreApplication>
#include <QMessageBox>

#include <cstddef>
#include <functional>
#include <utility>

class QString;
class QWidget;

namespace qtx {

// The main window's questions about the permanent reader's lines that are not yet
// in the result file: on close, whether to write them (Save), close without them
// (Discard) or keep the window open (Cancel); the warning that they could not
// be written; and the warning that a result file chosen cannot take them. Tests answer instead of the
// operator; by default the box is shown.
class PendingLinesQuestion {
    Q_DECLARE_TR_FUNCTIONS(PendingLinesQuestion)
public:
    using OperatorAnswer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;

    // The boxes are window's, under its title.
    explicit PendingLinesQuestion(QWidget& window);

    void setOperatorAnswer(OperatorAnswer answer) { operatorAnswer_ = std::move(answer); }

    // file is the chosen result file, empty when there is none yet.
    QMessageBox::StandardButton ask(std::size_t count, const QString& file);
    void warnNotWritten(const QString& file);
    // refusal says why the file chosen cannot be the result file.
    void warnRefused(const QString& refusal);

private:
    QMessageBox::StandardButton answerOf(QMessageBox& box);

    QWidget& window_;
    OperatorAnswer operatorAnswer_;
};

} // namespace qtx
