#!/usr/bin/env python3
"""Builds the Holidays tool's Add-screen resources from the country list.

Run after changing resources/HolidayCountry.db; the results are committed under resources/:
  HolidayIndexLetters.db   the section letters shown at the list's edge, in order
  HolidayDisplayList.db    the sections: [{letter, countryName: [{countryName}]}], names sorted

  tools/holidays/make_holiday_resources.py [--resources DIR]
"""
import argparse
import os
import plistlib
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))


def sort_key(name):
    # Letters without their accents, ignoring case, so "Ç" files under "C".
    plain = unicodedata.normalize("NFKD", name)
    return "".join(c for c in plain if not unicodedata.combining(c)).casefold()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", default=os.path.join(HERE, "..", "..", "resources"))
    args = parser.parse_args()
    res = os.path.abspath(args.resources)

    with open(os.path.join(res, "HolidayCountry.db"), "rb") as f:
        rows = plistlib.load(f)
    names = sorted({row[1] for row in rows}, key=sort_key)

    sections = {}
    for name in names:
        sections.setdefault(sort_key(name)[0].upper(), []).append({"countryName": name})
    letters = sorted(sections)

    with open(os.path.join(res, "HolidayIndexLetters.db"), "wb") as f:
        plistlib.dump(letters, f, fmt=plistlib.FMT_XML)
    with open(os.path.join(res, "HolidayDisplayList.db"), "wb") as f:
        plistlib.dump([{"letter": l, "countryName": sections[l]} for l in letters], f, fmt=plistlib.FMT_XML)


if __name__ == "__main__":
    main()
