"""Reads a Windows program's version resource and application manifest back from the built file,
and checks what Windows shows of them: the product, the version, a description, the copyright
line of the licence and the file name; a manifest that asks for no elevation and names the
Windows versions that the program was made for.

    check_resources.py PROGRAM.exe VERSION LICENSE

Needs the pefile module (Debian: python3-pefile).
"""
import os
import sys

try:
    import pefile
except ImportError:
    print("check_resources.py needs the pefile module (Debian: apt-get install python3-pefile)",
          file=sys.stderr)
    sys.exit(2)

RT_MANIFEST = 24
# Windows 7, 8, 8.1, and 10 and 11.
SUPPORTED = ["{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
             "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"]


def strings(pe):
    found = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                found.update({k.decode(): v.decode() for k, v in table.entries.items()})
    return found


def manifest(pe):
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return ""
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == RT_MANIFEST:
            data = entry.directory.entries[0].directory.entries[0].data.struct
            return pe.get_data(data.OffsetToData, data.Size).decode()
    return ""


def main():
    program, version, licence = sys.argv[1:4]
    name = os.path.basename(program)
    with open(licence) as text:
        copyright_line = next(line.strip() for line in text if line.startswith("Copyright "))
    pe = pefile.PE(program)
    shown = strings(pe)
    failures = []
    expected = {"ProductName": "consolemax", "ProductVersion": version, "FileVersion": version,
                "LegalCopyright": copyright_line, "OriginalFilename": name}
    for key, value in expected.items():
        if shown.get(key) != value:
            failures.append(f"{key} is {shown.get(key)!r}, not {value!r}")
    if not shown.get("FileDescription"):
        failures.append("no FileDescription")
    fixed = pe.VS_FIXEDFILEINFO[0] if hasattr(pe, "VS_FIXEDFILEINFO") else None
    numbers = [int(part) for part in version.split(".")]
    if fixed is None or [fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                         fixed.FileVersionLS >> 16] != numbers:
        failures.append("the fixed file version is not the version")
    text = manifest(pe)
    if 'level="asInvoker"' not in text:
        failures.append("no manifest asking to run as the invoking user")
    failures += [f"the manifest does not name {os_id}" for os_id in SUPPORTED if os_id not in text]
    for failure in failures:
        print(f"{name}: {failure}", file=sys.stderr)
    print(f"{name}: version resource and manifest, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
