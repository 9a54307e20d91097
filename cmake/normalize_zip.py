"""Writes a ZIP anew with nothing in it of who packed it or when: every member keeps its name, its
bytes, its order and its mode, and gets the time SOURCE_DATE_EPOCH (or the one given) and no extra
field (where CPack's ZIP holds the packing user's ids).

    normalize_zip.py ZIP [EPOCH]
"""
import os
import sys
import time
import zipfile


def main():
    path = sys.argv[1]
    epoch = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("SOURCE_DATE_EPOCH", "0"))
    stamp = time.gmtime(max(epoch, 315532800))[:6]  # a ZIP's times start in 1980
    with zipfile.ZipFile(path) as packed:
        members = [(info, packed.read(info)) for info in packed.infolist()]
    written = path + ".normalized"
    with zipfile.ZipFile(written, "w") as out:
        for info, data in members:
            fresh = zipfile.ZipInfo(info.filename, stamp)
            fresh.create_system = 3  # Unix, so that the mode below counts
            fresh.external_attr = info.external_attr & 0xFFFF0000
            fresh.compress_type = zipfile.ZIP_STORED if info.is_dir() else zipfile.ZIP_DEFLATED
            out.writestr(fresh, data, compresslevel=9)
    os.replace(written, path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
