// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace qtx {

namespace {

// Where the .qm files lie: beside the exe on Windows, share/qtx-basic on Linux,
// the build folder's translations for the programs of a build.
QStringList translationFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            program + QStringLiteral("/../share/qtx-basic/translations"),
            program + QStringLiteral("/../translations")};
}

bool installFirstFound(QCoreApplication& app, const QLocale& locale, const QString& name,
                       const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&app);
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

// The language read where a locale's own has no file: Nynorsk readers read
// Bokmål with ease, and are better served by it than by English.
QLocale closeLanguageOf(const QLocale& locale)
{
    if (locale.language() == QLocale::NorwegianNynorsk)
        return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    return locale;
}

// The locale's own file, a country's variant before the language's (de_CH, then
// de), else the close language's.
bool installFirstFoundOrClose(QCoreApplication& app, const QLocale& locale, const QString& name,
                              const QStringList& folders)
{
    if (installFirstFound(app, locale, name, folders))
        return true;
    const QLocale close = closeLanguageOf(locale);
    return close != locale && installFirstFound(app, close, name, folders);
}

} // namespace

void InstallTranslations(QCoreApplication& app)
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return;
    const QStringList folders = translationFolders();
    // Qt's own first: the translator installed last is asked first, so the
    // program's texts win where both know a text (the command line's usage).
    installFirstFoundOrClose(app, locale, QStringLiteral("qtbase"),
                             QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)} + folders);
    installFirstFoundOrClose(app, locale, QStringLiteral("qtx-basic"), folders);
}

} // namespace qtx
