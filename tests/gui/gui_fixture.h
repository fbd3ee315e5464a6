// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "program_window_set.h"

#include "settable_clock.h"
#include "simulated_desk.h"
#include "the_desk.h"

#include "service/journal.h"
#include "service/result_file.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A date the tests fix, whatever the machine's locale.
struct FixedDate final : qtx::DateSource {
    std::string text = "13.12.2025";
    std::string today() const override { return text; }
};

// The machine's reader lock, and the permanent reader's place beside it, are the
// test program's own: a test never meets, nor leaves behind, what another
// program of the machine made there.
inline void UseReaderLockOfOwn()
{
    if (!qEnvironmentVariableIsEmpty("QTX_READER_LOCK"))
        return;
#ifdef _WIN32
    qputenv("QTX_READER_LOCK", "qtx-basic-window-test-" + QByteArray::number(QCoreApplication::applicationPid()));
#else
    static const QTemporaryDir folder;
    qputenv("QTX_READER_LOCK", QFile::encodeName(folder.filePath(QStringLiteral("reader.lock"))));
#endif
}

// What the windows take from the system in a test: the real files, a UTF-8
// result file, the clock and date the test sets, and a data folder of their own
// (folder, or a fresh one) that holds the journal (unless journalFolder names
// another). The desk is the test's alone unless it gives a reader lock.
struct TestServices {
    explicit TestServices(std::string folder = {}, std::string journalFolder = {},
                          qtx::ReaderLock* lock = nullptr)
        : dataFolder(folder.empty() ? QDir(ownData.path()).filePath("qtx-basic/").toStdString() : folder),
          journal(*files, qtx::NewJournalPath(journalFolder.empty() ? dataFolder : journalFolder)),
          readerLock(lock)
    {
        QDir().mkpath(QString::fromStdString(dataFolder));
        UseReaderLockOfOwn();
    }

    QTemporaryDir ownData;
    std::string dataFolder;
    SettableClock clock{{10, 15, 30, 400}};
    FixedDate date;
    std::unique_ptr<qtx::FileAccess> files = qtx::MakeFileAccess();
    qtx::CardJournal journal;
    qtx::ReaderLock* readerLock;
    // The windows keep no computer awake unless a test says how.
    qtx::KeepAwake keepAwake = [](const std::string&) { return std::unique_ptr<qtx::AwakeHold>(); };

    qtx::FrontendServices services()
    {
        return {[] { QCoreApplication::processEvents(); },
                *files,
                date,
                [] { return "UTF-8"; },
                clock,
                journal,
                dataFolder,
                readerLock,
                keepAwake};
    }
};

// The three windows as the program creates them, on a fresh simulated desk, with
// the test's services.
struct Windows : TestServices, qtx::ProgramWindowSet {
    explicit Windows(std::string folder = {}, std::string journalFolder = {}, qtx::ReaderLock* lock = nullptr)
        : TestServices(std::move(folder), std::move(journalFolder), lock), qtx::ProgramWindowSet(services())
    {
        theDesk().reset();
        main.show();
    }

    template <typename T = QWidget> T* control(const char* name) const
    {
        T* found = main.findChild<T*>(name);
        if (!found)
            found = punchList.findChild<T*>(name);
        if (!found)
            found = monitor.findChild<T*>(name);
        return found;
    }

    void click(const char* name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
};
