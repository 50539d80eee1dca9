#!/usr/bin/python3
"""Builds the kit's resource bundle from the fetched typefaces.

    make_kit_bundle.py FONT_FOLDER BUNDLE_FOLDER

tools/fetch-fonts.sh leaves each weight of Nunito, Fredoka and DM Sans as two
files, one per character subset ("nunito-latin-700-normal.ttf" and
"nunito-latin-ext-700-normal.ttf"), cut from variable fonts whose names still
carry the instance they came from ("Nunito ExtraLight Bold"). The kit wants one
file per weight under the names the agent registers ("nunito_700.ttf"), so this
puts the subsets of a weight into one font collection (both faces in one file;
the text stack takes a character from whichever face has it) and gives every
face the name views ask for ("Nunito-Bold"). Each file is written beside its
final name and then renamed over it, so an interrupted build never leaves half
a font.

Only the standard library is used: the font tables are copied as they are,
except the naming table (rebuilt) and the weight class of the OS/2 table.
"""

import os
import struct
import sys
import tempfile

# The kit's file name, the fetched family prefix, the weight, the family and
# the style the face is known by.
FACES = [
    ("fredoka_500", "fredoka", 500, "Fredoka", "Medium"),
    ("fredoka_600", "fredoka", 600, "Fredoka", "SemiBold"),
    ("fredoka_700", "fredoka", 700, "Fredoka", "Bold"),
    ("nunito_700", "nunito", 700, "Nunito", "Bold"),
    ("nunito_800", "nunito", 800, "Nunito", "ExtraBold"),
    ("nunito_900", "nunito", 900, "Nunito", "Black"),
    ("dmsans_400", "dm-sans", 400, "DM Sans", "Regular"),
    ("dmsans_500", "dm-sans", 500, "DM Sans", "Medium"),
    ("dmsans_600", "dm-sans", 600, "DM Sans", "SemiBold"),
    ("dmsans_700", "dm-sans", 700, "DM Sans", "Bold"),
    ("dmsans_800", "dm-sans", 800, "DM Sans", "ExtraBold"),
]
SUBSETS = ["latin", "latin-ext"]
# Family, style, unique name, full name, PostScript name, typographic family
# and style: the names this replaces.
NAME_IDS = (1, 2, 3, 4, 6, 16, 17)


class FontError(Exception):
    pass


def sources(folder, prefix, weight):
    found = []
    for subset in SUBSETS:
        path = os.path.join(folder, f"{prefix}-{subset}-{weight}-normal.ttf")
        if os.path.isfile(path):
            found.append(path)
    return found


def read_tables(path):
    """The sfnt version and the tables of a single TrueType font, by tag."""
    with open(path, "rb") as handle:
        data = handle.read()
    if len(data) < 12:
        raise FontError(f"{path}: too short for a font")
    version, count = struct.unpack_from(">IH", data, 0)
    if version not in (0x00010000, 0x4F54544F):
        raise FontError(f"{path}: not a single TrueType or OpenType font")
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        if offset + length > len(data):
            raise FontError(f"{path}: table {tag!r} runs past the end")
        tables[tag] = bytearray(data[offset:offset + length])
    for tag in (b"name", b"OS/2", b"head"):
        if tag not in tables:
            raise FontError(f"{path}: no {tag.decode()} table")
    return version, tables


def renamed(name_table, family, style):
    """The naming table with the face's names replaced, in format 0."""
    fmt, count, storage = struct.unpack_from(">HHH", name_table, 0)
    kept = []
    for i in range(count):
        platform, encoding, language, name_id, length, offset = struct.unpack_from(
            ">HHHHHH", name_table, 6 + 12 * i)
        # Format 0 has no language tags: records that point at one go.
        if name_id in NAME_IDS or language >= 0x8000:
            continue
        start = storage + offset
        kept.append((platform, encoding, language, name_id,
                     bytes(name_table[start:start + length])))
    postscript = family.replace(" ", "") + "-" + style
    values = {1: family, 2: style, 3: postscript, 4: f"{family} {style}", 6: postscript,
              16: family, 17: style}
    for name_id, text in values.items():
        kept.append((3, 1, 0x409, name_id, text.encode("utf-16-be")))
        kept.append((1, 0, 0, name_id, text.encode("mac_roman")))
    kept.sort(key=lambda r: r[:4])
    records, strings = bytearray(), bytearray()
    for platform, encoding, language, name_id, text in kept:
        records += struct.pack(">HHHHHH", platform, encoding, language, name_id, len(text),
                               len(strings))
        strings += text
    header = struct.pack(">HHH", 0, len(kept), 6 + len(records))
    return bytearray(header + records + strings)


def checksum(data):
    padded = bytes(data) + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(padded) // 4}I", padded)) & 0xFFFFFFFF


def prepared(path, weight, family, style):
    version, tables = read_tables(path)
    tables[b"name"] = renamed(tables[b"name"], family, style)
    struct.pack_into(">H", tables[b"OS/2"], 4, weight)
    struct.pack_into(">I", tables[b"head"], 8, 0)  # checksum adjustment, left at 0
    return version, tables


def directory_size(tables):
    return 12 + 16 * len(tables)


def directory(version, tables, offsets):
    count = len(tables)
    power = 1
    while power * 2 <= count:
        power *= 2
    out = bytearray(struct.pack(">IHHHH", version, count, power * 16,
                                power.bit_length() - 1, count * 16 - power * 16))
    for tag in sorted(tables):
        out += struct.pack(">4sIII", tag, checksum(tables[tag]), offsets[tag],
                           len(tables[tag]))
    return out


def collection(faces):
    """One file: a single font, or a collection of several."""
    single = len(faces) == 1
    header_size = 0 if single else 12 + 4 * len(faces)
    position = header_size + sum(directory_size(t) for _, t in faces)
    body = bytearray()
    directories = []
    for version, tables in faces:
        offsets = {}
        for tag in sorted(tables):
            offsets[tag] = position + len(body)
            body += tables[tag] + b"\0" * (-len(tables[tag]) % 4)
        directories.append(directory(version, tables, offsets))
    out = bytearray()
    if not single:
        out += struct.pack(">4sHHI", b"ttcf", 1, 0, len(faces))
        at = header_size
        for d in directories:
            out += struct.pack(">I", at)
            at += len(d)
    for d in directories:
        out += d
    return bytes(out + body)


def build_face(folder, out_folder, kit_name, prefix, weight, family, style):
    files = sources(folder, prefix, weight)
    if not files:
        raise SystemExit(f"make_kit_bundle: no {prefix} {weight} face in {folder} "
                         "(run tools/fetch-fonts.sh)")
    try:
        data = collection([prepared(f, weight, family, style) for f in files])
    except FontError as error:
        raise SystemExit(f"make_kit_bundle: {error}")
    final = os.path.join(out_folder, kit_name + ".ttf")
    handle, temporary = tempfile.mkstemp(dir=out_folder, prefix="." + kit_name, suffix=".tmp")
    try:
        with os.fdopen(handle, "wb") as out:
            out.write(data)
        os.chmod(temporary, 0o644)  # a resource every user's agent reads
        os.replace(temporary, final)
    except BaseException:
        os.unlink(temporary)
        raise


def main(argv):
    if len(argv) != 3:
        raise SystemExit("usage: make_kit_bundle.py FONT_FOLDER BUNDLE_FOLDER")
    folder, bundle = argv[1], argv[2]
    out_folder = os.path.join(bundle, "Fonts")
    os.makedirs(out_folder, exist_ok=True)
    for face in FACES:
        build_face(folder, out_folder, *face)


if __name__ == "__main__":
    main(sys.argv)
