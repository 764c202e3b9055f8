"""The catalogues are up to date and the shipped ones complete.

    check_catalogues.py LUPDATE SOURCE_LIST --english EN.ts OPTIONS...
                        --languages XX.ts... OPTIONS...

lupdate, run on a copy of each catalogue as the build's update_translations
runs it, changes no byte: no text of the game's code is missing from a
catalogue and none is left in one that the code no longer has. A
language's catalogue, which ships, has no entry unfinished, left over
(vanished or obsolete) or empty. Each catalogue's language block names
the code of its file (pairwick_sv.ts says language="sv", not "sv_SE"):
the game goes by the file's code, Qt's plural rules by the block."""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def groups(args):
    """{"english": ([files], [options]), "languages": (...)} from the command line."""
    found, current = {}, None
    for arg in args:
        if arg in ("--english", "--languages"):
            current = found.setdefault(arg[2:], ([], []))
        elif arg.endswith(".ts"):
            current[0].append(arg)
        else:
            current[1].append(arg)
    return found


def changes_by_lupdate(lupdate, source_list, catalogue, options, scratch):
    copy = os.path.join(scratch, os.path.basename(catalogue))
    shutil.copyfile(catalogue, copy)
    run = subprocess.run([lupdate, "-silent", *options, "@" + source_list, "-ts", copy],
                         capture_output=True, text=True)
    if run.returncode != 0:
        return ["lupdate failed: " + run.stderr.strip()]
    with open(catalogue, "rb") as a, open(copy, "rb") as b:
        if a.read() == b.read():
            return []
    return ["lupdate changes it: run the update_translations target (docs/translating.md)"]


def incomplete_entries(catalogue):
    problems = []
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            forms = [f.text for f in translation.findall("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text]
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append("%s: %r is %s" % (name, source, kind))
            elif not all(f and f.strip() for f in forms):
                problems.append("%s: %r has an empty translation" % (name, source))
    return problems


def language_differs(catalogue):
    name = os.path.basename(catalogue)
    code = name[len("pairwick_"):-len(".ts")] if name.startswith("pairwick_") else None
    said = ET.parse(catalogue).getroot().get("language")
    if code is not None and said != code:
        return ['its language block says language="%s", its file\'s code is "%s": set language="%s"' % (said, code, code)]
    return []


def main():
    lupdate, source_list = sys.argv[1], sys.argv[2]
    catalogues = groups(sys.argv[3:])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for group, (files, options) in catalogues.items():
            for catalogue in files:
                problems = changes_by_lupdate(lupdate, source_list, catalogue, options, scratch)
                problems += language_differs(catalogue)
                if group == "languages":
                    problems += incomplete_entries(catalogue)
                failures += ["%s: %s" % (os.path.basename(catalogue), p) for p in problems]
    if not catalogues.get("languages", ([], []))[0]:
        failures.append("no language catalogue was named")
    for failure in failures:
        print(failure)
    print("%d catalogues checked" % sum(len(files) for files, _ in catalogues.values()))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
