# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""The operator's languages for the end-to-end runs: which the tree holds, the
locale a user of each would have, and the texts its translation file gives, so
that a run expects what the file says."""

import pathlib
import xml.etree.ElementTree as ET

FOLDER = pathlib.Path(__file__).resolve().parent.parent.parent / "translations"
# A language's usual country; a code not named here is its own (de_DE).
COUNTRY = {"sv": "SE", "nb": "NO", "cs": "CZ"}


def languages():
    return sorted(path.stem.removeprefix("qtx-basic_") for path in FOLDER.glob("qtx-basic_*.ts"))


def locale(language):
    return f"{language}_{COUNTRY.get(language, language.upper())}.UTF-8"


def environment(base, language):
    """base as a user of that language has it: LANG set, nothing that overrides it."""
    env = {name: value for name, value in base.items() if name not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = locale(language)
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

