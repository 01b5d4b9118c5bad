"""What the tests read of Windows files on Linux: a program's link time and version resource, and
a shortcut's target and icon."""
import struct


def pe_timestamp(path):
    """The TimeDateStamp of a PE file's COFF header: the link time, or 0 when none was stored."""
    data = open(path, "rb").read(4096)
    header = struct.unpack_from("<I", data, 0x3C)[0]
    assert data[header:header + 4] == b"PE\0\0", f"{path} is not a PE file"
    return struct.unpack_from("<I", data, header + 8)[0]


def file_version(path):
    """The file version of the program's version resource (VS_FIXEDFILEINFO), as "2.2.0.0"."""
    data = open(path, "rb").read()
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    assert at >= 0, f"{path} has no version resource"
    most, least = struct.unpack_from("<II", data, at + 8)
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


def shortcut(path):
    """A shell link's (.lnk) target path and icon location, as {"target": ..., "icon": ...,
    "icon_index": ...}, read by the layout of [MS-SHLLINK]."""
    data = open(path, "rb").read()
    assert struct.unpack_from("<I", data, 0)[0] == 0x4C, f"{path} is not a shell link"
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    at = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:  # HasLinkInfo: LocalBasePath, an ANSI string
        size, _, _, _, base_offset = struct.unpack_from("<IIIII", data, at)
        target = data[at + base_offset:data.index(b"\0", at + base_offset)].decode("latin-1")
        at += size
    unicode = bool(flags & 0x80)
    strings = {}
    for bit, name in ((0x4, "name"), (0x8, "relative_path"), (0x10, "working_dir"),
                      (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count, = struct.unpack_from("<H", data, at)
            width = 2 if unicode else 1
            raw = data[at + 2:at + 2 + count * width]
            # Some writers (Wine's) count the terminating null in.
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            at += 2 + count * width
    return {"target": target, "icon": strings.get("icon"), "icon_index": icon_index,
            "working_dir": strings.get("working_dir")}
