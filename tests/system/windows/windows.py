#!/usr/bin/env python3
"""What the Windows tests read: the zip and its program, and the main menu's screenshot.

  windows.py zip <zip> <data>     the zip holds one folder with stockgame.exe, the whole data
                                  folder (byte for byte), README.txt and LICENCE.txt, and the
                                  player's manual as manual/manual.html with every picture it
                                  shows (those of docs/, byte for byte), which README.txt names;
                                  every file the program's texts, README.txt and the manual
                                  name is in the zip;
                                  every DLL the program needs is Windows' own or in the zip; the
                                  program holds its icon (every size a PNG, one of 256 pixels),
                                  its version and its manifest, which asks for UTF-8 file names
                                  and declares the program aware of each screen's scale. Prints
                                  the contents and sizes.
  windows.py menu <png> <data>    every pixel of the screenshot is pcx/mainmen.pcx's through
                                  marquel.pal, but for the menu's pointer block

Exit status 1 and the reason on a failure.
"""

import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

# the window tests' reader of our own pictures and palette
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from screen import palette, pcx_picture  # noqa: E402

W, H = 320, 200
MENU_POINTER = (86, 65, 11, 7)  # the menu's pointer block at its first item

# The DLLs every Windows has (and Wine too): all a program may need that it does not bring.
WINDOWS_DLLS = {"advapi32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll",
                "ole32.dll", "oleaut32.dll", "setupapi.dll", "shell32.dll", "user32.dll",
                "version.dll", "winmm.dll", "cfgmgr32.dll", "hid.dll", "dinput8.dll",
                "xinput1_4.dll", "dxgi.dll", "d3d9.dll", "d3d11.dll", "opengl32.dll"}
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The manifest's settings, each in the namespace of the Windows version that brought it.
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
MANUAL = "manual/manual.html"


class Failure(Exception):
    pass


# --- the program ---------------------------------------------------------------------------

class Pe:
    """A Windows program's headers: its sections, imports and resources."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise Failure("stockgame.exe is not a Windows program")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise Failure("stockgame.exe has no PE header")
        machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        if machine != 0x8664:
            raise Failure(f"stockgame.exe is not a 64-bit x86 program (machine {machine:#x})")
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            raise Failure("stockgame.exe is not a PE32+ program")
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directories = optional + 112
        self.directory = [struct.unpack_from("<II", data, directories + 8 * i) for i in range(16)]
        table = optional + optional_size
        self.sections = []
        for i in range(sections):
            _, vsize, vaddr, rsize, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((vaddr, max(vsize, rsize), raw))

    def at(self, rva):
        for vaddr, size, raw in self.sections:
            if vaddr <= rva < vaddr + size:
                return raw + rva - vaddr
        raise Failure(f"address {rva:#x} lies in no section")

    def string(self, rva):
        start = self.at(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imports(self):
        rva, _ = self.directory[1]
        names, offset = [], self.at(rva)
        while True:
            descriptor = struct.unpack_from("<IIIII", self.data, offset)
            if not any(descriptor):
                return names
            names.append(self.string(descriptor[3]))
            offset += 20

    def resources(self):
        """{type: [data bytes, ...]} of every resource (type, then name, then language)."""
        root, _ = self.directory[2]
        if not root:
            return {}
        base = self.at(root)

        def entries(offset):
            named, ids = struct.unpack_from("<HH", self.data, base + offset + 12)
            for i in range(named + ids):
                name, target = struct.unpack_from("<II", self.data, base + offset + 16 + 8 * i)
                yield name, target

        found = {}
        for kind, names in entries(0):
            for _, languages in entries(names & 0x7FFFFFFF):
                for _, leaf in entries(languages & 0x7FFFFFFF):
                    rva, size = struct.unpack_from("<II", self.data, base + leaf)
                    found.setdefault(kind, []).append(self.data[self.at(rva):self.at(rva) + size])
        return found


def check_program(exe, shipped):
    pe = Pe(exe)
    if pe.subsystem != 2:
        raise Failure(f"stockgame.exe opens a console (subsystem {pe.subsystem}, not 2)")
    for dll in pe.imports():
        if dll.lower() not in WINDOWS_DLLS and dll.lower() not in shipped:
            raise Failure(f"stockgame.exe needs {dll}, which neither Windows nor the zip has")
    res = pe.resources()
    for kind, what in ((RT_GROUP_ICON, "icon"), (RT_VERSION, "version"), (RT_MANIFEST, "manifest")):
        if kind not in res:
            raise Failure(f"stockgame.exe holds no {what}")
    group = res[RT_GROUP_ICON][0]
    count = struct.unpack_from("<H", group, 4)[0]
    sides = [group[6 + 14 * i] or 256 for i in range(count)]
    if 256 not in sides or 16 not in sides or 32 not in sides:
        raise Failure(f"the icon's sizes are {sides}, not 16, 32 up to 256")
    if len(res.get(RT_ICON, [])) != count or not all(p.startswith(PNG_SIGNATURE) for p in res[RT_ICON]):
        raise Failure("the icon's pictures are not all PNGs")
    check_manifest(res[RT_MANIFEST][0])
    return sides, pe.imports()


def check_manifest(data):
    """Windows refuses to start a program whose manifest is not well-formed XML."""
    try:
        root = ElementTree.fromstring(data.rstrip(b"\0"))
    except ElementTree.ParseError as e:
        raise Failure(f"the manifest is not well-formed: {e}")

    def setting(namespace, name):
        found = root.findall(f"{ASM_V3}application/{ASM_V3}windowsSettings/{namespace}{name}")
        return found[0].text.strip() if found and found[0].text else None

    if setting(SETTINGS_2019, "activeCodePage") != "UTF-8":
        raise Failure("the manifest does not ask for UTF-8 file names")
    # Windows 10 reads dpiAwareness, its first entry it knows; 8.1 and 7 read dpiAware.
    awareness = setting(SETTINGS_2016, "dpiAwareness")
    if not awareness or awareness.split(",")[0].strip() != "PerMonitorV2":
        raise Failure(f"the manifest's dpiAwareness is {awareness!r}, not PerMonitorV2 first")
    aware = setting(SETTINGS_2005, "dpiAware")
    if aware is None or aware.lower() != "true/pm":
        raise Failure(f"the manifest's dpiAware is {aware!r}, not true/pm")


def check_zip(path, data):
    with zipfile.ZipFile(path) as z:
        infos = [i for i in z.infolist() if not i.is_dir()]
        tops = {i.filename.split("/")[0] for i in z.infolist()}
        if len(tops) != 1:
            raise Failure(f"the zip does not hold one folder but {sorted(tops)}")
        top = tops.pop()
        names = {i.filename[len(top) + 1:]: i for i in infos}
        for need in ("stockgame.exe", "README.txt", "LICENCE.txt"):
            if need not in names:
                raise Failure(f"the zip has no {top}/{need}")
        ours = set()
        for folder, _, files in os.walk(data):
            for f in files:
                rel = os.path.relpath(os.path.join(folder, f), data).replace(os.sep, "/")
                ours.add("data/" + rel)
                if "data/" + rel not in names:
                    raise Failure(f"the zip has no {top}/data/{rel}")
                with open(os.path.join(folder, f), "rb") as mine:
                    if z.read(names["data/" + rel]) != mine.read():
                        raise Failure(f"{top}/data/{rel} differs from data/{rel}")
        stray = [n for n in names if n.startswith("data/") and n not in ours]
        if stray:
            raise Failure(f"the zip's data folder holds files data/ does not: {stray}")
        for text in ("README.txt", "LICENCE.txt"):
            if b"\r\n" not in z.read(names[text]):
                raise Failure(f"{text} lacks Windows line ends")
        check_manual(z, top, names, os.path.join(os.path.dirname(os.path.abspath(data)), "docs"))
        check_named_files(z, top, names)
        licence = z.read(names["LICENCE.txt"]).decode("utf-8", "replace")
        for lib in ("SDL2", "libpng", "zlib", "MinGW-w64"):
            if f"===== {lib}" not in licence:
                raise Failure(f"LICENCE.txt has no licence of {lib}")
        shipped = {n.lower() for n in names if n.lower().endswith(".dll")}
        sides, dlls = check_program(z.read(names["stockgame.exe"]), shipped)
        print(f"{os.path.basename(path)}: {os.path.getsize(path)} bytes, {len(infos)} files")
        folded = (f"{top}/data/pcx/", f"{top}/manual/manual_")
        for i in sorted(infos, key=lambda i: i.filename):
            if not i.filename.startswith(folded):
                print(f"  {i.file_size:9d}  {i.filename}")
        for start in folded:
            some = [i for i in infos if i.filename.startswith(start)]
            print(f"  {sum(i.file_size for i in some):9d}  {start}* ({len(some)} pictures)")
        print(f"stockgame.exe needs {', '.join(dlls)}; its icon has the sizes {sides}")


def check_manual(z, top, names, docs):
    """The manual's page and what it shows, beside it in the zip."""
    if MANUAL not in names:
        raise Failure(f"the zip has no {top}/{MANUAL}")
    page = z.read(names[MANUAL]).decode("utf-8")
    if "<title>Stock Game: the player's manual</title>" not in page:
        raise Failure(f"{top}/{MANUAL} is not the player's manual")
    folder = os.path.dirname(MANUAL)
    pictures = sorted(set(re.findall(r'<img [^>]*src="([^"]+)"', page)))
    if not pictures:
        raise Failure(f"{top}/{MANUAL} shows no pictures")
    for link in sorted(set(re.findall(r'(?:src|href)="([^"#:]+)"', page))):
        inside = os.path.normpath(os.path.join(folder, link)).replace(os.sep, "/")
        if inside not in names:
            raise Failure(f"{top}/{MANUAL} shows {link}, which the zip lacks")
    for picture in pictures:
        shown = z.read(names[f"{folder}/{picture}"])
        if not shown.startswith(PNG_SIGNATURE):
            raise Failure(f"{top}/{folder}/{picture} is not a PNG")
        if os.path.isdir(docs):
            with open(os.path.join(docs, picture), "rb") as f:
                if f.read() != shown:
                    raise Failure(f"{top}/{folder}/{picture} differs from docs/{picture}")
    readme = z.read(names["README.txt"]).decode("utf-8", "replace")
    if MANUAL.replace("/", "\\") not in readme:
        raise Failure(f"README.txt does not name {MANUAL.replace('/', chr(92))}")


NAMED_FILE = re.compile(rb"[A-Za-z0-9_\\/-]+\.(?:md|txt|html)\b")


def check_named_files(z, top, names):
    """Every file that the program's texts, README.txt and the manual name is in the zip."""
    texts = {name: z.read(names[name]) for name in ("stockgame.exe", "README.txt", MANUAL)}
    texts[MANUAL] = re.sub(rb"<[^>]*>", b"", texts[MANUAL])
    for where, text in texts.items():
        for named in sorted(set(NAMED_FILE.findall(text))):
            path = named.decode().replace("\\", "/")
            beside = os.path.normpath(os.path.join(os.path.dirname(where), path)).replace(os.sep, "/")
            if path not in names and beside not in names:
                raise Failure(f"{top}/{where} names {path}, which the zip lacks")


# --- the main menu -------------------------------------------------------------------------

def check_menu(png, data):
    raw = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    if len(raw) != W * H * 3:
        raise Failure(f"{png} is not a 320x200 screenshot")
    colours = palette(data)
    picture = pcx_picture(os.path.join(data, "pcx", "mainmen.pcx"))
    px, py, pw, ph = MENU_POINTER
    wrong = [(x, y) for y in range(H) for x in range(W)
             if not (px <= x < px + pw and py <= y < py + ph)
             and tuple(raw[(y * W + x) * 3:(y * W + x) * 3 + 3]) != colours[picture[y][x]]]
    if wrong:
        raise Failure(f"{len(wrong)} menu pixels differ from pcx/mainmen.pcx, first at {wrong[0]}")


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == "zip":
            check_zip(argv[2], argv[3])
        elif len(argv) == 4 and argv[1] == "menu":
            check_menu(argv[2], argv[3])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
