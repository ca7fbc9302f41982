#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The man pages name the options and exit codes that each program's --help prints, no more and no fewer, and
the licence that its --version prints."""

import os
import re
import subprocess
import tempfile
import unittest

BIN_DIR = os.environ["KELVORY_BIN_DIR"]
MAN_DIR = os.environ["KELVORY_MAN_DIR"]
PROGRAMS = ("kelvory", "kelvory-init", "kelvory-ctl")

# An option is a dash-word not glued to a word before it ("kelvory-init" is no option); "--" stands alone.
OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][A-Za-z0-9-]*|--(?=[\s,)]))")


def options(text):
    return set(OPTION.findall(text))


def help_text(program):
    cp = subprocess.run([os.path.join(BIN_DIR, program), "--help"], capture_output=True, text=True,
                        timeout=10, env=dict(os.environ, LC_ALL="C.UTF-8"))
    assert cp.returncode == 0, cp.stderr
    return cp.stdout


def man_text(program):
    # The ASCII device: dashes come out as "-", as --help writes them.
    cp = subprocess.run(["man", "-l", os.path.join(MAN_DIR, program + ".1")], capture_output=True, text=True,
                        timeout=20, env=dict(os.environ, LC_ALL="C", MANWIDTH="200", MAN_KEEP_FORMATTING=""))
    assert cp.returncode == 0 and not cp.stderr, cp.stderr
    return cp.stdout


def man_section(text, title):
    m = re.search(rf"^{re.escape(title)}\n(.*?)(?=^\S|\Z)", text, re.M | re.S)
    assert m, f"no section {title}"
    return m.group(1)


def help_exit_codes(text):
    m = re.search(r"Exit codes:(.*)", text, re.S)
    assert m, "--help names no exit codes"
    return {int(n) for n in re.findall(r"(?<![\w.])(\d+)(?= [a-z(])", m.group(1))}


def man_exit_codes(text):
    # Each code is a tag at the start of its paragraph; a short tag shares its line with the text.
    return {int(n) for n in re.findall(r"^ {1,8}(\d+)(?:\s|$)", man_section(text, "EXIT STATUS"), re.M)}


def without_examples(text):
    # Examples call other programs (jq -r, xargs -r) whose options are not ours.
    return re.sub(r"^EXAMPLES\n.*?(?=^\S|\Z)", "", text, flags=re.M | re.S)


class ManPagesTest(unittest.TestCase):

    def test_options_match_help(self):
        for program in PROGRAMS:
            with self.subTest(program):
                helped, documented = options(help_text(program)), options(without_examples(man_text(program)))
                self.assertIn("--help", helped)
                self.assertEqual(helped - documented, set(), "in --help but not in the man page")
                self.assertEqual(documented - helped, set(), "in the man page but not in --help")

    def test_exit_codes_match_help(self):
        for program in PROGRAMS:
            with self.subTest(program):
                codes = help_exit_codes(help_text(program))
                self.assertEqual(codes, {0, 1, 2})
                self.assertEqual(man_exit_codes(man_text(program)), codes)

    def test_copyright_matches_version(self):
        for program in PROGRAMS:
            with self.subTest(program):
                cp = subprocess.run([os.path.join(BIN_DIR, program), "--version"], capture_output=True, text=True,
                                    timeout=10)
                self.assertEqual(cp.returncode, 0, cp.stderr)
                first, _, notice = cp.stdout.partition("\n")
                self.assertRegex(first, rf"^{re.escape(program)} \d+\.\d+\.\d+$")
                self.assertIn("License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.", notice)
                self.assertEqual(man_section(man_text(program), "COPYRIGHT").split(), notice.split())

    def test_page_names_its_program(self):
        for program in PROGRAMS:
            with self.subTest(program):
                text = man_text(program)
                self.assertRegex(man_section(text, "NAME"), rf"^\s+{re.escape(program)} - ")
                self.assertIn(program, man_section(text, "SYNOPSIS"))


class CommandLineTest(unittest.TestCase):
    """What the EXIT STATUS sections promise for a command line that is not understood."""

    def test_not_understood_is_exit_2_and_said_why(self):
        cases = (
            ("kelvory", ["--bogus"]),
            ("kelvory", ["-C", "{dir}", "--default-folder"]),
            ("kelvory", ["--default-folder", "--directory={dir}"]),
            ("kelvory-init", ["{dir}/a", "{dir}/b"]),
            ("kelvory-ctl", ["--bogus"]),
        )
        for program, args in cases:
            with self.subTest(program=program, args=args), tempfile.TemporaryDirectory() as home:
                argv = [os.path.join(BIN_DIR, program), *(a.format(dir=home) for a in args)]
                cp = subprocess.run(argv, capture_output=True, text=True, timeout=10,
                                    env=dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data")))
                self.assertEqual(cp.returncode, 2, cp.stderr)
                self.assertTrue(cp.stderr.startswith(program + ": "), cp.stderr)
                self.assertEqual(os.listdir(home), [], "nothing is prepared for a command line refused")


if __name__ == "__main__":
    unittest.main(verbosity=2)
