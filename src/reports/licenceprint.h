#pragma once

#include "reports/report.h"
#include "reports/reportstatements.h"
#include "ui/context.h"

class QWidget;

namespace dz::reports {

// Previews any report ready to lay out (a printed list) with the same loading panel and messages.
void printReport(ui::Context& ctx, QWidget* parent, const Report& report);

// "Print" on the licence tab: the edition's licence template over the search (the season comes from
// the session when the search has none), the league's background, the preview.
void printLicences(ui::Context& ctx, QWidget* parent, const LicenceSearch& search);

// "Print" on the player details tab: the data sheet of the players matching both name fields.
void printPlayerSheet(ui::Context& ctx, QWidget* parent, const QString& firstName, const QString& lastName);

// "Print" on the referees', coaches' and scorekeepers' tabs: the cards of every official of the kind.
void printOfficialsCards(ui::Context& ctx, QWidget* parent, OfficialKind kind);

} // namespace dz::reports
