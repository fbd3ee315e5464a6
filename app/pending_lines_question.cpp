// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "pending_lines_question.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace qtx {

namespace {

// Qt names the questions' other buttons itself; named here so that the program's
// translations carry them also in the languages Qt has none for.
[[maybe_unused]] constexpr const char* ButtonTexts[] = {QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
                                                        QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")};

} // namespace

PendingLinesQuestion::PendingLinesQuestion(QWidget& window) : window_(window) {}

// Returns Save, Discard or Cancel for the caller to act on; nothing is written or closed here.
QMessageBox::StandardButton PendingLinesQuestion::ask(std::size_t count, const QString& file)
{
    const QString where =
        file.isEmpty() ? tr("No result file is chosen yet.") : tr("Result file: %1").arg(file);
    // The count fills %n and picks the translation's plural form, which tr takes as an int, hence
    // the cast.
    QMessageBox box(QMessageBox::Warning, window_.windowTitle(),
                    tr("%n line(s) of the permanent reader are not yet in the result file.", nullptr,
                       static_cast<int>(count)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    box.setInformativeText(where + u'\n' +
                           tr("Write them now, close without them, or keep the program open?"));
    // Only the captions change: the buttons keep their standard values, so the answer still
    // compares equal to Save or Discard.
    box.button(QMessageBox::Save)->setText(tr("Write now"));
    box.button(QMessageBox::Discard)->setText(tr("Close without them"));
    // Enter therefore writes the lines, while Escape gives Cancel, so neither key drops them.
    box.setDefaultButton(QMessageBox::Save);
    return answerOf(box);
}

void PendingLinesQuestion::warnNotWritten(const QString& file)
{
    // With an empty file name, a general phrase takes the place of %1 so that the sentence still
    // reads whole.
    QMessageBox box(QMessageBox::Warning, window_.windowTitle(),
                    tr("The lines could not be written to %1. The window stays open so that "
                       "you can choose another result file.")
                        .arg(file.isEmpty() ? tr("the result file") : file),
                    QMessageBox::Ok, &window_);
    answerOf(box);
}

void PendingLinesQuestion::warnRefused(const QString& refusal)
{
    QMessageBox box(QMessageBox::Warning, window_.windowTitle(), refusal, QMessageBox::Ok, &window_);
    answerOf(box);
}

QMessageBox::StandardButton PendingLinesQuestion::answerOf(QMessageBox& box)
{
    // The box arrives here fully built but not yet shown, so a set function can inspect its texts
    // and buttons. An empty std::function tests false and leads to exec.
    if (operatorAnswer_)
        return operatorAnswer_(box);
    // exec returns an int, which is a StandardButton value here because the boxes carry standard
    // buttons only.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace qtx
