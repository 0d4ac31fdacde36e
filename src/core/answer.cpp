#include "answer.h"

#include "numscan.h"
#include "valuelimits.h"

namespace talvenor {

namespace {

bool isSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == ';' || c == ':' || c == '\n';
}

// A minus between two digits separates the numbers of a date, 1989-10-19.
bool isSeparatingMinus(std::string_view line, std::size_t i) {
  return line[i] == '-' && i > 0 && isDigit(line[i - 1]) && i + 1 < line.size() &&
         isDigit(line[i + 1]);
}

bool startsNumber(char c) { return isDigit(c) || c == '.' || c == '+' || c == '-'; }

// The degree sign in UTF-8 and in Latin-1; the minute mark as an apostrophe
// and as a prime in UTF-8.
using Marks = std::string_view[2];
constexpr Marks degreeSigns = {"\xC2\xB0", "\xB0"};
constexpr Marks minuteMarks = {"'", "\xE2\x80\xB2"};

// The mark that may stand at a place of an angle: after its degrees (with
// at most blanks and tabs between) the degree sign, after its minutes the
// minute mark, elsewhere none.
enum class Mark { none, degree, minute };

Mark markAfterNumber(int count) {
  if (count == 1) return Mark::degree;
  if (count == 2) return Mark::minute;
  return Mark::none;
}

// The length of the mark at `i` among `marks`, 0 when there is none.
std::size_t markAt(std::string_view line, std::size_t i, const Marks& marks) {
  for (std::string_view mark : marks)
    if (line.substr(i, mark.size()) == mark) return mark.size();
  return 0;
}

}  // namespace

Answer readAnswer(std::string_view line, AnswerForm form) {
  Answer a;
  // Whether the next character must part a number from what follows, and
  // which mark may stand there: only blanks and tabs may stand between a
  // number and its mark.
  bool afterNumber = false;
  Mark markable = Mark::none;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (isSeparator(c) || isSeparatingMinus(line, i)) {
      if (c != ' ' && c != '\t') markable = Mark::none;
      afterNumber = false;
      ++i;
      continue;
    }
    if (form.kind() == NumberKind::angle) {
      const std::size_t degree = markAt(line, i, degreeSigns);
      const std::size_t minute = markAt(line, i, minuteMarks);
      if ((degree != 0 && markable == Mark::degree) || (minute != 0 && markable == Mark::minute)) {
        i += degree + minute;
        markable = Mark::none;
        afterNumber = false;
        continue;
      }
    }
    if (afterNumber || !startsNumber(c) || a.count == form.most()) return refusedAnswer();
    const FieldNumber n =
        scanNumber(line.substr(i), typedNumberLimit, form.kind() == NumberKind::whole);
    if (n.used == 0 || n.refused) return refusedAnswer();
    a.values[a.count] = n.value;
    a.decimalPoint[a.count] = line.substr(i, n.used).find('.') != std::string_view::npos;
    ++a.count;
    markable = markAfterNumber(a.count);
    afterNumber = true;
    i += n.used;
  }
  return a;
}

}  // namespace talvenor
