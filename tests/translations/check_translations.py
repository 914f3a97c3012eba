#!/usr/bin/env python3
"""Checks the translations: lupdate, run on the sources into a copy of each .ts file, finds
every text translated and none left over; and the program opens no translation file under
English, while under German it opens its own and Qt's."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

LUPDATE, SOURCES_LIST, TRANSLATIONS_DIR, PROGRAM, INCLUDE_DIR = sys.argv[1:6]


def untranslated(ts_file):
    """(context, source, state) of every entry lupdate marked as not done."""
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            state = message.find("translation").get("type")
            if state in ("unfinished", "obsolete", "vanished"):
                found.append((name, message.findtext("source"), state))
    return found


def opened_files(environment):
    """The files the program opens in its first seconds under the given environment."""
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "openat.log")
        env = {"PATH": os.environ["PATH"], "HOME": scratch, "QT_QPA_PLATFORM": "offscreen",
               "XDG_CONFIG_HOME": scratch, **environment}
        # The program quits on the signal that timeout sends it once its window is up.
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=openat", "-o", log,
                        "timeout", "-s", "TERM", "3", PROGRAM],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        with open(log, encoding="utf-8", errors="replace") as lines:
            return [line for line in lines if "ENOENT" not in line]


class Translations(unittest.TestCase):
    def test_every_text_is_translated_and_none_is_left_over(self):
        ts_files = sorted(glob.glob(os.path.join(TRANSLATIONS_DIR, "*.ts")))
        self.assertTrue(ts_files)
        with tempfile.TemporaryDirectory() as scratch:
            for ts_file in ts_files:
                with self.subTest(ts=os.path.basename(ts_file)):
                    copy = os.path.join(scratch, os.path.basename(ts_file))
                    shutil.copyfile(ts_file, copy)
                    # With the build's include folder, as the build runs it: a class in a
                    # namespace takes its translation context from its header.
                    subprocess.run([LUPDATE, "-locations", "none", "-I", INCLUDE_DIR,
                                    "@" + SOURCES_LIST, "-ts", copy],
                                   check=True, capture_output=True)
                    self.assertEqual(untranslated(copy), [])

    def test_help_follows_the_interface_language_before_any_window(self):
        def help_text(environment):
            env = {"PATH": os.environ["PATH"], **environment}
            return subprocess.run([PROGRAM, "--help"], env=env, capture_output=True, check=True,
                                  encoding="utf-8").stdout
        german = help_text({"LANGUAGE": "de", "LANG": "de_DE.UTF-8"})
        self.assertTrue(german.startswith("Aufruf: tarnquist [OPTION]...\n"), german)
        self.assertTrue(all(len(line) <= 79 for line in german.splitlines()), german)
        for environment in ({"LANG": "en_US.UTF-8"}, {"LANGUAGE": "en", "LC_ALL": "de_DE.UTF-8"}):
            with self.subTest(environment=environment):
                self.assertTrue(help_text(environment).startswith("Usage: tarnquist [OPTION]...\n"))

    @unittest.skipIf(shutil.which("strace") is None, "strace is not installed")
    def test_english_opens_no_translation_file_and_german_opens_both(self):
        cases = (({"LANG": "en_US.UTF-8"}, []),
                 ({"LANGUAGE": "en", "LC_ALL": "de_DE.UTF-8"}, []),
                 ({"LANGUAGE": "de", "LANG": "de_DE.UTF-8"}, ["tarnquist_de.qm", "qtbase_de.qm"]))
        for environment, expected in cases:
            with self.subTest(environment=environment):
                opened = [line for line in opened_files(environment) if ".qm" in line]
                self.assertEqual(len(opened), len(expected), opened)
                for name, line in zip(expected, opened):
                    self.assertIn(name, line)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
