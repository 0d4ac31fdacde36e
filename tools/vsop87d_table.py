#!/usr/bin/env python3
"""Writes the compiled term table of one body's VSOP87D series.

Usage (from the top of the repository), one command per body file:

    python3 tools/vsop87d_table.py SERIES_FILE OUTPUT_BASE TABLE_NAME

    SERIES_FILE   a VSOP87D file copied into data/vsop87d/, e.g.
                  data/vsop87d/VSOP87D.ven
    OUTPUT_BASE   the path of the generated source without its extension,
                  inside the body's own folder under src/, e.g.
                  src/planets/venus_series
    TABLE_NAME    the C++ name of the table object, e.g. venusSeries

The Earth's table of this project is made with

    python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.ear src/sun/earth_series earthSeries

and the other bodies the same way, e.g.

    python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.ven src/planets/venus_series venusSeries
    python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.mar src/planets/mars_series marsSeries

It writes OUTPUT_BASE.h, which declares `extern const VsopBody TABLE_NAME;`
(VsopBody and the evaluation rule are in src/sun/vsop.h), and OUTPUT_BASE.cpp,
which defines it: one constant array of (A, B, C) terms per power block of L,
B and R, in the file's order. The coefficients are written exactly as the file
prints them, so the compiler turns each into the double nearest the printed
decimal. Commit both files; the build does not run this script.

Checks made on the file, each stopping the script with a message:
- every block's header line names the body, the variable (1 = L, 2 = B,
  3 = R) and the power, the variables come in order 1, 2, 3 and within each
  the powers 0, 1, 2, ... (at most 5) without a gap;
- every block holds exactly as many term lines as its header says, numbered
  1, 2, 3, ... in the term line's own index field, with the header's
  variable and power in its code field;
- every term has an amplitude above 0, a frequency of 0 or more, and a term
  of frequency 0 has the phase 0 or 3.14159265359 (add or subtract A).
The generated C++ also checks each array's length against the header's count
at compile time (static_assert).
"""

import os
import re
import sys

HEADER = re.compile(
    r'^ VSOP87 VERSION D(\d)\s+(\S+)\s+VARIABLE (\d) \(LBR\)\s+\*T\*\*(\d)\s+(\d+) TERMS')
VARIABLES = {1: 'L', 2: 'B', 3: 'R'}
PI_PRINTED = '3.14159265359'


def fail(path, number, message):
    sys.stderr.write('%s:%d: %s\n' % (path, number, message))
    sys.exit(1)


def is_zero(text):
    return float(text) == 0.0


def read_series(path):
    """Returns (body name, {variable: [(power, [(A, B, C) as printed], ...)]})."""
    with open(path, encoding='ascii') as source:
        lines = source.read().split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    body = None
    series = {1: [], 2: [], 3: []}
    i = 0
    last_variable = 0
    while i < len(lines):
        number = i + 1
        match = HEADER.match(lines[i])
        if not match:
            fail(path, number, 'expected a block header line')
        version, name, variable, power, count = match.groups()
        variable, power, count = int(variable), int(power), int(count)
        if version != '4':
            fail(path, number, 'not a VSOP87D file (version D%s)' % version)
        if body is None:
            body = name
        elif name != body:
            fail(path, number, 'body %s in a file of %s' % (name, body))
        if variable not in VARIABLES or variable < last_variable:
            fail(path, number, 'variable %d out of order' % variable)
        last_variable = variable
        if power > 5:
            fail(path, number, 'power %d beyond the six blocks of the evaluation' % power)
        if power != len(series[variable]):
            fail(path, number, 'power %d where %d was due' % (power, len(series[variable])))
        if count <= 0:
            fail(path, number, 'empty block')
        terms = []
        for k in range(1, count + 1):
            i += 1
            if i >= len(lines):
                fail(path, i, 'file ends inside block %s%d (%d of %d terms)'
                     % (VARIABLES[variable], power, k - 1, count))
            line = lines[i]
            if HEADER.match(line):
                fail(path, i + 1, 'block %s%d has %d terms, its header says %d'
                     % (VARIABLES[variable], power, k - 1, count))
            code = line[1:5]
            if len(code) != 4 or code[0] != '4' or code[2] != str(variable) or code[3] != str(power):
                fail(path, i + 1, 'code field %r does not match the block' % code)
            if line[5:10].strip() != str(k):
                fail(path, i + 1, 'term number %r where %d was due' % (line[5:10], k))
            fields = line[79:].split()
            if len(fields) != 3 or fields != line.split()[-3:]:
                fail(path, i + 1, 'expected A, B, C in columns 80-131')
            a, b, c = fields
            for text in fields:
                if not re.fullmatch(r'-?\d*\.\d+', text):
                    fail(path, i + 1, 'not a plain decimal: %r' % text)
            if not float(a) > 0:
                fail(path, i + 1, 'amplitude not above 0')
            if float(c) < 0:
                fail(path, i + 1, 'negative frequency')
            if is_zero(c) and not (is_zero(b) or b == PI_PRINTED):
                fail(path, i + 1, 'zero frequency with phase %s' % b)
            terms.append((a, b, c))
        if i + 1 < len(lines) and not HEADER.match(lines[i + 1]):
            fail(path, i + 2, 'block %s%d has more terms than its header says (%d)'
                 % (VARIABLES[variable], power, count))
        series[variable].append((power, terms))
        i += 1
    for variable in VARIABLES:
        if not series[variable]:
            fail(path, len(lines), 'no blocks of variable %d' % variable)
    return body, series


def write_sources(path, base, name, body, series):
    header_path = base + '.h'
    source_path = base + '.cpp'
    # Include paths are rooted at src/.
    normalized = os.path.normpath(os.path.abspath(header_path)).split(os.sep)
    if 'src' in normalized:
        include = '/'.join(normalized[len(normalized) - normalized[::-1].index('src'):])
    else:
        include = os.path.basename(header_path)
    data_name = os.path.basename(path)
    body_title = body.capitalize()

    h = []
    h.append('// Generated by tools/vsop87d_table.py from data/vsop87d/%s; do not edit.'
             % data_name)
    h.append('// The complete VSOP87D series of %s: the (A, B, C) terms of every power' % body_title)
    h.append('// block of L, B and R in the published order, for the evaluation in sun/vsop.h.')
    h.append('#pragma once')
    h.append('')
    h.append('#include "sun/vsop.h"')
    h.append('')
    h.append('namespace talvenor {')
    h.append('')
    h.append('extern const VsopBody %s;' % name)
    h.append('')
    h.append('}  // namespace talvenor')

    c = []
    c.append('// Generated by tools/vsop87d_table.py from data/vsop87d/%s; do not edit.'
             % data_name)
    c.append('#include "%s"' % include)
    c.append('')
    c.append('#include <iterator>')
    c.append('')
    c.append('namespace talvenor {')
    c.append('')
    c.append('namespace {')
    block_lists = {}
    for variable, letter in VARIABLES.items():
        names = []
        for power, terms in series[variable]:
            array = '%s%d' % (letter, power)
            names.append((array, len(terms)))
            c.append('')
            c.append('// %s, block %s%d: %d terms (A, B, C)' % (body_title, letter, power, len(terms)))
            c.append('constexpr VsopTerm %s[] = {' % array)
            for a, b, f in terms:
                c.append('    {%s, %s, %s},' % (a, b, f))
            c.append('};')
            c.append('static_assert(std::size(%s) == %d);' % (array, len(terms)))
        block_lists[letter] = names
    c.append('')
    for letter, names in block_lists.items():
        c.append('constexpr VsopBlock %sBlocks[] = {' % letter)
        for array, count in names:
            c.append('    {%s, %d},' % (array, count))
        c.append('};')
    c.append('')
    c.append('}  // namespace')
    c.append('')
    c.append('const VsopBody %s = {' % name)
    for letter, names in block_lists.items():
        c.append('    {%sBlocks, %d},' % (letter, len(names)))
    c.append('};')
    c.append('')
    c.append('}  // namespace talvenor')

    with open(header_path, 'w', encoding='ascii', newline='\n') as target:
        target.write('\n'.join(h) + '\n')
    with open(source_path, 'w', encoding='ascii', newline='\n') as target:
        target.write('\n'.join(c) + '\n')


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    path, base, name = argv[1:]
    if not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', name):
        sys.stderr.write('not a C++ name: %r\n' % name)
        return 2
    body, series = read_series(path)
    write_sources(path, base, name, body, series)
    for variable, letter in VARIABLES.items():
        counts = ', '.join('%s%d %d' % (letter, p, len(t)) for p, t in series[variable])
        print('%s %s: %s' % (body, letter, counts))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
