// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// Every caption and label of the windows fits its widget in each language: the
// layout is fixed, so a longer word is cut, never given room.
#include "gui_fixture.h"

#include "reader_status_line.h"

#include "frontend/permanent_owner_texts.h"
#include "frontend/reader_texts.h"
#include "service/card_readout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>

using namespace qtx;

namespace {

// The status line draws its text right of the status mark and its gap.
constexpr int StatusMarkAndGap = 16;
// The main window's client area, the same in every language.
constexpr QSize MainWindowSize(766, 203);

QString describe(const QWidget& widget, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(widget.objectName(), text)
        .arg(needed)
        .arg(room);
}

// The controls of a window whose text is cut.
QStringList cutControls(const QWidget& window)
{
    QStringList cut;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        // What the button asks for takes in its icon, text and margins.
        if (button->sizeHint().width() > button->width())
            cut << describe(*button, button->text(), button->sizeHint().width(), button->width());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap())
            continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (needed > room)
            cut << describe(*label, label->text(), needed, room);
    }
    return cut;
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& language : QStringLiteral(QTX_LANGUAGES).split(u','))
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyCaptionFits()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY2(translator.load(QStringLiteral("qtx-basic_") + language,
                                     QStringLiteral(QTX_TRANSLATIONS_DIR)),
                     "the compiled translation is missing");
            QCoreApplication::installTranslator(&translator);
        }
        {
            Windows windows;
            QVERIFY(QTest::qWaitForWindowExposed(&windows.main));
            QStringList cut = cutControls(windows.main);

            // The permanent reader's button while it runs says Stop.
            windows.click("PermanentReader");
            cut << cutControls(windows.main);
            windows.click("PermanentReader");

            // Each reader status within the line's two lines.
            auto* status = windows.main.findChild<ReaderStatusLine*>("ReaderStatus");
            QVERIFY(status);
            const QFontMetrics metrics(status->font());
            for (const auto state :
                 {qtx::ReaderStatus::Ready, qtx::ReaderStatus::NotFound, qtx::ReaderStatus::CannotOpen}) {
                const QString text = qtx::ReaderStatusText(state);
                const QRect room(0, 0, status->width() - StatusMarkAndGap, status->height());
                const QRect needed =
                    metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                if (needed.height() > room.height() || needed.width() > room.width())
                    cut << describe(*status, text, needed.height(), room.height());
            }

            // The window keeps its size: no longer word widens a box. The
            // controls grown past their English width show which word did it.
            if (windows.main.size() != MainWindowSize) {
                cut << QStringLiteral("the main window is %1 x %2 px, not %3 x %4")
                           .arg(windows.main.width())
                           .arg(windows.main.height())
                           .arg(MainWindowSize.width())
                           .arg(MainWindowSize.height());
                for (const QWidget* control : windows.main.findChildren<QWidget*>())
                    if (englishWidths_.contains(control->objectName()) &&
                        control->width() > englishWidths_.value(control->objectName()))
                        cut << QStringLiteral("%1 is %2 px wide, %3 in English")
                                   .arg(control->objectName())
                                   .arg(control->width())
                                   .arg(englishWidths_.value(control->objectName()));
            }
            if (language.isEmpty())
                for (const QWidget* control : windows.main.findChildren<QWidget*>())
                    if (!control->objectName().isEmpty())
                        englishWidths_.insert(control->objectName(), control->width());

            // The station's note after the status: whole within the line's two
            // lines, or cut with an ellipsis and whole in the tooltip.
            status->showStatus(qtx::ReaderStatus::Ready);
            status->showOwnerNote(
                qtx::RunningPermanentReaderText({qtx::OwnerProgram::Station, "qtx-basic", 4242,
                                                 "/var/lib/qtx-basic/results-of-the-day.csv"}));
            const QString shown = status->shownText();
            const QRect noteRoom(0, 0, status->width() - StatusMarkAndGap, status->height());
            const QRect noteNeeded =
                metrics.boundingRect(QRect(noteRoom.topLeft(), QSize(noteRoom.width(), 10000)),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
            if (noteNeeded.height() > noteRoom.height())
                cut << describe(*status, shown, noteNeeded.height(), noteRoom.height());
            if (shown != status->text() &&
                (!shown.endsWith(QChar(0x2026)) || !status->toolTip().contains(status->text())))
                cut << QStringLiteral("the status line's note \"%1\" is cut without its ellipsis or "
                                      "without the whole text in the tooltip")
                           .arg(shown);
            status->showOwnerNote(QString());

            // The punch list's start and finish labels within their column.
            windows.punchList.show();
            QVERIFY(QTest::qWaitForWindowExposed(&windows.punchList));
            auto* grid = windows.punchList.findChild<QTableWidget*>("StringGrid1");
            QVERIFY(grid);
            for (const int code : {qtx::StartCode, qtx::FinishCode}) {
                windows.punchList.showPunches({{code, "10:00:00"}});
                const QTableWidgetItem* item = grid->item(0, 0);
                const int needed =
                    QFontMetrics(grid->font()).horizontalAdvance(item->text()) +
                    2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid);
                const int room = grid->columnWidth(0);
                if (needed > room)
                    cut << describe(*grid, item->text(), needed, room);
            }
            cut.removeDuplicates();
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        }
        QCoreApplication::removeTranslator(&translator);
    }

private:
    // The named controls' widths in English, which runs first.
    QHash<QString, int> englishWidths_;
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
