#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a translation costs: the program started in English and in each translated language
(LANG=…), runs alternating between them, each in a fresh home, without audio or MIDI servers;
start to a mapped window and resident memory one second after start, medians; and whether a
CJK font is mapped (the program's choices, IPAexGothic and WenQuanYi Micro Hei, or fontconfig's,
Noto Sans CJK), which only Japanese and Chinese may do. Needs a display with a window manager
(tests/e2e/with_display.sh).

    language_costs.py [--runs N] SOLVARIO
"""
import argparse
import statistics
import sys
import tempfile

from desktop_probe import Program, WindowWatcher, own_mb, rss_mb

NO_SERVERS = {"PULSE_SERVER": "unix:/nonexistent/pulse/native",
              "JACK_DEFAULT_SERVER": "solvario-bench-none"}
LANGUAGES = ["en_US.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8",
             "ja_JP.UTF-8", "nl_NL.UTF-8", "pl_PL.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8",
             "zh_CN.UTF-8"]
# The languages whose words need a CJK font; in every other one they must stay unmapped.
CJK = {"ja_JP.UTF-8", "zh_CN.UTF-8"}
# The files of the CJK faces: the program's (fonts-ipaexfont-gothic, fonts-wqy-microhei) and
# the one fontconfig picks for those languages when left to itself (fonts-noto-cjk).
CJK_FILES = ("/ipaexg.ttf", "/wqy-microhei.ttc", "CJK")


def cjk_mapped(pid):
    """The CJK font files mapped into the program, by name."""
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split("/")[-1].strip() for line in maps
                if any(name in line for name in CJK_FILES)}


def one_run(watcher, path, lang):
    # LANG alone says the language: what Qt reads before it is emptied.
    env = dict(NO_SERVERS, LANG=lang, LANGUAGE="", LC_ALL="", LC_MESSAGES="")
    with tempfile.TemporaryDirectory(prefix="solvario-bench-") as home:
        program = Program(path, home, env)
        try:
            start = program.wait_mapped(watcher, "Solvario")
            program.sleep_until(1.0)
            return (start * 1000, rss_mb(program.pid), cjk_mapped(program.pid),
                    own_mb(program.pid))
        finally:
            program.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("solvario")
    args = parser.parse_args()
    results = {lang: [] for lang in LANGUAGES}
    watcher = WindowWatcher()
    try:
        for run in range(args.runs):
            order = LANGUAGES if run % 2 == 0 else LANGUAGES[::-1]
            for lang in order:
                results[lang].append(one_run(watcher, args.solvario, lang))
    finally:
        watcher.stop()
    start = {lang: statistics.median(r[0] for r in runs) for lang, runs in results.items()}
    memory = {lang: statistics.median(r[1] for r in runs) for lang, runs in results.items()}
    cjk = {lang: sum(bool(r[2]) for r in runs) for lang, runs in results.items()}
    faces = {lang: sorted(set().union(*(r[2] for r in runs))) for lang, runs in results.items()}
    own = {lang: statistics.median(r[3] for r in runs) for lang, runs in results.items()}
    english = LANGUAGES[0]
    print(f"| language | start to mapped window (ms) | | memory 1 s after start (MB) | | "
          f"its own (MB) | | CJK font mapped | |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---|")
    worst = (0.0, 0.0, 0.0)
    for lang in LANGUAGES:
        ratio = start[lang] / start[english]
        extra = memory[lang] - memory[english]
        own_extra = own[lang] - own[english]
        worst = (max(worst[0], ratio), max(worst[1], extra), max(worst[2], own_extra))
        print(f"| {lang} | {start[lang]:.0f} | {ratio:.2f}x | {memory[lang]:.2f} | {extra:+.2f} MB "
              f"| {own[lang]:.2f} | {own_extra:+.2f} MB | {cjk[lang]} of {args.runs} "
              f"| {', '.join(faces[lang])} |")
    print(f"worst: start {worst[0]:.2f}x of English (target 1.1x), memory {worst[1]:+.2f} MB "
          f"resident, {worst[2]:+.2f} MB of its own (target +1 MB), medians of {args.runs} runs")
    stray = [lang for lang in LANGUAGES if lang not in CJK and cjk[lang]]
    if stray:
        print(f"the CJK fonts were mapped in {', '.join(stray)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
