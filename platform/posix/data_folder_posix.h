// Where the window's program finds its data on a POSIX system.
#pragma once

#include <string>

namespace posixdata {

// `data` beside the program (a build folder), share/stockgame of a plain install,
// share/games/stockgame of the Debian package, else the install prefix this was built for;
// "" when none of them is there.
std::string besideProgram();

} // namespace posixdata
