#!/usr/bin/env python3
"""Fails on every message of the program's translations that is not finished, and on every text
the sources give tr() that a translation lacks:

- each .ts: a message marked unfinished, obsolete or vanished, or with an empty translation; a
  translation whose places (%1, %2, ...) are not its source's; an access key (&) in one of source
  and translation but not in the other; a message with a count (%n) whose plural forms are not
  as many as its language has (one in Japanese and Chinese, two in German, three in Polish and
  Russian), or one of them empty;
- the sources: lupdate is run over them into a copy of each .ts; a text that comes in new
  (unfinished) is missing from the translation, one that goes (vanished) is no longer in the
  sources.

    check_translations.py LUPDATE ROOT --sources FOLDER... --ts FILE...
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
# How many plural forms each language has, as Qt's numerus rules count them.
PLURAL_FORMS = {"ja": 1, "zh": 1, "de": 2, "en": 2, "es": 2, "fr": 2, "it": 2, "nl": 2, "pt": 2,
                "pl": 3, "ru": 3}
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


def plural_problems(what, language, source, translation):
    """What is wrong with a message's plural forms."""
    forms = [form.text or "" for form in translation.iter("numerusform")]
    wanted = PLURAL_FORMS.get(language)
    if wanted is not None and len(forms) != wanted:
        yield f"{what}: {len(forms)} plural forms, {language} has {wanted}"
    for form in forms:
        if not form.strip():
            yield f"{what}: a plural form is empty"
        elif sorted(set(PLACE.findall(source))) != sorted(set(PLACE.findall(form))):
            yield f"{what}: the places differ in \"{form}\""


def unfinished(path):
    """What is not finished in one .ts."""
    language = (ET.parse(path).getroot().get("language") or "").split("_")[0]
    for context, message in messages(path):
        what = describe(context, message)
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        source = message.findtext("source") or ""
        if message.get("numerus") == "yes" and translation is not None and not kind:
            yield from plural_problems(what, language, source, translation)
            continue
        text = translation.text or "" if translation is not None else ""
        if kind in ("unfinished", "missing") and not text:
            yield f"{what}: not translated"
        elif kind:
            yield f"{what}: marked {kind}"
        elif not text:
            yield f"{what}: the translation is empty"
        else:
            if sorted(set(PLACE.findall(source))) != sorted(set(PLACE.findall(text))):
                yield f"{what}: the places differ in \"{text}\""
            if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(text)) or \
                    len(ACCESS_KEY.findall(text)) > 1:
                yield f"{what}: the access key differs in \"{text}\""


def out_of_step(lupdate, root, sources, path):
    """What lupdate changes when it reads the sources into a copy of the .ts."""
    with tempfile.TemporaryDirectory(prefix="solvario-ts-") as work:
        copy = os.path.join(work, os.path.basename(path))
        shutil.copyfile(path, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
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
    args = parser.parse_args()
    problems = 0
    for path in args.ts:
        name = os.path.basename(path)
        count = 0
        for problem in list(unfinished(path)) + list(
                out_of_step(args.lupdate, args.root, args.sources, path)):
            print(f"{name}: {problem}")
            count += 1
        total = sum(1 for _ in messages(path))
        print(f"{name}: {total} messages, " + (f"{count} not finished" if count else "every one finished"))
        problems += count
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
