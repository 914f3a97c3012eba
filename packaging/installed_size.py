#!/usr/bin/env python3
"""Sets a Debian package's Installed-Size to what the package installs.

Usage: installed_size.py PACKAGE.deb

CPack adds up the sizes of the files it packs following symbolic links, so that the link
/usr/bin/tarnquist counts as a second copy of the program. Here a link counts as the link
it is: Installed-Size is the bytes of the files and links the package installs, divided by
1024 and rounded up. Only the package's control member is written again, with the same
order, names, owners, modes and times; the files installed stay byte for byte as they are."""

import gzip
import io
import re
import sys
import tarfile

AR_MAGIC = b"!<arch>\n"
AR_HEADER_SIZE = 60


def read_ar(data):
    """The members of an ar archive: (header without its size field, content)."""
    if not data.startswith(AR_MAGIC):
        raise ValueError("not a Debian package")
    members = []
    offset = len(AR_MAGIC)
    while offset < len(data):
        header = data[offset:offset + AR_HEADER_SIZE]
        size = int(header[48:58])
        start = offset + AR_HEADER_SIZE
        members.append((header, data[start:start + size]))
        offset = start + size + size % 2
    return members


def write_ar(members):
    out = bytearray(AR_MAGIC)
    for header, content in members:
        out += header[:48] + str(len(content)).encode().ljust(10) + header[58:]
        out += content
        if len(content) % 2:
            out += b"\n"
    return bytes(out)


def member_name(header):
    return header[:16].decode().strip().rstrip("/")


def installed_bytes(data_tar):
    with tarfile.open(fileobj=io.BytesIO(data_tar), mode="r:*") as archive:
        return sum(entry.size if entry.isreg() else len(entry.linkname.encode())
                   for entry in archive if entry.isreg() or entry.issym())


def with_installed_size(control_tar_gz, kibibytes):
    """The control member again, its control file stating the size given."""
    source = tarfile.open(fileobj=io.BytesIO(gzip.decompress(control_tar_gz)), mode="r:")
    plain = io.BytesIO()
    with source, tarfile.open(fileobj=plain, mode="w:", format=tarfile.GNU_FORMAT) as target:
        for entry in source:
            content = source.extractfile(entry).read() if entry.isreg() else None
            if entry.isreg() and entry.name in ("control", "./control"):
                content, count = re.subn(rb"(?m)^Installed-Size: \d+$",
                                         b"Installed-Size: %d" % kibibytes, content)
                if count != 1:
                    raise ValueError("the control file has no Installed-Size")
                entry.size = len(content)
            target.addfile(entry, io.BytesIO(content) if content is not None else None)
    return gzip.compress(plain.getvalue(), compresslevel=9, mtime=0)


def main():
    (package,) = sys.argv[1:]
    with open(package, "rb") as deb:
        members = read_ar(deb.read())
    contents = {member_name(header): content for header, content in members}
    data_name = next(name for name in contents if name.startswith("data.tar"))
    if "control.tar.gz" not in contents:
        raise ValueError("the package's control member is not control.tar.gz")
    kibibytes = -(-installed_bytes(contents[data_name]) // 1024)
    members = [(header, with_installed_size(content, kibibytes)
                if member_name(header) == "control.tar.gz" else content)
               for header, content in members]
    with open(package, "wb") as deb:
        deb.write(write_ar(members))


if __name__ == "__main__":
    main()
