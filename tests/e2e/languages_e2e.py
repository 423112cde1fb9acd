#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program started in German, French, Polish, Portuguese, Chinese, Dutch, Russian and
Japanese (LANG=de_DE.UTF-8, …), played by a MIDI keyboard through JACK's dummy driver: the
readout, read from the accessibility tree, names the notes as those learners are taught them, in
their words; the first menu is theirs; the help opens in their language; File > Exit closes it.
The program and its help viewer draw Japanese and Chinese in the faces they name, never in Noto
Sans CJK, and open no CJK face in the other languages.

    languages_e2e.py SOLVARIO [SCREENSHOT_DIR]
"""
import os
import subprocess
import sys

import e2e_support as e2e
import desktop as ui
from midi_e2e import Sender

check = e2e.check
NBSP = "\u00a0"

# The CJK faces a process may map, by file: the program's own choices for Japanese and Chinese
# (fonts-ipaexfont-gothic, fonts-wqy-microhei) and fontconfig's, fonts-noto-cjk's collections.
CJK_FILES = ("ipaexg.ttf", "wqy-microhei.ttc", "NotoSansCJK", "NotoSerifCJK")
OWN_FACE = {"ja_JP.UTF-8": ["ipaexg.ttf"], "zh_CN.UTF-8": ["wqy-microhei.ttc"]}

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
    # Polish reads the German letters, H and B; Portuguese the fixed do, middle C as Dó3.
    "pl_PL.UTF-8": {
        "keyboard": "Klawiatura fortepianu", "file": "Plik", "exit": "Zakończ", "help": "Pomoc",
        "contents": "Spis treści", "viewer": "Pomoc programu Solvario", "topic": "Temat",
        "page": "Pierwsza próba",
        "name": "Nazwa nuty", "octave": "Oktawa", "panel": "Nuta i oktawa",
        "midi": "Numer nuty MIDI",
        "notes": [(60, "C", "(Oktawa 4)", "Nuta: C (oktawa 4)", "Nuta MIDI: 60"),
                  (71, "H", "(Oktawa 4)", "Nuta: H (oktawa 4)", "Nuta MIDI: 71"),
                  (70, "Ais/B", "(Oktawa 4)", "Nuta: Ais/B (oktawa 4)", "Nuta MIDI: 70")],
    },
    "pt_BR.UTF-8": {
        "keyboard": "Teclado do piano", "file": "Arquivo", "exit": "Sair", "help": "Ajuda",
        "contents": "Conteúdo", "viewer": "Ajuda do Solvario", "topic": "Tópico",
        "page": "Uma primeira tentativa",
        "name": "Nome da nota", "octave": "Oitava", "panel": "Nota e oitava",
        "midi": "Número da nota MIDI",
        "notes": [(60, "Dó", "(Oitava 3)", "Nota: Dó (oitava 3)", "Nota MIDI: 60"),
                  (61, "Dó#/Réb", "(Oitava 3)", "Nota: Dó#/Réb (oitava 3)", "Nota MIDI: 61")],
    },
    "zh_CN.UTF-8": {
        "keyboard": "钢琴键盘", "file": "文件(F)", "exit": "退出(X)", "help": "帮助(H)",
        "contents": "目录(C)", "viewer": "Solvario 帮助", "topic": "主题", "page": "先试一试",
        "name": "音名", "octave": "八度", "panel": "音和八度", "midi": "MIDI 音符编号",
        "notes": [(60, "C", "（第 4 八度）", "音：C（第 4 八度）", "MIDI 音符：60"),
                  (61, "C#/Db", "（第 4 八度）", "音：C#/Db（第 4 八度）", "MIDI 音符：61")],
    },
    # Dutch, Russian and Japanese learners have namings of their own: Dutch keeps B for B
    # natural (Ais/Bes); Russian counts middle C's octave as the first, До1, and the lowest key
    # in the subcontra octave, -3; Japanese sings ド レ ミ with the scientific octaves.
    "nl_NL.UTF-8": {
        "keyboard": "Pianoklavier", "file": "Bestand", "exit": "Afsluiten", "help": "Help",
        "contents": "Inhoud", "viewer": "Solvario Help", "topic": "Onderwerp",
        "page": "Een eerste poging",
        "name": "Nootnaam", "octave": "Octaaf", "panel": "Noot en octaaf",
        "midi": "MIDI-nootnummer",
        "notes": [(60, "C", "(Octaaf 4)", "Noot: C (octaaf 4)", "MIDI-noot: 60"),
                  (71, "B", "(Octaaf 4)", "Noot: B (octaaf 4)", "MIDI-noot: 71"),
                  (70, "Ais/Bes", "(Octaaf 4)", "Noot: Ais/Bes (octaaf 4)", "MIDI-noot: 70")],
    },
    "ru_RU.UTF-8": {
        "keyboard": "Клавиатура фортепиано", "file": "Файл", "exit": "Выход", "help": "Справка",
        "contents": "Содержание", "viewer": "Справка Solvario", "topic": "Раздел",
        "page": "Первая проба",
        "name": "Название ноты", "octave": "Октава", "panel": "Нота и октава",
        "midi": "Номер ноты MIDI",
        "notes": [(60, "До", "(Октава 1)", "Нота: До (октава 1)", "Нота MIDI: 60"),
                  (61, "До#/Реb", "(Октава 1)", "Нота: До#/Реb (октава 1)", "Нота MIDI: 61"),
                  (21, "Ля", "(Октава -3)", "Нота: Ля (октава -3)", "Нота MIDI: 21")],
    },
    "ja_JP.UTF-8": {
        "keyboard": "ピアノの鍵盤", "file": "ファイル(F)", "exit": "終了(X)", "help": "ヘルプ(H)",
        "contents": "目次(C)", "viewer": "Solvario ヘルプ", "topic": "トピック",
        "page": "まず弾いてみましょう",
        "name": "音名", "octave": "オクターブ", "panel": "音とオクターブ", "midi": "MIDI ノート番号",
        "notes": [(60, "ド", "(オクターブ 4)", "音：ド（オクターブ 4）", "MIDI ノート：60"),
                  (66, "ファ#/ソb", "(オクターブ 4)", "音：ファ#/ソb（オクターブ 4）",
                   "MIDI ノート：66")],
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
    # xdotool's pattern does not match a title beyond ASCII ("Справка Solvario"): every window
    # with the program's name in its title is listed, and the one titled so is kept.
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Solvario"],
                           capture_output=True, text=True).stdout.split()
    return [window for window in found
            if subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                              text=True).stdout.strip() == title]


def cjk_faces(pid):
    """The CJK font files a process has mapped, by name."""
    with open(f"/proc/{pid}/maps") as maps:
        return sorted({line.rsplit("/", 1)[-1].strip() for line in maps
                       if any(name in line for name in CJK_FILES)})


def one_language(run, path, lang, words, shots):
    # Only LANG speaks: what Qt reads first must not say otherwise.
    env = {"LANG": lang, "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}
    with run.program(path, keyboard_name=words["keyboard"], **env) as program:
        program.wait_for_log("solvario.midi: MIDI input port")
        menus = [node for node in ui.walk(program.app)
                 if node.getRoleName() == "menu bar"]
        first = menus[0][0].name if menus and menus[0].childCount else None
        check(f"{lang}: the first menu", first, words["file"])
        with Sender() as sender:
            for note, name, octave, panel, midi in words["notes"]:
                sender.send(0x90, note, 100)
                ui.poll(lambda: text_of(program.app, words["midi"]) == midi, 5.0)
                for part, key, shown in (("named", "name", name), ("octave", "octave", octave),
                                         ("status panel", "panel", panel)):
                    if shown is not None:
                        check(f"{lang}: note {note} {part}", text_of(program.app, words[key]),
                              shown)
                check(f"{lang}: note {note} MIDI panel", text_of(program.app, words["midi"]), midi)
                sender.send(0x80, note, 0)
        check(f"{lang}: the CJK faces the program opened", cjk_faces(program.process.pid),
              OWN_FACE.get(lang, []))
        if shots:
            subprocess.run(["import", "-window", "root",
                            os.path.join(shots, f"main-window-{lang.split('.')[0]}.png")],
                           check=False)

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
                                os.path.join(shots, f"help-window-{lang.split('.')[0]}.png")],
                               check=False)
            pid = subprocess.run(["xdotool", "getwindowpid", viewer[0]], capture_output=True,
                                 text=True).stdout.strip()
            if pid.isdigit():
                check(f"{lang}: the CJK faces the help viewer opened", cjk_faces(pid),
                      OWN_FACE.get(lang, []))
            e2e.end_window_owner(viewer[0])
        program.exit(words["file"], words["exit"])


def main(path, shots=None):
    with e2e.Run(jack=True) as run:
        for lang, words in LANGUAGES.items():
            one_language(run, path, lang, words, shots)
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
