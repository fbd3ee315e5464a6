// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader_status_line.h"

#include "frontend/reader_texts.h"
#include "system/reader_advice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace qtx {

namespace {

// Puts together one text from the reader status, an owner note, a journal notice and the reason a
// lock is unusable, and paints it beside a coloured mark. Each setter stores its own part and
// calls showText, which rebuilds text_ and the tooltip, reports the change to assistive technology
// and asks for a repaint. Painting takes the text through shownText, which may shorten it, while
// the accessible interface reads the full text_.
constexpr int MarkSize = 10;
constexpr int MarkGap = 6;
// The longest text takes two lines in the left box; the line keeps that height
// whatever it shows, so nothing around it moves when the status changes.
constexpr int Lines = 2;

// Unknown gives an invalid colour, which is never seen: paintEvent draws no mark for that status.
QColor markColour(ReaderStatus status)
{
    switch (status) {
    case ReaderStatus::Ready:
        return QColor(0x2E, 0xA0, 0x43); // green
    case ReaderStatus::NotFound:
        return QColor(0x9A, 0x9A, 0x9A); // grey
    case ReaderStatus::CannotOpen:
        return QColor(0xD3, 0x2F, 0x2F); // red
    case ReaderStatus::Unknown:
        break;
    }
    return {};
}

// The line as assistive technology sees it: static text named "Reader status"
// whose text is the status.
class ReaderStatusAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReaderStatusAccessible(ReaderStatusLine* line) : QAccessibleWidget(line, QAccessible::StaticText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the interface must come before the conversion to void*: with two base
        // classes the text interface lies at another address than the object's first base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override
    {
        // endOffset is exclusive: offsets 2 and 5 give the three characters from 2 to 4. An end
        // beyond the text is cut to what is there.
        return status().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(status().size()); }

    // Nothing to select and no cursor: the text is read, never edited.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString status() const { return static_cast<const ReaderStatusLine*>(widget())->text(); }
};

QAccessibleInterface* accessibleStatusLine(const QString& className, QObject* object)
{
    // Qt asks the factory about other classes too, so null leaves those to Qt's own handling. The
    // name comes from the meta-object, which includes the namespace.
    if (className == QLatin1String(ReaderStatusLine::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ReaderStatusAccessible(static_cast<ReaderStatusLine*>(object));
    return nullptr;
}

} // namespace

ReaderStatusLine::ReaderStatusLine(QWidget* parent) : QWidget(parent)
{
    // The static's initialiser runs once per process, however many lines are made. It comes before
    // the accessible name is set, which may already make Qt ask for the interface.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleStatusLine);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName("ReaderStatus");
    setAccessibleName(tr("Reader status"));
    // Ignored lets the layout set the width whatever the text's length, so a long note cannot
    // widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ReaderStatusLine::showStatus(ReaderStatus status)
{
    // An unchanged status stops here, so repeated looks at the reader do not announce the same
    // text again.
    if (status == status_)
        return;
    status_ = status;
    mark_ = markColour(status);
    showText();
}

void ReaderStatusLine::showJournalNotice(const QString& notice)
{
    if (notice == journalNotice_)
        return;
    journalNotice_ = notice;
    showText();
}

void ReaderStatusLine::showOwnerNote(const QString& note)
{
    if (note == ownerNote_)
        return;
    ownerNote_ = note;
    showText();
}

void ReaderStatusLine::showLockUnusable(const QString& reason)
{
    lockUnusable_ = reason;
    showText();
}

// With status text A, owner note B and journal notice C the text becomes "A; B. C". A separator is
// left out when nothing stands before it.
void ReaderStatusLine::showText()
{
    const QString before = text_;
    text_ = ReaderStatusText(status_);
    QStringList tips;
    if (status_ == ReaderStatus::CannotOpen)
        tips << CannotOpenAdvice(CannotOpenCauseOfThisSystem());
    if (!ownerNote_.isEmpty()) {
        text_ += (text_.isEmpty() ? QString() : QStringLiteral("; ")) + ownerNote_;
        // A long note may not fit the line, which then ends in an ellipsis; the
        // tooltip holds it whole.
        tips << text_;
    }
    if (!journalNotice_.isEmpty()) {
        text_ += (text_.isEmpty() ? QString() : QStringLiteral(". ")) + journalNotice_;
        tips << journalNotice_;
    }
    if (!lockUnusable_.isEmpty()) {
        // The lock's note has to be added last: shownText splits at the first newline and keeps
        // everything from there on uncut.
        text_ += u'\n' + tr("Reader lock unusable");
        tips << lockUnusable_;
    }
    setToolTip(tips.join(u'\n'));
    // The lock's note raises the height from two lines to four, so the layout must ask for the
    // size again.
    updateGeometry();
    setAccessibleDescription(text_);
    // The event carries the old text as well as the new, which is why the old one is saved before
    // the rebuild.
    QAccessibleTextUpdateEvent changed(this, 0, before, text_);
    QAccessible::updateAccessibility(&changed);
    update();
}

QString ReaderStatusLine::shownText() const
{
    // The lock's note keeps its own lines below; the rest gets the line's two.
    const qsizetype lockLine = text_.indexOf(u'\n');
    const QString rest = lockLine < 0 ? QString() : text_.mid(lockLine);
    const QString text = text_.left(lockLine < 0 ? text_.size() : lockLine);
    const QFontMetrics metrics = fontMetrics();
    // At least one pixel, as a widget narrower than the mark and its gap would give a width of
    // zero or less.
    const int width = std::max(1, textRect().width());
    // The rectangle is far taller than needed, so the measured height depends on the wrapping at
    // this width alone.
    const auto fits = [&](const QString& candidate) {
        return metrics
                   .boundingRect(QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 candidate)
                   .height() <= Lines * metrics.lineSpacing();
    };
    if (fits(text))
        return text_;
    // The longest start of the text that fits with the ellipsis after it.
    qsizetype shortest = 0;
    qsizetype longest = text.size();
    while (shortest < longest) {
        // Rounding up makes every pass shrink the range. Between 4 and 5 the middle is 5; rounded
        // down it would be 4, and a fit there would loop forever. If no start fits, shortest stays
        // 0 and the ellipsis stands alone.
        const qsizetype middle = (shortest + longest + 1) / 2;
        if (fits(text.left(middle).trimmed() + QChar(0x2026)))
            shortest = middle;
        else
            longest = middle - 1;
    }
    return text.left(shortest).trimmed() + QChar(0x2026) + rest;
}

QSize ReaderStatusLine::sizeHint() const
{
    return {MarkSize + MarkGap + fontMetrics().horizontalAdvance(text_), minimumSizeHint().height()};
}

QSize ReaderStatusLine::minimumSizeHint() const
{
    // The lock's note gets two lines of its own.
    const int lines = lockUnusable_.isEmpty() ? Lines : Lines + 2;
    return {MarkSize + MarkGap, lines * fontMetrics().lineSpacing()};
}

QRect ReaderStatusLine::markRect() const
{
    // Centres the mark on the first text line, not on the whole widget. With a line spacing of 16
    // the middle is 8 and the mark's top is 3.
    const int firstLineMiddle = textRect().top() + fontMetrics().lineSpacing() / 2;
    return {0, firstLineMiddle - MarkSize / 2, MarkSize, MarkSize};
}

QRect ReaderStatusLine::textRect() const
{
    return rect().adjusted(MarkSize + MarkGap, 0, 0, 0);
}

void ReaderStatusLine::paintEvent(QPaintEvent*)
{
    if (status_ == ReaderStatus::Unknown && text_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark_);
    // A note can be shown while the status is still unknown; the text is then drawn without a
    // mark.
    if (status_ != ReaderStatus::Unknown)
        painter.drawEllipse(markRect());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shownText());
}

void SayWhenReaderLockIsUnusable(ReaderStatusLine& line, const ReaderLock* lock)
{
    // A null lock gives an empty reason, so nothing is said for it.
    const std::string reason = lock ? lock->unusableReason() : std::string();
    if (reason.empty())
        return;
    line.showLockUnusable(QString::fromStdString(reason));
    std::fprintf(stderr, "%s\n", reason.c_str());
}

} // namespace qtx
