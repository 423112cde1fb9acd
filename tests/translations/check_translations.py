#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on every message of the program's translations that is not finished, and on every text
the sources give tr() that a translation lacks:

- each .ts: a message marked unfinished, obsolete or vanished, or with an empty translation; a
  translation whose places (%1, %2, ...) are not its source's; an access key (&) in one of source
  and translation but not in the other;
- counts: a text that shows a count (%n) and is not given its number (tr(text, comment, n)), so
  that it has no plural forms; a plural translation without as many forms as its language has
  (German two, Polish three, Japanese one, ...), or with a form empty or lacking a place;
- the sources: lupdate is run over them into a copy of each .ts; a text that comes in new
  (unfinished) is missing from the translation, one that goes (vanished) is no longer in the
  sources. A file given with --plurals (English's) holds only the texts with plural forms, as
  lupdate -pluralonly makes it.

    check_translations.py LUPDATE ROOT --sources FOLDER... --ts FILE... [--plurals FILE...]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%(\d)")
COUNT = re.compile(r"%L?n")

# How many plural forms each language has, as Qt counts them (qtbase's numerus rules).
PLURAL_FORMS = {
    "en": 2, "de": 2, "es": 2, "fr": 2, "it": 2, "pt": 2, "nl": 2,
    "pl": 3, "ru": 3, "uk": 3, "cs": 3,
    "ja": 1, "zh": 1, "ko": 1,
}


def plural_forms(path):
    """The count of plural forms of the .ts file's language; None where it is not known."""
    language = ET.parse(path).getroot().get("language") or ""
    return PLURAL_FORMS.get(language, PLURAL_FORMS.get(re.split(r"[_-]", language)[0]))
ACCESS_KEY = re.compile(r"&(?!&)(?=\S)")


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def describe(context, message):
    comment = message.findtext("comment")
    source = message.findtext("source") or ""
    return f"{context} \"{source}\"" + (f" ({comment})" if comment else "")


def places_and_keys(what, source, text):
    if sorted(set(PLACE.findall(source))) != sorted(set(PLACE.findall(text))):
        yield f"{what}: the places differ in \"{text}\""
    if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(text)) or \
            len(ACCESS_KEY.findall(text)) > 1:
        yield f"{what}: the access key differs in \"{text}\""


def plurals(path, forms, what, message, translation):
    """What is wrong with a text that shows a count."""
    source = message.findtext("source") or ""
    if message.get("numerus") != "yes":
        if COUNT.search(source):
            yield f"{what}: shows a count (%n) but is not given its number, so has no plural forms"
        return
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return  # said below
    given = [form.text or "" for form in translation.iter("numerusform")]
    if forms is None:
        yield f"{what}: the language's count of plural forms is not known"
    elif len(given) != forms:
        yield f"{what}: {len(given)} plural forms where the language has {forms}"
    for text in given:
        if not text.strip():
            yield f"{what}: a plural form is empty"
        else:
            # A form may say its count in words ("once"), but keeps every other place.
            yield from places_and_keys(what, source, text)


def unfinished(path):
    """What is not finished in one .ts."""
    forms = plural_forms(path)
    for context, message in messages(path):
        what = describe(context, message)
        translation = message.find("translation")
        yield from plurals(path, forms, what, message, translation)
        kind = translation.get("type") if translation is not None else "missing"
        source = message.findtext("source") or ""
        if message.get("numerus") == "yes" and translation is not None:
            text = "".join(form.text or "" for form in translation.iter("numerusform"))
        else:
            text = translation.text or "" if translation is not None else ""
        if kind in ("unfinished", "missing") and not text:
            yield f"{what}: not translated"
        elif kind:
            yield f"{what}: marked {kind}"
        elif not text:
            yield f"{what}: the translation is empty"
        elif message.get("numerus") != "yes":
            yield from places_and_keys(what, source, text)


def out_of_step(lupdate, root, sources, path, plurals_only=False):
    """What lupdate changes when it reads the sources into a copy of the .ts."""
    with tempfile.TemporaryDirectory(prefix="solvario-ts-") as work:
        copy = os.path.join(work, os.path.basename(path))
        shutil.copyfile(path, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                        *(["-pluralonly"] if plurals_only else []),
                        "-I", root, *sources, "-ts", copy], cwd=root, check=True)
        for context, message in messages(copy):
            kind = message.find("translation").get("type")
            if kind == "unfinished":
                yield f"{describe(context, message)}: in the sources, missing from the translation"
            elif kind in ("vanished", "obsolete"):
                yield f"{describe(context, message)}: translated, no longer in the sources"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lupdate")
    parser.add_argument("root")
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--plurals", nargs="*", default=[])
    args = parser.parse_args()
    problems = 0
    for path in args.ts + args.plurals:
        name = os.path.basename(path)
        count = 0
        for problem in list(unfinished(path)) + list(
                out_of_step(args.lupdate, args.root, args.sources, path, path in args.plurals)):
            print(f"{name}: {problem}")
            count += 1
        total = sum(1 for _ in messages(path))
        print(f"{name}: {total} messages, " + (f"{count} not finished" if count else "every one finished"))
        problems += count
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
