#!/usr/bin/env python3
"""reproducible_test.py SOURCE_DIR PROGRAM REPORT: tools/windows-package.sh gives the same installer
and zip, byte for byte, from the same program built at another time in another place; the zip
holds what a user expects; the program and its installer carry the Debian package's version and
no link time.

Two packagings: one of PROGRAM as the build left it; one of a copy in another folder, with other
file times, another time zone and another umask, a few seconds later.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

from test_cases import Skip, TestCases
from windows_files import file_version, pe_timestamp

source, program, report = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
changelog = (source / "debian/changelog").read_text(encoding="utf-8")
version = re.match(r"\S+ \((?:\d+:)?([^)]+)-[^-)]+\)", changelog).group(1)
setup_name = f"orvanta-{version}-setup.exe"
zip_name = f"orvanta-{version}-windows-x86_64.zip"
work = pathlib.Path(tempfile.mkdtemp(prefix="orvanta-package-test."))
cases = TestCases("windows_package_reproducible")


def package(program_path, output, **environment):
    env = {key: value for key, value in os.environ.items() if key != "SOURCE_DATE_EPOCH"}
    env.update(environment)
    subprocess.run([source / "tools/windows-package.sh", program_path, output], env=env,
                   check=True, timeout=120, stdout=subprocess.DEVNULL)
    return output / setup_name, output / zip_name


def windows_text(path):
    return b"\xef\xbb\xbf" + path.read_bytes().replace(b"\n", b"\r\n")


first = second = None


@cases.case
def packages_from_the_build():
    global first
    first = package(program, work / "first")
    assert all(path.stat().st_size > 0 for path in first)


@cases.case
def same_bytes_from_a_copy_elsewhere_at_another_time():
    global second
    copy = work / "elsewhere" / "orvanta.exe"
    copy.parent.mkdir()
    shutil.copyfile(program, copy)
    os.utime(copy, (1_000_000_000, 1_000_000_000))
    old_umask = os.umask(0o077)
    try:
        second = package(copy, work / "second", TZ="Asia/Vladivostok")
    finally:
        os.umask(old_umask)
    for one, other in zip(first, second):
        assert one.read_bytes() == other.read_bytes(), f"{one.name} differs between two packagings"


@cases.case
def installer_stores_no_time_of_its_own():
    # makensis copies the stub's header; a time of the packaging would differ from the stub's.
    stub = pathlib.Path("/usr/share/nsis/Stubs/lzma_solid-amd64-unicode")
    assert pe_timestamp(first[0]) == pe_timestamp(stub), "the installer's PE header has a time of its own"


@cases.case
def program_has_no_link_time():
    # A link time would give every build of the program other bytes.
    stamp = pe_timestamp(program)
    assert stamp == 0, f"orvanta.exe carries its link time ({stamp})"


@cases.case
def program_and_installer_carry_the_changelog_version():
    quad = ".".join((version.split(".") + ["0"] * 4)[:4])
    assert file_version(first[0]) == quad, f"installer {file_version(first[0])}, changelog {version}"
    assert file_version(program) == quad, f"orvanta.exe {file_version(program)}, changelog {version}"


@cases.case
def zip_holds_the_program_licence_and_read_me_and_nothing_else():
    with zipfile.ZipFile(first[1]) as archive:
        assert archive.testzip() is None
        assert archive.namelist() == ["orvanta.exe", "LICENSE.txt", "README.txt"]
        assert archive.read("orvanta.exe") == program.read_bytes()
        assert archive.read("LICENSE.txt") == windows_text(source / "LICENSE")
        read_me = archive.read("README.txt")
        assert read_me.startswith(b"\xef\xbb\xbf") and b"\n" not in read_me.replace(b"\r\n", b"")
        text = read_me.decode("utf-8-sig")
        for expected in (f"Orvanta {version}", "Запустите orvanta.exe", "Run orvanta.exe",
                         f"orvanta-{version}-setup.exe"):
            assert expected in text, f"README.txt lacks {expected!r}"
        assert "@" not in text, "a placeholder was left in README.txt"


@cases.case
def zip_entries_carry_the_changelog_date_and_no_extra_fields():
    trailer = re.search(r"^ -- .*>  (.+)$", changelog, re.MULTILINE).group(1)
    epoch = int(subprocess.run(["date", "-d", trailer, "+%s"], capture_output=True, text=True,
                               check=True).stdout)
    expected = tuple(__import__("time").gmtime(epoch)[:5])
    with zipfile.ZipFile(first[1]) as archive:
        for info in archive.infolist():
            assert info.date_time[:5] == expected, f"{info.filename} dated {info.date_time}"
            assert info.extra == b"" and info.comment == b"", f"{info.filename} has extra fields"
            assert info.create_system == 0 and info.external_attr == 0x20, f"{info.filename} has host attributes"
            assert info.compress_type == zipfile.ZIP_DEFLATED


try:
    status = cases.run(report)
finally:
    shutil.rmtree(work, ignore_errors=True)
sys.exit(status)
