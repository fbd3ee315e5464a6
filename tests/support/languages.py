# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""The operator's languages for the end-to-end runs: which the tree holds, the
locale a user of each would have, and the texts its translation file gives, so
that a run expects what the file says."""

import pathlib
import xml.etree.ElementTree as ET

FOLDER = pathlib.Path(__file__).resolve().parent.parent.parent / "translations"
# A language's usual country; a code not named here is its own (de_DE). A file
# named for a country's variant (de_CH) is that locale's.
COUNTRY = {"sv": "SE", "nb": "NO", "cs": "CZ", "da": "DK", "et": "EE"}
# Locales without a file of their own, and the language each is given.
CLOSE_LANGUAGE = {"nn_NO.UTF-8": "nb", "sv_FI.UTF-8": "sv"}


def languages():
    return sorted(path.stem.removeprefix("qtx-basic_") for path in FOLDER.glob("qtx-basic_*.ts"))


def locale(language):
    if "_" in language:
        return f"{language}.UTF-8"
    return f"{language}_{COUNTRY.get(language, language.upper())}.UTF-8"


def locales():
    """(locale, language) for every language's locale and for the locales that
    fall back to a close language's file."""
    return [(locale(language), language) for language in languages()] + sorted(CLOSE_LANGUAGE.items())


def environment(base, language, locale_name=None):
    """base as a user of that language has it (under locale_name, else the
    language's own locale): LANG set, nothing that overrides it."""
    env = {name: value for name, value in base.items() if name not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = locale_name or locale(language)
    return env


class Texts:
    """One language's translations, looked up by their English source."""

    def __init__(self, language):
        self.language = language
        self.by_source = {}
        for context in ET.parse(FOLDER / f"qtx-basic_{language}.ts").getroot().iter("context"):
            for message in context.iter("message"):
                key = (context.findtext("name"), message.findtext("source"))
                self.by_source[key] = message.findtext("translation")

    def __call__(self, context, source):
        text = self.by_source.get((context, source))
        if not text:
            raise KeyError(f"{self.language} has no translation of {context}: {source!r}")
        return text

