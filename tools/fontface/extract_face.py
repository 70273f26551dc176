#!/usr/bin/env python3
"""Writes one face of an OpenType font collection (.ttc) as a standalone font file.

    extract_face.py COLLECTION FAMILY OUTPUT

FAMILY is the face's family name (name id 1), e.g. "Noto Sans CJK SC". Exit code 1 when the
collection has no such face or cannot be read.
"""
import os
import sys

from fontTools.ttLib import TTCollection


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 1
    source, family, output = argv[1:]
    collection = TTCollection(source, lazy=True)
    names = []
    for font in collection.fonts:
        name = font["name"].getDebugName(1)
        names.append(name)
        if name == family:
            tmp = output + ".part"
            font.save(tmp)
            os.replace(tmp, output)
            return 0
    sys.stderr.write("extract_face: no face \"%s\" in %s (faces: %s)\n"
                     % (family, source, ", ".join(names)))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
