#include "deltat.h"

#include <cstdio>
#include <string>
#include <vector>

#include "console.h"
#include "numscan.h"
#include "textfile.h"
#include "texttable.h"
#include "valuelimits.h"

namespace talvenor {

namespace {

constexpr int deltatabRows = 76;

// Year from column 0, Delta-T from column 9 (row 75: column 8), rows of 35
// characters filled with NULs; 24 rows reserved beyond the last.
constexpr char deltatab[100][35] = {
    "-700     20500  ", "-500     16940  ", "-300     14080  ", "-100     11560  ",
    "0.00     10440  ", "100      9410   ", "200      8420   ", "300      7480   ",
    "400      6540   ", "500      5590   ", "600      4650   ", "700      3760   ",
    "800      2940   ", "900      2230   ", "1000     1650   ", "1100     1220   ",
    "1200     910    ", "1300     680    ", "1400     480    ", "1500     290    ",
    "1600     109    ", "1620     80     ", "1640     54     ", "1660     35     ",
    "1680     22     ", "1700     14     ", "1720     12     ", "1740     15     ",
    "1760     19     ", "1780     21     ", "1800     18.4   ", "1810     15.7   ",
    "1820     16.5   ", "1830     10.8   ", "1840     7.6    ", "1850     9.3\t ",
    "1860     9.04   ", "1870     2.37   ", "1880     -3.21  ", "1890     -3.88  ",
    "1895     -5.02  ", "1900     -1.98  ", "1905     4.92   ", "1910     11.14  ",
    "1915     17.48  ", "1920     21.62  ", "1925     23.79  ", "1930     24.42  ",
    "1935     24.16  ", "1940     24.43  ", "1945     27.05  ", "1950     28.93  ",
    "1955     30.41  ", "1960     33.07  ", "1965     35.09  ", "1970     39.93  ",
    "1975     45.28  ", "1980     50.36  ", "1985     54.39  ", "1990     56.99  ",
    "1995     60.68  ", "2000     63.81  ", "2005     64.73  ", "2010     66.06  ",
    "2015     67.69  ", "2018     68.92  ", "2020     69.36  ", "2022     69.29  ",
    "2030     68     ", "2040     68     ", "2050     70     ", "2100     80     ",
    "2200     160    ", "2300     330    ", "2400     610    ", "2500    1001    ",
};

constexpr const char* deltaTSource = "http://astro.ukho.gov.uk/nao/lvm/";

// The Delta-T file as it is first written: 21 years from 2020 to 3000 with
// the model's values, then the explanation for the navigator.
std::string newDeltaTFile() {
  std::string text;
  char line[64];
  int year = 2020;
  for (int i = 1; i <= 21; ++i) {
    if (i > 1) year += 5 * (i - 1);
    if (year > 3000) year = 3000;
    std::snprintf(line, sizeof line, "    %d   %.1f \n", year, deltatime(year));
    text += line;
  }
  text += "  'YEAR'  'DELTA_T(seconds)' \n\n";
  text += " DELTA_T = TT-UT1 is obtained (after year 2020)\n";
  text += " from THIS FILE via local quadratic interpolation,\n";
  text += " and then entered into program Talvenor-nn.exe - \n\n";
  text += " Data given by UKHO in 2021 (also see JPL-DE441),\n";
  text += std::string(" up to year 2500, see: ") + deltaTSource + "\n";
  text += " (beyond that by quadratic extrapolation).\n";
  text += " You may change the entries of the file as you like,\n";
  text += " but YEARS must be between 2020 and 3000. -\n";
  text += " If the file gets corrupted, just erase it completely,\n";
  text += " the program next time will rebuild it in original form.\n";
  return text;
}

// Reads the next line with text as a record, a year and its value; false
// where there is none or the line is no whole record, `year` and `value` then
// holding what was converted of it.
bool nextRecord(std::string_view text, std::size_t& at, int& year, double& value) {
  std::string_view line;
  return nextLineWithText(text, at, line) && FieldScanner(line).scanAll(year, value) == 2;
}

// The window of three entries around a year: the quadratic through them, or,
// where two of their years coincide, the straight line between the two that
// bracket the year (x1 <= x2 <= x <= x3 here).
double fileWindow(const double xs[], const double ys[], double x) {
  if (xs[2] == xs[3]) return ys[2];
  if (xs[1] == xs[2]) return ys[2] + (ys[3] - ys[2]) * (x - xs[2]) / (xs[3] - xs[2]);
  return quadipolb(xs, ys, x);
}

}  // namespace

double deltatime(int year, Console* con) {
  const char* table = &deltatab[0][0];
  double years[deltatabRows];
  double values[deltatabRows];
  for (int r = 0; r < deltatabRows; ++r) {
    years[r] = yarr35(table, r, 0, 4);
    values[r] = yarr35(table, r, 6, 15);
  }
  if (year < -700 || year > 3500) {
    if (con != nullptr) {
      con->line(" ??? year out of range:  -700 < year < 3500 ??? ");
      con->line(" ??? setting Delta-T == 0 !");
    }
    return 0;
  }
  if (year >= 2500) {
    const double u = year - 1900;
    return (0.004 * u - 117.4) + 0.0031 * u * u;
  }
  const double x = year;
  int q = 1;
  while (years[q] <= x) ++q;
  if (q > deltatabRows - 2) q = deltatabRows - 2;  // 2400 ... 2499: the last three rows
  return quadipola(years[q - 1], values[q - 1], years[q], values[q], years[q + 1], values[q + 1],
                   x);
}

double quadipola(double x1, double y1, double x2, double y2, double x3, double y3, double x) {
  const double l1 = ((x - x2) * (x - x3)) / ((x1 - x2) * (x1 - x3));
  const double l2 = ((x - x1) * (x - x3)) / ((x2 - x1) * (x2 - x3));
  const double l3 = ((x - x2) * (x - x1)) / ((x3 - x2) * (x3 - x1));
  return (l1 * y1 + l2 * y2) + l3 * y3;
}

double quadipolb(const double xs[], const double ys[], double x) {
  return quadipola(xs[1], ys[1], xs[2], ys[2], xs[3], ys[3], x);
}

std::optional<double> deltaTFromFile(Console& con, int year) {
  if (year > 3000) return std::nullopt;

  std::string text;
  ReadResult found = readTextFile(deltaTFileName, text);
  if (found == ReadResult::missing) {
    text = newDeltaTFile();
    // Another writer may have created it meanwhile; then that file is read.
    if (!createTextFile(deltaTFileName, text))
      found = readTextFile(deltaTFileName, text);
    else
      found = ReadResult::ok;
  }
  if (!wasRead(found)) {
    con.printf("??? %s could not be %s\n", deltaTFileName,
               found == ReadResult::missing ? "created" : "read");
    return std::nullopt;
  }
  if (found == ReadResult::cut) {
    // Its lines beyond the limit are not read; the wait lets the navigator
    // see so before the screen moves on.
    con.printf("??? %s is longer than %zu bytes: only the lines within them are read\n",
               deltaTFileName, maxFileSize);
    pausx(con);
  } else if (isBlank(text)) {
    // A file of nothing but white space (left empty by a full disk, or
    // emptied in an editor) would give no value and draw the order message
    // at every run: it is written anew, as a missing file is. A file with
    // any other text is the navigator's, and stays as it is.
    text = newDeltaTFile();
    if (!replaceTextFile(deltaTFileName, text)) {
      con.printf("??? %s holds no Delta-T values and could not be written anew\n", deltaTFileName);
      return std::nullopt;
    }
    con.printf("??? %s held no Delta-T values: written anew\n", deltaTFileName);
  }

  // The file's records, one to a line, become entries 1, 2, ... (lines of
  // nothing but white space are passed over, numbers after a record's two
  // are ignored), up to the first with a year of 3000 or more; entry 0 and
  // entry 1, the file's first record, are then replaced by the program's own
  // points for 2010 and 2020. A line that is no whole record (its year or
  // value missing, no number, beyond the range of the arithmetic, or a year
  // with a fraction), or the end of the file, ends the reading. Its entry
  // keeps what the line converted and, for the rest, the values of the
  // record before it; it takes part in the order check but gives no value.
  // It is entered three times (once when its year is 3000 or more): the
  // order check passes over the last entry, and a failed first line loses
  // its first copy to the point for 2020, so that three copies see it
  // checked wherever it stands.
  std::vector<int> years(1);
  std::vector<double> values(1);
  int recordYear = 0;
  double recordValue = 0;
  int lastConverted = 1;  // the last entry of a record read whole
  std::size_t at = 0;
  for (;;) {
    const bool whole = nextRecord(text, at, recordYear, recordValue);
    recordYear = limitYear(recordYear);
    recordValue = limitDeltaT(recordValue);
    const std::size_t copies = whole || recordYear >= 3000 ? 1 : 3;
    years.insert(years.end(), copies, recordYear);
    values.insert(values.end(), copies, recordValue);
    if (!whole) break;
    lastConverted = static_cast<int>(years.size()) - 1;
    if (recordYear >= 3000) break;
  }
  const int n = static_cast<int>(years.size()) - 1;
  years[0] = 2010;
  values[0] = 66.1;
  years[1] = 2020;
  values[1] = 69.36;

  int previous = 2020;
  for (int k = 1; k <= n - 1; ++k) {
    if (years[k] < previous) {
      con.printf("??? %s:\n? wrong sequence:%d\n", deltaTFileName, previous);
      pausx(con);
      return std::nullopt;
    }
    previous = years[k];
    if (k + 1 <= lastConverted && years[k] <= year && year <= years[k + 1]) {
      const double xs[4] = {0, static_cast<double>(years[k - 1]), static_cast<double>(years[k]),
                            static_cast<double>(years[k + 1])};
      const double ys[4] = {0, values[k - 1], values[k], values[k + 1]};
      return fileWindow(xs, ys, year);
    }
  }
  return std::nullopt;
}

double delta0x(Console& con, int year) { return deltaTFromFile(con, year).value_or(0); }

}  // namespace talvenor
