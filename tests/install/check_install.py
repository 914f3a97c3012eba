#!/usr/bin/env python3
"""Installs the build into a fresh prefix and checks what a Linux desktop needs:
the program with its help file, its modules and the marker that it is installed beside it,
the manual page and the documentation, a link in bin/, a desktop entry
that the freedesktop validator accepts, an AppStream description and the program icon in the
hicolor theme (scalable and fixed sizes)."""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

CMAKE, BUILD_DIR, PREFIX, HELP_SOURCE = sys.argv[1:5]
PROGRAM_FOLDER = os.path.join(PREFIX, "lib", "tarnquist")
MODULE_FOLDER = os.path.join(PROGRAM_FOLDER, "modules")
DESKTOP_FILE = os.path.join(PREFIX, "share", "applications", "tarnquist.desktop")
METAINFO_FILE = os.path.join(PREFIX, "share", "metainfo", "example.pellmarrow.tarnquist.metainfo.xml")
ICON_THEME = os.path.join(PREFIX, "share", "icons", "hicolor")
# Each module in the modules folder beside the program, and the library that only it may load.
MODULES = {"libtarnquist_http.so": "libcurl", "libtarnquist_signature.so": "libsodium",
           "libtarnquist_printer.so": "libQt6PrintSupport"}
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

def install():
    shutil.rmtree(PREFIX, ignore_errors=True)
    subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", PREFIX], check=True,
                   stdout=subprocess.DEVNULL)


def read_desktop_entry(path):
    """The groups of a desktop file; the validator checks its form."""
    entry = configparser.ConfigParser(interpolation=None, delimiters=("=",), comment_prefixes=("#",))
    entry.optionxform = str
    with open(path, encoding="utf-8") as text:
        entry.read_file(text)
    return entry


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        install()

    def test_program_and_its_help_share_a_folder(self):
        program = os.path.join(PROGRAM_FOLDER, "tarnquist")
        self.assertTrue(os.path.isfile(program))
        self.assertTrue(os.access(program, os.X_OK))
        help_file = os.path.join(PROGRAM_FOLDER, "vornix.hlp")
        with open(help_file, "rb") as installed, open(HELP_SOURCE, "rb") as source:
            self.assertEqual(installed.read(), source.read())

    def test_modules_lie_in_their_folder_and_alone_link_their_libraries(self):
        ldd = shutil.which("ldd")
        if ldd is None:
            self.skipTest("ldd is not installed")

        def linked(path):
            return subprocess.run([ldd, path], capture_output=True, text=True, check=True).stdout

        program = linked(os.path.join(PROGRAM_FOLDER, "tarnquist"))
        for module, library in MODULES.items():
            with self.subTest(module=module):
                path = os.path.join(MODULE_FOLDER, module)
                self.assertTrue(os.path.isfile(path))
                self.assertIn(library, linked(path))
                self.assertNotIn(library, program)

    def test_marker_tells_the_program_it_is_installed_in_its_folder(self):
        with open(os.path.join(PROGRAM_FOLDER, "installed"), encoding="utf-8") as marker:
            self.assertEqual(os.path.realpath(marker.readline().rstrip("\n")),
                             os.path.realpath(PROGRAM_FOLDER))

    def test_manual_page_and_documentation(self):
        for path in (("share", "man", "man1", "tarnquist.1.gz"),
                     ("share", "doc", "tarnquist", "copyright"),
                     ("share", "doc", "tarnquist", "changelog.gz")):
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(os.path.join(PREFIX, *path)))

    def test_bin_links_to_the_program_in_its_folder(self):
        link = os.path.join(PREFIX, "bin", "tarnquist")
        self.assertTrue(os.path.islink(link))
        self.assertEqual(os.path.realpath(link),
                         os.path.realpath(os.path.join(PROGRAM_FOLDER, "tarnquist")))

    def test_desktop_entry_starts_the_installed_program(self):
        groups = read_desktop_entry(DESKTOP_FILE)
        self.assertEqual(groups.sections(), ["Desktop Entry"])
        entry = groups["Desktop Entry"]
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Name"], "Tarnquist")
        self.assertEqual(entry["Icon"], "tarnquist")
        self.assertEqual(entry["Terminal"], "false")
        categories = entry["Categories"]
        self.assertTrue(categories.endswith(";"))
        self.assertIn("Office", categories.split(";"))
        self.assertIn("Finance", categories.split(";"))
        self.assertTrue(entry["Keywords"].endswith(";"))
        for key in ("Exec", "TryExec"):
            program = entry[key]
            self.assertTrue(os.path.isabs(program), key)
            self.assertEqual(os.path.realpath(program),
                             os.path.realpath(os.path.join(PROGRAM_FOLDER, "tarnquist")), key)

    def test_desktop_entry_passes_the_freedesktop_validator(self):
        validator = shutil.which("desktop-file-validate")
        self.assertIsNotNone(validator, "desktop-file-validate (desktop-file-utils) is missing")
        result = subprocess.run([validator, DESKTOP_FILE], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # The validator exits 0 on hints too; any line it prints is a fault of the entry.
        self.assertEqual(result.stdout + result.stderr, "")

    def test_appstream_description_launches_the_installed_desktop_entry(self):
        root = ElementTree.parse(METAINFO_FILE).getroot()
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("name"), "Tarnquist")
        launchable = root.find("launchable[@type='desktop-id']")
        self.assertEqual(launchable.text, os.path.basename(DESKTOP_FILE))
        self.assertEqual(root.find("provides/binary").text, "tarnquist")
        self.assertEqual(root.findtext("project_license"), "GPL-3.0-or-later")

    def test_appstream_description_passes_appstreamcli_where_installed(self):
        appstreamcli = shutil.which("appstreamcli")
        if appstreamcli is None:
            self.skipTest("appstreamcli is not installed")
        result = subprocess.run([appstreamcli, "validate", "--no-net", METAINFO_FILE],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_icon_theme_holds_the_scalable_icon_and_every_fixed_size(self):
        scalable = os.path.join(ICON_THEME, "scalable", "apps", "tarnquist.svg")
        root = ElementTree.parse(scalable).getroot()
        self.assertEqual(root.tag, "{http://www.w3.org/2000/svg}svg")
        for size in ICON_SIZES:
            with self.subTest(size=size):
                png = os.path.join(ICON_THEME, f"{size}x{size}", "apps", "tarnquist.png")
                self.assertEqual(png_size(png), (size, size))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
