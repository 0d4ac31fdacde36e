#!/usr/bin/env python3
"""Writes the built-in text table of the LEA-406b lunar series.

Reads the three published tables in data/lea406/ (table9.dat distance R,
table10.dat longitude V, table11.dat latitude U), checks them against the
sha256 sums of data/lea406/README.txt, reads every term line by its fixed
columns and writes src/moon/lea406tab.cpp: 3,874 lines in slots of 160 bytes,

  line 0            " 1029   1753   1089" and the title of the series,
  lines 1..3871     the term lines of R, V and U, free format: 21 numbers
                    separated by blanks, blank-filled to 154 characters,
  lines 3872, 3873  a note on the number of term lines, and "0".

The published lines have fixed columns, and a two-digit negative multiplier
fills its three-column field and touches the field before it ("0  1-11  0").
One blank is put before each of the five multiplier fields in which that
happens (Me, Ve, EMB, Ma, Ju), which makes them four wide and separates every
number; the text of every number is kept as published, so that reading a line
gives exactly the published values. Every line written is checked: split at
blanks it must give the same 21 numbers as the columns.

Run from the top of the repository:  python3 tools/lea406_table.py
"""

import hashlib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "lea406")
OUTPUT = os.path.join(ROOT, "src", "moon", "lea406tab.cpp")

BLOCKS = [("table9.dat", "R", 1029), ("table10.dat", "V", 1753), ("table11.dat", "U", 1089)]
SLOT = 160
TERM_WIDTH = 154
PUBLISHED_WIDTH = 147

# Fixed columns of a published line, 1-based inclusive byte ranges.
INT_FIELDS = [(2, 6),                                            # term number
              (9, 11), (12, 14), (15, 17), (18, 20), (21, 23),   # l l' F D Omega
              (25, 27), (28, 30), (31, 33), (34, 36), (37, 39),  # Me Ve EMB Ma Ju
              (40, 42), (43, 45), (46, 48),                      # Sa Ur Ne
              (50, 52)]                                          # p
FLOAT_FIELDS = [(55, 68), (71, 79), (82, 90),                    # A0 A1 A2
                (93, 109), (112, 128), (131, 147)]               # phi0 phi1 phi2
# 0-based offsets before which a blank is put: the fields Me, Ve, EMB, Ma, Ju.
WIDENED = [24, 27, 30, 33, 36]

HEADER = (" 1029   1753   1089   LEA-406b lunar series: S. M. Kudryavtsev, "
          "Long-term harmonic development of lunar ephemeris, "
          "Astron. Astrophys. 471, 1069 (2007)")
CLOSING = [" 3871 term lines: 1029 of the distance R, 1753 of the longitude V, "
           "1089 of the latitude U",
           "0"]

INT_RE = re.compile(r"^-?\d+$")
FLOAT_RE = re.compile(r"^-?\d+\.\d+$")


def fail(message):
    sys.exit("lea406_table.py: " + message)


def published_sums():
    sums = {}
    with open(os.path.join(DATA, "README.txt"), encoding="ascii") as readme:
        for line in readme:
            match = re.match(r"^\s+([0-9a-f]{64})\s+(\S+)\s*$", line)
            if match:
                sums[match.group(2)] = match.group(1)
    return sums


def columns(line, where):
    """The 21 fields of a published line as text, cut by column."""
    if len(line) != PUBLISHED_WIDTH:
        fail(f"{where}: {len(line)} characters, not {PUBLISHED_WIDTH}")
    used = set()
    fields = []
    for first, last in INT_FIELDS + FLOAT_FIELDS:
        fields.append(line[first - 1:last].strip())
        used.update(range(first - 1, last))
    for i, c in enumerate(line):
        if i not in used and c != " ":
            fail(f"{where}: '{c}' at byte {i + 1} between the fields")
    for n, text in enumerate(fields):
        pattern = INT_RE if n < len(INT_FIELDS) else FLOAT_RE
        if not pattern.match(text):
            fail(f"{where}: field {n + 1} '{text}' is not a number of its kind")
    return fields


def free_format(line):
    """The published line with its number fields separated, blank-filled."""
    out = line
    for offset in reversed(WIDENED):
        out = out[:offset] + " " + out[offset:]
    return out.ljust(TERM_WIDTH)


def term_lines(name, size):
    path = os.path.join(DATA, name)
    with open(path, "rb") as f:
        raw = f.read()
    expected = published_sums().get(name)
    if expected is None or hashlib.sha256(raw).hexdigest() != expected:
        fail(f"{name}: sha256 differs from data/lea406/README.txt")
    lines = raw.decode("ascii").split("\n")
    if lines[-1] != "":
        fail(f"{name}: the last line has no line end")
    lines = lines[:-1]
    if len(lines) != size:
        fail(f"{name}: {len(lines)} terms, not {size}")
    out = []
    for j, line in enumerate(lines, start=1):
        where = f"{name} line {j}"
        fields = columns(line, where)
        if int(fields[0]) != j:
            fail(f"{where}: term number {fields[0]}")
        if any(float(a) < 0 for a in fields[15:18]):
            fail(f"{where}: negative amplitude")
        text = free_format(line)
        if len(text) != TERM_WIDTH or text.split() != fields:
            fail(f"{where}: the free-format line does not give the column fields")
        out.append(text)
    return out


def main():
    table = [HEADER]
    for name, _, size in BLOCKS:
        table.extend(term_lines(name, size))
    table.extend(CLOSING)
    if len(table) != 3874:
        fail(f"{len(table)} lines, not 3874")
    for n, line in enumerate(table):
        if len(line) > TERM_WIDTH or not all(" " <= c <= "~" and c not in "\"\\?" for c in line):
            fail(f"line {n} cannot be written as it is")

    terms = table[1:3872]
    no_t = sum(1 for t in terms if float(t.split()[16]) == 0)
    no_t2 = sum(1 for t in terms if float(t.split()[17]) == 0)

    with open(OUTPUT, "w", encoding="ascii", newline="\n") as out:
        out.write("// Generated by tools/lea406_table.py from data/lea406/table9.dat,\n"
                  "// table10.dat and table11.dat. Do not edit: run the generator.\n"
                  "//\n"
                  f"// {len(terms)} terms ({no_t} without a part in t, {no_t2} without a part\n"
                  "// in t squared), one line each, in the published order.\n"
                  "#include \"moon/lea406tab.h\"\n"
                  "\n"
                  "namespace talvenor {\n"
                  "\n"
                  "const char lea406tab[lea406Lines][lea406Slot] = {\n")
        for line in table:
            out.write(f"    \"{line}\",\n")
        out.write("};\n"
                  "\n"
                  "}  // namespace talvenor\n")
    print(f"wrote {os.path.relpath(OUTPUT, ROOT)}: {len(table)} lines, "
          f"{no_t} terms without t, {no_t2} without t squared")


if __name__ == "__main__":
    main()
