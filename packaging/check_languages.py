#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the AppStream entry speak every language the program is translated
into: the desktop entry has its generic name, comment and keywords in each, the AppStream entry
its summary, each paragraph and item of its description, and lists it among its languages.

    check_languages.py DESKTOP METAINFO LANGUAGE...
"""
import configparser
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main(desktop, metainfo, *languages):
    failures = []
    entry = configparser.RawConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    section = entry["Desktop Entry"]
    for language in languages:
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            if not section.get(f"{key}[{language}]", "").strip():
                failures.append(f"{desktop}: no {key}[{language}]")

    root = ET.parse(metainfo).getroot()
    listed = {lang.text for lang in root.iter("lang")}
    for language in languages:
        if language not in listed:
            failures.append(f"{metainfo}: {language} not among <languages>")
        for tag in ("name", "summary"):
            if not any(e.get(XML_LANG) == language for e in root.findall(tag)):
                failures.append(f"{metainfo}: no <{tag} xml:lang=\"{language}\">")
    # Each untranslated paragraph or item is followed by its translations before the next one.
    description = root.find("description")
    for container in [description, *description.findall("ul")]:
        groups = []
        for child in container:
            if child.tag not in ("p", "li"):
                continue
            if child.get(XML_LANG) is None:
                groups.append((child.text.strip()[:40], set()))
            else:
                groups[-1][1].add(child.get(XML_LANG))
        for english, translated in groups:
            for language in languages:
                if language not in translated:
                    failures.append(f"{metainfo}: \"{english}…\" has no {language}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(languages)} languages, {len(failures)} missing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
