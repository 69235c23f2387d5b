#pragma once

#include "core/session.h"
#include "db/database.h"

namespace dz::ui {

struct Context;

// Texts of saves that could not be completed as the user meant them.
QString uncertainSaveText(const Session& s);  // the answer of a write was lost
QString changedElsewhereText(const Session& s); // the row changed since it was read
QString goneText(const Session& s);            // the row was deleted meanwhile

// Shows a failed write: the lost-answer text when the write may or may not be stored, otherwise
// the database's own text. The caller reads its list again in the first case.
void showWriteFailure(Context& ctx, const db::Result& r);

} // namespace dz::ui
