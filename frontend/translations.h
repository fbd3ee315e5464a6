// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

class QCoreApplication;

namespace qtx {

// Puts the operator's texts, the program's and Qt's own, into the language of the
// system's locale, when a translation of it is installed beside the program.
// Under C or English nothing changes. Call once, before any text is made.
void InstallTranslations(QCoreApplication& app);

} // namespace qtx
