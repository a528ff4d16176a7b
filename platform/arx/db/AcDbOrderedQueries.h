#pragma once
// Model-space order for lists the database's own queries do not make: the
// entities of several classes at once, and any list of ids sorted into
// model-space order (the order of appending, which handles do not follow for
// drawings read from a file). Both use the database's own records, so they
// cost what they find, not the size of the drawing.
#include <vector>

#include "arx/db/AcDbDatabase.h"

namespace tarvel_db {

// The non-erased model-space entities of any of the classes (and of classes
// derived from them when `derived`), in model-space order, each once. `ids`
// is replaced.
void idsOfClasses(const AcDbDatabase* db, const std::vector<const AcRxClass*>& classes, bool derived,
                  AcDbObjectIdArray& ids);

// Sorts the ids into model-space order: entities of `db`'s model space first,
// in their order (repeats kept next to each other), then every other id in
// the order it had.
void sortInModelSpaceOrder(const AcDbDatabase* db, AcDbObjectIdArray& ids);

}  // namespace tarvel_db
