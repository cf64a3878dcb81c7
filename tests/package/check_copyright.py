#!/usr/bin/python3
"""The Debian copyright file is machine-readable (DEP-5) and complete: it parses strictly, every
license it names has its text, and every Files pattern still matches a file of the source tree.

    check_copyright.py COPYRIGHT SOURCE_DIR
"""

import fnmatch
import os
import sys

from debian import copyright


def source_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        for name in files:
            yield os.path.relpath(os.path.join(folder, name), root)


def problems(path, root):
    with open(path, encoding="utf-8") as f:
        try:
            parsed = copyright.Copyright(f, strict=True)
        except (copyright.Error, ValueError) as e:
            return ["not machine-readable: %s" % e]
    found = []
    with_text = {p.license.synopsis for p in parsed.all_license_paragraphs()}
    files = list(source_files(root))
    for paragraph in parsed.all_files_paragraphs():
        lic = paragraph.license
        if not lic.text:
            for name in lic.synopsis.replace(" and ", " or ").split(" or "):
                if name.strip() not in with_text:
                    found.append("%s: license %s has no License paragraph"
                                 % (" ".join(paragraph.files), name.strip()))
        for pattern in paragraph.files:
            if not any(fnmatch.fnmatchcase(f, pattern) for f in files):
                found.append("Files: %s matches no file of the source tree" % pattern)
    return found


def main():
    found = problems(sys.argv[1], sys.argv[2])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
