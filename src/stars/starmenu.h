// The star-selection menu: the navigator chooses the star of a sight by its
// number. The only part of the star data that talks to the console.
#pragma once

#include "core/console.h"

namespace talvenor {

// Shows the 58 stars in three columns with the default star, reads a number
// and returns it (0 to 57). A number outside 0 to 57, or an empty line with a
// default outside 0 to 57, echoes "58=DUMMY", waits for ENTER and shows the
// menu again with 58 as the default. A line that is no whole number is
// refused and asked again. An empty line takes the default.
//
// With `autoflag` set the menu is printed but nothing is read and there is no
// pause: the default is returned. That needs a default from 0 to 57; with any
// other default the menu reads the number from the console as with autoflag 0.
//
// When the console input has ended and the menu would show itself again, it
// stops and returns `fallback` held to 0..57 (below 0 gives 0, above 57 gives
// 57); the caller sees `con.ended()` and ends the run.
int starlist(Console& con, int autoflag, int fallback);

// The older form, which no dialogue calls: the 60 long names one to a line in
// four pages, then the number. It accepts 0 to 59 (59 is the blank entry);
// any other number echoes " 58 > DUMMY" and shows the list again, the
// default staying as it was; a line that is no whole number is asked again.
// With `autoflag` set nothing is read and there are no pauses, provided the
// default is one it accepts; otherwise it reads as with autoflag 0. At the
// end of input it stops as `starlist` does.
int starlistx(Console& con, int autoflag, int fallback);

}  // namespace talvenor
