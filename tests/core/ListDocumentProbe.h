#pragma once

#include "document/ListDocument.h"

// The list and the file behind a document, for arranging what no command makes: games out of order, positions
// not renumbered, a list bound to a file that cannot be written. The views under test hear of every change as
// they would of a command's.
class ListDocumentProbe {
public:
    static GameList& list(ListDocument& document) { return document.list_; }
    static ListFile& file(ListDocument& document) { return document.file_; }
};
