#pragma once

namespace data {

// A list of tens of thousands of rows arrives in blocks of megabytes: the server's result and
// the page of text the program makes of it. Left to its defaults the C library takes such blocks
// fresh from the system for every list and hands them back when the list closes, so each list
// pays again for the first touch of every page of its memory, about as much as the rows
// themselves cost. The program keeps freed memory for the next list instead.
void keepResultMemory();

} // namespace data
