#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Writes the translations of the catalogues into the menu entry and the metainfo, as msgfmt --desktop/--xml do
for gettext catalogues.

  translate_desktop.py desktop IN OUT TS...   each GenericName, Comment and Keywords line, and the Name of a
                                              [Desktop Action] group, followed by its Key[lang]= lines
                                              (the entry's own Name is the program's name, the same in every
                                              language)
  translate_desktop.py metainfo IN OUT TS...  each <summary>, <p> and <li> before <releases> followed by the
                                              same element with xml:lang="lang" (a release's notes stay English)
  translate_desktop.py header IN TEMPLATE OUT the entry IN put for @KELVORY_AUTOSTART_ENTRY@ into TEMPLATE

The texts are those of the contexts DesktopEntry and Metainfo (data/DesktopTexts.cpp); a text of the file that
no catalogue holds fails the build, so the file and DesktopTexts.cpp cannot drift apart. A language's
unfinished or missing translation is left out: that language shows the English text.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, unescape


def language_of(ts):
    name = os.path.basename(ts)
    match = re.fullmatch(r"kelvory_(.+)\.ts", name)
    if not match:
        sys.exit(f"translate_desktop: {ts} is not named kelvory_<language>.ts")
    return match.group(1)


def catalogues(paths, context):
    """The sources of the context (from the first catalogue) and {language: {source: translation}}."""
    sources = set()
    out = {}
    for ts in sorted(paths, key=language_of):
        texts = {}
        for ctx in ET.parse(ts).getroot().iter("context"):
            if ctx.findtext("name") != context:
                continue
            for message in ctx.iter("message"):
                source = message.findtext("source")
                sources.add(source)
                translation = message.find("translation")
                if translation is None or translation.get("type") or not (translation.text or "").strip():
                    continue
                if translation.text != source:
                    texts[source] = translation.text
        out[language_of(ts)] = texts
    return sources, out


def desktop_value(text):
    """A text as a desktop entry's localestring holds it: one line, backslashes escaped."""
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\r")


def translate_desktop(text, paths):
    sources, languages = catalogues(paths, "DesktopEntry")
    lines = []
    group = None
    missing = []
    for line in text.split("\n"):
        lines.append(line)
        if line.startswith("["):
            group = line
            continue
        key, sep, value = line.partition("=")
        if not sep or "[" in key:
            continue
        if key not in ("GenericName", "Comment", "Keywords") and not (key == "Name" and group != "[Desktop Entry]"):
            continue
        if value not in sources:
            missing.append(f"{key}={value}")
            continue
        for language, texts in languages.items():
            if value in texts:
                translated = desktop_value(texts[value])
                if key == "Keywords" and not translated.endswith(";"):
                    translated += ";"
                lines.append(f"{key}[{language}]={translated}")
    return "\n".join(lines), missing


def translate_metainfo(text, paths):
    sources, languages = catalogues(paths, "Metainfo")
    end = text.find("<releases>")
    if end < 0:
        end = len(text)
    missing = []

    head = text[:end]

    def with_translations(match):
        tag, inner = match.group("tag"), match.group("text")
        source = unescape(" ".join(inner.split()))
        if source not in sources:
            missing.append(f"<{tag}>{source}")
            return match.group(0)
        # Each translation on a line of its own, indented as the element where it begins a line.
        before = head[head.rfind("\n", 0, match.start()) + 1:match.start()]
        indent = before if not before.strip() else ""
        out = [match.group(0)]
        for language, texts in languages.items():
            if source in texts:
                out.append(f'{indent}<{tag} xml:lang="{language}">{escape(texts[source])}</{tag}>')
        return "\n".join(out)

    pattern = re.compile(r"<(?P<tag>summary|p|li)>(?P<text>.*?)</(?P=tag)>", re.S)
    return pattern.sub(with_translations, head) + text[end:], missing


def main(argv):
    if len(argv) < 4 or argv[0] not in ("desktop", "metainfo", "header"):
        sys.exit(__doc__)
    mode, source, out = argv[0], argv[1], argv[-1]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    if mode == "header":
        with open(argv[2], encoding="utf-8") as f:
            result = f.read().replace("@KELVORY_AUTOSTART_ENTRY@", text)
        missing = []
    else:
        paths = argv[3:]
        out = argv[2]
        if not paths:
            sys.exit("translate_desktop: no catalogue given")
        translate = translate_desktop if mode == "desktop" else translate_metainfo
        result, missing = translate(text, paths)
    if missing:
        for m in missing:
            print(f"translate_desktop: {source}: {m!r} is in no catalogue (data/DesktopTexts.cpp, then "
                  "cmake --build build --target translations_update)", file=sys.stderr)
        return 1
    # Written only when it changes, so that what includes it is not rebuilt in vain.
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == result:
                return 0
    except FileNotFoundError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(result)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
