#pragma once

// Where the product page lies on the maker's site: the Internet menu opens it and
// the command line's help names it.
inline constexpr char kProductPagePath[] = "/Vornix/Vornix.htm";
