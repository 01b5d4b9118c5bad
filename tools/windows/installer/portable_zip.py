#!/usr/bin/env python3
"""portable_zip.py OUTPUT.zip EPOCH NAME=FILE...: the portable zip, the same bytes from the same files.

Each NAME=FILE becomes the entry NAME holding FILE's bytes, in the order given, deflated at
level 9, dated EPOCH (seconds since 1970, in UTC, as SOURCE_DATE_EPOCH gives it; a zip keeps
the date to two seconds, from 1980 on) and marked as made on Windows with the attribute "archive"
only, as Windows' own zips are: neither the files' own times, owners and modes nor the local time
zone reach the archive, and no extra fields are written.

  portable_zip.py out.zip 1766016000 orvanta.exe=build/orvanta.exe LICENSE.txt=stage/LICENSE.txt
"""
import sys
import time
import zipfile


def main(output, epoch, entries):
    date_time = time.gmtime(max(int(epoch), 315532800))[:6]  # no date before 1980 in a zip
    with zipfile.ZipFile(output, "w") as archive:
        for entry in entries:
            name, _, path = entry.partition("=")
            info = zipfile.ZipInfo(name, date_time)
            info.create_system = 0  # MS-DOS and Windows
            info.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE; 0 would make zipfile write rw-------
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 4 or not all("=" in entry for entry in sys.argv[3:]):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
