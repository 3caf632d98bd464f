// Lock files of opened documents: beside the document, its name with the extension replaced
// by the lock extension, naming the computer and the user that hold it. The holder keeps the
// lock file open with delete-on-close, so it disappears when the holder closes it or ends.
#pragma once

#include <windows.h>

// 1 when another holder keeps the document's lock file open: its content is read and shown
// in an error box ("Soubor:\n%s\nje otevřený na:\n%s\n..."); 0 otherwise, also when the lock
// file is left over from a holder that is gone, and for a name without ".". An empty or null
// extension means "lock".
int JeSouborZamcen(const char* soubor, const char* pripona);

// Creates the document's lock file for writing, with delete-on-close and shared reading, and
// writes "Název PC: " with the computer name and "Jméno uživatele: " with the user name
// (" ??" for what the system does not give), each on its own line; the open handle, or null
// when the file cannot be made or the name has no ".".
HANDLE ZamkniSoubor(const char* soubor, const char* pripona);
