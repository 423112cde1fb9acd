#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program started in German and in French (LANG=de_DE.UTF-8, fr_FR.UTF-8), played by a
MIDI keyboard through JACK's dummy driver: the readout, read from the accessibility tree, names
the notes as those learners are taught them, in their words; the first menu is theirs; the help
opens in their language; File > Exit closes it.

    languages_e2e.py SOLVARIO [SCREENSHOT_DIR]
"""
import os
import subprocess
import sys

import e2e_support as e2e
import desktop as ui
from midi_e2e import Sender, start_jack

check = e2e.check
NBSP = "\u00a0"

# What each language's learner reads: the accessible names the program gives in that language,
# and the readout for each note a MIDI keyboard plays.
LANGUAGES = {
    "de_DE.UTF-8": {
        "keyboard": "Klaviatur", "file": "Datei", "exit": "Beenden", "help": "Hilfe",
        "contents": "Inhalt", "viewer": "Solvario-Hilfe", "topic": "Thema",
        "page": "Ein erster Versuch",
        "name": "Notenname", "octave": "Oktave", "panel": "Note und Oktave",
        "midi": "MIDI-Notennummer",
        "notes": [(60, "C", "(Oktave 4)", "Note: C (Oktave 4)", "MIDI-Note: 60"),
                  (71, "H", "(Oktave 4)", "Note: H (Oktave 4)", "MIDI-Note: 71"),
                  (70, "Ais/B", "(Oktave 4)", "Note: Ais/B (Oktave 4)", "MIDI-Note: 70")],
    },
    "fr_FR.UTF-8": {
        "keyboard": "Clavier du piano", "file": "Fichier", "exit": "Quitter", "help": "Aide",
        "contents": "Sommaire", "viewer": "Aide de Solvario", "topic": "Sujet",
        "page": "Un premier essai",
        "name": "Nom de la note", "octave": "Octave", "panel": "Note et octave",
        "midi": "Numéro de note MIDI",
        "notes": [(60, "Do", "(Octave 3)", f"Note{NBSP}: Do (Octave 3)", f"Note MIDI{NBSP}: 60"),
                  (61, "Do#/Réb", "(Octave 3)", f"Note{NBSP}: Do#/Réb (Octave 3)",
                   f"Note MIDI{NBSP}: 61"),
                  (21, "La", "(Octave -1)", f"Note{NBSP}: La (Octave -1)", f"Note MIDI{NBSP}: 21")],
    },
}


def text_of(app, description):
    node = ui.by(app, description=description)
    return node.name if node is not None else None


def topic_text(name):
    """The text of the help viewer's topic pane, read from the accessibility tree."""
    app = ui.find_app("solvario-help")
    node = ui.by(app, name=name) if app is not None else None
    if node is None:
        return ""
    text = node.queryText()
    return text.getText(0, text.characterCount)


def viewer_windows(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True, text=True).stdout.split()


def one_language(path, lang, words, shots):
    # Only LANG speaks: what Qt reads first must not say otherwise.
    env = {"LANG": lang, "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}
    program = e2e.Program(path, keyboard_name=words["keyboard"], **env)
    try:
        program.wait_for_log("solvario.midi: MIDI input port")
        menus = [node for node in ui.walk(program.app)
                 if node.getRoleName() == "menu bar"]
        first = menus[0][0].name if menus and menus[0].childCount else None
        check(f"{lang}: the first menu", first, words["file"])
        sender = Sender()
        try:
            for note, name, octave, panel, midi in words["notes"]:
                sender.send(0x90, note, 100)
                ui.poll(lambda: text_of(program.app, words["midi"]) == midi, 5.0)
                check(f"{lang}: note {note} named", text_of(program.app, words["name"]), name)
                check(f"{lang}: note {note} octave", text_of(program.app, words["octave"]), octave)
                check(f"{lang}: note {note} status panel", text_of(program.app, words["panel"]),
                      panel)
                check(f"{lang}: note {note} MIDI panel", text_of(program.app, words["midi"]), midi)
                sender.send(0x80, note, 0)
        finally:
            sender.close()
        if shots:
            subprocess.run(["import", "-window", "root",
                            os.path.join(shots, f"main-window-{lang[:2]}.png")], check=False)

        # The help, in the same language.
        ui.click(*ui.centre(ui.by(program.app, name=words["help"])))
        item = ui.wait_for("the Contents item on screen",
                           lambda: ui.shown(ui.menu_item_shown(program.app, words["contents"])))
        ui.click(*ui.centre(item))
        viewer = ui.poll(lambda: viewer_windows(words["viewer"]), 15.0)
        check(f"{lang}: the help opens in its language", bool(viewer), True)
        if viewer:
            check(f"{lang}: the help's first page is in its language",
                  bool(ui.poll(lambda: words["page"] in topic_text(words["topic"]), 10.0)), True)
            if shots:
                subprocess.run(["import", "-window", "root",
                                os.path.join(shots, f"help-window-{lang[:2]}.png")], check=False)
            pid = subprocess.run(["xdotool", "getwindowpid", viewer[0]], capture_output=True,
                                 text=True).stdout.strip()
            if pid.isdigit():
                os.kill(int(pid), 15)
        program.exit(words["file"], words["exit"])
    finally:
        program.stop()


def main(path, shots=None):
    server = start_jack()
    try:
        for lang, words in LANGUAGES.items():
            one_language(path, lang, words, shots)
    finally:
        server.stop()
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
