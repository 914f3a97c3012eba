#!/usr/bin/env python3
"""Makes the Debian package from the build with CPack and checks it as a packager would:
lintian finds no error and no warning (when lintian is installed), every ELF file is
stripped and hardened, the documentation a package owes is there, and the program runs
from the package unpacked into a scratch folder. The package is never installed."""

import glob
import os
import re
import shutil
import subprocess
import sys
import unittest

CPACK, BUILD_DIR, WORK, HELP_SOURCE, VERSION = sys.argv[1:6]
UNPACKED = os.path.join(WORK, "root")
PROGRAM_FOLDER = os.path.join(UNPACKED, "usr", "lib", "tarnquist")
DOC_FOLDER = os.path.join(UNPACKED, "usr", "share", "doc", "tarnquist")
MANUAL_PAGE = os.path.join(UNPACKED, "usr", "share", "man", "man1", "tarnquist.1.gz")
ELF_FILES = ("tarnquist", "modules/libtarnquist_http.so", "modules/libtarnquist_signature.so",
             "modules/libtarnquist_printer.so")


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def make_package():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    made = run(CPACK, "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
               "-B", WORK)
    if made.returncode != 0:
        raise RuntimeError(made.stdout + made.stderr)
    packages = glob.glob(os.path.join(WORK, "tarnquist_*.deb"))
    if len(packages) != 1:
        raise RuntimeError(f"CPack made {packages}")
    subprocess.run(["dpkg-deb", "-x", packages[0], UNPACKED], check=True)
    return packages[0]


def field(package, name):
    return run("dpkg-deb", "-f", package, name, check=True).stdout.strip()


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.package = make_package()

    def test_control_fields(self):
        self.assertEqual(field(self.package, "Package"), "tarnquist")
        self.assertEqual(field(self.package, "Version"), VERSION)
        self.assertEqual(field(self.package, "Section"), "math")
        architecture = run("dpkg", "--print-architecture", check=True).stdout.strip()
        self.assertEqual(field(self.package, "Architecture"), architecture)
        depends = [d.split()[0] for d in field(self.package, "Depends").split(", ")]
        for needed in ("fonts-liberation", "xdg-utils", "libc6", "libqt6widgets6"):
            self.assertIn(needed, depends)
        self.assertEqual(field(self.package, "Recommends"), "qt6-translations-l10n")
        summary, *extended = field(self.package, "Description").splitlines()
        self.assertTrue(summary)
        self.assertGreater(len(extended), 2)

    def test_installed_size_counts_what_is_installed(self):
        # The link in /usr/bin counts as the link it is, not as a second program.
        installed = sum(os.lstat(os.path.join(folder, name)).st_size
                        for folder, _, names in os.walk(UNPACKED) for name in names)
        self.assertEqual(int(field(self.package, "Installed-Size")), -(-installed // 1024))

    def test_has_no_maintainer_scripts(self):
        # The modules are loaded by path: nothing for ldconfig, nothing to run at all.
        control = os.path.join(WORK, "control")
        subprocess.run(["dpkg-deb", "-e", self.package, control], check=True)
        self.assertEqual(sorted(os.listdir(control)), ["control", "md5sums"])

    def test_lintian_finds_no_error_and_no_warning(self):
        lintian = shutil.which("lintian")
        if lintian is None:
            self.skipTest("lintian is not installed")
        result = run(lintian, "--fail-on", "error,warning", self.package)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_every_elf_file_is_stripped_and_hardened(self):
        for name in ELF_FILES:
            with self.subTest(name=name):
                path = os.path.join(PROGRAM_FOLDER, name)
                sections = run("readelf", "--wide", "-S", path, check=True).stdout
                self.assertNotIn(".symtab", sections)
                self.assertNotIn(".debug_", sections)
                self.assertIn("GNU_RELRO", run("readelf", "--wide", "-l", path, check=True).stdout)
                dynamic = run("readelf", "--wide", "-d", path, check=True).stdout
                self.assertIn("BIND_NOW", dynamic)
                self.assertIn("libc.so.6", dynamic)

    def test_documentation(self):
        with open(os.path.join(DOC_FOLDER, "copyright"), encoding="utf-8") as copyright_file:
            copyright_text = copyright_file.read()
        self.assertTrue(copyright_text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertIn("License: GPL-3+\n", copyright_text)
        changelog = run("zcat", os.path.join(DOC_FOLDER, "changelog.gz"), check=True).stdout
        self.assertTrue(changelog.startswith(f"tarnquist ({VERSION}) "), changelog)

    def test_manual_page_renders_without_warnings(self):
        env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
        result = run("man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", MANUAL_PAGE,
                     env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        text = run("man", "-l", MANUAL_PAGE, env=env, check=True).stdout
        for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES",
                        "SEE ALSO"):
            self.assertIn(f"\n{section}\n", text)
        for option in ("--help", "--version", "--spread", "--schedule", "--mode", "--loan",
                       "--rate", "--months", "--payment", "--loan-step", "--rate-step",
                       "--payment-step", "--csv"):
            self.assertIn(option, text)

    def test_unpacked_program_runs_and_finds_its_help(self):
        program = os.path.join(UNPACKED, "usr", "bin", "tarnquist")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=WORK)
        version = run(program, "--version", env=env)
        self.assertEqual(version.returncode, 0, version.stderr)
        self.assertIn(VERSION, version.stdout)
        with open(os.path.join(DOC_FOLDER, "copyright"), encoding="utf-8") as copyright_file:
            years = re.search(r"^Copyright: ([0-9-]+) ", copyright_file.read(), re.M).group(1)
        self.assertIn(f"\nCopyright (C) {years} ", version.stdout)
        spread = run(program, "--spread", "--csv", env=env)
        self.assertEqual(spread.returncode, 0, spread.stderr)
        self.assertEqual(len(spread.stdout.splitlines()), 13)
        # The program looks up its help beside the file the link leads to.
        help_file = os.path.join(os.path.dirname(os.path.realpath(program)), "vornix.hlp")
        with open(help_file, "rb") as unpacked, open(HELP_SOURCE, "rb") as source:
            self.assertEqual(unpacked.read(), source.read())

    def test_marker_names_the_installed_folder(self):
        with open(os.path.join(PROGRAM_FOLDER, "installed"), encoding="utf-8") as marker:
            self.assertEqual(marker.readline(), "/usr/lib/tarnquist\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
